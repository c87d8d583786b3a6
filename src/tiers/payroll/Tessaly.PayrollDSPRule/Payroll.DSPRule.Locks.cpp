/*
 * Payroll write rules here turn a delta into row locks, and refuse saves that rest on data changed
 * in the meantime. The two DoLock rules go from the delta to a pay run key and from there to the
 * rows they add to TDSPLocks; a key of 0 adds no lock. The checking rules compare the delta's old
 * values with PT_TRANS and PT_PROCESS and end in an exception when an item is already paid, its
 * run is gone or its posted row is missing. TPayrollLocks builds the refusals that name the
 * employee and the run, and the pay sheet rules raise them too.
 */
#include "Payroll.DSPRule.Locks.h"

#include "DataSnap.Captions.h"
#include "DataSnap.Errors.h"
#include "DataSnap.Locks.h"
#include "DataSnap.ResStr.h"
#include "Payroll.DSPRule.PostDate.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.ResStr.Trans.h"

namespace {

// Shared by TPayrollLocks::Employee and TDSPRule_LockRunEmployees, so that both ask for the same
// rows under the same table and key name. If the two differed, their locks would no longer meet.
const QString kLockEmployeeTable = QStringLiteral("HR_EMP");
const QString kLockEmployeeKey = QStringLiteral("Code");

// The delta's own field wins when it exists, even if it is null, which gives 0. The request's
// PRKey parameter is used only when the delta has no such field. Callers read 0 as "no run".
int64_t LockRunKey(const TDSPDelta& delta, const QString& field)
{
    if (!delta.HasField(field))
        return PayrollDeltaPRKey(delta);
    const TVariant v = delta.Value(field);
    return v.IsNull() ? 0 : v.AsInt64();
}

// Declared noreturn because it always throws. The exception carries the caption, the table and the
// record's key as text.
[[noreturn]] void LockRefuseChanged(const IDBConnectionPtr& broker, const QString& table, const TDSPDelta& delta, const QString& record)
{
    throw ERecordChanged(TRefusalCaptions::Changed(broker, table, delta), table, record);
}

} // namespace

TDSPRulePtr TPayrollLocks::Employee(const QString& id, const QString& field)
{
    return std::make_shared<TDSPRule_LockRows>(id, field, kLockEmployeeTable, kLockEmployeeKey);
}

void TPayrollLocks::RefuseSheetChanged(const IDBConnectionPtr& broker, int64_t run, const QString& employee)
{
    // The column order matters below: field 0 is the title, 1 the month, 2 the year. A run without
    // a header row ends in RefuseRunGone, which throws, so the later reads have a row to work on.
    const IDSPtr header = broker->Open(QStringLiteral("SELECT Description1, PayMonth, PayYear FROM PT_PROCESS WHERE PRKey = ?"), { TVariant(run) });
    if (header->Eof())
        RefuseRunGone(run);
    const QString code = employee.trimmed();
    const IDSPtr person = broker->Open(QStringLiteral("SELECT Name FROM HR_EMP WHERE Code = ?"), { TVariant(code) });
    const QString name = person->Eof() ? QString() : person->Field(0)->AsString().trimmed();
    // The code stands alone when the employee row is missing, the name is blank, or the name
    // merely repeats the code. Passing both values to one arg call keeps a percent sign inside the
    // code from being taken for a placeholder.
    const QString who = name.isEmpty() || name == code ? code : QStringLiteral("%1 %2").arg(code, name);
    // The month is padded to two digits. Month 3 of 2024 with the title "Main" gives "Main
    // (03/2024)", and without a title just "03/2024".
    const QString period = QStringLiteral("%1/%2").arg(header->Field(1)->AsInteger(), 2, 10, QLatin1Char('0')).arg(header->Field(2)->AsInteger());
    const QString title = header->Field(0)->AsString().trimmed();
    const QString what = title.isEmpty() ? period : QStringLiteral("%1 (%2)").arg(title, period);
    throw ERecordChanged(FormatResString(rc_PaySheetChangedByAnotherUser, { who, what }), QStringLiteral("PT_INFO"), code);
}

void TPayrollLocks::RefuseSheetRowChanged(const IDBConnectionPtr& broker, const TDSPDelta& delta)
{
    // The old PRKey and Employee identify the sheet as it was read, whatever the client has typed
    // since. A null or zero key falls back to the request's run, as a missing field does.
    const TVariant run = delta.HasField(QStringLiteral("PRKey")) ? delta.OldValue(QStringLiteral("PRKey")) : TVariant(PayrollDeltaPRKey(delta));
    const QString employee = delta.HasField(QStringLiteral("Employee")) ? delta.OldValue(QStringLiteral("Employee")).AsString() : QString();
    RefuseSheetChanged(broker, run.IsNull() || run.AsInt64() == 0 ? PayrollDeltaPRKey(delta) : run.AsInt64(), employee);
}

void TPayrollLocks::RefuseRunGone(int64_t run)
{
    throw ERecordChanged(LoadResString(rc_PayRunDeletedByAnotherUser), QStringLiteral("PT_PROCESS"), QString::number(run));
}

// ---- The pay month ---------------------------------------------------------

TDSPRule_LockPayMonth::TDSPRule_LockPayMonth(const QString& id, const QString& field)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FField(field)
{
}

