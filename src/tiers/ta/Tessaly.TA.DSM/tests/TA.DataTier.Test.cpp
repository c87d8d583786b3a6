// The attendance records through their bindings, client and server modules
// and data items: a work session's clock times stored as minutes and
// checked, a calendar day's empty session pairs, the sessions of overtime
// rows, and the packages against the program's tables.

#include <gtest/gtest.h>

#include <QtCore/QLocale>

#include "BO.Binding.h"
#include "BO.Catalog.h"
#include "DataSnap.Catalog.h"
#include "Host.Names.h"
#include "Package.h"
#include "Payroll.Seed.h"
#include "App.Clock.h"
#include "TA.BO.h"
#include "TA.Calendar.DB.h"
#include "TA.DSM.Reg.h"
#include "TA.DSM.h"
#include "TA.Session.h"
#include "TA.WorkSchedule.Processor.h"

namespace {

using TASession::TimeOfDay;

// GoogleTest builds a new fixture for each test, so seed, connection and broker are made afresh.
// Several tests read a whole table without a WHERE clause, so they rely on the seed leaving
// TA_CALENDAR, TA_OT_DTL and TA_LOCATION empty.
class TADataTierTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // The broker works on the seed's own connection, so the plain SQL in Rows sees what the
        // bindings have saved.
        Db = Seed.Db;
        // The tests write rows of both E001 and E002, which a session restricted to some employees
        // could not do.
        Broker = TDataSnapBroker::New(Db, TDataSnapSession::Open(Db, "ADMIN"));
    }
    // A missing binding throws here, so callers may use the result unchecked. Multi suits the
    // lists read by employee and date range; the records opened by their Code ask for Single.
    IBOBindingPtr Binding(const QString& key, TPersistenceClass cls = TPersistenceClass::Multi)
    {
        auto b = TBOBinding::New(cls, Broker, key);
        if (!b)
            throw EUserError("no binding " + key);
        return b;
    }
    // Flattens a result into one comparable text: fields joined by commas, rows by semicolons, a
    // null as an empty field. A session of 540 minutes without breaks reads "540,,,,,,". No order
    // is imposed on the rows, so a query that returns several needs its own ORDER BY.
    QString Rows(const QString& sql, const TDBParams& params = {})
    {
        QStringList out;
        for (auto r = Db->Open(sql, params); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString().trimmed();
            out << row.join(u',');
        }
        return out.join(u';');
    }
    // Turns a refusal into its message so that a test can compare it. Anything not derived from
    // Exception passes through and fails the test.
    template <class F>
    static QString Outcome(F step)
    {
        try {
            step();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("accepted");
    }
    // Members are destroyed in reverse order, so the seed outlives the connection, the broker and
    // the held bindings that depend on it.
    TPayrollSeed Seed;
    IDBConnectionPtr Db;
    IDataSnapBrokerPtr Broker;
    // Keeps bindings alive until the test ends when a helper hands out just the object loaded from
    // them.
    std::vector<IBOBindingPtr> Held;
};

TEST(TADataTierPackages, EveryKeyTheProgramNamesIsServed)
{
    // Presence is asserted first, since looking up the entry point means nothing in a package that
    // did not load.
    for (const char* file : { "Tessaly.TA.da.bpl", "Tessaly.TA.DSM.bpl", "Tessaly.TA.DSC.bpl", "Tessaly.TA.OPF.bpl", "Tessaly.TABO.impl.bpl" }) {
        TPackage package(QString::fromLatin1(file));
        ASSERT_TRUE(package.IsPresent()) << file;
        EXPECT_NE(package.GetProcAddress("New"), nullptr) << file;
    }
    for (const auto& key : TAClientModuleNames())
        EXPECT_TRUE(TDataSnapClientFactory::New(key)) << key.toStdString();
    for (const auto& key : TABONames())
        EXPECT_TRUE(TBOFactory::New(key, TDataStore::New(TMemDataSet::New("Main")))) << key.toStdString();
    EXPECT_EQ(TADSMDataItemKeys().size(), TADSMKeys().size());
    // The two key lists are matched by position: the data item at an index must be the module's
    // key with ".DSM" turned into ".DI". The key is copied first because replace changes the
    // string in place.
    for (size_t i = 0; i < TADSMKeys().size(); ++i)
        EXPECT_EQ(QString(TADSMKeys()[i]).replace(".DSM", ".DI"), TADSMDataItemKeys()[i]);
}

