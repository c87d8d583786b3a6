// Pay runs end to end on a seeded company: three employees (fixed wages and
// an allowance and a loan; automatic SOCSO and EIS reliefs; employer-borne
// SOCSO and a net-pay rounding script) run for 2024-03, 2019-01, 2016-06,
// 2013-06, 2012-06, 2011-06 and 2008-06 through the year plug-ins and the
// loader package; one employee's January figures of 2008, 2011, 2012 and
// 2013 worked out by hand; a bonus arrear of an earlier year paid in 2012. Every statutory
// amount of the run equals the year's calculator chain over the items the
// run stored; keys, mirrors, header, HRDF row and execution order; the
// refusals in their order; a failing employee; two runs of a month; two runs
// started at once; a run killed while its statements execute.

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <csignal>
#include <atomic>
#include <optional>
#include <string_view>
#include <thread>

#include "DB.MemDataSet.h"
#include "DB.TempTable.h"
#include "DB.TestDatabase.h"
#include "Payroll.Calc.MY.EIS.h"
#include "Payroll.Core.MY.h"
#include "Payroll.DBBroker.h"
#include "Payroll.DB.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.Loader.SQL.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.MY.HRDF.h"
#include "Payroll.MY.LoadInfo.h"
#include "Payroll.PayRun.Hooks.h"
#include "Payroll.Seed.h"
#include "SQL.Clauses.h"
#include "Payroll.ResStr.PayRun.h"

namespace {

constexpr int Bases = 1 | 2 | 4 | 8 | 16 | 128;

TDateTime Day(int year, int month, int day)
{
    return TDateTime::EncodeDate(year, month, std::min(day, QDate(year, month, 1).daysInMonth()));
}

// A broker that records the table of every statement it executes, alone, in
// a list or laid out, and can end the process at one of them (the rows before
// it written).
class TRecordingBroker : public TDBBroker {
public:
    using TDBBroker::TDBBroker;
    std::vector<QString> Tables;
    QString KillOn; // ends the process at the first statement of this table
    int64_t Execute(const ISQLClausePtr& clause) override
    {
        if (Record(clause))
            ::raise(SIGKILL);
        return TDBBroker::Execute(clause);
    }
    void Execute(const ISQLClausesPtr& list) override
    {
        for (int i = 0; i < list->Count(); ++i)
            if (Record(list->Get(i))) {
                const ISQLClausesPtr before = TSQLClauses::New();
                for (int k = 0; k < i; ++k)
                    before->Add(list->Get(k));
                TDBBroker::Execute(before);
                ::raise(SIGKILL);
            }
        TDBBroker::Execute(list);
    }
    void ExecuteLaidOut(const IDBInsertLayout& layout, const unsigned char* const* rows, size_t count) override
    {
        const QString table = QStringLiteral("INSERT ") + layout.Table();
        for (size_t i = 0; i < count; ++i) {
            Tables.push_back(table);
            if (!KillOn.isEmpty() && table.compare(KillOn, Qt::CaseInsensitive) == 0) {
                TDBBroker::ExecuteLaidOut(layout, rows, i);
                ::raise(SIGKILL);
            }
        }
        TDBBroker::ExecuteLaidOut(layout, rows, count);
    }

private:
    // Whether the process is to end at the statement.
    bool Record(const ISQLClausePtr& clause)
    {
        QString table;
        if (const auto i = Supports<ISQLInsertClause>(clause))
            table = QStringLiteral("INSERT ") + i->GetTable();
        else if (const auto u = Supports<ISQLUpdateClause>(clause))
            table = QStringLiteral("UPDATE ") + u->GetTable();
        Tables.push_back(table);
        return !KillOn.isEmpty() && table.compare(KillOn, Qt::CaseInsensitive) == 0;
    }
};


// The seeded company: E001 with an allowance and a loan of 1,000.00 repaid
// 600.00 and 600.00 within the month, E002 with automatic SOCSO and EIS
// reliefs, E003 whose SOCSO the employer bears and whose net pay a script
// cuts to the ringgit.
void SeedCompany(TPayrollSeed& s, int year, int month)
{
    // Employed since 2005, so that every statute year's run pays them.
    const TDateTime joined = TDateTime::EncodeDate(2005, 1, 3);
    s.StatutoryAllowanceTypes();
    s.Contribution(QStringLiteral("AUTO"), 2 | 16);
    s.Contribution(QStringLiteral("BORNE"), 4);
    s.PaymentMethod(QStringLiteral("ROUND"), s.Script(QStringLiteral("Ringgit"), QStringLiteral("begin Amount := Trunc(Value); end."), "PR_ROUNDING"));
    TPayrollSeed::TEmployee e1;
    e1.Code = QStringLiteral("E001");
    e1.JoinDate = joined;
    s.Employee(e1);
    s.FixedAllowance(e1.Code, QStringLiteral("MEAL"), Currency::FromUnits(200), Bases);
    s.Loan(e1.Code, Currency::FromUnits(1000), { { Day(year, month, 10), Currency::FromUnits(600) }, { Day(year, month, 25), Currency::FromUnits(600) } });
    TPayrollSeed::TEmployee e2;
    e2.Code = QStringLiteral("E002");
    e2.JoinDate = joined;
    e2.Wages = Currency::FromUnits(5200);
    e2.Contrib = QStringLiteral("AUTO");
    e2.MaritalStatus = QStringLiteral("M");
    e2.TaxCategory = QStringLiteral("C2.KA2");
    s.Employee(e2);
    TPayrollSeed::TEmployee e3;
    e3.Code = QStringLiteral("E003");
    e3.JoinDate = joined;
    e3.Wages = Currency::Parse(u"2450.55");
    e3.Contrib = QStringLiteral("BORNE");
    e3.PaymentMethod = QStringLiteral("ROUND");
    e3.DOB = TDateTime::EncodeDate(1958, 2, 1);
    s.Employee(e3);
}

Currency Amount(const TPayrollSeed& s, int64_t prKey, const char* employee, const char* type)
{
    return s.Value(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType = ?"),
                { prKey, QString::fromLatin1(employee), QString::fromLatin1(type) })
        .AsCurrency();
}

} // namespace

class PayRun : public ::testing::TestWithParam<std::pair<int, int>> {};

