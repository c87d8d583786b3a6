// The HRDF levy: the truncating calculator, the month's computation on a
// seeded company (rows, reruns, rollback, the citizen test) and the
// processor that walks the pending months with its progress texts.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "DB.TestDatabase.h"
#include "Errors.h"
#include "Payroll.MY.HRDF.UI.h"
#include "Payroll.Seed.h"

namespace {

TEST(HRDFCalculator, CutsTheLevyToTheColumnScale)
{
    struct TCase {
        const char* Rate; // percent
        const char* Wages;
        int Scale;
        const char* Levy;
    } cases[] = {
        { "1", "1234.56", 2, "12.34" },  // 12.3456, never 12.35
        { "0.5", "999.99", 2, "4.99" },  // 4.99995
        { "1", "1234.56", 3, "12.345" }, // a wider column keeps more
        { "1", "-50.55", 2, "-0.50" },   // toward zero for a reversal
        { "1", "0", 2, "0" },
    };
    for (const auto& c : cases) {
        const THRDFCalculator calc(Exact(TBcd::Parse(QString::fromLatin1(c.Rate))) * Exact::Ratio(1, 100), 18, c.Scale);
        THRDFItem citizen(QStringLiteral("E1"), QStringLiteral("P"), QStringLiteral("J"), QStringLiteral("T"), true);
        THRDFItem foreigner(QStringLiteral("E2"), QStringLiteral("P"), QStringLiteral("J"), QStringLiteral("T"), false);
        for (THRDFItem* item : { &citizen, &foreigner })
            item->SetRemuneration(Currency::Parse(QString::fromLatin1(c.Wages)));
        calc.Calculate({ &citizen, &foreigner });
        EXPECT_EQ(citizen.Amount(), Currency::Parse(QString::fromLatin1(c.Levy))) << c.Rate << " of " << c.Wages;
        EXPECT_EQ(foreigner.Amount(), Currency()) << c.Wages;
    }
}

// A company with pays in March 2024: run 1 pays A (citizen), B ("my" in
// lower case) and C (another nation); run 2 pays A again; D has an item in
// run 1 but no net pay. A February run stays out of March's computation.
class HRDFMonth : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* code : { "A", "B", "C", "D" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            Seed.Employee(e);
        }
        Seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Nationality = 'my' WHERE Code = 'B'"));
        Seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Nationality = 'ID' WHERE Code = 'C'"));
        Run(1, 3);
        Run(2, 3);
        Run(3, 2);
        Item(1, "A", "WA", "1000.00", 16 | 1);
        Item(1, "A", "AL", "234.56", 16);
        Item(1, "A", "OT", "500.00", 1); // not HRDF wages
        Item(1, "A", "NP", "1500.00", 0);
        Item(1, "B", "WA", "2000.00", 16);
        Item(1, "B", "NP", "2000.00", 0);
        Item(1, "C", "WA", "3000.00", 16);
        Item(1, "C", "NP", "3000.00", 0);
        Item(1, "D", "WA", "800.00", 16);
        Item(2, "A", "WA", "99.99", 16);
        Item(2, "A", "NP", "99.99", 0);
        Item(3, "A", "WA", "5000.00", 16);
        Item(3, "A", "NP", "5000.00", 0);
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_HRDF (AutoKey, PayMonth, PayYear, Rate, Status) VALUES (50, 3, 2024, 1, 1)"));
    }

    void Run(int64_t prKey, int month)
    {
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, IsMonthEnd) VALUES (?, ?, ?, 2024, 1)"),
            { prKey, TDateTime::EncodeDate(2024, month, 28), month });
    }
    void Item(int64_t prKey, const char* employee, const char* type, const char* amount, int contribAttr)
    {
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
                         "VALUES (?, ?, ?, ?, ?, 'PR', 'JB', 'TK', ?, ?)"),
            { Seed.Db->NextValue(QStringLiteral("PT_TRANS")), prKey, ++FKey, QString::fromLatin1(type), QString::fromLatin1(employee),
                Currency::Parse(QString::fromLatin1(amount)), contribAttr });
    }
    bool Process() { return THRDFSubProcessor().Process(Seed.Db, 50, 2024, 3, TBcd(1)); }

    // "run employee WH/HR amount" per row, in key order.
    QStringList Levies() const
    {
        QStringList rows;
        for (const IDSPtr ds = Seed.Db->Open(QStringLiteral("SELECT PRKey, Employee, PIType, Amount, ContribAttr, Project, Task FROM PT_TRANS "
                                             "WHERE PIType IN ('WH', 'HR') ORDER BY PRKey, Employee, PIType DESC"));
             !ds->Eof(); ds->Next())
            rows << QStringLiteral("%1 %2 %3 %4 %5 %6 %7").arg(ds->Field(0)->AsInt64()).arg(ds->Field(1)->AsString(), ds->Field(2)->AsString(),
                ds->Field(3)->AsCurrency().ToString(), ds->Field(4)->AsString(), ds->Field(5)->AsString(), ds->Field(6)->AsString());
        return rows;
    }
    int64_t Status() const { return Seed.Count(QStringLiteral("SELECT Status FROM PT_HRDF WHERE AutoKey = 50")); }

    TPayrollSeed Seed;
    int64_t FKey = 1000;
};

