#pragma once
// CP22, the notification of new employees: "Main" holds the HR_EMP rows of
// the chosen employees who joined in the month, by name; "Child" their
// children of the tax codes TC.1000 and TC.3000 who count for relief in the
// year; "Allowance" per employee the total of his allowances on file
// without a tax code that are undated or start or end in the month (each
// rate times work units rounded to the sen first); "TaxBenefit" per
// employee his benefits on file of the same dates, living accommodation
// ("VOLA") apart from the others.

#include "Tax.Notification.DP.h"

class TDP_Tax_CP22 : public TDP_TaxNotification {
public:
    // The new employee's fixed allowances and benefits.
    TDBReach Reach() const override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
