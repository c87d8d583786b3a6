// Leave attendance over a period: each employee's window of employment in
// it, the rest days and public holidays of his calendar there, the leave
// posted in the period per leave type (one column per code, in code order,
// the code bound), and the exact totals and rate.

#include "Leave.DP.Fixture.h"

namespace {

class LeaveAttendance : public LeaveReportTest {
protected:
    static void SetUpTestSuite()
    {
        Employee("LA-FULL", D(2020, 1, 1));
        for (int day : { 6, 13, 20, 27 })
            CalendarDay("LA-FULL", D(2024, 1, day), 1);
        CalendarDay("LA-FULL", D(2024, 1, 25), 2);
        CalendarDay("LA-FULL", D(2024, 1, 28), 4); // a special-rate rest day is worked
        CalendarDay("LA-FULL", D(2024, 1, 2), 3);
        CalendarDay("LA-FULL", D(2024, 2, 3), 1); // outside the period
        Apply("LA-FULL", D(2024, 1, 10), "AL");
        Apply("LA-FULL", D(2024, 1, 11), "AL");
        Apply("LA-FULL", D(2024, 1, 15), "MC", "0.5");
        Apply("LA-FULL", D(2024, 2, 1), "AL");                        // posted after the period
        Apply("LA-FULL", D(2024, 1, 30), "MC", "1", D(2024, 2, 2));   // taken in it, posted after

        Employee("LA-GONE", D(2020, 1, 1), D(2023, 12, 31));
        Employee("LA-DAY1", D(2020, 1, 1), D(2024, 1, 1));
        Employee("LA-LATE", D(2024, 2, 5));
        Apply("LA-LATE", D(2024, 2, 6), "AL", "1", D(2024, 1, 31));
        Employee("LA-LEFT", D(2020, 1, 1), D(2024, 1, 10));
        CalendarDay("LA-LEFT", D(2024, 1, 6), 1);
        CalendarDay("LA-LEFT", D(2024, 1, 13), 1); // after he left
        Apply("LA-LEFT", D(2024, 1, 8), "AL", "1", D(2024, 1, 20));
    }

