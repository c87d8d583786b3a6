#pragma once
// The dataset rules that guard the dates of payroll writes: the run a write
// touches must lie within the acceptable transaction dates, a pay-run
// request's dates must lie in its pay month, nothing may be posted for an
// employee into a month whose month-end run already holds him, pending
// director fees and bonuses keep to their pay year, and the one-type grids
// of runs from 2009 on are read only. None of them writes a row.
//
// Refusals name months by their English short names and dates in one fixed
// short form, so a message reads the same on every machine.

#include <map>
#include <vector>

#include "DataSnap.FieldRules.h"
#include "Payroll.ClosedMonth.h"
#include "ResourceString.h"

// The run of a pay-run request: new date-from and date-to acceptable.
class TDSPRule_PayrollProcessor_CheckAllowDate : public TDSPRule_AllowDate_Write {
public:
    explicit TDSPRule_PayrollProcessor_CheckAllowDate(const QString& id = QString()) : TDSPRule(id), TDSPRule_AllowDate_Write(id) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// A pay-run request's date range: from not after to, and to inside the pay
// month of its cut-off day. Only the date-to is held against the pay month.
class TDSPRule_PayrollProcessor_CheckDateFromTo : public TDSPRule_Write {
public:
    explicit TDSPRule_PayrollProcessor_CheckDateFromTo(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// An edited pay sheet: the run of its old PRKey acceptable.
class TDSPRule_PaySheet_CheckAllowDate : public TDSPRule_AllowDate_Write {
public:
    explicit TDSPRule_PaySheet_CheckAllowDate(const QString& id = QString()) : TDSPRule(id), TDSPRule_AllowDate_Write(id) {}
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// A processed item: the run of the delta's parameter "PRKey" acceptable.
class TDSPRule_SingleType_MultiEmp_CheckAllowDate : public TDSPRule_AllowDate_Write {
public:
    explicit TDSPRule_SingleType_MultiEmp_CheckAllowDate(const QString& id = QString()) : TDSPRule(id), TDSPRule_AllowDate_Write(id) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    void Check(const IDBConnectionPtr& broker, const TDSPDelta& delta, const TResStr& message) const;
};

// A deleted run (PT_PROCESS row): its old dates acceptable.
class TDSPRule_Delete_Payroll_CheckAllowDate : public TDSPRule_AllowDate_Write {
public:
    explicit TDSPRule_Delete_Payroll_CheckAllowDate(const QString& id = QString()) : TDSPRule(id), TDSPRule_AllowDate_Write(id) {}
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// An employee deleted from or reset in a run (PT_INFO row): the run of its
// old PRKey acceptable.
class TDSPRule_Delete_Single_Employee_CheckAllowDate : public TDSPRule_AllowDate_Write {
public:
    explicit TDSPRule_Delete_Single_Employee_CheckAllowDate(const QString& id = QString()) : TDSPRule(id), TDSPRule_AllowDate_Write(id) {}
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// A pending item whose post date lies in a month-end run holding its
// employee is refused on insert and on edit; deleting it is not checked.
class TDSPRule_PendingPayroll_CheckPostDate : public TDSPRule_Write {
public:
    explicit TDSPRule_PendingPayroll_CheckPostDate(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
    void DoAfterApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    void Check(const IDBConnectionPtr& broker, const TDSPDelta& delta, const TResStr& message);

    // The month-end runs holding each employee (their dates, year and
    // month, in run order), read once in this apply: the apply holds the
    // employees' rows, so no run closes one of them meanwhile, and a batch
    // of items over many days reads them once per employee.
    std::map<QString, std::vector<TPayrollClosedMonth::TRun>> FClosed;
};

// A pending director fee or bonus may not be for a year after its post date.
class TDSPRule_PendingPayroll_CheckPayYear : public TDSPRule_Write {
public:
    explicit TDSPRule_PendingPayroll_CheckPayYear(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// A payment for an earlier year may be posted, but not into normal PCB.
class TDSPRule_PendingPayroll_CheckPCB : public TDSPRule_Write {
public:
    explicit TDSPRule_PendingPayroll_CheckPCB(const QString& id = QString()) : TDSPRule(id), TDSPRule_Write(id) {}
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// The one-type grid of a run of pay year 2009 or later is read only: the
// client is told so with the data (property "ReadOnly"), and the server
// refuses inserts, edits and deletes. The pay year is that of the run the
// delta names, read from PT_PROCESS, never the "PayYear" the client sends
// back. Runs up to 2008 stay editable.
class TDSPRule_OpenPayroll_ReadOnly : public TDSPRule_Read, public TDSPRule_Write {
public:
    explicit TDSPRule_OpenPayroll_ReadOnly(const QString& id = QString()) : TDSPRule(id), TDSPRule_Read(id), TDSPRule_Write(id) {}
    void OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

    static constexpr int FirstReadOnlyYear = 2009;

private:
    bool IsReadOnly(const IDBConnectionPtr& broker, const TDSPDelta& delta) const;
};

// The user's name handed to the pay-sheet screen with the data, Base64.
class TDSPRule_PaySheet_GetProperties : public TDSPRule_Read {
public:
    explicit TDSPRule_PaySheet_GetProperties(const QString& id = QString()) : TDSPRule(id), TDSPRule_Read(id) {}
    void BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params) override;
    void OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties) override;

private:
    QString FUserName;
};

// The run key of a processed-item delta: its optional parameter "PRKey";
// 0 when absent.
int64_t PayrollDeltaPRKey(const TDSPDelta& delta);
