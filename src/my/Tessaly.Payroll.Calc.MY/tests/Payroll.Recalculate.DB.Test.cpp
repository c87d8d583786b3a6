// One employee of a finished run computed again, on seeded companies run
// through the year plug-ins, the loader package and the payroll data-item
// package: February's month-end run, then March's mid-month run (1st to 15th)
// and month-end run (16th to 31st). E001 has fixed wages and a fixed
// allowance; E002, whose March wages are a keyed-in WA row, asks for
// both automatic reliefs (SOCSO and EIS).
//
// A recalculation after E002's WA row changed must give the rows a fresh run
// over the changed data gives (keys aside), in the changed run and in the
// month-end run after it; two at once must end as one of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "DB.TempTable.h"
#include "Payroll.Core.MY.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.Logic.Reload.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.Recalculate.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"

namespace {

constexpr int RecalcBases = 1 | 2 | 4 | 8 | 16 | 128;

struct TRecalcRun {
    int Month;
    int DayFrom;
    int DayTo;
    bool MonthEnd;
};

// Runs one run of the year; its key.
int64_t RecalcRunPay(const IDBConnectionPtr& db, int year, const TRecalcRun& r)
{
    TDirectRun run;
    run.Year = year;
    run.Month = r.Month;
    run.DayFrom = r.DayFrom;
    run.DayTo = r.DayTo;
    run.MonthEnd = r.MonthEnd;
    return DirectRunPay(db, run);
}

// A company of the year whose E002 is paid aWages in March by a keyed-in WA
// row, with its three runs done.
struct TRecalcCompany {
    TPayrollSeed S;
    int Year;
    int64_t February = 0, Mid = 0, MonthEnd = 0;
    int64_t WagesRow = 0;

