/*
 * Payroll saves are checked here against three things: the allowed transaction dates, the months
 * already closed for an employee, and the pay year of an item. TPayrollClosedMonth holds the
 * shared queries on PT_PROCESS and PT_INFO, where a month is closed for an employee once a
 * month-end run includes a sheet for that employee. The rules call it from their insert, update
 * and delete hooks and raise an exception to stop the row. The pending item rule keeps the closed
 * runs it has read in FClosed, which is emptied around each apply. The last rules mark old
 * payrolls read-only and pass the user name to the client.
 */
#include "Payroll.DSPRule.PostDate.h"

#include "DataSnap.Connections.h"
#include "DataSnap.StdRules.h"
#include "Payroll.MY.Visitor.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.Trans.h"

namespace {

// A missing field and a null value both come back as null, so callers need a single test for
// either.
TVariant PostDateField(const TDSPDelta& delta, const char* field)
{
    const QString name = QLatin1String(field);
    return delta.HasField(name) ? delta.Value(name) : TVariant();
}

// Goes through text, so a key that arrives as a string works like a number: " 42 " gives 42. Null,
// blank or non-numeric text gives 0, which the payroll rules treat as no run.
int64_t PostDateAsKey(const TVariant& v)
{
    if (v.IsNull())
        return 0;
    bool ok = false;
    const qint64 key = v.AsString().trimmed().toLongLong(&ok);
    return ok ? key : 0;
}

// The exception holds both the readable text and the resource's name, so a handler can recognise
// the case without comparing translated text.
[[noreturn]] void RaiseAllowDate(const TResStr& message)
{
    throw EAllowDate(LoadResString(message), QString::fromLatin1(message.Name));
}

} // namespace

// Reads the run from the request's parameters rather than from a row. It is 0 when the parameter
// is absent, null or not a number.
int64_t PayrollDeltaPRKey(const TDSPDelta& delta)
{
    const TVariant* v = delta.OptionalParams().Find(QStringLiteral("PRKey"));
    return v ? PostDateAsKey(*v) : 0;
}

// ---- TPayrollClosedMonth -----------------------------------------------

QString TPayrollClosedMonth::ShortMonthName(int month)
{
    static const char* const names[12] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    // The range test guards the array index. Month 3 reads names[2], "Mar", while 13 is shown as
    // "13" instead of reading past the end.
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString::number(month);
}

QString TPayrollClosedMonth::ShortDate(const TDateTime& date)
{
    const QDate d = date.ToDate();
    // An invalid date still yields printable text for a message. A valid one is padded, so 5 March
    // 2024 becomes "05/03/2024".
    if (!d.isValid())
        return QStringLiteral("30/12/1899");
    return QStringLiteral("%1/%2/%3").arg(d.day(), 2, 10, QChar(u'0')).arg(d.month(), 2, 10, QChar(u'0')).arg(d.year(), 4, 10, QChar(u'0'));
}

// False means there is no such run, and both outputs then keep what the caller put in them. A run
// with a null date still returns true, with a default TDateTime for that end.
bool TPayrollClosedMonth::RunDates(const IDBConnectionPtr& broker, int64_t aPRKey, TDateTime& aFrom, TDateTime& aTo)
{
    auto r = broker->Open(QStringLiteral("SELECT DateFrom, DateTo FROM PT_PROCESS WHERE PRKey = ?"), { TVariant(aPRKey) });
    if (r->Eof())
        return false;
    aFrom = r->Field(0)->IsNull() ? TDateTime() : r->Field(0)->AsVariant().AsDateTime();
    aTo = r->Field(1)->IsNull() ? TDateTime() : r->Field(1)->AsVariant().AsDateTime();
    return true;
}

// Also serves as the test for whether a run exists. The outputs are untouched when it returns
// false, so callers initialise them first.
bool TPayrollClosedMonth::RunPeriod(const IDBConnectionPtr& broker, int64_t aPRKey, int& aYear, int& aMonth)
{
    auto r = broker->Open(QStringLiteral("SELECT PayYear, PayMonth FROM PT_PROCESS WHERE PRKey = ?"), { TVariant(aPRKey) });
    if (r->Eof())
        return false;
    aYear = r->Field(0)->AsVariant().AsInteger();
    aMonth = r->Field(1)->AsVariant().AsInteger();
    return true;
}

