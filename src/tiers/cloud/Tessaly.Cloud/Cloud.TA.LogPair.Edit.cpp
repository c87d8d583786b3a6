/*
 * Edits clock-in and clock-out pairs held in memory and carries each change into the clock records
 * behind them. SetLogPairRecords comes first: it makes the working set FTempDS, which is the
 * caller's own pairs or, in error mode, a copy of the pairs missing one side. The checks and
 * readers take a row of that set and move its cursor there. Post and RemoveClockOut then change
 * the working set, the full pairs and the list of touched employee days. The checks are separate
 * calls that Post does not make itself.
 */
#include "Cloud.TA.LogPair.Edit.h"

#include <QtCore/QRegularExpression>

#include "DataSnap.Connections.h"
#include "Payroll.DSPRule.PostDate.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.TA.h"
#include "Payroll.ResStr.Trans.h"
#include "ResourceString.h"

namespace {

// Reads the record the cursor is on, so the caller must position the set first. A column the set
// lacks reads as an empty value, just like a null.
TVariant PairEditVar(const IMemDataSet& ds, const char* f)
{
    const IDSFieldPtr field = ds.FindField(QLatin1String(f));
    return field ? field->AsVariant() : TVariant();
}

// Keeps a missing time null in the data set, so that the IsNull tests on the clock columns still
// see it as missing.
TVariant PairEditTime(TDateTime t)
{
    return t.IsNull() ? TVariant() : TVariant(t);
}

} // namespace

TTALogPairEdit::TTALogPairEdit(const IDataSnapBrokerPtr& broker, IMemDataSetPtr clockRecords, TDateTime maxDate, int64_t tempAutoKey, bool errorMode)
    : TTALogPairEdit(broker ? DataSnapReadConnection(*broker) : nullptr, std::move(clockRecords), maxDate, tempAutoKey, errorMode)
{
}

TTALogPairEdit::TTALogPairEdit(IDBConnectionPtr connection, IMemDataSetPtr clockRecords, TDateTime maxDate, int64_t tempAutoKey, bool errorMode)
    : FConn(std::move(connection))
    , FLog(std::move(clockRecords))
    , FMaxDate(maxDate)
    , FTempAutoKey(tempAutoKey)
    , FError(errorMode)
{
}

// Without error mode both pointers share one data set, so an edit or the sort below acts directly
// on the caller's pairs. In error mode the copy has its own rows, and Post has to find the
// matching pair in the full set.
void TTALogPairEdit::SetLogPairRecords(const IMemDataSetPtr& pairs)
{
    FLogPair = pairs;
    if (!FError) {
        FTempDS = pairs;
    } else {
        FTempDS = TMemDataSet::New(QStringLiteral("LogPairErrors"));
        FTempDS->AddFields(pairs->FieldDefs());
        TFieldDef status;
        status.Name = QStringLiteral("ClockStatus");
        status.DataType = TFieldType::String;
        status.Size = 20;
        FTempDS->AddField(status);
        for (pairs->First(); !pairs->Eof(); pairs->Next()) {
            // Equal null states mean that both times are there or both are missing. Just the pairs
            // with exactly one side go on to the error list.
            if (PairEditVar(*pairs, "AdjInTime").IsNull() == PairEditVar(*pairs, "AdjOutTime").IsNull())
                continue;
            FTempDS->Append();
            // The copy takes its columns from the caller's set, so a name absent there is skipped
            // instead of written.
            for (const char* f : { "TransDate", "Employee", "Name", "InKey", "OutKey", "ExpectedInTime", "ExpectedOutTime", "ActualInTime",
                     "ActualOutTime", "AdjInTime", "AdjOutTime", "WorkDuration", "BreakTime", "IsOT", "InByManager", "OutByManager", "CalKey" })
                if (FTempDS->FindField(QLatin1String(f)))
                    FTempDS->SetValue(QLatin1String(f), PairEditVar(*pairs, f));
            FTempDS->SetValue(QStringLiteral("ClockStatus"), ClockStatusText(FTempDS->RecNo()));
            // A pair missing a side has no expected times of its own: the
            // day's work shows what is expected, and a cell opens at it.
            if (PairEditVar(*FTempDS, "ExpectedInTime").IsNull() || PairEditVar(*FTempDS, "ExpectedOutTime").IsNull()) {
                const auto [start, end] = TACalendarWorkTimes(FConn, PairEditVar(*FTempDS, "CalKey").AsInt64());
                // A time from the calendar fills just an empty cell; an expected time the pair
                // already had is kept.
                for (const auto& [field, time] : { std::pair { "ExpectedInTime", start }, std::pair { "ExpectedOutTime", end } })
                    if (PairEditVar(*FTempDS, field).IsNull() && !time.IsNull())
                        FTempDS->SetValue(QLatin1String(field), TVariant(time));
            }
            FTempDS->Post();
        }
    }
    FTempDS->Sort(QStringLiteral("TransDate;Employee;AdjInTime;AdjOutTime"));
}

