// The payroll summary of one month beside one hand-written grouped select
// of the same sums, on an embedded company of seeded employees with some
// twenty pay items each, paid by the month-end run of March 2024.
//
// Per round, alternately and in swapped order: "Payroll.Summary2.DP" made
// by key and run for the run, grouped by employee (one row of 800 columns
// per employee, the employee listing, the code tables and the HRDF step
// with no month pending included), beside one select of the run's sums per
// employee and item, without the excluded types, copied into a memory
// dataset. Printed: the median and spread of the ratio of summary time to
// direct time, and both medians; then the peak resident memory of one
// more run of the summary, each size after the first against the first's,
// and of one more grouped select.
//
// Tessaly.Payroll.Summary2.DP.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5). With TESSALY_BENCH_STATEMENTS
// set, two more runs first print their statements (TaxForm.Bench.Seed.h).

#include <QtCore/QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "Bench.Measure.h"
#include "Bench.Memory.h"
#include "DP.Catalog.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.MY.HRDF.h"
#include "Payroll.Seed.h"
#include "TaxForm.Bench.Seed.h"

namespace {

// Employees with three fixed allowances and a fixed deduction each, paid
// by the month-end run of March; answers its key.
int64_t SeedSummaryBenchCompany(TPayrollSeed& s, int employees)
{
    for (const char* code : { "MEAL", "TRAVEL", "PHONE" })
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
            s.FixedAllowance(e.Code, QStringLiteral("PHONE"), Currency::FromUnits(50), 1);
            s.FixedDeduction(e.Code, QStringLiteral("----"), Currency::FromUnits(20), 0);
        }
        tx->Commit();
    }
    TDirectRun run;
    run.Year = 2024;
    run.Month = 3;
    return DirectRunPay(s.Db, run);
}

int DirectSums(const IDBConnectionPtr& db, int64_t prKey)
{
    const IMemDataSetPtr sums = TMemDataSet::New(QStringLiteral("Sums"));
    const IDSPtr rows = db->Open(QStringLiteral("SELECT A.Employee, B.Name, A.PIType, A.PICode, SUM(A.Amount) FROM PT_TRANS A JOIN HR_EMP B ON "
                                                "A.Employee = B.Code WHERE A.PRKey = ? AND A.PIType NOT IN ('WF', 'BF', 'DF', 'AF', 'WS', 'WP', "
                                                "'AP', 'WI', 'EW', 'EB', 'ED', 'EA', 'XC', 'RC') GROUP BY A.Employee, B.Name, A.PIType, A.PICode"),
        { prKey });
    sums->CopyFrom(*rows);
    return sums->RecordCount();
}

int RunSummary(const IDBConnectionPtr& db, int64_t prKey)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Payroll.Summary2.DP"));
    const auto runs = TValueList::New();
    runs->Add(TValueString::New(QString::number(prKey)));
    dp->GetParams().Set(QStringLiteral("PRKey"), runs);
    dp->GetParams().Set(QStringLiteral("GroupBy"), TValueString::New(QStringLiteral("Employee")));
    dp->Execute(TDataProcessorBroker::New(db));
    return dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount();
}

} // namespace

int main(int argc, char** argv)
{
    TBenchPeakGoal peaks("Payroll.Summary2.DP by employee, peak resident memory");
    const int result = BenchRun<TPayrollSeed>(
        argc, argv, [](TPayrollSeed& seed, int employees) { return SeedSummaryBenchCompany(seed, employees); },
        [&peaks](TPayrollSeed& seed, int employees, int rounds, int64_t prKey) {
            const int64_t items = seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS"));
            std::printf("  %.1f PT_TRANS rows per employee\n", double(items) / employees);
            THRDFProcessorFactory::New()->ProcessAll(seed.Db);
            int rows = 0, cells = 0;
            if (TTaxFormBenchStatementLog::On()) {
                const auto counting = std::make_shared<TTaxFormBenchCountingConnection>(seed.Db);
                RunSummary(counting, prKey);
                std::printf("  statements of one run: %lld prepared or opened, %lld executions of prepared ones\n",
                    static_cast<long long>(counting->Statements), static_cast<long long>(counting->PreparedExecutions));
                std::fprintf(stderr, "  a warm run:\n");
                QElapsedTimer whole;
                whole.start();
                RunSummary(counting, prKey);
                TTaxFormBenchStatementLog::Print("run", whole.nsecsElapsed() / 1e6, 0, QStringLiteral("Payroll.Summary2.DP"));
            }
            const TBenchRounds measured = BenchInterleaved(
                rounds, [&] { rows = RunSummary(seed.Db, prKey); }, [&] { cells = DirectSums(seed.Db, prKey); });
            BenchPrintRounds(QStringLiteral("Payroll.Summary2.DP by employee, %1 employees, %2 rows of Main (%3 sums)").arg(employees).arg(rows).arg(cells),
                measured, "summary");
            BenchResult("Payroll.Summary2.DP by employee, against a grouped select", employees, measured.Ratios, 2);
            peaks.Add(employees, BenchPeakOf([&] { RunSummary(seed.Db, prKey); }));
            const TBenchPeak direct = BenchPeakOf([&] { DirectSums(seed.Db, prKey); });
            std::printf("  the grouped select: peak resident %.0f MiB (%.0f MiB above the %.0f MiB before it; %.0f MiB of heap at the peak)\n",
                direct.PeakMiB, direct.GrowthMiB(), direct.BeforeMiB, direct.HeapAtPeakMiB);
        });
    return result;
}
