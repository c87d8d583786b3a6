// The payment listings of a pay run (cheques, coinage, bank credits) over
// the net-pay rows that real pay runs wrote: which employees each lists,
// the selection lists on the employee master and on the net-pay row, the
// breakdown into notes and coins, the bank charge, and the two bank lists.

#include <gtest/gtest.h>

#include "DP.Catalog.h"
#include "Payroll.Bank.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"

namespace {

// A parameter as a test sets it: a text, a number, a flag or a list of codes.
struct TPaymentParam {
    // Plain ASCII in practice: RunDP turns it into a QString with fromLatin1 before setting it.
    const char* Name;
    IValuePtr Value;
};

// Builds the list value that the selection parameters (Project, Job, Branch, Employee) take. One
// code still goes in as a list, as in PaymentCodes({ "P1" }).
IValuePtr PaymentCodes(std::initializer_list<const char*> codes)
{
    const auto list = TValueList::New();
    for (const char* c : codes)
        list->Add(TValueString::New(QString::fromLatin1(c)));
    return list;
}

} // namespace

// One seeded database and two pay runs serve the whole suite, because building them is the costly
// part. The tests read the runs through RunDP and compare with what the tables hold. A test that
// changes a row must put it back, as the K1 breakdown test does, or later tests see its figures.
class PayrollRunPayment : public ::testing::Test {
protected:
    // The order matters: methods first, then employees who name them, then the runs, and last the
    // edits to rows the runs have written. An edit to PT_TRANS or PT_INFO placed before
    // DirectRunPay would find no row to change.
    static void SetUpTestSuite()
    {
        Seed = new TPayrollSeed();
        TPayrollSeed& s = *Seed;
        // Takes the first two codes the catalog yields, so that no bank code is fixed here. With
        // fewer than two banks one of them stays empty, which the bank test asserts against before
        // it compares anything.
        TBankCatalog::ForEach(
            [](const QString& code, const QString&, const QString&) {
                if (BankA.isEmpty())
                    BankA = code;
                else if (BankB.isEmpty())
                    BankB = code;
            },
            false);
        // Transfers charged 0.50 a credit; transfers with no charge given;
        // cash; cheques.
        struct TMethod {
            // The pay types used here are 1 for cash, 2 for cheque and 3 for transfer. An empty
            // Bank is written as a null, and so is a Charge left as an empty variant.
            const char* Code;
            int PayType;
            QString Bank;
            TVariant Charge;
        };
        for (const TMethod& m : { TMethod { "BANK", 3, BankA, 0.50_cur }, TMethod { "FREE", 3, QString(), TVariant() },
                 TMethod { "CASH", 1, QString(), TVariant() }, TMethod { "CHQ", 2, BankB, TVariant() } }) {
            s.PaymentMethod(QString::fromLatin1(m.Code));
            s.Db->Execute("UPDATE PR_PM SET PayType = ?, Bank = ?, BankCharge = ? WHERE Code = ?",
                { m.PayType, m.Bank.isEmpty() ? TVariant() : TVariant(m.Bank), m.Charge, QString::fromLatin1(m.Code) });
        }
        // The first letter tells the role: T for transfers, K for cash, Q for cheques, F for the
        // method without a charge. TZ and TN get a nil and a negative net pay below, and X1 a pay
        // type that differs from his method's.
        const std::pair<const char*, const char*> employees[] = { { "T1", "BANK" }, { "T2", "BANK" }, { "T3", "BANK" }, { "TZ", "BANK" },
            { "TN", "BANK" }, { "X1", "BANK" }, { "F1", "FREE" }, { "K1", "CASH" }, { "K2", "CASH" }, { "Q1", "CHQ" }, { "Q2", "CHQ" },
            { "Q3", "CHQ" } };
        int wages = 2000;
        QStringList codes;
        for (const auto& [code, method] : employees) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            e.PaymentMethod = QString::fromLatin1(method);
            // The increment comes before the use, so T1 earns 2100, T2 2200 and so on up to Q3 at
            // 3200. Different wages make it visible when a listing shows one employee's pay
            // against another.
            e.Wages = Currency::FromUnits(wages += 100);
            s.Employee(e);
            // The bank written here is BankA for all of them; T1 and Q1 are moved to BankB further
            // down. Name, IC and account number are built from the code, so a test can work out
            // the expected text from the code alone.
            s.Db->Execute("UPDATE HR_EMP SET Name = ?, NewIC = ?, BankAccNo = ?, Bank = ? WHERE Code = ?",
                { e.Code + QStringLiteral(" Name"), e.Code + QStringLiteral("-IC"), e.Code + QStringLiteral("-ACC"), BankA, e.Code });
            codes << e.Code;
        }
        TDirectRun earlier;
        earlier.Year = 2023;
        earlier.Month = 2;
        // February pays T1 alone, so a listing for that run that showed anyone else would have
        // taken rows from March.
        earlier.Employees = { "T1" };
        earlier.Description = "February";
        Earlier = DirectRunPay(s.Db, earlier);
        TDirectRun run;
        run.Year = 2023;
        run.Month = 3;
        run.Employees = codes;
        run.Description = "March";
        // The key is kept because RunDP and NetPay use this run unless told otherwise.
        March = DirectRunPay(s.Db, run);