    // With arrear, E002 is also paid a bonus of the year before (key 7001)
    // in March's mid-month run.
    TRecalcCompany(int year, Currency marchWages, bool arrear = false)
        : Year(year)
    {
        S.StatutoryAllowanceTypes();
        S.Contribution(QStringLiteral("AUTO"), 2 | 16);
        TPayrollSeed::TEmployee e1;
        e1.Code = QStringLiteral("E001");
        S.Employee(e1);
        S.FixedAllowance(e1.Code, QStringLiteral("MEAL"), Currency::FromUnits(200), RecalcBases);
        TPayrollSeed::TEmployee e2;
        e2.Code = QStringLiteral("E002");
        e2.Wages = Currency::FromUnits(5200);
        e2.Contrib = QStringLiteral("AUTO");
        e2.MaritalStatus = QStringLiteral("M");
        e2.TaxCategory = QStringLiteral("C2.KA2");
        S.Employee(e2);
        February = RecalcRunPay(S.Db, year, { 2, 1, 31, true });
        const TDateTime posted = TDateTime::EncodeDate(year, 3, 10);
        WagesRow = S.Db->NextValue(QStringLiteral("PT_WA"));
        S.Db->Execute(QStringLiteral("INSERT INTO PT_WA (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, "
                                     "Description, WorkUnit, Rate, Amount, ContribAttr) VALUES (?, ?, ?, ?, 0, 'E002', '----', '----', '----', "
                                     "'----', 'Wages', 1, ?, ?, ?)"),
            { WagesRow, posted, posted, posted, marchWages, marchWages, RecalcBases });
        if (arrear) {
            // The year before as its opening balances tell it, taxable.
            for (const auto& [type, amount] : { std::pair { "WP", 90000_cur }, { "EW", 9900_cur }, { "PC", 6000_cur } })
                S.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, PICode, Amount) VALUES (?, ?, 'E002', ?, '', ?)"),
                    { S.Db->NextValue(QStringLiteral("PT_TRANS_OB")), year - 1, QString::fromLatin1(type), amount });
            S.Db->Execute(QStringLiteral("INSERT INTO PT_BO (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount, Wages, "
                                         "EE_EPFRate, TaxCategory, PayYear, Arrear, ContribAttr) "
                                         "VALUES (7001, ?, ?, ?, 'E002', '----', '----', '----', 4000, 5200, '11%', 'C2.KA2', ?, 1, ?)"),
                { posted, posted, posted, year - 1, 1 | 64 });
        }
        Mid = RecalcRunPay(S.Db, year, { 3, 1, 15, false });
        MonthEnd = RecalcRunPay(S.Db, year, { 3, 16, 31, true });
    }

    // The keyed-in WA row changed, as the multi-employee grid writes it.
    void ChangeWages(Currency amount)
    {
        S.Db->Execute(QStringLiteral("UPDATE PT_WA SET Amount = ?, Rate = ? WHERE TransKey = ?"), { amount, amount, WagesRow });
        S.Db->Execute(QStringLiteral("UPDATE PT_TRANS SET Amount = ? WHERE TransKey = ? AND PIType = 'WA'"), { amount, WagesRow });
    }

    void Recalculate(int64_t run, const QString& employee, IDBBrokerPtr broker = nullptr)
    {
        TMY_Payroll_Recalculate_Single_Emp(broker ? broker : TDBBroker::New(S.Db), Year, run, employee).Execute();
    }

    // Every row of the employee in the run without its keys, sorted: the
    // PT_TRANS rows with their entry rows' columns where they have one.
    std::vector<std::string> Rows(int64_t run, const char* employee) const
    {
        std::vector<std::string> rows;
        const IDSPtr ds = S.Db->Open(
            QStringLiteral("SELECT A.PIType, A.PICode, A.Amount, A.ContribAttr, EP.Code AS EPCode, EP.Rate AS EPRate, EP.Amount AS EPAmount, "
                           "SO.SOCSOType, SO.Amount AS SOAmount, PC.TaxCategory, PC.Amount AS PCAmount, TD.Code AS TDCode, TD.AutoPost, "
                           "TD.Attr, TD.Amount AS TDAmount FROM PT_TRANS A "
                           "LEFT JOIN PT_EP EP ON EP.TransKey = A.TransKey AND A.PIType IN ('EE', 'ER') "
                           "LEFT JOIN PT_SO SO ON SO.TransKey = A.TransKey AND A.PIType IN ('SE', 'SR') "
                           "LEFT JOIN PT_PC PC ON PC.TransKey = A.TransKey AND A.PIType = 'PC' "
                           "LEFT JOIN PT_TD TD ON TD.TransKey = A.TransKey AND A.PIType = 'TD' "
                           "WHERE A.PRKey = ? AND A.Employee = ?"),
            { run, QString::fromLatin1(employee) });
        for (; !ds->Eof(); ds->Next()) {
            QStringList fields;
            for (int i = 0; i < ds->FieldCount(); ++i)
                fields << (ds->Field(i)->IsNull() ? QStringLiteral("-") : ds->Field(i)->AsString().trimmed());
            rows.push_back(fields.join(u'|').toStdString());
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The keys of the employee's rows in the run other than his pay items:
    // AutoKeys, and TransKeys with their item type (the series are per type).
    std::set<QString> ComputedKeys(int64_t run, const char* employee) const
    {
        std::set<QString> keys;
        const IDSPtr ds = S.Db->Open(QStringLiteral("SELECT AutoKey, TransKey, PIType FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType NOT IN "
                                                    "('WA', 'AL', 'LO')"),
            { run, QString::fromLatin1(employee) });
        for (; !ds->Eof(); ds->Next()) {
            keys.insert(QStringLiteral("A%1").arg(ds->Field(0)->AsInt64()));
            keys.insert(ds->Field(2)->AsString().trimmed() + QString::number(ds->Field(1)->AsInt64()));
        }
        return keys;
    }
    int64_t Count(const QString& sql, const TDBParams& params) const { return S.Count(sql, params); }
};

// A broker whose n-th list of statements fails.
class TFailingBroker : public TDBBroker {
public:
    TFailingBroker(IDBConnectionPtr db, int failAt)
        : TDBBroker(std::move(db))
        , FFailAt(failAt)
    {
    }
    void Execute(const ISQLClausesPtr& list) override
    {
        if (++FLists == FFailAt)
            throw EDBError(QStringLiteral("Disk full"));
        TDBBroker::Execute(list);
    }
    using TDBBroker::Execute;

private:
    int FFailAt;
    int FLists = 0;
};

class Recalculation : public ::testing::TestWithParam<int> {};

// After E002's March wages changed from 5,200.00 to 6,100.00 in the
// mid-month run, his rows of that run and of the month-end run are the rows
// of a company whose run paid 6,100.00 from the start; E001 is untouched;
// a second recalculation gives the same rows with new keys.
TEST_P(Recalculation, GivesTheRowsOfAFreshRunOverTheChangedData)
{
    const int year = GetParam();
    TRecalcCompany changed(year, Currency::FromUnits(5200));
    TRecalcCompany fresh(year, Currency::FromUnits(6100));
    const auto e1Mid = changed.Rows(changed.Mid, "E001"), e1End = changed.Rows(changed.MonthEnd, "E001");
    ASSERT_NE(changed.Rows(changed.Mid, "E002"), fresh.Rows(fresh.Mid, "E002"));

    changed.ChangeWages(Currency::FromUnits(6100));
    changed.Recalculate(changed.Mid, QStringLiteral("E002"));
    EXPECT_EQ(changed.Rows(changed.Mid, "E002"), fresh.Rows(fresh.Mid, "E002"));
    EXPECT_EQ(changed.Rows(changed.MonthEnd, "E002"), fresh.Rows(fresh.MonthEnd, "E002"));
    EXPECT_EQ(changed.Rows(changed.Mid, "E001"), e1Mid);
    EXPECT_EQ(changed.Rows(changed.MonthEnd, "E001"), e1End);
    if (year >= 2016) {
        EXPECT_EQ(changed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND Employee = 'E002' AND PIType = 'TD'"),
                      { changed.Mid }),
            year >= 2022 ? 2 : 1);
    }

    const std::set<QString> before = changed.ComputedKeys(changed.Mid, "E002");
    const auto rows = changed.Rows(changed.Mid, "E002");
    changed.Recalculate(changed.Mid, QStringLiteral("E002"));
    EXPECT_EQ(changed.Rows(changed.Mid, "E002"), rows);
    const std::set<QString> after = changed.ComputedKeys(changed.Mid, "E002");
    std::vector<QString> common;
    std::set_intersection(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(common));
    EXPECT_EQ(before.size(), after.size());
    EXPECT_TRUE(common.empty()) << common.size() << " keys kept";
    // No entry row of a replaced row is left behind.
    for (const char* table : { "PT_EP", "PT_SO", "PT_PC", "PT_TD" })
        EXPECT_EQ(changed.Count(QStringLiteral("SELECT COUNT(*) FROM %1 E WHERE E.Employee = 'E002' AND E.AutoPost = 1 AND NOT EXISTS "
                                               "(SELECT 1 FROM PT_TRANS T WHERE T.TransKey = E.TransKey)")
                                    .arg(QLatin1String(table)),
                      {}),
            0)
            << table;
}