// Every employee's EPF, SOCSO, EIS and PCB rows equal the year's chain over
// what the run stored for him; the rows, keys, mirrors, header and HRDF row
// of the run; the loan repaid 600.00 and 400.00 and closed.
TEST_P(PayRun, RowsOfARunAreTheChainsFigures)
{
    const auto [year, month] = GetParam();
    TPayrollSeed s;
    SeedCompany(s, year, month);
    s.Db->ExecuteDDL(QStringLiteral("SET GENERATOR PT_TRANS TO 1000"));
    TDirectRun r;
    r.Year = year;
    r.Month = month;
    auto broker = std::make_shared<TRecordingBroker>(s.Db);
    r.Broker = broker;
    const int64_t prKey = DirectRunPay(s.Db, r);

    for (const char* e : { "E001", "E002", "E003" }) {
        SCOPED_TRACE(e);
        const IMY_PayrollPtr chain = DirectRunChain(s.Db, r, prKey, QString::fromLatin1(e));
        EXPECT_EQ(Amount(s, prKey, e, "EE"), -chain->GetEPF_Employee()->GetValue());
        EXPECT_EQ(Amount(s, prKey, e, "ER"), -chain->GetEPF_Employer()->GetValue());
        EXPECT_EQ(Amount(s, prKey, e, "SE"), -chain->GetSOCSO_Employee()->GetValue());
        EXPECT_EQ(Amount(s, prKey, e, "SR"), -chain->GetSOCSO_Employer()->GetValue());
        EXPECT_EQ(Amount(s, prKey, e, "IE"), -chain->GetEIS_Employee()->GetValue());
        EXPECT_EQ(Amount(s, prKey, e, "IR"), -chain->GetEIS_Employer()->GetValue());
        EXPECT_EQ(Amount(s, prKey, e, "PC"), -chain->GetPCB_Normal()->GetValue());
        if (QLatin1String(e) == u"E001") {
            EXPECT_FALSE(chain->GetEPF_Employee()->GetValue().IsZero());
        }
        // Net pay is gross-net pay plus the adjustment the chain does not make.
        EXPECT_EQ(Amount(s, prKey, e, "NP"), Amount(s, prKey, e, "GN") + Amount(s, prKey, e, "AJ"));
        EXPECT_EQ(Amount(s, prKey, e, "GN"), chain->GetGrossNetPay());
    }
    // The employer bears E003's SOCSO (an allowance of that type); a script
    // cuts his net pay to the ringgit.
    EXPECT_EQ(Amount(s, prKey, "E003", "AL"), -Amount(s, prKey, "E003", "SE"));
    const Currency np3 = Amount(s, prKey, "E003", "NP");
    EXPECT_EQ(np3, Exact(np3).ToCurrency(0, TRoundingMode::TowardZero));
    EXPECT_FALSE(Amount(s, prKey, "E003", "AJ").IsZero());
    // E002's automatic SOCSO relief is a TD.8000 row before his PCB (and, from
    // 2022, the EIS one); the chain counts the same relief items. Before 2016
    // there is no automatic relief.
    if (year >= 2016)
        EXPECT_GE(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TD WHERE Employee = 'E002' AND Code = 'TD.8000'")), year >= 2022 ? 2 : 1);
    else
        EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TD")), 0);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TD WHERE Employee <> 'E002'")), 0);
    // Each year posts the computed types of its own rules, and no other.
    const auto posts = [&](const char* type) {
        return s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND PIType = ?"), { prKey, QString::fromLatin1(type) }) > 0;
    };
    EXPECT_EQ(posts("IE"), year >= 2018);
    EXPECT_EQ(posts("ZA"), year >= 2009);
    for (const char* type : { "AF", "AP", "PA", "TX", "XC", "RC" })
        EXPECT_EQ(posts(type), year >= 2009) << type;
    for (const char* type : { "BF", "DF" })
        EXPECT_EQ(posts(type), year == 2008) << type;
    for (const char* type : { "EW", "WF", "WS", "WP", "WI", "GP", "GD", "GN", "AJ", "NP" })
        EXPECT_TRUE(posts(type)) << type;

    // Loan 1,000.00 with instalments of 600.00: repaid 600.00 and 400.00, closed.
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_LO")), 2);
    EXPECT_EQ(s.Value(QStringLiteral("SELECT MIN(Amount) FROM PT_LO")).AsCurrency(), Currency::FromUnits(400));
    EXPECT_EQ(s.Value(QStringLiteral("SELECT MAX(Amount) FROM PT_LO")).AsCurrency(), Currency::FromUnits(600));
    EXPECT_EQ(s.Count(QStringLiteral("SELECT IsActive FROM HR_LO")), 0);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM HR_LO_SCHEDULE WHERE IsPaid = 1")), 2);
    EXPECT_EQ(Amount(s, prKey, "E001", "LO"), Currency::FromUnits(-1000));
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM HR_LO_TRANS L JOIN PT_LO P ON L.TransKey = P.TransKey AND P.HR_LO_TransNo = L.AutoKey")), 2);

    // Keys of PT_TRANS: one block from 1001, consecutive.
    const int64_t rows = s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS"));
    EXPECT_EQ(s.Count(QStringLiteral("SELECT MIN(AutoKey) FROM PT_TRANS")), 1001);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT MAX(AutoKey) FROM PT_TRANS")), 1000 + rows);
    // Every entry row has its mirror with its TransKey and amount.
    for (const char* mirror : { "PT_WA W JOIN PT_TRANS T ON T.TransKey = W.TransKey AND T.PIType = 'WA' AND T.Amount = W.Amount",
             "PT_AL W JOIN PT_TRANS T ON T.TransKey = W.TransKey AND T.PIType = 'AL' AND T.Amount = W.Amount",
             "PT_SO W JOIN PT_TRANS T ON T.TransKey = W.TransKey AND T.PIType = W.Code AND T.Amount = -W.Amount" }) {
        const QString table = QString::fromLatin1(mirror).section(u' ', 0, 0);
        EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(mirror)), s.Count(QStringLiteral("SELECT COUNT(*) FROM ") + table))
            << mirror;
    }
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_INFO WHERE PRKey = ?"), { prKey }), 3);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_INFO_CHILD WHERE PRKey = ? AND Employee = 'E002'"), { prKey }), 2);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT ContribAttr FROM PT_PROCESS WHERE PRKey = ?"), { prKey }), 199);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT RowVer FROM PT_PROCESS WHERE PRKey = ?"), { prKey }), 0);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT Status FROM PT_HRDF WHERE PayYear = ? AND PayMonth = ?"), { year, month }), 1);
    EXPECT_EQ(s.Value(QStringLiteral("SELECT Rate FROM PT_HRDF WHERE PayYear = ? AND PayMonth = ?"), { year, month }).AsCurrency(), Currency::Parse(u"0.5"));

    // Execution order of the run's list: entry tables, PT_TRANS, employee
    // information, header; the HRDF mark, once, is no statement of the list.
    QStringList order;
    int hrdfMarks = 0;
    for (const QString& t : broker->Tables)
        if (t.toUpper() == u"UPDATE PT_HRDF")
            ++hrdfMarks;
        else if (order.isEmpty() || order.back() != t.toUpper())
            order << t.toUpper();
    EXPECT_EQ(hrdfMarks, 1);
    const QStringList tail = order.mid(order.indexOf(QStringLiteral("INSERT PT_WA")));
    const QStringList expected { "INSERT PT_WA", "INSERT PT_AL", "INSERT PT_TD", "INSERT PT_EP", "INSERT PT_SO", "INSERT PT_PC", "INSERT PT_TRANS",
        "INSERT PT_INFO", "INSERT PT_INFO_CHILD", "INSERT PT_PROCESS" };
    QStringList want = expected;
    if (!tail.contains(QStringLiteral("INSERT PT_PC")))
        want.removeAll(QStringLiteral("INSERT PT_PC"));
    if (year < 2016)
        want.removeAll(QStringLiteral("INSERT PT_TD"));
    EXPECT_EQ(tail.join(u' ').toStdString(), want.join(u' ').toStdString());

    // Run again under the same key (another employee added to the run): the
    // header stays and its row version rises.
    TPayrollSeed::TEmployee e4;
    e4.Code = QStringLiteral("E004");
    s.Employee(e4);
    TDirectRun again = r;
    again.PRKey = prKey;
    again.Employees = { QStringLiteral("E004") };
    again.MonthEnd = false;
    again.UTD = Currency::FromUnits(100);
    again.Broker = nullptr;
    DirectRunPay(s.Db, again);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT RowVer FROM PT_PROCESS WHERE PRKey = ?"), { prKey }), 1);
}