bool TPayrollClosedMonth::IsClosed(const IDBConnectionPtr& broker, const QString& aEmployee, int aYear, int aMonth)
{
    auto r = broker->Open(QStringLiteral("SELECT COUNT(B.AutoKey) FROM PT_PROCESS A JOIN PT_INFO B ON A.PRKey = B.PRKey "
                                         "WHERE A.PayYear = ? AND A.PayMonth = ? AND A.IsMonthEnd = 1 AND B.Employee = ?"),
        { TVariant(aYear), TVariant(aMonth), TVariant(aEmployee) });
    // COUNT without grouping returns one row even when nothing matches, so no Eof test is needed
    // before reading it.
    return r->Field(0)->AsVariant().AsInt64() > 0;
}

bool TPayrollClosedMonth::IsMonthEnd(const IDBConnectionPtr& broker, const QString& aEmployee, const TDateTime& aDate, int& aYear, int& aMonth)
{
    // The time is dropped so that the last day counts in full. With a DateTo of 31 January at
    // midnight, an item at 15:00 that day would otherwise fall after the run.
    const TDateTime day = aDate.DateOnly();
    auto r = broker->Open(QStringLiteral("SELECT A.PRKey, A.PayYear, A.PayMonth FROM PT_PROCESS A JOIN PT_INFO B ON A.PRKey = B.PRKey "
                                         "WHERE A.DateFrom <= ? AND A.DateTo >= ? AND A.IsMonthEnd = 1 AND B.Employee = ? ORDER BY A.PRKey"),
        { TVariant(day), TVariant(day), TVariant(aEmployee) });
    // If several month-end runs cover the day, the sort makes the one with the lowest PRKey supply
    // the year and month.
    if (r->Eof())
        return false;
    aYear = r->Field(1)->AsVariant().AsInteger();
    aMonth = r->Field(2)->AsVariant().AsInteger();
    return true;
}

std::vector<TPayrollClosedMonth::TRun> TPayrollClosedMonth::MonthEndRuns(const IDBConnectionPtr& broker, const QString& aEmployee)
{
    std::vector<TRun> runs;
    for (auto r = broker->Open(QStringLiteral("SELECT A.PRKey, A.PayYear, A.PayMonth, A.DateFrom, A.DateTo FROM PT_PROCESS A JOIN PT_INFO B "
                                              "ON A.PRKey = B.PRKey WHERE A.IsMonthEnd = 1 AND B.Employee = ? ORDER BY A.PRKey"),
             { TVariant(aEmployee) });
         !r->Eof(); r->Next()) {
        TRun run;
        // From and To are filled whether or not the columns are null, so Dated is what tells a
        // real range from a run with a missing end.
        run.Dated = !r->Field(3)->IsNull() && !r->Field(4)->IsNull();
        run.From = r->Field(3)->AsDateTime();
        run.To = r->Field(4)->AsDateTime();
        run.Year = r->Field(1)->AsVariant().AsInteger();
        run.Month = r->Field(2)->AsVariant().AsInteger();
        runs.push_back(run);
    }
    return runs;
}

std::vector<TPayrollClosedMonth::TRun> TPayrollClosedMonth::MonthEndRuns(const IDataSnapBroker& broker, const QString& aEmployee)
{
    return MonthEndRuns(DataSnapReadConnection(broker), aEmployee);
}

void TPayrollClosedMonth::PayMonthRange(int aYear, int aMonth, int aCutOffDay, TDateTime& aStart, TDateTime& aEnd)
{
    TPayrollMonth_DateRange range(aYear, aMonth);
    // The cut-off day has to be given to Calculate before the two ends are read from the range.
    range.Calculate(aCutOffDay);
    aStart = range.GetStartDate();
    aEnd = range.GetEndDate();
}

void TPayrollClosedMonth::Refuse(const TResStr& message, const QString& aEmployee, int aYear, int aMonth)
{
    // The argument order is fixed by the message resources: employee, month name, year.
    // TDSPRule_PendingPayroll_CheckPaid uses this refusal as well, so a change here shows in both
    // rules.
    RaiseResString(message, { aEmployee, ShortMonthName(aMonth), aYear });
}

// ---- Allowed-date checks -----------------------------------------------

void TDSPRule_PayrollProcessor_CheckAllowDate::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_AllowDate_Write::DoBeforeInsert(broker, delta, applied, options);
    const TDateTime from = delta.NewValue(QStringLiteral("FreqCalcDateFrom")).AsDateTime();
    const TDateTime to = delta.NewValue(QStringLiteral("FreqCalcDateTo")).AsDateTime();
    // Both ends must be accepted. A request that starts on an accepted date and ends on a refused
    // one is turned down as a whole.
    if (!CanAccept(broker, delta, from) || !CanAccept(broker, delta, to))
        RaiseAllowDate(rc_DateFromAndDateToCantFallOutsideAcceptableTransactionDate);
}

