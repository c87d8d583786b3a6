/*
 * Carries an employee's holiday calendar into their attendance rows in TA_CALENDAR. A new employee
 * gets the holidays of the calendar from 1 January of the current year; a change of calendar
 * compares the old holidays with the new ones and turns each date into a holiday or a work day.
 * Past days that already have a session are left as they are. Both paths find the rows under the
 * employee code that the database holds at that moment.
 */
#include "Payroll.DSPRule.Employee.Calendar.h"

#include <map>

#include "App.Clock.h"
#include "SQL.Clauses.h"
#include "TA.WorkSchedule.h"

namespace {

const QString kEmployeeCalendarField = QStringLiteral("Calendar");

TDateTime EmployeeCalendarYearStart()
{
    // The lower bound for all calendar reads here, so rows of earlier years are not touched. It
    // follows the clock: a save in May 2024 starts at 1 January 2024.
    return TDateTime::EncodeDate(TAppClock::Today().Year(), 1, 1);
}

// The code the employee's attendance rows hold while the row's rules run:
// an update renames them (the code's references) only after the row is
// written, so a save that changes both the code and the calendar must find
// and write them under the stored code; the rename then takes them along.
QString EmployeeCalendarStoredCode(const TDSPDelta& delta)
{
    const QString code = QStringLiteral("Code");
    return (delta.Kind() == TUpdateKind::Insert ? delta.Value(code) : delta.OldValue(code)).AsString();
}

// One date of a calendar move: a holiday of the new calendar (with its
// name), or a day to be given back as a work day.
struct TEmployeeCalendarDay {
    // Starts as true, so a default-made entry means a day to give back; the new calendar's
    // holidays then overwrite it with false.
    bool Remove = true;
    QString Description;
};

} // namespace

TDSPRule_Employee_Calendar::TDSPRule_Employee_Calendar(const QString& id)
    : TDSPRule(id)
    , TDSPRule_Write(id)
{
}

bool TDSPRule_Employee_Calendar::IsProtectedPastDay(TDateTime calDate, const TVariant& session, TDateTime today)
{
    // A past day with a session counts as settled attendance. With today at 10 May, 9 May with a
    // session is protected, while 10 May itself or a past day without a session is not.
    return calDate.DateOnly() < today.DateOnly() && !session.IsNull() && !session.AsString().isEmpty();
}

namespace {

// A holiday row under its key (see Insert_TA_Calendar).
ISQLClausePtr EmployeeCalendarHoliday(int64_t key, const QString& employee, TDateTime date, const QString& description)
{
    // The time of day is dropped because later lookups compare CalDate for equality.
    const TDateTime day = date.DateOnly();
    auto insert = std::make_shared<TSQLInsertClause>(QStringLiteral("TA_CALENDAR"));
    insert->AddParam(QStringLiteral("AutoKey"), TVariant(key))
        .AddParam(QStringLiteral("CalDate"), TVariant(day))
        .AddParam(QStringLiteral("WorkStart"), TVariant(day))
        .AddParam(QStringLiteral("WorkEnd"), TVariant(day.AddDays(1)))
        .AddParam(QStringLiteral("Employee"), TVariant(employee))
        .AddParam(QStringLiteral("DayType"), TVariant(TADayType::PublicHoliday))
        .AddParam(QStringLiteral("WorkDuration"), TVariant(0))
        .AddParam(QStringLiteral("Description"), description.isNull() ? TVariant() : TVariant(description))
        .AddParam(QStringLiteral("LateInBuffer"), TVariant(-1))
        .AddParam(QStringLiteral("EarlyOutBuffer"), TVariant(-1))
        .AddParam(QStringLiteral("LogClock"), TVariant(1))
        .AddParam(QStringLiteral("LogPhoto"), TVariant(0))
        .AddParam(QStringLiteral("LogGPS"), TVariant(0))
        .AddParam(QStringLiteral("RowVer"), TVariant(0));
    return insert;
}

} // namespace

void TDSPRule_Employee_Calendar::Insert_TA_Calendar(const IDBConnectionPtr& broker, const QString& employee, TDateTime date, const QString& description)
{
    broker->Execute(EmployeeCalendarHoliday(broker->NextValue(QStringLiteral("TA_CALENDAR")), employee, date, description));
}

void TDSPRule_Employee_Calendar::Update_TA_Calendar(const IDBConnectionPtr& broker, const QString& employee, int kind, TDateTime date, const QString& description)
{
    const TDateTime day = date.DateOnly();
    // Only a holiday keeps a description; a day turned back into a work day loses the holiday's
    // name.
    const TVariant text = kind == TADayType::PublicHoliday && !description.isNull() ? TVariant(description) : TVariant();
    // Resets the whole day and not just its type: session, clock times and buffers left from the
    // earlier state would not fit the new one. RowVer goes up by one, with a null counted as 0, so
    // such a row becomes 1.
    broker->Execute(QStringLiteral("UPDATE TA_CALENDAR SET WorkStart = ?, WorkEnd = ?, DayType = ?, Session = NULL, WorkDuration = 0, Description = ?, "
                                   "LateInBuffer = -1, EarlyOutBuffer = -1, SessionIn1 = NULL, SessionOut1 = NULL, SessionIn2 = NULL, "
                                   "SessionOut2 = NULL, SessionIn3 = NULL, SessionOut3 = NULL, SessionIn4 = NULL, SessionOut4 = NULL, "
                                   "LogClock = 1, LogPhoto = 0, LogGPS = 0, RowVer = COALESCE(RowVer, 0) + 1 WHERE Employee = ? AND CalDate = ?"),
        { day, day.AddDays(1), kind, text, employee, day });
}

