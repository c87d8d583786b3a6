// The monthly tax-deduction schedule of one month beside one hand-written
// grouped select of the same sums, on an embedded company of seeded
// employees paid by one real month-end run of March 2024, every tenth with
// a CP38 deduction besides.
//
// Per round, alternately and in swapped order: "Tax.BorangCP39.2009.DP"
// made by key and run for March 2024 with every employee (its employee and
// country datasets included), beside the one grouped select of each
// employee's PCB and CP38 copied into a memory dataset and sorted by name.
// Printed: the median and spread of the ratio of processor time to direct
// time, both medians, and the peak resident memory of one more run
// (Bench.Memory.h).
//
// Tessaly.Tax.BorangCP39.DP.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5).

#include <QtCore/QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "Bench.Measure.h"
#include "Bench.Memory.h"
#include "DP.Catalog.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"

namespace {

void SeedCP39BenchCompany(TPayrollSeed& s, int employees)
{
    {
        const IDBTransactionPtr tx = s.Db->StartTransaction();
        for (int i = 0; i < employees; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
            e.Wages = Currency::FromUnits(3000 + (i * 37) % 12000);
            s.Employee(e);
        }
        s.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Nationality = 'MY', Name = 'N' || Code"));
        tx->Commit();
    }
    TDirectRun run;
    run.Year = 2024;
    run.Month = 3;
    const int64_t prKey = DirectRunPay(s.Db, run);
    const IDBTransactionPtr tx = s.Db->StartTransaction();
    const IDBStatementPtr insert = s.Db->Prepare(QStringLiteral(
        "INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
        "VALUES (?, ?, ?, 'TP', ?, '----', '----', '----', -50, 0)"));
    for (int i = 0; i < employees; i += 10)
        insert->Execute({ s.Db->NextValue(QStringLiteral("PT_TRANS")), prKey, 90000000 + i, QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')) });
    tx->Commit();
}

int DirectCP39(const IDBConnectionPtr& db)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->CopyFrom(*db->Open(QStringLiteral("SELECT B.Employee, E.Name, "
                                            "SUM(CASE WHEN B.PIType IN ('PC', 'PA') THEN B.Amount * -1 ELSE 0 END) AS PCBContribution, "
                                            "SUM(CASE WHEN B.PIType = 'TP' THEN B.Amount * -1 ELSE 0 END) AS CP38Contribution "
                                            "FROM PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                            "INNER JOIN HR_EMP E ON B.Employee = E.Code "
                                            "WHERE A.PayYear = ? AND A.PayMonth = ? AND B.PIType IN ('PC', 'PA', 'TP') "
                                            "GROUP BY B.Employee, E.Name "
                                            "HAVING SUM(CASE WHEN B.PIType IN ('PC', 'PA') THEN B.Amount ELSE 0 END) <> 0 "
                                            "OR SUM(CASE WHEN B.PIType = 'TP' THEN B.Amount ELSE 0 END) <> 0"),
        { 2024, 3 }));
    main->Sort(QStringLiteral("Name"));
    return main->RecordCount();
}

int RunCP39(const IDBConnectionPtr& db)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Tax.BorangCP39.2009.DP"));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(2024));
    dp->GetParams().Set(QStringLiteral("Month"), TValueInteger::New(3));
    dp->Execute(TDataProcessorBroker::New(db));
    return dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount();
}

} // namespace

int main(int argc, char** argv)
{
    TBenchPeakGoal peaks("Tax.BorangCP39.2009.DP, peak resident memory");
    return BenchRun<TPayrollSeed>(
        argc, argv, [](TPayrollSeed& seed, int employees) { SeedCP39BenchCompany(seed, employees); return 0; },
        [&peaks](TPayrollSeed& seed, int employees, int rounds, int) {
            std::printf("  %lld PT_TRANS rows\n", static_cast<long long>(seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS"))));
            int rows = 0, directRows = 0;
            const TBenchRounds measured = BenchInterleaved(
                rounds, [&] { rows = RunCP39(seed.Db); }, [&] { directRows = DirectCP39(seed.Db); });
            if (rows != directRows)
                std::printf("  the direct side found %d rows, the processor %d\n", directRows, rows);
            BenchPrintRounds(QStringLiteral("Tax.BorangCP39.2009.DP, %1 employees, %2 rows of Main").arg(employees).arg(rows), measured);
            BenchResult("Tax.BorangCP39.2009.DP, against a grouped select", employees, measured.Ratios, 2);
            peaks.Add(employees, BenchPeakOf([&] { RunCP39(seed.Db); }));
        });
}
