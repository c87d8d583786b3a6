/*
 * Reads, checks and writes leave applications, the rows of LV_APP. Two modules put the same rules
 * together: one works for a single employee named by the request, the other for a batch whose rows
 * each carry their own employee code. On an insert or update the check rules raise on a bad row,
 * and the write rule runs its own SQL against the table. Several rules remember things between the
 * rows of one save (locked employees, days by date, employment dates), and that memory must be
 * dropped when a new save starts. A deleted application is not removed but overwritten with a
 * marker.
 */
#include "Leave.DSM.App.h"

#include <QtCore/QSet>
#include <algorithm>

#include "Leave.DSM.Posting.h"
#include "Leave.ExceedDays.h"

#include "App.ResStr.h"
#include "DB.RowLock.h"
#include "DataSnap.FieldRules.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.StdRules.h"
#include "Payroll.AccessRight.h"
#include "Payroll.DSPRule.Fields.h"
#include "Payroll.DSPRule.PostDate.h"
#include "Payroll.DSPRule.UnpaidLeave.h"
#include "Payroll.DSPRule.h"
#include "Payroll.ResStr.Leave.h"
#include "Payroll.Reach.h"

namespace {

const QString kLeaveAppTable = QStringLiteral("LV_APP");

TVariant LeaveAppValue(const TDSPDelta& delta, const char* field)
{
    return TDSPRule::GetFieldValue(delta, QLatin1String(field));
}

// Null becomes an invalid QDate, which callers test with isValid, and the time of day is dropped
// so that dates compare by day alone.
QDate LeaveAppDate(const TVariant& v)
{
    return v.IsNull() ? QDate() : v.AsDateTime().ToDate();
}

QString LeaveAppDateText(const QDate& date)
{
    return TPayrollClosedMonth::ShortDate(TDateTime::FromDate(date));
}

// Encodes the text as UTF-8 and then Base64; LeaveAppEmployeeCode undoes exactly these two steps
// for Code, so the two must change together. A missing or null value gives an empty string.
QString LeaveAppBase64(const TVariant* v)
{
    return v && !v->IsNull() ? QString::fromLatin1(v->AsString().toUtf8().toBase64()) : QString();
}

void LeaveAppCheckDates(const TDSPDelta& delta)
{
    if (LeaveAppValue(delta, "LeaveDate").IsNull() || LeaveAppValue(delta, "PostDate").IsNull())
        RaiseResString(rc_LeaveDateAndPostDateCannotBeEmpty);
}

// Compares the row's year with the "Year" among the delta's optional parameters, the name under
// which OnGetDataSetProperties puts the year of DateFrom. With a Year of 2024, a row dated 2
// January 2025 is refused, and the message shows both years. A missing or null Year counts as 0,
// which no valid date has, so every dated row is then refused.
void LeaveAppCheckYear(const TDSPDelta& delta)
{
    const TVariant* param = delta.OptionalParams().Find(QStringLiteral("Year"));
    const int year = param && !param->IsNull() ? param->AsInteger() : 0;
    const QDate date = LeaveAppDate(LeaveAppValue(delta, "LeaveDate"));
    if (date.year() != year)
        RaiseResString(rc_LeaveDifferentYearIsNotAllowed, { LeaveAppDateText(date), year, date.year() });
}

// The employee must be on file; his row stays locked until the apply ends,
// so a second apply for him waits here (and is refused when the first one
// commits) instead of checking against rows the first has not committed.
void LeaveAppLockEmployee(const IDBConnectionPtr& broker, const QString& employee)
{
    TDBRowLock::Take(broker, QStringLiteral("HR_EMP"), QStringLiteral("Code"), { TVariant(employee) });
    const IDSPtr row = broker->Open(QStringLiteral("SELECT Code FROM HR_EMP WHERE Code = ?"), { TVariant(employee) });
    if (row->Eof())
        RaiseResString(rc_InvalidCode, { QStringLiteral("Code"), employee });
}

// Locks the employee and checks that his leave group offers the type. The two sets spare repeated
// work: thirty rows of one employee and one type take one lock and one count. The lock comes
// before the shortcut on the pair, so an employee is locked even when only the type lookup remains
// to be done. A pair is remembered only after it has passed.
void LeaveAppCheckType(const IDBConnectionPtr& broker, const TDSPDelta& delta, bool staticEmployee, QSet<QString>& locked, QSet<QString>& inGroup)
{
    const QString employee = LeaveAppEmployeeCode(delta, staticEmployee);
    if (!locked.contains(employee)) {
        LeaveAppLockEmployee(broker, employee);
        locked.insert(employee);
    }
    const QString type = LeaveAppValue(delta, "LeaveType").AsString();
    // The zero character keeps the two codes apart: without it employee "A1" with type "2" and
    // employee "A" with type "12" would share the key "A12".
    const QString pair = employee + QChar(0) + type;
    if (inGroup.contains(pair))
        return;
    // COUNT returns one row even when nothing matches, so the field can be read without testing
    // Eof. An employee without a leave group joins to nothing and gets 0, the same as a group that
    // lacks the type.
    const IDSPtr r = broker->Open(QStringLiteral("SELECT COUNT(B.LeaveType) FROM HR_EMP A INNER JOIN LV_GROUP_DTL B ON A.LeaveGroup = B.Code "
                                                 "WHERE A.Code = ? AND B.LeaveType = ?"),
        { TVariant(employee), TVariant(type) });
    if (r->Field(0)->AsInt64() == 0)
        RaiseResString(rc_LeaveTypeNotFoundInEmployeeLeaveGroup, { type, employee });
    inGroup.insert(pair);
}

// Only an exact zero is refused. A null passes, and so does a negative number of days, which
// LeaveAppCheckReplacement judges against the date's total.
void LeaveAppCheckDay(const TDSPDelta& delta)
{
    const TVariant day = LeaveAppValue(delta, "LeaveDay");
    if (!day.IsNull() && day.AsBcd().IsZero())
        RaiseResString(rc_LeaveDayZeroIsNotAllowed);
}

// Refuses an unpaid type when the employee's total for the date would fall below zero. With 1 day
// stored, a row of -1 gives 0 and passes; with nothing stored, the same row gives -1 and is
// refused if its type is unpaid, but passes if it is not. The type is looked up only when the
// total is negative.
void LeaveAppCheckReplacement(const IDBConnectionPtr& broker, const TDSPDelta& delta, bool staticEmployee)
{
    const QString employee = LeaveAppEmployeeCode(delta, staticEmployee);
    const TVariant date = LeaveAppValue(delta, "LeaveDate");
    // A row without a key is compared with 0 instead, because in SQL a comparison with NULL is
    // true for no row and the sum would lose all the stored days.
    const TVariant key = LeaveAppValue(delta, "DocKey");
    // Every other live application of the employee on the date, of any type
    // (a deleted one has 0 days and another code).
    const IDSPtr r = broker->Open(QStringLiteral("SELECT SUM(LeaveDay) FROM LV_APP WHERE LeaveDate = ? AND DocKey <> ? AND Code = ?"),
        { date, key.IsNull() ? TVariant(int64_t(0)) : key, TVariant(employee) });
    // SUM over no rows gives one row holding null, so the null has to be read as zero days.
    TBcd total = r->Eof() || r->Field(0)->IsNull() ? TBcd() : r->Field(0)->AsBcd();
    const TVariant day = LeaveAppValue(delta, "LeaveDay");
    if (!day.IsNull())
        total += day.AsBcd();
    if (total < TBcd() && LeaveTypeIsUnpaid(broker, LeaveAppValue(delta, "LeaveType").AsString()))
        RaiseResString(rc_CannotClaimLeaveDayWithUnpaidLeaveType, { LeaveAppDateText(LeaveAppDate(date)) });
}

TBcd LeaveAppDays(const TVariant& v)
{
    return v.IsNull() ? TBcd() : v.AsBcd();
}

} // namespace