        // Overwrites the amount of the net-pay row the March run wrote. It must therefore be
        // called after that run, and it changes nothing for an employee without such a row.
        const auto netPay = [&](const char* employee, Currency amount) {
            s.Db->Execute("UPDATE PT_TRANS SET Amount = ? WHERE PRKey = ? AND Employee = ? AND PIType = 'NP'", { amount, March, QString::fromLatin1(employee) });
        };
        // A run's net pay may come out nil or below nil.
        netPay("TZ", Currency());
        netPay("TN", -120.00_cur);
        netPay("Q2", -35.50_cur);
        // Q3 keeps his pay information but loses his net-pay row, so the cheque listing has to
        // leave him out although his method is CHQ.
        s.Db->Execute("DELETE FROM PT_TRANS WHERE PRKey = ? AND Employee = 'Q3' AND PIType = 'NP'", { March });
        // The pay type kept for an employee in the run is his, whatever his method's.
        s.Db->Execute("UPDATE PT_INFO SET PayType = 1 WHERE PRKey = ? AND Employee = 'X1'", { March });
        // Q2 now has a transfer pay type under a cheque method. The cheque listing must still show
        // him, since it goes by the method and not by the pay type.
        s.Db->Execute("UPDATE PT_INFO SET PayType = 3 WHERE PRKey = ? AND Employee = 'Q2'", { March });
        s.Db->Execute("UPDATE PT_INFO SET ChequeDate = ?, Ref1 = 'R1-Q1', Ref2 = 'R2-Q1' WHERE PRKey = ? AND Employee = 'Q1'",
            { TDateTime::EncodeDate(2023, 3, 28), March });
        // The net-pay row's codes and the master's differ.
        s.Db->Execute("UPDATE PT_TRANS SET Project = 'P1' WHERE PRKey = ? AND Employee = 'T1' AND PIType = 'NP'", { March });
        // T1 has P1 on his net-pay row and T2 has it on the master. Selecting project P1 must give
        // T1; getting T2 would mean the listing read the master. Branch works the other way round:
        // NORTH is set on the master, and T2 is expected.
        s.Db->Execute("UPDATE HR_EMP SET Project = 'P1', Branch = 'NORTH' WHERE Code = 'T2'");
        s.Db->Execute("UPDATE PT_TRANS SET Job = 'J1' WHERE PRKey = ? AND Employee = 'Q1' AND PIType = 'NP'", { March });
        // The same crossing for jobs: J1 stands on Q1's net-pay row and on Q2's master record, and
        // a selection on J1 must give Q1.
        s.Db->Execute("UPDATE HR_EMP SET Job = 'J1' WHERE Code = 'Q2'");
        // Gives T1 a bank other than his method's (BankB against BankA), while Q1 now shares his
        // method's bank. The bank test needs both situations.
        s.Db->Execute("UPDATE HR_EMP SET Bank = ? WHERE Code IN ('T1', 'Q1')", { BankB });
        // Q2 and T3 are foreign workers: a passport and no IC.
        s.Db->Execute("UPDATE HR_EMP SET NewIC = '', Passport = Code || '-PASS' WHERE Code IN ('Q2', 'T3')");
        // K2's pay split over two projects: a second net-pay row.
        s.Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr, RowVer) "
                      "VALUES (?, ?, ?, 'NP', '', 'K2', 'P2', '----', '----', 10.05, 0, 0)",
            { s.Count("SELECT MAX(AutoKey) + 1 FROM PT_TRANS"), March, s.Count("SELECT MAX(TransKey) + 1 FROM PT_TRANS") });

        // Held through a pointer so that the suite decides when it goes: it is made over the
        // seed's database and has to be released before the seed.
        Broker = new IDataProcessorBrokerPtr(TDataProcessorBroker::New(s.Db));
        // The catalog is reached through static calls and outlives this suite, so the key is
        // registered just when nothing has registered it yet.
        if (!TDataProcessorFactoryCatalog::IsRegistered("HR.Bank.DP"))
            TDataProcessorFactoryCatalog::Register({ "HR.Bank.DP" }, "Tessaly.Payroll.DP.BankStandIn.bpl");
    }
    static void TearDownTestSuite()
    {
        // Broker before Seed, since the broker was built on the seed's database. Both pointers
        // start as null, and deleting a null pointer does nothing if the set-up stopped early.
        delete Broker;
        delete Seed;
    }

    // Makes a new processor for each call, so no parameter carries over from one listing to the
    // next, and returns it after Execute with its data items filled.
    static IDataProcessorPtr RunDP(const QString& key, const std::vector<TPaymentParam>& params)
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        if (!dp)
            throw EDataProcessorError("no processor " + key);
        // Set before the caller's parameters, so a PRKey among them replaces March. The same rule
        // lets a test append a second PaymentMethod to its base list and have the later one count.
        dp->GetParams().Set("PRKey", TValueInt64::New(March));
        for (const auto& p : params)
            dp->GetParams().Set(QString::fromLatin1(p.Name), p.Value);
        dp->Execute(*Broker);
        return dp;
    }
    // Walks the whole data set and leaves it past the last record. A caller that wants field
    // values afterwards must call First or Locate again.
    static QStringList Column(const IMemDataSetPtr& ds, const QString& field)
    {
        QStringList r;
        for (ds->First(); !ds->Eof(); ds->Next())
            r << ds->FieldByName(field)->AsString();
        return r;
    }
    // The net pay the run wrote for the employee.
    static Currency NetPay(const char* employee, int64_t run = 0)
    {
        // Sums the rows, because K2 has two of them in March. A run of 0 stands for March. The
        // figure comes from the table at the moment of the call, so it follows any change a test
        // has made to the amount.
        return Seed->Value("SELECT SUM(Amount) FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType = 'NP'", { run ? run : March, QString::fromLatin1(employee) })
            .AsCurrency();
    }
    static QString BankName(const QString& code)
    {
        QString name;
        TBankCatalog::FindName(code, name);
        return name;
    }

    static TPayrollSeed* Seed;
    static IDataProcessorBrokerPtr* Broker;
    static int64_t March, Earlier;
    static QString BankA, BankB;
};
TPayrollSeed* PayrollRunPayment::Seed = nullptr;
IDataProcessorBrokerPtr* PayrollRunPayment::Broker = nullptr;
int64_t PayrollRunPayment::March = 0;
int64_t PayrollRunPayment::Earlier = 0;
QString PayrollRunPayment::BankA;
QString PayrollRunPayment::BankB;

