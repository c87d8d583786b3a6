// The yearly listings and the yearly individual listing over pay data
// written by real pay runs: the twelve months of the window, the groups,
// the lists that restrict employees and those that restrict items, the
// advances left out of gross pay, the HRDF levy computed first, and the
// individual listing per employee or merged.

#include <gtest/gtest.h>

#include "Batch.Rows.h"
#include "DB.TestDatabase.h"
#include "DP.Base.h"
#include "DP.Catalog.h"
#include "Errors.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.GroupBy.h"
#include "Payroll.Seed.h"

namespace {

IValuePtr YearlyCodes(const QStringList& codes)
{
    const auto list = TValueList::New();
    for (const auto& c : codes)
        list->Add(TValueString::New(c));
    return list;
}

QString YearlyMoney(const IDSField& f)
{
    return f.IsNull() ? QStringLiteral("null") : f.AsCurrency().ToString(2);
}

} // namespace

class YearlyListing : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Seed = new TPayrollSeed();
        TPayrollSeed& s = *Seed;
        for (const char* code : { "KL", "PG" })
            s.Db->Execute("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, ?, ?, 0, 1, 0)",
                { s.Db->NextValue("HR_BRANCH"), code, code });
        s.Db->Execute("INSERT INTO HR_PROJECT (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, 'P1', 'P1', 0, 1, 0)",
            { s.Db->NextValue("HR_PROJECT") });
        const std::pair<const char*, int> employees[] = { { "A", 3000 }, { "B", 4000 }, { "C", 5000 } };
        for (const auto& [code, wages] : employees) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            e.Wages = Currency::FromUnits(wages);
            s.Employee(e);
        }
        s.Db->Execute("UPDATE HR_EMP SET Name = 'Name ' || Code, Branch = CASE Code WHEN 'B' THEN 'PG' ELSE 'KL' END");
        // A's items are booked to P1 while he works there.
        s.Db->Execute("UPDATE HR_EMP SET Project = 'P1' WHERE Code = 'A'");
        const auto run = [&](int year, int month, const QStringList& who, bool monthEnd = true, int dayTo = 31) {
            TDirectRun r;
            r.Year = year;
            r.Month = month;
            r.Employees = who;
            r.MonthEnd = monthEnd;
            r.DayTo = std::min(dayTo, QDate(year, month, 1).daysInMonth());
            return DirectRunPay(s.Db, r);
        };
        run(2023, 3, { "A", "B", "C" });
        run(2023, 4, { "A", "B" });
        run(2023, 5, { "A" });
        // March 2024: a run of the first half, then the month end, which
        // also pays A an advance of 500.
        run(2024, 3, { "A", "B", "C" }, false, 15);
        const TDateTime paid = TDateTime::EncodeDate(2024, 3, 20);
        s.Db->Execute("INSERT INTO PT_AD (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount, Sign) "
                      "VALUES (?, ?, ?, ?, 'A', 'P1', '----', '----', 500, 1)",
            { s.Db->NextValue("PT_AD"), paid, paid, paid });
        run(2024, 3, { "A", "B", "C" });
        s.Db->Execute("UPDATE HR_EMP SET Project = '----' WHERE Code = 'A'");
    }
    static void TearDownTestSuite() { delete Seed; }

    static IDataProcessorPtr Run(const QString& key, int year, int month, const std::map<QString, IValuePtr>& params = {})
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        if (!dp)
            throw EDataProcessorError("no processor " + key);
        dp->GetParams().Set("Year", TValueInteger::New(year));
        dp->GetParams().Set("Month", TValueInteger::New(month));
        for (const auto& [name, value] : params)
            dp->GetParams().Set(name, value);
        dp->Execute(TDataProcessorBroker::New(Seed->Db));
        return dp;
    }

    // The sum of the items of the types in one pay period (year * 100 +
    // month), of the employees given (all when none), as written by the runs.
    static QString Sum(const QStringList& types, int period, const QStringList& employees = {}, const QString& project = QString())
    {
        QString sql = QStringLiteral("SELECT SUM(B.Amount) FROM PT_PROCESS A JOIN PT_TRANS B ON A.PRKey = B.PRKey WHERE A.PayYear * 100 + A.PayMonth = ? "
                                     "AND B.PIType IN ('%1')")
                          .arg(types.join("', '"));
        TDBParams params { period };
        if (!employees.isEmpty()) {
            sql += QStringLiteral(" AND B.Employee IN ('%1')").arg(employees.join("', '"));
        }
        if (!project.isEmpty()) {
            sql += " AND B.Project = ?";
            params.Add(project);
        }
        const TVariant v = Seed->Value(sql, params);
        return v.IsNull() ? QStringLiteral("null") : v.AsCurrency().ToString(2);
    }

    // "Main"'s rows as "Employee Name Branch Project: m1 .. m12 = Total".
    static QStringList Rows(const IDataProcessorPtr& dp)
    {
        QStringList rows;
        const auto main = dp->GetDataItems().Get("Main");
        for (main->First(); !main->Eof(); main->Next()) {
            QStringList groups, months;
            for (const char* f : { "Employee", "Name", "Branch", "Project" })
                groups << (main->FieldByName(f)->IsNull() ? QStringLiteral("-") : main->FieldByName(f)->AsString());
            for (int i = 1; i <= 12; ++i)
                months << YearlyMoney(*main->FieldByName(QStringLiteral("m%1").arg(i)));
            rows << groups.join(' ') + ": " + months.join(' ') + " = " + YearlyMoney(*main->FieldByName("Total"));
        }
        return rows;
    }

    // The row the runs' items give for the window ending with year/month.
    static QString Expected(const QString& groups, const QStringList& types, int year, int month, const QStringList& employees = {},
        const QString& project = QString())
    {
        QStringList months;
        Currency total;
        bool any = false;
        const QDate first = QDate(year, month, 1).addMonths(-11);
        for (int i = 0; i < 12; ++i) {
            const QDate m = first.addMonths(i);
            const QString s = Sum(types, m.year() * 100 + m.month(), employees, project);
            months << s;
            if (s != "null") {
                any = true;
                total += Currency::Parse(s);
            }
        }
        // A month without items of a row that has some shows 0.
        if (any)
            months.replaceInStrings(QStringLiteral("null"), QStringLiteral("0.00"));
        return groups + ": " + months.join(' ') + " = " + (any ? total.ToString(2) : QStringLiteral("null"));
    }

    static TPayrollSeed* Seed;
};
TPayrollSeed* YearlyListing::Seed = nullptr;