void TDSPRule_PaySheet_CheckAllowDate::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_AllowDate_Write::DoBeforeUpdate(broker, delta, applied, options);
    TDateTime from, to;
    // The dates come from the run, found through the sheet's old PRKey, because they are columns
    // of PT_PROCESS and not of the sheet.
    TPayrollClosedMonth::RunDates(broker, PostDateAsKey(delta.OldValue(QStringLiteral("PRKey"))), from, to);
    if (!CanAccept(broker, delta, from) || !CanAccept(broker, delta, to))
        RaiseAllowDate(rc_PayrollTransactionDateNotAcceptable_EditIsNotAllowed);
}

// One test for all three operations; the hooks differ only in the message they pass. The run comes
// from the request's parameters, so every row of the delta is judged by the same run dates.
void TDSPRule_SingleType_MultiEmp_CheckAllowDate::Check(const IDBConnectionPtr& broker, const TDSPDelta& delta, const TResStr& message) const
{
    TDateTime from, to;
    TPayrollClosedMonth::RunDates(broker, PayrollDeltaPRKey(delta), from, to);
    if (!CanAccept(broker, delta, from) || !CanAccept(broker, delta, to))
        RaiseAllowDate(message);
}

void TDSPRule_SingleType_MultiEmp_CheckAllowDate::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_AllowDate_Write::DoBeforeInsert(broker, delta, applied, options);
    Check(broker, delta, rc_PayrollTransactionDateNotAcceptable_InsertIsNotAllowed);
}

void TDSPRule_SingleType_MultiEmp_CheckAllowDate::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_AllowDate_Write::DoBeforeUpdate(broker, delta, applied, options);
    Check(broker, delta, rc_PayrollTransactionDateNotAcceptable_EditIsNotAllowed);
}

void TDSPRule_SingleType_MultiEmp_CheckAllowDate::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_AllowDate_Write::DoBeforeDelete(broker, delta, applied, options);
    Check(broker, delta, rc_PayrollTransactionDateNotAcceptable_DeleteIsNotAllowed);
}

void TDSPRule_Delete_Payroll_CheckAllowDate::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    // The deleted row is the run itself, so its old values already hold both dates and no query
    // for them is needed.
    const TDateTime from = delta.OldValue(QStringLiteral("DateFrom")).AsDateTime();
    const TDateTime to = delta.OldValue(QStringLiteral("DateTo")).AsDateTime();
    if (!CanAccept(broker, delta, from) || !CanAccept(broker, delta, to))
        RaiseAllowDate(rc_PayrollTransactionDateNotAcceptable_DeleteIsNotAllowed);
}

void TDSPRule_Delete_Single_Employee_CheckAllowDate::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_AllowDate_Write::DoBeforeDelete(broker, delta, applied, options);
    TDateTime from, to;
    // Here the row is one employee's sheet, so the dates must be fetched from its run, unlike the
    // deletion of a whole run.
    TPayrollClosedMonth::RunDates(broker, PostDateAsKey(delta.OldValue(QStringLiteral("PRKey"))), from, to);
    if (!CanAccept(broker, delta, from) || !CanAccept(broker, delta, to))
        RaiseAllowDate(rc_PayrollTransactionDateNotAcceptable_DeleteIsNotAllowed);
}

// ---- Date range of a pay-run request ------------------------------------