// --- Bank credits ---------------------------------------------------------------------------

// Every employee of the run paid by transfer through the method with a net
// pay above nil, at the net pay the run wrote, the charge beside it and
// over the listing.
TEST_F(PayrollRunPayment, CreditBankListsTheTransfersOfTheMethod)
{
    // NetPayGreaterThanZero is left unset here, and the absence of TZ and TN shows that it holds
    // by default.
    const auto dp = RunDP("Payroll.CreditBank.DP", { { "PaymentMethod", TValueString::New("BANK") }, { "SortBy", TValueString::New("Employee") } });
    const auto main = dp->GetDataItems().Get("Main");
    // Left out are TZ (nil), TN (-120.00), X1 (pay type 1 in this run) and F1 (another method).
    EXPECT_EQ(Column(main, "Employee"), (QStringList { "T1", "T2", "T3" }));
    for (main->First(); !main->Eof(); main->Next()) {
        const QString code = main->FieldByName("Employee")->AsString();
        const Currency pay = NetPay(code.toLatin1().constData());
        EXPECT_EQ(main->FieldByName("NetPay")->AsCurrency(), pay) << code.toStdString();
        EXPECT_EQ(main->FieldByName("BankCharge")->AsCurrency(), 0.50_cur);
        EXPECT_EQ(main->FieldByName("NetPayWithBankCharge")->AsCurrency(), pay + 0.50_cur);
        // T3's IC was blanked and a passport given, so his passport number must appear in the NRIC
        // column.
        EXPECT_EQ(main->FieldByName("NRIC")->AsString(), code + (code == "T3" ? "-PASS" : "-IC"));
        EXPECT_EQ(main->FieldByName("AccountNo")->AsString(), code + "-ACC");
        EXPECT_EQ(main->FieldByName("Name")->AsString(), code + " Name");
    }
    // Three listed employees at 0.50 each. The charges of those left out must not be counted.
    EXPECT_EQ(dp->GetDataItems().Get("Parameter")->FieldByName("TotalBankCharge")->AsCurrency(), 1.50_cur);
    EXPECT_EQ(dp->GetTitle(), "March");
    // Compares names and order together, so adding, renaming or moving a data item fails here.
    EXPECT_EQ(dp->GetDataItems().Names(),
        (QStringList { "Main", "Parameter", "Process", "PaymentMethod", "Employee", "Bank", "PaymentMethodBank", "Profile" }));
    QStringList fields;
    // Upper-cased so that the letter case of a field name does not matter; the set of fields and
    // their order do.
    for (const auto& d : main->FieldDefs())
        fields << d.Name.toUpper();
    EXPECT_EQ(fields,
        (QStringList { "EMPLOYEE", "NAME", "BRANCH", "DEPARTMENT", "HRGROUP", "CATEGORY", "PROJECT", "JOB", "TASK", "NRIC", "ACCOUNTNO", "BANKCHARGE",
            "NETPAY", "NETPAYWITHBANKCHARGE" }));
}

