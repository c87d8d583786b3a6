// The attendance screens' business objects: a session's save that rebuilds
// the future calendars using it (asked once, employee then year, in the
// save's transaction), and locations of past days that cannot be set or
// moved.

#include <gtest/gtest.h>

#include "App.Clock.h"
#include "BO.Catalog.h"
#include "BO.Question.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.OPF.h"
#include "Payroll.Seed.h"
#include "TA.BO.UI.h"
#include "TA.Session.h"

namespace {

using TASession::AddMinutes;
using TASession::TimeOfDay;

// A session's screen: the binding's rows under the screen's object, saved as
// a binding saves.
class TSessionScreen {
public:
    // Opens the session's row by code, places the screen's object over the same records and then
    // swaps in a text sink, so the rebuild's progress can be read back by the tests.
    TSessionScreen(const IDataSnapBrokerPtr& broker, const QString& code)
    {
        FPersistence = TDataSnapOPFFactory::New(TPersistenceClass::Single, broker, QStringLiteral("TA.WorkSession.OPF"));
        TDBParams params;
        params.Set(QStringLiteral("Code"), TVariant(code));
        FPersistence->Open(params);
        auto store = TDataStore::New(FPersistence->Records());
        store->SetBroker(broker);
        // The object is made through the catalog by its key, so the package's registration is
        // exercised too.
        Session = std::dynamic_pointer_cast<TBO_TA_Session_UI>(TBOFactory::New(QStringLiteral("TA.WorkSession.UI.BO"), store));
        Session->AfterOpen();
        Session->SetProgressSink(Progress);
    }
    void Save()
    {
        try {
            // The object's rules run before the rows are sent, which is where the question is
            // asked and the calendars are rebuilt. An exception from either call reports the save
            // as not applied, so an open transaction is rolled back before the error goes on.
            Session->BeforeApplyUpdates();
            FPersistence->Save();
        } catch (...) {
            Session->AfterApplyUpdates(false);
            throw;
        }
        // Kept outside the try, so an exception while committing isn't followed by a second call
        // that reports failure.
        Session->AfterApplyUpdates(true);
    }
    std::shared_ptr<TBO_TA_Session_UI> Session;
    std::shared_ptr<TProgressTextSink> Progress = std::make_shared<TProgressTextSink>();

private:
    IBOPFPtr FPersistence;
};

// Seeds one session, S08, starting at 08:00 and lasting 540 minutes, and answers Yes to questions
// unless a test overrides it. Its helpers are public because the parameterised cases call Day from
// lambdas outside the class.
class TASessionUITest : public ::testing::Test {
public:
    void SetUp() override
    {
        Db = Seed.Db;
        Broker = TDataSnapBroker::New(Db, TDataSnapSession::Open(Db, "ADMIN"));
        Db->Execute(QStringLiteral("INSERT INTO TA_SESSION (AutoKey, Code, Description, WorkStart, WorkDuration, LogClock, RowVer) VALUES (?, 'S08', 'Day', ?, 540, 1, 1)"),
            { Db->NextValue(QStringLiteral("TA_SESSION")), TimeOfDay(8, 0) });
        Questions->Answer(qb_Yes);
    }
    // A day of the employee under the session as it was: 08:00 to 17:00.
    void Day(const char* employee, TDateTime date, const char* session = "S08")
    {
        // The times are minutes added to the day's midnight: 8 * 60 is 08:00 and 17 * 60 is 17:00,
        // which are 540 minutes apart like the session's duration.
        Db->Execute(QStringLiteral("INSERT INTO TA_CALENDAR (AutoKey, CalDate, Employee, DayType, Session, WorkStart, WorkEnd, WorkDuration, "
                                   "SessionIn1, SessionOut1, LateInBuffer, EarlyOutBuffer, RowVer) VALUES (?, ?, ?, 3, ?, ?, ?, 540, ?, ?, -1, -1, 1)"),
            { Db->NextValue(QStringLiteral("TA_CALENDAR")), date, QString::fromLatin1(employee), QString::fromLatin1(session), AddMinutes(date, 8 * 60),
                AddMinutes(date, 17 * 60), AddMinutes(date, 8 * 60), AddMinutes(date, 17 * 60) });
    }
    // The start of each of the employee's days with a session, by date.
    QString Starts(const char* employee)
    {
        // Each day becomes date, session code and start in minutes after midnight, so 08:00 reads
        // 480 and 09:00 reads 540. One text thus shows both which days were rebuilt and which code
        // they carry.
        QStringList out;
        for (auto r = Db->Open(QStringLiteral("SELECT CalDate, Session, WorkStart FROM TA_CALENDAR WHERE Employee = ? AND Session IS NOT NULL ORDER BY CalDate"),
                 { QString::fromLatin1(employee) });
             !r->Eof(); r->Next())
            out << r->Field(0)->AsDateTime().ToString() + u' ' + r->Field(1)->AsString() + u' '
                    + QString::number(r->Field(2)->AsDateTime().TimeOfDayMs() / 60000);
        return out.join(u';');
    }

