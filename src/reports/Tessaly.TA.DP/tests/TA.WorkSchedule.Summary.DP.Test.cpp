// The work-schedule summary: the whole weeks that cover a month, the
// employees with a chosen session or without any, and the session colours.

#include "TA.DP.Fixture.h"

#include "TA.WorkSchedule.Summary.DP.h"

namespace {

// Each case gives a month with the Monday and the Sunday that must enclose it. February 2021 is
// the tightest, exactly four weeks with no day added at either end; September 2024 starts on a
// Sunday and ends on a Monday, so it needs six weeks, 42 days, from 26 August to 6 October.
TEST(WorkScheduleSummaryPeriod, TheWholeWeeksCoveringTheMonth)
{
    const struct {
        int Year, Month;
        TDateTime From, To;
    } cases[] = {
        { 2024, 2, TDateTime::EncodeDate(2024, 1, 29), TDateTime::EncodeDate(2024, 3, 3) },   // Thursday to Thursday, leap year
        { 2021, 2, TDateTime::EncodeDate(2021, 2, 1), TDateTime::EncodeDate(2021, 2, 28) },   // Monday to Sunday
        { 2023, 12, TDateTime::EncodeDate(2023, 11, 27), TDateTime::EncodeDate(2023, 12, 31) }, // ends on a Sunday
        { 2024, 9, TDateTime::EncodeDate(2024, 8, 26), TDateTime::EncodeDate(2024, 10, 6) },  // starts on a Sunday
    };
    for (const auto& c : cases) {
        const auto [from, to] = TDP_WorkSchedule_Summary::Period(c.Year, c.Month);
        EXPECT_EQ(from, c.From) << c.Year << "-" << c.Month;
        EXPECT_EQ(to, c.To) << c.Year << "-" << c.Month;
    }
    // Year 0 and the months just outside 1 to 12 must raise an error rather than give a period.
    for (const auto& [year, month] : { std::pair { 0, 1 }, { 2024, 0 }, { 2024, 13 } })
        EXPECT_THROW(TDP_WorkSchedule_Summary::Period(year, month), EDataProcessorError) << year << "-" << month;
}

// The employees and calendars are made once for the suite and the tests only read them, so a row
// added here can change the day counts that the cases below expect.
class WorkScheduleSummary : public TAReportTest {
protected:
    static void SetUpTestSuite()
    {
        TAReportTest::SetUpTestSuite();
        auto hr = Hr();
        hr.Employee({ .Code = "W1", .Branch = "HQ", .HRGroup = "G1" });
        hr.Employee({ .Code = "W2", .Branch = "HQ", .HRGroup = "G2" });
        hr.Employee({ .Code = "W3", .Branch = "KL", .HRGroup = "G1" });
        hr.Employee({ .Code = "W4", .Branch = "HQ", .HRGroup = "G1" });
        auto& ta = Ta();
        ta.Session("W-A", 9, 0, 540);
        ta.Session("W-B", 8, 0, 540);
        ta.Session("GONE", 7, 0, 480);
        // These weeks run one day past the period at both ends: 28 January and 4 March lie outside
        // 29 January to 3 March, so W1 must be listed with 35 days, not 37.
        ta.Weeks("W1", D(2024, 1, 28), D(2024, 3, 4), "W-A");
        ta.Weeks("W2", D(2024, 2, 1), D(2024, 2, 29), "W-B");
        // The day is given its session before the session is deleted, which leaves a calendar day
        // that names a session without a row in TA_SESSION.
        ta.Day("W2", D(2024, 3, 2), 3, "GONE");
        Seed().Db->Execute(QStringLiteral("DELETE FROM TA_SESSION WHERE Code = 'GONE'"));
        for (TDateTime d = D(2024, 2, 1); d <= D(2024, 2, 29); d = d.AddDays(1))
            ta.Day("W3", d, d.Day() == 15 ? 2 : 1);
        // 5 March lies after the period, so this day must neither list W3 under W-A nor take it
        // off the list of employees without any session.
        ta.Day("W3", D(2024, 3, 5), 3, "W-A");
    }