TEST_F(PayrollRunPayment, CreditBankSelections)
{
    struct TCase {
        const char* what;
        std::vector<TPaymentParam> params;
        QStringList employees;
        Currency total;
    };
    // Each case is laid over the base parameters BANK and sort by Employee. The total is the
    // charge times the number listed: all net pays gives five employees, 5 x 0.50 = 2.50. X1 stays
    // out even then, because nil and negative pays are let in but not another pay type.
    const TCase cases[] = {
        // Nil and negative net pays too when asked.
        { "all net pays", { { "NetPayGreaterThanZero", TValueBoolean::New(false) } }, { "T1", "T2", "T3", "TN", "TZ" }, 2.50_cur },
        // The net-pay row's project, not the master's.
        { "project", { { "Project", PaymentCodes({ "P1" }) } }, { "T1" }, 0.50_cur },
        // The master's branch.
        { "branch", { { "Branch", PaymentCodes({ "NORTH" }) } }, { "T2" }, 0.50_cur },
        { "employee", { { "Employee", PaymentCodes({ "T3", "TN", "K1" }) } }, { "T3" }, 0.50_cur },
        { "unknown method", { { "PaymentMethod", TValueString::New("NONE") } }, {}, Currency() },
        { "cash method", { { "PaymentMethod", TValueString::New("CASH") } }, {}, Currency() },
        { "method without charge", { { "PaymentMethod", TValueString::New("FREE") } }, { "F1" }, Currency() },
        { "earlier run", { { "PRKey", TValueInt64::New(Earlier) } }, { "T1" }, 0.50_cur },
    };
    for (const TCase& c : cases) {
        std::vector<TPaymentParam> params { { "PaymentMethod", TValueString::New("BANK") }, { "SortBy", TValueString::New("Employee") } };
        // Appended after the base so that a case's own PaymentMethod or PRKey is set last and
        // wins.
        params.insert(params.end(), c.params.begin(), c.params.end());
        const auto dp = RunDP("Payroll.CreditBank.DP", params);
        const auto main = dp->GetDataItems().Get("Main");
        EXPECT_EQ(Column(main, "Employee"), c.employees) << c.what;
        EXPECT_EQ(dp->GetDataItems().Get("Parameter")->FieldByName("TotalBankCharge")->AsCurrency(), c.total) << c.what;
    }
    // A method without a charge charges nothing: the net pay with the charge is the net pay.
    const auto free = RunDP("Payroll.CreditBank.DP", { { "PaymentMethod", TValueString::New("FREE") } })->GetDataItems().Get("Main");
    // Asserted, not just expected: the field reads that follow need a current record.
    ASSERT_EQ(free->RecordCount(), 1);
    EXPECT_EQ(free->FieldByName("BankCharge")->AsCurrency(), Currency());
    EXPECT_EQ(free->FieldByName("NetPayWithBankCharge")->AsCurrency(), NetPay("F1"));
    // Each run its own net pays; one that does not exist lists nobody and has no title.
    const auto earlier = RunDP("Payroll.CreditBank.DP", { { "PaymentMethod", TValueString::New("BANK") }, { "PRKey", TValueInt64::New(Earlier) } });
    // T1 is paid in both runs, so his figure is checked against the February row explicitly.
    EXPECT_EQ(earlier->GetDataItems().Get("Main")->FieldByName("NetPay")->AsCurrency(), NetPay("T1", Earlier));
    EXPECT_EQ(earlier->GetTitle(), "February");
    const auto none = RunDP("Payroll.CreditBank.DP", { { "PaymentMethod", TValueString::New("BANK") }, { "PRKey", TValueInt64::New(999999) } });
    EXPECT_TRUE(none->GetDataItems().Get("Main")->IsEmpty());
    EXPECT_EQ(none->GetTitle(), "");
}

