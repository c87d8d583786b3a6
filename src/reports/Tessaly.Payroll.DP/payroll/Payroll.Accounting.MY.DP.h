#pragma once
// The posting input of Malaysian pay runs ("Payroll.Accounting.MY.DP"): the
// pay items, the employee's EPF, SOCSO, EIS and tax deductions (the four
// kinds of tax deduction posted as one type, "PE") and the employer's EPF,
// SOCSO and EIS, given with the sign of a cost, and HRDF levy. The levy of
// every month still pending is computed first, so the runs' HRDF rows are
// current.

#include "Payroll.Accounting.DP.h"

class TDP_Payroll_Accounting_MY : public TDP_Payroll_Accounting {
public:
    // The months' levy, computed first.
    TDBReach Reach() const override;

protected:
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    std::vector<TPIType> GetPIType() const override;
    std::vector<TAccountingTexts> TextSources() const override;
    // A month of the runs whose levy a user who reaches only some employees
    // left pending, as its computation would write it.
    QString Lines(const IDBConnectionPtr& connection) override;

private:
    QString T_Levy;
};