INSTANTIATE_TEST_SUITE_P(Years, PayRun,
    ::testing::Values(std::make_pair(2024, 3), std::make_pair(2019, 1), std::make_pair(2016, 6), std::make_pair(2013, 6), std::make_pair(2012, 6),
        std::make_pair(2011, 6), std::make_pair(2008, 6)),
    [](const auto& info) { return QStringLiteral("Y%1M%2").arg(info.param.first).arg(info.param.second).toStdString(); });

// E001's January figures worked out by hand: wages 3,000.00 and a meal
// allowance of 200.00 in every base, single, EPF at the statutory rates, a
// loan repaid 1,000.00 in the month. The 20-ringgit EPF band of 3,200.00 is
// 3,200.00 itself: the employee's 11 % is 352.00, the employer's 12 % (13 %
// from 2012 for wages up to 5,000.00) 384.00 or 416.00; SOCSO above
// 3,000.00 is 14.75 and 51.65 before June 2016.
// PCB, computerised (2011 to 2013): P = (3,200.00 - 352.00) x 12 - 9,000.00
// = 25,176.00 in the band from 20,000.00; 2010 scale (2011, 2012): (5,176.00
// x 7 % + 75.00) / 12 = 36.4433, up to 36.45; 2013 scale: (5,176.00 x 6 %
// - 100.00) / 12 = 17.5467, up to 17.55.
// PCB, 2008 schedule: 3,200.00 - 352.00 = 2,848.00 lies in the RM50 band
// from 2,801.00; (2,801.00 x 12 - 8,000.00) = 25,612.00, taxed
// (5,612.00 x 7 % + 125.00) = 517.84, a twelfth 43.1533, 80 % of it
// 34.5227, to the ringgit 35.00.
TEST(PayRunByHand, JanuaryFiguresOfOneEmployee)
{
    const struct {
        int year;
        Currency ee, er, pcb;
    } cases[] = {
        { 2008, 352_cur, 384_cur, 35_cur },
        { 2011, 352_cur, 384_cur, 36.45_cur },
        { 2012, 352_cur, 416_cur, 36.45_cur },
        { 2013, 352_cur, 416_cur, 17.55_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        TPayrollSeed s;
        SeedCompany(s, c.year, 1);
        TDirectRun r;
        r.Year = c.year;
        r.Month = 1;
        r.Employees = { QStringLiteral("E001") };
        const int64_t prKey = DirectRunPay(s.Db, r);
        EXPECT_EQ(Amount(s, prKey, "E001", "WA"), 3000_cur);
        EXPECT_EQ(Amount(s, prKey, "E001", "AL"), 200_cur);
        EXPECT_EQ(Amount(s, prKey, "E001", "EE"), -c.ee);
        EXPECT_EQ(Amount(s, prKey, "E001", "ER"), -c.er);
        EXPECT_EQ(Amount(s, prKey, "E001", "SE"), -14.75_cur);
        EXPECT_EQ(Amount(s, prKey, "E001", "SR"), -51.65_cur);
        EXPECT_EQ(Amount(s, prKey, "E001", "PC"), -c.pcb);
        EXPECT_EQ(Amount(s, prKey, "E001", "LO"), -1000_cur);
        EXPECT_EQ(Amount(s, prKey, "E001", "NP"), 3200_cur - c.ee - 14.75_cur - c.pcb - 1000_cur);
        EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_PC WHERE Employee = 'E001'")), 1);
        EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_EP WHERE Employee = 'E001'")), 2);
    }
}

// A run of a list repays the loans of its employees only: E001's loan
// stays open through a run of E002 and is repaid by a run of E001.
TEST(PayRunByHand, ARunOfAListRepaysOnlyItsEmployeesLoans)
{
    TPayrollSeed s;
    SeedCompany(s, 2024, 1);
    TDirectRun other;
    other.Year = 2024;
    other.Month = 1;
    other.Employees = { QStringLiteral("E002") };
    DirectRunPay(s.Db, other);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_LO")), 0);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM HR_LO_SCHEDULE WHERE IsPaid = 1")), 0);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM HR_LO WHERE IsActive = 1")), 1);

    TDirectRun own = other;
    own.Employees = { QStringLiteral("E001") };
    own.Description = QStringLiteral("E001's run");
    const int64_t prKey = DirectRunPay(s.Db, own);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_LO WHERE Employee = 'E001'")), 2);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM HR_LO WHERE IsActive = 1")), 0);
    EXPECT_EQ(Amount(s, prKey, "E001", "LO"), -1000_cur);
}

// A run of every employee repays the loans of the active ones only: E003,
// no longer active, keeps his loan open and gets no repayment, while E001's
// two instalments are repaid.
TEST(PayRunByHand, ARunOfEveryEmployeeLeavesAnInactiveEmployeesLoanOpen)
{
    TPayrollSeed s;
    SeedCompany(s, 2024, 1);
    s.Loan(QStringLiteral("E003"), Currency::FromUnits(500), { { Day(2024, 1, 15), Currency::FromUnits(200) } });
    s.Db->Execute(QStringLiteral("UPDATE HR_EMP SET IsActive = 0 WHERE Code = ?"), { QStringLiteral("E003") });
    TDirectRun all;
    all.Year = 2024;
    all.Month = 1;
    const int64_t prKey = DirectRunPay(s.Db, all);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_LO WHERE Employee = 'E001'")), 2);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_LO WHERE Employee = 'E003'")), 0);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM HR_LO_SCHEDULE WHERE IsPaid = 1")), 2);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM HR_LO A WHERE A.IsActive = 1 AND A.Code = 'E003'")), 1);
    EXPECT_EQ(Amount(s, prKey, "E001", "LO"), -1000_cur);
}

// A local employee contributes to EIS, both sides, from the year EIS
// began; a foreign worker (EIS type 0, exempt as a foreign worker) pays none.
TEST(PayRunByHand, ALocalEmployeePaysEISAndAForeignWorkerNone)
{
    TPayrollSeed s;
    SeedCompany(s, 2024, 1);
    TPayrollSeed::TEmployee foreign;
    foreign.Code = QStringLiteral("F001");
    foreign.Wages = Currency::FromUnits(5200);
    foreign.EISType = 0;
    foreign.EISCategory = 1;
    s.Employee(foreign);
    TDirectRun r;
    r.Year = 2024;
    r.Month = 1;
    r.Employees = { QStringLiteral("E002"), QStringLiteral("F001") };
    const int64_t prKey = DirectRunPay(s.Db, r);
    const IEISCalculatorPtr eis = TEISCalculatorFactory::New(2024, 1);
    ASSERT_GT(eis->ValueOfEmployee(5200_cur), Currency());
    EXPECT_EQ(Amount(s, prKey, "E002", "IE"), -eis->ValueOfEmployee(5200_cur));
    EXPECT_EQ(Amount(s, prKey, "E002", "IR"), -eis->ValueOfEmployer(5200_cur));
    EXPECT_EQ(Amount(s, prKey, "F001", "IE"), Currency());
    EXPECT_EQ(Amount(s, prKey, "F001", "IR"), Currency());
    EXPECT_EQ(Amount(s, prKey, "F001", "WA"), 5200_cur);
}

// The indexes of a new company were measured empty; once a run has
// committed, the optimizer has their real selectivity (without it the
// year-to-date reads of one employee walk whole entry tables).
TEST(PayRunIndexes, ARunMeasuresThePostingIndexesAgain)
{
    TPayrollSeed s;
    SeedCompany(s, 2024, 1);
    const QString measured = QStringLiteral(
        "SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'PT_TRANS' AND RDB$INDEX_NAME STARTING WITH 'PT_TRANS_INDEX' "
        "AND RDB$STATISTICS > 0");
    EXPECT_EQ(s.Count(measured), 0);
    TDirectRun r;
    r.Year = 2024;
    r.Month = 1;
    DirectRunPay(s.Db, r);
    EXPECT_EQ(s.Count(measured), 3);
}

