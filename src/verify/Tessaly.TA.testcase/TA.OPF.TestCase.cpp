// The attendance suites that run through the bindings of the suites'
// company. A work session entered with clock times is stored as the minutes
// the rest of time attendance works with (saved and read back by its code;
// the second session crosses midnight). The work-schedule processor fills
// employees' calendars of a year: clearing, copying, marking days without a
// schedule, writing sessions through schedules, protecting past days and
// neighbouring days an overnight session would overlap. The location
// processor clears, copies and writes travellers' places. Dates follow the
// day of the run; every check has employee codes of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "App.Clock.h"
#include "BO.Binding.h"
#include "Payroll.ResStr.TA.h"
#include "TA.BO.Intf.h"
#include "TA.Calendar.DB.h"
#include "TA.Location.Processor.h"
#include "TA.Session.h"
#include "TA.TestCase.h"
#include "TA.WorkSchedule.Processor.h"

// Failed comparisons show texts and date-times as a reader writes them.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const TDateTime& d, std::ostream* os)
{
    *os << (d.IsNull() ? std::string("(empty)") : d.ToDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")).toStdString());
}

namespace {

struct TSessionClock {
    int Hour, Minute;
};

struct TSessionSaveCase {
    std::string Name;
    QString Code, Description;
    TSessionClock WorkStart;
    int LateIn, EarlyOut;
    TSessionClock WorkEnd;
    TSessionClock Breaks[3][2]; // start, end
    // Expected.
    int WorkDuration;
    int BreakStart[3], BreakDuration[3];
};

TDateTime SessionClock(TSessionClock c) { return TASession::TimeOfDay(c.Hour, c.Minute); }

// The clock times as a screen gives them: on a date, of which only the time
// counts.
TDateTime SessionClockOnADay(TSessionClock c) { return TDateTime::EncodeDateTime(2022, 1, 1, c.Hour, c.Minute, 0); }

class TTestCase_OPF_TA_Session : public ::testing::Test {
public:
    void Check(const TSessionSaveCase& c);

protected:
    IBOBindingPtr Binding()
    {
        const auto broker = TDataSnapBroker::New(TATestCase::Company(), TDataSnapSession::Open(TATestCase::Company(), QStringLiteral("ADMIN")));
        auto b = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("TA.WorkSession.OPF"));
        EXPECT_TRUE(b != nullptr);
        return b;
    }
};

void TTestCase_OPF_TA_Session::Check(const TSessionSaveCase& c)
{
    const auto binding = Binding();
    ASSERT_TRUE(binding);
    const auto session = IntfCast<IBO_TA_Session>(binding->Append());
    session->SetCode(c.Code);
    session->SetDescription(c.Description);
    session->SetWorkStart(SessionClock(c.WorkStart));
    session->SetLateInBuffer(c.LateIn);
    session->SetEarlyOutBuffer(c.EarlyOut);
    session->SetValues(QStringLiteral("WorkEnd"), TValueDate::New(SessionClock(c.WorkEnd)));
    for (int n = 0; n < 3; ++n) {
        session->SetValues(QStringLiteral("BreakStartTime%1").arg(n + 1), TValueDate::New(SessionClockOnADay(c.Breaks[n][0])));
        session->SetValues(QStringLiteral("BreakEndTime%1").arg(n + 1), TValueDate::New(SessionClockOnADay(c.Breaks[n][1])));
    }
    binding->Save();

    const auto reading = Binding();
    reading->Params() = TDBParams();
    reading->Params().Set(QStringLiteral("Code"), TVariant(c.Code));
    const auto stored = IntfCast<IBO_TA_Session>(reading->Load());
    EXPECT_EQ(stored->GetCode(), c.Code);
    EXPECT_EQ(stored->GetDescription(), c.Description);
    EXPECT_EQ(stored->GetWorkStart(), SessionClock(c.WorkStart));
    EXPECT_EQ(stored->GetWorkDuration(), c.WorkDuration);
    EXPECT_EQ(stored->GetLateInBuffer(), c.LateIn);
    EXPECT_EQ(stored->GetEarlyOutBuffer(), c.EarlyOut);
    EXPECT_EQ(stored->GetBreakStart1(), c.BreakStart[0]);
    EXPECT_EQ(stored->GetBreakDuration1(), c.BreakDuration[0]);
    EXPECT_EQ(stored->GetBreakStart2(), c.BreakStart[1]);
    EXPECT_EQ(stored->GetBreakDuration2(), c.BreakDuration[1]);
    EXPECT_EQ(stored->GetBreakStart3(), c.BreakStart[2]);
    EXPECT_EQ(stored->GetBreakDuration3(), c.BreakDuration[2]);
}

// From 20:30 the minutes run on past midnight: 06:30 is 600 minutes on and
// a break at 01:00 starts 270 minutes in.
const TSessionSaveCase kSessionCases[] = {
    { "Test_Save", "TA.S01", "TA S01", { 8, 30 }, 15, 15, { 17, 30 },
        { { { 10, 30 }, { 10, 45 } }, { { 13, 0 }, { 14, 0 } }, { { 16, 0 }, { 16, 20 } } }, 540, { 120, 270, 450 }, { 15, 60, 20 } },
    { "Test_Save_CrossDay", "TA.S02", "TA S02", { 20, 30 }, 0, 0, { 6, 30 },
        { { { 22, 30 }, { 22, 45 } }, { { 1, 0 }, { 2, 0 } }, { { 4, 0 }, { 4, 20 } } }, 600, { 120, 270, 450 }, { 15, 60, 20 } },
};
const bool kSessionCasesRegistered [[maybe_unused]] =
    RegisterCases("ta", "TTestCase_OPF_TA_Session", "Check", kSessionCases, &TTestCase_OPF_TA_Session::Check);

// ---- What the processor suites share ----

// A time on a date: minutes from its midnight, on past it.
TDateTime OpfAt(TDateTime day, int hour, int minute)
{
    return TASession::AddMinutes(day, hour * 60 + minute);
}

int OpfDaysOfYear(int year)
{
    return QDate::isLeapYear(year) ? 366 : 365;
}

// The base of the database suites: the company's broker, bindings by key,
// a binding of one employee's rows of a year, and the day of the run.
class TTA_OPFSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        FBroker = TDataSnapBroker::New(TATestCase::Company(), TDataSnapSession::Open(TATestCase::Company(), QStringLiteral("ADMIN")));
        // Mid-year, so that the day after "today" and three days on are
        // still in the year whatever the day the suite runs.
        FToday = TDateTime::EncodeDate(TAppClock::Today().Year(), 6, 12);
        FClock.emplace(FToday);
    }

    TDateTime Today() const { return FToday; }
    int Y() const { return FToday.Year(); }

    IBOBindingPtr Binding(TPersistenceClass cls, const QString& key) const
    {
        const IBOBindingPtr b = TBOBinding::New(cls, FBroker, key);
        if (!b)
            throw EUserError(QStringLiteral("no binding %1").arg(key));
        return b;
    }
    // The rows of the employee from 1 January to the year's last moment.
    IBOBindingPtr EmployeeYear(const QString& key, const QString& employee, int year) const
    {
        const IBOBindingPtr b = Binding(TPersistenceClass::Multi, key);
        b->Params()
            .Set(QStringLiteral("Employee"), TVariant(employee))
            .Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(year, 1, 1)))
            .Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDateTime(year, 12, 31, 23, 59, 59, 999)));
        return b;
    }
    static int RecordCount(const IBOPtr& bo) { return bo->DataStore()->Rows()->RecordCount(); }

    IDataSnapBrokerPtr FBroker;
    TDateTime FToday;
    std::optional<TAppClockOverride> FClock;
};