INSTANTIATE_TEST_SUITE_P(StatuteYears, Recalculation, ::testing::Values(2008, 2011, 2012, 2013, 2016, 2018, 2022, 2024));

// A bonus of the year before paid in a 2013 run: the recalculation writes
// its EPF (EB) and its PCB priced by the year before (PB) again, keyed by
// the bonus, as a fresh run does.
TEST(RecalculationOfArrears, RowsOfAnEarlierYearsBonusKeepItsKey)
{
    TRecalcCompany changed(2013, Currency::FromUnits(5200), true);
    const TRecalcCompany fresh(2013, Currency::FromUnits(6100), true);
    const auto keyed = [](const TRecalcCompany& c, const char* type) {
        return c.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND Employee = 'E002' AND PIType = ? AND TransKey = 7001 "
                                      "AND Amount < 0"),
            { c.Mid, QString::fromLatin1(type) });
    };
    ASSERT_EQ(keyed(fresh, "EB"), 1);
    ASSERT_EQ(keyed(fresh, "PB"), 1);
    changed.ChangeWages(Currency::FromUnits(6100));
    changed.Recalculate(changed.Mid, QStringLiteral("E002"));
    EXPECT_EQ(changed.Rows(changed.Mid, "E002"), fresh.Rows(fresh.Mid, "E002"));
    EXPECT_EQ(keyed(changed, "EB"), 1);
    EXPECT_EQ(keyed(changed, "PB"), 1);
}

