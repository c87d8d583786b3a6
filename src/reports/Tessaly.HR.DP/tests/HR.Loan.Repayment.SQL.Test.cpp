// The loan repayment history's statements on a company database: what is
// brought forward from before the range, what falls inside it (both ends
// included), how entries of one date merge, and the balances the report then
// shows per loan and date.

#include <gtest/gtest.h>

#include "DB.MemDataSet.h"
#include "DB.TempTable.h"
#include "HR.Loan.Repayment.Balance.h"
#include "HR.Loan.Repayment.SQL.h"
#include "HR.Report.Seed.h"
#include "Payroll.WorkTables.h"
#include "SQL.Clauses.h"

namespace {

TDateTime D(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

Currency M(const char* amount)
{
    return Currency::Parse(QString::fromLatin1(amount));
}

class LoanRepaymentSQL : public ::testing::Test {
protected:
    // One company for the suite (making one is slow); each test has
    // employees of its own and chooses only them.
    static void SetUpTestSuite() { Company = new TPayrollSeed(); }
    static void TearDownTestSuite()
    {
        delete Company;
        Company = nullptr;
    }
    void SetUp() override
    {
        const QString test = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()).left(20);
        E1 = test + QStringLiteral("1");
        E2 = test + QStringLiteral("2");
        Hr.Employee({ .Code = E1 });
        Hr.Employee({ .Code = E2 });
    }
    void TearDown() override { Temp.ReleaseAll(); }

    // The worked loan: 1,200.00 lent on 5 January 2024, 100.00 due on the
    // 25th of each month from January, 100.00 repaid by the payroll on 25
    // January and 25 February and 300.00 in advance on 10 March.
    int64_t WorkedLoan()
    {
        const QString& employee = E1;
        const int64_t loan = Hr.Loan(employee, QStringLiteral("L-") + employee, D(2024, 1, 5));
        Hr.LoanEntry(loan, D(2024, 1, 5), QStringLiteral("LA"), M("1200"));
        for (int month = 1; month <= 12; ++month)
            Hr.Instalment(loan, D(2024, month, 25), M("100"), month <= 2);
        Hr.LoanEntry(loan, D(2024, 1, 25), QStringLiteral("PR"), M("100"));
        Hr.LoanEntry(loan, D(2024, 2, 25), QStringLiteral("PR"), M("100"));
        Hr.LoanEntry(loan, D(2024, 3, 10), QStringLiteral("AD"), M("300"));
        return loan;
    }

    // Every employee chosen; the statements, the selects and the balances.
    void Run(TDateTime from, TDateTime to)
    {
        Tables.Emp = Temp.Take(Seed.Db, PayrollWork::Employees);
        Seed.Db->Execute(QStringLiteral("INSERT INTO %1 (Code, Name, Branch, Department, HRGroup, Category, Project, Job, Task) "
                                        "SELECT Code, Name, Branch, Department, HRGroup, Category, Project, Job, Task FROM HR_EMP WHERE Code IN (?, ?)")
                             .arg(Tables.Emp),
            { E1, E2 });
        TLoanRepaymentSQL::Define(Seed.Db, Temp, Tables);
        TLoanRepaymentSQL::Pump(Seed.Db, Tables, from, to);
        auto main = Seed.Db->Open(TLoanRepaymentSQL::MainSelect(Tables));
        Main->CopyFrom(*main);
        auto detail = Seed.Db->Open(TLoanRepaymentSQL::DetailSelect(Tables));
        Detail->CopyFrom(*detail);
        TLoanRepaymentBalance::Apply(*Main, *Detail);
    }

    struct TRow {
        TDateTime Date;
        const char* SchCR;
        const char* ActualCR;
        const char* SDR;
        const char* ADR;
        const char* SchBal;
        const char* ActualBal;
        const char* Discrepancy;
    };
    // The loan's detail rows in date order, field by field.
    void ExpectDetail(int64_t loan, const std::vector<TRow>& rows)
    {
        Detail->SetKeyView(QStringLiteral("ParentKey;TransDate"), { TVariant(loan) });
        ASSERT_EQ(Detail->RecordCount(), int(rows.size())) << "loan " << loan;
        for (const TRow& r : rows) {
            const QString at = r.Date.ToString();
            EXPECT_EQ(Detail->FieldByName(QStringLiteral("TransDate"))->AsDate(), r.Date) << at.toStdString();
            const std::pair<const char*, const char*> fields[] = { { "SchCR", r.SchCR }, { "ActualCR", r.ActualCR }, { "SDR", r.SDR }, { "ADR", r.ADR },
                { "SchBal", r.SchBal }, { "ActualBal", r.ActualBal }, { "Discrepancy", r.Discrepancy } };
            for (const auto& [field, value] : fields)
                EXPECT_EQ(Detail->FieldByName(QLatin1String(field))->AsCurrency(), M(value)) << field << " on " << at.toStdString();
            Detail->Next();
        }
        Detail->ClearFilter();
    }
    void ExpectLoan(int64_t loan, const char* schBal, const char* actualBal)
    {
        ASSERT_TRUE(Main->Locate(QStringLiteral("AutoKey"), { TVariant(loan) })) << loan;
        EXPECT_EQ(Main->FieldByName(QStringLiteral("SchBal"))->AsCurrency(), M(schBal)) << loan;
        EXPECT_EQ(Main->FieldByName(QStringLiteral("ActualBal"))->AsCurrency(), M(actualBal)) << loan;
    }

    static inline TPayrollSeed* Company = nullptr;
    TPayrollSeed& Seed = *Company;
    THRReportSeed Hr { Seed };
    QString E1, E2;
    TTempTable Temp;
    TLoanRepaymentSQL::TTables Tables;
    IMemDataSetPtr Main = TMemDataSet::New(QStringLiteral("Main"));
    IMemDataSetPtr Detail = TMemDataSet::New(QStringLiteral("Detail"));
};

TEST_F(LoanRepaymentSQL, WorkedExample)
{
    const int64_t loan = WorkedLoan();
    Run(D(2024, 2, 1), D(2024, 3, 31));
    ExpectDetail(loan, {
                           { D(2024, 1, 31), "0", "0", "1100", "1100", "1100", "1100", "0" },
                           { D(2024, 2, 25), "100", "100", "0", "0", "1000", "1000", "0" },
                           { D(2024, 3, 10), "0", "300", "0", "0", "1000", "700", "300" },
                           { D(2024, 3, 25), "100", "0", "0", "0", "900", "700", "200" },
                       });
    ExpectLoan(loan, "900", "700");
    ASSERT_TRUE(Main->Locate(QStringLiteral("AutoKey"), { TVariant(loan) }));
    EXPECT_EQ(Main->FieldByName(QStringLiteral("DocNo"))->AsString(), QStringLiteral("L-") + E1);
    EXPECT_EQ(Main->FieldByName(QStringLiteral("Code"))->AsString(), E1);
    EXPECT_EQ(Main->FieldByName(QStringLiteral("Name"))->AsString(), E1);
}

TEST_F(LoanRepaymentSQL, RangeEndsAreInsideAndTheDayBeforeIsBroughtForward)
{
    // From 25 February: that instalment and repayment are inside; January's
    // are brought forward into the entry of 24 February. To 10 March: the
    // advance of that day is inside, the instalment of 25 March is not.
    const int64_t loan = WorkedLoan();
    Run(D(2024, 2, 25), D(2024, 3, 10));
    ExpectDetail(loan, {
                           { D(2024, 2, 24), "0", "0", "1100", "1100", "1100", "1100", "0" },
                           { D(2024, 2, 25), "100", "100", "0", "0", "1000", "1000", "0" },
                           { D(2024, 3, 10), "0", "300", "0", "0", "1000", "700", "300" },
                       });
    ExpectLoan(loan, "1000", "700");
}

TEST_F(LoanRepaymentSQL, LendingInsideTheRangeAndInterest)
{
    // No activity before the range: no opening row. Interest raises both
    // balances; the advance lowers only the actual one.
    const int64_t loan = Hr.Loan(E2, QStringLiteral("L-") + E2, D(2024, 2, 10));
    Hr.LoanEntry(loan, D(2024, 2, 10), QStringLiteral("LA"), M("600"));
    Hr.LoanEntry(loan, D(2024, 2, 29), QStringLiteral("LI"), M("6.25"));
    Hr.Instalment(loan, D(2024, 3, 25), M("200"), true);
    Hr.LoanEntry(loan, D(2024, 3, 1), QStringLiteral("AD"), M("150.50"));
    Run(D(2024, 2, 1), D(2024, 3, 31));
    ExpectDetail(loan, {
                           { D(2024, 2, 10), "0", "0", "600", "600", "600", "600", "0" },
                           { D(2024, 2, 29), "0", "0", "6.25", "6.25", "606.25", "606.25", "0" },
                           { D(2024, 3, 1), "0", "150.50", "0", "0", "606.25", "455.75", "150.50" },
                           { D(2024, 3, 25), "200", "0", "0", "0", "406.25", "455.75", "-49.50" },
                       });
    ExpectLoan(loan, "406.25", "455.75");
}

TEST_F(LoanRepaymentSQL, RangesWithoutEntries)
{
    const int64_t worked = WorkedLoan();
    const int64_t later = Hr.Loan(E2, QStringLiteral("L-") + E2, D(2024, 6, 1), false);
    Hr.LoanEntry(later, D(2024, 6, 1), QStringLiteral("LA"), M("500"));

    struct TCase {
        const char* Name;
        TDateTime From, To;
        int WorkedRows;
        const char* SchBal;
        const char* ActualBal;
    };
    const TCase cases[] = {
        // Nothing of either loan before the end: no rows, balances 0.
        { "before every entry", D(2023, 1, 1), D(2023, 12, 31), 0, "0", "0" },
        // The end before the start: only the entries brought forward.
        { "end before start", D(2024, 3, 1), D(2024, 2, 1), 1, "1000", "1000" },
        { "no dates", TDateTime(), TDateTime(), 0, "0", "0" },
        // No start: everything up to the end, nothing brought forward.
        { "only an end", TDateTime(), D(2024, 1, 31), 2, "1100", "1100" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Main->EmptyDataSet();
        Detail->EmptyDataSet();
        Temp.ReleaseAll();
        Run(c.From, c.To);
        EXPECT_EQ(Main->RecordCount(), 2);
        Detail->SetKeyView(QStringLiteral("ParentKey"), { TVariant(worked) });
        EXPECT_EQ(Detail->RecordCount(), c.WorkedRows);
        Detail->ClearFilter();
        ExpectLoan(worked, c.SchBal, c.ActualBal);
        ExpectLoan(later, "0", "0");
    }
}

} // namespace