// Counts afresh on each call, so a row completed through Post drops out of the count though it
// stays in the set. The loop leaves the cursor at the end, and callers must position it again.
int TTALogPairEdit::ErrorCount() const
{
    int n = 0;
    for (FTempDS->First(); !FTempDS->Eof(); FTempDS->Next())
        if (PairEditVar(*FTempDS, "AdjInTime").IsNull() || PairEditVar(*FTempDS, "AdjOutTime").IsNull())
            ++n;
    return n;
}

QString TTALogPairEdit::Caption() const
{
    return FError ? FormatResString(rc_TimeAttendanceLogErrors, { ErrorCount() }) : QStringLiteral("Time Attendance Log");
}

// Clock out is tested first, so a row with neither time reads as having no clock out. A complete
// pair gives an empty text, which is how Post clears the status of a repaired row.
QString TTALogPairEdit::ClockStatusText(int row) const
{
    FTempDS->SetRecNo(row);
    if (PairEditVar(*FTempDS, "AdjOutTime").IsNull())
        return FindResString("rc_NoClockOut");
    if (PairEditVar(*FTempDS, "AdjInTime").IsNull())
        return FindResString("rc_NoClockIn");
    return QString();
}

// Refuses by raising an error, unlike the Validate methods, which return a text. The first refusal
// is for overtime or leave with a SourceKey on that employee and day, the second for a closed
// payroll month.
void TTALogPairEdit::CheckEditable(int row) const
{
    FTempDS->SetRecNo(row);
    const QString employee = PairEditVar(*FTempDS, "Employee").AsString();
    const QString name = PairEditVar(*FTempDS, "Name").AsString();
    const TDateTime day = PairEditVar(*FTempDS, "TransDate").AsDateTime().DateOnly();
    // Each half of the UNION has its own pair of question marks, so employee and day are bound
    // twice.
    const IDSPtr posted = FConn->Open(QStringLiteral("SELECT Employee, TransDate, SourceKey FROM PT_OT WHERE Employee = ? AND TransDate = ? AND "
                                                     "SourceKey IS NOT NULL UNION ALL SELECT Code, LeaveDate, SourceKey FROM LV_APP WHERE Code = ? "
                                                     "AND LeaveDate = ? AND SourceKey IS NOT NULL"),
        { TVariant(employee), TVariant(day), TVariant(employee), TVariant(day) });
    if (!posted->Eof())
        RaiseResString(rc_CannotEditTime, { name, TPayrollClosedMonth::ShortDate(day) });
    int year = 0, month = 0;
    if (TPayrollClosedMonth::IsMonthEnd(FConn, employee, day, year, month))
        RaiseResString(rc_EmployeePayrollClosed_EditIsNotAllowed, { name, TPayrollClosedMonth::ShortMonthName(day.Month()), day.Year() });
}

