#pragma once
// The month's zakat per employee: the zakat deducted in the pay month
// ("Amount"), in the month before ("LastPaid"), and its kind ("ZakatType":
// the first non-zero deduction attribute, 1 on income, 2 on wealth). An
// employee whose zakat of the month is zero is not listed, whatever he paid
// the month before.

#include "DP.Base.h"

class TDP_Zakat : public TDBDataProcessor {
public:
    // The month's deductions of the kind, the employees' records whole.
    TDBReach Reach() const override;
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    QString T_Employee;
    QString T_Emp;
};