// ---- Work-schedule processor ----

// The work sessions the checks write, by code: start, end, one break or
// none, buffers or none (a new session's 0 and 0).
struct TOpfSessionRecord {
    QStringList Codes;
    int Start[2], End[2];
    bool HasBreak;
    int BreakStart[2], BreakEnd[2];
    bool HasBuffers;
};

const TOpfSessionRecord kOpfSessions[] = {
    { { "ClearSession1", "ClearSession2", "Session6", "Session7", "Session8", "Session9", "Session10", "Session11", "Session12" }, { 9, 0 }, { 17, 0 },
        false, {}, {}, false },
    { { "Session1", "Session3", "Session13" }, { 8, 30 }, { 18, 15 }, true, { 13, 0 }, { 14, 0 }, true },
    { { "Session2" }, { 23, 30 }, { 9, 0 }, true, { 2, 0 }, { 3, 0 }, true },
    { { "Session4", "Session5" }, { 23, 30 }, { 9, 0 }, false, {}, {}, true },
};

// A calendar row as CheckResult compares it.
struct TOpfCalendarRow {
    QString Session, Description;
    int DayType, LateIn, EarlyOut, Duration;
    TDateTime Start, End;
    std::vector<TSessionPair> Pairs;
};

// Kinds of expected rows, by letter:
//  G the day the method's session makes on the date
//  S an "S01" day kept with its duration 525; s the same stored without one
//  R a rest day without description; r one described "Rest Day"
//  H a public holiday without description; h one described "Public Holiday"
//  C an empty work day
//  k the "S01" day turned into a rest day that keeps its session
// Kinds of rows stored before processing use the same letters: S and s as
// above, R, r, H, h plain rows of their kind, W a plain work day.
TOpfCalendarRow OpfSessionDay(const QString& session, TDateTime d)
{
    const auto code = [&](std::initializer_list<const char*> codes) {
        for (const char* c : codes)
            if (session == QLatin1String(c))
                return true;
        return false;
    };
    if (code({ "Session1", "Session3", "Session13" }))
        return { session, QString(), 3, 15, 15, 525, OpfAt(d, 8, 30), OpfAt(d, 18, 15),
            { { OpfAt(d, 8, 30), OpfAt(d, 13, 0) }, { OpfAt(d, 14, 0), OpfAt(d, 18, 15) } } };
    if (code({ "Session2" }))
        return { session, QString(), 3, 15, 15, 510, OpfAt(d, 23, 30), OpfAt(d, 33, 0),
            { { OpfAt(d, 23, 30), OpfAt(d, 26, 0) }, { OpfAt(d, 27, 0), OpfAt(d, 33, 0) } } };
    if (code({ "Session4", "Session5" }))
        return { session, QString(), 3, 15, 15, 570, OpfAt(d, 23, 30), OpfAt(d, 33, 0), { { OpfAt(d, 23, 30), OpfAt(d, 33, 0) } } };
    return { session, QString(), 3, 0, 0, 480, OpfAt(d, 9, 0), OpfAt(d, 17, 0), { { OpfAt(d, 9, 0), OpfAt(d, 17, 0) } } };
}

TOpfCalendarRow OpfExpectedRow(char kind, const QString& session, TDateTime d)
{
    const auto cleared = [&](int dayType, const QString& description) {
        return TOpfCalendarRow { QString(), description, dayType, -1, -1, 0, d, d.AddDays(1), {} };
    };
    const TOpfCalendarRow s01 { QStringLiteral("S01"), QString(), 3, -1, -1, 0, OpfAt(d, 8, 30), OpfAt(d, 18, 15),
        { { OpfAt(d, 8, 30), OpfAt(d, 13, 0) }, { OpfAt(d, 14, 0), OpfAt(d, 18, 15) } } };
    switch (kind) {
    case 'G':
        return OpfSessionDay(session, d);
    case 'S': {
        TOpfCalendarRow r = s01;
        r.Duration = 525;
        return r;
    }
    case 's':
        return s01;
    case 'k': {
        TOpfCalendarRow r = s01;
        r.DayType = 1;
        r.Description = LoadResString(rc_RestDay);
        return r;
    }
    case 'R':
        return cleared(1, QString());
    case 'r':
        return cleared(1, LoadResString(rc_RestDay));
    case 'H':
        return cleared(2, QString());
    case 'h':
        return cleared(2, LoadResString(rc_PublicHoliday));
    default:
        return cleared(3, QString());
    }
}

// The thirteen checks that write sessions through the processor share one
// course; each is a row: its number (session "Session<n>", employee
// "WorkSchedule<n>"), its dates, the rows stored first, the flags, and the
// rows expected.
enum class TOpfScheduleDates {
    NextFourDays, // T+1 to T+4 in the current year
    TodayOnly, // T in the current year
    FromGetDates, // D0 to D3 in the year of D0; D4 = D3 + 1 is stored and checked, never recorded
    NextFirstQuarter, // 1 January to 31 March of the next year through a February-and-March schedule
};

struct TOpfWorkSchedule {
    int N;
    TOpfScheduleDates Dates;
    // Rows stored before processing: (index of the date, kind).
    std::vector<std::pair<int, char>> Stored;
    bool SkipRestDay, Overwrite, SkipPublicHoliday;
    // Per date of the method, in order, the kind expected; a date outside
    // the processor's year is not compared.
    const char* Expected;
    // Employees with conflicts, where checked (-1: not checked).
    int Conflicts = -1;
    // The conflict written over with the day the user chose.
    bool OverwriteConflict = false;
};