// Which runs a recalculation reaches: a month-end run alone; a mid-month run
// and then the month-end run holding the employee; only the mid-month run
// when no month-end run of the month holds him.
TEST(RecalculationOfRuns, TheMonthEndRunFollowsAMidMonthRun)
{
    TRecalcCompany c(2024, Currency::FromUnits(5200));
    c.ChangeWages(Currency::FromUnits(6100));
    const auto midKeys = c.ComputedKeys(c.Mid, "E002"), endKeys = c.ComputedKeys(c.MonthEnd, "E002");
    c.Recalculate(c.MonthEnd, QStringLiteral("E002"));
    EXPECT_EQ(c.ComputedKeys(c.Mid, "E002"), midKeys); // the mid-month run is not reached
    const auto endRecalculated = c.ComputedKeys(c.MonthEnd, "E002");
    EXPECT_NE(endRecalculated, endKeys);

    c.Recalculate(c.Mid, QStringLiteral("E002"));
    EXPECT_NE(c.ComputedKeys(c.Mid, "E002"), midKeys);
    const auto endAgain = c.ComputedKeys(c.MonthEnd, "E002");
    EXPECT_NE(endAgain, endRecalculated); // the month-end run after it

    c.S.Db->Execute(QStringLiteral("DELETE FROM PT_INFO WHERE PRKey = ? AND Employee = 'E002'"), { c.MonthEnd });
    c.Recalculate(c.Mid, QStringLiteral("E002"));
    EXPECT_EQ(c.ComputedKeys(c.MonthEnd, "E002"), endAgain); // no longer holds him
}

// A month-end recalculation that fails undoes the mid-month one too, and the
// caller's own change with them when it holds the transaction.
TEST(RecalculationOfRuns, AFailingMonthEndRecalculationUndoesEverything)
{
    TRecalcCompany c(2024, Currency::FromUnits(5200));
    const auto mid = c.Rows(c.Mid, "E002"), end = c.Rows(c.MonthEnd, "E002");
    {
        const IDBTransactionPtr edit = c.S.Db->StartTransaction();
        c.ChangeWages(Currency::FromUnits(6100));
        EXPECT_THROW(c.Recalculate(c.Mid, QStringLiteral("E002"), std::make_shared<TFailingBroker>(c.S.Db, 2)), EDBError);
        // The edit's transaction is released without a commit.
    }
    EXPECT_EQ(c.Rows(c.Mid, "E002"), mid);
    EXPECT_EQ(c.Rows(c.MonthEnd, "E002"), end);
    // Alone, the recalculation's own failure leaves the rows as they were.
    c.ChangeWages(Currency::FromUnits(6100));
    const auto changedMid = c.Rows(c.Mid, "E002");
    EXPECT_THROW(c.Recalculate(c.Mid, QStringLiteral("E002"), std::make_shared<TFailingBroker>(c.S.Db, 2)), EDBError);
    EXPECT_EQ(c.Rows(c.Mid, "E002"), changedMid);
    EXPECT_EQ(c.Rows(c.MonthEnd, "E002"), end);
}

// One employee loaded again from the month-end run by the single-employee
// loaders gives, through the year's chain, the figures the run stored; the
// rates come from the contribution set for the month, the year's earlier
// months and the month's earlier run are loaded, the run's own reliefs are
// not read back as pay items.
TEST(ReloadOfOneEmployee, GivesTheFiguresTheRunHad)
{
    TRecalcCompany c(2024, Currency::FromUnits(5200));
    const IDBBrokerPtr broker = TDBBroker::New(c.S.Db);
    const auto stored = [&](const char* employee, const char* type) {
        return c.S.Value(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType = ?"),
                    { c.MonthEnd, QString::fromLatin1(employee), QString::fromLatin1(type) })
            .AsCurrency();
    };
    for (const char* e : { "E001", "E002" }) {
        SCOPED_TRACE(e);
        const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(2024, nullptr, nullptr);
        payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_2012>(broker, QString::fromLatin1(e), c.MonthEnd));
        payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadItem_2016>(broker, QString::fromLatin1(e), c.MonthEnd));
        const auto p = IntfCast<IMY_Payroll_2009>(payroll);
        const auto a = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
        const auto rate = Supports<IValuePercent>(a->GetEmployeeEPFRate());
        ASSERT_TRUE(rate);
        EXPECT_EQ(rate->GetValue(), Currency::FromUnits(11));
        const Currency februaryEPF = c.S.Value(QStringLiteral("SELECT Amount FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType = 'EW'"),
                                                  { c.February, QString::fromLatin1(e) })
                                         .AsCurrency();
        ASSERT_FALSE(februaryEPF.IsZero());
        EXPECT_EQ(p->GetYTD_EPF_Normal()->GetValue(), -februaryEPF);
        EXPECT_EQ(p->GetEPF_Employee()->GetToDateContrib()->GetValue(),
            -c.S.Value(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType = 'EE'"),
                  { c.Mid, QString::fromLatin1(e) })
                 .AsCurrency());
        int reliefs = 0;
        for (int i = 0; i < payroll->GetPayrollItems()->Count(); ++i)
            reliefs += Supports<IPI_Tax_Deduction>(payroll->GetPayrollItems()->GetItem(i)) ? 1 : 0;
        EXPECT_EQ(reliefs, 0);

        payroll->Accept(NewPayrollProcessorFactory_MY(2024)->NewPayrollCalculators());
        EXPECT_EQ(stored(e, "EE"), -p->GetEPF_Employee()->GetValue());
        EXPECT_EQ(stored(e, "ER"), -p->GetEPF_Employer()->GetValue());
        EXPECT_EQ(stored(e, "SE"), -p->GetSOCSO_Employee()->GetValue());
        EXPECT_EQ(stored(e, "SR"), -p->GetSOCSO_Employer()->GetValue());
        EXPECT_EQ(stored(e, "IE"), -p->GetEIS_Employee()->GetValue());
        EXPECT_EQ(stored(e, "IR"), -p->GetEIS_Employer()->GetValue());
        EXPECT_EQ(stored(e, "GP"), payroll->GetGrossPay());
        if (QLatin1String(e) == u"E001") { // E002's PCB takes his reliefs, which the chain does not add
            EXPECT_EQ(stored(e, "PC"), -p->GetPCB_Normal()->GetValue());
        }
    }
}

} // namespace

