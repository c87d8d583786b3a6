#pragma once
// The automatic tax relief of the employee's own SOCSO contribution (2016 and
// later statute years): when the employee asks for it, the month's
// contribution becomes a tax-deduction item of the run, which the PCB of the
// same run takes as a claimed relief.
//
// Only the payroll's side is here: the pay run also writes the matching
// tax-deduction row of each item added.

#include "Payroll.Logic2013.h"

// The relief code of the automatic SOCSO and EIS deductions; the attribute
// tells them apart (1 SOCSO, 2 EIS).
extern const QString c_AutoTaxDeductionCode;

namespace PayrollLogic {
// The automatic relief of a contribution: this run's contribution plus the
// month's earlier contribution less what the month's earlier runs already
// deducted for the same attribute, neither capped nor floored (a zero relief
// still gives an item). Added to the payroll's items and returned.
IPayrollItemPtr AddAutoTaxDeduction(const IPayrollPtr& payroll, const std::shared_ptr<IPI_ToDateContrib>& contribution, int attr);
} // namespace PayrollLogic

class TVisitor_MY_Payroll_TaxDeduction_SOCSO_2016 : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override { AddItem(payroll); }
    // The "TD.8000" item (attribute 1) of the employee's SOCSO added to the
    // payroll; nothing when the employee's switch is off.
    static IPayrollItemPtr AddItem(const IPayrollPtr& payroll);
};