// Concerns the one day equal to FMaxDate, not the days before or after it, and no day when
// FMaxDate is null. The message also names the following day. An empty text means no objection, as
// in the Validate methods.
QString TTALogPairEdit::MaxDateWarning(int row) const
{
    FTempDS->SetRecNo(row);
    const TDateTime day = PairEditVar(*FTempDS, "TransDate").AsDateTime().DateOnly();
    if (FMaxDate.IsNull() || day != FMaxDate.DateOnly())
        return QString();
    return FormatResString(rc_IsMaxDate_EditingNotAllowed, { TPayrollClosedMonth::ShortDate(FMaxDate), PairEditVar(*FTempDS, "Employee").AsString(),
                                                                TPayrollClosedMonth::ShortDate(FMaxDate.DateOnly().AddDays(1)) });
}

// The order decides which message is shown: the maximum date, an empty value, the wrong day, then
// the comparison with the clock out. With no clock out yet, the last part is skipped so that the
// first side can be entered.
QString TTALogPairEdit::ValidateClockIn(int row, TDateTime value) const
{
    if (QString warning = MaxDateWarning(row); !warning.isEmpty())
        return warning;
    if (value.IsNull())
        return FindResString("rc_CannotClearTime");
    FTempDS->SetRecNo(row);
    const TDateTime day = PairEditVar(*FTempDS, "TransDate").AsDateTime().DateOnly();
    if (value.DateOnly() != day)
        return FormatResString(rc_ClockInMustBeOn, { TPayrollClosedMonth::ShortDate(day) });
    const TDateTime out = PairEditVar(*FTempDS, "AdjOutTime").AsDateTime();
    if (out.IsNull())
        return QString();
    // Equal times pass and give a duration of 0 minutes.
    if (value > out)
        return FindResString("rc_ClockInMustBeEarlierThanClockOut");
    if (WorkMinutes(value, out) > MaxMinutes)
        return FindResString("rc_ClockOutNeedToWithin24hrs");
    return QString();
}

// Unlike the clock in, the value is not tied to the pair's day, because night work may end on the
// next one. The order and the length of the pair set its limits instead.
QString TTALogPairEdit::ValidateClockOut(int row, TDateTime value) const
{
    if (QString warning = MaxDateWarning(row); !warning.isEmpty())
        return warning;
    if (value.IsNull())
        return FindResString("rc_CannotClearTime");
    FTempDS->SetRecNo(row);
    // An empty clock in counts as the zero time: no clock out is within a
    // day of it.
    const TDateTime in = PairEditVar(*FTempDS, "AdjInTime").AsDateTime();
    if (in > value)
        return FindResString("rc_ClockOutMustBeLaterThanClockIn");
    if (in.IsNull() || WorkMinutes(in, value) > MaxMinutes)
        return FindResString("rc_ClockOutNeedToWithin24hrs");
    return QString();
}

QString TTALogPairEdit::ValidateBreakTime(int row) const
{
    FTempDS->SetRecNo(row);
    QString error;
    if (PairEditVar(*FTempDS, "IsOT").AsInteger() == 0)
        error = FindResString("rc_CheckOTBeforeEditingBreakTime");
    // This test comes last and overwrites the overtime message, so a row failing both tests
    // reports the missing clock out.
    if (PairEditVar(*FTempDS, "AdjOutTime").IsNull())
        error = FindResString("rc_ClockOutCannotNull");
    return error;
}

// Post carries an overtime change into the clock-out record and would append one where none
// exists, so the flag has to wait for a clock-out time.
QString TTALogPairEdit::ValidateIsOT(int row) const
{
    FTempDS->SetRecNo(row);
    return PairEditVar(*FTempDS, "AdjOutTime").IsNull() ? FindResString("rc_ClockOutCannotNull") : QString();
}