namespace {

// Two connections at the same employee of the same run: one recalculates
// inside a transaction it holds open (after changing the WA row in it, or
// with the change made before), the other recalculates meanwhile. The other
// waits, and is refused by the database once the first commits (its own
// work undone); the rows are then exactly one recalculation's, each key once.
TEST(RecalculationAtOnce, TheSecondWaitsAndIsRefusedCleanly)
{
    const TRecalcCompany fresh(2024, Currency::FromUnits(6100));
    const auto expected = fresh.Rows(fresh.Mid, "E002");
    for (const bool editInTransaction : { false, true }) {
        SCOPED_TRACE(editInTransaction ? "edit and recalculation in one transaction" : "edit committed before");
        TRecalcCompany c(2024, Currency::FromUnits(5200));
        if (!editInTransaction)
            c.ChangeWages(Currency::FromUnits(6100));
        const IDBConnectionPtr first = c.S.Connect(), second = c.S.Connect();
        const IDBTransactionPtr held = first->StartTransaction();
        if (editInTransaction) {
            first->Execute(QStringLiteral("UPDATE PT_WA SET Amount = 6100, Rate = 6100 WHERE TransKey = ?"), { c.WagesRow });
            first->Execute(QStringLiteral("UPDATE PT_TRANS SET Amount = 6100 WHERE TransKey = ? AND PIType = 'WA'"), { c.WagesRow });
        }
        TMY_Payroll_Recalculate_Single_Emp(TDBBroker::New(first), 2024, c.Mid, QStringLiteral("E002")).Execute();

        // 1 done, 2 refused as a lock conflict (Firebird's "cannot update
        // erased record", when the rows it meant to delete are gone, counts as
        // one), 3 anything else, 4 a database error of another kind.
        std::atomic<int> outcome { 0 };
        std::string message;
        std::thread other([&] {
            try {
                TMY_Payroll_Recalculate_Single_Emp(TDBBroker::New(second), 2024, c.Mid, QStringLiteral("E002")).Execute();
                outcome = 1;
            } catch (const EDBError& e) {
                message = e.Message().toStdString();
                outcome = e.IsLockConflict() ? 2 : 4;
            } catch (const Exception& e) {
                message = e.Message().toStdString();
                outcome = 3;
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_EQ(outcome.load(), 0); // still waiting
        held->Commit();
        other.join();
        EXPECT_EQ(outcome.load(), 2) << message;
        EXPECT_NE(message.find("Another user is changing the same data"), std::string::npos) << message;

        EXPECT_EQ(c.Rows(c.Mid, "E002"), expected);
        EXPECT_EQ(c.Count(QStringLiteral("SELECT COUNT(*) FROM (SELECT TransKey, PIType FROM PT_TRANS GROUP BY TransKey, PIType HAVING COUNT(*) > 1)"),
                      {}),
            0);
        EXPECT_EQ(c.Count(QStringLiteral("SELECT COUNT(*) FROM (SELECT AutoKey FROM PT_TRANS GROUP BY AutoKey HAVING COUNT(*) > 1)"), {}), 0);
    }
}

} // namespace