class TTestCase_OPF_TA_WorkSchedule_Processor;
struct TScheduleMethod {
    std::string Name;
    void (TTestCase_OPF_TA_WorkSchedule_Processor::*Run)();
    TOpfWorkSchedule WorkSchedule = {};
};

class TTestCase_OPF_TA_WorkSchedule_Processor : public TTA_OPFSuite {
public:
    void Check(const TScheduleMethod& method)
    {
        FMethod = &method;
        (this->*method.Run)();
    }
    void Test_ClearSchedule1();
    void Test_ClearSchedule2();
    void Test_ClearSchedule3();
    void Test_CopySchedule1();
    void Test_CopySchedule2();
    void Test_CopySchedule3();
    void Test_NoWorkSchedule1();
    void Test_NoWorkSchedule2();
    void Test_NoWorkSchedule3();
    void Test_NoWorkSchedule4();
    void Test_NoWorkSchedule5();
    void Test_WorkSchedule();
    void Test_SetPastDate1();
    void Test_SetPastDate2();
    void Test_SetPastDate3();

protected:
    // From today + 3 days (1 January of the next year when that is already
    // in the next year), the start and the three following dates.
    std::vector<TDateTime> GetDates() const
    {
        TDateTime start = Today().AddDays(3);
        if (start.Year() != Y())
            start = TDateTime::EncodeDate(Y() + 1, 1, 1);
        return { start, start.AddDays(1), start.AddDays(2), start.AddDays(3) };
    }
    std::shared_ptr<TWorkSchedule_Processor> NewProcessor(int year) const
    {
        return std::make_shared<TWorkSchedule_Processor>(year, std::make_shared<TTA_DBCalendarStore>(FBroker));
    }
    IBOBindingPtr Calendar(const QString& employee, int year) const
    {
        return EmployeeYear(QStringLiteral("TA.WorkCalendar.OPF"), employee, year);
    }
    static IBO_TA_CalendarPtr CalendarOf(const IBOPtr& bo) { return IntfCast<IBO_TA_Calendar>(bo); }

    void StoreSession(const QString& code) const;
    // A new record of the binding of the given kind on the date; applied.
    static void StoreRow(const IBOBindingPtr& b, const QString& employee, TDateTime d, char kind);
    void CheckResult(TDateTime date, const QString& employee, const TOpfCalendarRow& row) const;
    void CheckResult(TDateTime date, const QString& employee, char kind, const QString& session = QString()) const
    {
        CheckResult(date, employee, OpfExpectedRow(kind, session, date));
    }
    void NoWorkSchedule(const char* employee, bool bindingOfCurrentYear, std::optional<std::pair<int, char>> stored, bool overwrite,
        bool remainSession, const char* expected);
    void SetPastDate(const char* employee, int dayType);

    const TScheduleMethod* FMethod = nullptr;
};

void TTestCase_OPF_TA_WorkSchedule_Processor::StoreSession(const QString& code) const
{
    const auto record = std::find_if(std::begin(kOpfSessions), std::end(kOpfSessions), [&](const TOpfSessionRecord& r) { return r.Codes.contains(code); });
    ASSERT_NE(record, std::end(kOpfSessions)) << code.toStdString();
    const IBOBindingPtr b = Binding(TPersistenceClass::Single, QStringLiteral("TA.WorkSession.OPF"));
    const auto s = IntfCast<IBO_TA_Session>(b->Append());
    s->SetCode(code);
    s->SetWorkStart(TASession::TimeOfDay(record->Start[0], record->Start[1]));
    if (record->HasBuffers) {
        s->SetLateInBuffer(15);
        s->SetEarlyOutBuffer(15);
    }
    s->SetValues(QStringLiteral("WorkEnd"), TValueDate::New(TASession::TimeOfDay(record->End[0], record->End[1])));
    if (record->HasBreak) {
        s->SetValues(QStringLiteral("BreakStartTime1"), TValueDate::New(TASession::TimeOfDay(record->BreakStart[0], record->BreakStart[1])));
        s->SetValues(QStringLiteral("BreakEndTime1"), TValueDate::New(TASession::TimeOfDay(record->BreakEnd[0], record->BreakEnd[1])));
    }
    b->Save();
}

void TTestCase_OPF_TA_WorkSchedule_Processor::StoreRow(const IBOBindingPtr& b, const QString& employee, TDateTime d, char kind)
{
    const auto c = IntfCast<IBO_TA_Calendar>(b->Append());
    c->SetEmployee(employee);
    c->SetCalDate(d);
    if (kind == 'S' || kind == 's') {
        c->SetSession(QStringLiteral("S01"));
        c->SetWorkStart(OpfAt(d, 8, 30));
        c->SetWorkEnd(OpfAt(d, 18, 15));
        c->SetSessionIn1(OpfAt(d, 8, 30));
        c->SetSessionOut1(OpfAt(d, 13, 0));
        c->SetSessionIn2(OpfAt(d, 14, 0));
        c->SetSessionOut2(OpfAt(d, 18, 15));
        c->SetDayType(3);
        if (kind == 'S')
            c->SetWorkDuration(525);
    } else {
        c->SetWorkStart(d);
        c->SetWorkEnd(d.AddDays(1));
        const int dayType = kind == 'R' || kind == 'r' ? 1 : kind == 'H' || kind == 'h' ? 2 : 3;
        c->SetDayType(dayType);
        if (kind == 'r')
            c->SetDescription(LoadResString(rc_RestDay));
        if (kind == 'h')
            c->SetDescription(LoadResString(rc_PublicHoliday));
    }
    b->Save();
}