// Only a flag of exactly 1 means unpaid; an unknown type or a null flag counts as not unpaid and
// raises nothing here.
bool LeaveTypeIsUnpaid(const IDBConnectionPtr& broker, const QString& type)
{
    const IDSPtr r = broker->Open(QStringLiteral("SELECT IsUnpaid FROM LV_TYPE WHERE Code = ?"), { TVariant(type) });
    return !r->Eof() && !r->Field(0)->IsNull() && r->Field(0)->AsInteger() == 1;
}

// Tells which employee a row belongs to. With aStaticEmployee the code comes from the request's
// parameter and any Code in the row is ignored; otherwise it is the row's own. A missing, null or
// undecodable parameter gives an empty code, which the lookups in HR_EMP then treat like any other
// code.
QString LeaveAppEmployeeCode(const TDSPDelta& delta, bool aStaticEmployee)
{
    if (!aStaticEmployee)
        return TDSPRule::GetFieldValue(delta, QStringLiteral("Code")).AsString();
    const TVariant* code = delta.OptionalParams().Find(QStringLiteral("Code"));
    if (!code || code->IsNull())
        return QString();
    // Decoding stops at the first illegal character. The default of fromBase64 skips such
    // characters, which could turn a damaged parameter into some other employee's code.
    const auto decoded = QByteArray::fromBase64Encoding(code->AsString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? QString::fromUtf8(*decoded) : QString();
}

// --- Properties ----------------------------------------------------------

void TDSPRule_LeaveApp_GetProperties::OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params,
    std::vector<TDSPProperty>& properties)
{
    TDSPRule_Read::OnGetDataSetProperties(dataSet, params, properties);
    const TDBParams& own = dataSet->Params();
    // The dataset's own parameter wins over the request's. A parameter that is present but null
    // still wins, since only a missing name falls through to the second lookup.
    const auto param = [&](const char* name) {
        const QString n = QLatin1String(name);
        const TVariant* v = own.Find(n);
        return v ? v : params.Find(n);
    };
    const TVariant* from = param("DateFrom");
    properties.push_back({ QStringLiteral("Code"), LeaveAppBase64(param("Code")), true });
    properties.push_back({ QStringLiteral("Entitle"), LeaveAppBase64(param("Entitle")), true });
    properties.push_back({ QStringLiteral("BF"), LeaveAppBase64(param("BF")), true });
    // The year is taken from DateFrom alone. Without it the property is null, which
    // LeaveAppCheckYear reads as year 0.
    properties.push_back({ QStringLiteral("Year"), from && !from->IsNull() ? TVariant(from->AsDateTime().Year()) : TVariant(), true });
}

