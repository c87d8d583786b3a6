#pragma once
// Unpaid leave is also a payroll deduction: every application of a type
// with IsUnpaid = 1 has one pending unpaid-leave item (PT_UL, LeaveDocKey =
// the application's DocKey). The posting rule keeps that item in step with
// the application as it is inserted, edited and deleted, through the
// payroll's own binding of the item ("Payroll.Trans.UnpaidLeave.Pending.
// SingleRecord.Internal.OPF") on the apply's connection, so the item passes
// the payroll's checks and stands or falls with the application. It refuses
// an application whose post date falls in a closed month-end payroll of
// the employee, and any change to one whose item a pay run has processed.
//
// An application takes its employee's HR_EMP row before anything of the
// apply, as every write of his pay does: its checks then read what a pay run
// of him committed.
//
// It runs after the rule that writes LV_APP; a refusal here refuses the
// application too. It sets no rate and no amount: the pay run works them
// out.

#include <QtCore/QHash>

#include "DataSnap.Rules.h"

class TDSPRule_LeavePosting : public TDSPRule_Write {
public:
    // aCodeFromParam: the employee is the delta's Base64 parameter "Code"
    // (single-employee module), else the row's Code (batch).
    TDSPRule_LeavePosting(const QString& id, bool aCodeFromParam) : TDSPRule(id), TDSPRule_Write(id), FCodeFromParam(aCodeFromParam) {}
    void DoLock(const IDBConnectionPtr& broker, TDSPDelta& delta, TDSPLocks& locks) override;
    void DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

    static constexpr const char* PendingBinding = "Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.OPF";

private:
    // Whether the type is unpaid, read once an apply (a batch's rows mostly
    // share a few types).
    bool Unpaid(const IDBConnectionPtr& broker, const QString& type);

    bool FCodeFromParam;
    QHash<QString, bool> FUnpaid;
};
