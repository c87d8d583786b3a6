#pragma once
// The leave balances: the report's ("Leave.Balance.DP", a year, up to twenty
// leave types pivoted into four columns each) and the payslip's
// ("Leave.Balance2.DP", each employee's entitled leave types at the end of a
// month, and the unpaid leave types he took in its year, with what he took
// and nothing entitled or left). Both bring queued entitlement
// recalculations up to date first.

#include "Leave.DP.Common.h"

class TDP_Leave_Balance : public TDP_LeaveReport {
public:
    // The entitlements and the leave taken, brought up to date first.
    TDBReach Reach() const override;
    QString GetTitle() override;

    // The leave types one report can hold; four columns each.
    static constexpr int kMaxLeaveTypes = 20;
    static constexpr int kColumns = 4 * kMaxLeaveTypes;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DoExecute(const IDataProcessorBrokerPtr& broker) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    // The condition on LV_TYPE (alias given) that the reported types meet
    // besides the "LeaveType" list (joined as its key table): active and
    // entitled (only a type with an entitlement has a balance).
    ISQLClausePtr ChosenLeaveTypes(const QString& alias) const;

    QString T_Emp, T_LeaveSummary;
    QString FTitle;
};

class TDP_Leave_Balance2 : public TDBDataProcessor {
public:
    TDBReach Reach() const override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    QString T_Leave, T_Entitle, T_LeaveApp;
};