// --- Checks --------------------------------------------------------------

void TDSPRule_LeaveApp_Date::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    LeaveAppCheckDates(delta);
}

void TDSPRule_LeaveApp_Date::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    LeaveAppCheckDates(delta);
}

void TDSPRule_LeaveApp_CheckYear::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    LeaveAppCheckYear(delta);
}

void TDSPRule_LeaveApp_CheckYear::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    LeaveAppCheckYear(delta);
}

// What an earlier save locked or found may no longer hold, so each save starts with both sets
// empty.
void TDSPRule_LeaveApp_LeaveType::DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::DoBeforeApplyUpdates(broker, delta);
    FLocked.clear();
    FInGroup.clear();
}

void TDSPRule_LeaveApp_LeaveType::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    Check(broker, delta);
}

void TDSPRule_LeaveApp_LeaveType::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    Check(broker, delta);
}

// Inside a transaction the sets carry over from row to row; outside one they are emptied at each
// row, so every row locks and looks up again.
void TDSPRule_LeaveApp_LeaveType::Check(const IDBConnectionPtr& broker, const TDSPDelta& delta)
{
    // Locks taken in another transaction hold nothing now.
    if (!broker->InTransaction()) {
        FLocked.clear();
        FInGroup.clear();
    }
    LeaveAppCheckType(broker, delta, FStaticEmployee, FLocked, FInGroup);
}

void TDSPRule_LeaveApp_LeaveDay::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    LeaveAppCheckDay(delta);
}

void TDSPRule_LeaveApp_LeaveDay::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    LeaveAppCheckDay(delta);
}

void TDSPRule_LeaveApp_LeaveReplacement::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    LeaveAppCheckReplacement(broker, delta, FStaticEmployee);
}

void TDSPRule_LeaveApp_LeaveReplacement::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    LeaveAppCheckReplacement(broker, delta, FStaticEmployee);
}

void TDSPRule_LeaveApp_OneDayOnDate::DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::DoBeforeApplyUpdates(broker, delta);
    Start(delta);
}