// Gives the time a cell opens at: the row's expected time, else the one from the calendar, else
// midnight of the pair's day.
TDateTime TTALogPairEdit::OpeningTime(int row, bool clockIn) const
{
    FTempDS->SetRecNo(row);
    const TDateTime day = PairEditVar(*FTempDS, "TransDate").AsDateTime().DateOnly();
    TDateTime expected = PairEditVar(*FTempDS, clockIn ? "ExpectedInTime" : "ExpectedOutTime").AsDateTime();
    if (expected.IsNull()) {
        const auto [start, end] = TACalendarWorkTimes(FConn, PairEditVar(*FTempDS, "CalKey").AsInt64());
        expected = clockIn ? start : end;
    }
    if (expected.IsNull())
        return day;
    // A night's work ends on the next day: its expected time says so.
    return expected.DateOnly() > day ? expected : TDateTime::FromMs(day.Ms() + expected.TimeOfDayMs());
}

// Reads typed text as hours and minutes with an optional day/month/year before and AM or PM after.
// Empty text gives a null time, which the Validate methods then turn down. Seconds are accepted
// but dropped, in line with Post.
TDateTime TTALogPairEdit::ReadClockTime(int row, const QString& text, bool clockIn) const
{
    FTempDS->SetRecNo(row);
    const TDateTime day = PairEditVar(*FTempDS, "TransDate").AsDateTime().DateOnly();
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return TDateTime();
    static const QRegularExpression form(QStringLiteral("^(?:(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s+)?(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?$"));
    const QRegularExpressionMatch m = form.match(typed);
    // The code after each call relies on this raising; a return would let unread text go on as a
    // time.
    const auto refuse = [&] { RaiseResString(rc_ClockTimeNotRead, { typed, TPayrollClosedMonth::ShortDate(day) }); };
    if (!m.hasMatch())
        refuse();
    int hour = m.captured(4).toInt();
    const int minute = m.captured(5).toInt();
    const QString half = m.captured(7).toUpper();
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12)
            refuse();
        // The remainder turns 12 into 0 before the PM half is added: 12:30 AM is hour 0, 12:30 PM
        // is 12 and 1:30 PM is 13.
        hour = hour % 12 + (half == u"PM" ? 12 : 0);
    }
    if (hour > 23 || minute > 59)
        refuse();
    const int64_t timeOfDay = (int64_t(hour) * 60 + minute) * 60000;
    // A typed date is taken as it stands and skips the move to the next day below. QDate rejects
    // days that do not exist, such as 31/02.
    if (!m.captured(3).isEmpty()) {
        const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        if (!date.isValid())
            refuse();
        return TDateTime::FromMs(TDateTime::FromDate(date).Ms() + timeOfDay);
    }
    TDateTime at = TDateTime::FromMs(day.Ms() + timeOfDay);
    // A clock out typed before the clock in ends the work on the next day.
    const TDateTime in = PairEditVar(*FTempDS, "AdjInTime").AsDateTime();
    // With a clock in at 22:00, a typed 06:00 becomes 06:00 on the next day, while 22:00 itself
    // stays on the same day.
    if (!clockIn && !in.IsNull() && at < in)
        at = at.AddDays(1);
    return at;
}

TTALogPairEdit::TValues TTALogPairEdit::ValuesOf(int row) const
{
    FTempDS->SetRecNo(row);
    return { PairEditVar(*FTempDS, "AdjInTime").AsDateTime(), PairEditVar(*FTempDS, "AdjOutTime").AsDateTime(),
        PairEditVar(*FTempDS, "IsOT").AsInteger(), PairEditVar(*FTempDS, "BreakTime").AsInteger() };
}

TDateTime TTALogPairEdit::DropSeconds(TDateTime t)
{
    if (t.IsNull())
        return t;
    // Cuts down to the whole minute and never rounds up: 08:59:59 becomes 08:59:00.
    return TDateTime::FromMs(t.Ms() - t.TimeOfDayMs() % 60000);
}

// Seconds go before the subtraction, so the result agrees with the times as shown in minutes:
// 08:00:50 to 17:00:10 gives 540, where the exact difference would give 539. Callers make sure
// both times are present.
int TTALogPairEdit::WorkMinutes(TDateTime in, TDateTime out)
{
    return int((DropSeconds(out).Ms() - DropSeconds(in).Ms()) / 60000);
}