void TDSPRule_PayrollProcessor_CheckDateFromTo::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    // Times are cut off before comparing, so a range within a single day passes whatever the hours
    // are.
    const TDateTime to = delta.NewValue(QStringLiteral("FreqCalcDateTo")).AsDateTime().DateOnly();
    const TDateTime from = delta.NewValue(QStringLiteral("FreqCalcDateFrom")).AsDateTime().DateOnly();
    if (to < from)
        RaiseResString(rc_DateFromMustBeEarlierThanDateTo);
    const TVariant year = delta.NewValue(QStringLiteral("PayrollYear"));
    const TVariant month = delta.NewValue(QStringLiteral("PayrollMonth"));
    const TVariant cutOff = delta.NewValue(QStringLiteral("CutOffDay"));
    TDateTime start, end;
    // A null month becomes 0 and fails the range test, as does a month above 12. PayMonthRange is
    // then skipped and start and end keep their default values, which the two comparisons below
    // still use.
    const int m = month.IsNull() ? 0 : month.AsInteger();
    if (m >= 1 && m <= 12 && !year.IsNull())
        TPayrollClosedMonth::PayMonthRange(year.AsInteger(), m, cutOff.IsNull() ? 0 : cutOff.AsInteger(), start, end);
    // Only the end of the requested range is held to the pay month. If that month runs from 1 to
    // 31 March, a request for 25 February to 10 March passes, while one that ends on 2 April is
    // refused.
    if (to < start.DateOnly())
        RaiseResString(rc_DateToCannotBeEarlierThan, { TPayrollClosedMonth::ShortDate(start) });
    if (to > end.DateOnly())
        RaiseResString(rc_DateToCannotBeGreaterThan, { TPayrollClosedMonth::ShortDate(end) });
}

// ---- Closed months and pay years of pending rows ------------------------

void TDSPRule_PendingPayroll_CheckPostDate::DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::DoBeforeApplyUpdates(broker, delta);
    // The closed runs are remembered for one apply only. Keeping them longer would hide a month
    // that was closed, or opened again, between two saves.
    FClosed.clear();
}

void TDSPRule_PendingPayroll_CheckPostDate::DoAfterApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::DoAfterApplyUpdates(broker, delta);
    FClosed.clear();
}

// Tests the row as it will be after the save. A row without a posting date cannot fall in a closed
// month and passes.
void TDSPRule_PendingPayroll_CheckPostDate::Check(const IDBConnectionPtr& broker, const TDSPDelta& delta, const TResStr& message)
{
    const TVariant post = PostDateField(delta, "PostDate");
    if (post.IsNull())
        return;
    const QString employee = PostDateField(delta, "Employee").AsString();
    const TDateTime day = post.AsDateTime().DateOnly();
    auto it = FClosed.find(employee);
    // The list is stored even when it is empty, so an employee without month-end runs is also
    // queried just once per apply.
    if (it == FClosed.end())
        it = FClosed.emplace(employee, TPayrollClosedMonth::MonthEndRuns(broker, employee)).first;
    for (const TPayrollClosedMonth::TRun& run : it->second)
        if (run.Holds(day))
            TPayrollClosedMonth::Refuse(message, employee, run.Year, run.Month);
}

void TDSPRule_PendingPayroll_CheckPostDate::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    Check(broker, delta, rc_EmployeePayrollClosed_InsertIsNotAllowed);
}

void TDSPRule_PendingPayroll_CheckPostDate::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    // This covers the new date and employee; the rest of the method covers the old ones. An item
    // dated 15 January in a closed January and moved to an open 10 February passes here and is
    // refused by the second loop.
    Check(broker, delta, rc_EmployeePayrollClosed_EditIsNotAllowed);
    // Nor is an item the company holds in a closed month moved out of it.
    // Its old values are the stored row's (the apply read it by its key and
    // added every column the client left out), so a pending row without
    // them is no pending row and is refused as malformed.
    const TVariant post = delta.OldValue(QStringLiteral("PostDate"));
    const QString employee = delta.OldValue(QStringLiteral("Employee")).AsString();
    if (post.IsNull() || employee.isEmpty())
        return;
    // Looked up again under the old employee, who may differ from the one just checked when the
    // edit moves the item to another person.
    auto it = FClosed.find(employee);
    if (it == FClosed.end())
        it = FClosed.emplace(employee, TPayrollClosedMonth::MonthEndRuns(broker, employee)).first;
    for (const TPayrollClosedMonth::TRun& run : it->second)
        if (run.Holds(post.AsDateTime().DateOnly()))
            TPayrollClosedMonth::Refuse(rc_EmployeePayrollClosed_EditIsNotAllowed, employee, run.Year, run.Month);
}