// Reads the whole save before its first row is judged, so that rows still to come count too. FRows
// holds one entry for each delta row, FByDate groups row indexes by employee and day, and
// FStoredKeys collects the keys of stored rows that the save updates or deletes. For example, when
// row 0 inserts 1 day and row 1 deletes the 1 day stored on that date, the stored day is left out
// from the start and row 0 is judged on a total of 1.
void TDSPRule_LeaveApp_OneDayOnDate::Start(TDSPDelta& delta)
{
    FDelta = &delta;
    FRows.assign(size_t(delta.RowCount()), {});
    FByDate.clear();
    FStoredKeys.clear();
    FReadTo = 0;
    // The delta has a single current row, shared with the caller, so each walk over it must put
    // that position back.
    const int at = delta.Row();
    const QString key = QStringLiteral("DocKey");
    for (int i = 0; i < delta.RowCount(); ++i) {
        delta.SetRow(i);
        // An insert has no stored row yet, so only updates and deletes give a key here, and it is
        // the old one.
        if (delta.Kind() != TUpdateKind::Insert)
            if (const TVariant k = delta.OldValue(key); !k.IsNull())
                FStoredKeys.insert(k.AsInt64());
        Read(delta, i);
    }
    delta.SetRow(at);
}

void TDSPRule_LeaveApp_OneDayOnDate::DoAfterApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::DoAfterApplyUpdates(broker, delta);
    // A later delta could lie at the same address, so the pointer is cleared together with the
    // rows it stood for.
    FDelta = nullptr;
    FRows.clear();
    FByDate.clear();
    FStoredKeys.clear();
}

// Reads the current values of a row (the delta at that row) into its group.
void TDSPRule_LeaveApp_OneDayOnDate::Read(TDSPDelta& delta, int row)
{
    TSavedRow& r = FRows[size_t(row)];
    // A row may be read more than once, and its date, employee or days may have changed in
    // between. It leaves the group of its former date first, or its days would count on both
    // dates. Grouped means that the index is in the group of the remembered employee and date,
    // which the erase relies on.
    if (r.Grouped) {
        std::vector<int>& group = FByDate[TDateKey(r.Employee, r.Date.toJulianDay())];
        group.erase(std::find(group.begin(), group.end(), row));
        r.Grouped = false;
    }
    // A deleted row puts no days on a date; its stored days are already left out through
    // FStoredKeys.
    if (delta.Kind() == TUpdateKind::Delete)
        return;
    r.Employee = LeaveAppEmployeeCode(delta, FStaticEmployee);
    r.Date = LeaveAppDate(LeaveAppValue(delta, "LeaveDate"));
    r.Days = LeaveAppDays(LeaveAppValue(delta, "LeaveDay"));
    std::vector<int>& group = FByDate[TDateKey(r.Employee, r.Date.toJulianDay())];
    group.insert(std::upper_bound(group.begin(), group.end(), row), row);
    r.Grouped = true;
}

// The date's total before this save (as stored) and after it (the stored
// rows the save does not touch plus the days the save's rows put there).
void TDSPRule_LeaveApp_OneDayOnDate::Check(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    // Covers a check that comes without a matching DoBeforeApplyUpdates, and a delta whose number
    // of rows has changed since: the indexes would no longer fit, so everything is read again.
    if (FDelta != &delta || FRows.size() != size_t(delta.RowCount()))
        Start(delta);
    const int at = delta.Row();
    // The rows whose turn has come since the last check, this one included.
    for (int i = FReadTo; i <= at; ++i) {
        delta.SetRow(i);
        Read(delta, i);
    }
    delta.SetRow(at);
    // Set to this row and not to the next, so the next check reads it once more and picks up a
    // change made after its own check.
    FReadTo = at;
    const TSavedRow& current = FRows[size_t(at)];
    const QString& employee = current.Employee;
    const QDate date = current.Date;
    if (!date.isValid())
        return;
    const QString key = QStringLiteral("DocKey");
    // Stored rows the save changes, and rows of this save of the date
    // already written (an insert's key means nothing before its turn).
    QSet<int64_t> written;
    TBcd after;
    // Rows before and after the current one all add their days. Only those before it are searched
    // for insert keys: they may already be in LV_APP, where the query below would find them and
    // count their days a second time. Updated rows need no such care, as their keys are in
    // FStoredKeys.
    for (const int i : FByDate[TDateKey(employee, date.toJulianDay())]) {
        after += FRows[size_t(i)].Days;
        if (i >= at)
            continue;
        delta.SetRow(i);
        if (delta.Kind() == TUpdateKind::Insert)
            if (const TVariant k = delta.NewValue(key); !k.IsNull())
                written.insert(k.AsInt64());
    }
    delta.SetRow(at);
    TBcd before;
    // This reads the table as it stands in the middle of the save, so it can return rows that
    // earlier turns have written.
    const IDSPtr r = broker->Open(QStringLiteral("SELECT DocKey, LeaveDay FROM LV_APP WHERE Code = ? AND LeaveDate = ?"),
        { TVariant(employee), TVariant(TDateTime::FromDate(date)) });
    for (; !r->Eof(); r->Next()) {
        const TBcd days = LeaveAppDays(r->Field(1)->AsVariant());
        before += days;
        const int64_t stored = r->Field(0)->AsInt64();
        if (!FStoredKeys.contains(stored) && !written.contains(stored))
            after += days;
    }
    // A total is questioned only when it is above one day and also higher than the stored one.
    // Stored 0.5 plus a new 0.5 makes 1 and passes; stored 1 plus 0.5 makes 1.5 and goes on to the
    // confirmation. Lowering a stored 2 to 1.5 passes, so an existing excess can still be reduced.
    if (after <= TBcd(1) || after <= before)
        return;
    // The excess is let through when the request's confirmation names this date. The batch must
    // also match the employee, while the single-employee module passes an empty code, its employee
    // being fixed by the request.
    const TVariant* confirmed = delta.OptionalParams().Find(QStringLiteral("ExceedDayConfirmed"));
    if (confirmed && !confirmed->IsNull() && TLeaveExceedDays::Names(confirmed->AsString(), date, FStaticEmployee ? QString() : employee))
        return;
    RaiseResString(rc_EmployeeAlreadyTakenNumDayLeaveOnDate);
}