// Writes one side of a pair, type 1 for the clock in and 2 for the clock out. The key is passed by
// reference so that Post can store a newly made one in the pair.
void TTALogPairEdit::UpdateClockRecord(int64_t& key, TDateTime systemTime, int transType, TDateTime adjusted, const TValues& values,
    const QString& employee)
{
    // A key of 0 means the side has no record yet. A key that is set but not found is appended
    // under that same key.
    const bool found = key != 0 && FLog->Locate(QStringLiteral("AutoKey;Employee;TransType"), { TVariant(key), TVariant(employee), TVariant(transType) });
    if (!found) {
        FLog->Append();
        // Counting down gives each new record of this editor its own temporary key: from 0 they
        // run -1, -2 and so on.
        if (key == 0)
            key = --FTempAutoKey;
        FLog->SetValue(QStringLiteral("AutoKey"), TVariant(key));
        FLog->SetValue(QStringLiteral("Employee"), employee);
        // The system time is written just when the record is made; later edits change AdjTransDate
        // and leave it alone.
        FLog->SetValue(QStringLiteral("TransDate"), PairEditTime(systemTime));
        FLog->SetValue(QStringLiteral("TransType"), transType);
    }
    FLog->SetValue(QStringLiteral("AdjTransDate"), PairEditTime(adjusted));
    // The break belongs to the clock-out record, so a clock-in record is left without this value.
    if (transType == 2)
        FLog->SetValue(QStringLiteral("BreakTime"), values.BreakTime);
    FLog->SetValue(QStringLiteral("IsOT"), values.IsOT);
    FLog->Post();
}

// Stores the edited values of a row and returns its minutes of work, or 0 while a side is missing.
// The clock records are written first, since they may hand out the keys that the pair must then
// hold.
int TTALogPairEdit::Post(int row, const TValues& given)
{
    FIsEdited = true;
    TValues v = given;
    v.AdjIn = DropSeconds(v.AdjIn);
    v.AdjOut = DropSeconds(v.AdjOut);
    const int duration = (!v.AdjIn.IsNull() && !v.AdjOut.IsNull()) ? WorkMinutes(v.AdjIn, v.AdjOut) : 0;

    FTempDS->SetRecNo(row);
    const QString employee = PairEditVar(*FTempDS, "Employee").AsString();
    const TDateTime day = PairEditVar(*FTempDS, "TransDate").AsDateTime().DateOnly();
    const TVariant actualIn = PairEditVar(*FTempDS, "ActualInTime"), actualOut = PairEditVar(*FTempDS, "ActualOutTime");
    // The pair is found again by its system times, else by its expected
    // clock in (a pair the editor made has no system time).
    const bool bySystem = !actualIn.IsNull() || !actualOut.IsNull();
    const QString keyFields = bySystem ? QStringLiteral("Employee;TransDate;ActualInTime;ActualOutTime") : QStringLiteral("Employee;TransDate;ExpectedInTime");
    const std::vector<TVariant> key = bySystem ? std::vector<TVariant> { TVariant(employee), TVariant(day), actualIn, actualOut }
                                               : std::vector<TVariant> { TVariant(employee), TVariant(day), PairEditVar(*FTempDS, "ExpectedInTime") };

    int64_t inKey = PairEditVar(*FTempDS, "InKey").AsInt64();
    int64_t outKey = PairEditVar(*FTempDS, "OutKey").AsInt64();
    // The old values have to be read before the row is written, or no difference would be found.
    const TValues old = ValuesOf(row);
    // Overtime and break changes count as clock-out changes, because that record carries both. The
    // new times have no seconds, so a stored 17:00:25 differs from 17:00:00 and is rewritten even
    // if left untouched.
    bool outChanged = old.IsOT != v.IsOT || old.BreakTime != v.BreakTime || old.AdjOut != v.AdjOut;
    if (old.AdjIn != v.AdjIn)
        UpdateClockRecord(inKey, actualIn.AsDateTime(), 1, v.AdjIn, v, employee);
    if (outChanged)
        UpdateClockRecord(outKey, actualOut.AsDateTime(), 2, v.AdjOut, v, employee);

    const auto write = [&](IMemDataSet& ds) {
        // A side without a record keeps its null key instead of getting a 0; CanRemoveClockOut
        // depends on that difference.
        if (inKey != 0)
            ds.SetValue(QStringLiteral("InKey"), TVariant(inKey));
        if (outKey != 0)
            ds.SetValue(QStringLiteral("OutKey"), TVariant(outKey));
        ds.SetValue(QStringLiteral("AdjInTime"), PairEditTime(v.AdjIn));
        ds.SetValue(QStringLiteral("AdjOutTime"), PairEditTime(v.AdjOut));
        ds.SetValue(QStringLiteral("WorkDuration"), duration);
        ds.SetValue(QStringLiteral("BreakTime"), v.BreakTime);
        ds.SetValue(QStringLiteral("IsOT"), v.IsOT);
        ds.SetValue(QStringLiteral("Status"), 1);
        ds.Post();
    };
    FTempDS->SetRecNo(row);
    write(*FTempDS);
    // The ClockStatus column was added in error mode alone, and its text is worked out from the
    // times just written.
    if (FError) {
        FTempDS->SetRecNo(row);
        FTempDS->SetValue(QStringLiteral("ClockStatus"), ClockStatusText(row));
    }
    // When both pointers are the same set, the row is already written and a second pass is not
    // needed.
    if (FLogPair != FTempDS && FLogPair->Locate(keyFields, key))
        write(*FLogPair);
    // The day is noted even if no value differed from the stored ones.
    FModifiedDate.emplace(TTAEmployeeDay { employee, day }, 1);
    return duration;
}

