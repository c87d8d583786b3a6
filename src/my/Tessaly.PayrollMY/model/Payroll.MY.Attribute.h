#pragma once
// The employee's payroll attribute, the decoding of the employee attribute
// bits and the child records generated from a number of children.

#include "Payroll.Core.h"
#include "Payroll.Intf.MY.Attribute.h"

class TMY_PayrollAttribute : public TPayrollAttribute, public virtual IMY_PayrollAttribute {
public:
    TMY_PayrollAttribute();
    static IMY_PayrollAttributePtr New() { return std::make_shared<TMY_PayrollAttribute>(); }

#define TESSALY_ATTRIBUTE_ACCESSORS(Type, Name, Default)              \
    Type Get##Name() const override { return F##Name; }                \
    void Set##Name(const Type& value) override { F##Name = value; }
    TESSALY_MY_PAYROLL_ATTRIBUTE_FIELDS(TESSALY_ATTRIBUTE_ACCESSORS)
#undef TESSALY_ATTRIBUTE_ACCESSORS

    IPayrollItemsPtr GetFixedAllowance() const override { return FFixedAllowance; }
    IPayrollItemsPtr GetFixedDeduction() const override { return FFixedDeduction; }
    IPayrollItemsPtr GetFixedTaxBenefit() const override { return FFixedTaxBenefit; }
    IPayrollItemPtr GetWages() const override { return FWages; }

private:
#define TESSALY_ATTRIBUTE_FIELD(Type, Name, Default) Type F##Name = Default;
    TESSALY_MY_PAYROLL_ATTRIBUTE_FIELDS(TESSALY_ATTRIBUTE_FIELD)
#undef TESSALY_ATTRIBUTE_FIELD
    IPayrollItemsPtr FFixedDeduction;
    IPayrollItemsPtr FFixedAllowance;
    IPayrollItemsPtr FFixedTaxBenefit;
    IPayrollItemPtr FWages;
};

// The employee attribute bits ("Attr" of the employee's contribution set):
// 1 public-sector pension, 2 automatic tax deduction for SOCSO, 4 employee's
// SOCSO borne by the employer, 8 employee's EIS borne by the employer, 16
// automatic tax deduction for EIS. Other bits are ignored.
struct TMY_Payroll_ContributionAttr {
    bool CalcAutoTaxDeductionSOCSO = false;
    bool CalcAutoTaxDeductionEIS = false;
    bool EmployeeEISBorneByEmployer = false;
    bool EmployeeSOCSOBorneByEmployer = false;
    bool PensionPublicSector = false;

    constexpr TMY_Payroll_ContributionAttr() = default;
    constexpr TMY_Payroll_ContributionAttr(int attr) // NOLINT: implicit by design
        : CalcAutoTaxDeductionSOCSO((attr & 2) != 0)
        , CalcAutoTaxDeductionEIS((attr & 16) != 0)
        , EmployeeEISBorneByEmployer((attr & 8) != 0)
        , EmployeeSOCSOBorneByEmployer((attr & 4) != 0)
        , PensionPublicSector((attr & 1) != 0)
    {
    }
};

// The children that child relief is computed on when the employee has a
// number of children but no child records: one "TC.1000" child per whole
// child and one for the remaining fraction, rated by its share.
class TChildGenerator {
public:
    static TChildArray Execute(Currency children);
    TChildArray Generate(Currency children) const;
};