// Month 1 is the earliest of the twelve; a run lands in the column of its
// pay month, or nowhere once the window has moved past it; every run of a
// month counts, the half-month run beside the month end.
TEST_F(YearlyListing, TwelveMonthsEndingWithTheMonthAskedFor)
{
    ASSERT_EQ(Seed->Count("SELECT COUNT(*) FROM PT_PROCESS WHERE PayYear = 2024 AND PayMonth = 3"), 2);
    struct TCase {
        int year, month;
        const char* period; // a pay month of the fixture and the column it lands in (0: outside)
        int column;
    };
    const TCase cases[] = {
        { 2024, 3, "202304", 1 },
        { 2024, 3, "202403", 12 },
        { 2023, 5, "202305", 12 },
        { 2024, 4, "202305", 1 },
        { 2024, 5, "202305", 0 },
        { 2023, 12, "202303", 3 },
    };
    for (const auto& c : cases) {
        const auto dp = Run("Payroll.Yearly.Wages.DP", c.year, c.month);
        ASSERT_EQ(Rows(dp), QStringList { Expected("- - - -", { "WA" }, c.year, c.month) }) << c.year << "/" << c.month;
        const auto main = dp->GetDataItems().Get("Main");
        main->First();
        const QString inPeriod = Sum({ "WA" }, QString::fromLatin1(c.period).toInt());
        ASSERT_NE(inPeriod, "null");
        // Outside the window it is in no column: the row above holds the
        // window's months only.
        if (c.column) {
            EXPECT_EQ(YearlyMoney(*main->FieldByName(QStringLiteral("m%1").arg(c.column))), inPeriod) << c.year << "/" << c.month << " " << c.period;
        }
    }
    // The month of two runs: both wrote wages, and both count.
    EXPECT_EQ(Seed->Count("SELECT COUNT(DISTINCT B.PRKey) FROM PT_PROCESS A JOIN PT_TRANS B ON A.PRKey = B.PRKey WHERE A.PayYear = 2024 "
                          "AND A.PayMonth = 3 AND B.PIType = 'WA'"),
        2);
}