const QStringList kMarch {
    "1 A WH 1234.56 0 PR TK", "1 A HR 12.34 0 PR TK", // only the HRDF-bit items, the levy cut
    "1 B WH 2000 0 PR TK", "1 B HR 0 0 PR TK",        // "my" is not "MY"
    "1 C WH 3000 0 PR TK", "1 C HR 0 0 PR TK",        // no net pay for D: no rows
    "2 A WH 99.99 0 PR TK", "2 A HR 0.99 0 PR TK",    // a second run, a second pair
};

TEST_F(HRDFMonth, WritesOnePairPerEmployeeAndRunAndARerunReplacesIt)
{
    ASSERT_TRUE(Process());
    EXPECT_EQ(Levies(), kMarch);
    EXPECT_EQ(Status(), 0);
    const int64_t firstKeys = Seed.Count(QStringLiteral("SELECT MAX(TransKey) FROM PT_TRANS WHERE PIType = 'HR'"));

    // Done months are left alone; pending again, they are rewritten.
    EXPECT_FALSE(Process());
    Seed.Db->Execute(QStringLiteral("UPDATE PT_HRDF SET Status = 1 WHERE AutoKey = 50"));
    ASSERT_TRUE(Process());
    EXPECT_EQ(Levies(), kMarch);
    EXPECT_EQ(Status(), 0);
    EXPECT_GT(Seed.Count(QStringLiteral("SELECT MIN(TransKey) FROM PT_TRANS WHERE PIType = 'HR'")), firstKeys);
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(DISTINCT AutoKey) FROM PT_TRANS WHERE PIType IN ('WH', 'HR')")), 8);
}

// The pending month read as its computation would write it: the same pairs,
// an earlier computation's rows of the month counting for nothing, and
// nothing written; the month stays pending.
TEST_F(HRDFMonth, APendingMonthReadsThePairsItsComputationWrites)
{
    const auto read = [&] {
        QStringList rows;
        for (const THRDFPendingLine& line : PendingHRDFLevy(Seed.Db, 2024, 3, TBcd(1)))
            rows << QStringLiteral("%1 %2 WH %3 0 PR TK").arg(line.PRKey).arg(line.Employee, line.Wages.ToString())
                 << QStringLiteral("%1 %2 HR %3 0 PR TK").arg(line.PRKey).arg(line.Employee, line.Levy.ToString());
        return rows;
    };
    EXPECT_EQ(read(), kMarch);
    EXPECT_EQ(Levies(), QStringList());
    EXPECT_EQ(Status(), 1);
    ASSERT_TRUE(Process());
    Seed.Db->Execute(QStringLiteral("UPDATE PT_HRDF SET Status = 1 WHERE AutoKey = 50"));
    EXPECT_EQ(read(), kMarch);
    EXPECT_EQ(Levies(), kMarch);
}