    // The session's stored duration.
    QString Rows() { return Seed.Value(QStringLiteral("SELECT WorkDuration FROM TA_SESSION WHERE Code = 'S08'")).AsString(); }

    // Members are initialised in the order they are declared, so Today must stand before Clock,
    // and Questions before Asking, which take them as arguments.
    const TDateTime Today = TDateTime::EncodeDate(2025, 6, 18);
    TAppClockOverride Clock { Today };
    std::shared_ptr<TScriptedQuestions> Questions = std::make_shared<TScriptedQuestions>();
    TQuestionsOverride Asking { Questions };
    TPayrollSeed Seed;
    IDBConnectionPtr Db;
    IDataSnapBrokerPtr Broker;
};

// Two employees with days in two years give four rebuilds from a single question. E2 is inserted
// first to show that the order comes from the query and not from the insertion.
TEST_F(TASessionUITest, ANewStartRebuildsEachEmployeesFutureYearsInOneQuestion)
{
    for (const char* e : { "E2", "E1" }) {
        Day(e, TDateTime::EncodeDate(2025, 6, 17)); // yesterday: kept
        Day(e, TDateTime::EncodeDate(2025, 7, 1));
        Day(e, TDateTime::EncodeDate(2026, 1, 5));
    }
    TSessionScreen screen(Broker, "S08");
    // Start and end both move by an hour, so the day still lasts 540 minutes and only the start
    // tells a rebuilt day from an old one.
    screen.Session->SetWorkStart(TimeOfDay(9, 0));
    screen.Session->SetFieldValue(QStringLiteral("WorkEnd"), TVariant(TimeOfDay(18, 0)));
    screen.Save();

    EXPECT_EQ(Questions->Texts(), QStringList { "Session has existing schedules. Do you want to reset all existing future schedules?" });
    EXPECT_EQ(screen.Progress->Captions, QStringList { "Reset Schedule" });
    // Employee comes before year in the order: both years of E1 are done before E2 begins.
    EXPECT_EQ(screen.Progress->Texts, (QStringList { "Resetting all existing future schedules for employee (E1) year (2025)",
                                          "Resetting all existing future schedules for employee (E1) year (2026)",
                                          "Resetting all existing future schedules for employee (E2) year (2025)",
                                          "Resetting all existing future schedules for employee (E2) year (2026)" }));
    for (const char* e : { "E1", "E2" })
        EXPECT_EQ(Starts(e), "2025-06-17 S08 480;2025-07-01 S08 540;2026-01-05 S08 540") << e;
    EXPECT_EQ(Rows(), "540");
}

// One case of a save that must not ask: Days inserts the calendar rows, Change edits the session,
// and Name becomes the last part of the test's name.
struct TNoRebuild {
    std::string Name;
    std::function<void(TASessionUITest&)> Days;
    std::function<void(TBO_TA_Session_UI&)> Change;
};

class TASessionUINoRebuildTest : public TASessionUITest, public ::testing::WithParamInterface<TNoRebuild> {};

// Nothing is asked and no calendar changes when the change touches no
// schedule or no future day uses the session.
TEST_P(TASessionUINoRebuildTest, AsksNothing)
{
    GetParam().Days(*this);
    // Taken after the case has added its days and before the session is edited, so any rewritten
    // start or code would show as a difference.
    const QString before = Starts("E1");
    TSessionScreen screen(Broker, "S08");
    GetParam().Change(*screen.Session);
    screen.Save();
    EXPECT_TRUE(Questions->Texts().isEmpty());
    EXPECT_TRUE(screen.Progress->Texts.isEmpty());
    EXPECT_EQ(Starts("E1"), before);
}

// The cases leave the rule at different points. The first has a future day but changes no schedule
// field, so no search is made; the second changes the start, but its only day is 17 June and the
// search begins at 18 June.
INSTANTIATE_TEST_SUITE_P(ta, TASessionUINoRebuildTest,
    ::testing::Values(TNoRebuild { "DescriptionAndColourOnly", [](TASessionUITest& t) { t.Day("E1", TDateTime::EncodeDate(2025, 7, 1)); },
                          [](TBO_TA_Session_UI& s) {
                              s.SetDescription(QStringLiteral("Office day"));
                              s.SetColor(255);
                          } },
        TNoRebuild { "OnlyPastDays", [](TASessionUITest& t) { t.Day("E1", TDateTime::EncodeDate(2025, 6, 17)); },
            [](TBO_TA_Session_UI& s) { s.SetWorkStart(TimeOfDay(9, 0)); } }),
    [](const ::testing::TestParamInfo<TNoRebuild>& info) { return info.param.Name; });

// The code and the times change in the same save, so the search has to use the code as loaded,
// S08, while the session object already says S09.
TEST_F(TASessionUITest, ARenamedSessionFindsItsDaysByTheOldCode)
{
    Day("E1", TDateTime::EncodeDate(2025, 7, 1));
    TSessionScreen screen(Broker, "S08");
    screen.Session->SetCode(QStringLiteral("S09"));
    screen.Session->SetWorkStart(TimeOfDay(9, 0));
    screen.Session->SetFieldValue(QStringLiteral("WorkEnd"), TVariant(TimeOfDay(18, 0)));
    screen.Save();
    // A single progress text proves that the day was found; a search by S09 would have found
    // nothing and reported nothing.
    EXPECT_EQ(screen.Progress->Texts.size(), 1);
    // Rebuilt, then carried to the new code with the session.
    EXPECT_EQ(Starts("E1"), "2025-07-01 S09 540");
}

TEST_F(TASessionUITest, DecliningKeepsTheCalendarsAndSavesTheSession)
{
    Day("E1", TDateTime::EncodeDate(2025, 7, 1));
    auto no = std::make_shared<TScriptedQuestions>();
    no->Answer(qb_No);
    // Takes the place of the fixture's Yes for this test, so the one question asked is answered
    // No.
    TQuestionsOverride declining(no);
    TSessionScreen screen(Broker, "S08");
    screen.Session->SetWorkStart(TimeOfDay(9, 0));
    screen.Session->SetFieldValue(QStringLiteral("WorkEnd"), TVariant(TimeOfDay(18, 0)));
    screen.Save();
    EXPECT_EQ(no->Texts().size(), 1);
    // The day still starts at 480 while the session now starts at 09:00: declining skips the
    // rebuild but doesn't stop the save.
    EXPECT_EQ(Starts("E1"), "2025-07-01 S08 480");
    EXPECT_EQ(Rows(), "540");
}

// The rebuilt calendars and the session stand or fall together: a session
// the server refuses leaves the calendars as they were.
TEST_F(TASessionUITest, ARefusedSessionLeavesTheCalendarsAsTheyWere)
{
    Day("E1", TDateTime::EncodeDate(2025, 7, 1));
    TSessionScreen screen(Broker, "S08");
    screen.Session->SetWorkStart(TimeOfDay(9, 0));
    screen.Session->SetFieldValue(QStringLiteral("WorkEnd"), TVariant(TimeOfDay(18, 0)));
    // The break starts exactly at the new work start of 09:00, which the save refuses. The refusal
    // has to come after the rebuild, or the test would not show anything being undone.
    screen.Session->SetFieldValue(QStringLiteral("BreakStartTime1"), TVariant(TimeOfDay(9, 0)));
    screen.Session->SetFieldValue(QStringLiteral("BreakEndTime1"), TVariant(TimeOfDay(9, 30)));
    try {
        screen.Save();
        // Reached only if the save goes through; FAIL records the failure and returns from the
        // test.
        FAIL() << "a break at the work start was accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Break Start 1 must be between Work Start & Work End");
    }
    // One progress text shows that the calendar rebuild had already run when the session was
    // refused, so the old start below is the result of a rollback.
    EXPECT_EQ(screen.Progress->Texts.size(), 1);
    // The rule must not leave its transaction open after a failed save.
    EXPECT_FALSE(Db->InTransaction());
    EXPECT_EQ(Starts("E1"), "2025-07-01 S08 480");
    EXPECT_EQ(Rows(), "540");
}