int64_t TDSPRule_LockPayMonth::MonthRowOf(const IDBConnectionPtr& broker, int64_t prKey)
{
    // The join goes by year and month, so runs of the same period lead to the same period's
    // PT_HRDF row and contend for it. The result is 0 when the run is missing or its period has no
    // PT_HRDF row.
    const IDSPtr r = broker->Open(QStringLiteral("SELECT H.AutoKey FROM PT_PROCESS P JOIN PT_HRDF H ON H.PayYear = P.PayYear AND H.PayMonth = P.PayMonth "
                                                 "WHERE P.PRKey = ?"),
        { TVariant(prKey) });
    return r->Eof() ? 0 : r->Field(0)->AsInt64();
}

void TDSPRule_LockPayMonth::DoLock(const IDBConnectionPtr& broker, TDSPDelta& delta, TDSPLocks& locks)
{
    if (const int64_t run = LockRunKey(delta, FField))
        if (const int64_t month = MonthRowOf(broker, run))
            locks.Add(QStringLiteral("PT_HRDF"), QStringLiteral("AutoKey"), TVariant(month));
}

// ---- A run's employees -----------------------------------------------------

TDSPRule_LockRunEmployees::TDSPRule_LockRunEmployees(const QString& id, const QString& field)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FField(field)
{
}

void TDSPRule_LockRunEmployees::DoLock(const IDBConnectionPtr& broker, TDSPDelta& delta, TDSPLocks& locks)
{
    const int64_t run = LockRunKey(delta, FField);
    if (!run)
        return;
    // The list comes from PT_INFO as it stands now, not from the delta, so employees the client
    // did not send are locked as well. A run without sheets adds nothing.
    for (const IDSPtr r = broker->Open(QStringLiteral("SELECT Employee FROM PT_INFO WHERE PRKey = ?"), { TVariant(run) }); !r->Eof(); r->Next())
        locks.Add(kLockEmployeeTable, kLockEmployeeKey, r->Field(0)->AsVariant());
}

// ---- A pending item paid meanwhile -----------------------------------------

TDSPRule_PendingPayroll_CheckPaid::TDSPRule_PendingPayroll_CheckPaid(const QString& id, const QString& table, const QString& piType)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FTable(table)
    , FPIType(piType)
{
}

// Looks for the pending item among the posted transactions by its old key and its type. No match
// means it is still unpaid and the save may go on; a match always ends in a refusal, and the kind
// of run decides which one.
void TDSPRule_PendingPayroll_CheckPaid::Check(const IDBConnectionPtr& broker, const TDSPDelta& delta, const TResStr& closed) const
{
    const TVariant key = delta.OldValue(QStringLiteral("TransKey"));
    if (key.IsNull())
        return;
    // A month-end run that paid it names the month closed.
    const IDSPtr paid = broker->Open(QStringLiteral("SELECT P.PayYear, P.PayMonth, P.IsMonthEnd FROM PT_TRANS T LEFT JOIN PT_PROCESS P ON P.PRKey = T.PRKey "
                                                    "WHERE T.TransKey = ? AND T.PIType = ? ORDER BY P.IsMonthEnd DESC"),
        { key, TVariant(FPIType) });
    if (paid->Eof())
        return;
    if (paid->Field(2)->AsInteger() == 1)
        TPayrollClosedMonth::Refuse(closed, delta.OldValue(QStringLiteral("Employee")).AsString().trimmed(), paid->Field(0)->AsInteger(), paid->Field(1)->AsInteger());
    // Paid, but not by a month-end run: no month is closed, so the item is reported as changed by
    // someone else.
    LockRefuseChanged(broker, FTable, delta, key.AsString());
}

void TDSPRule_PendingPayroll_CheckPaid::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    Check(broker, delta, rc_EmployeePayrollClosed_EditIsNotAllowed);
}

void TDSPRule_PendingPayroll_CheckPaid::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    Check(broker, delta, rc_EmployeePayrollClosed_DeleteIsNotAllowed);
}

// ---- A processed item's run ------------------------------------------------

void TDSPRule_SingleType_MultiEmp_CheckRun::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::OnUpdateData(broker, delta);
    // An empty delta has nothing to verify, so it passes even when the run no longer exists.
    if (delta.RowCount() == 0)
        return;
    const int64_t run = PayrollDeltaPRKey(delta);
    int year = 0, month = 0;
    // Only the existence of the run matters here; the year and month it returns are not used.
    if (!TPayrollClosedMonth::RunPeriod(broker, run, year, month))
        TPayrollLocks::RefuseRunGone(run);
    if (!delta.HasField(QStringLiteral("TransKey")) || !delta.HasField(QStringLiteral("Employee")))
        return;
    // Prepared once and opened again for each row. The fourth placeholder exists only when FPIType
    // is set, and the values built in the loop follow the same condition and order.
    const IDBStatementPtr posted = broker->Prepare(FPIType.isEmpty()
            ? QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND TransKey = ? AND Employee = ?")
            : QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND TransKey = ? AND Employee = ? AND PIType = ?"));
    const int current = delta.Row();
    for (int r = 0; r < delta.RowCount(); ++r) {
        delta.SetRow(r);
        // An inserted row has no posted counterpart yet, so looking for one would refuse every new
        // item.
        if (delta.Kind() == TUpdateKind::Insert)
            continue;
        std::vector<TVariant> values { TVariant(run), delta.OldValue(QStringLiteral("TransKey")), delta.OldValue(QStringLiteral("Employee")) };
        if (!FPIType.isEmpty())
            values.emplace_back(FPIType);
        if (posted->Open(TDBParams(std::move(values)))->Field(0)->AsInt64() == 0)
            LockRefuseChanged(broker, QStringLiteral("PT_TRANS"), delta, delta.OldValue(QStringLiteral("TransKey")).AsString());
    }
    // The loop moved the delta's cursor, so it is put back to the row on which the caller left it.
    delta.SetRow(current);
}