// Rewriting March, twice, leaves the pairs of another month's run alone.
TEST_F(HRDFMonth, ARewriteTouchesOnlyThePairsOfItsMonth)
{
    Item(3, "A", "WH", "5000.00", 0);
    Item(3, "A", "HR", "50.00", 0);
    QStringList expected = kMarch;
    expected << "3 A WH 5000 0 PR TK" << "3 A HR 50 0 PR TK";
    for (int pass = 0; pass < 2; ++pass) {
        Seed.Db->Execute(QStringLiteral("UPDATE PT_HRDF SET Status = 1 WHERE AutoKey = 50"));
        ASSERT_TRUE(Process());
        EXPECT_EQ(Levies(), expected) << pass;
    }
}

// Someone paid in a run without any HRDF wages (an HRDF item without an
// amount does not count) still gets his pair, of nothing.
TEST_F(HRDFMonth, SomeonePaidWithoutHRDFWagesGetsAPairOfNothing)
{
    TPayrollSeed::TEmployee e;
    e.Code = QStringLiteral("E");
    Seed.Employee(e);
    Item(1, "E", "OT", "300.00", 1);
    Seed.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
                                    "VALUES (?, 1, ?, 'AL', 'E', 'PR', 'JB', 'TK', NULL, 16)"),
        { Seed.Db->NextValue(QStringLiteral("PT_TRANS")), ++FKey });
    Item(1, "E", "NP", "300.00", 0);
    ASSERT_TRUE(Process());
    QStringList expected = kMarch;
    expected.insert(6, QStringLiteral("1 E WH 0 0 PR TK"));
    expected.insert(7, QStringLiteral("1 E HR 0 0 PR TK"));
    EXPECT_EQ(Levies(), expected);
}

TEST_F(HRDFMonth, AFailureLeavesTheMonthPendingAndItsRowsAsTheyWere)
{
    ASSERT_TRUE(Process());
    Seed.Db->Execute(QStringLiteral("UPDATE PT_HRDF SET Status = 1 WHERE AutoKey = 50"));
    // The next HR key is already taken by a February row: the insert fails
    // after the month's old rows were deleted inside the transaction.
    const int64_t taken = Seed.Db->NextValue(QStringLiteral("PT_TRANS_HR")) + 1;
    Seed.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
                     "VALUES (?, 3, ?, 'HR', 'A', 'PR', 'JB', 'TK', 1, 0)"),
        { Seed.Db->NextValue(QStringLiteral("PT_TRANS")), taken });
    EXPECT_THROW(Process(), EDBError);
    EXPECT_EQ(Status(), 1);
    QStringList expected = kMarch;
    expected << "3 A HR 1 0 PR TK";
    EXPECT_EQ(Levies(), expected);
}

