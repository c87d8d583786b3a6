// The contribution information over pay data written by real pay runs:
// each item type's total per employee, and per contribution kind the part
// of it whose contribution attribute has the kind's bit.

#include <gtest/gtest.h>

#include "DB.TestDatabase.h"
#include "DP.Catalog.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"

// The fixture pays two employees once for the whole suite, then each test makes the processor
// through the catalog, runs it with lists of codes and reads its data sets back. "Main" has a row
// per employee and "Detail" the rows per contribution kind of the employee "Main" stands on, so a
// test moves "Main" first and reads "Detail" after. The tests share one seeded database and only
// read from it.
class ContribInfo : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Seed = new TPayrollSeed();
        TPayrollSeed& s = *Seed;
        // P2 is a second project beside "----", so that the "Project" list has something to tell
        // apart.
        s.Db->Execute("INSERT INTO HR_PROJECT (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, 'P2', 'P2', 0, 1, 0)",
            { s.Db->NextValue("HR_PROJECT") });
        for (const char* code : { "X", "Y" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            s.Employee(e);
        }
        // Y moves to P2 before any run is made; the project test expects Y's March items under P2
        // and X's under "----".
        s.Db->Execute("UPDATE HR_EMP SET Project = 'P2' WHERE Code = 'Y'");
        // EPF and PCB (1 + 4); none at all.
        s.Allowance("MEAL", 1, 5);
        s.Allowance("GIFT", 1, 0);
        // The last argument is the contribution attribute: 5 is 1 + 4, so X's 100.00 has to show
        // under kinds 1 and 4 and no other.
        s.FixedAllowance("X", "MEAL", Currency::FromUnits(100), 5);
        s.FixedAllowance("Y", "GIFT", Currency::FromUnits(50), 0);
        // Makes a 2024 pay run for the given employees and returns its key, which the tests pass
        // as "PRKey". The description comes back as the title when that run alone is chosen.
        const auto run = [&](int month, const QStringList& who, const char* description) {
            TDirectRun r;
            r.Year = 2024;
            r.Month = month;
            r.Employees = who;
            r.Description = QString::fromLatin1(description);
            return DirectRunPay(s.Db, r);
        };
        // February pays X only and March pays both, so X's allowance is 100.00 in either run and
        // 200.00 over the two, while Y appears in March only.
        February = run(2, { "X" }, "February 2024");
        March = run(3, { "X", "Y" }, "March 2024");
    }
    static void TearDownTestSuite() { delete Seed; }

    // Returns the processor already executed, ready to be read. A key that cannot be made raises
    // an exception here, so no test goes on with a null pointer.
    static IDataProcessorPtr Run(const QStringList& runs, const std::map<QString, QStringList>& lists = {})
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New("Payroll.Contrib.Info.DP");
        if (!dp)
            throw EDataProcessorError("Payroll.Contrib.Info.DP is not served");
        auto all = lists;
        // The runs become one more named list beside the caller's. An empty list is still set as
        // "PRKey", and that is the case the title calls "All process selected."
        all["PRKey"] = runs;
        for (const auto& [name, codes] : all) {
            const auto list = TValueList::New();
            for (const auto& c : codes)
                list->Add(TValueString::New(c));
            dp->GetParams().Set(name, list);
        }
        // The parameters have to be in place by now, as Execute works from them.
        dp->Execute(TDataProcessorBroker::New(Seed->Db));
        return dp;
    }

    static QString Money(const IMemDataSetPtr& ds, const char* field) { return ds->FieldByName(field)->AsCurrency().ToString(2); }

    // The sum of the runs' items of a type for an employee.
    static QString Sum(const QString& employee, const QString& type, const QList<int64_t>& runs)
    {
        // The keys go into the SQL text as digits, since a placeholder binds one value and the IN
        // list varies in length: keys 3 and 4 give "IN (3,4)".
        QStringList keys;
        for (auto k : runs)
            keys << QString::number(k);
        const TVariant v = Seed->Value(
            QStringLiteral("SELECT SUM(Amount) FROM PT_TRANS WHERE Employee = ? AND PIType = ? AND PRKey IN (%1)").arg(keys.join(',')), { employee, type });
        // SUM over no rows is null in SQL. It becomes "0.00" so that it compares equal to the text
        // Money gives for a zero total.
        return v.IsNull() ? QStringLiteral("0.00") : v.AsCurrency().ToString(2);
    }

    // "Detail"'s rows of the current employee as "kind:Allowance".
    static QStringList Kinds(const IDataProcessorPtr& dp, const char* field)
    {
        QStringList r;
        // "Detail" shows the rows of the employee "Main" stands on, so the caller has to Locate
        // that employee first. The walk leaves "Detail" past its last row.
        const auto detail = dp->GetDataItems().Get("Detail");
        for (detail->First(); !detail->Eof(); detail->Next())
            r << QStringLiteral("%1:%2").arg(detail->FieldByName("ContribAttr")->AsInteger()).arg(Money(detail, field));
        return r;
    }

    // Both the seed and the run keys are filled in SetUpTestSuite, before the first test;
    // TearDownTestSuite deletes the seed.
    static TPayrollSeed* Seed;
    static int64_t February, March;
};
TPayrollSeed* ContribInfo::Seed = nullptr;
int64_t ContribInfo::February = 0;
int64_t ContribInfo::March = 0;