namespace {

void PostDateCheckPayYear(const TDSPDelta& delta)
{
    const TVariant payYear = PostDateField(delta, "PayYear");
    const TVariant post = PostDateField(delta, "PostDate");
    if (payYear.IsNull() || post.IsNull())
        return;
    const int postYear = post.AsDateTime().Year();
    // An item may belong to its posting year or an earlier one. Posted in 2024, pay years 2024 and
    // 2023 pass and 2025 is refused, with 2024 named as the limit.
    if (payYear.AsInteger() > postYear)
        RaiseResString(rc_PayYearCannotGreaterThan, { postYear });
}

// Complements PostDateCheckPayYear: an earlier pay year is allowed in general, but not with PCB
// set. Posted in 2024 for pay year 2023, the item is refused if PCB is true and passes if it is
// false or null.
void PostDateCheckPCB(const TDSPDelta& delta)
{
    const TVariant payYear = PostDateField(delta, "PayYear");
    const TVariant post = PostDateField(delta, "PostDate");
    const TVariant pcb = PostDateField(delta, "PCB");
    if (payYear.IsNull() || post.IsNull() || pcb.IsNull() || !pcb.AsBoolean())
        return;
    if (payYear.AsInteger() < post.AsDateTime().Year())
        RaiseResString(rc_CannotContributeYearTransactionToPCBNormal, { payYear.AsInteger() });
}

} // namespace

void TDSPRule_PendingPayroll_CheckPayYear::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    PostDateCheckPayYear(delta);
}

void TDSPRule_PendingPayroll_CheckPayYear::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    PostDateCheckPayYear(delta);
}

void TDSPRule_PendingPayroll_CheckPCB::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    PostDateCheckPCB(delta);
}

void TDSPRule_PendingPayroll_CheckPCB::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    PostDateCheckPCB(delta);
}

// ---- Read-only one-type grids --------------------------------------------

void TDSPRule_OpenPayroll_ReadOnly::OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties)
{
    TDSPRule_Read::OnGetDataSetProperties(dataSet, params, properties);
    // PayYear is looked up among the properties already collected, so whatever supplies it has to
    // come before this step. Without it the grid is not marked read-only here.
    for (const auto& p : properties)
        if (p.Name.compare(QStringLiteral("PayYear"), Qt::CaseInsensitive) == 0) {
            if (!p.Value.IsNull() && p.Value.AsInteger() >= FirstReadOnlyYear)
                properties.push_back({ QStringLiteral("ReadOnly"), TVariant(true), false });
            // Leaving at once is required, not just quicker: push_back may reallocate the vector,
            // and continuing the range loop would then use invalid iterators.
            return;
        }
}

// A run that cannot be found is not read-only. IsReadOnly decides from the stored run, so the
// hooks do not depend on the ReadOnly property the client received.
bool TDSPRule_OpenPayroll_ReadOnly::IsReadOnly(const IDBConnectionPtr& broker, const TDSPDelta& delta) const
{
    int year = 0, month = 0;
    return TPayrollClosedMonth::RunPeriod(broker, PayrollDeltaPRKey(delta), year, month) && year >= FirstReadOnlyYear;
}

void TDSPRule_OpenPayroll_ReadOnly::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    // Hands the row to a temporary rule with the same ID, so the outcome is the same as if that
    // rule had been registered itself. For later-found or earlier runs this hook does nothing.
    if (IsReadOnly(broker, delta))
        TDSPRule_DisableInserts(ID()).DoBeforeInsert(broker, delta, applied, options);
}

void TDSPRule_OpenPayroll_ReadOnly::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    if (IsReadOnly(broker, delta))
        TDSPRule_DisableEdits(ID()).DoBeforeUpdate(broker, delta, applied, options);
}

void TDSPRule_OpenPayroll_ReadOnly::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    if (IsReadOnly(broker, delta))
        TDSPRule_DisableDeletes(ID()).DoBeforeDelete(broker, delta, applied, options);
}

// ---- User name on pay sheets ---------------------------------------------

void TDSPRule_PaySheet_GetProperties::BeforeGetRecords(const IDBConnectionPtr&, const TDBParams& params)
{
    const TVariant* user = params.Find(QStringLiteral("UserName"));
    // Kept in a member because the parameters of the property step are not used. It is overwritten
    // on every read, so a request without a name does not inherit the previous one.
    FUserName = user && !user->IsNull() ? user->AsString() : QString();
}

void TDSPRule_PaySheet_GetProperties::OnGetDataSetProperties(const IMemDataSetPtr&, const TDBParams&, std::vector<TDSPProperty>& properties)
{
    // Base64 of the UTF-8 bytes is plain ASCII, so fromLatin1 loses nothing even for names in
    // other scripts. "Ann" becomes "QW5u". The client has to decode in the reverse order.
    properties.push_back({ QStringLiteral("UserName"), TVariant(QString::fromLatin1(FUserName.toUtf8().toBase64())), true });
}