// A bonus of 2010 paid as an arrear in a 2012 run: its EPF and PCB rows
// carry the bonus's key, the PCB priced by the 2010 rules (the past-year
// figures are the past-year tests'); the run gives them only their AutoKey.
TEST(PayRunByHand, ArrearOfAnEarlierYearKeepsItsKey)
{
    TPayrollSeed s;
    SeedCompany(s, 2012, 6);
    // The employee's 2010, as its opening balances tell it.
    const std::pair<const char*, Currency> balances[] = { { "WP", 44000_cur }, { "EW", 4840_cur }, { "PC", 1350_cur } };
    for (const auto& [type, amount] : balances)
        s.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, PICode, Amount) VALUES (?, 2010, 'E001', ?, '', ?)"),
            { s.Db->NextValue(QStringLiteral("PT_TRANS_OB")), QString::fromLatin1(type), amount });
    const TDateTime paid = Day(2012, 6, 15);
    s.Db->Execute(QStringLiteral("INSERT INTO PT_BO (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount, Wages, "
                                 "EE_EPFRate, TaxCategory, PayYear, Arrear, ContribAttr) "
                                 "VALUES (7001, ?, ?, ?, 'E001', '----', '----', '----', 5000, 3000, '11', 'C1', 2010, 1, ?)"),
        { paid, paid, paid, 1 | 64 });
    TDirectRun r;
    r.Year = 2012;
    r.Month = 6;
    r.Employees = { QStringLiteral("E001") };
    const int64_t prKey = DirectRunPay(s.Db, r);
    for (const char* type : { "BO", "EB", "PB" })
        EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND PIType = ? AND TransKey = 7001"),
                      { prKey, QString::fromLatin1(type) }),
            1)
            << type;
    // Priced by the 2010 plug-in against the employee's December 2010.
    auto bonus = std::make_shared<TPI_Bonus>(5000_cur);
    IntfCast<IMY_PayrollItemAttributes>(bonus->GetAttributes())->SetContribAttr(1 | 64);
    bonus->SetPayYear(2010);
    bonus->SetArrear(true);
    bonus->SetTransKey(7001);
    bonus->SetWages(3000_cur);
    bonus->SetTaxCategory(QStringLiteral("C1"));
    const Currency pcb2010 = NewPayrollProcessorFactory_MY(2010)->CalcPCB_Bonus_Director(std::make_shared<TDSFactory_DBBroker>(TDBBroker::New(s.Db)),
        QStringLiteral("E001"), 2012, 6, Day(2012, 6, 30), bonus);
    EXPECT_GT(pcb2010, Currency());
    EXPECT_EQ(Amount(s, prKey, "E001", "PB"), -pcb2010);
    EXPECT_LT(Amount(s, prKey, "E001", "EB"), Currency());
    // Keys of the generators of these rows stay untouched.
    for (const char* generator : { "PT_TRANS_EB", "PT_TRANS_PB" })
        EXPECT_EQ(s.Db->NextValue(QString::fromLatin1(generator)), 1) << generator;
}

// 2008 takes over only the pending items its rules know (an advance stays
// pending; 2009 pays it), and gives the EPF of a bonus a key of its own
// while the bonus's PCB row carries the bonus's key; from 2009 a bonus of
// the run's own year is additional remuneration (PA), without EB or PB rows.
TEST(PayRunByHand, BonusRowsAndPendingItemsOf2008And2009)
{
    for (int year : { 2008, 2009 }) {
        SCOPED_TRACE(year);
        TPayrollSeed s;
        SeedCompany(s, year, 6);
        const TDateTime paid = Day(year, 6, 15);
        s.Db->Execute(QStringLiteral("INSERT INTO PT_BO (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount, Wages, "
                                     "EE_EPFRate, TaxCategory, PayYear, Arrear, ContribAttr) "
                                     "VALUES (7001, ?, ?, ?, 'E001', '----', '----', '----', 5000, 3000, '11', 'C1', ?, 0, ?)"),
            { paid, paid, paid, year, 1 | 4 | 64 });
        s.Db->Execute(QStringLiteral("INSERT INTO PT_AD (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount, Sign) "
                                     "VALUES (7002, ?, ?, ?, 'E001', '----', '----', '----', 250, 1)"),
            { paid, paid, paid });
        TDirectRun r;
        r.Year = year;
        r.Month = 6;
        r.Employees = { QStringLiteral("E001") };
        const int64_t prKey = DirectRunPay(s.Db, r);
        const auto rows = [&](const char* type, const char* where = "1 = 1") {
            return s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND PIType = ? AND ") + QLatin1String(where),
                { prKey, QString::fromLatin1(type) });
        };
        EXPECT_EQ(rows("BO", "TransKey = 7001"), 1);
        EXPECT_EQ(rows("AA", "TransKey = 7002"), year == 2008 ? 0 : 1);
        EXPECT_EQ(rows("EB"), year == 2008 ? 1 : 0);
        EXPECT_EQ(rows("EB", "TransKey = 7001"), 0);
        EXPECT_EQ(rows("PB", "TransKey = 7001"), year == 2008 ? 1 : 0);
        EXPECT_EQ(rows("PA"), year == 2008 ? 0 : 1);
        if (year == 2008) {
            EXPECT_LT(Amount(s, prKey, "E001", "EB"), Currency());
            EXPECT_LT(Amount(s, prKey, "E001", "PB"), Currency());
        }
    }
}

namespace {
QString RefusalOf(const IDBConnectionPtr& db, const TDirectRun& r)
{
    try {
        DirectRunPay(db, r);
    } catch (const EUserError& e) {
        return e.Message();
    }
    return QString();
}

int64_t RunRows(const TPayrollSeed& s)
{
    return s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS")) + s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_PROCESS"))
        + s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_LO")) + s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_INFO"));
}
} // namespace

// A closed month, a newer run of the month, attendance error records (from
// 2022): refused in that order, and a refused run leaves nothing, its loan
// repayments included.
TEST(PayRunRefusals, InTheirOrderAndLeavingNothing)
{
    TPayrollSeed s;
    SeedCompany(s, 2024, 3);
    s.AttendanceSummary(QStringLiteral("E002"), Day(2024, 3, 5), 2);
    TDirectRun midMonth;
    midMonth.MonthEnd = false;
    midMonth.DayTo = 15;
    midMonth.UTD = Currency::FromUnits(50);
    // Error records refuse a run of 2024 before anything is written.
    EXPECT_EQ(RefusalOf(s.Db, midMonth), QStringLiteral("Unable to process payroll. There are still records with error for employee [E002] on "
                                                         "05/03/2024.\r\nComplete the missing clock in or clock out of that day on the Time "
                                                         "Attendance page of Zire Dizev (Time Attendance Log), then choose Update Payroll there."));
    EXPECT_EQ(RunRows(s), 0);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM HR_LO WHERE IsActive = 1")), 1);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_HRDF")), 0);
    s.Db->Execute(QStringLiteral("UPDATE TA_SUMMARY SET ClockStatus = 1"));

    // A run made after this one holds the employee: the older key is refused.
    TDirectRun later = midMonth;
    later.PRKey = 500;
    later.Description = QStringLiteral("Mid March");
    later.Employees = { QStringLiteral("E001") };
    DirectRunPay(s.Db, later);
    TDirectRun older = midMonth;
    older.PRKey = 400;
    EXPECT_EQ(RefusalOf(s.Db, older), QStringLiteral("Unable to process payroll, employee [E001] exists in payroll (Mid March) newer than current payroll"));

    // A month-end run closes the month; the closed month is reported first.
    TDirectRun monthEnd;
    monthEnd.PRKey = 600;
    DirectRunPay(s.Db, monthEnd);
    s.Db->Execute(QStringLiteral("UPDATE TA_SUMMARY SET ClockStatus = 2"));
    const int64_t rows = RunRows(s);
    EXPECT_EQ(RefusalOf(s.Db, older), QStringLiteral("Unable to process payroll, employee [E001] payroll (Mar 2024) already closed"));
    EXPECT_EQ(RunRows(s), rows);

    // Before 2022 error records do not refuse a run.
    TDirectRun y2019;
    y2019.Year = 2019;
    y2019.Month = 3;
    s.AttendanceSummary(QStringLiteral("E001"), Day(2019, 3, 5), 2);
    EXPECT_NO_THROW(DirectRunPay(s.Db, y2019));
}

