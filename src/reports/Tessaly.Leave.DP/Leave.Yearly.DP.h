#pragma once
// "Leave.Yearly.DP": the yearly leave of one leave type: per employee his
// entitlement and days brought forward for the year, the days taken in each
// month by posting date (m1 .. m12), their total and the balance, exact.

#include "Leave.DP.Common.h"

class TDP_LeaveYearly : public TDP_LeaveReport {
public:
    // The entitlements and the leave taken, brought up to date first.
    TDBReach Reach() const override;
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DoExecute(const IDataProcessorBrokerPtr& broker) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    QString T_Emp;
    QString FTitle;
};
