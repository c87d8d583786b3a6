#pragma once
// "Leave.Inquiry.DP": for the leave inquiry screen, one calendar year of the
// chosen employees' leave applications (by posting date): per leave date the
// number of employees on leave ("Main") and the applications ("Result").
// Resigned employees stay in; no entitlement is read.

#include "Leave.DP.Common.h"

class TDP_LeaveInquiry : public TDP_LeaveReport {
public:
    // The leave taken.
    TDBReach Reach() const override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DoExecute(const IDataProcessorBrokerPtr& broker) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    QString T_Emp;
};
