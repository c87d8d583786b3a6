#pragma once
// Unpaid leave entered in payroll (PT_UL rows) is mirrored as a leave
// application (LV_APP), so the leave records see every day taken unpaid. A
// mirrored application is never deleted: it is marked with the one-character
// code "删" (U+5220), zero days and minutes and no cloud key, as the leave
// module marks its own deleted applications.

#include "DataSnap.Rules.h"

// The deletion marker of leave applications and claims.
inline const QString kPayrollDeletedMarker = QString(QChar(0x5220));

// The leave type must be in the employee's leave group.
class TDSPRule_UnpaidLeave_CheckCode : public TDSPRule_Write {
public:
    explicit TDSPRule_UnpaidLeave_CheckCode(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// Zero leave days are refused.
class TDSPRule_UnpaidLeave_CheckLeaveDay : public TDSPRule_Write {
public:
    explicit TDSPRule_UnpaidLeave_CheckLeaveDay(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// The LV_APP mirror, after the PT_UL row is written: a new row gets its
// application (whose key goes back to the client), an edit of a mirrored
// column reaches it, a delete marks it.
class TDSPRule_UnpaidLeave_Posting : public TDSPRule_Write {
public:
    explicit TDSPRule_UnpaidLeave_Posting(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoAfterInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;
    void DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;
    void DoAfterDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;
};