    static IDataProcessorPtr January(const TParams& more = {})
    {
        TParams params { { "DateFrom", Date(2024, 1, 1) }, { "DateTo", Date(2024, 1, 31) },
            { "Employee", Codes({ "LA-FULL", "LA-GONE", "LA-DAY1", "LA-LATE", "LA-LEFT" }) } };
        params.insert(params.end(), more.begin(), more.end());
        return Run("Leave.Attendance.DP", params);
    }
};

TEST_F(LeaveAttendance, FiguresOfEachWindow)
{
    const auto dp = January();
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    const QStringList figures { "PH", "RD", "NWDTotal", "WD", "C1", "C2", "LVTotal", "Attended", "Rate" };
    struct TCase {
        const char* Employee;
        const char* Expected; // PH, RD, NWDTotal, WD, AL, MC, LVTotal, Attended, Rate
    };
    const TCase cases[] = {
        // 31 days less 1 public holiday and 4 rest days; 2 days and a half
        // of leave: 23.5 of 26 days, the rate kept to eight decimals.
        { "LA-FULL", "1,4,5,26,2,0.5,2.5,23.5,90.38461538" },
        // Resigned on the first day: a window of one day.
        { "LA-DAY1", "0,0,0,1,0,0,0,1,100" },
        // Joined after the period: no days, but the leave posted in it counts.
        { "LA-LATE", "0,0,0,0,1,0,1,-1,0" },
        // Left on the 10th: his window's rest day only; leave posted after
        // he left still counts.
        { "LA-LEFT", "0,1,1,9,1,0,1,8,88.88888889" },
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Row(main, "Employee", c.Employee, figures), QLatin1String(c.Expected)) << c.Employee;
    // Resigned before the period: not listed.
    EXPECT_EQ(main->RecordCount(), 4);
    EXPECT_EQ(dp->GetTitle(), "01/01/2024 till 31/01/2024");

    // The employee's details follow his row.
    ASSERT_TRUE(main->Locate("Employee", { TVariant("LA-LEFT") }));
    EXPECT_EQ(Column(dp->GetDataItems().Get("Employee"), "ResignDate"), "2024-01-10");

    // Without the lookups (as the payslip asks): the same figures, and no
    // records or code tables made.
    const auto bare = January({ { "Lookups", TValueBoolean::New(false) } });
    for (const TCase& c : cases)
        EXPECT_EQ(Row(bare->GetDataItems().Get("Main"), "Employee", c.Employee, figures), QLatin1String(c.Expected)) << c.Employee;
    for (const char* lookup : { "Employee", "Branch", "Department", "Task" })
        EXPECT_FALSE(bare->GetDataItems().Find(QLatin1String(lookup))) << lookup;
    EXPECT_TRUE(bare->GetDataItems().Find(QStringLiteral("Header")));
}

// The payslip reads "Main" by Employee and the codes of "Header" C1 .. C30:
// every leave type has a column, in code order, whatever its state; types
// beyond the thirtieth still count in the total.
TEST_F(LeaveAttendance, ColumnsOfFiveAndOfThirtyThreeLeaveTypes)
{
    {
        // The fifth code holds a quote: it is bound, never statement text.
        TScopedLeaveTypes fifth({ "ZZ'X" }, false, false);
        const auto dp = January();
        const IMemDataSetPtr header = dp->GetDataItems().Get("Header");
        EXPECT_EQ(Row(header, "C1", "AL", { "C1", "C2", "C3", "C4", "C5", "C6", "C30" }), "AL,MC,T/O,UL,ZZ'X,,");
        EXPECT_EQ(header->FieldCount(), 30);
        EXPECT_EQ(Column(dp->GetDataItems().Get("Parameter"), "ColUsed"), "5");
        const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
        EXPECT_EQ(Row(main, "Employee", "LA-FULL", { "C5", "C6", "C30" }), "0,0,0");
        EXPECT_FALSE(main->FindField("C31"));
    }
    {
        QStringList codes;
        for (int i = 1; i <= 29; ++i)
            codes << QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0'));
        TScopedLeaveTypes many(codes);
        const auto dp = January();
        const IMemDataSetPtr header = dp->GetDataItems().Get("Header");
        EXPECT_EQ(Row(header, "C1", "A01", { "C29", "C30" }), "A29,AL");
        EXPECT_EQ(Column(dp->GetDataItems().Get("Parameter"), "ColUsed"), "30");
        // MC is the 31st column: unnamed in the header, counted in the total.
        const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
        EXPECT_EQ(Row(main, "Employee", "LA-FULL", { "C30", "C31", "C33", "LVTotal", "Attended" }), "2,0.5,0,2.5,23.5");
        EXPECT_FALSE(main->FindField("C34"));
    }
}

TEST_F(LeaveAttendance, OrderAndRefusedPeriods)
{
    EXPECT_EQ(Column(January({ { "SortBy", TValueString::New("Name") } })->GetDataItems().Get("Main"), "Employee"), "LA-DAY1,LA-FULL,LA-LATE,LA-LEFT");
    EXPECT_THROW(January({ { "SortBy", TValueString::New("Name; DROP TABLE HR_EMP") } }), EDataProcessorError);

    // A period not given, or ending before it begins, is refused before any
    // table is made.
    struct TCase {
        TDateTime From, To;
        const char* Message;
    };
    const TCase cases[] = {
        { TDateTime(), TDateTime(), "Give the first and the last day of the report's period" },
        { D(2024, 1, 1), TDateTime(), "Give the first and the last day of the report's period" },
        { D(2024, 2, 1), D(2024, 1, 31), "The report's period ends (31/01/2024) before it begins (01/02/2024)" },
    };
    for (const TCase& c : cases) {
        IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New("Leave.Attendance.DP");
        dp->GetParams().Set("DateFrom", TValueDate::New(c.From));
        dp->GetParams().Set("DateTo", TValueDate::New(c.To));
        EXPECT_TRUE(Raises<EDataProcessorError>([&] { dp->Execute(TDataProcessorBroker::New(GetDb())); }, QLatin1String(c.Message)));
        EXPECT_EQ(dp->GetDataItems().Count(), 0);
    }
}

} // namespace
