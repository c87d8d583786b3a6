#pragma once
// The automatic tax relief of the employee's own EIS contribution (2022 and
// later statute years), as that of SOCSO with attribute 2.

#include "Payroll.Logic2019.h"
#include "Payroll.Logic2016.h"

class TVisitor_MY_Payroll_TaxDeduction_EIS_2022 : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override { AddItem(payroll); }
    // The "TD.8000" item (attribute 2) of the employee's EIS added to the
    // payroll; nothing when the employee's switch is off.
    static IPayrollItemPtr AddItem(const IPayrollPtr& payroll);
};

// ---- Pay-run rows ----

// The automatic relief of the employee's EIS: "EIS contribution", Attr 2.
class TPayroll_Sub_Processor_TaxDeduction_EIS_2022 : public TPayroll_Sub_Processor_TaxDeduction_SOCSO_2016 {
public:
    using TPayroll_Sub_Processor_TaxDeduction_SOCSO_2016::TPayroll_Sub_Processor_TaxDeduction_SOCSO_2016;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