// An allowance of EPF and PCB counts under those two kinds only; one of no
// contribution under none; each total once in "Main".
TEST_F(ContribInfo, ItemsUnderTheKindsOfTheirAttribute)
{
    const auto dp = Run({ QString::number(March) });
    const auto main = dp->GetDataItems().Get("Main");
    ASSERT_EQ(main->RecordCount(), 2);
    struct TCase {
        const char* employee;
        const char* allowance;
        QStringList kinds;
    };
    // A kind the attribute lacks still has its row, with 0.00, so there are eight rows for each
    // employee, from 1 to 128. X's attribute 5 fills rows 1 and 4; Y's attribute 0 fills none,
    // although Y's total in "Main" is still 50.00.
    const TCase cases[] = {
        { "X", "100.00", { "1:100.00", "2:0.00", "4:100.00", "8:0.00", "16:0.00", "32:0.00", "64:0.00", "128:0.00" } },
        { "Y", "50.00", { "1:0.00", "2:0.00", "4:0.00", "8:0.00", "16:0.00", "32:0.00", "64:0.00", "128:0.00" } },
    };
    for (const auto& c : cases) {
        // The Locate does more than find the total: it also switches "Detail" to this employee for
        // the checks below.
        ASSERT_TRUE(main->Locate("Employee", { QString::fromLatin1(c.employee) })) << c.employee;
        EXPECT_EQ(Money(main, "Allowance"), c.allowance) << c.employee;
        EXPECT_EQ(Kinds(dp, "Allowance"), c.kinds) << c.employee;
        // The other totals are the runs' own.
        for (const auto& [field, type] : { std::pair { "Wages", "WA" }, std::pair { "Deduction", "DE" }, std::pair { "AdvanceDeduct", "AD" } })
            EXPECT_EQ(Money(main, field), Sum(c.employee, type, { March })) << c.employee << " " << field;
        // A row's total is its fifteen items with their signs.
        const auto detail = dp->GetDataItems().Get("Detail");
        for (detail->First(); !detail->Eof(); detail->Next()) {
            // The fifteen fields are only added, never subtracted, so an item that lowers the pay
            // must already come with a minus sign.
            Currency sum;
            for (const char* f : { "Wages", "Allowance", "Overtime", "Commission", "Claim", "PaidLeave", "Director", "Bonus", "AdvancePaid",
                     "Compensation", "Loan", "Deduction", "CP38", "UnpaidLeave", "AdvanceDeduct" })
                sum += detail->FieldByName(f)->AsCurrency();
            EXPECT_EQ(detail->FieldByName("Total")->AsCurrency(), sum) << c.employee;
        }
    }
    // Wages count under the kinds of the wage type (every basis here).
    ASSERT_TRUE(main->Locate("Employee", { QStringLiteral("X") }));
    // The loop above ended on Y, hence the Locate back to X. The first row is kind 1, and it must
    // hold all of X's March wages.
    EXPECT_EQ(Kinds(dp, "Wages").first(), "1:" + Sum("X", "WA", { March }));
    EXPECT_EQ(dp->GetDataItems().Names(), (QStringList { "Main", "Detail", "Employee", "Parameter", "Process", "Profile" }));
}

// The runs chosen give the totals and the title.
TEST_F(ContribInfo, RunsChosen)
{
    struct TCase {
        QStringList runs;
        const char* title;
        QString allowanceX;
        int processes;
    };
    // No run chosen means both runs, 100.00 + 100.00 for X. One run gives its own description as
    // the title, several give their number.
    const TCase cases[] = {
        { {}, "All process selected.", "200.00", 2 },
        { { QString::number(February) }, "February 2024", "100.00", 1 },
        { { QString::number(February), QString::number(March) }, "2 process selected.", "200.00", 2 },
    };
    for (const auto& c : cases) {
        const auto dp = Run(c.runs);
        EXPECT_EQ(dp->GetTitle(), c.title);
        const auto main = dp->GetDataItems().Get("Main");
        ASSERT_TRUE(main->Locate("Employee", { QStringLiteral("X") })) << c.title;
        EXPECT_EQ(Money(main, "Allowance"), c.allowanceX) << c.title;
        // "Process" has one row for each run that was counted, also when none was named.
        EXPECT_EQ(dp->GetDataItems().Get("Process")->RecordCount(), c.processes) << c.title;
    }
}

// "Project" restricts the items by their own project; "Employee" the
// employees.
TEST_F(ContribInfo, ListsRestrictItemsOrEmployees)
{
    struct TCase {
        const char* list;
        QStringList codes;
        QStringList employees;
    };
    // X's items are on "----", the project of an employee who was given none, so that code can be
    // asked for like any other. An employee code nobody has gives an empty "Main", not an error.
    const TCase cases[] = {
        { "Project", { "P2" }, { "Y" } },
        { "Project", { "----" }, { "X" } },
        { "Employee", { "Y" }, { "Y" } },
        { "Employee", { "NOBODY" }, {} },
    };
    for (const auto& c : cases) {
        const auto dp = Run({ QString::number(March) }, { { c.list, c.codes } });
        const auto main = dp->GetDataItems().Get("Main");
        main->Sort("Employee");
        QStringList employees;
        for (main->First(); !main->Eof(); main->Next()) {
            employees << main->FieldByName("Employee")->AsString();
            // Reading the kinds moves "Detail" only, so the loop over "Main" keeps its place. The
            // eight rows stay whatever list restricts the items.
            EXPECT_EQ(Kinds(dp, "Wages").size(), 8) << c.list;
        }
        EXPECT_EQ(employees, c.employees) << c.list << " " << c.codes.join(',').toStdString();
    }
}