// One employee that cannot be computed (the employer bears his SOCSO but no
// allowance type takes it) ends the run naming him: nothing of the run is
// left, not even the other employees' loan repayments or the HRDF row;
// computed on the run's thread or on workers, a batch at a time or one
// employee a batch.
TEST(PayRunFailure, OneEmployeeEndsTheRunAndNothingIsWritten)
{
    for (const auto& [workers, perLoad] : { std::pair { 0, 1000 }, { 2, 1000 }, { 2, 1 } }) {
        SCOPED_TRACE(QStringLiteral("%1 workers, %2 a batch").arg(workers).arg(perLoad).toStdString());
        const TPayRunHooks::TScopedWorkers threads(workers);
        const TPayRunHooks::TScopedEmployeesPerLoad batch(perLoad);
        TPayrollSeed s;
        SeedCompany(s, 2024, 3);
        s.Db->Execute(QStringLiteral("DELETE FROM PR_AL WHERE AllowanceType = 2"));
        try {
            DirectRunPay(s.Db, TDirectRun());
            FAIL();
        } catch (const EUserError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Unable to process employee (E003).\r\nPlease ensure that at least one allowance type")))
                << e.what();
        }
        EXPECT_EQ(RunRows(s), 0);
        EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_HRDF")), 0);
        EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM HR_LO WHERE IsActive = 1")), 1);
        EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM HR_LO_SCHEDULE WHERE IsPaid = 0")), 2);
    }
}

namespace {
// E0000 and on, wages rising, a meal allowance for one in three; the one of
// borne (if any) has his SOCSO borne by the employer.
void SeedEmployees(TPayrollSeed& s, int count, int borne = -1)
{
    s.StatutoryAllowanceTypes();
    s.Contribution(QStringLiteral("BORNE"), 4);
    const IDBTransactionPtr tx = s.Db->StartTransaction();
    for (int i = 0; i < count; ++i) {
        TPayrollSeed::TEmployee e;
        e.Code = QStringLiteral("E%1").arg(i, 4, 10, QLatin1Char('0'));
        e.Wages = Currency::FromUnits(1800 + i * 7);
        if (i == borne)
            e.Contrib = QStringLiteral("BORNE");
        s.Employee(e);
        if (i % 3 == 0)
            s.FixedAllowance(e.Code, QStringLiteral("MEAL"), Currency::FromUnits(150), Bases);
    }
    tx->Commit();
}
} // namespace

// A run of more employees than it writes at once (a batch at a time):
// every table's keys are consecutive and rise with the employees, every
// entry row has its mirror with its key and amount, every employee his
// information row; an employee who fails after two batches were written
// leaves nothing of the run.
TEST(PayRunBatches, RowsWrittenInBatchesAreOneRun)
{
    // Three batches; the failing employee in the third.
    constexpr int kEmployees = 1200, kFailing = 1100;
    for (const bool failing : { false, true }) {
        SCOPED_TRACE(failing ? "failing" : "sound");
        TPayrollSeed s;
        SeedEmployees(s, kEmployees, kFailing);
        if (failing) {
            s.Db->Execute(QStringLiteral("DELETE FROM PR_AL WHERE AllowanceType = 2"));
            try {
                DirectRunPay(s.Db, TDirectRun());
                ADD_FAILURE() << "the run went through";
            } catch (const EUserError& e) {
                EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Unable to process employee (E1100)."))) << e.what();
            }
            EXPECT_EQ(RunRows(s), 0);
            for (const char* table : { "PT_WA", "PT_AL", "PT_EP", "PT_SO", "PT_INFO", "PT_HRDF" })
                EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 0) << table;
            continue;
        }
        const int64_t prKey = DirectRunPay(s.Db, TDirectRun());
        EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_INFO WHERE PRKey = ?"), { prKey }), kEmployees);
        EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_WA")), kEmployees);
        EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_AL WHERE Code = 'MEAL'")), (kEmployees + 2) / 3);
        struct Keyed {
            const char* table;
            const char* key;
        } keyed[] = { { "PT_WA", "TransKey" }, { "PT_AL", "TransKey" }, { "PT_EP", "TransKey" }, { "PT_SO", "TransKey" },
            { "PT_INFO", "AutoKey" }, { "PT_TRANS", "AutoKey" } };
        for (const Keyed& k : keyed) {
            const QString t = QLatin1String(k.table), c = QLatin1String(k.key);
            const int64_t rows = s.Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t));
            EXPECT_GT(s.Count(QStringLiteral("SELECT COUNT(DISTINCT Employee) FROM %1").arg(t)), kEmployees / 4) << k.table;
            EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(DISTINCT %2) FROM %1").arg(t, c)), rows) << k.table;
            EXPECT_EQ(s.Count(QStringLiteral("SELECT MAX(%2) - MIN(%2) + 1 FROM %1").arg(t, c)), rows) << k.table;
            if (t != u"PT_TRANS") {
                EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM %1 A JOIN %1 B ON A.Employee < B.Employee AND A.%2 > B.%2").arg(t, c)), 0)
                    << k.table;
            }
        }
        for (const char* mirror : { "PT_WA W JOIN PT_TRANS T ON T.TransKey = W.TransKey AND T.PIType = 'WA' AND T.Amount = W.Amount",
                 "PT_AL W JOIN PT_TRANS T ON T.TransKey = W.TransKey AND T.PIType = 'AL' AND T.Amount = W.Amount",
                 "PT_EP W JOIN PT_TRANS T ON T.TransKey = W.TransKey AND T.PIType = W.Code AND T.Amount = -W.Amount AND T.Employee = W.Employee",
                 "PT_SO W JOIN PT_TRANS T ON T.TransKey = W.TransKey AND T.PIType = W.Code AND T.Amount = -W.Amount AND T.Employee = W.Employee" }) {
            const QString table = QString::fromLatin1(mirror).section(u' ', 0, 0);
            EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(mirror)),
                s.Count(QStringLiteral("SELECT COUNT(*) FROM ") + table))
                << mirror;
        }
        // The computed rows of each type are keyed from their own series, one
        // key each.
        EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM (SELECT PIType, TransKey FROM PT_TRANS WHERE PIType IN ('NP', 'GP', 'EW') "
                                         "GROUP BY PIType, TransKey HAVING COUNT(*) > 1)")),
            0);
        EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PIType = 'NP'")), kEmployees);
    }
}

