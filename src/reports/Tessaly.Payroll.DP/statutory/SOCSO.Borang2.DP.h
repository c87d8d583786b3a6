#pragma once
// SOCSO Borang 2 of a calendar month: the employees who joined in it ("Main":
// every column of HR_EMP and "RE_Wages", the wages that count for SOCSO:
// the wage when the wage type has the SOCSO bit, plus each fixed allowance
// with the SOCSO bit that has no dates or starts or ends in the month, rate
// times work units), the parameters and the countries.

#include "Payroll.Statutory.DP.h"

class TDP_SOCSO_Borang2 : public TDP_SOCSO_EmployeeForm {
public:
    // The records, the wage types and the fixed allowances that count.
    TDBReach Reach() const override;

protected:
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    QString T_Emp;
    QString T_Wages;
    QString T_Allowance;
};
