#pragma once
// "Leave.Application.DP": the leave applications posted in a period of one
// calendar year for the chosen employees, with those employees' entitlement
// of that year; queued entitlement recalculations are brought up to date
// first.

#include "Leave.DP.Common.h"

class TDP_LeaveApplication : public TDP_LeaveReport {
public:
    // The applications and entitlements, brought up to date first.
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
};