namespace {
// Every row of every PT_ table, each as its table and columns' texts, sorted.
QStringList PayRowsOf(const TPayrollSeed& s)
{
    QStringList rows;
    for (const IDSPtr t = s.Db->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 "
                                                   "AND RDB$VIEW_BLR IS NULL AND RDB$RELATION_NAME STARTING WITH 'PT_'"));
         !t->Eof(); t->Next()) {
        const QString table = t->Field(0)->AsString();
        for (const IDSPtr r = s.Db->Open(QStringLiteral("SELECT * FROM %1").arg(table)); !r->Eof(); r->Next()) {
            QStringList values { table };
            for (int i = 0; i < r->FieldCount(); ++i)
                values << (r->Field(i)->IsNull() ? QStringLiteral("<null>") : r->Field(i)->AsString());
            rows << values.join(u'|');
        }
    }
    rows.sort();
    return rows;
}
} // namespace

// A run that reads its employees a few at a time writes, to the key, what a
// run that reads them all at once writes: February, a mid-March run of named
// employees (out of order, one twice, one unknown) and the March month end
// of eleven employees with fixed and pending items, a loan, earlier runs of
// the month and of the year, one in the middle whose payment method does not
// exist; three at a time, computed on the run's own thread and on two
// workers, against all at once. The same employees are reported, the
// progress counts the same.
TEST(PayRunBatches, EmployeesReadAFewAtATimePayWhatAllAtOncePay)
{
    struct TRuns {
        std::vector<QStringList> NotLoaded;
        std::vector<std::pair<int, int>> Progress;
    };
    auto pay = [](TPayrollSeed& s, int perLoad, int workers) {
        const TPayRunHooks::TScopedWorkers threads(workers);
        SeedCompany(s, 2024, 3);
        for (int i = 4; i <= 11; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = QStringLiteral("E%1").arg(i, 3, 10, QLatin1Char('0'));
            e.Wages = Currency::FromUnits(2000 + i * 450);
            if (i == 7)
                e.PaymentMethod = QStringLiteral("GONE");
            if (i % 2)
                e.Contrib = QStringLiteral("AUTO");
            s.Employee(e);
            if (i % 3 == 0)
                s.FixedAllowance(e.Code, QStringLiteral("MEAL"), Currency::FromUnits(150), Bases);
            if (i % 4 == 0)
                s.FixedDeduction(e.Code, QStringLiteral("CLUB"), Currency::FromUnits(20), 0);
            for (const int month : { 2, 3 })
                s.PendingAllowance(e.Code, QStringLiteral("MEAL"), Currency::FromUnits(10 * i * month), Day(2024, month, 12), Bases);
        }
        const TPayRunHooks::TScopedEmployeesPerLoad batch(perLoad);
        TRuns runs;
        const TPayRunHooks::TScopedProgress progress([&runs](int done, int total) { runs.Progress.emplace_back(done, total); });
        TDirectRun february;
        february.Month = 2;
        TDirectRun mid;
        mid.MonthEnd = false;
        mid.DayTo = 15;
        mid.UTD = Currency::FromUnits(50);
        mid.Employees = { QStringLiteral("E009"), QStringLiteral("E002"), QStringLiteral("NOBODY"), QStringLiteral("E005"),
            QStringLiteral("E011"), QStringLiteral("E002"), QStringLiteral("E001"), QStringLiteral("E007") };
        TDirectRun end;
        end.DayFrom = 16;
        for (const TDirectRun& r : { february, mid, end }) {
            runs.NotLoaded.emplace_back();
            DirectRunPay(s.Db, r, &runs.NotLoaded.back());
        }
        return runs;
    };
    TPayrollSeed few(QStringLiteral("few.fdb")), threaded(QStringLiteral("threaded.fdb")), all(QStringLiteral("all.fdb"));
    const TRuns inBatches = pay(few, 3, 0), onWorkers = pay(threaded, 3, 2), atOnce = pay(all, 1000, 0);
    const QStringList rows = PayRowsOf(all);
    EXPECT_GT(rows.size(), 300);
    EXPECT_EQ(PayRowsOf(few), rows);
    EXPECT_EQ(PayRowsOf(threaded), rows);
    EXPECT_EQ(inBatches.NotLoaded, atOnce.NotLoaded);
    EXPECT_EQ(onWorkers.NotLoaded, atOnce.NotLoaded);
    EXPECT_EQ(atOnce.NotLoaded, std::vector<QStringList>({ { "E007" }, { "E007", "NOBODY" }, { "E007" } }));
    EXPECT_EQ(inBatches.Progress, atOnce.Progress);
    EXPECT_EQ(onWorkers.Progress, atOnce.Progress);
    ASSERT_FALSE(atOnce.Progress.empty());
    EXPECT_EQ(atOnce.Progress.back(), std::make_pair(10, 10));
}

// Keys are taken from series that a rolled-back run does not give back: a
// run refused at its start and one failing after it wrote two of its three
// blocks of rows leave the series where a run on the run's own thread
// leaves them, and the run that then goes through writes, key for key, what
// that run writes. The failed run took 1,000 keys of PT_WA (one row an
// employee for the first 1,000), so the good run's wages start above them.
TEST(PayRunFailure, KeysAfterARefusedAndAFailedRunAreThoseOfTheRunsThread)
{
    constexpr int kEmployees = 1200;
    auto pay = [](TPayrollSeed& s, int workers) {
        const TPayRunHooks::TScopedWorkers threads(workers);
        const TPayRunHooks::TScopedEmployeesPerLoad batch(300);
        SeedEmployees(s, kEmployees);
        s.AttendanceSummary(QStringLiteral("E0005"), Day(2024, 3, 5), 2);
        EXPECT_TRUE(RefusalOf(s.Db, TDirectRun()).startsWith(QStringLiteral("Unable to process payroll. There are still records with error")));
        s.Db->Execute(QStringLiteral("UPDATE TA_SUMMARY SET ClockStatus = 1"));
        // The employer bears his SOCSO, which no allowance type takes.
        s.Db->Execute(QStringLiteral("DELETE FROM PR_AL WHERE AllowanceType = 2"));
        s.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Contrib = 'BORNE' WHERE Code = 'E1100'"));
        EXPECT_TRUE(RefusalOf(s.Db, TDirectRun()).startsWith(QStringLiteral("Unable to process employee (E1100).")));
        EXPECT_EQ(RunRows(s), 0);
        s.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Contrib = '----' WHERE Code = 'E1100'"));
        DirectRunPay(s.Db, TDirectRun());
        return PayRowsOf(s);
    };
    TPayrollSeed own(QStringLiteral("own.fdb")), threaded(QStringLiteral("threaded.fdb"));
    const QStringList rows = pay(own, 0);
    EXPECT_EQ(pay(threaded, 2), rows);
    EXPECT_EQ(own.Count(QStringLiteral("SELECT COUNT(*) FROM PT_WA")), kEmployees);
    EXPECT_EQ(own.Count(QStringLiteral("SELECT MIN(TransKey) FROM PT_WA")), 1001);
    EXPECT_EQ(own.Count(QStringLiteral("SELECT MAX(TransKey) FROM PT_WA")), 1000 + kEmployees);
}