// --- Locations -----------------------------------------------------------------

class TALocationUITest : public ::testing::Test {
protected:
    // Builds a single location in memory, with no database: dated yesterday, with radius 100 and a
    // coordinate, presented to the object as already saved.
    void SetUp() override
    {
        auto rows = TMemDataSet::New(QStringLiteral("Main"));
        const std::pair<const char*, TFieldType> fields[] = { { "AutoKey", TFieldType::BigInt }, { "CalDate", TFieldType::Date },
            { "Employee", TFieldType::String }, { "Description", TFieldType::String }, { "Radius", TFieldType::Integer },
            { "GeoCoordinate", TFieldType::String }, { "GUID", TFieldType::String }, { "DayOfTheWeek", TFieldType::String },
            { "UpdateStatus", TFieldType::Integer } };
        for (const auto& [name, type] : fields) {
            TFieldDef d;
            d.Name = QString::fromLatin1(name);
            d.DataType = type;
            // Only text fields are given a size; the other types take 0.
            d.Size = type == TFieldType::String ? 60 : 0;
            rows->AddField(d);
        }
        rows->SetLogChanges(true);
        rows->Append();
        rows->SetValue(QStringLiteral("AutoKey"), TVariant(int64_t(1)));
        rows->SetValue(QStringLiteral("GUID"), TVariant(QStringLiteral("{Y}")));
        rows->SetValue(QStringLiteral("CalDate"), TVariant(Today.AddDays(-1)));
        rows->SetValue(QStringLiteral("Radius"), TVariant(100));
        rows->SetValue(QStringLiteral("GeoCoordinate"), TVariant(QStringLiteral("3.1,101.6")));
        rows->Post();
        // Folds the appended row into the saved state, so the object meets it as an existing
        // record and not as a new one.
        rows->MergeChangeLog();
        rows->First();
        Location = std::dynamic_pointer_cast<TBO_TA_Location_UI>(TBOFactory::New(QStringLiteral("TA.WorkLocation.UI.BO"), TDataStore::New(rows)));
        // Stops the setup if the catalog gave no object of the expected class, before the pointer
        // is used.
        ASSERT_TRUE(Location);
        Location->AfterOpen();
    }
    // Runs one edit and returns the message it was refused with, or a fixed text when it went
    // through, so both outcomes can be compared in one line.
    template <class F>
    static QString Refusal(F step)
    {
        try {
            step();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("(accepted)");
    }
    const TDateTime Today = TDateTime::EncodeDate(2025, 6, 18);
    TAppClockOverride Clock { Today };
    std::shared_ptr<TBO_TA_Location_UI> Location;
};

TEST_F(TALocationUITest, AYesterdaysLocationKeepsItsPlace)
{
    // Moving the location to tomorrow is refused too, because the saved date decides and not the
    // new one.
    EXPECT_EQ(Refusal([&] { Location->SetCalDate(Today.AddDays(1)); }), "Cannot set or modify location for past dates.");
    EXPECT_EQ(Refusal([&] { Location->SetRadius(500); }), "Cannot set or modify location for past dates.");
    EXPECT_EQ(Location->GetCalDate(), Today.AddDays(-1));
    EXPECT_EQ(Location->GetRadius(), 100);
    EXPECT_EQ(Location->GetFieldValue(QStringLiteral("GeoCoordinate")).AsString(), "3.1,101.6");
    // The item object is checked as well as the record, since a refusal has to put back both.
    EXPECT_EQ(Location->GetItems().at("{Y}")->GetRadius(), 100);
    // The description isn't among the values compared for a past location, so this edit passes.
    EXPECT_EQ(Refusal([&] { Location->SetDescription(QStringLiteral("Port Klang")); }), "(accepted)");
}

TEST_F(TALocationUITest, ANewLocationCannotBeDatedInThePast)
{
    // The appended record has no saved counterpart, so the rule for new locations applies and not
    // the one for past ones.
    Location->Append();
    EXPECT_EQ(Refusal([&] { Location->SetCalDate(Today.AddDays(-7)); }), "Cannot set or modify location for past dates.");
    // The refused date, 11 June, has been replaced by today, 18 June, and the record stays open to
    // editing: the next line moves it to 25 June.
    EXPECT_EQ(Location->GetCalDate(), Today);
    EXPECT_EQ(Refusal([&] { Location->SetCalDate(Today.AddDays(7)); }), "(accepted)");
}

} // namespace