void TTestCase_OPF_TA_WorkSchedule_Processor::CheckResult(TDateTime date, const QString& employee, const TOpfCalendarRow& row) const
{
    SCOPED_TRACE(date.ToDate().toString(Qt::ISODate).toStdString());
    const IBOBindingPtr b = Binding(TPersistenceClass::Single, QStringLiteral("TA.WorkCalendar.OPF"));
    b->Params()
        .Set(QStringLiteral("Employee"), TVariant(employee))
        .Set(QStringLiteral("DateFrom"), TVariant(date))
        .Set(QStringLiteral("DateTo"), TVariant(date));
    const IBOPtr bo = b->Load();
    ASSERT_EQ(1, RecordCount(bo));
    const IBO_TA_CalendarPtr c = CalendarOf(bo);
    EXPECT_EQ(row.Start, c->GetWorkStart());
    EXPECT_EQ(row.End, c->GetWorkEnd());
    EXPECT_EQ(row.DayType, c->GetDayType());
    EXPECT_EQ(row.Session, c->GetSession());
    EXPECT_EQ(row.Description, c->GetDescription());
    EXPECT_EQ(row.LateIn, c->GetLateInBuffer());
    EXPECT_EQ(row.EarlyOut, c->GetEarlyOutBuffer());
    const TDateTime in[4] = { c->GetSessionIn1(), c->GetSessionIn2(), c->GetSessionIn3(), c->GetSessionIn4() };
    const TDateTime out[4] = { c->GetSessionOut1(), c->GetSessionOut2(), c->GetSessionOut3(), c->GetSessionOut4() };
    for (size_t k = 0; k < 4; ++k) {
        const TSessionPair expected = k < row.Pairs.size() ? row.Pairs[k] : TSessionPair();
        EXPECT_EQ(expected.ClockIn, in[k]) << "pair " << k + 1;
        EXPECT_EQ(expected.ClockOut, out[k]) << "pair " << k + 1;
    }
    EXPECT_EQ(row.Duration, c->GetWorkDuration());
}

// Clearing every date of the year deletes a rest day and leaves a public
// holiday.
void TTestCase_OPF_TA_WorkSchedule_Processor::Test_ClearSchedule1()
{
    const QString employee = QStringLiteral("ClearSchedule1");
    const auto processor = NewProcessor(Y());
    const IBOBindingPtr b = Calendar(employee, Y());
    const IBOPtr bo = b->Load();
    StoreRow(b, employee, Today(), 'H');
    StoreRow(b, employee, Today().AddDays(1), 'R');
    for (TDateTime d = TDateTime::EncodeDate(Y(), 1, 1); d.Year() == Y(); d = d.AddDays(1))
        processor->AddDate(d, TWorkSchedule_Info(3, QString()));
    processor->SetBO(CalendarOf(bo));
    processor->ProcessNoWorkSchedule(true, false, true);
    b->Save();
    EXPECT_EQ(1, RecordCount(bo));
}

// Clearing a year that has begun, where the employee keeps work days,
// rewrites its rows as empty work days; a year ahead loses them.
void TTestCase_OPF_TA_WorkSchedule_Processor::Test_ClearSchedule2()
{
    const QString employee = QStringLiteral("ClearSchedule2");
    StoreSession(QStringLiteral("ClearSession1"));
    const std::vector<TDateTime> dates = GetDates();
    const int year = dates[0].Year();
    const auto processor = NewProcessor(year);
    const IBOBindingPtr b = Calendar(employee, year);
    for (TDateTime d : dates)
        processor->AddDate(d, TWorkSchedule_Info(3, QString()));
    const IBOPtr bo = b->Load();
    processor->SetBO(CalendarOf(bo));
    processor->ProcessCalendarDates(QStringLiteral("ClearSession1"));
    processor->ProcessWorkSchedule(false, true, true);
    b->Save();
    for (TDateTime d : dates)
        if (d.Year() == year)
            CheckResult(d, employee, 'G', QStringLiteral("ClearSession1"));

    for (TDateTime d = TDateTime::EncodeDate(year, 1, 1); d.Year() == year; d = d.AddDays(1))
        processor->AddDate(d, TWorkSchedule_Info(3, QString()));
    processor->SetBO(CalendarOf(bo));
    processor->ProcessNoWorkSchedule(true, false, true);
    b->Save();
    const bool begun = TDateTime::EncodeDate(year, 1, 1) < Today();
    EXPECT_EQ(begun ? OpfDaysOfYear(year) : 0, RecordCount(bo));
}

void TTestCase_OPF_TA_WorkSchedule_Processor::Test_ClearSchedule3()
{
    const QString employee = QStringLiteral("ClearSchedule3");
    StoreSession(QStringLiteral("ClearSession2"));
    const int year = Y() + 1;
    const auto jan = [&](int day) { return TDateTime::EncodeDate(year, 1, day); };
    const auto processor = NewProcessor(year);
    const IBOBindingPtr b = Calendar(employee, year);
    b->Load();
    StoreRow(b, employee, jan(1), 'H');
    b->Load();
    StoreRow(b, employee, jan(2), 'R');
    processor->AddDate(jan(3), TWorkSchedule_Info(3, QString()));
    processor->AddDate(jan(4), TWorkSchedule_Info(3, QString()));
    const IBOPtr bo = b->Load();
    processor->SetBO(CalendarOf(bo));
    processor->ProcessCalendarDates(QStringLiteral("ClearSession2"));
    processor->ProcessWorkSchedule(false, true, true);
    b->Save();
    EXPECT_EQ(OpfDaysOfYear(year), RecordCount(bo));
    CheckResult(jan(1), employee, 'H');
    CheckResult(jan(2), employee, 'R');
    CheckResult(jan(3), employee, 'G', QStringLiteral("ClearSession2"));
    CheckResult(jan(4), employee, 'G', QStringLiteral("ClearSession2"));

    for (TDateTime d = jan(1); d.Year() == year; d = d.AddDays(1))
        processor->AddDate(d, TWorkSchedule_Info(3, QString()));
    processor->SetBO(CalendarOf(bo));
    processor->ProcessNoWorkSchedule(true, false, true);
    b->Save();
    EXPECT_EQ(1, RecordCount(bo));
}

// Another employee's days copied from a range: first-day offset, last-day
// offset from today, the rows stored there, what each day becomes.
void TTestCase_OPF_TA_WorkSchedule_Processor::Test_CopySchedule1()
{
    const QString source = QStringLiteral("CopySchedule1"), target = QStringLiteral("CopySchedule2");
    const IBOBindingPtr from = Calendar(source, Y());
    for (int offset = 1; offset <= 4; ++offset)
        StoreRow(from, source, Today().AddDays(offset), 's');
    const IBOBindingPtr to = Calendar(target, Y());
    const IBOPtr bo = to->Load();
    const auto processor = NewProcessor(Y());
    processor->ProcessCalendarDates(source, Today().AddDays(1), Today().AddDays(4));
    processor->SetBO(CalendarOf(bo));
    processor->ProcessWorkSchedule(false, true, true);
    to->Save();
    EXPECT_EQ(OpfDaysOfYear(Y()), RecordCount(bo));
    for (int offset = 1; offset <= 4; ++offset)
        if (Today().AddDays(offset).Year() == Y())
            CheckResult(Today().AddDays(offset), target, 's');
}

