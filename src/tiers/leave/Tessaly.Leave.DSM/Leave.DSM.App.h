#pragma once
// The server modules of leave applications: "LV.LeaveApp.DSM" serves the
// applications of one employee in a date range, "LV.LeaveApp.Batch.DSM"
// those of many employees keyed in one grid. Their rules check every
// inserted and updated application and write LV_APP themselves; the
// provider writes nothing of its own. A deleted application stays in LV_APP
// marked "删" in Code and LeaveType with no days, until the cloud copy has
// passed the deletion on.
//
// The single-employee module knows its employee and year only from what it
// handed the client with the data ("Code" in Base64, "Year"), which come
// back with every change: a client may send anything there, so the employee
// must exist and the leave type be in his leave group before anything is
// written. The employee's row is locked for the rest of the apply, so two
// clients applying leave for him at once are taken one after the other and
// the second sees (or is refused by) the first.
//
// The server computes no leave days: LeaveDay and TimeInMinute are stored as
// the client sends them. An application of an unpaid type keeps its pending
// unpaid-leave item in step (Leave.DSM.Posting.h).

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <map>
#include <utility>
#include <vector>

#include "Bcd.h"
#include "DataSnap.Module.h"
#include "DataSnap.Rules.h"
#include "DataSnap.TableRow.h"

// Hands the client "Code" (Base64), "Entitle" and "BF" (Base64 of the data
// item's out parameters) and "Year" (of DateFrom), each to come back with
// every change.
class TDSPRule_LeaveApp_GetProperties : public TDSPRule_Read {
public:
    explicit TDSPRule_LeaveApp_GetProperties(const QString& id = QString()) : TDSPRule(id), TDSPRule_Read(id) {}
    void OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties) override;
};

// Leave date and post date are both required.
class TDSPRule_LeaveApp_Date : public TDSPRule_Write {
public:
    explicit TDSPRule_LeaveApp_Date(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// The leave date lies in the year the screen was opened for.
class TDSPRule_LeaveApp_CheckYear : public TDSPRule_Write {
public:
    explicit TDSPRule_LeaveApp_CheckYear(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// The employee exists (his row is locked from here to the end of the apply)
// and the leave type is in his leave group. An employee is locked once per
// apply, however many of its rows are his.
class TDSPRule_LeaveApp_LeaveType : public TDSPRule_Write {
public:
    TDSPRule_LeaveApp_LeaveType(const QString& id, bool aStaticEmployee) : TDSPRule(id), TDSPRule_Write(id), FStaticEmployee(aStaticEmployee) {}
    void DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    void Check(const IDBConnectionPtr& broker, const TDSPDelta& delta);

    bool FStaticEmployee;
    QSet<QString> FLocked; // the employees this apply holds
    // The employee and type pairs found in the employee's group this apply:
    // his row, and with it his group, is held until the apply ends.
    QSet<QString> FInGroup;
};

// Zero days are refused; no days at all pass.
class TDSPRule_LeaveApp_LeaveDay : public TDSPRule_Write {
public:
    explicit TDSPRule_LeaveApp_LeaveDay(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// A negative total of the employee's leave on a date is a day claimed
// (earned), which an unpaid type may not carry.
class TDSPRule_LeaveApp_LeaveReplacement : public TDSPRule_Write {
public:
    TDSPRule_LeaveApp_LeaveReplacement(const QString& id, bool aStaticEmployee) : TDSPRule(id), TDSPRule_Write(id), FStaticEmployee(aStaticEmployee) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    bool FStaticEmployee;
};

// More than a day of leave on one date is stored only when the user saw the
// total and went ahead: the client names those dates in the parameter
// "ExceedDayConfirmed" (TLeaveExceedDays; a batch names each date with its
// employee). Counted under the
// employee's row lock, so a second user who applies the same day from a sheet
// read before the first user's save is refused instead of silently doubling
// the day. A save that leaves a date's total as it was, or lowers it, passes.
//
// The save's rows are grouped by employee and date once per apply, so a
// check adds up its own date's rows instead of walking every row of the save
// (a batch of thousands of applications would otherwise cost the square of
// its rows). A row is read again once its turn has come, since its rules
// may change it then; rows after the current one are as the client sent
// them.
class TDSPRule_LeaveApp_OneDayOnDate : public TDSPRule_Write {
public:
    TDSPRule_LeaveApp_OneDayOnDate(const QString& id, bool aStaticEmployee) : TDSPRule(id), TDSPRule_Write(id), FStaticEmployee(aStaticEmployee) {}
    void DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
    void DoAfterApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    // One row of the save as last read.
    struct TSavedRow {
        QString Employee;
        QDate Date;
        TBcd Days;
        bool Grouped = false; // in FByDate under Employee and Date
    };
    using TDateKey = std::pair<QString, qint64>;

    void Start(TDSPDelta& delta);
    void Check(const IDBConnectionPtr& broker, TDSPDelta& delta);
    void Read(TDSPDelta& delta, int row);

    bool FStaticEmployee;
    const TDSPDelta* FDelta = nullptr;
    std::vector<TSavedRow> FRows;
    std::map<TDateKey, std::vector<int>> FByDate; // rows not deleted, by employee and date
    QSet<int64_t> FStoredKeys; // the old keys of the rows that change stored rows
    int FReadTo = 0;           // rows before this one are read as they stand
};

// Checks the leave date against the employee's join and resign dates and
// writes LV_APP: an insert, an update (SourceKey and Attachments kept, the
// cloud key cleared so the cloud copy sends it again), a delete as a mark.
// An employee's dates are read once per apply: his row is locked by then
// (TDSPRule_LeaveApp_LeaveType), so they cannot change under it.
class TDSPRule_LeaveApp_Write : public TDSPRule_Write {
public:
    TDSPRule_LeaveApp_Write(const QString& id, bool aStaticEmployee) : TDSPRule(id), TDSPRule_Write(id), FStaticEmployee(aStaticEmployee) {}
    void DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    // An application gone, changed since it was read, or another
    // employee's: refused in the leave screens' own words.
    void RefuseChangedRow(const IDBConnectionPtr& broker, const TDSPDelta& delta) const override;

    void CheckLeaveDate(const IDBConnectionPtr& broker, const TDSPDelta& delta) const;
    QString GetCode(const TDSPDelta& delta) const;

private:
    void WriteStored(const IDBConnectionPtr& broker, const TDSPDelta& delta, TTableRow& row) const;
    bool FStaticEmployee;
    mutable QHash<QString, std::pair<QDate, QDate>> FDates; // join and resign date by employee
};

// The employee of an application: with a static employee the delta's
// parameter "Code" decoded from Base64 (empty when it is not Base64), else
// the row's current Code.
QString LeaveAppEmployeeCode(const TDSPDelta& delta, bool aStaticEmployee);
// Whether the leave type is stored with IsUnpaid = 1 (an unknown type is
// not).
bool LeaveTypeIsUnpaid(const IDBConnectionPtr& broker, const QString& type);

// The applications of the employee the request's "Code" names, and those of
// every employee of a date range: read and written by whoever applies leave,
// of his employees only.
class TDSM_LeaveApp : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("LV.LeaveApp.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

class TDSM_LeaveApp_Batch : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("LV.LeaveApp.Batch.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};