// --- Work sessions ----------------------------------------------------------

struct TBreak {
    // Default-constructed times mean "not given", so an empty pair of braces in a case stands for
    // a break left out.
    TDateTime Start, End;
};

// One case of the write test. Expected holds either the stored minutes or the refusal text, so no
// separate flag is needed: a wrong outcome of either kind fails the comparison it ends up in.
struct TSessionWrite {
    // Becomes part of the GoogleTest name, so it must be unique within the suite and consist of
    // letters, digits and underscores.
    std::string Name;
    TDateTime Start, End;
    std::vector<TBreak> Breaks; // break n at index n - 1; empty ones stay empty
    const char* LeaveRule;      // the leave-rule block, or nothing
    // "WorkDuration;BreakStart1,BreakDuration1;..." as stored, or the refusal.
    QString Expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TSessionWrite; without it a failing case would be printed as raw bytes.
void PrintTo(const TSessionWrite& c, std::ostream* os)
{
    *os << c.Name;
}

class TASessionWriteTest : public TADataTierTest, public ::testing::WithParamInterface<TSessionWrite> {};

TDateTime T(int h, int m) { return TimeOfDay(h, m); }

TEST_P(TASessionWriteTest, StoresTheClockTimesAsMinutesOrRefuses)
{
    const TSessionWrite& c = GetParam();
    QString rule;
    // The rule text is wrapped in the script's first comment block, where RequiredBreakTimes looks
    // for the lengths. Without a rule the text stays empty and SetLeaveRules is not called, so the
    // write names no script and no length is checked.
    if (c.LeaveRule)
        rule = Seed.Script("Leave rule", QStringLiteral("(*\r\n%1\r\n*)\r\nbegin\r\nend.\r\n").arg(QString::fromLatin1(c.LeaveRule)), "TA_LEAVE_RULE");
    const auto b = Binding("TA.WorkSession.OPF", TPersistenceClass::Single);
    const auto s = IntfCast<IBO_TA_Session>(b->Append());
    s->SetCode(QStringLiteral("S1"));
    s->SetWorkStart(c.Start);
    // WorkEnd is no stored column: the write rule turns it into WorkDuration. A missing time is
    // passed as an empty variant rather than as a date value.
    s->SetFieldValue(QStringLiteral("WorkEnd"), c.End.IsNull() ? TVariant() : TVariant(c.End));
    if (!rule.isEmpty())
        s->SetLeaveRules(rule);
    // Breaks count from 0 here and from 1 in the field names, so index 0 fills BreakStartTime1.
    // Breaks beyond the vector's end are not touched at all.
    for (size_t n = 0; n < c.Breaks.size(); ++n) {
        const TBreak& br = c.Breaks[n];
        s->SetFieldValue(QStringLiteral("BreakStartTime%1").arg(n + 1), br.Start.IsNull() ? TVariant() : TVariant(br.Start));
        s->SetFieldValue(QStringLiteral("BreakEndTime%1").arg(n + 1), br.End.IsNull() ? TVariant() : TVariant(br.End));
    }
    const QString outcome = Outcome([&] { b->Save(); });
    // Both limits of the working day are exclusive: in a session from 08:00 to 17:00, a break
    // starting at 08:00 or ending at 17:00 is refused.
    if (outcome != QLatin1String("accepted")) {
        EXPECT_EQ(outcome, c.Expected);
        // A refused save must leave no session behind.
        EXPECT_EQ(Seed.Count("SELECT COUNT(*) FROM TA_SESSION WHERE Code = 'S1'"), 0);
        return;
    }
    // Break starts are stored as minutes after WorkStart, not as times of day. For 08:30 to 17:30
    // the duration is 540, and a break from 13:00 to 14:00 is stored as 270,60. Past midnight the
    // count runs on: in a session from 22:00, a break at 01:00 starts at 180.
    EXPECT_EQ(Rows("SELECT WorkDuration, BreakStart1, BreakDuration1, BreakStart2, BreakDuration2, BreakStart3, BreakDuration3 FROM TA_SESSION WHERE Code = 'S1'"),
        c.Expected);
}

// A session's minutes run on past midnight.
INSTANTIATE_TEST_SUITE_P(ta, TASessionWriteTest,
    ::testing::Values(TSessionWrite { "Day", T(8, 0), T(17, 0), {}, nullptr, "540,,,,,," },
        TSessionWrite { "Night", T(22, 0), T(6, 0), {}, nullptr, "480,,,,,," },
        TSessionWrite { "EqualStartAndEndIsAWholeDay", T(9, 0), T(9, 0), {}, nullptr, "1440,,,,,," },
        TSessionWrite { "ThreeBreaks", T(8, 30), T(17, 30), { { T(10, 30), T(10, 45) }, { T(13, 0), T(14, 0) }, { T(16, 0), T(16, 20) } }, nullptr,
            "540,120,15,270,60,450,20" },
        TSessionWrite { "BreakAfterMidnight", T(22, 0), T(6, 0), { { T(1, 0), T(1, 30) } }, nullptr, "480,180,30,,,," },
        TSessionWrite { "BreakAcrossMidnight", T(22, 0), T(6, 0), { { T(23, 30), T(0, 30) } }, nullptr, "480,90,60,,,," },
        TSessionWrite { "BreakStartingAtWorkStart", T(8, 0), T(17, 0), { { T(8, 0), T(8, 30) } }, nullptr,
            "Break Start 1 must be between Work Start & Work End" },
        TSessionWrite { "BreakEndingAtWorkEnd", T(8, 0), T(17, 0), { { T(16, 30), T(17, 0) } }, nullptr,
            "Break End 1 must be between Work Start & Work End" },
        TSessionWrite { "BreakOutsideTheDay", T(8, 0), T(17, 0), { { T(18, 0), T(18, 30) } }, nullptr,
            "Break Start 1 must be between Work Start & Work End" },
        TSessionWrite { "EndBeforeStart", T(8, 0), T(17, 0), { { T(13, 0), T(12, 0) } }, nullptr, "Break End 1 must be greater than Break Start" },
        TSessionWrite { "EndWithoutStart", T(8, 0), T(17, 0), { { TDateTime(), T(12, 0) } }, nullptr, "Break Start must have a value" },
        TSessionWrite { "StartWithoutEnd", T(8, 0), T(17, 0), { { T(12, 0), TDateTime() } }, nullptr, "Break End 1 must be greater than Break Start" },
        TSessionWrite { "SecondBreakWithoutTheFirst", T(8, 0), T(17, 0), { {}, { T(12, 0), T(13, 0) } }, nullptr, "Break Start 1 cannot be skipped" },
        TSessionWrite { "SecondBreakStartingAsTheFirstEnds", T(8, 0), T(17, 0), { { T(12, 0), T(13, 0) }, { T(13, 0), T(13, 30) } }, nullptr,
            "Break Start 2 must be greater than previous Break End" },
        TSessionWrite { "LeaveRuleAllowsNoFirstBreak", T(8, 0), T(17, 0), { { T(12, 0), T(13, 0) } }, "BreakTime1=0", "Break time must match Leave Rule" },
        TSessionWrite { "LeaveRuleWithoutAFirstBreakGiven", T(8, 0), T(17, 0), {}, "BreakTime1=0", "540,,,,,," },
        TSessionWrite { "LeaveRuleLengthDiffers", T(8, 0), T(17, 0), { { T(12, 0), T(12, 30) } }, "BreakTime1=60", "Break time must match Leave Rule" },
        TSessionWrite { "LeaveRuleLeavesTheSecondBreakFree", T(8, 0), T(17, 0), { { T(12, 0), T(13, 0) }, { T(15, 0), T(15, 10) } }, "BreakTime1=60",
            "540,240,60,420,10,," },
        TSessionWrite { "LeaveRuleAsksForASecondBreak", T(8, 0), T(17, 0), { { T(12, 0), T(13, 0) } }, "BreakTime1=60\r\nBreakTime2=15",
            "Break time must match Leave Rule" }),
    [](const ::testing::TestParamInfo<TSessionWrite>& info) { return info.param.Name; });

// The lengths a leave rule asks for are checked when the write names the
// rule; an update that leaves the rule as it was checks none.
TEST_F(TADataTierTest, AnUpdateKeepingTheLeaveRuleChecksNoBreakLength)
{
    const QString rule = Seed.Script("Lunch", QStringLiteral("(*\r\nBreakTime1=60\r\n*)\r\nbegin\r\nend.\r\n"), "TA_LEAVE_RULE");
    {
        const auto b = Binding("TA.WorkSession.OPF", TPersistenceClass::Single);
        const auto s = IntfCast<IBO_TA_Session>(b->Append());
        s->SetCode(QStringLiteral("S1"));
        s->SetWorkStart(T(8, 0));
        s->SetFieldValue(QStringLiteral("WorkEnd"), TVariant(T(17, 0)));
        s->SetLeaveRules(rule);
        s->SetFieldValue(QStringLiteral("BreakStartTime1"), TVariant(T(12, 0)));
        s->SetFieldValue(QStringLiteral("BreakEndTime1"), TVariant(T(13, 0)));
        // This write names the rule, and the break from 12:00 to 13:00 has the 60 minutes it asks
        // for, so it is accepted.
        b->Save();
    }
    const auto b = Binding("TA.WorkSession.OPF", TPersistenceClass::Single);
    b->Params().Set(QStringLiteral("Code"), TVariant(QStringLiteral("S1")));
    const auto s = IntfCast<IBO_TA_Session>(b->Load());
    // Computed on reading: 08:00 plus the stored 540 minutes.
    EXPECT_EQ(s->GetFieldValue(QStringLiteral("WorkEnd")).AsDateTime(), T(17, 0));
    EXPECT_EQ(s->GetFieldValue(QStringLiteral("BreakEndTime1")).AsDateTime(), T(13, 0));
    // Shortens the break to 30 minutes against the rule's 60. LeaveRules is not set again, so the
    // update does not name the script and the length goes unchecked.
    s->SetFieldValue(QStringLiteral("BreakEndTime1"), TVariant(T(12, 30)));
    b->Save();
    EXPECT_EQ(Rows("SELECT BreakStart1, BreakDuration1 FROM TA_SESSION WHERE Code = 'S1'"), "240,30");
}

// The clock times are shown from the stored minutes: the end from the
// duration, past midnight; no break at all after a break without start.
TEST_F(TADataTierTest, TheClockTimesAreReadFromTheMinutes)
{
    // Plain SQL bypasses the write rules, so the test sets the stored minutes itself and tries the
    // read rules alone.
    Db->Execute(QStringLiteral("INSERT INTO TA_SESSION (AutoKey, Code, WorkStart, WorkDuration, BreakStart1, BreakDuration1) VALUES (?, 'N', ?, 480, 180, 30)"),
        { Db->NextValue(QStringLiteral("TA_SESSION")), T(22, 0) });
    // The second break is stored without a first one, a state the write rule refuses with "Break
    // Start 1 cannot be skipped", so it cannot be made through a binding.
    Db->Execute(QStringLiteral("INSERT INTO TA_SESSION (AutoKey, Code, WorkStart, WorkDuration, BreakStart2, BreakDuration2) VALUES (?, 'G', ?, 540, 120, 30)"),
        { Db->NextValue(QStringLiteral("TA_SESSION")), T(8, 0) });
    const auto open = [&](const char* code) {
        auto b = Binding("TA.WorkSession.OPF", TPersistenceClass::Single);
        b->Params().Set(QStringLiteral("Code"), TVariant(QString::fromLatin1(code)));
        auto bo = b->Load();
        Held.push_back(b);
        return bo;
    };
    const auto night = open("N");
    // 22:00 plus 480 minutes wraps to 06:00 as a pure time of day, with no date part left over.
    // The break at minute 180 likewise reads 01:00 and, with its 30 minutes, ends at 01:30.
    EXPECT_EQ(night->GetFieldValue(QStringLiteral("WorkEnd")).AsDateTime(), T(6, 0));
    EXPECT_EQ(night->GetFieldValue(QStringLiteral("BreakStartTime1")).AsDateTime(), T(1, 0));
    EXPECT_EQ(night->GetFieldValue(QStringLiteral("BreakEndTime1")).AsDateTime(), T(1, 30));
    const auto gap = open("G");
    // Break 2 has stored minutes that would read 10:00 to 10:30, yet it stays empty because the
    // break before it has no start.
    for (const char* f : { "BreakStartTime1", "BreakEndTime1", "BreakStartTime2", "BreakEndTime2" })
        EXPECT_TRUE(gap->IsNull(QString::fromLatin1(f))) << f;
}

// --- Calendars --------------------------------------------------------------

TEST_F(TADataTierTest, ACalendarDayKeepsOnlyWholeSessionPairs)
{
    const TDateTime day = TDateTime::EncodeDate(2025, 3, 3);
    const auto b = Binding("TA.WorkCalendar.OPF");
    // The parameters must be set before Append, because the new day takes its employee from them.
    b->Params().Set(QStringLiteral("Employee"), TVariant(QStringLiteral("E001")));
    b->Params().Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(2025, 1, 1)));
    // The range runs to the last millisecond of the year, so a value with a time on 31 December
    // still falls inside it.
    b->Params().Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDateTime(2025, 12, 31, 23, 59, 59, 999)));
    const auto c = IntfCast<IBO_TA_Calendar>(b->Append());
    // The day's employee comes from the list it was read for.
    EXPECT_EQ(c->GetEmployee(), "E001");
    c->SetCalDate(day);
    c->SetSessionIn1(TASession::AddMinutes(day, 8 * 60));
    c->SetSessionOut1(TASession::AddMinutes(day, 12 * 60));
    // The second pair has an end but no start. Saving must empty both sides rather than keep the
    // lone 12:00.
    c->SetSessionIn2(TDateTime());
    c->SetSessionOut2(TASession::AddMinutes(day, 12 * 60));
    b->Save();
    // Reduces each column to "empty" or "given", so the comparison does not depend on how the
    // database prints a date and time.
    const auto given = [](const char* f) { return QStringLiteral("CASE WHEN %1 IS NULL THEN 'empty' ELSE 'given' END").arg(QString::fromLatin1(f)); };
    // DayType was not set above, so the 3 (a work day) is the default of a new calendar day.
    EXPECT_EQ(Rows(QStringLiteral("SELECT Employee, DayType, %1, %2, %3, %4 FROM TA_CALENDAR")
                       .arg(given("SessionIn1"), given("SessionOut1"), given("SessionIn2"), given("SessionOut2"))),
        "E001,3,given,given,empty,empty");
}

