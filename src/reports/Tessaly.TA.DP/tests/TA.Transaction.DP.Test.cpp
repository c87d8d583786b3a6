// The attendance transaction listing, and what it shares with the summary:
// the employees chosen by code and code table, the period and its check,
// over transactions the clock-log processor made.

#include "TA.DP.Fixture.h"

namespace {

// The clock data is made once for the whole suite and the tests merely run reports over it, so
// they do not depend on each other's order. A change to one employee's days can shift the expected
// rows of several cases.
class AttendanceTransactions : public TAReportTest {
protected:
    static void SetUpTestSuite()
    {
        TAReportTest::SetUpTestSuite();
        auto hr = Hr();
        // Branch, department and group are spread so that each filter picks a different set: HQ is
        // T1, T2 and T4, ACC is T1, T3 and T4, G2 is T3 and T4. No employee is given a category,
        // which the case of a code nobody has relies on.
        hr.Employee({ .Code = "T1", .Name = "First", .Branch = "HQ", .Department = "ACC", .HRGroup = "G1" });
        hr.Employee({ .Code = "T2", .Branch = "HQ", .Department = "OPS", .HRGroup = "G1" });
        hr.Employee({ .Code = "T3", .Branch = "KL", .Department = "ACC", .HRGroup = "G2" });
        hr.Employee({ .Code = "T4", .Branch = "HQ", .Department = "ACC", .HRGroup = "G2" });
        hr.Employee({ .Code = "T5", .Branch = "KL", .Department = "OPS" });
        auto& ta = Ta();
        // The session runs from 09:00 for 540 minutes, to 18:00. Measured against it, in at 09:30
        // is 30 minutes late, out at 17:00 is an hour early and out at 19:00 is an hour over.
        ta.Session("T-S", 9, 0, 540);
        // A planned day without a clock pair is what makes T1 absent on Wednesday. T5 is left out
        // here and gets its single day further down.
        for (const char* e : { "T1", "T2", "T3", "T4" })
            ta.Weeks(QLatin1String(e), D(2024, 3, 4), D(2024, 3, 6), "T-S");
        // T1: late and overtime on Monday, early on Tuesday, absent on
        // Wednesday.
        ta.OvertimePair("T1", D(2024, 3, 4), "09:30", "19:00");
        ta.Pair("T1", D(2024, 3, 5), "09:00", "17:00");
        // T2: overtime posted on Monday, cancelled on Tuesday.
        ta.OvertimePair("T2", D(2024, 3, 4), "09:00", "20:00");
        ta.OvertimePair("T2", D(2024, 3, 5), "09:00", "19:00");
        ta.Pair("T2", D(2024, 3, 6), "09:00", "18:00");
        // T3: overtime nobody decided on.
        ta.OvertimePair("T3", D(2024, 3, 4), "09:00", "18:30");
        ta.Pair("T3", D(2024, 3, 5), "09:00", "18:00");
        ta.Pair("T3", D(2024, 3, 6), "09:00", "18:00");
        // T4: late on Monday, since left.
        ta.Pair("T4", D(2024, 3, 4), "09:15", "18:00");
        ta.Pair("T4", D(2024, 3, 5), "09:00", "18:00");
        ta.Pair("T4", D(2024, 3, 6), "09:00", "18:00");
        // T5: clocked in on Thursday and never out.
        ta.Day("T5", D(2024, 3, 7), 3, "T-S");
        // This open clock-in makes any period that includes the 7th fail the check, whichever
        // employees are chosen. The listing tests therefore end their periods on the 6th or
        // earlier.
        ta.ClockIn("T5", { TAAt(D(2024, 3, 7), "09:00") });
        // Processing has to come before the overtime decisions, which apply to the transactions it
        // makes, and has to reach the 7th for T5's incomplete record to exist. The overtime of T1
        // and T3 is deliberately left without a decision.
        EXPECT_EQ(ta.Process(D(2024, 3, 4), D(2024, 3, 7)), 0);
        ta.AssignOvertime("T2", D(2024, 3, 4));
        ta.AssignOvertime("T2", D(2024, 3, 5), "CC");
        // Runs after processing, so T4's transactions are already there when the employee turns
        // inactive; the listing must still show them.
        Seed().Db->Execute(QStringLiteral("UPDATE HR_EMP SET IsActive = 0, ResignDate = ? WHERE Code = 'T4'"), { D(2024, 3, 31) });
    }