// Allows removal just for a clock out that stands alone and has a record key. Rows count from 0,
// so with three records 0 to 2 are valid, and the range is tested before the cursor moves.
bool TTALogPairEdit::CanRemoveClockOut(int row) const
{
    if (!FError || row < 0 || row >= FTempDS->RecordCount())
        return false;
    FTempDS->SetRecNo(row);
    return PairEditVar(*FTempDS, "AdjInTime").IsNull() && !PairEditVar(*FTempDS, "AdjOutTime").IsNull()
        && !PairEditVar(*FTempDS, "OutKey").IsNull();
}

void TTALogPairEdit::RemoveClockOut(int row)
{
    if (!CanRemoveClockOut(row))
        return;
    FTempDS->SetRecNo(row);
    // These values are copied out first because the row is gone by the time the day is noted.
    const QString employee = PairEditVar(*FTempDS, "Employee").AsString();
    const TDateTime day = PairEditVar(*FTempDS, "TransDate").AsDateTime().DateOnly();
    const TVariant outKey = PairEditVar(*FTempDS, "OutKey");
    // The pair stays in the full set with an empty clock out and no duration; just the error row
    // is deleted.
    if (FLogPair->Locate(QStringLiteral("Employee;OutKey"), { TVariant(employee), outKey })) {
        FLogPair->SetValue(QStringLiteral("AdjOutTime"), TVariant());
        FLogPair->SetValue(QStringLiteral("WorkDuration"), 0);
        FLogPair->SetValue(QStringLiteral("Status"), 1);
        FLogPair->Post();
    }
    FTempDS->SetRecNo(row);
    FTempDS->Delete();
    FIsEdited = true;
    FModifiedDate.emplace(TTAEmployeeDay { employee, day }, 1);
}

std::vector<TTAEmployeeDay> TTALogPairEdit::ModifiedDates() const
{
    std::vector<TTAEmployeeDay> days;
    // The key is what matters here; the 1 stored beside it carries no information.
    for (const auto& [d, one] : FModifiedDate)
        days.push_back(d);
    return days;
}