// Sorted by known fields only; names go to no statement.
TEST_F(PayrollRunPayment, SortByNamesFieldsOfMain)
{
    // The lower-case name is deliberate input: sort fields are matched to Main's NetPay whatever
    // their case.
    const auto dp = RunDP("Payroll.CreditBank.DP", { { "PaymentMethod", TValueString::New("BANK") }, { "SortBy", TValueString::New("netpay") } });
    const auto main = dp->GetDataItems().Get("Main");
    QStringList expected { "T1", "T2", "T3" };
    // The expected order is worked out from the stored amounts, so the test does not depend on
    // what the pay run deducts from the wages.
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) { return NetPay(a.toLatin1().constData()) < NetPay(b.toLatin1().constData()); });
    EXPECT_EQ(Column(main, "Employee"), expected);
    // A semicolon separates sort fields, as in "Employee;Project" in the coinage test. The second
    // part here names no field of Main, so each of the three listings must end in
    // EDataProcessorError.
    for (const char* key : { "Payroll.CreditBank.DP", "Payroll.Cheque.DP", "Payroll.Coinage.DP" })
        EXPECT_THROW(RunDP(key, { { "SortBy", TValueString::New("Employee; DROP TABLE HR_EMP") } }), EDataProcessorError) << key;
}

// --- Banks -----------------------------------------------------------------------------------

// The employee's bank and the method's bank each follow their own master.
TEST_F(PayrollRunPayment, EmployeeAndMethodBanksFollowTheirMasters)
{
    ASSERT_FALSE(BankA.isEmpty());
    ASSERT_FALSE(BankB.isEmpty());
    struct TCase {
        const char* key;
        const char* method;
        const char* employee;
        QString employeeBank, methodBank;
    };
    // The four cases cover the pairs of employee's and method's bank: B/A, A/A, B/B and A/B. T1
    // and Q2 are the telling ones, as mixing up the two lookups would swap their names.
    for (const TCase& c : { TCase { "Payroll.CreditBank.DP", "BANK", "T1", BankB, BankA }, TCase { "Payroll.CreditBank.DP", "BANK", "T2", BankA, BankA },
             TCase { "Payroll.Cheque.DP", "CHQ", "Q1", BankB, BankB }, TCase { "Payroll.Cheque.DP", "CHQ", "Q2", BankA, BankB } }) {
        const auto dp = RunDP(c.key, { { "PaymentMethod", TValueString::New(c.method) } });
        const auto main = dp->GetDataItems().Get("Main");
        // Moves Main to the employee. The other data items follow Main's current record, so the
        // checks below hold for this employee and must come after the move.
        ASSERT_TRUE(main->Locate("Employee", { QString::fromLatin1(c.employee) })) << c.key << " " << c.employee;
        const auto employee = dp->GetDataItems().Get("Employee");
        EXPECT_EQ(Column(employee, "Code"), QStringList { c.employee }) << c.key;
        // Column has run Employee past its end; this returns to its record before the employee's
        // bank is read.
        employee->First();
        EXPECT_EQ(Column(dp->GetDataItems().Get("Bank"), "Name"), QStringList { BankName(c.employeeBank) }) << c.key << " " << c.employee;
        EXPECT_EQ(Column(dp->GetDataItems().Get("PaymentMethodBank"), "Name"), QStringList { BankName(c.methodBank) }) << c.key;
    }
}

