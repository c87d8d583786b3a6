// The employee history listing made by key through the real plug-in: the
// entries of the chosen employees and history types, the optional range of
// post dates with both ends inside, the order asked for and the title.

#include "HR.DP.Fixture.h"

namespace {

// The tests only read the five entries seeded here, so they can run in any order. Expected lists
// name entries by description, so a new employee or entry has to be worked into them.
class HistoryListing : public HRReportTest {
protected:
    static void SetUpTestSuite()
    {
        // Must come first, because Hr() dereferences the company that the base creates. This
        // method hides the base's, so GoogleTest would not call that one by itself.
        HRReportTest::SetUpTestSuite();
        auto hr = Hr();
        using P = THRReportSeed::TPerson;
        hr.Employee(P { .Code = "H01", .Branch = "KL", .Department = "ACC" });
        hr.Employee(P { .Code = "H02", .Branch = "PG", .Department = "ACC", .Active = false });
        hr.Employee(P { .Code = "H03", .Branch = "KL", .Department = "HR" });
        hr.History("H01", D(2024, 1, 1), "JOIN", "H01 joined");
        hr.History("H01", D(2024, 6, 30), "PROMOTION", "H01 promoted");
        hr.History("H02", D(2024, 3, 15), "JOIN", "H02 joined");
        // Shares 30 June with H01's promotion, so the date alone does not settle which of the two
        // is listed first.
        hr.History("H03", D(2024, 6, 30), "TRANSFER", "H03 moved");
        // Later than the pinned 1 August 2024, yet expected wherever no end date applies: today
        // does not cap the listing.
        hr.History("H03", D(2024, 12, 31), "PROMOTION", "H03 promoted");
    }
    // Walks "Main" in the order the processor left it, without sorting, so a comparison checks the
    // order as well as the choice.
    static QString Listed(const std::vector<std::pair<const char*, IValuePtr>>& params)
    {
        return Column(Run("HR.HistoryListing.DP", params)->GetDataItems().Get("Main"), "Description");
    }
};

TEST_F(HistoryListing, ChoosesEntries)
{
    const auto on = [](int y, int m, int d) { return IValuePtr(TValueDate::New(D(y, m, d))); };
    const auto yes = TValueBoolean::New(true);
    struct TCase {
        const char* Name;
        std::vector<std::pair<const char*, IValuePtr>> Params;
        const char* Entries;
    };
    // No entry falls on 1 June, so applying the dates without SelectDate would list nothing. 15
    // March and 30 June are themselves post dates, so an exclusive end would lose rows. KL alone
    // would add H03 and ACC alone H02; only H01 passes both.
    const TCase cases[] = {
        { "everything, inactive employees too", {}, "H01 joined,H02 joined,H01 promoted,H03 moved,H03 promoted" },
        { "dates given but not asked for", { { "DateFrom", on(2024, 6, 1) }, { "DateTo", on(2024, 6, 1) } },
            "H01 joined,H02 joined,H01 promoted,H03 moved,H03 promoted" },
        { "both ends inside", { { "SelectDate", yes }, { "DateFrom", on(2024, 3, 15) }, { "DateTo", on(2024, 6, 30) } },
            "H02 joined,H01 promoted,H03 moved" },
        { "only an end", { { "SelectDate", yes }, { "DateTo", on(2024, 3, 15) } }, "H01 joined,H02 joined" },
        { "only a start", { { "SelectDate", yes }, { "DateFrom", on(2024, 12, 31) } }, "H03 promoted" },
        { "asked for without dates", { { "SelectDate", yes } }, "H01 joined,H02 joined,H01 promoted,H03 moved,H03 promoted" },
        { "history types", { { "HistoryType", Codes({ "PROMOTION", "TRANSFER" }) } }, "H01 promoted,H03 moved,H03 promoted" },
        { "branch and department together", { { "Branch", Codes({ "KL" }) }, { "Department", Codes({ "ACC" }) } }, "H01 joined,H01 promoted" },
        { "employee and type", { { "Employee", Codes({ "H03" }) }, { "HistoryType", Codes({ "PROMOTION" }) } }, "H03 promoted" },
        { "by date, then employee", { { "SortBy", TValueString::New("PostDate;Employee") } },
            "H01 joined,H02 joined,H01 promoted,H03 moved,H03 promoted" },
    };
    for (const TCase& c : cases) {
        auto params = c.Params;
        // A case without its own sort gets the description as tie-break, which puts "H01 promoted"
        // before "H03 moved" on 30 June.
        if (std::none_of(params.begin(), params.end(), [](const auto& p) { return QLatin1String(p.first) == u"SortBy"; }))
            params.emplace_back("SortBy", TValueString::New("PostDate;Description"));
        EXPECT_EQ(Listed(params), QString::fromLatin1(c.Entries)) << c.Name;
    }
    // An unaccepted sort field fails the run instead of being ignored.
    EXPECT_THROW(Listed({ { "SortBy", TValueString::New("Salary") } }), EDataProcessorError);
}

TEST_F(HistoryListing, PublishesWithLinksAndTitle)
{
    const auto dp = Run("HR.HistoryListing.DP",
        { { "Employee", Codes({ "H03" }) }, { "SelectDate", TValueBoolean::New(true) }, { "DateFrom", TValueDate::New(D(2024, 1, 1)) },
            { "DateTo", TValueDate::New(D(2024, 12, 31)) }, { "SortBy", TValueString::New("PostDate") } });
    const TDataItems& items = dp->GetDataItems();
    EXPECT_EQ(items.Names(), (QStringList { "Main", "Parameter", "Employee", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task",
                                 "Profile" }));
    EXPECT_EQ(dp->GetTitle(), "01/01/2024 till 31/12/2024");
    const IMemDataSetPtr main = items.Get("Main");
    // Upper-casing makes the check ignore the case of the names, but not their order.
    EXPECT_EQ(main->FieldNames().join(u',').toUpper(), "EMPLOYEE,NAME,BRANCH,DEPARTMENT,HRGROUP,CATEGORY,PROJECT,JOB,TASK,POSTDATE,HISTORYTYPE,DESCRIPTION");
    main->First();
    EXPECT_EQ(main->FieldByName("Branch")->AsString(), "KL");
    EXPECT_EQ(Column(items.Get("Employee"), "Code"), "H03");
    EXPECT_EQ(items.Get("Parameter")->FieldByName("Employee")->AsString(), "H03");
    // A date without SelectDate filters nothing, so the title stays empty too.
    EXPECT_EQ(Run("HR.HistoryListing.DP", { { "DateFrom", TValueDate::New(D(2024, 1, 1)) } })->GetTitle(), "");
}

} // namespace