void TDSPRule_Employee_Calendar::Insert_TA_Calendar(const IDBConnectionPtr& broker, const TDSPDelta& delta, TDateTime date, const QString& description)
{
    Insert_TA_Calendar(broker, delta.Value(QStringLiteral("Code")).AsString(), date, description);
}

void TDSPRule_Employee_Calendar::Update_TA_Calendar(const IDBConnectionPtr& broker, const TDSPDelta& delta, int kind, TDateTime date, const QString& description)
{
    Update_TA_Calendar(broker, delta.Value(QStringLiteral("Code")).AsString(), kind, date, description);
}

void TDSPRule_Employee_Calendar::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    if (!delta.HasField(kEmployeeCalendarField))
        return;
    const QString calendar = delta.Value(kEmployeeCalendarField).AsString();
    // An employee without a calendar starts with no holiday rows.
    if (calendar.isEmpty())
        return;
    const QString employee = EmployeeCalendarStoredCode(delta);
    auto days = broker->Open(QStringLiteral("SELECT CalDay, Description FROM LV_CALENDAR_DAYS WHERE Code = ? AND DayType = ? AND CalDay >= ? "
                                            "ORDER BY CalDay"),
        { calendar, TADayType::PublicHoliday, EmployeeCalendarYearStart() });
    std::vector<std::pair<TDateTime, QString>> holidays;
    for (; !days->Eof(); days->Next()) {
        const auto name = days->FieldByName(QStringLiteral("Description"));
        holidays.emplace_back(days->FieldByName(QStringLiteral("CalDay"))->AsDate(), name->IsNull() ? QString() : name->AsString());
    }
    // Nothing to write, so no keys are reserved either.
    if (holidays.empty())
        return;
    // The year's holidays take their keys in one block, in date order, and
    // go to the database together.
    int64_t key = broker->Reserve(QStringLiteral("TA_CALENDAR"), int(holidays.size()));
    auto rows = TSQLClauses::New();
    for (const auto& [day, name] : holidays)
        rows->Add(EmployeeCalendarHoliday(key++, employee, day, name));
    broker->ExecuteAll(rows);
}

void TDSPRule_Employee_Calendar::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    // Other edits to the employee must not reset attendance days.
    if (!delta.IsChanged(kEmployeeCalendarField))
        return;
    const TDateTime start = EmployeeCalendarYearStart();
    const TDateTime today = TAppClock::Today();
    const QString employee = EmployeeCalendarStoredCode(delta);
    const int holiday = TADayType::PublicHoliday;

    // Keyed by day number, so a date found in several reads ends up as one entry, and the last one
    // written decides. If the old calendar has 1 January and 1 May and the new one 1 May and 31
    // August, then 1 January is given back and the other two are holidays.
    std::map<int64_t, TEmployeeCalendarDay> days;
    // Takes the old calendar's holidays together with those in the employee's own rows, so a
    // holiday that came from elsewhere than the old calendar is given back too.
    auto gone = broker->Open(QStringLiteral("SELECT CalDay AS CalDate FROM LV_CALENDAR_DAYS WHERE DayType = ? AND Code = ? AND CalDay >= ? "
                                            "UNION SELECT CalDate FROM TA_CALENDAR WHERE DayType = ? AND Employee = ? AND CalDate >= ?"),
        { holiday, delta.OldValue(kEmployeeCalendarField), start, holiday, employee, start });
    for (; !gone->Eof(); gone->Next())
        days[gone->FieldByName(QStringLiteral("CalDate"))->AsDate().Days()] = TEmployeeCalendarDay();
    // Must run after the read above: it overwrites the entries of days that stay holidays, and in
    // the other order they would all be given back. A null calendar matches no rows, which leaves
    // every gathered day to be given back.
    auto kept = broker->Open(QStringLiteral("SELECT CalDay, Description FROM LV_CALENDAR_DAYS WHERE DayType = ? AND Code = ? AND CalDay >= ?"),
        { holiday, delta.NewValue(kEmployeeCalendarField), start });
    for (; !kept->Eof(); kept->Next()) {
        const auto name = kept->FieldByName(QStringLiteral("Description"));
        days[kept->FieldByName(QStringLiteral("CalDay"))->AsDate().Days()] = TEmployeeCalendarDay { false, name->IsNull() ? QString() : name->AsString() };
    }

    for (const auto& [dayNumber, day] : days) {
        const TDateTime date = TDateTime::FromDays(dayNumber);
        // The session is read for each date, as the protection depends on the row and not on the
        // calendar.
        auto row = broker->Open(QStringLiteral("SELECT CalDate, Session FROM TA_CALENDAR WHERE CalDate = ? AND Employee = ?"), { date, employee });
        if (!row->Eof()) {
            // A protected day keeps its type even if the new calendar makes it a holiday.
            if (IsProtectedPastDay(date, row->FieldByName(QStringLiteral("Session"))->AsVariant(), today))
                continue;
            Update_TA_Calendar(broker, employee, day.Remove ? TADayType::WorkDay : holiday, date, day.Remove ? QString() : day.Description);
        } else if (!day.Remove) {
            Insert_TA_Calendar(broker, employee, date, day.Description);
        }
    }
}