TEST_F(YearlyListing, HeaderTitleAndAWindowWithoutItems)
{
    const auto dp = Run("Payroll.Yearly.Wages.DP", 2024, 3);
    const auto header = dp->GetDataItems().Get("Header");
    ASSERT_EQ(header->RecordCount(), 1);
    QStringList captions;
    for (int i = 1; i <= 12; ++i)
        captions << header->FieldByName(QStringLiteral("m%1").arg(i))->AsString();
    EXPECT_EQ(captions.join(' '), "Apr-2023 May-2023 Jun-2023 Jul-2023 Aug-2023 Sep-2023 Oct-2023 Nov-2023 Dec-2023 Jan-2024 Feb-2024 Mar-2024");
    EXPECT_EQ(dp->GetTitle(), "April 2023 to March 2024");
    EXPECT_EQ(Run("Payroll.Yearly.Wages.DP", 2023, 12)->GetTitle(), "January 2023 to December 2023");
    // The day stays where the month allows it.
    EXPECT_EQ(Run("Payroll.Yearly.Wages.DP", 2024, 2)->GetTitle(), "March 2023 to February 2024");
    EXPECT_EQ(dp->GetDataItems().Names(),
        (QStringList { "Main", "Employee", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task", "Parameter", "Header", "Profile" }));

    // No item in the window: one row of nulls.
    const QString nulls = QStringList(12, "null").join(' ');
    EXPECT_EQ(Rows(Run("Payroll.Yearly.Wages.DP", 2021, 6)), QStringList { "- - - -: " + nulls + " = null" });
    // Nor of another type: the fixture has no commission.
    EXPECT_EQ(Rows(Run("Payroll.Yearly.Commission.DP", 2024, 3)), QStringList { "- - - -: " + nulls + " = null" });
}

// The groups chosen give the rows; those not chosen stay null; "Name" is
// shown with "Employee", and grouping by name still keeps employees apart.
TEST_F(YearlyListing, GroupsChosen)
{
    struct TCase {
        const char* groupBy;
        const char* sysGroupBy;
        QStringList rows;
    };
    const QStringList wa { "WA" };
    const TCase cases[] = {
        { "", "", { Expected("- - - -", wa, 2024, 3) } },
        { "Employee", "Employee;Name",
            { Expected("A Name_A - -", wa, 2024, 3, { "A" }), Expected("B Name_B - -", wa, 2024, 3, { "B" }),
                Expected("C Name_C - -", wa, 2024, 3, { "C" }) } },
        { "Name", "Name",
            { Expected("A Name_A - -", wa, 2024, 3, { "A" }), Expected("B Name_B - -", wa, 2024, 3, { "B" }),
                Expected("C Name_C - -", wa, 2024, 3, { "C" }) } },
        { "Employee;Name", "Employee;Name",
            { Expected("A Name_A - -", wa, 2024, 3, { "A" }), Expected("B Name_B - -", wa, 2024, 3, { "B" }),
                Expected("C Name_C - -", wa, 2024, 3, { "C" }) } },
        { "Branch", "Branch", { Expected("- - KL -", wa, 2024, 3, { "A", "C" }), Expected("- - PG -", wa, 2024, 3, { "B" }) } },
        // Blanks separate too; names in any case; the item's project.
        { "branch  project", "branch;project",
            { Expected("- - KL ----", wa, 2024, 3, { "C" }), Expected("- - KL P1", wa, 2024, 3, { "A" }),
                Expected("- - PG ----", wa, 2024, 3, { "B" }) } },
    };
    for (const auto& c : cases) {
        const auto dp = Run("Payroll.Yearly.Wages.DP", 2024, 3, { { "GroupBy", TValueString::New(c.groupBy) }, { "SortBy", TValueString::New("Employee;Branch;Project") } });
        QStringList rows = Rows(dp);
        rows.replaceInStrings("Name ", "Name_");
        EXPECT_EQ(rows, c.rows) << c.groupBy;
        EXPECT_EQ(dp->GetParams().AsString("SysGroupBy"), c.sysGroupBy) << c.groupBy;
        EXPECT_EQ(dp->GetGroupLevel(), TCalcGroupLevel::ForSummary(dp->GetParams())) << c.groupBy;
    }
}

// The employee lists restrict employees, whatever their items; the item
// lists the items, whatever the employee's master says now.
TEST_F(YearlyListing, ListsRestrictEmployeesOrItems)
{
    struct TCase {
        const char* list;
        QStringList codes;
        QString expected;
    };
    const QStringList wa { "WA" };
    const TCase cases[] = {
        { "Branch", { "PG" }, Expected("- - - -", wa, 2024, 3, { "B" }) },
        { "Employee", { "A", "C" }, Expected("- - - -", wa, 2024, 3, { "A", "C" }) },
        { "Project", { "P1" }, Expected("- - - -", wa, 2024, 3, {}, "P1") },
        { "Project", { "P1", "----" }, Expected("- - - -", wa, 2024, 3) },
    };
    for (const auto& c : cases) {
        const auto dp = Run("Payroll.Yearly.Wages.DP", 2024, 3, { { c.list, YearlyCodes(c.codes) } });
        EXPECT_EQ(Rows(dp), QStringList { c.expected }) << c.list << " " << c.codes.join(',').toStdString();
    }
    // A's items were booked to P1 although his master no longer says so.
    EXPECT_EQ(Expected("- - - -", wa, 2024, 3, {}, "P1"), Expected("- - - -", wa, 2024, 3, { "A" }));
    // The employee lookup holds the employees chosen, following "Main".
    const auto dp = Run("Payroll.Yearly.Wages.DP", 2024, 3, { { "Branch", YearlyCodes({ "KL" }) }, { "GroupBy", TValueString::New("Employee") } });
    const auto main = dp->GetDataItems().Get("Main");
    const auto employee = dp->GetDataItems().Get("Employee");
    ASSERT_TRUE(main->Locate("Employee", { QStringLiteral("C") }));
    employee->First();
    EXPECT_EQ(employee->RecordCount(), 1);
    EXPECT_EQ(employee->FieldByName("Name")->AsString(), "Name C");
    const auto branch = dp->GetDataItems().Get("Branch");
    branch->First();
    EXPECT_EQ(branch->RecordCount(), 0); // "Main" has no branch when not grouped by it
}

// The members sum their own codes; PCB its four kinds together.
TEST_F(YearlyListing, MembersSumTheirCodes)
{
    struct TCase {
        const char* key;
        QStringList types;
    };
    const TCase cases[] = {
        { "Payroll.Yearly.PCB.DP", { "PC", "PB", "PD", "PA" } },
        { "Payroll.Yearly.EPF.Employee.DP", { "EE" } },
        { "Payroll.Yearly.EPF.Employer.DP", { "ER" } },
        { "Payroll.Yearly.SOCSO.Employee.DP", { "SE" } },
        { "Payroll.Yearly.EIS.Employer.DP", { "IR" } },
        { "Payroll.Yearly.NetPay.DP", { "NP" } },
        { "Payroll.Yearly.GrossPay.DP", { "GP" } },
        { "Payroll.Yearly.AdvancePaid.DP", { "AA" } },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rows(Run(c.key, 2024, 3)), QStringList { Expected("- - - -", c.types, 2024, 3) }) << c.key;
    }
    // The fixture's figures are not all zero or alike.
    EXPECT_NE(Sum({ "EE" }, 202403), "null");
    EXPECT_NE(Sum({ "EE" }, 202403), Sum({ "ER" }, 202403));
}

// Gross pay without the advance paid out in the month.
TEST_F(YearlyListing, GrossPayExcludingAdvances)
{
    ASSERT_EQ(Sum({ "AA" }, 202403, { "A" }), "500.00");
    const Currency gross = Currency::Parse(Sum({ "GP" }, 202403, { "A" }));
    const auto month12 = [](const IDataProcessorPtr& dp) {
        const auto main = dp->GetDataItems().Get("Main");
        main->First();
        return main->FieldByName("m12")->AsCurrency();
    };
    const std::map<QString, IValuePtr> onlyA { { "Employee", YearlyCodes({ "A" }) } };
    EXPECT_EQ(month12(Run("Payroll.Yearly.GrossPay.DP", 2024, 3, onlyA)), gross);
    auto exclude = onlyA;
    exclude["ExcludeAdvance"] = TValueBoolean::New(true);
    EXPECT_EQ(month12(Run("Payroll.Yearly.GrossPay.DP", 2024, 3, exclude)), gross - Currency::FromUnits(500));
    // Other months had no advance.
    EXPECT_EQ(Rows(Run("Payroll.Yearly.GrossPay.DP", 2024, 2, exclude)), Rows(Run("Payroll.Yearly.GrossPay.DP", 2024, 2, onlyA)));
    // Gross deduction leaves out advance deductions, of which there are none.
    const auto deduct = Run("Payroll.Yearly.GrossDeduct.DP", 2024, 3, exclude);
    EXPECT_EQ(Rows(deduct), QStringList { Expected("- - - -", { "GD" }, 2024, 3, { "A" }) });
    EXPECT_TRUE(Run("Payroll.Yearly.Wages.DP", 2024, 3)->GetParams().Find("ExcludeAdvance") == nullptr);
}

// A listing without its month is refused before anything is made; a
// field "SortBy" does not know is refused by name.
TEST_F(YearlyListing, RefusedRequests)
{
    struct TCase {
        const char* key;
        int year, month;
        const char* message;
    };
    const TCase cases[] = {
        { "Payroll.Yearly.Wages.DP", 0, 3, "Year and month must be given" },
        { "Payroll.Yearly.Wages.DP", 2024, 0, "Year and month must be given" },
        { "Payroll.Yearly.Individual.DP", 0, 0, "Year and month must be given" },
        { "Payroll.Yearly.HRDF.DP", 2024, 0, "Year and month must be given" },
        { "Payroll.Yearly.Wages.DP", 2024, 13, "2024/13 is not a pay month" },
    };
    for (const auto& c : cases) {
        try {
            Run(c.key, c.year, c.month);
            ADD_FAILURE() << c.key << " " << c.year << "/" << c.month;
        } catch (const EDataProcessorError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.key;
        }
    }
    EXPECT_THROW(Run("Payroll.Yearly.Wages.DP", 2024, 3, { { "SortBy", TValueString::New("Total;Amount DESC") } }), EDataProcessorError);
    const auto sorted = Run("Payroll.Yearly.Wages.DP", 2024, 3, { { "GroupBy", TValueString::New("Employee") }, { "SortBy", TValueString::New("Total") } });
    QStringList order;
    const auto main = sorted->GetDataItems().Get("Main");
    for (main->First(); !main->Eof(); main->Next())
        order << main->FieldByName("Employee")->AsString();
    // C was paid in one month of the window, B in two, A in three.
    EXPECT_EQ(order, (QStringList { "C", "B", "A" }));
}

// The levy of a month still pending is computed before it is listed.
TEST_F(YearlyListing, HRDFLevyComputedFirst)
{
    // The runs left their months pending.
    ASSERT_GT(Seed->Count("SELECT COUNT(*) FROM PT_HRDF WHERE PayYear = 2024 AND PayMonth = 3 AND Status = 1"), 0);
    ASSERT_EQ(Sum({ "HR" }, 202403), "null");
    const auto dp = Run("Payroll.Yearly.HRDF.DP", 2024, 3, { { "GroupBy", TValueString::New("Employee") } });
    EXPECT_EQ(Seed->Count("SELECT COUNT(*) FROM PT_HRDF WHERE Status <> 0"), 0);
    ASSERT_NE(Sum({ "HR" }, 202403), "null");
    EXPECT_EQ(Rows(dp).size(), 3);
    EXPECT_EQ(Rows(Run("Payroll.Yearly.HRDF.DP", 2024, 3)), QStringList { Expected("- - - -", { "HR" }, 2024, 3) });
}

// --- The individual listing ---------------------------------------------------------

class YearlyIndividual : public YearlyListing {
protected:
    static void SetUpTestSuite()
    {
        YearlyListing::SetUpTestSuite();
        // The masters' categories now differ from the runs'.
        Seed->Db->Execute("UPDATE HR_EMP SET TaxCategory = 'C3'");
    }

    static QStringList Column(const IMemDataSetPtr& ds, const QString& field)
    {
        QStringList r;
        for (ds->First(); !ds->Eof(); ds->Next())
            r << (ds->FieldByName(field)->IsNull() ? QStringLiteral("-") : ds->FieldByName(field)->AsString());
        return r;
    }
};

TEST_F(YearlyIndividual, OneListingPerEmployee)
{
    const auto dp = Run("Payroll.Yearly.Individual.DP", 2024, 3, { { "SortBy", TValueString::New("Code") } });
    const auto main = dp->GetDataItems().Get("Main");
    EXPECT_EQ(Column(main, "Code"), (QStringList { "A", "B", "C" }));
    // The category of the runs, not of the master now.
    EXPECT_EQ(Column(main, "TaxCategory"), (QStringList { "C1", "C1", "C1" }));
    EXPECT_EQ(Column(main, "Name"), (QStringList { "Name A", "Name B", "Name C" }));
    const auto detail = dp->GetDataItems().Get("Detail");
    for (const char* code : { "A", "B", "C" }) {
        ASSERT_TRUE(main->Locate("Code", { QString::fromLatin1(code) }));
        const QStringList employees = Column(detail, "Employee");
        EXPECT_FALSE(employees.isEmpty()) << code;
        EXPECT_EQ(employees, QStringList(employees.size(), QString::fromLatin1(code))) << code;
        ASSERT_TRUE(detail->Locate("PIType", { QStringLiteral("WA") })) << code;
        Currency total;
        for (int i = 1; i <= 12; ++i)
            total += detail->FieldByName(QStringLiteral("m%1").arg(i))->AsCurrency();
        const QStringList expected = QString(Expected("", { "WA" }, 2024, 3, { QString::fromLatin1(code) })).split(" = ");
        EXPECT_EQ(total.ToString(2), expected.back()) << code;
        // The codes under the type are his own of that type.
        const auto sub = dp->GetDataItems().Get("SubDetail");
        for (sub->First(); !sub->Eof(); sub->Next()) {
            EXPECT_EQ(sub->FieldByName("Employee")->AsString(), code);
            EXPECT_EQ(sub->FieldByName("PIType")->AsString(), "WA");
        }
    }
    // "Sign" follows the line: the types the payroll keeps negative are
    // the deductions and the employer's shares.
    const auto sign = dp->GetDataItems().Get("Sign");
    for (const auto& [type, deduction] : { std::pair { "WA", false }, std::pair { "AL", false }, std::pair { "EE", true }, std::pair { "PC", true },
             std::pair { "DE", true }, std::pair { "ER", true }, std::pair { "IR", true }, std::pair { "TB", false }, std::pair { "NP", false } }) {
        ASSERT_TRUE(detail->Locate("PIType", { QString::fromLatin1(type) })) << type;
        ASSERT_EQ(sign->RecordCount(), 1) << type;
        EXPECT_EQ(sign->FieldByName("Deduction")->AsBoolean(), deduction) << type;
    }
    EXPECT_EQ(dp->GetTitle(), "Apr-2023 till Mar-2024");
    EXPECT_EQ(dp->GetDataItems().Names(), (QStringList { "Main", "Detail", "SubDetail", "PIType", "Sign", "PICode", "Header", "Month", "Parameter",
                                              "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task", "Profile" }));
}

// Merged: one empty row over the figures of everybody together.
TEST_F(YearlyIndividual, MergedListing)
{
    const auto dp = Run("Payroll.Yearly.Individual.DP", 2024, 3, { { "MergeReport", TValueBoolean::New(true) } });
    const auto main = dp->GetDataItems().Get("Main");
    ASSERT_EQ(main->RecordCount(), 1);
    main->First();
    for (const auto& d : main->FieldDefs())
        EXPECT_TRUE(main->FieldByName(d.Name)->IsNull()) << d.Name.toStdString();
    const auto detail = dp->GetDataItems().Get("Detail");
    ASSERT_TRUE(detail->Locate("PIType", { QStringLiteral("WA") }));
    Currency total;
    for (int i = 1; i <= 12; ++i)
        total += detail->FieldByName(QStringLiteral("m%1").arg(i))->AsCurrency();
    EXPECT_EQ(total.ToString(2), Expected("", { "WA" }, 2024, 3).split(" = ").back());
    EXPECT_EQ(Column(detail, "Employee").count("-"), detail->RecordCount());
}

// The lists reach the inner listing by name; none chosen leaves "Main"
// empty, with the captions and lookups still there.
TEST_F(YearlyIndividual, ListsReachTheInnerListing)
{
    const auto pg = Run("Payroll.Yearly.Individual.DP", 2024, 3, { { "Branch", YearlyCodes({ "PG" }) } });
    EXPECT_EQ(Column(pg->GetDataItems().Get("Main"), "Code"), QStringList { "B" });
    // A list of employees and a branch: those of the list in the branch.
    const auto both = Run("Payroll.Yearly.Individual.DP", 2024, 3, { { "Employee", YearlyCodes({ "A", "B" }) }, { "Branch", YearlyCodes({ "PG" }) } });
    EXPECT_EQ(Column(both->GetDataItems().Get("Main"), "Code"), QStringList { "B" });
    const auto listed = Run("Payroll.Yearly.Individual.DP", 2024, 3, { { "Employee", YearlyCodes({ "C", "A" }) }, { "SortBy", TValueString::New("Code") } });
    EXPECT_EQ(Column(listed->GetDataItems().Get("Main"), "Code"), (QStringList { "A", "C" }));
    const auto none = Run("Payroll.Yearly.Individual.DP", 2024, 3, { { "Branch", YearlyCodes({ "NOWHERE" }) } });
    EXPECT_TRUE(none->GetDataItems().Get("Main")->IsEmpty());
    EXPECT_EQ(none->GetDataItems().Get("Header")->RecordCount(), 1);
    EXPECT_TRUE(none->GetDataItems().Contains("Branch"));
    EXPECT_EQ(none->GetTitle(), "Apr-2023 till Mar-2024");
}

// --- The individual listing printed by batches -----------------------------------------

// Two more employees: D (branch PG) and E, paid in June 2023 and, with A,
// in January 2024. Sorted by branch and name: A, C, E, B, D. A user
// restricted to B and D.
class YearlyIndividualBatches : public YearlyIndividual {
protected:
    static void SetUpTestSuite()
    {
        YearlyIndividual::SetUpTestSuite();
        TPayrollSeed& s = *Seed;
        for (const auto& [code, wages] : { std::pair { "D", 3500 }, std::pair { "E", 4500 } }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            e.Wages = Currency::FromUnits(wages);
            s.Employee(e);
        }
        s.Db->Execute("UPDATE HR_EMP SET Name = 'Name ' || Code, Branch = CASE Code WHEN 'D' THEN 'PG' ELSE 'KL' END WHERE Code IN ('D', 'E')");
        int64_t january = 0;
        for (const auto& [year, month, who] : { std::tuple { 2023, 6, QStringList { "D", "E" } }, std::tuple { 2024, 1, QStringList { "A", "D", "E" } } }) {
            TDirectRun r;
            r.Year = year;
            r.Month = month;
            r.Employees = who;
            january = DirectRunPay(s.Db, r);
        }
        // D's wages line without its entry, and a claim of a code no code
        // table lists: summed in "Detail", in none of the entries' rows.
        const int64_t lost = 900000001, claim = 900000002; // no entry table has them
        const QString wages = s.Db->Open("SELECT FIRST 1 PICode FROM PT_TRANS WHERE PRKey = ? AND PIType = 'WA'", { january })->Field(0)->AsString();
        for (const auto& [key, type, code] : { std::tuple { lost, "WA", wages }, std::tuple { claim, "CL", QStringLiteral("CL.NONE") } })
            s.Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
                          "VALUES (?, ?, ?, ?, ?, 'D', '----', '----', '----', 77, 4)",
                { s.Db->NextValue("PT_TRANS"), january, key, QString::fromLatin1(type), code });
        const TDateTime paid = TDateTime::EncodeDate(2024, 1, 20);
        s.Db->Execute("INSERT INTO PT_CL (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, Amount) "
                      "VALUES (?, ?, ?, ?, 'D', '----', '----', '----', 'CL.NONE', 77)",
            { claim, paid, paid, paid });
        s.Db->ExecuteDDL(QStringLiteral("CREATE VIEW V_YEARLY_MINE AS SELECT * FROM HR_EMP WHERE Code IN ('B', 'D')"));
    }

    static IDataProcessorPtr Individual(const QStringList& employees = {}, bool masterOnly = false, bool merged = false, const QString& view = QString())
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Payroll.Yearly.Individual.DP"));
        dp->GetParams().Set("Year", TValueInteger::New(2024));
        dp->GetParams().Set("Month", TValueInteger::New(3));
        dp->GetParams().Set("SortBy", TValueString::New(QStringLiteral("Branch;Name")));
        dp->GetParams().Set("MergeReport", TValueBoolean::New(merged));
        dp->GetParams().Set(kDPEmployeeListParam, YearlyCodes(employees));
        dp->GetParams().Set(kDPMasterOnlyParam, TValueBoolean::New(masterOnly));
        dp->Execute(TDataProcessorBroker::New(Seed->Db, view));
        return dp;
    }
    static inline const std::vector<TBatchDataset> kDatasets = { { "Main", "Code" }, { "Detail", "Employee" }, { "SubDetail", "Employee" } };
};

