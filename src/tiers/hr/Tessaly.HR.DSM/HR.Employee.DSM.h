#pragma once
// The server module of the employee record ("HR.Employee.DSM") over the data
// item "HR.Employee.DI": HR_EMP with its seven details ("Allowance",
// "Deduction", "Child", "History", "Manager", "Claim", "TaxBenefit"), each
// linked to the employee by Code.
//
// Its rules first take the employee's HR_EMP row (old and new code), as
// every write of his pay does, so a save waits for a pay run of him; then
// they number new codes from a document-number set, show the flag
// columns as Booleans, keep the employee's code in step in every table that
// holds it (a rename rewrites them all in the save's transaction and gives
// the employee's pay runs new row versions), delete the rows that belong to the employee with him and refuse
// to delete one that payroll still holds, check fixed pay items and
// children, queue the leave-entitlement recalculation and keep the
// attendance calendar in step with the holiday calendar.

#include "DataSnap.Module.h"

// Read by whoever keeps employees, and by the screens that show the record
// of the employee they work on (a leave application, a loan, the pay
// sheet's online PCB); written only by whoever keeps employees.
class TDSM_Employee : public TDSPModule {
public:
    void DoCreateServices(IDSPRules& rules) override;
    QString GetDataAccessName() const override { return QStringLiteral("HR.Employee.DI"); }
    TDSPAccess Access() const override;

    // The tables (and the column holding the code) whose rows the module
    // deletes with an employee, ahead of his attendance records; every other
    // reference of the code holds the delete back.
    static const std::vector<std::pair<QString, QString>>& CascadeDeletes();

private:
    void AddAllowance(IDSPRules& rules);
    void AddDeduction(IDSPRules& rules);
    void AddChild(IDSPRules& rules);
    void AddHistory(IDSPRules& rules);
    void AddManager(IDSPRules& rules);
    void AddClaim(IDSPRules& rules);
    void AddTaxBenefit(IDSPRules& rules);
};