// Past days without a session are copied.
void TTestCase_OPF_TA_WorkSchedule_Processor::Test_CopySchedule2()
{
    const QString source = QStringLiteral("CopySchedule3"), target = QStringLiteral("CopySchedule4");
    const IBOBindingPtr from = Calendar(source, Y());
    for (int offset : { -1, -2 })
        StoreRow(from, source, Today().AddDays(offset), 'r');
    const IBOBindingPtr to = Calendar(target, Y());
    const IBOPtr bo = to->Load();
    const auto processor = NewProcessor(Y());
    processor->ProcessCalendarDates(source, Today().AddDays(-2), Today().AddDays(-1));
    processor->SetBO(CalendarOf(bo));
    processor->ProcessWorkSchedule(false, true, true);
    to->Save();
    EXPECT_EQ(OpfDaysOfYear(Y()), RecordCount(bo));
    for (int offset : { -1, -2 })
        if (Today().AddDays(offset).Year() == Y())
            CheckResult(Today().AddDays(offset), target, 'r');
}

// A past day with a session is not copied: it gets an empty work day.
void TTestCase_OPF_TA_WorkSchedule_Processor::Test_CopySchedule3()
{
    const QString source = QStringLiteral("CopySchedule5"), target = QStringLiteral("CopySchedule6");
    const IBOBindingPtr from = Calendar(source, Y());
    for (int offset : { -1, 0, 1 })
        StoreRow(from, source, Today().AddDays(offset), 's');
    const IBOBindingPtr to = Calendar(target, Y());
    const IBOPtr bo = to->Load();
    const auto processor = NewProcessor(Y());
    processor->ProcessCalendarDates(source, Today().AddDays(-1), Today().AddDays(1));
    processor->SetBO(CalendarOf(bo));
    processor->ProcessWorkSchedule(false, true, true);
    to->Save();
    EXPECT_EQ(OpfDaysOfYear(Y()), RecordCount(bo));
    const char expected[] = { 'C', 's', 's' };
    for (int offset : { -1, 0, 1 })
        if (Today().AddDays(offset).Year() == Y())
            CheckResult(Today().AddDays(offset), target, expected[offset + 1]);
}

// D0 to D3 marked as rest days, with a stored row first where given; the
// rows expected on D0 to D3 (dates outside the processor's year are not
// compared: they get no row).
void TTestCase_OPF_TA_WorkSchedule_Processor::NoWorkSchedule(const char* employeeCode, bool bindingOfCurrentYear,
    std::optional<std::pair<int, char>> stored, bool overwrite, bool remainSession, const char* expected)
{
    const QString employee = QString::fromLatin1(employeeCode);
    const std::vector<TDateTime> dates = GetDates();
    const int year = dates[0].Year();
    const auto processor = NewProcessor(year);
    for (TDateTime d : dates)
        processor->AddDate(d, TWorkSchedule_Info(1, QString()));
    const IBOBindingPtr b = Calendar(employee, bindingOfCurrentYear ? Y() : year);
    const IBOPtr bo = b->Load();
    if (stored)
        StoreRow(b, employee, dates[size_t(stored->first)], stored->second);
    processor->SetBO(CalendarOf(bo));
    processor->ProcessNoWorkSchedule(overwrite, remainSession, true);
    b->Save();
    for (size_t i = 0; i < dates.size(); ++i)
        if (dates[i].Year() == year)
            CheckResult(dates[i], employee, expected[i]);
}

void TTestCase_OPF_TA_WorkSchedule_Processor::Test_NoWorkSchedule1()
{
    NoWorkSchedule("NoWorkSchedule1", false, std::nullopt, true, false, "rrrr");
}

// A public holiday stays.
void TTestCase_OPF_TA_WorkSchedule_Processor::Test_NoWorkSchedule2()
{
    NoWorkSchedule("NoWorkSchedule2", false, std::pair { 3, 'h' }, false, true, "rrrh");
}

// With overwrite a work day becomes a rest day and loses its session.
void TTestCase_OPF_TA_WorkSchedule_Processor::Test_NoWorkSchedule3()
{
    NoWorkSchedule("NoWorkSchedule3", true, std::pair { 2, 's' }, true, false, "rrrr");
}

// Without overwrite it stays a work day.
void TTestCase_OPF_TA_WorkSchedule_Processor::Test_NoWorkSchedule4()
{
    NoWorkSchedule("NoWorkSchedule4", false, std::pair { 2, 's' }, false, true, "rrsr");
}

// A rest day that keeps the session and its times.
void TTestCase_OPF_TA_WorkSchedule_Processor::Test_NoWorkSchedule5()
{
    NoWorkSchedule("NoWorkSchedule5", false, std::pair { 2, 's' }, true, true, "rrkr");
}