// The master-only run: the whole run's "Main" row for row (the merged
// listing's one empty row), its captions, and no sums.
TEST_F(YearlyIndividualBatches, MasterOnlyListsTheWholeRunsEmployeesWithoutTheirSums)
{
    for (const bool merged : { false, true }) {
        SCOPED_TRACE(merged);
        const IDataProcessorPtr whole = Individual({}, false, merged);
        const IDataProcessorPtr master = Individual({}, true, merged);
        EXPECT_EQ(BatchCodes(*master), merged ? QStringList { QString() } : (QStringList { "A", "C", "E", "B", "D" }));
        EXPECT_EQ(BatchRowsByEmployee(*master, { { "Main", "Code" } }), BatchRowsByEmployee(*whole, { { "Main", "Code" } }));
        EXPECT_EQ(master->GetDataItems().Names(), (QStringList { "Main", "Header", "Month", "Parameter", "Profile" }));
        EXPECT_EQ(master->GetTitle(), "Apr-2023 till Mar-2024");
    }
}

// Batches of each size, taken in the whole run's order, give every
// employee his rows of every dataset exactly, and nobody else's.
class YearlyIndividualBatchSizes : public YearlyIndividualBatches, public ::testing::WithParamInterface<int> {};

TEST_P(YearlyIndividualBatchSizes, EachEmployeeGetsHisRowsOfAWholeRun)
{
    ExpectBatchesGiveEachHisRows(*Individual(), [](const QStringList& batch) { return Individual(batch); }, kDatasets, GetParam());
}