// The schedule processor's store over the company: a session by its code
// with the minutes the server made of its clock times (an unknown code is a
// session on no row), and one employee's days of a range in date order.
TEST_F(TADataTierTest, TheScheduleProcessorReadsSessionsAndCalendarsOfTheCompany)
{
    {
        const auto b = Binding("TA.WorkSession.OPF", TPersistenceClass::Single);
        const auto s = IntfCast<IBO_TA_Session>(b->Append());
        s->SetCode(QStringLiteral("D"));
        s->SetWorkStart(T(8, 0));
        s->SetLateInBuffer(10);
        s->SetEarlyOutBuffer(5);
        s->SetFieldValue(QStringLiteral("WorkEnd"), TVariant(T(17, 0)));
        s->SetFieldValue(QStringLiteral("BreakStartTime1"), TVariant(T(12, 0)));
        s->SetFieldValue(QStringLiteral("BreakEndTime1"), TVariant(T(13, 0)));
        b->Save();
    }
    const auto day = [](int d) { return TDateTime::EncodeDate(2025, 3, d); };
    // The days are saved out of date order, so the sorted result below cannot come from the order
    // of insertion. E002's day must be filtered out by employee, and 1 March lies before the range
    // that is read.
    for (const auto& [employee, d, session] : { std::tuple { "E001", 5, "D" }, std::tuple { "E001", 3, "" }, std::tuple { "E002", 4, "D" },
             std::tuple { "E001", 31, "" }, std::tuple { "E001", 1, "" } }) {
        const auto b = Binding("TA.WorkCalendar.OPF");
        b->Params().Set(QStringLiteral("Employee"), TVariant(QString::fromLatin1(employee)));
        const auto c = IntfCast<IBO_TA_Calendar>(b->Append());
        c->SetCalDate(day(d));
        c->SetSession(QString::fromLatin1(session));
        b->Save();
    }
    TTA_DBCalendarStore store(Broker);
    const IBO_TA_SessionPtr s = store.OpenSession(QStringLiteral("D"));
    EXPECT_EQ(s->GetWorkStart(), T(8, 0));
    EXPECT_EQ(s->GetWorkDuration(), 540);
    EXPECT_EQ(s->GetBreakStart1(), 240);
    EXPECT_EQ(s->GetBreakDuration1(), 60);
    EXPECT_EQ(s->GetLateInBuffer(), 10);
    // An unknown code still gives a usable object, not a null one. Callers recognise it by its
    // empty fields.
    const IBO_TA_SessionPtr none = store.OpenSession(QStringLiteral("NONE"));
    EXPECT_TRUE(none->IsNull(QStringLiteral("Code")));
    EXPECT_TRUE(none->IsNull(QStringLiteral("WorkStart")));

    // The upper bound is noon on the 31st, which takes in that day's row. The lower bound leaves
    // out the 1st.
    const IBO_TA_CalendarPtr c = store.OpenCalendar(QStringLiteral("E001"), day(2), TDateTime::EncodeDateTime(2025, 3, 31, 12, 0, 0));
    QStringList got;
    // The cursor and the calendar object share one store: moving the cursor changes the row that
    // the getters of c read.
    const auto cursor = IntfCast<IDataStoreController>(c);
    for (cursor->First(); !cursor->Eof(); cursor->Next())
        got << QStringLiteral("%1 %2 %3").arg(c->GetEmployee()).arg(c->GetCalDate().ToDate().day()).arg(c->GetSession());
    // A day without a session ends in the space that precedes the empty code.
    EXPECT_EQ(got, QStringList({ "E001 3 ", "E001 5 D", "E001 31 " }));

    // A copy of his days and a session's days, as the processor builds them.
    TAppClockOverride clock(TDateTime::EncodeDate(2025, 1, 2));
    TWorkSchedule_Processor processor(2025, std::make_shared<TTA_DBCalendarStore>(Broker));
    // This overload copies an employee's days within a range; the one called with just a code
    // below fills the processor's dates from a session.
    processor.ProcessCalendarDates(QStringLiteral("E002"), day(1), day(31));
    ASSERT_EQ(processor.CalendarDates().size(), 1u);
    EXPECT_EQ(processor.CalendarDates().begin()->first, day(4));
    processor.AddDate(day(10), TWorkSchedule_Info(3, QString()));
    processor.ProcessCalendarDates(QStringLiteral("D"));
    const TCalendarDate& made = *processor.CalendarDates().at(day(10));
    // The stored duration of 540 minutes includes the break, while the processor's day counts
    // working time: 540 less 60 is 480.
    EXPECT_EQ(made.WorkDuration, 480);
    EXPECT_EQ(made.LateInBuffer(), 10);
    EXPECT_EQ(made.EarlyOutBuffer(), 5);
    // The one break splits the day into two clock pairs, 08:00 to 12:00 and 13:00 to 17:00, so the
    // second clock-in is the end of the break.
    ASSERT_EQ(made.Sessions().size(), 2u);
    EXPECT_EQ(made.Sessions()[1].ClockIn, TASession::AddMinutes(day(10), 13 * 60));
}