void TTestCase_OPF_TA_WorkSchedule_Processor::Test_WorkSchedule()
{
    const TOpfWorkSchedule& c = FMethod->WorkSchedule;
    const QString session = QStringLiteral("Session%1").arg(c.N);
    const QString employee = QStringLiteral("WorkSchedule%1").arg(c.N);
    StoreSession(session);

    std::vector<TDateTime> dates; // recorded
    std::vector<TDateTime> checked; // compared, the recorded ones first
    int year = Y();
    switch (c.Dates) {
    case TOpfScheduleDates::NextFourDays:
        for (int offset = 1; offset <= 4; ++offset)
            dates.push_back(Today().AddDays(offset));
        break;
    case TOpfScheduleDates::TodayOnly:
        dates.push_back(Today());
        break;
    case TOpfScheduleDates::FromGetDates:
        dates = GetDates();
        year = dates[0].Year();
        break;
    case TOpfScheduleDates::NextFirstQuarter:
        year = Y() + 1;
        for (TDateTime d = TDateTime::EncodeDate(year, 1, 1); d.Month() <= 3 && d.Year() == year; d = d.AddDays(1))
            dates.push_back(d);
        break;
    }
    checked = dates;
    if (c.Dates == TOpfScheduleDates::FromGetDates)
        checked.push_back(dates.back().AddDays(1));

    const auto processor = NewProcessor(year);
    for (TDateTime d : dates)
        processor->AddDate(d, TWorkSchedule_Info(3, QString()));
    const IBOBindingPtr b = Calendar(employee, year);
    const IBOPtr bo = b->Load();
    for (const auto& [index, kind] : c.Stored)
        StoreRow(b, employee, checked[size_t(index)], kind);
    processor->SetBO(CalendarOf(bo));
    if (c.Dates == TOpfScheduleDates::NextFirstQuarter) {
        TWorkSchedule_MonthWeekDay ws;
        ws.SetMonths({ 2, 3 });
        ws.SetWeeksOfMonth({ 1, 2, 3, 4, 5 });
        ws.SetDaysOfWeek({ 1, 2, 3, 4, 5, 6, 7 });
        processor->ProcessCalendarDates(session, ws);
    } else {
        processor->ProcessCalendarDates(session);
    }
    processor->ProcessWorkSchedule(c.SkipRestDay, c.Overwrite, c.SkipPublicHoliday);
    b->Save();
    if (c.Conflicts >= 0) {
        // The last recorded date's day runs into D4's stored day; that is a
        // conflict only when D3 lies in the processor's year.
        EXPECT_EQ(dates.back().Year() == year ? c.Conflicts : 0, int(processor->Conflicts().size()));
    }
    if (c.OverwriteConflict) {
        const TDateTime d3 = dates.back();
        auto day = std::make_shared<TCalendarDate>(d3, session, QString(), 3);
        day->WorkStart = OpfAt(d3, 23, 30);
        day->WorkEnd = OpfAt(d3, 33, 0);
        day->WorkDuration = 570;
        day->SetLateInBuffer(15);
        day->SetEarlyOutBuffer(15);
        day->AddSession(TSessionPair(OpfAt(d3, 23, 30), OpfAt(d3, 33, 0)));
        std::map<QString, std::vector<TCalendarDatePtr>> chosen;
        chosen[employee].push_back(day);
        processor->SetBO(CalendarOf(bo));
        processor->OverwriteConflictSchedule(chosen.at(employee));
        b->Save();
    }
    EXPECT_EQ(OpfDaysOfYear(year), RecordCount(bo));
    for (size_t i = 0; i < checked.size(); ++i) {
        if (checked[i].Year() != year)
            continue;
        const char kind = c.Dates == TOpfScheduleDates::NextFirstQuarter ? (checked[i].Month() == 1 ? 'C' : 'G') : c.Expected[i];
        CheckResult(checked[i], employee, kind, session);
    }
}

// A past blank work day (or two, a year back) changed in place: its row
// stays the only one.
void TTestCase_OPF_TA_WorkSchedule_Processor::SetPastDate(const char* employeeCode, int dayType)
{
    const QString employee = QString::fromLatin1(employeeCode);
    const auto processor = NewProcessor(Y());
    const IBOBindingPtr b = Calendar(employee, Y());
    const TDateTime past = Today().AddDays(-2);
    processor->AddDate(past, TWorkSchedule_Info(dayType, QString()));
    const IBOPtr bo = b->Load();
    StoreRow(b, employee, past, 'W');
    processor->SetBO(CalendarOf(bo));
    processor->ProcessNoWorkSchedule(true, false, true);
    b->Save();
    EXPECT_EQ(1, RecordCount(bo));
}

void TTestCase_OPF_TA_WorkSchedule_Processor::Test_SetPastDate1()
{
    SetPastDate("SetPastDate1", 1);
}

void TTestCase_OPF_TA_WorkSchedule_Processor::Test_SetPastDate2()
{
    SetPastDate("SetPastDate2", 2);
}

void TTestCase_OPF_TA_WorkSchedule_Processor::Test_SetPastDate3()
{
    const QString employee = QStringLiteral("SetPastDate3");
    const int year = Y() - 1;
    const TDateTime p = TDateTime::FromDate(Today().ToDate().addYears(-1)), q = p.AddDays(1);
    const auto processor = NewProcessor(year);
    const IBOBindingPtr b = Calendar(employee, year);
    processor->AddDate(p, TWorkSchedule_Info(2, QString()));
    processor->AddDate(q, TWorkSchedule_Info(1, QString()));
    const IBOPtr bo = b->Load();
    StoreRow(b, employee, p, 'W');
    StoreRow(b, employee, q, 'W');
    processor->SetBO(CalendarOf(bo));
    processor->ProcessNoWorkSchedule(true, false, true);
    b->Save();
    EXPECT_EQ(2, RecordCount(bo));
}

using TWS = TOpfWorkSchedule;
using TD = TOpfScheduleDates;
using TSuite = TTestCase_OPF_TA_WorkSchedule_Processor;