void TDSPRule_LeaveApp_OneDayOnDate::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    Check(broker, delta);
}

void TDSPRule_LeaveApp_OneDayOnDate::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    Check(broker, delta);
}

// --- Writing -------------------------------------------------------------

QString TDSPRule_LeaveApp_Write::GetCode(const TDSPDelta& delta) const
{
    return LeaveAppEmployeeCode(delta, FStaticEmployee);
}

void TDSPRule_LeaveApp_Write::DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::DoBeforeApplyUpdates(broker, delta);
    // The employment dates are remembered for one save only, so a changed join or resign date is
    // seen by the next one.
    FDates.clear();
}

// Keeps leave within the employment. The dates are read once per employee within a transaction,
// and again for every row outside one. A null join or resign date sets no limit on its side, while
// an employee who is not on file is refused. For someone who joined on 10 March, leave on 9 March
// is refused and on 10 March accepted.
void TDSPRule_LeaveApp_Write::CheckLeaveDate(const IDBConnectionPtr& broker, const TDSPDelta& delta) const
{
    const QString employee = GetCode(delta);
    if (!broker->InTransaction())
        FDates.clear();
    auto dates = FDates.constFind(employee);
    if (dates == FDates.constEnd()) {
        const IDSPtr r = broker->Open(QStringLiteral("SELECT JoinDate, ResignDate FROM HR_EMP WHERE Code = ?"), { TVariant(employee) });
        if (r->Eof())
            RaiseResString(rc_InvalidCode, { QStringLiteral("Code"), employee });
        dates = FDates.insert(employee, { LeaveAppDate(r->Field(0)->AsVariant()), LeaveAppDate(r->Field(1)->AsVariant()) });
    }
    const QDate leave = LeaveAppDate(LeaveAppValue(delta, "LeaveDate"));
    const QDate join = dates->first;
    const QDate resign = dates->second;
    // Leave on the join date or on the resign date itself is allowed.
    if (join.isValid() && leave < join)
        RaiseResString(rc_YouAreNotAllowedToApplyLeaveOnDateAsEmployeeJoinedOnDate, { LeaveAppDateText(leave), employee, LeaveAppDateText(join) });
    if (resign.isValid() && leave > resign)
        RaiseResString(
            rc_YouAreNotAllowedToApplyLeaveOnDateAsEmployeeAlreadyResignedOnDate, { LeaveAppDateText(leave), employee, LeaveAppDateText(resign) });
}

