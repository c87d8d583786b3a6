#pragma once
// The contribution visitors: the item-kind visitors that give each kind of pay
// item its applicable attribute kinds, and the default visitor of a
// contribution set.

#include "Payroll.Contrib.MY.h"

// Appends one attribute (off) of each applicable kind, in a fixed order. The
// kinds are given as letters: E EPF, S SOCSO, P PCB normal, A PCB additional,
// O overtime, X EA form, H HRDF, I EIS.
class TVisitor_MY_PayrollItemAttr : public TInterfacedObject, public virtual IVisitor_PayrollItemAttributes {
public:
    void VisitPayrollItemAttributes(const IPayrollItemAttributesPtr& attributes) override;

protected:
    explicit TVisitor_MY_PayrollItemAttr(const char* kinds)
        : FKinds(kinds)
    {
    }

private:
    const char* FKinds;
};

#define TESSALY_ITEM_ATTR_VISITOR(Name, Kinds)                      \
    class Name : public TVisitor_MY_PayrollItemAttr {               \
    public:                                                         \
        Name()                                                      \
            : TVisitor_MY_PayrollItemAttr(Kinds)                    \
        {                                                           \
        }                                                           \
    };

TESSALY_ITEM_ATTR_VISITOR(TVisitor_MY_PayrollItemAttr_Wages, "ESPAOXHI")
TESSALY_ITEM_ATTR_VISITOR(TVisitor_MY_PayrollItemAttr_Bonus, "ESPAXHI")
TESSALY_ITEM_ATTR_VISITOR(TVisitor_MY_PayrollItemAttr_Commission, "ESPAOXHI")
TESSALY_ITEM_ATTR_VISITOR(TVisitor_MY_PayrollItemAttr_Director, "ESPAXHI")
TESSALY_ITEM_ATTR_VISITOR(TVisitor_MY_PayrollItemAttr_Overtime, "ESPAXHI")
TESSALY_ITEM_ATTR_VISITOR(TVisitor_MY_PayrollItemAttr_PaidLeave, "ESPAOXHI")
TESSALY_ITEM_ATTR_VISITOR(TVisitor_MY_PayrollItemAttr_UnpaidLeave, "ESPAOXHI")
TESSALY_ITEM_ATTR_VISITOR(TVisitor_MY_PayrollItemAttr_Allowance, "ESPAOXHI")
TESSALY_ITEM_ATTR_VISITOR(TVisitor_MY_PayrollItemAttr_Deduction, "ESPAOXHI")
TESSALY_ITEM_ATTR_VISITOR(TVisitor_MY_PayrollItemAttr_Tax_Benefit, "P")
TESSALY_ITEM_ATTR_VISITOR(TVisitor_MY_PayrollItemAttr_Compensation, "ESAHI")
#undef TESSALY_ITEM_ATTR_VISITOR

// A new attribute list that the item-kind visitor V has filled.
template <class V>
IMY_PayrollItemAttributesPtr NewItemAttributes()
{
    auto attributes = TMY_PayrollItemAttributes::New();
    attributes->Accept(std::make_shared<V>());
    return attributes;
}

// Fills a contribution set with the default choices per item kind and the
// default EPF rates (employee 11 %, employer 12 %). It only sets, so visiting
// twice gives the same set. A set that is not Malaysian is an interface-cast
// error.
class TVisitor_MY_PayrollContribSet_Default : public TInterfacedObject, public virtual IVisitor_PayrollContribSet {
public:
    void VisitContribSet(const IPayrollContribSetPtr& set) override;
};
