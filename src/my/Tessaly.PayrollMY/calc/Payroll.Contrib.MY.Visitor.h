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

// The letters of an item kind's attribute kinds as a template argument.
template <std::size_t N>
struct TItemAttrKinds {
    constexpr TItemAttrKinds(const char (&kinds)[N]) // NOLINT: implicit by design
    {
        for (std::size_t i = 0; i < N; ++i)
            Letters[i] = kinds[i];
    }
    char Letters[N] {};
};

// The visitor of an item kind with the attribute kinds Kinds.
template <TItemAttrKinds Kinds>
class TVisitor_MY_PayrollItemAttr_Of : public TVisitor_MY_PayrollItemAttr {
public:
    TVisitor_MY_PayrollItemAttr_Of()
        : TVisitor_MY_PayrollItemAttr(Kinds.Letters)
    {
    }
};

class TVisitor_MY_PayrollItemAttr_Wages final : public TVisitor_MY_PayrollItemAttr_Of<"ESPAOXHI"> {};
class TVisitor_MY_PayrollItemAttr_Bonus final : public TVisitor_MY_PayrollItemAttr_Of<"ESPAXHI"> {};
class TVisitor_MY_PayrollItemAttr_Commission final : public TVisitor_MY_PayrollItemAttr_Of<"ESPAOXHI"> {};
class TVisitor_MY_PayrollItemAttr_Director final : public TVisitor_MY_PayrollItemAttr_Of<"ESPAXHI"> {};
class TVisitor_MY_PayrollItemAttr_Overtime final : public TVisitor_MY_PayrollItemAttr_Of<"ESPAXHI"> {};
class TVisitor_MY_PayrollItemAttr_PaidLeave final : public TVisitor_MY_PayrollItemAttr_Of<"ESPAOXHI"> {};
class TVisitor_MY_PayrollItemAttr_UnpaidLeave final : public TVisitor_MY_PayrollItemAttr_Of<"ESPAOXHI"> {};
class TVisitor_MY_PayrollItemAttr_Allowance final : public TVisitor_MY_PayrollItemAttr_Of<"ESPAOXHI"> {};
class TVisitor_MY_PayrollItemAttr_Deduction final : public TVisitor_MY_PayrollItemAttr_Of<"ESPAOXHI"> {};
class TVisitor_MY_PayrollItemAttr_Tax_Benefit final : public TVisitor_MY_PayrollItemAttr_Of<"P"> {};
class TVisitor_MY_PayrollItemAttr_Compensation final : public TVisitor_MY_PayrollItemAttr_Of<"ESAHI"> {};

// A new attribute list that the item-kind visitor V has filled.
template <class V>
IMY_PayrollItemAttributesPtr NewItemAttributes()
{
    auto attributes = TMY_PayrollItemAttributes::New();
    attributes->Accept(std::make_shared<V>());
    return attributes;
}

// Fills a contribution set with the statutory bases a new item of each kind
// counts for (PayItemDefaultContrib) and the default EPF rates (employee 11 %, employer 12 %). It only sets, so visiting
// twice gives the same set. A set that is not Malaysian is an interface-cast
// error.
class TVisitor_MY_PayrollContribSet_Default : public TInterfacedObject, public virtual IVisitor_PayrollContribSet {
public:
    void VisitContribSet(const IPayrollContribSetPtr& set) override;
};