void TDSPRule_LeaveApp_Write::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    CheckLeaveDate(broker, delta);
    TTableRow row(kLeaveAppTable);
    // The employee comes from GetCode and not straight from the row, so with a static employee a
    // differing Code in the row is never stored.
    row.AddValue(QStringLiteral("DocKey"), delta.NewValue(QStringLiteral("DocKey")))
        .AddValue(QStringLiteral("Code"), TVariant(GetCode(delta)));
    // A field the delta does not have is written as NULL, so a caller's dataset may leave some of
    // these out.
    for (const char* field : { "LeaveDate", "PostDate", "Description", "LeaveType", "LeaveDay", "TimeInMinute", "SourceKey", "RowVer" })
        row.AddValue(QLatin1String(field), delta.HasField(QLatin1String(field)) ? delta.NewValue(QLatin1String(field)) : TVariant());
    const QString attachments = QStringLiteral("Attachments");
    const TVariant content = delta.HasField(attachments) ? delta.NewValue(attachments) : TVariant();
    // An empty attachment is stored as NULL, so that no content has a single form in the table.
    row.AddValue(attachments, content.IsNull() || content.AsBytes().isEmpty() ? TVariant() : content);
    broker->Execute(TTableRow2Clause_Insert::Execute(row));
}

void TDSPRule_LeaveApp_Write::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    CheckLeaveDate(broker, delta);
    TTableRow row(kLeaveAppTable);
    row.AddValue(QStringLiteral("Code"), TVariant(GetCode(delta)));
    for (const char* field : { "LeaveDate", "PostDate", "Description", "LeaveType", "LeaveDay", "TimeInMinute", "RowVer" })
        row.AddValue(QLatin1String(field), LeaveAppValue(delta, field));
    row.AddValue(QStringLiteral("Cloud_AutoKey"), TVariant());
    WriteStored(broker, delta, row);
}

// The stored row of the old key and the version read, and only while it
// still belongs to the employee the change was read for: a key sent back by
// a client never reaches another employee's application, and a save over an
// application another user changed since it was read is refused.
void TDSPRule_LeaveApp_Write::WriteStored(const IDBConnectionPtr& broker, const TDSPDelta& delta, TTableRow& row) const
{
    // The old values find the row, as the new ones may differ from what is stored. With a static
    // employee the code is the one in the request's parameter, whatever old Code the row carries.
    row.AddKey(QStringLiteral("DocKey"), delta.OldValue(QStringLiteral("DocKey")))
        .AddKey(QStringLiteral("Code"), FStaticEmployee ? TVariant(GetCode(delta)) : delta.OldValue(QStringLiteral("Code")));
    if (delta.HasField(QStringLiteral("RowVer")))
        row.AddKey(QStringLiteral("RowVer"), delta.OldValue(QStringLiteral("RowVer")));
    // A count of 0 is the only sign that the key, the employee or the version did not match, so
    // all three cases end in the same message.
    if (broker->Execute(TTableRow2Clause_Update::Execute(row)) == 0)
        RaiseResString(rc_TheRecordHasBeenChangedByOtherUser);
}

void TDSPRule_LeaveApp_Write::RefuseChangedRow(const IDBConnectionPtr&, const TDSPDelta&) const
{
    RaiseResString(rc_TheRecordHasBeenChangedByOtherUser);
}

// Deletes by an update: code and type become the marker and the days become zero. The date checks
// look up stored rows by employee code, so a marked row no longer counts towards his days, though
// its date stays.
void TDSPRule_LeaveApp_Write::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeDelete(broker, delta, applied, options);
    // The row stays, marked, until the cloud copy has passed the deletion on.
    TTableRow row(kLeaveAppTable);
    row.AddValue(QStringLiteral("Code"), TVariant(kPayrollDeletedMarker))
        .AddValue(QStringLiteral("LeaveType"), TVariant(kPayrollDeletedMarker))
        .AddValue(QStringLiteral("LeaveDay"), TVariant(TBcd()))
        .AddValue(QStringLiteral("TimeInMinute"), TVariant(TBcd()))
        .AddValue(QStringLiteral("Cloud_AutoKey"), TVariant());
    // WriteStored looks for the old version while the row receives the next one: read at 3, it is
    // stored as 4, and another user still holding 3 no longer matches.
    if (delta.HasField(QStringLiteral("RowVer")))
        row.AddValue(QStringLiteral("RowVer"), TVariant(delta.OldValue(QStringLiteral("RowVer")).AsInteger() + 1));
    // The marker and the key on the old Code do not clash, because an UPDATE picks its rows by the
    // values stored before the change.
    WriteStored(broker, delta, row);
}

// --- Modules -------------------------------------------------------------