namespace {
// A broker that lays out no row (every row a statement), or whose layouts
// refuse the rows naming an employee whose code ends in 3.
class TLayingOutBroker : public TDBBroker {
public:
    TLayingOutBroker(IDBConnectionPtr db, bool layOut)
        : TDBBroker(std::move(db))
        , FLayOut(layOut)
    {
    }
    IDBLaidOutInsertsPtr LaidOutInserts() const override
    {
        if (!FLayOut)
            return nullptr;
        return std::make_shared<TRefusing>(TDBBroker::LaidOutInserts());
    }
    void ExecuteLaidOut(const IDBInsertLayout& layout, const unsigned char* const* rows, size_t count) override
    {
        TDBBroker::ExecuteLaidOut(dynamic_cast<const TRefusingLayout&>(layout).Inner(), rows, count);
    }

private:
    class TRefusingLayout final : public IDBInsertLayout {
    public:
        explicit TRefusingLayout(IDBInsertLayoutPtr inner)
            : FInner(std::move(inner))
        {
        }
        const IDBInsertLayout& Inner() const { return *FInner; }
        const QString& Text() const override { return FInner->Text(); }
        const QString& Table() const override { return FInner->Table(); }
        size_t Length() const override { return FInner->Length(); }
        int Mark(const QString& column) const override { return FInner->Mark(column); }
        bool Encode(const std::vector<TVariant>& values, std::vector<unsigned char>& packed) const override
        {
            for (const TVariant& v : values)
                if (const QString* text = v.Get<QString>(); text && text->size() == 5 && text->startsWith(u'E') && text->endsWith(u'3'))
                    return false;
            return FInner->Encode(values, packed);
        }
        size_t Unpack(const unsigned char* packed, unsigned char* message) const override { return FInner->Unpack(packed, message); }
        void SetKey(unsigned char* message, int mark, int64_t key) const override { FInner->SetKey(message, mark, key); }

    private:
        IDBInsertLayoutPtr FInner;
    };
    class TRefusing final : public TInterfacedObject, public virtual IDBLaidOutInserts {
    public:
        explicit TRefusing(IDBLaidOutInsertsPtr inner)
            : FInner(std::move(inner))
        {
        }
        IDBInsertLayoutPtr InsertLayout(const TSQLStatement& row) override
        {
            const IDBInsertLayoutPtr layout = FInner->InsertLayout(row);
            return layout ? std::make_shared<TRefusingLayout>(layout) : nullptr;
        }
        void ExecuteLaidOut(const IDBInsertLayout&, const unsigned char* const*, size_t) override { ADD_FAILURE() << "executed past the broker"; }

    private:
        IDBLaidOutInsertsPtr FInner;
    };
    bool FLayOut;
};
} // namespace