// --- Cheques ---------------------------------------------------------------------------------

// Everyone of the run whose pay information names the method and who has a
// net-pay row, whatever his pay type and whatever his net pay.
TEST_F(PayrollRunPayment, ChequeListsEveryNetPayOfTheMethod)
{
    const auto dp = RunDP("Payroll.Cheque.DP", { { "PaymentMethod", TValueString::New("CHQ") }, { "SortBy", TValueString::New("Employee") } });
    const auto main = dp->GetDataItems().Get("Main");
    // Q2 is in with pay type 3 and -35.50, where the bank credit listing would drop him on both
    // counts. Q3 has no net-pay row and is out.
    EXPECT_EQ(Column(main, "Employee"), (QStringList { "Q1", "Q2" }));
    ASSERT_TRUE(main->Locate("Employee", { QStringLiteral("Q1") }));
    EXPECT_EQ(main->FieldByName("NetPay")->AsCurrency(), NetPay("Q1"));
    // The cheque details come from the pay information row of the run, which the set-up filled in
    // for Q1.
    EXPECT_EQ(main->FieldByName("ChequeDate")->AsDateTime(), TDateTime::EncodeDate(2023, 3, 28));
    EXPECT_EQ(main->FieldByName("Ref1")->AsString(), "R1-Q1");
    EXPECT_EQ(main->FieldByName("Ref2")->AsString(), "R2-Q1");
    EXPECT_EQ(main->FieldByName("NewIC")->AsString(), "Q1-IC");
    EXPECT_EQ(main->FieldByName("PaymentMethod")->AsString(), "CHQ");
    // J1 was written to Q1's net-pay row and not to his master record, so this shows which of the
    // two the column reads.
    EXPECT_EQ(main->FieldByName("Job")->AsString(), "J1");
    ASSERT_TRUE(main->Locate("Employee", { QStringLiteral("Q2") }));
    EXPECT_EQ(main->FieldByName("NetPay")->AsCurrency(), -35.50_cur);
    EXPECT_EQ(main->FieldByName("NewIC")->AsString(), "Q2-PASS") << "a foreign worker by his passport";
    EXPECT_EQ(dp->GetTitle(), "March");
    EXPECT_EQ(dp->GetDataItems().Names(),
        (QStringList { "Main", "Parameter", "Process", "Employee", "Bank", "PaymentMethod", "PaymentMethodBank", "Profile" }));
    // "PaymentMethod" follows Main's method.
    EXPECT_EQ(Column(dp->GetDataItems().Get("PaymentMethod"), "Code"), QStringList { "CHQ" });

    struct TCase {
        const char* what;
        std::vector<TPaymentParam> params;
        QStringList employees;
    };
    // The first case uses the same method as the bank credit test and gives six names instead of
    // three: TN, TZ and X1 join, since neither the amount nor the pay type counts here.
    const TCase cases[] = {
        // Nil and negative net pays, any pay type.
        { "transfer method", { { "PaymentMethod", TValueString::New("BANK") } }, { "T1", "T2", "T3", "TN", "TZ", "X1" } },
        // The net-pay row's job, not the master's.
        { "job", { { "Job", PaymentCodes({ "J1" }) } }, { "Q1" } },
        { "branch", { { "PaymentMethod", TValueString::New("BANK") }, { "Branch", PaymentCodes({ "NORTH" }) } }, { "T2" } },
        { "no method", { { "PaymentMethod", TValueString::New("") } }, {} },
    };
    for (const TCase& c : cases) {
        std::vector<TPaymentParam> params { { "PaymentMethod", TValueString::New("CHQ") }, { "SortBy", TValueString::New("Employee") } };
        params.insert(params.end(), c.params.begin(), c.params.end());
        EXPECT_EQ(Column(RunDP("Payroll.Cheque.DP", params)->GetDataItems().Get("Main"), "Employee"), c.employees) << c.what;
    }
}