    // The parameters come by value, so adding the year and the month leaves the caller's case
    // unchanged.
    static IDataProcessorPtr Month(TParams more = {})
    {
        more.push_back({ "Year", TValueInteger::New(2024) });
        more.push_back({ "Month", TValueInteger::New(2) });
        return Run("TA.WorkSchedule.Summary.DP", more);
    }
    // The employees listed and their number of days.
    static QString Employees(const IMemDataSetPtr& main)
    {
        // The map sorts by employee code, so the text does not depend on the order of the rows; 35
        // days of W1 and 30 of W2 give "W1:35 W2:30".
        std::map<QString, int> days;
        for (main->First(); !main->Eof(); main->Next())
            ++days[main->FieldByName("Employee")->AsString()];
        QStringList out;
        for (const auto& [e, n] : days)
            out << QStringLiteral("%1:%2").arg(e).arg(n);
        return out.join(u' ');
    }
};

TEST_F(WorkScheduleSummary, EmployeesAndTheirDays)
{
    const struct {
        const char* Name;
        TParams Params;
        const char* Listed;
    } cases[] = {
        // W1: five whole weeks; W2: February and the day of the session
        // that went; W3: February's rest days; W4 has no calendar.
        { "every employee with days in the weeks", {}, "W1:35 W2:30 W3:29" },
        { "a session: its employees and only their days of it", { { "Session", Codes({ "W-A" }) } }, "W1:25" },
        { "without any session, whatever the session list says", { { "WithoutSchedule", TValueBoolean::New(true) }, { "Session", Codes({ "W-B" }) } },
            "W3:29" },
        { "a branch and a group", { { "Branch", Codes({ "HQ" }) }, { "HRGroup", Codes({ "G1" }) } }, "W1:35" },
    };
    for (const auto& c : cases) {
        const auto dp = Month(c.Params);
        const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
        EXPECT_EQ(Employees(main), QString::fromLatin1(c.Listed)) << c.Name;
        // The "Employee" data set must hold the same employees as "Main": the check of each code
        // finds one too many, the comparison with the number of colons finds one missing.
        QStringList employees;
        const IMemDataSetPtr employee = dp->GetDataItems().Get("Employee");
        for (employee->First(); !employee->Eof(); employee->Next())
            employees << QStringLiteral("%1:").arg(employee->FieldByName("Code")->AsString());
        employees.sort();
        for (const QString& e : employees)
            EXPECT_TRUE(QString::fromLatin1(c.Listed).contains(e)) << c.Name << " " << e.toStdString();
        EXPECT_EQ(employees.size(), QString::fromLatin1(c.Listed).count(u':')) << c.Name;
    }
}

TEST_F(WorkScheduleSummary, DaysInDateOrderWithTheSessionColour)
{
    const auto dp = Month({ { "Employee", Codes({ "W1", "W2" }) } });
    EXPECT_EQ(dp->GetTitle(), "Feb 2024");
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    main->First();
    EXPECT_EQ(main->FieldByName("CalDate")->AsDate(), D(2024, 1, 29));
    TDateTime last;
    for (; !main->Eof(); main->Next()) {
        // Both employees have rows on the same dates in February, so equal neighbours pass and a
        // step back fails.
        EXPECT_LE(last, main->FieldByName("CalDate")->AsDate());
        last = main->FieldByName("CalDate")->AsDate();
    }
    EXPECT_EQ(last, D(2024, 3, 3));
    // Reading the colour from the table keeps the test independent of the value the fixture gives
    // a new session.
    const IDSPtr colour = Seed().Db->Open("SELECT Color FROM TA_SESSION WHERE Code = 'W-B'");
    const struct {
        const char* Employee;
        TDateTime Date;
        const char* DayType;
        const char* Session;
        QString Color;
    } cases[] = {
        { "W2", D(2024, 2, 5), "3", "W-B", colour->Field(0)->AsString() },
        { "W2", D(2024, 2, 3), "1", "", QString() },
        { "W2", D(2024, 3, 2), "3", "GONE", QString() }, // the session no longer exists
    };
    for (const auto& c : cases) {
        // A row that is not found ends the test here, as the checks below would otherwise read
        // whatever row the data set stands on.
        ASSERT_TRUE(main->Locate("Employee;CalDate", { TVariant(c.Employee), TVariant(c.Date) })) << c.Session;
        EXPECT_EQ(main->FieldByName("DayType")->AsString(), QString::fromLatin1(c.DayType)) << c.Session;
        EXPECT_EQ(main->FieldByName("Session")->AsString(), QString::fromLatin1(c.Session)) << c.Session;
        EXPECT_EQ(main->FieldByName("Color")->AsString(), c.Color) << c.Session;
    }
    EXPECT_THROW(Run("TA.WorkSchedule.Summary.DP", { { "Year", TValueInteger::New(2024) }, { "Month", TValueInteger::New(13) } }), EDataProcessorError);
}

} // namespace