// --- Overtime codes ---------------------------------------------------------

// Only a work day's overtime may be limited to a session.
TEST_F(TADataTierTest, AnOvertimeRowNamesASessionOnlyOnAWorkDay)
{
    for (int dayType = 1; dayType <= 6; ++dayType) {
        // A new binding for each day type keeps a refused row from being carried into the next
        // save.
        const auto b = Binding("TA.WorkOT.OPF", TPersistenceClass::Single);
        const auto ot = IntfCast<IBO_TA_OT>(b->Append());
        ot->SetCode(QStringLiteral("TOT%1").arg(dayType));
        const auto row = IntfCast<IBO_TA_OT_Detail>(ot->Find(QStringLiteral("WorkOTDetail")));
        // The detail rows are a data set of their own inside the overtime record, so a row must be
        // appended there before its fields are set.
        IntfCast<IDataStoreController>(row)->Append();
        row->SetDayType(dayType);
        row->SetSession(QStringLiteral("S1"));
        const QString outcome = Outcome([&] { b->Save(); });
        EXPECT_EQ(outcome, dayType == 3 ? QStringLiteral("accepted") : QStringLiteral("Cannot have session for Rest Day and Public Holiday"))
            << dayType;
    }
    // The five refused records must leave no detail row. The accepted one names S1 although this
    // test creates no such session.
    EXPECT_EQ(Rows("SELECT Code, DayType, Session FROM TA_OT_DTL"), "TOT3,3,S1");
}