// Rows stored on D0 to D4: "S01" days with duration 525 (S), rest days (R),
// public holidays (H). Flags: skip rest days, overwrite, skip public
// holidays.
const TScheduleMethod kWorkSchedule_ProcessorCases[] = {
    { "Test_ClearSchedule1", &TSuite::Test_ClearSchedule1 },
    { "Test_ClearSchedule2", &TSuite::Test_ClearSchedule2 },
    { "Test_ClearSchedule3", &TSuite::Test_ClearSchedule3 },
    { "Test_CopySchedule1", &TSuite::Test_CopySchedule1 },
    { "Test_CopySchedule2", &TSuite::Test_CopySchedule2 },
    { "Test_CopySchedule3", &TSuite::Test_CopySchedule3 },
    { "Test_NoWorkSchedule1", &TSuite::Test_NoWorkSchedule1 },
    { "Test_NoWorkSchedule2", &TSuite::Test_NoWorkSchedule2 },
    { "Test_NoWorkSchedule3", &TSuite::Test_NoWorkSchedule3 },
    { "Test_NoWorkSchedule4", &TSuite::Test_NoWorkSchedule4 },
    { "Test_NoWorkSchedule5", &TSuite::Test_NoWorkSchedule5 },
    // A day session with a lunch break; an overnight one that ends on
    // the next date.
    { "Test_WorkSchedule1", &TSuite::Test_WorkSchedule, TWS { 1, TD::NextFourDays, {}, false, true, true, "GGGG" } },
    { "Test_WorkSchedule2", &TSuite::Test_WorkSchedule, TWS { 2, TD::NextFourDays, {}, false, true, true, "GGGG" } },
    // February and March only; January's dates become empty work days.
    { "Test_WorkSchedule3", &TSuite::Test_WorkSchedule, TWS { 3, TD::NextFirstQuarter, {}, false, true, true, "" } },
    // D3's night would run into D4's stored day: not written, a conflict.
    { "Test_WorkSchedule4", &TSuite::Test_WorkSchedule,
        TWS { 4, TD::FromGetDates, { { 0, 'S' }, { 1, 'S' }, { 2, 'S' }, { 3, 'S' }, { 4, 'S' } }, false, true, true, "GGGSS", 1 } },
    // The conflict written over: D4 is emptied.
    { "Test_WorkSchedule5", &TSuite::Test_WorkSchedule,
        TWS { 5, TD::FromGetDates, { { 0, 'S' }, { 1, 'S' }, { 2, 'S' }, { 3, 'S' }, { 4, 'S' } }, false, true, true, "GGGGC", 1, true } },
    { "Test_WorkSchedule6", &TSuite::Test_WorkSchedule, TWS { 6, TD::FromGetDates, { { 2, 'S' } }, false, false, true, "GGSG" } },
    { "Test_WorkSchedule7", &TSuite::Test_WorkSchedule, TWS { 7, TD::FromGetDates, { { 2, 'R' } }, true, false, true, "GGRG" } },
    { "Test_WorkSchedule8", &TSuite::Test_WorkSchedule, TWS { 8, TD::FromGetDates, { { 2, 'H' } }, false, false, true, "GGHG" } },
    { "Test_WorkSchedule9", &TSuite::Test_WorkSchedule,
        TWS { 9, TD::FromGetDates, { { 1, 'H' }, { 2, 'R' } }, true, false, true, "GHRG" } },
    { "Test_WorkSchedule10", &TSuite::Test_WorkSchedule,
        TWS { 10, TD::FromGetDates, { { 1, 'S' }, { 2, 'R' } }, true, false, true, "GSRG" } },
    { "Test_WorkSchedule11", &TSuite::Test_WorkSchedule,
        TWS { 11, TD::FromGetDates, { { 1, 'S' }, { 2, 'H' } }, false, false, true, "GSHG" } },
    { "Test_WorkSchedule12", &TSuite::Test_WorkSchedule,
        TWS { 12, TD::FromGetDates, { { 1, 'S' }, { 2, 'R' }, { 3, 'H' } }, true, false, true, "GSRH" } },
    // Today is not past: it is written.
    { "Test_WorkSchedule13", &TSuite::Test_WorkSchedule, TWS { 13, TD::TodayOnly, {}, false, true, true, "G" } },
    { "Test_SetPastDate1", &TSuite::Test_SetPastDate1 },
    { "Test_SetPastDate2", &TSuite::Test_SetPastDate2 },
    { "Test_SetPastDate3", &TSuite::Test_SetPastDate3 },
};
const bool kWorkSchedule_ProcessorCasesRegistered [[maybe_unused]] =
    RegisterCases("ta", "TTestCase_OPF_TA_WorkSchedule_Processor", "Check", kWorkSchedule_ProcessorCases, &TTestCase_OPF_TA_WorkSchedule_Processor::Check);


// ---- Location processor ----

const QString kOpfPlace = QStringLiteral("3.10705, 101.467809");
const QString kOpfZero = QStringLiteral("0, 0");

class TTestCase_OPF_TA_Location_Processor;
struct TLocationMethod {
    std::string Name;
    void (TTestCase_OPF_TA_Location_Processor::*Run)();
};

class TTestCase_OPF_TA_Location_Processor : public TTA_OPFSuite {
public:
    void Check(const TLocationMethod& method) { (this->*method.Run)(); }
    void Test_ClearLocation1();
    void Test_ClearLocation2();
    void Test_CopyLocation1();
    void Test_CopyLocation2();
    void Test_Location1();
    void Test_Location2();
    void Test_Location3();

protected:
    IBOBindingPtr Locations(const char* employee, int year) const
    {
        return EmployeeYear(QStringLiteral("TA.WorkLocation.OPF"), QString::fromLatin1(employee), year);
    }
    // A new row with its own defaults, the coordinate as a text; applied.
    static void Store(const IBOBindingPtr& b, const char* employee, TDateTime date, const QString& coordinate)
    {
        const auto l = IntfCast<IBO_TA_Location>(b->Append());
        l->SetEmployee(QString::fromLatin1(employee));
        l->SetCalDate(date);
        l->SetValues(QStringLiteral("GeoCoordinate"), TValueString::New(coordinate));
        b->Save();
    }
    // The employee's rows of the date in their order, element i against row
    // i; a date without rows compares nothing, more rows than elements fail.
    void CheckResult(TDateTime date, const char* employee, const QStringList& descriptions, const QStringList& coordinates,
        const std::vector<int>& radii) const
    {
        SCOPED_TRACE(date.ToDate().toString(Qt::ISODate).toStdString());
        const IBOBindingPtr b = Binding(TPersistenceClass::Multi, QStringLiteral("TA.WorkLocation.OPF"));
        b->Params()
            .Set(QStringLiteral("Employee"), TVariant(QString::fromLatin1(employee)))
            .Set(QStringLiteral("DateFrom"), TVariant(date))
            .Set(QStringLiteral("DateTo"), TVariant(date));
        const auto l = IntfCast<IBO_TA_Location>(b->Load());
        const auto cursor = IntfCast<IDataStoreController>(l);
        int i = 0;
        for (cursor->First(); !cursor->Eof(); cursor->Next(), ++i) {
            ASSERT_LT(i, descriptions.size()) << "more rows than expected";
            EXPECT_EQ(date, l->GetCalDate());
            EXPECT_EQ(QString::fromLatin1(employee), l->GetEmployee());
            EXPECT_EQ(descriptions[i], l->GetDescription());
            EXPECT_EQ(coordinates[i], l->GetFieldValue(QStringLiteral("GeoCoordinate")).AsString());
            EXPECT_EQ(radii[size_t(i)], l->GetRadius());
        }
    }
    // The schedule of the January checks: every day of January and February.
    static TWorkSchedule_MonthWeekDay JanuaryAndFebruary()
    {
        TWorkSchedule_MonthWeekDay ws;
        ws.SetMonths({ 1, 2 });
        ws.SetWeeksOfMonth({ 1, 2, 3, 4, 5 });
        ws.SetDaysOfWeek({ 1, 2, 3, 4, 5, 6, 7 });
        return ws;
    }
    // Copies the two places of each source date from yesterday or today on.
    void CopyLocation(const char* source, const char* target, int firstOffset);
    void LocationsOfJanuary(const char* employee, bool twoPlaces);
};

void TTestCase_OPF_TA_Location_Processor::Test_ClearLocation1()
{
    TLocation_Processor processor(Y());
    const TDateTime tomorrow = Today().AddDays(1);
    for (TDateTime d : { Today(), tomorrow })
        processor.AddItem(d, QString(), QString(), 0);
    const IBOBindingPtr b = Locations("ClearLocation1", Y());
    const IBOPtr bo = b->Load();
    for (TDateTime d : { Today(), tomorrow })
        for (const QString& c : { kOpfZero, kOpfPlace })
            Store(b, "ClearLocation1", d, c);
    processor.SetBO(IntfCast<IBO_TA_Location>(bo));
    processor.Clear();
    b->Save();
    EXPECT_EQ(0, RecordCount(bo));
}

