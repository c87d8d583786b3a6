#pragma once
// The country-neutral contribution classes: one contribution attribute of a
// pay item, an item's attribute set, and the base of contribution sets. The
// country model adds the kinds (each kind a class) and fills them.

#include "Payroll.Intf.h"

// One contribution attribute. Its class is its kind; its Boolean value (off
// when created) says whether the item contributes, read and set through the
// attribute as IValueBoolean.
class TPayrollItemAttribute : public TInterfacedObject, public virtual IPayrollItemAttribute, public virtual IValueBoolean {
public:
    bool GetValue() const override { return FValue; }
    void SetValue(const bool& value) override { FValue = value; }
    TVariant AsVariant() const override { return TVariant(FValue); }

private:
    bool FValue = false;
};

class TPayrollItemAttributes : public TInterfacedObject, public virtual IPayrollItemAttributes {
public:
    void Accept(const IInterfacePtr& visitor) override;
    int Add(const IPayrollItemAttributePtr& attribute) override;

    int Count() const { return int(FAttributes.size()); }
    IPayrollItemAttributePtr Get(int index) const;

    // The first attribute (in insertion order) whose object is of class T or a
    // descendant of it; nothing when there is none.
    template <class T>
    IPayrollItemAttributePtr Find() const
    {
        for (const auto& a : FAttributes)
            if (a && IntfCastOf<const T>(a.get()))
                return a;
        return nullptr;
    }

private:
    std::vector<IPayrollItemAttributePtr> FAttributes;
};

// Base of the country model's contribution sets: only visiting is defined here.
class TPayrollContribSet : public TInterfacedObject, public virtual IPayrollContribSet {
public:
    void Accept(const IInterfacePtr& visitor) override;
};

class TPayroll_Contrib : public TInterfacedObject, public virtual IPayroll_Contrib {
};