// --- Traveller locations ----------------------------------------------------

// A location is stored as its latitude and longitude and read back with the
// GUID that names it while it is edited and its weekday; a new one belongs to
// the employee the list was read for.
TEST_F(TADataTierTest, ALocationRoundTrip)
{
    const TDateTime today = TDateTime::EncodeDate(2025, 6, 18); // a Wednesday
    // Fixes the current date, from which a new location takes its CalDate, so the defaults checked
    // below do not depend on the day the test runs.
    TAppClockOverride clock(today);
    const auto open = [&] {
        auto b = Binding("TA.WorkLocation.OPF");
        b->Params().Set(QStringLiteral("Employee"), TVariant(QStringLiteral("E001")));
        b->Params().Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(2025, 1, 1)));
        b->Params().Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDateTime(2025, 12, 31, 23, 59, 59, 999)));
        return b;
    };
    {
        const auto b = open();
        const auto l = IntfCast<IBO_TA_Location>(b->Append());
        EXPECT_EQ(l->GetEmployee(), "E001");
        EXPECT_EQ(l->GetCalDate(), today);
        EXPECT_EQ(l->GetRadius(), 60);
        l->SetDescription(QStringLiteral("Head office"));
        // Latitude and longitude go in as one text and are stored in GeoLat and GeoLong. Reading
        // joins them again with a comma and a space, so the text read back differs from the one
        // given here.
        l->SetFieldValue(QStringLiteral("GeoCoordinate"), TVariant(QStringLiteral("3.139003,101.686855")));
        b->Save();
    }
    EXPECT_EQ(Rows("SELECT Employee, CalDate, Description, GeoLat, GeoLong, Radius FROM TA_LOCATION"),
        "E001,2025-06-18,Head office,3.139003,101.686855,60");
    // A second binding is opened so that the checks see values read from the database, not those
    // still held by the object that was saved.
    const auto b = open();
    const auto l = IntfCast<IBO_TA_Location>(b->Load());
    // 32 hexadecimal digits, 4 hyphens and 2 braces.
    EXPECT_EQ(l->GetGUID().size(), 38);
    // Qt counts weekdays from Monday as 1, so Wednesday is 3. The name depends on the default
    // locale, so it is looked up rather than written out.
    EXPECT_EQ(l->GetFieldValue(QStringLiteral("DayOfTheWeek")).AsString(), QLocale().dayName(3, QLocale::LongFormat));
    EXPECT_EQ(l->GetFieldValue(QStringLiteral("GeoCoordinate")).AsString(), "3.139003, 101.686855");
    // Asserted, because the lookup by GUID that follows would throw if the item were missing.
    ASSERT_EQ(l->GetItems().size(), 1u);
    EXPECT_EQ(l->GetItems().at(l->GetGUID())->GetCoordinate(), "3.139003, 101.686855");
}

// Other modules give new records the codes the company marks as default.
TEST_F(TADataTierTest, TheDefaultSessionAndOvertimeCode)
{
    const auto b = Binding("TA.WorkSession.OPF", TPersistenceClass::Single);
    // The defaults are asked for through an existing business object. A new, unsaved one of
    // another kind is enough.
    const IBOPtr any = b->Append();
    EXPECT_EQ(TBO_TA_Default::NewSession(*any), "----");
    EXPECT_EQ(TBO_TA_Default::NewOT(*any), "----");
    // With no code marked as default the answer is an empty text rather than an error. Asking
    // through the same object again also shows that the earlier answer is not kept.
    Db->Execute("UPDATE TA_OT SET IsDefault = 0");
    EXPECT_EQ(TBO_TA_Default::NewOT(*any), "");
}

} // namespace
