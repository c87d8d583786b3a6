// The loan reports made by key through the real plug-in: which loans each
// lists, the balance owed over every transaction recorded, and the repayment
// history's choice of employees, order, title and published datasets.

#include "HR.DP.Fixture.h"

#include "DB.TempTable.h"
#include "Payroll.WorkTables.h"

namespace {

// Four loans cover the states the reports must tell apart: partly repaid, never drawn, settled and
// overpaid. The tests only read them, but they count rows over the whole company, so a loan added
// here changes the expected totals in each test.
class LoanReports : public HRReportTest {
protected:
    static void SetUpTestSuite()
    {
        // Creates the company that Hr() and the seeding below write to; the inherited
        // TearDownTestSuite deletes it after the last test.
        HRReportTest::SetUpTestSuite();
        auto hr = Hr();
        using P = THRReportSeed::TPerson;
        hr.Employee(P { .Code = "L01", .Name = "Zainal", .Branch = "KL" });
        hr.Employee(P { .Code = "L02", .Name = "Aminah", .Branch = "PG" });
        hr.Employee(P { .Code = "L03", .Name = "Chong", .Branch = "KL", .Active = false });
        // L01: the worked loan, and a loan never drawn.
        Worked = hr.Loan("L01", "LO-1", D(2024, 1, 5));
        hr.LoanEntry(Worked, D(2024, 1, 5), "LA", M("1200"));
        // Twelve instalments of 100 cover the 1,200 lent. The flag is true for January and
        // February only, the two months that have a matching PR entry below.
        for (int month = 1; month <= 12; ++month)
            hr.Instalment(Worked, D(2024, month, 25), M("100"), month <= 2);
        hr.LoanEntry(Worked, D(2024, 1, 25), "PR", M("100"));
        hr.LoanEntry(Worked, D(2024, 2, 25), "PR", M("100"));
        // An advance on top of the monthly repayments: it lowers the actual balance but not the
        // scheduled one, which is where the repayment history gets its discrepancy.
        hr.LoanEntry(Worked, D(2024, 3, 10), "AD", M("300"));
        Undrawn = hr.Loan("L01", "LO-2", D(2024, 2, 1));
        // L02: repaid in full, with interest.
        Repaid = hr.Loan("L02", "LO-3", D(2023, 1, 2), false);
        hr.LoanEntry(Repaid, D(2023, 1, 2), "LA", M("500"));
        hr.LoanEntry(Repaid, D(2023, 1, 31), "LI", M("12.50"));
        hr.LoanEntry(Repaid, D(2023, 6, 25), "PR", M("512.50"));
        hr.Instalment(Repaid, D(2023, 6, 25), M("512.50"), true);
        // L03: repaid beyond the loan.
        Over = hr.Loan("L03", "LO-4", D(2024, 1, 3));
        hr.LoanEntry(Over, D(2024, 1, 3), "LA", M("100"));
        // Dated after the pinned 1 August 2024 and after the repayment history's range, so it
        // shows which report looks at dates: the outstanding balance counts it, the history does
        // not.
        hr.LoanEntry(Over, D(2024, 9, 30), "AD", M("150"));
    }
    // The keys come from the seeding, so tests look loans up by these instead of fixed numbers.
    // They are static because SetUpTestSuite is, and stay 0 until it has run.
    static inline int64_t Worked = 0, Undrawn = 0, Repaid = 0, Over = 0;
};

TEST_F(LoanReports, LoanDocumentsWithTheirLedgerAndSchedule)
{
    const auto all = Run("HR.Loan.DP");
    const TDataItems& items = all->GetDataItems();
    EXPECT_EQ(items.Names(), (QStringList { "Main", "Transaction", "Schedule", "Employee", "Profile" }));
    const IMemDataSetPtr main = items.Get("Main");
    EXPECT_EQ(main->RecordCount(), 4); // active or not, drawn or not
    EXPECT_EQ(main->FieldByName("AutoKey")->DataType(), TFieldType::BigInt);

    struct TCase {
        int64_t Loan;
        const char* Transactions;
        int Instalments;
        const char* Employee;
    };
    const TCase cases[] = {
        { Worked, "LA,PR,PR,AD", 12, "Zainal" },
        { Undrawn, "", 0, "Zainal" },
        { Repaid, "LA,LI,PR", 1, "Aminah" },
    };
    for (const TCase& c : cases) {
        // Moving "Main" to a loan also narrows the linked datasets to that loan, so the checks
        // below must follow a successful Locate.
        ASSERT_TRUE(main->Locate("AutoKey", { TVariant(c.Loan) })) << c.Loan;
        EXPECT_EQ(Column(items.Get("Transaction"), "TransType"), QString::fromLatin1(c.Transactions)) << c.Loan;
        EXPECT_EQ(items.Get("Schedule")->RecordCount(), c.Instalments) << c.Loan;
        EXPECT_EQ(Column(items.Get("Employee"), "Name"), QString::fromLatin1(c.Employee)) << c.Loan;
    }

    // Every employee is there, the link shows the loan's.
    const IMemDataSetPtr employees = items.Get("Employee");
    // Dropping the master link lets the dataset show all its rows. It has to come after the cases
    // above, which rely on the link to see a single employee.
    employees->SetMasterLink(nullptr, QString(), QString());
    EXPECT_EQ(int64_t(employees->RecordCount()), Seed().Count("SELECT COUNT(*) FROM HR_EMP"));

    // AutoKey takes a list of codes, so the numeric keys are passed as text.
    const auto chosen = Run("HR.Loan.DP", { { "AutoKey", Codes({ QString::number(Repaid), QString::number(Over) }) } });
    EXPECT_EQ(Column(chosen->GetDataItems().Get("Main"), "DocNo"), "LO-3,LO-4");
    // The whole text must be a key: starting with a digit is not enough, and the run throws.
    EXPECT_THROW(Run("HR.Loan.DP", { { "AutoKey", Codes({ "1 OR 1=1" }) } }), EDataProcessorError);
}

TEST_F(LoanReports, OutstandingBalanceOverEveryTransaction)
{
    const IMemDataSetPtr main = Run("HR.Loan.Outstanding.DP")->GetDataItems().Get("Main");
    EXPECT_FALSE(main->Locate("AutoKey", { TVariant(Undrawn) })); // no transaction, no line
    struct TCase {
        int64_t Loan;
        const char* Code;
        const char* Amount;
        const char* Balance;
    };
    // Balance is what was lent less what was repaid. Worked: 1200 - 100 - 100 - 300 = 700. Repaid:
    // 500 + 12.50 = 512.50 lent, less 512.50, leaves 0. Over: 100 - 150 = -50, so an overpaid loan
    // goes negative and is not held at 0.
    const TCase cases[] = {
        { Worked, "L01", "1200", "700" }, // every repayment, whatever its date
        { Repaid, "L02", "512.50", "0" }, // interest counts as lent
        { Over, "L03", "100", "-50" },
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(main->Locate("AutoKey", { TVariant(c.Loan) })) << c.Loan;
        EXPECT_EQ(main->FieldByName("Code")->AsString(), QString::fromLatin1(c.Code));
        EXPECT_EQ(main->FieldByName("Amount")->AsCurrency(), M(c.Amount)) << c.Loan;
        EXPECT_EQ(main->FieldByName("Balance")->AsCurrency(), M(c.Balance)) << c.Loan;
    }
    // A settled loan and an inactive employee's loan keep their lines; only the undrawn loan is
    // left out.
    EXPECT_EQ(main->RecordCount(), 3);

    // A caller's table of employees.
    TTempTable callers;
    // The table must stay taken until the runs that name it are over, so ReleaseAll comes after
    // them.
    const QString table = callers.Take(Seed().Db, PayrollWork::CodeKeys);
    Seed().Db->Execute(QStringLiteral("INSERT INTO %1 (Code) VALUES (?)").arg(table), { TVariant("L02") });
    const auto some = Run("HR.Loan.Outstanding.DP", { { "AllEmployee", TValueBoolean::New(false) }, { "T_Emp", TValueString::New(table) } });
    EXPECT_EQ(Column(some->GetDataItems().Get("Main"), "DocNo"), "LO-3");
    // With every employee asked for, the table is not read.
    EXPECT_EQ(Run("HR.Loan.Outstanding.DP", { { "T_Emp", TValueString::New(table) } })->GetDataItems().Get("Main")->RecordCount(), 3);
    callers.ReleaseAll();
    // Once AllEmployee is false a table is required: leaving it out throws, and so does naming a
    // real table that was not taken as a work table.
    EXPECT_THROW(Run("HR.Loan.Outstanding.DP", { { "AllEmployee", TValueBoolean::New(false) } }), EDataProcessorError);
    EXPECT_THROW(Run("HR.Loan.Outstanding.DP", { { "AllEmployee", TValueBoolean::New(false) }, { "T_Emp", TValueString::New("HR_EMP") } }),
        EDataProcessorError);
}

TEST_F(LoanReports, RepaymentHistory)
{
    const auto dp = Run("HR.Loan.Repayment.History.DP", { { "DateFrom", TValueDate::New(D(2024, 2, 1)) }, { "DateTo", TValueDate::New(D(2024, 3, 31)) } });
    const TDataItems& items = dp->GetDataItems();
    EXPECT_EQ(items.Names(), (QStringList { "Main", "Detail", "Parameter", "Employee", "Profile" }));
    EXPECT_EQ(dp->GetTitle(), "01/02/2024 till 31/03/2024");
    const IMemDataSetPtr main = items.Get("Main");
    // Every loan of every employee, by loan key, then document number.
    EXPECT_EQ(Column(main, "DocNo"), "LO-1,LO-2,LO-3,LO-4");
    ASSERT_TRUE(main->Locate("AutoKey", { TVariant(Worked) }));
    // Both balances open at 1200 - 100 = 1100 after January. The schedule takes off 100 in
    // February and in March, giving 900; the ledger takes off 100 and then the advance of 300,
    // giving 700.
    EXPECT_EQ(main->FieldByName("SchBal")->AsCurrency(), M("900"));
    EXPECT_EQ(main->FieldByName("ActualBal")->AsCurrency(), M("700"));
    // Scheduled less actual balance, row by row: brought forward 1100 - 1100, 25 February 1000 -
    // 1000, 10 March 1000 - 700, 25 March 900 - 700.
    EXPECT_EQ(Column(items.Get("Detail"), "Discrepancy"), "0,0,300,200");
    EXPECT_EQ(Column(items.Get("Employee"), "Name"), "Zainal");
    ASSERT_TRUE(main->Locate("AutoKey", { TVariant(Over) }));
    EXPECT_EQ(Column(items.Get("Detail"), "ActualBal"), "100"); // brought forward; the advance is later
    const IMemDataSetPtr parameter = items.Get("Parameter");
    EXPECT_EQ(parameter->FieldByName("DateFrom")->AsDate(), D(2024, 2, 1));
    EXPECT_EQ(parameter->FieldByName("SortBy")->AsString(), "");

    struct TCase {
        const char* Name;
        std::vector<std::pair<const char*, IValuePtr>> Params;
        const char* DocNos;
    };
    // By name the employees run Aminah, Chong, Zainal, which puts LO-3 first. L02 is in PG, so KL
    // with L03 and L02 leaves L03's loan alone. A branch that matches nobody gives an empty
    // listing, not an error and not every loan.
    const TCase cases[] = {
        { "by name first", { { "SortBy", TValueString::New("Name") } }, "LO-3,LO-4,LO-1,LO-2" },
        { "one branch", { { "Branch", Codes({ "KL" }) } }, "LO-1,LO-2,LO-4" },
        { "branch and employee", { { "Branch", Codes({ "KL" }) }, { "Employee", Codes({ "L03", "L02" }) } }, "LO-4" },
        { "an unknown branch", { { "Branch", Codes({ "NONE" }) } }, "" },
    };
    for (const TCase& c : cases) {
        auto params = c.Params;
        params.emplace_back("DateFrom", TValueDate::New(D(2024, 2, 1)));
        params.emplace_back("DateTo", TValueDate::New(D(2024, 3, 31)));
        EXPECT_EQ(Column(Run("HR.Loan.Repayment.History.DP", params)->GetDataItems().Get("Main"), "DocNo"), QString::fromLatin1(c.DocNos)) << c.Name;
    }
    // The sort text is matched as a whole, so an accepted field name followed by anything else
    // throws.
    EXPECT_THROW(Run("HR.Loan.Repayment.History.DP", { { "SortBy", TValueString::New("Name DESC; DROP TABLE HR_LO") } }), EDataProcessorError);
}

} // namespace