    // Both days are in March 2024 and both belong to the period. Other filters come in through the
    // by-value list, so a caller's own list stays unchanged.
    static TParams Period(int from, int to, TParams more = {})
    {
        more.push_back({ "DateFrom", Date(D(2024, 3, from)) });
        more.push_back({ "DateTo", Date(D(2024, 3, to)) });
        return more;
    }

    // "employee day type disposition" of each listed transaction.
    static QStringList Listed(const TParams& params)
    {
        // Rows keep the order of "Main", so comparing lists checks the sorting too. An undecided
        // transaction has a blank PIType; the outer trim then removes the separating space,
        // leaving "T1 4 1" beside "T2 4 1 OT".
        QStringList rows;
        const IMemDataSetPtr main = Run("TA.Transaction.DP", params)->GetDataItems().Get("Main");
        for (main->First(); !main->Eof(); main->Next())
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(main->FieldByName("Employee")->AsString())
                        .arg(main->FieldByName("TransDate")->AsDate().Day())
                        .arg(main->FieldByName("TransType")->AsInteger())
                        .arg(main->FieldByName("PIType")->AsString().trimmed())
                        .trimmed();
        return rows;
    }
};

TEST_F(AttendanceTransactions, ReasonActionPeriodAndSelection)
{
    // The third number is the type: 1 overtime, 2 late in, 3 early out, 4 absent. Rows run by
    // employee, day and type, so T1's Monday gives two rows, overtime first.
    const QStringList all { "T1 4 1", "T1 4 2", "T1 5 3", "T1 6 4", "T2 4 1 OT", "T2 5 1 CC", "T3 4 1", "T4 4 2" };
    // Values within one list are alternatives, while separate lists must all match: T1 and T3 with
    // branch HQ leaves T1, as T3 is in KL. The order of values does not matter, since reasons 3
    // and 2 still list T1's late row before the early one. Action 0 means undecided, 3 and 4 cover
    // posted and cancelled.
    const struct {
        const char* Name;
        TParams Params;
        QStringList Rows;
    } cases[] = {
        { "everything of the period, overtime before the late arrival of the same day", Period(4, 6), all },
        { "the overtime nobody decided on", Period(4, 6, { { "Reason", Numbers({ 1 }) }, { "Action", Numbers({ 0 }) } }), { "T1 4 1", "T3 4 1" } },
        { "posted as overtime or cancelled, of any type", Period(4, 6, { { "Action", Numbers({ 3, 4 }) } }), { "T2 4 1 OT", "T2 5 1 CC" } },
        { "late and early", Period(4, 6, { { "Reason", Numbers({ 3, 2 }) } }), { "T1 4 2", "T1 5 3", "T4 4 2" } },
        { "a transaction on the last day is listed, the day after is not", Period(5, 5), { "T1 5 3", "T2 5 1 CC" } },
        { "a branch, the employee who left too", Period(4, 6, { { "Branch", Codes({ "HQ" }) } }),
            { "T1 4 1", "T1 4 2", "T1 5 3", "T1 6 4", "T2 4 1 OT", "T2 5 1 CC", "T4 4 2" } },
        { "lists combine: codes and a branch", Period(4, 6, { { "Employee", Codes({ "T1", "T3" }) }, { "Branch", Codes({ "HQ" }) } }),
            { "T1 4 1", "T1 4 2", "T1 5 3", "T1 6 4" } },
        { "department and group", Period(4, 6, { { "Department", Codes({ "ACC" }) }, { "Group", Codes({ "G2" }) } }), { "T3 4 1", "T4 4 2" } },
        { "a code nobody has", Period(4, 6, { { "Category", Codes({ "NONE" }) } }), {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Listed(c.Params), c.Rows) << c.Name;
}

// The listing carries the employee's attributes and the day's session; the
// parameters come back as "Parameter".
TEST_F(AttendanceTransactions, RowsCarryTheEmployeeAndTheDay)
{
    // Reason 2 is needed for a single row, because T1 also has overtime on the same Monday.
    const auto dp = Run("TA.Transaction.DP", Period(4, 4, { { "Employee", Codes({ "T1" }) }, { "Reason", Numbers({ 2 }) } }));
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    ASSERT_EQ(main->RecordCount(), 1);
    // Duration is the 30 minutes from 09:00 to the clock-in at 09:30. Dates read as text come out
    // year first, unlike the day-first dates of the title checked below.
    const struct {
        const char* Field;
        const char* Value;
    } fields[] = { { "Name", "First" }, { "Branch", "HQ" }, { "HRGroup", "G1" }, { "Department", "ACC" }, { "Session", "T-S" },
        { "Duration", "30" }, { "AdjAllowable", "30" }, { "PostDate", "2024-03-04" } };
    for (const auto& f : fields)
        EXPECT_EQ(main->FieldByName(QLatin1String(f.Field))->AsString(), QString::fromLatin1(f.Value)) << f.Field;
    EXPECT_EQ(dp->GetTitle(), "04/03/2024 till 04/03/2024");
    const IMemDataSetPtr parameter = dp->GetDataItems().Get("Parameter");
    EXPECT_EQ(parameter->FieldByName("Employee")->AsString(), "T1");
    EXPECT_EQ(parameter->FieldByName("Reason")->AsString(), "2");
    EXPECT_EQ(parameter->FieldByName("DateTo")->AsDate(), D(2024, 3, 4));
    // An action number outside the known ones is refused with an exception, not treated as a
    // filter that matches nothing.
    EXPECT_THROW(Run("TA.Transaction.DP", Period(4, 6, { { "Action", Numbers({ 5 }) } })), EDataProcessorError);
}

// Both reports over clock data refuse a period without a start, a start
// after the end, and a period holding anybody's incomplete clock record,
// before any report data is made; the day after the period does not count.
TEST_F(AttendanceTransactions, ThePeriodIsCheckedFirst)
{
    // The dates in the message are those of the requested period, 4 to 7 March, not the date of
    // the incomplete record, which is the 7th alone.
    const QString incomplete = QStringLiteral("Cannot view report. There are still records with error from 04/03/2024 to 07/03/2024.\r\n"
                                              "Please fix the errors in Zire Dizev.");
    // The cases sit on both edges: equal dates pass while a start one day later than the end does
    // not, and T5's record on the 7th blocks a period ending that day but not one ending on the
    // 6th. Choosing T1 alone does not lift the block.
    const struct {
        const char* Name;
        TParams Params;
        QString Message; // empty: passes
    } cases[] = {
        { "no start", { { "DateTo", Date(D(2024, 3, 6)) } }, QStringLiteral("Date from cannot leave blank") },
        { "start after end", Period(6, 5), QStringLiteral("Date from must be earlier than date to") },
        { "one day", Period(5, 5), QString() },
        { "the incomplete record of another employee", Period(4, 7, { { "Employee", Codes({ "T1" }) } }), incomplete },
        { "incomplete the day after the period", Period(4, 6, { { "Employee", Codes({ "T1" }) } }), QString() },
    };
    for (const char* key : { "TA.Transaction.DP", "TA.Summary.DP" })
        for (const auto& c : cases) {
            // Declared inside the loop so that a message from one run cannot be taken for the next
            // one's; it stays empty when the report runs through.
            QString message;
            try {
                Run(QLatin1String(key), c.Params);
            } catch (const EUserError& e) {
                // Just EUserError is turned into a message to compare; an exception of an
                // unrelated type leaves the test and fails it.
                message = e.Message();
            }
            EXPECT_EQ(message, c.Message) << key << ": " << c.Name;
        }
}

} // namespace