// An application is read with the balances it draws on, and written
// queueing its employee's entitlements to be counted again (the unpaid
// part goes through the pending unpaid leave's own module).
TDSPAccess TDSM_LeaveApp::Access() const
{
    // One right covers both reading and writing applications, and the employee is the one named by
    // the request's Code.
    const QString right = QString::fromUtf16(ar_Leave_Application);
    return TDSPAccess::Rights({ right }, { right })
        .EmployeeOfRequest(QStringLiteral("Code"))
        .ReadsToo(PayrollLeaveReach())
        .WritesToo(PayrollLeaveReach().Keeps({ QStringLiteral("LV_ENTITLE_CALC") }).Add(PayrollClosedMonthReach()));
}

TDSPAccess TDSM_LeaveApp_Batch::Access() const
{
    // The same right as for the single-employee module, but the employee is found in the Code of
    // each row, as a batch may hold several.
    const QString right = QString::fromUtf16(ar_Leave_Application);
    return TDSPAccess::Rights({ right }, { right })
        .EmployeeRows(QString(), QStringLiteral("Code"))
        .ReadsToo(PayrollLeaveReach())
        .WritesToo(PayrollLeaveReach().Keeps({ QStringLiteral("LV_ENTITLE_CALC") }).Add(PayrollClosedMonthReach()));
}

void TDSM_LeaveApp::DoCreateServices(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_LeaveApp_GetProperties>());
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("DocKey")));
    rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>(QString(), kLeaveAppTable));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), kLeaveAppTable, QStringLiteral("DocKey")));
    rules.Add(TDSPRule_GUID::New(QString()));
    rules.Add(std::make_shared<TDSPRule_UpdateStatus>());
    rules.Add(std::make_shared<TDSPRule_LeaveApp_Date>());
    rules.Add(std::make_shared<TDSPRule_LeaveApp_CheckYear>());
    // The true marks the employee as fixed by the request. The replacement, one-day and write
    // rules below must get the same value, or a row could be checked for one employee and written
    // for another. This rule also takes the employee's lock, so it stands ahead of the two that
    // add up his stored days.
    rules.Add(std::make_shared<TDSPRule_LeaveApp_LeaveType>(QString(), true));
    rules.Add(std::make_shared<TDSPRule_LeaveApp_LeaveDay>());
    rules.Add(std::make_shared<TDSPRule_LeaveApp_LeaveReplacement>(QString(), true));
    rules.Add(std::make_shared<TDSPRule_LeaveApp_OneDayOnDate>(QString(), true));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("DocKey"), kLeaveAppTable));
    rules.Add(std::make_shared<TDSPRule_LeaveApp_Write>(QString(), true));
    rules.Add(std::make_shared<TDSPRule_LeavePosting>(QString(), true));
    rules.Add(std::make_shared<TDSPRule_ManualApplied>());
    rules.Add(TDSPRule_ZevodavIviri_AttachmentCount::New(QString(), QStringLiteral("Attachments")));
}

// With false, every rule takes the employee from the row. There is no year check here and no rule
// that hands out the Year property, so one batch may hold dates of different years.
void TDSM_LeaveApp_Batch::DoCreateServices(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("DocKey")));
    rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>(QString(), kLeaveAppTable));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), kLeaveAppTable, QStringLiteral("DocKey")));
    rules.Add(std::make_shared<TDSPRule_UpdateStatus>());
    rules.Add(std::make_shared<TDSPRule_CheckAnalysisCode_Employee>(QString(), QStringLiteral("Code")));
    rules.Add(std::make_shared<TDSPRule_LeaveApp_Date>());
    rules.Add(std::make_shared<TDSPRule_LeaveApp_LeaveDay>());
    rules.Add(std::make_shared<TDSPRule_LeaveApp_LeaveType>(QString(), false));
    rules.Add(std::make_shared<TDSPRule_LeaveApp_LeaveReplacement>(QString(), false));
    rules.Add(std::make_shared<TDSPRule_LeaveApp_OneDayOnDate>(QString(), false));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("DocKey"), kLeaveAppTable));
    rules.Add(std::make_shared<TDSPRule_LeaveApp_Write>(QString(), false));
    rules.Add(std::make_shared<TDSPRule_LeavePosting>(QString(), false));
    rules.Add(std::make_shared<TDSPRule_DataFormat_Read>(QString(), kLeaveAppTable));
    rules.Add(std::make_shared<TDSPRule_ManualApplied>());
    rules.Add(TDSPRule_ZevodavIviri_AttachmentCount::New(QString(), QStringLiteral("Attachments")));
}

