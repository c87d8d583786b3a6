// The payroll dashboard's figures of one date beside one grouped select of
// the same sums, on an embedded company of seeded employees with 24 months
// of pay runs: the month-end run of March 2024 is run for every employee,
// and its items are copied into a run of each of the 23 months before it,
// so every month holds a real run's rows.
//
// Per round, alternately and in swapped order: the provider's GetData for
// 31 March 2024 (48 aggregate queries: twelve figures by this month, last
// month, this year to date and last year to date) beside one select of the
// sums by year, month and item type over the seven months those periods
// take, from which the same 48 figures are added up; the two are checked
// equal. Printed: the median and spread of the ratio, and the provider's
// seconds against the goal of 2.
//
// Tessaly.Dashboard.Payroll.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5).

#include <QtCore/QElapsedTimer>
#include <cstdio>
#include <map>

#include "Bench.Measure.h"
#include "Payroll.Dashboard.DB.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"

namespace {

int64_t SeedDashboardBenchCompany(TPayrollSeed& s, int employees)
{
    for (const char* code : { "MEAL", "TRAVEL" })
        s.Allowance(QLatin1String(code), 1, 1 | 16);
    {
        const IDBTransactionPtr tx = s.Db->StartTransaction();
        for (int i = 0; i < employees; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
            e.Wages = Currency::FromUnits(1800 + (i * 37) % 9000);
            s.Employee(e);
            s.FixedAllowance(e.Code, QStringLiteral("MEAL"), Currency::FromUnits(100), 1 | 16);
            s.FixedAllowance(e.Code, QStringLiteral("TRAVEL"), Currency::FromUnits(150), 1 | 16);
        }
        tx->Commit();
    }
    TDirectRun run;
    run.Year = 2024;
    run.Month = 3;
    const int64_t march = DirectRunPay(s.Db, run);
    // The 23 months before, each a copy of March's items under a run of its own.
    const IDBTransactionPtr tx = s.Db->StartTransaction();
    for (int back = 1; back < 24; ++back) {
        const QDate month = QDate(2024, 3, 1).addMonths(-back);
        const int64_t key = s.Db->NextValue(QStringLiteral("PT_PROCESS"));
        s.Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, PayYear, PayMonth, ProcDate, DateFrom, DateTo, Frequency, RowVer) "
                                     "VALUES (?, ?, ?, ?, ?, ?, 'MONTHLY', 1)"),
            { key, month.year(), month.month(), TDateTime::FromDate(month.addMonths(1).addDays(-1)), TDateTime::FromDate(month),
                TDateTime::FromDate(month.addMonths(1).addDays(-1)) });
        s.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
                                     "SELECT GEN_ID(PT_TRANS, 1), ?, TransKey + ? * 100000000, PIType, PICode, Employee, Project, Job, Task, Amount, "
                                     "ContribAttr FROM PT_TRANS WHERE PRKey = ?"),
            { key, int64_t(back), march });
    }
    tx->Commit();
    return march;
}

// The 48 figures from one grouped select: (period kind, figure) -> sum.
using TFigures = std::map<std::pair<int, int>, Currency>;

TFigures Grouped(const IDBConnectionPtr& db)
{
    std::map<std::tuple<int, int, QString>, Currency> sums;
    for (const IDSPtr rows = db->Open(QStringLiteral("SELECT A.PayYear, A.PayMonth, B.PIType, SUM(B.Amount) FROM PT_PROCESS A JOIN PT_TRANS B ON "
                                                     "A.PRKey = B.PRKey WHERE A.PayYear IN (2023, 2024) AND A.PayMonth <= 3 GROUP BY A.PayYear, "
                                                     "A.PayMonth, B.PIType"));
         !rows->Eof(); rows->Next())
        sums[{ rows->Field(0)->AsInteger(), rows->Field(1)->AsInteger(), rows->Field(2)->AsString() }] = rows->Field(3)->AsCurrency();
    TFigures out;
    for (const TPRFigureSource& s : PRFigureSources()) {
        const auto sum = [&](int year, int from, int to) {
            Currency c;
            for (int m = from; m <= to; ++m)
                for (const QString& t : s.PITypes) {
                    const auto found = sums.find({ year, m, t });
                    if (found != sums.end())
                        c += s.Negated ? -found->second : found->second;
                }
            return c;
        };
        out[{ 0, int(s.Figure) }] = sum(2024, 3, 3);
        out[{ 1, int(s.Figure) }] = sum(2024, 2, 2);
        out[{ 2, int(s.Figure) }] = sum(2024, 1, 3);
        out[{ 3, int(s.Figure) }] = sum(2023, 1, 3);
    }
    return out;
}

TFigures Provider(const IDBConnectionPtr& db)
{
    const auto data = TDashboardDataProvider_PR(db).GetData(TDateTime::EncodeDate(2024, 3, 31));
    TFigures out;
    for (const TPRFigureSource& s : PRFigureSources()) {
        out[{ 0, int(s.Figure) }] = data->CY_MTD[s.Figure];
        out[{ 1, int(s.Figure) }] = data->LM_MTD[s.Figure];
        out[{ 2, int(s.Figure) }] = data->CY_YTD[s.Figure];
        out[{ 3, int(s.Figure) }] = data->LY_YTD[s.Figure];
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    return BenchRun<TPayrollSeed>(
        argc, argv, [](TPayrollSeed& seed, int employees) { return SeedDashboardBenchCompany(seed, employees); },
        [](TPayrollSeed& seed, int employees, int rounds, int64_t) {
            const int64_t items = seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS"));
            std::printf("  %lld PT_TRANS rows in 24 runs\n", static_cast<long long>(items));
            TFigures provided, grouped;
            const TBenchRounds measured = BenchInterleaved(
                rounds, [&] { provided = Provider(seed.Db); }, [&] { grouped = Grouped(seed.Db); });
            if (provided != grouped) {
                std::printf("  the provider's figures differ from the grouped select's\n");
                return;
            }
            BenchPrintRounds(QStringLiteral("Payroll dashboard GetData, %1 employees, 24 months").arg(employees), measured, "provider");
            BenchResult("Payroll dashboard GetData (48 queries), against one grouped select", employees, measured.Ratios, 3);
            BenchResult("Payroll dashboard GetData (48 queries), seconds", employees, measured.Processor, 2, "s");
        });
}
