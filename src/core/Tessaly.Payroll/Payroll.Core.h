#pragma once
// The country-neutral payroll, its pay items and item list, and the child
// record of tax relief. The country model derives its payroll and every kind
// of pay item from the classes here.

#include "Payroll.Intf.h"

class TPayrollItem : public TInterfacedObject, public virtual IPayrollItem {
public:
    // The value is stored cut to whole sen; the attribute set is the one the
    // item's class creates (nothing for a class without contributions).
    explicit TPayrollItem(Currency value, IPayrollItemAttributesPtr attributes = nullptr);

    // The sign of the class: callers may ask the class without an instance
    // (TPayrollItemClass does). A class of another sign derives
    // TSignedPayrollItem.
    static constexpr int GetSign() { return 1; }
    int Sign() const override { return GetSign(); }

    // A value cut toward zero to whole sen (never rounded to nearest).
    static Currency TruncValue(Currency value);

    IPayrollItemAttributesPtr GetAttributes() const override { return FAttributes; }
    Currency GetSignValue() const override { return GetValue() * Sign(); }
    Currency GetValue() const override { return FValue; }
    bool IncludeInPay() const override { return true; }
    void SetValue(Currency value) override;

private:
    IPayrollItemAttributesPtr FAttributes;
    Currency FValue;
};

// A pay-item class of the sign S, derived from Base (a pay-item class): the
// class answers its sign without an instance and every instance answers the
// same.
template <int S, class Base = TPayrollItem>
class TSignedPayrollItem : public Base {
public:
    using Base::Base;

    static constexpr int GetSign() { return S; }
    int Sign() const override { return S; }
};

// The class of a pay item as a value: what the item catalog maps a type code
// to. Two values are equal when they name the same class.
class TPayrollItemClass {
public:
    TPayrollItemClass() = default;
    template <class T>
    static TPayrollItemClass Of()
    {
        return TPayrollItemClass(&typeid(T), &Make<T>, &T::GetSign);
    }

    bool IsNull() const { return FType == nullptr; }
    template <class T>
    bool Is() const
    {
        return FType && *FType == typeid(T);
    }
    // A new item of the class holding the value.
    IPayrollItemPtr Create(Currency value) const;
    // The class's sign, without an instance.
    int GetSign() const;
    bool operator==(const TPayrollItemClass& o) const;

private:
    using TMake = IPayrollItemPtr (*)(Currency);
    using TSign = int (*)();
    TPayrollItemClass(const std::type_info* type, TMake make, TSign sign)
        : FType(type)
        , FMake(make)
        , FSign(sign)
    {
    }
    template <class T>
    static IPayrollItemPtr Make(Currency value)
    {
        return std::make_shared<T>(value);
    }
    const std::type_info* FType = nullptr;
    TMake FMake = nullptr;
    TSign FSign = nullptr;
};

class TPayrollItems : public TInterfaceList, public virtual IPayrollItems {
public:
    static IPayrollItemsPtr New() { return std::make_shared<TPayrollItems>(); }

    using IPayrollItems::Find;
    IPayrollItemsPtr Find(const TIntfId& intf) const override;
    IPayrollItemPtr GetItem(int index) const override;
    Currency SumOf(const IEnumerablePtr<Currency>& values) const override;

    // The list's changes keep the pay-item view beside it.
    void Put(int index, const IInterfacePtr& item) override;
    void Clear() override;
    void Delete(int index) override;
    void Exchange(int index1, int index2) override;
    int Add(const IInterfacePtr& item) override;
    void Insert(int index, const IInterfacePtr& item) override;
    int Remove(const IInterfacePtr& item) override;

private:
    // Each element as a pay item (nothing for an element that is not one),
    // found once when it enters the list: every base sum walks the items, and
    // an interface cast per item per sum cost as much as the sums. The list
    // holds the elements, so the view never outlives them.
    std::vector<IPayrollItem*> FPayItems;
};

class TChild : public TInterfacedObject, public virtual IChild {
public:
    TChild(TDateTime dob, QString taxCode, Currency rate, int64_t refKey);
    static IChildPtr New(TDateTime dob, const QString& taxCode, Currency rate, int64_t refKey);

    TDateTime GetDOB() const override { return FDOB; }
    Currency GetRate() const override { return FRate; }
    int64_t GetRefKey() const override { return FRefKey; }
    QString GetTaxCode() const override { return FTaxCode; }

private:
    const TDateTime FDOB;
    const Currency FRate;
    const int64_t FRefKey;
    const QString FTaxCode;
};

// Empty bases of the country model's attribute and information classes.
class TPayrollAttribute : public TInterfacedObject, public virtual IPayrollAttribute {
};
class TPayrollInfo : public TInterfacedObject, public virtual IPayrollInfo {
};

class TPayroll : public TInterfacedObjectEx, public virtual IPayroll {
public:
    TPayroll(IPayrollAttributePtr attribute, IPayrollFrequencyItemPtr frequency);

    void Accept(const IInterfacePtr& visitor) override;

    IValueCurrencyPtr GetAdjustment() const override { return FAdjustment; }
    IPayrollFrequencyItemPtr GetFrequency() const override { return FFrequency; }
    // Computed from the current items on every call; nothing is cached.
    Currency GetGrossPay() const override;
    // The values of the items in pay with a negative sign; a country's payroll
    // adds its statutory deductions.
    Currency GetGrossDeduct() const override;
    Currency GetNetPay() const override;
    Currency GetGrossNetPay() const override;
    IPayrollAttributePtr GetPayrollAttr() const override { return FPayrollAttr; }
    // A bare payroll has no information object: the abstract-operation error.
    IPayrollInfoPtr GetPayrollInfo() const override;
    IPayrollItemsPtr GetPayrollItems() const override { return FPayrollItems; }
    void SetFrequency(const IPayrollFrequencyItemPtr& frequency) override { FFrequency = frequency; }
    void SetPayrollAttr(const IPayrollAttributePtr& attribute) override { FPayrollAttr = attribute; }

private:
    IValueCurrencyPtr FAdjustment;
    IPayrollItemsPtr FPayrollItems;
    IPayrollAttributePtr FPayrollAttr;
    IPayrollFrequencyItemPtr FFrequency;
};