// The rows of a run laid out on the workers, of one whose employees ending in
// 3 are written from their lists among the others, and of one laying out
// nothing on the run's own thread are the same rows, keys included (PT_TRANS
// mirrors keyed with their entries); more employees than one write and one
// batch take.
TEST(PayRunBatches, RowsLaidOutOrListedAreTheSameToTheKey)
{
    constexpr int kEmployees = 700;
    auto pay = [](TPayrollSeed& s, int workers, std::optional<bool> layOut) {
        const TPayRunHooks::TScopedWorkers threads(workers);
        const TPayRunHooks::TScopedEmployeesPerLoad batch(300);
        SeedEmployees(s, kEmployees);
        TDirectRun run;
        if (layOut)
            run.Broker = std::make_shared<TLayingOutBroker>(s.Db, *layOut);
        DirectRunPay(s.Db, run);
        return PayRowsOf(s);
    };
    TPayrollSeed listed(QStringLiteral("listed.fdb")), mixed(QStringLiteral("mixed.fdb")), laidOut(QStringLiteral("laidout.fdb"));
    const QStringList rows = pay(listed, 0, false);
    EXPECT_EQ(listed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_WA")), kEmployees);
    EXPECT_EQ(pay(mixed, 2, true), rows);
    EXPECT_EQ(pay(laidOut, 2, std::nullopt), rows);
}

// Another user changing the wage types, contribution groups or payment
// methods between two batches of a run: the run is refused and writes
// nothing, since its later employees would be paid by other rules than its
// first; a write that changes nothing the run reads lets it go on.
TEST(PayRunBatches, MasterRulesChangedDuringTheRunRefuseIt)
{
    const struct {
        const char* Change;
        bool Refused;
    } cases[] = {
        { "UPDATE PR_Contrib SET WorkingDayPerMonth = COALESCE(WorkingDayPerMonth, 26) + 1", true },
        { "UPDATE HR_WA SET Description = COALESCE(Description, '') || 'x'", true },
        { "UPDATE PR_PM SET PayType = PayType", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Change);
        TPayrollSeed s;
        SeedCompany(s, 2024, 3);
        for (int i = 4; i <= 8; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = QStringLiteral("E%1").arg(i, 3, 10, QLatin1Char('0'));
            s.Employee(e);
        }
        const IDBConnectionPtr other = s.Connect();
        const TPayRunHooks::TScopedEmployeesPerLoad batch(3);
        bool changed = false;
        const TPayRunHooks::TScopedProgress progress([&](int done, int) {
            if (done == 3 && !changed) {
                changed = true;
                const IDBTransactionPtr t = other->StartTransaction();
                other->Execute(QString::fromLatin1(c.Change));
                t->Commit();
            }
        });
        const QString refusal = RefusalOf(s.Db, TDirectRun());
        EXPECT_TRUE(changed);
        if (c.Refused) {
            EXPECT_EQ(refusal, LoadResString(rc_PayRunMasterChangedByAnotherUser));
            EXPECT_EQ(RunRows(s), 0);
        } else {
            EXPECT_EQ(refusal, QString());
            EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(DISTINCT Employee) FROM PT_TRANS")), 8);
        }
        other->Close();
    }
}

// Requested employees the run could not load (no master row, or an unknown
// payment method) are reported; the others run.
TEST(PayRunFailure, EmployeesThatDidNotLoadAreReported)
{
    TPayrollSeed s;
    SeedCompany(s, 2024, 3);
    TPayrollSeed::TEmployee e;
    e.Code = QStringLiteral("E009");
    e.PaymentMethod = QStringLiteral("GONE");
    s.Employee(e);
    TDirectRun r;
    r.Employees = { QStringLiteral("E001"), QStringLiteral("E009"), QStringLiteral("NOBODY"), QStringLiteral("E001") };
    QStringList notLoaded;
    const int64_t prKey = DirectRunPay(s.Db, r, &notLoaded);
    EXPECT_EQ(notLoaded, QStringList({ "E009", "NOBODY" }));
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_INFO WHERE PRKey = ?"), { prKey }), 1);
}

// A mid-month run and the month-end run pay, together, what one month-end
// run pays: the second run takes the first's wages, EPF, SOCSO, EIS and PCB
// as its to-date figures.
TEST(PayRunMonth, TwoRunsOfAMonthPayWhatOneRunPays)
{
    TPayrollSeed one(QStringLiteral("one.fdb")), two(QStringLiteral("two.fdb"));
    SeedCompany(one, 2024, 3);
    SeedCompany(two, 2024, 3);
    DirectRunPay(one.Db, TDirectRun());
    TDirectRun mid;
    mid.MonthEnd = false;
    mid.DayTo = 15;
    mid.UTD = Currency::FromUnits(50);
    const int64_t first = DirectRunPay(two.Db, mid);
    TDirectRun end;
    end.DayFrom = 16;
    DirectRunPay(two.Db, end);
    auto total = [](const TPayrollSeed& s, const char* e, const char* type) {
        return s.Value(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE Employee = ? AND PIType = ?"),
                    { QString::fromLatin1(e), QString::fromLatin1(type) })
            .AsCurrency();
    };
    for (const char* e : { "E001", "E002", "E003" })
        for (const char* type : { "WA", "EE", "ER", "SE", "SR", "IE", "IR", "PC", "LO" })
            EXPECT_EQ(total(two, e, type), total(one, e, type)) << e << " " << type;
    EXPECT_EQ(Amount(two, first, "E001", "WA"), Currency::FromUnits(1500));
    EXPECT_EQ(Amount(two, first, "E001", "LO"), Currency::FromUnits(-600));
}

// Two connections start a run of the same month at once: the second waits
// for the first to commit and then runs on its rows, so every employee's
// wages are paid once (both runs would pay the whole month on the same base).
TEST(PayRunMonth, TwoRunsStartedAtOnceNeverShareABase)
{
    TPayrollSeed s;
    s.Contribution(QStringLiteral("PLAIN"), 0);
    for (const char* code : { "E001", "E002", "E003", "E004" }) {
        TPayrollSeed::TEmployee e;
        e.Code = QString::fromLatin1(code);
        s.Employee(e);
    }
    TDirectRun r;
    r.MonthEnd = false;
    r.UTD = Currency::FromUnits(100);
    NewPayrollProcessorFactory_MY(r.Year);
    TPayroll_Loader_SQL_FactoryCatalog::Get(QStringLiteral("Payroll.Loader.SQL.MY.Employee"));
    const IDBConnectionPtr a = s.Connect(), b = s.Connect();
    const int64_t keyA = a->NextValue(QStringLiteral("PT_PROCESS")), keyB = b->NextValue(QStringLiteral("PT_PROCESS"));
    std::atomic<int> ready { 0 };
    QString errors[2];
    auto run = [&](int i, const IDBConnectionPtr& db, int64_t key) {
        TDirectRun mine = r;
        mine.PRKey = key;
        ++ready;
        while (ready < 2)
            std::this_thread::yield();
        try {
            DirectRunPay(db, mine);
        } catch (const std::exception& e) {
            errors[i] = QString::fromUtf8(e.what());
        }
    };
    std::thread ta(run, 0, a, keyA), tb(run, 1, b, keyB);
    ta.join();
    tb.join();
    a->Close();
    b->Close();
    // A later run that finds the month taken is refused as newer, or runs.
    for (const QString& error : errors)
        EXPECT_TRUE(error.isEmpty() || error.contains(QStringLiteral("newer than current payroll"))) << error.toStdString();
    for (const char* code : { "E001", "E002", "E003", "E004" })
        EXPECT_EQ(s.Value(QStringLiteral("SELECT SUM(Amount) FROM PT_TRANS WHERE Employee = ? AND PIType = 'WA'"), { QString::fromLatin1(code) })
                      .AsCurrency(),
            Currency::FromUnits(3000))
            << code;
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_HRDF")), 1);
}

// The levy of a month has begun (it holds the month's row) when the
// month-end run of that month starts: the run waits, starts again on the
// levy's rows once the levy commits, and leaves the month pending (Status 1)
// so that its levy is computed again; never done (Status 0) with the levies
// of the wages before the run.
TEST(PayRunMonth, LevyRunningWhileAPayRunCommitsLeavesTheMonthPending)
{
    TPayrollSeed s;
    SeedCompany(s, 2024, 3);
    TDirectRun mid;
    mid.MonthEnd = false;
    mid.DayTo = 15;
    mid.UTD = Currency::FromUnits(50);
    DirectRunPay(s.Db, mid);
    const IDSPtr month = s.Db->Open(QStringLiteral("SELECT AutoKey, Rate FROM PT_HRDF WHERE PayYear = 2024 AND PayMonth = 3"));
    const int64_t autoKey = month->Field(0)->AsInt64();
    const TBcd rate = month->Field(1)->AsBcd();
    ASSERT_TRUE(THRDFSubProcessor().Process(s.Db, autoKey, 2024, 3, rate));
    s.Db->Execute(QStringLiteral("UPDATE PT_HRDF SET Status = 1 WHERE AutoKey = ?"), { autoKey });

    // A third connection holds a levy row, so the levy stops at its delete
    // with the month's row already taken.
    NewPayrollProcessorFactory_MY(2024);
    TPayroll_Loader_SQL_FactoryCatalog::Get(QStringLiteral("Payroll.Loader.SQL.MY.Employee"));
    const IDBConnectionPtr holder = s.Connect(), levy = s.Connect(), payRun = s.Connect();
    const IDBTransactionPtr hold = holder->StartTransaction();
    holder->Execute(QStringLiteral("UPDATE PT_TRANS SET Amount = Amount WHERE PIType = 'WH'"));
    QString levyError, runError;
    std::thread levyThread([&] {
        try {
            THRDFSubProcessor().Process(levy, autoKey, 2024, 3, rate);
        } catch (const std::exception& e) {
            levyError = QString::fromUtf8(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::thread runThread([&] {
        try {
            TDirectRun end;
            end.DayFrom = 16;
            DirectRunPay(payRun, end);
        } catch (const std::exception& e) {
            runError = QString::fromUtf8(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    hold->Rollback();
    levyThread.join();
    runThread.join();
    holder->Close();
    levy->Close();
    payRun->Close();

    EXPECT_TRUE(runError.isEmpty()) << runError.toStdString();
    EXPECT_TRUE(levyError.isEmpty()) << levyError.toStdString();
    EXPECT_EQ(s.Count(QStringLiteral("SELECT Status FROM PT_HRDF WHERE AutoKey = ?"), { autoKey }), 1);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_PROCESS WHERE PayYear = 2024 AND PayMonth = 3")), 2);
    // Computed again, the month has a pair per employee and run.
    ASSERT_TRUE(THRDFSubProcessor().Process(s.Db, autoKey, 2024, 3, rate));
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PIType = 'HR'")), 6);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT Status FROM PT_HRDF WHERE AutoKey = ?"), { autoKey }), 0);
}

// A run killed while its statements execute leaves no row of the run, and
// the month's PT_HRDF row stays as it was.
TEST(PayRunMonth, KilledRunLeavesNothing)
{
    TPayrollSeed s;
    SeedCompany(s, 2024, 3);
    s.Db->Execute(QStringLiteral("INSERT INTO PT_HRDF (AutoKey, PayMonth, PayYear, Rate, Status) VALUES (7, 3, 2024, 0.3, 0)"));
    const QString name = s.DatabaseName();
    s.Db->Close();
    TTestChild child({ QStringLiteral("--kill-pay-run"), name });
    EXPECT_EQ(child.Wait(), -1) << child.Output().toStdString();
    s.Db = s.Connect();
    EXPECT_EQ(RunRows(s), 0);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM PT_WA")), 0);
    EXPECT_EQ(s.Count(QStringLiteral("SELECT Status FROM PT_HRDF WHERE AutoKey = 7")), 0);
    EXPECT_EQ(s.Value(QStringLiteral("SELECT Rate FROM PT_HRDF WHERE AutoKey = 7")).AsCurrency(), Currency::Parse(u"0.3"));
    EXPECT_EQ(s.Count(QStringLiteral("SELECT COUNT(*) FROM HR_LO WHERE IsActive = 1")), 1);
}

int main(int argc, char** argv)
{
    // The child of KilledRunLeavesNothing: runs 2024-03 and dies at its first
    // PT_TRANS insert, the entry rows already written in its transaction.
    if (argc == 3 && std::string_view(argv[1]) == "--kill-pay-run") {
        const IDBConnectionPtr db = TPayrollDB::Open(QString::fromUtf8(argv[2]));
        auto broker = std::make_shared<TRecordingBroker>(db);
        broker->KillOn = QStringLiteral("INSERT PT_TRANS");
        TDirectRun run;
        run.Broker = broker;
        DirectRunPay(db, run);
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
