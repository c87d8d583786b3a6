#pragma once
// EIS Borang 2 of a calendar month, two lists side by side: "Main_2", the
// employees who joined in the month, and "Main_2A", those in service at its
// end; both only active employees covered by EIS ("EISType" 1) aged 18 to 60
// by calendar month (AgeInRange). Each row: "Employee", "Name" and
// "WagesGreaterThan", whether the wages that count for EIS exceed 4,000.00
// (the wage when the wage type has the EIS bit, plus each fixed allowance
// with the EIS bit that has no dates or starts or ends in the month, rate
// times work units). "Employee_2" and "Employee_2A" hold the listed
// employees' HR_EMP rows, following their list; then "Parameter".

#include "DP.Base.h"

class TDP_EIS_Borang2 : public TDBDataProcessor {
public:
    // The employees' records whole and their fixed allowances.
    TDBReach Reach() const override;
    // Whether (year * 100 + month) less (year of birth * 100 + month of
    // birth) lies within 1800 .. 6000: 18 to 60 years by calendar month, the
    // day playing no part. No date of birth is never in range.
    static bool AgeInRange(TDateTime dob, int year, int month);

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    void ProcessVariant(const IDBConnectionPtr& connection, bool joiners, TDateTime first, TDateTime last);

    IDataSourcePtr FDataSource_2;
    IDataSourcePtr FDataSource_2A;
};