// --- Coinage ---------------------------------------------------------------------------------

namespace {
// Position matters: entry i belongs to field C(i+1), so 100.00 is C1 and 0.01 is C10. The header
// test also takes its expected captions from this order.
const Currency kCoinageDenominations[] = { 100.00_cur, 50.00_cur, 10.00_cur, 5.00_cur, 1.00_cur, 0.50_cur, 0.20_cur, 0.10_cur, 0.05_cur, 0.01_cur };

// Reads the current record of Main, so the caller must have placed the cursor on the row it means.
std::vector<int64_t> CoinageCounts(const IMemDataSetPtr& main)
{
    std::vector<int64_t> counts;
    for (int i = 1; i <= 10; ++i)
        counts.push_back(main->FieldByName(QStringLiteral("C%1").arg(i))->AsInt64());
    return counts;
}
} // namespace

// Each net pay broken down exactly into notes and coins, largest first.
TEST_F(PayrollRunPayment, CoinageBreaksEachNetPayDown)
{
    struct TCase {
        Currency pay;
        std::vector<int64_t> counts;
    };
    // 1234.56 goes 12 x 100, leaving 34.56; 3 x 10 leaves 4.56; 4 x 1 leaves 0.56; then one 0.50,
    // one 0.05 and one 0.01. A negative pay has negative counts: -150.00 is -1 x 100 and -1 x 50.
    // The largest case checks that the top count, 999999, is not cut short.
    const TCase cases[] = {
        { 1234.56_cur, { 12, 0, 3, 0, 4, 1, 0, 0, 1, 1 } },
        { Currency(), { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { 88.88_cur, { 0, 1, 3, 1, 3, 1, 1, 1, 1, 3 } },
        { -150.00_cur, { -1, -1, 0, 0, 0, 0, 0, 0, 0, 0 } },
        // Amounts a binary fraction does not hold: no sen lost.
        { 0.29_cur, { 0, 0, 0, 0, 0, 0, 1, 0, 1, 4 } },
        { 1.15_cur, { 0, 0, 0, 0, 1, 0, 0, 1, 1, 0 } },
        { 4.35_cur, { 0, 0, 0, 0, 4, 0, 1, 1, 1, 0 } },
        { 99999999.99_cur, { 999999, 1, 4, 1, 4, 1, 2, 0, 1, 4 } },
    };
    // Kept because the loop overwrites K1's stored amount for each case.
    const Currency real = NetPay("K1");
    for (const TCase& c : cases) {
        Seed->Db->Execute("UPDATE PT_TRANS SET Amount = ? WHERE PRKey = ? AND Employee = 'K1' AND PIType = 'NP'", { c.pay, March });
        // Selecting K1 alone keeps K2's two rows out, so Main has the one row under test.
        const auto main = RunDP("Payroll.Coinage.DP", { { "PaymentMethod", TValueString::New("CASH") }, { "Employee", PaymentCodes({ "K1" }) } })
                              ->GetDataItems()
                              .Get("Main");
        ASSERT_EQ(main->RecordCount(), 1) << c.pay;
        EXPECT_EQ(main->FieldByName("NetPay")->AsCurrency(), c.pay);
        EXPECT_EQ(CoinageCounts(main), c.counts) << c.pay;
    }
    // Gives K1 back the pay the run wrote, as the database is shared with the other tests.
    Seed->Db->Execute("UPDATE PT_TRANS SET Amount = ? WHERE PRKey = ? AND Employee = 'K1' AND PIType = 'NP'", { real, March });
}

// The employees paid in cash through the method, a row per project, job
// and task of their net-pay rows, each row's counts paying it exactly.
TEST_F(PayrollRunPayment, CoinageListsTheCashPaysOfTheMethod)
{
    const auto dp = RunDP("Payroll.Coinage.DP", { { "PaymentMethod", TValueString::New("CASH") }, { "SortBy", TValueString::New("Employee;Project") } });
    const auto main = dp->GetDataItems().Get("Main");
    // K2 appears twice, once for the row the run wrote and once for the row added in the set-up.
    // They are not merged, because their projects differ.
    EXPECT_EQ(Column(main, "Employee"), (QStringList { "K1", "K2", "K2" }));
    EXPECT_EQ(Column(main, "Project"), (QStringList { "----", "----", "P2" }));
    Currency k2;
    for (main->First(); !main->Eof(); main->Next()) {
        const std::vector<int64_t> counts = CoinageCounts(main);
        Currency paid;
        // Multiplies the counts back into money. This checks the breakdown for pays whose amounts
        // the test does not know beforehand.
        for (size_t i = 0; i < counts.size(); ++i)
            paid += kCoinageDenominations[i] * counts[i];
        EXPECT_EQ(paid, main->FieldByName("NetPay")->AsCurrency()) << main->FieldByName("Employee")->AsString().toStdString();
        if (main->FieldByName("Employee")->AsString() == "K2")
            k2 += paid;
    }
    ASSERT_TRUE(main->Locate("Employee;Project", { QStringLiteral("K2"), QStringLiteral("P2") }));
    // 10.05 is one 10.00 (C3) and one 0.05 (C9).
    EXPECT_EQ(CoinageCounts(main), (std::vector<int64_t> { 0, 0, 1, 0, 0, 0, 0, 0, 1, 0 }));
    // The two rows together must come to the sum of K2's net-pay rows, so nothing is lost or
    // counted twice by the split.
    EXPECT_EQ(k2, NetPay("K2"));

    const auto header = dp->GetDataItems().Get("Header");
    ASSERT_EQ(header->RecordCount(), 1);
    QStringList captions;
    for (int i = 1; i <= 10; ++i)
        captions << header->FieldByName(QStringLiteral("C%1").arg(i))->AsString();
    QStringList denominations;
    // The expected captions are formatted by TValueCurrency itself, so the test does not fix how
    // many decimals are shown.
    for (const Currency d : kCoinageDenominations)
        denominations << TValueCurrency::New(d)->AsString();
    EXPECT_EQ(captions, denominations);
    EXPECT_EQ(dp->GetDataItems().Get("Parameter")->FieldByName("HeaderCaption")->AsString(), denominations.join(u','));
    EXPECT_EQ(dp->GetDataItems().Names(), (QStringList { "Main", "Parameter", "Process", "PaymentMethod", "Header", "Employee", "Profile" }));
    EXPECT_EQ(dp->GetTitle(), "March");

    // Cash through a transfer method: X1 only; cheques and transfers are no cash.
    struct TCase {
        const char* method;
        QStringList employees;
    };
    // X1 is listed under BANK because his pay type in this run is 1. Under CHQ, Q1 has type 2 and
    // Q2 type 3, so nobody is left.
    for (const TCase& c : { TCase { "BANK", { "X1" } }, TCase { "CHQ", {} }, TCase { "NONE", {} } }) {
        const auto other = RunDP("Payroll.Coinage.DP", { { "PaymentMethod", TValueString::New(c.method) } });
        EXPECT_EQ(Column(other->GetDataItems().Get("Main"), "Employee"), c.employees) << c.method;
        // The header has its one row even where Main is empty.
        EXPECT_EQ(other->GetDataItems().Get("Header")->RecordCount(), 1) << c.method;
    }
    // The net-pay row's project.
    const auto p2 = RunDP("Payroll.Coinage.DP", { { "PaymentMethod", TValueString::New("CASH") }, { "Project", PaymentCodes({ "P2" }) } });
    const auto p2Main = p2->GetDataItems().Get("Main");
    ASSERT_EQ(p2Main->RecordCount(), 1);
    // The second row's amount alone, not K2's whole pay: the project selection picks net-pay rows,
    // not employees.
    EXPECT_EQ(p2Main->FieldByName("NetPay")->AsCurrency(), 10.05_cur);
}
