#pragma once
// The rows every write of an employee's pay takes first: the pay month's
// PT_HRDF row where the write is a pay run's or a run's removal or a pay
// sheet's, then the employee's HR_EMP row, before any other rule of the
// apply runs. A pay run takes the same rows in the same order, so a write of
// an employee meets his run there: it waits for the run and its checks then
// read what the run committed (a closed month, an item paid, a run gone),
// and the run waits for a write that came first and pays what it committed.
//
// Every writer of an employee's pay takes them: pay runs (their list, else
// every employee), pending and processed pay items (the rows' employees, old
// and new), pay sheets, a run's removal (the run's employees), the employee
// record, his loans, opening balances and leave applications. One order for
// all (the month, the employees by code, then the rest), so no two writes
// wait for each other in a circle; the wait is for the holder's transaction
// only, never past the lock timeout. A writer that changed an HR_EMP row
// without taking it first would meet an update conflict after a run.
//
// The checks that go with it: a pending item that a run paid since the
// client read it, and a processed item of a run that is gone.

#include "DataSnap.StdRules.h"
#include "ResourceString.h"

class TPayrollLocks {
public:
    // The employee whose code the field holds (old and new values).
    static TDSPRulePtr Employee(const QString& id, const QString& field = QStringLiteral("Employee"));

    // A write over what another user changed or deleted since it was read,
    // refused in the words of what the clerk works on (ERecordChanged of
    // the table and record): the pay sheet of an employee in a run ("E001
    // Aminah binti Ali" in "March 2024 (03/2024)"; the run gone, as the
    // next), or a run no longer stored.
    [[noreturn]] static void RefuseSheetChanged(const IDBConnectionPtr& broker, int64_t run, const QString& employee);
    [[noreturn]] static void RefuseRunGone(int64_t run);
    // The same for a row of a pay sheet (its run and employee as the row
    // carries them: the run of its field "PRKey", else of the delta's).
    [[noreturn]] static void RefuseSheetRowChanged(const IDBConnectionPtr& broker, const TDSPDelta& delta);
};

// The PT_HRDF row of the pay month of the run whose key the field holds
// (its old value), else the delta's parameter "PRKey": taken ahead of the
// employees.
class TDSPRule_LockPayMonth : public TDSPRule_Write {
public:
    explicit TDSPRule_LockPayMonth(const QString& id = QString(), const QString& field = QStringLiteral("PRKey"));
    void DoLock(const IDBConnectionPtr& broker, TDSPDelta& delta, TDSPLocks& locks) override;

    // The key of the PT_HRDF row of the run's pay month; 0 when the run or
    // the row is not there.
    static int64_t MonthRowOf(const IDBConnectionPtr& broker, int64_t prKey);

private:
    QString FField;
};

// Every employee of the run whose key the field holds (its old value).
class TDSPRule_LockRunEmployees : public TDSPRule_Write {
public:
    explicit TDSPRule_LockRunEmployees(const QString& id = QString(), const QString& field = QStringLiteral("PRKey"));
    void DoLock(const IDBConnectionPtr& broker, TDSPDelta& delta, TDSPLocks& locks) override;

private:
    QString FField;
};

// A pending item that a pay run paid after the client read it is no longer
// pending: an edit or a delete of it is refused, with the month-closed
// message when a month-end run paid it, else as changed by another user.
class TDSPRule_PendingPayroll_CheckPaid : public TDSPRule_Write {
public:
    TDSPRule_PendingPayroll_CheckPaid(const QString& id, const QString& table, const QString& piType);
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    void Check(const IDBConnectionPtr& broker, const TDSPDelta& delta, const TResStr& closed) const;
    QString FTable, FPIType;
};

// A processed item's run (the delta's "PRKey") must still be there: a write
// to a run another user deleted meanwhile is refused as changed by another
// user, before every other rule. And every row changed or deleted is one of
// that run's, as the company holds it: posted in it (PT_TRANS) for its
// stored employee under its key, so that the run's checks (its month, its
// dates) are the row's own. A posting type given narrows the posting to it.
class TDSPRule_SingleType_MultiEmp_CheckRun : public TDSPRule_Write {
public:
    explicit TDSPRule_SingleType_MultiEmp_CheckRun(const QString& id = QString(), QString piType = QString())
        : TDSPRule(id)
        , TDSPRule_Write(id)
        , FPIType(std::move(piType))
    {
    }
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;

private:
    QString FPIType;
};