INSTANTIATE_TEST_SUITE_P(, YearlyIndividualBatchSizes, ::testing::Values(1, 2, 3), [](const auto& info) { return "Of" + std::to_string(info.param); });

struct TYearlyRestricted {
    const char* Checks;
    QStringList Asked;
    QStringList Seen; // empty: the run stops
};
void PrintTo(const TYearlyRestricted& c, std::ostream* os) { *os << c.Checks; }

class YearlyIndividualRestricted : public YearlyIndividualBatches, public ::testing::WithParamInterface<TYearlyRestricted> {};

TEST_P(YearlyIndividualRestricted, SeesOnlyHisEmployees)
{
    const TYearlyRestricted& c = GetParam();
    if (c.Seen.isEmpty()) {
        EXPECT_THROW(Individual(c.Asked, false, false, QStringLiteral("V_YEARLY_MINE")), EUserError);
        return;
    }
    const auto expected = BatchRowsByEmployee(*Individual(), kDatasets);
    for (const bool masterOnly : { false, true }) {
        SCOPED_TRACE(masterOnly);
        const IDataProcessorPtr dp = Individual(c.Asked, masterOnly, false, QStringLiteral("V_YEARLY_MINE"));
        EXPECT_EQ(BatchCodes(*dp), c.Seen);
        if (masterOnly)
            continue;
        const auto rows = BatchRowsByEmployee(*dp, kDatasets);
        QStringList employees;
        for (const auto& [employee, his] : rows) {
            employees << employee;
            EXPECT_EQ(his, expected.at(employee)) << employee.toStdString();
        }
        EXPECT_EQ(employees, c.Seen);
    }
}

INSTANTIATE_TEST_SUITE_P(, YearlyIndividualRestricted,
    ::testing::Values(TYearlyRestricted { "ListEmpty", {}, { "B", "D" } }, TYearlyRestricted { "ListOfHisAndOthers", { "A", "D", "E" }, { "D" } },
        TYearlyRestricted { "ListOfOthersOnly", { "A", "C" }, {} }),
    [](const auto& info) { return std::string(info.param.Checks); });

// --- Every pay-item type ---------------------------------------------------------------