// A pay run of the month that has taken the month's row and not yet
// committed: the computation waits for it and then either computes over the
// run's rows or fails and leaves the month pending, never done with the
// wages from before the run.
TEST_F(HRDFMonth, APayRunCommittingMeanwhileNeverLeavesStaleLevies)
{
    const IDBConnectionPtr payRun = Seed.Connect(), levy = Seed.Connect();
    const IDBTransactionPtr run = payRun->StartTransaction();
    payRun->Execute(QStringLiteral("UPDATE PT_HRDF SET Status = Status WHERE AutoKey = 50"));
    payRun->Execute(QStringLiteral("UPDATE PT_TRANS SET Amount = 4000 WHERE PRKey = 1 AND Employee = 'C' AND PIType = 'WA'"));
    QString error;
    std::thread computation([&] {
        try {
            THRDFSubProcessor().Process(levy, 50, 2024, 3, TBcd(1));
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    payRun->Execute(QStringLiteral("UPDATE PT_HRDF SET Status = 1 WHERE AutoKey = 50"));
    run->Commit();
    computation.join();
    if (Status() == 1) {
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PIType IN ('WH', 'HR')")), 0);
    } else {
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_TRUE(Levies().contains(QStringLiteral("1 C WH 4000 0 PR TK"))) << Levies().join(QLatin1Char('|')).toStdString();
    }
    payRun->Close();
    levy->Close();
}

// Two users compute the pending month at once: the second waits for the
// first, is refused the row the first marked done, and its next pass finds
// nothing pending; the month's pairs are written once.
TEST_F(HRDFMonth, TwoUsersComputingOneMonthWriteItOnce)
{
    const IDBConnectionPtr first = Seed.Connect(), second = Seed.Connect();
    const IDBTransactionPtr holding = first->StartTransaction();
    ASSERT_TRUE(THRDFSubProcessor().Process(first, 50, 2024, 3, TBcd(1)));
    QString error;
    std::thread other([&] {
        try {
            THRDFProcessorUI levy;
            RunHRDFLevyStep(levy, second, [](THRDFProcessor& p, const IDBConnectionPtr& c) { p.ProcessAll(c); });
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    holding->Commit();
    other.join();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(Levies(), kMarch);
    EXPECT_EQ(Status(), 0);
    first->Close();
    second->Close();
}

TEST_F(HRDFMonth, AMonthWithoutPayRunsIsMarkedDone)
{
    Seed.Db->Execute(QStringLiteral("INSERT INTO PT_HRDF (AutoKey, PayMonth, PayYear, Rate, Status) VALUES (51, 4, 2024, 1, 1)"));
    ASSERT_TRUE(THRDFSubProcessor().Process(Seed.Db, 51, 2024, 4, TBcd(1)));
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PIType IN ('WH', 'HR')")), 0);
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT Status FROM PT_HRDF WHERE AutoKey = 51")), 0);
}

TEST_F(HRDFMonth, TheProcessorWalksThePendingMonthsOldestFirst)
{
    Seed.Db->Execute(QStringLiteral("INSERT INTO PT_HRDF (AutoKey, PayMonth, PayYear, Rate, Status) VALUES (52, 1, 2024, 1, 1)"));
    Seed.Db->Execute(QStringLiteral("INSERT INTO PT_HRDF (AutoKey, PayMonth, PayYear, Rate, Status) VALUES (53, 12, 2023, 1, 1)"));
    Seed.Db->Execute(QStringLiteral("INSERT INTO PT_HRDF (AutoKey, PayMonth, PayYear, Rate, Status) VALUES (54, 2, 2024, 1, 0)"));
    auto sink = std::make_shared<TProgressTextSink>();
    THRDFProcessorUI processor(sink);

    // Not pending: nothing shown, nothing computed.
    processor.ProcessMonth(Seed.Db, 2024, 2);
    EXPECT_TRUE(sink->Captions.isEmpty());
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = 3 AND PIType = 'WH'")), 0);

    processor.ProcessMonth(Seed.Db, 2024, 3);
    EXPECT_EQ(sink->Texts, QStringList { "Processing month (Mar 2024)" });
    EXPECT_EQ(Levies(), kMarch);

    sink->Texts.clear();
    processor.ProcessAll(Seed.Db);
    EXPECT_EQ(sink->Captions, QStringList({ "Calculate HRDF", "Calculate HRDF" }));
    EXPECT_EQ(sink->Texts, QStringList({ "Processing month (Dec 2023)", "Processing month (Jan 2024)" }));
    EXPECT_FALSE(sink->IsOpen());
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_HRDF WHERE Status = 1")), 0);

    sink->Texts.clear();
    processor.ProcessAll(Seed.Db);
    EXPECT_TRUE(sink->Texts.isEmpty());
    EXPECT_EQ(sink->Captions.size(), 2);
}

class ProbeHRDFProcessor : public THRDFProcessor {
public:
    void ProcessAll(const IDBConnectionPtr&) override {}
    void ProcessMonth(const IDBConnectionPtr&, int, int) override {}
};

// Nothing registered, the plain processor: a report levies the month in
// any program that loads it. A registered kind takes its place until it is
// removed.
TEST(HRDFProcessorFactory, HoldsOneRegisteredKindElseThePlainOne)
{
    EXPECT_NE(dynamic_cast<THRDFProcessorUI*>(THRDFProcessorFactory::New().get()), nullptr);
    THRDFProcessorFactory::Register<ProbeHRDFProcessor>();
    EXPECT_THROW(THRDFProcessorFactory::Register<THRDFProcessorUI>(), EAssertionFailed);
    EXPECT_NE(dynamic_cast<ProbeHRDFProcessor*>(THRDFProcessorFactory::New().get()), nullptr);
    THRDFProcessorFactory::UnRegister();
    EXPECT_NE(dynamic_cast<THRDFProcessorUI*>(THRDFProcessorFactory::New().get()), nullptr);
}

} // namespace