void TTestCase_OPF_TA_Location_Processor::Test_ClearLocation2()
{
    TLocation_Processor processor(Y());
    const TDateTime yesterday = Today().AddDays(-1);
    // The screens clear only dates the processor may write.
    for (TDateTime d : { yesterday, Today() })
        if (d >= processor.GetDate())
            processor.AddItem(d, QString(), QString(), 0);
    const IBOBindingPtr b = Locations("ClearLocation2", Y());
    const IBOPtr bo = b->Load();
    for (TDateTime d : { yesterday, Today() })
        for (const QString& c : { kOpfZero, kOpfPlace })
            Store(b, "ClearLocation2", d, c);
    processor.SetBO(IntfCast<IBO_TA_Location>(bo));
    processor.Clear();
    b->Save();
    EXPECT_EQ(2, RecordCount(bo));
    CheckResult(Today(), "ClearLocation2", { QString(), QString() }, { kOpfPlace, kOpfZero }, { 60, 60 });
    // Yesterday's two stay, in the order stored.
    CheckResult(yesterday, "ClearLocation2", { QString(), QString() }, { kOpfZero, kOpfPlace }, { 60, 60 });
}

void TTestCase_OPF_TA_Location_Processor::CopyLocation(const char* source, const char* target, int firstOffset)
{
    std::vector<TDateTime> dates;
    for (int offset = firstOffset; offset <= 1; ++offset)
        dates.push_back(Today().AddDays(offset));
    const IBOBindingPtr from = Locations(source, Y());
    for (TDateTime d : dates) {
        from->Load();
        Store(from, source, d, kOpfPlace);
        Store(from, source, d, kOpfZero);
    }
    const IBOBindingPtr to = Locations(target, Y());
    const IBOPtr bo = to->Load();
    TLocation_Processor processor(Y());
    processor.AddItem(FBroker, dates.front(), dates.back(), QString::fromLatin1(source));
    processor.SetBO(IntfCast<IBO_TA_Location>(bo));
    processor.Process();
    to->Save();
    // Two places on each date from today on that lies in the year.
    int copied = 0;
    for (TDateTime d : dates)
        copied += d >= Today() && d.Year() == Y() ? 2 : 0;
    EXPECT_EQ(copied, RecordCount(bo));
    for (TDateTime d : dates)
        CheckResult(d, target, { QString(), QString() }, { kOpfPlace, kOpfZero }, { 60, 60 });
}

void TTestCase_OPF_TA_Location_Processor::Test_CopyLocation1()
{
    CopyLocation("CopyLocation1", "CopyLocation2", 0);
}

// Yesterday's places are not copied.
void TTestCase_OPF_TA_Location_Processor::Test_CopyLocation2()
{
    CopyLocation("CopyLocation3", "CopyLocation4", -1);
}

void TTestCase_OPF_TA_Location_Processor::Test_Location1()
{
    TLocation_Processor processor(Y());
    std::vector<TDateTime> dates;
    for (int offset = 0; offset <= 2; ++offset) {
        dates.push_back(Today().AddDays(offset));
        processor.AddItem(dates.back(), kOpfPlace, QString(), 100);
    }
    const IBOBindingPtr b = Locations("Location1", Y());
    const IBOPtr bo = b->Load();
    processor.SetBO(IntfCast<IBO_TA_Location>(bo));
    processor.Process();
    b->Save();
    const auto inYear = std::count_if(dates.begin(), dates.end(), [&](TDateTime d) { return d.Year() == Y(); });
    EXPECT_EQ(int(inYear), RecordCount(bo));
    for (TDateTime d : dates)
        if (d.Year() == Y())
            CheckResult(d, "Location1", { QString() }, { kOpfPlace }, { 100 });
}

void TTestCase_OPF_TA_Location_Processor::LocationsOfJanuary(const char* employee, bool twoPlaces)
{
    const int year = Y() + 1;
    TLocation_Processor processor(year);
    {
        const TWorkSchedule_MonthWeekDay ws = JanuaryAndFebruary();
        for (int day = 1; day <= 31; ++day) {
            processor.AddItem(TDateTime::EncodeDate(year, 1, day), ws, kOpfPlace, QString(), 100);
            if (twoPlaces)
                processor.AddItem(TDateTime::EncodeDate(year, 1, day), ws, kOpfZero, QString(), 60);
        }
    }
    const IBOBindingPtr b = Locations(employee, year);
    const IBOPtr bo = b->Load();
    processor.SetBO(IntfCast<IBO_TA_Location>(bo));
    processor.Process();
    b->Save();
    EXPECT_EQ(twoPlaces ? 62 : 31, RecordCount(bo));
    for (int day = 1; day <= 31; ++day) {
        if (twoPlaces)
            CheckResult(TDateTime::EncodeDate(year, 1, day), employee, { QString(), QString() }, { kOpfPlace, kOpfZero }, { 100, 60 });
        else
            CheckResult(TDateTime::EncodeDate(year, 1, day), employee, { QString() }, { kOpfPlace }, { 100 });
    }
}

// A year ahead is written from its first day.
void TTestCase_OPF_TA_Location_Processor::Test_Location2()
{
    LocationsOfJanuary("Location2", false);
}

void TTestCase_OPF_TA_Location_Processor::Test_Location3()
{
    LocationsOfJanuary("Location3", true);
}

using TLSuite = TTestCase_OPF_TA_Location_Processor;

const TLocationMethod kLocation_ProcessorCases[] = {
    { "Test_ClearLocation1", &TLSuite::Test_ClearLocation1 },
    { "Test_ClearLocation2", &TLSuite::Test_ClearLocation2 },
    { "Test_CopyLocation1", &TLSuite::Test_CopyLocation1 },
    { "Test_CopyLocation2", &TLSuite::Test_CopyLocation2 },
    { "Test_Location1", &TLSuite::Test_Location1 },
    { "Test_Location2", &TLSuite::Test_Location2 },
    { "Test_Location3", &TLSuite::Test_Location3 },
};
const bool kLocation_ProcessorCasesRegistered [[maybe_unused]] =
    RegisterCases("ta", "TTestCase_OPF_TA_Location_Processor", "Check", kLocation_ProcessorCases, &TTestCase_OPF_TA_Location_Processor::Check);

} // namespace