// Each employee with an item in the window has a row for every one of the
// thirty types, months without items 0; the amounts are the runs' own,
// signs as stored; m1 is the earliest month of the window.
TEST_F(YearlyListing, AllTypesPerEmployee)
{
    const auto dp = Run("Payroll.Yearly.All.PITypes.DP", 2024, 2, { { "GroupBy", TValueString::New("Employee") } });
    const auto main = dp->GetDataItems().Get("Main");
    EXPECT_EQ(main->RecordCount(), 30 * 3);
    const QStringList employees { "A", "B", "C" };
    for (const QString& code : employees)
        for (const char* type : { "WA", "EE", "ER", "NP", "CP" }) {
            SCOPED_TRACE((code + " " + type).toStdString());
            ASSERT_TRUE(main->Locate("Employee;PIType", { code, QString::fromLatin1(type) }));
            Currency total;
            for (int i = 1; i <= 12; ++i) {
                const QDate m = QDate(2023, 3, 1).addMonths(i - 1);
                const QString sum = Sum({ type }, m.year() * 100 + m.month(), { code });
                const QString expected = sum == "null" ? "0.00" : sum;
                EXPECT_EQ(main->FieldByName(QStringLiteral("m%1").arg(i))->AsCurrency().ToString(2), expected) << i;
                total += Currency::Parse(expected);
            }
            EXPECT_EQ(main->FieldByName("Total")->AsCurrency(), total);
        }
    // Group 1 holds the deductions, stored negative.
    ASSERT_TRUE(main->Locate("Employee;PIType", { QStringLiteral("A"), QStringLiteral("EE") }));
    EXPECT_EQ(main->FieldByName("PIGroup")->AsInteger(), 1);
    EXPECT_LT(main->FieldByName("Total")->AsCurrency(), Currency());

    const auto header = dp->GetDataItems().Get("Header"), month = dp->GetDataItems().Get("Month");
    header->First();
    month->First();
    EXPECT_EQ(header->FieldByName("m1")->AsString(), "Mar-2023");
    EXPECT_EQ(header->FieldByName("m12")->AsString(), "Feb-2024");
    EXPECT_EQ(month->FieldByName("m1")->AsInteger(), 202303);
    EXPECT_EQ(dp->GetDataItems().Get("PIType")->RecordCount(), 30);
    EXPECT_EQ(dp->GetDataItems().Names(), (QStringList { "Main", "Detail", "Header", "Month", "PIType", "PICode", "Profile" }));
}

// Without groups one row per type for everybody; "Name" alone splits by
// employee as if "Employee" followed it; the lists narrow the employees.
TEST_F(YearlyListing, AllTypesGroupsAndLists)
{
    const struct {
        const char* Name;
        std::map<QString, IValuePtr> Params;
        int Rows;
        QStringList Employees;
    } cases[] = {
        { "no groups", {}, 30, { "-" } },
        { "by name", { { "GroupBy", TValueString::New("Name") } }, 90, { "A", "B", "C" } },
        { "branch PG by employee", { { "GroupBy", TValueString::New("Employee") }, { "Branch", YearlyCodes({ "PG" }) } }, 30, { "B" } },
        { "project P1 by employee", { { "GroupBy", TValueString::New("Employee") }, { "Project", YearlyCodes({ "P1" }) } }, 30, { "A" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto dp = Run("Payroll.Yearly.All.PITypes.DP", 2024, 3, c.Params);
        const auto main = dp->GetDataItems().Get("Main");
        EXPECT_EQ(main->RecordCount(), c.Rows);
        QStringList employees;
        for (main->First(); !main->Eof(); main->Next()) {
            const QString e = main->FieldByName("Employee")->IsNull() ? QStringLiteral("-") : main->FieldByName("Employee")->AsString();
            if (!employees.contains(e))
                employees << e;
        }
        employees.sort();
        EXPECT_EQ(employees, c.Employees);
    }
    // The wages of everybody in March 2024, both runs.
    const auto all = Run("Payroll.Yearly.All.PITypes.DP", 2024, 3);
    const auto main = all->GetDataItems().Get("Main");
    ASSERT_TRUE(main->Locate("PIType", { QStringLiteral("WA") }));
    EXPECT_EQ(main->FieldByName("m12")->AsCurrency().ToString(2), Sum({ "WA" }, 202403));
    const auto detail = all->GetDataItems().Get("Detail");
    ASSERT_TRUE(detail->Locate("PIType;PICode", { QStringLiteral("WA"), QStringLiteral("----") }));
    EXPECT_EQ(detail->FieldByName("m12")->AsCurrency().ToString(2), Sum({ "WA" }, 202403));

    // A window over two statute years names each tax item once.
    const auto codes = all->GetDataItems().Get("PICode");
    QSet<QString> seen;
    int tax = 0;
    for (codes->First(); !codes->Eof(); codes->Next()) {
        const QString key = codes->FieldByName("PIType")->AsString() + "/" + codes->FieldByName("PICode")->AsString();
        EXPECT_FALSE(seen.contains(key)) << key.toStdString();
        seen.insert(key);
        tax += codes->FieldByName("PIType")->AsString() == "TD";
    }
    EXPECT_GT(tax, 0);
    EXPECT_THROW(Run("Payroll.Yearly.All.PITypes.DP", 0, 0), EDataProcessorError);
}

// --- Every pay-item type, summed from the lines -----------------------------------------

// "Main" of every type is summed from the window's lines and entries in
// the program. The same figures grouped by the engine in one select, on
// copies of its tables, give the same fields and rows in the same order
// for each choice of groups and lists, over lines that try the edges: an
// amount that is null (alone in its month, and beside others), work units
// null and not, a line in a second project, texts that the engine orders
// by code point and compares without trailing blanks, and an employee
// without a name.
class YearlyAllTypesSummed : public YearlyIndividualBatches {
protected:
    static void SetUpTestSuite()
    {
        YearlyIndividualBatches::SetUpTestSuite();
        TPayrollSeed& s = *Seed;
        s.Db->Execute("UPDATE HR_EMP SET Name = NULL WHERE Code = 'E'");
        const auto run = [&](int month) {
            return s.Db->Open("SELECT MAX(PRKey) FROM PT_PROCESS WHERE PayYear = 2024 AND PayMonth = ?", { month })->Field(0)->AsInt64();
        };
        const int64_t january = run(1), march = run(3);
        const TDateTime paid = TDateTime::EncodeDate(2024, 3, 20);
        struct TLine {
            int64_t Run;
            const char* Type;
            const char* Employee;
            const char* Project;
            const char* Task;
            TVariant Amount;
            const char* Entry; // the entry table, or none
            TVariant WorkUnit;
        };
        const QString tab = QStringLiteral("T1\t"), umlaut = QStringLiteral("\u00C4"), privateUse = QString(QChar(0xE000));
        const QString emoji = QString::fromUcs4(U"\U0001F600", 1);
        const TLine lines[] = {
            { march, "BO", "B", "----", "----", TVariant(), nullptr, TVariant() },
            { january, "WA", "A", "----", "----", TVariant(), nullptr, TVariant() },
            { march, "AL", "C", "----", "----", Currency::Parse(u"12.50"), "PT_AL", TBcd::Parse(u"2.25") },
            { march, "AL", "C", "----", "----", Currency::Parse(u"1.00"), "PT_AL", TVariant() },
            { january, "OT", "D", "----", "T1", Currency::Parse(u"5.00"), "PT_OT", TBcd::Parse(u"1.12345678") },
            { march, "WA", "B", "P1", "----", Currency::Parse(u"10.00"), nullptr, TVariant() },
            { march, "OT", "D", "----", "T1 ", Currency::Parse(u"7.00"), "PT_OT", TBcd::Parse(u"0.5") },
            { march, "OT", "D", "----", nullptr, Currency::Parse(u"1.00"), nullptr, TVariant() },
            { january, "CO", "E", "----", nullptr, Currency::Parse(u"2.00"), nullptr, TVariant() },
            { march, "CO", "E", "----", nullptr, Currency::Parse(u"3.00"), nullptr, TVariant() },
            { march, "CO", "A", "----", nullptr, Currency::Parse(u"4.00"), nullptr, TVariant() },
        };
        const QString tasks[] = { tab, umlaut, privateUse, emoji };
        int next = 0;
        for (const TLine& l : lines) {
            const int64_t key = s.Db->NextValue("PT_TRANS");
            // A null task stands for each odd text in turn.
            const QString task = l.Task ? QString::fromLatin1(l.Task) : tasks[next++ % 4];
            s.Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
                          "VALUES (?, ?, ?, ?, '----', ?, ?, '----', ?, ?, 0)",
                { key, l.Run, 910000000 + key, QString::fromLatin1(l.Type), QString::fromLatin1(l.Employee), QString::fromLatin1(l.Project), task, l.Amount });
            if (l.Entry)
                s.Db->Execute(QStringLiteral("INSERT INTO %1 (TransKey, EntryDate, TransDate, PostDate, %2Employee, Project, Job, Task, Code, WorkUnit, Amount) "
                                             "VALUES (?, ?, ?, ?, %3?, ?, '----', ?, '----', ?, ?)")
                                  .arg(QLatin1String(l.Entry), QLatin1String(l.Entry) == QLatin1String("PT_AL") ? "AutoPost, " : "",
                                      QLatin1String(l.Entry) == QLatin1String("PT_AL") ? "0, " : ""),
                    { 910000000 + key, paid, paid, paid, QString::fromLatin1(l.Employee), QString::fromLatin1(l.Project), task, l.WorkUnit, l.Amount });
        }
        // The engine's select's tables, filled for each case.
        s.Db->ExecuteDDL("CREATE TABLE T_OLD_PROCESS (PRKey BIGINT, PRMonth INTEGER)");
        s.Db->ExecuteDDL("CREATE TABLE T_OLD_EMP (Code VARCHAR(30), Name VARCHAR(160), Branch VARCHAR(20), Department VARCHAR(20), HRGroup VARCHAR(20), "
                         "Category VARCHAR(20))");
        s.Db->ExecuteDDL("CREATE TABLE T_OLD_PITYPE (PIType VARCHAR(2), Description VARCHAR(60), PIGroup INTEGER, PISeq INTEGER)");
        s.Db->ExecuteDDL("CREATE TABLE T_OLD_PITYPE_EMP (PIType VARCHAR(2), Employee VARCHAR(30))");
        s.Db->ExecuteDDL("CREATE TABLE T_OLD_LIST (Code VARCHAR(30))");
    }

    // "Main" as one grouped select of the engine gives it, over the window
    // ending with March 2024, its lists T_OLD_LIST of employees or projects.
    static IMemDataSetPtr OldMain(const IDataProcessorPtr& dp, const QString& groupBy, const QStringList& employees, const QStringList& projects)
    {
        TPayrollSeed& s = *Seed;
        for (const char* t : { "T_OLD_PROCESS", "T_OLD_EMP", "T_OLD_PITYPE", "T_OLD_PITYPE_EMP", "T_OLD_LIST" })
            s.Db->Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        for (const QString& c : employees + projects)
            s.Db->Execute("INSERT INTO T_OLD_LIST (Code) VALUES (?)", { c });
        const auto items = [&](const char* a) {
            return projects.isEmpty() ? QString() : QStringLiteral(" AND %1.Project IN (SELECT Code FROM T_OLD_LIST)").arg(QLatin1String(a));
        };
        s.Db->Execute("INSERT INTO T_OLD_PROCESS SELECT PRKey, PayYear * 100 + PayMonth FROM PT_PROCESS WHERE PayYear * 100 + PayMonth BETWEEN 202304 AND 202403");
        s.Db->Execute(QStringLiteral("INSERT INTO T_OLD_EMP SELECT C.Code, C.Name, C.Branch, C.Department, C.HRGroup, C.Category FROM HR_EMP C "
                                     "WHERE EXISTS (SELECT 1 FROM T_OLD_PROCESS A JOIN PT_TRANS B ON A.PRKey = B.PRKey WHERE B.Employee = C.Code%1)%2")
                          .arg(items("B"), employees.isEmpty() ? QString() : QStringLiteral(" AND C.Code IN (SELECT Code FROM T_OLD_LIST)")));
        const auto types = dp->GetDataItems().Get("PIType");
        for (types->First(); !types->Eof(); types->Next())
            s.Db->Execute("INSERT INTO T_OLD_PITYPE VALUES (?, ?, ?, ?)", { types->FieldByName("PIType")->AsVariant(), types->FieldByName("Description")->AsVariant(),
                                                                              types->FieldByName("PIGroup")->AsVariant(), types->FieldByName("PISeq")->AsVariant() });
        s.Db->Execute("INSERT INTO T_OLD_PITYPE_EMP SELECT A.PIType, B.Code FROM T_OLD_PITYPE A, T_OLD_EMP B");

        TGroupBy chosen;
        chosen.SetDelimiter(u';');
        chosen.SetItems(groupBy);
        QStringList fields, columns;
        for (const char* g : { "Employee", "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" }) {
            const QString n = QLatin1String(g);
            const int size = n == "Employee" ? 30 : (n == "Name" ? 160 : 20);
            fields << (chosen.Contains(n) ? n : QStringLiteral("CAST(NULL AS VARCHAR(%1)) AS %2").arg(size).arg(n));
            if (chosen.Contains(n))
                columns << n;
        }
        TDBParams params;
        const auto pivot = [&](const QString& month, const QString& value, const QString& suffix) {
            QStringList c;
            for (int i = 0; i < 12; ++i) {
                c << QStringLiteral("SUM(CASE WHEN %1 = ? THEN %2 ELSE 0 END) AS m%3%4").arg(month, value).arg(i + 1).arg(suffix);
                const QDate m = QDate(2023, 4, 1).addMonths(i);
                params.Add(m.year() * 100 + m.month());
            }
            return c.join(", ");
        };
        const auto zeros = [](const QString& zero, const QString& suffix) {
            QStringList c;
            for (int i = 1; i <= 12; ++i)
                c << QStringLiteral("%1 AS m%2%3").arg(zero).arg(i).arg(suffix);
            return c.join(", ");
        };
        QStringList outer, aMonths;
        for (int i = 1; i <= 12; ++i) {
            outer << QStringLiteral("SUM(m%1) AS m%1, SUM(m%1w) AS m%1w").arg(i);
            aMonths << QStringLiteral("CASE WHEN A.Employee IS NULL THEN 0 ELSE A.m%1 END AS m%1").arg(i);
        }
        const QString empty = "CAST(0 AS DECIMAL(18, 8))", none = "CAST(0 AS DECIMAL(18, 2))";
        const QString plain = "H.Name, H.Branch, H.Department, H.HRGroup, H.Category, A.Project, A.Job, A.Task";
        QStringList parts;
        parts << QStringLiteral("SELECT G.PIType, G.PIGroup, G.PISeq, G.Description, F.Employee, %1, %2, A.Amount, %3, %4 AS WorkUnit "
                                "FROM T_OLD_PITYPE_EMP F JOIN T_OLD_PITYPE G ON F.PIType = G.PIType JOIN T_OLD_EMP H ON F.Employee = H.Code "
                                "LEFT JOIN (SELECT X.PIType, X.Employee, X.Project, X.Job, X.Task, %5, SUM(X.Amount) AS Amount FROM PT_TRANS X "
                                "JOIN T_OLD_PROCESS Y ON X.PRKey = Y.PRKey WHERE 1 = 1%6 GROUP BY X.PIType, X.Employee, X.Project, X.Job, X.Task) A "
                                "ON F.PIType = A.PIType AND F.Employee = A.Employee")
                     .arg(plain, aMonths.join(", "), zeros(empty, "w"), empty, pivot("Y.PRMonth", "X.Amount", QString()), items("X"));
        for (const auto& [type, table] : { std::pair { "WA", "PT_WA" }, std::pair { "AL", "PT_AL" }, std::pair { "OT", "PT_OT" },
                 std::pair { "CO", "PT_CO" }, std::pair { "DE", "PT_DE" } }) {
            parts << QStringLiteral("SELECT G.PIType, G.PIGroup, G.PISeq, G.Description, F.Employee, %1, %2, %3 AS Amount, %4, SUM(C.WorkUnit) AS WorkUnit "
                                    "FROM T_OLD_PITYPE_EMP F JOIN T_OLD_PITYPE G ON F.PIType = G.PIType JOIN T_OLD_EMP H ON F.Employee = H.Code "
                                    "JOIN PT_TRANS A ON F.PIType = A.PIType AND F.Employee = A.Employee JOIN T_OLD_PROCESS B ON A.PRKey = B.PRKey "
                                    "JOIN %5 C ON A.TransKey = C.TransKey AND A.PIType = ? WHERE 1 = 1%6 "
                                    "GROUP BY G.PIType, G.PIGroup, G.PISeq, G.Description, F.Employee, %1")
                         .arg(plain, zeros(none, QString()), none, pivot("B.PRMonth", "C.WorkUnit", "w"), QLatin1String(table), items("A"));
            params.Add(QString::fromLatin1(type));
        }
        const QString sql = QStringLiteral("WITH T_RESULT AS (%1) SELECT PIType, PIGroup, PISeq, Description, %2, %3, "
                                           "SUM(CASE WHEN Amount IS NULL THEN 0 ELSE Amount END) AS Total, SUM(WorkUnit) AS TotalWorkUnit "
                                           "FROM T_RESULT GROUP BY PIType, PIGroup, PISeq, Description%4")
                                .arg(parts.join(" UNION ALL "), fields.join(", "), outer.join(", "), columns.isEmpty() ? QString() : ", " + columns.join(", "));
        const IMemDataSetPtr main = TMemDataSet::New("Main");
        main->CopyFrom(*s.Db->Open(sql, params));
        return main;
    }

    // The fields and every row, each value with its kind; texts without
    // their trailing blanks (of texts equal but for them, the engine shows
    // any one).
    static QStringList LaidOut(const IMemDataSetPtr& ds)
    {
        QStringList out;
        for (const TFieldDef& d : ds->FieldDefs())
            out << QStringLiteral("field %1 %2 %3 %4 %5").arg(d.Name).arg(int(d.DataType)).arg(d.Size).arg(d.Precision).arg(d.Scale);
        for (ds->First(); !ds->Eof(); ds->Next()) {
            QStringList row;
            for (int i = 0; i < ds->FieldCount(); ++i) {
                const TVariant v = ds->Field(i)->AsVariant();
                row << QStringLiteral("%1:%2").arg(int(v.GetKind())).arg(v.IsNull() ? QStringLiteral("null") : WithoutTrailingBlanks(v.AsString()).toString());
            }
            out << row.join('|');
        }
        return out;
    }
};

struct TYearlySummed {
    const char* Checks;
    const char* GroupBy;
    QStringList Employees, Projects;
};
void PrintTo(const TYearlySummed& c, std::ostream* os) { *os << c.Checks; }

class YearlyAllTypesSummedAs : public YearlyAllTypesSummed, public ::testing::WithParamInterface<TYearlySummed> {};

TEST_P(YearlyAllTypesSummedAs, TheGroupedSelectDid)
{
    const TYearlySummed& c = GetParam();
    std::map<QString, IValuePtr> params { { "GroupBy", TValueString::New(c.GroupBy) } };
    if (!c.Employees.isEmpty())
        params["Employee"] = YearlyCodes(c.Employees);
    if (!c.Projects.isEmpty())
        params["Project"] = YearlyCodes(c.Projects);
    const auto dp = Run("Payroll.Yearly.All.PITypes.DP", 2024, 3, params);
    const QStringList summed = LaidOut(dp->GetDataItems().Get("Main"));
    EXPECT_EQ(summed, LaidOut(OldMain(dp, c.GroupBy, c.Employees, c.Projects)));
    EXPECT_GE(summed.size(), 39 + 30);
}

INSTANTIATE_TEST_SUITE_P(, YearlyAllTypesSummedAs,
    ::testing::Values(TYearlySummed { "ByEmployee", "Employee", {}, {} }, TYearlySummed { "Merged", "", {}, {} },
        TYearlySummed { "ByNameNullFirst", "Name", {}, {} }, TYearlySummed { "ByTextsOfTheItems", "Project;Job;Task", {}, {} },
        TYearlySummed { "ByEmployeeAndTask", "Task;Employee", {}, {} }, TYearlySummed { "ByBranchAndDepartment", "Branch;Department", {}, {} },
        TYearlySummed { "OfAListOfEmployees", "Employee", { "A", "D", "E" }, {} },
        TYearlySummed { "OfAListByTask", "Employee;Task", { "C", "D" }, {} }, TYearlySummed { "OfAProject", "Employee", {}, { "P1" } }),
    [](const auto& info) { return std::string(info.param.Checks); });
