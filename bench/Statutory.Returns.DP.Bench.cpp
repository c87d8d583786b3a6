// The monthly EPF, SOCSO and EIS returns of one month beside the same grouped
// select written by hand, on an embedded company of seeded employees paid
// by one month-end run of March 2024.
//
// Per round, alternately and in swapped order: "EPF.BorangA.DP",
// "SOCSO.Borang8A.DP", "EIS.Lampiran1.DP" and the joint SOCSO and EIS
// return "SOCSO.EIS.Contrib.DP" made by key and run for the
// month with every employee, each beside one hand-written grouped select of
// the same sums per employee copied into a memory dataset.
// Printed per return: the median and spread of the ratio of the return's
// time to the select's, both medians, and the peak resident memory of one
// more run (Bench.Memory.h).
//
// Tessaly.Statutory.Returns.DP.Bench [employees ...] (default 10000;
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

void SeedReturnsBenchCompany(TPayrollSeed& s, int employees)
{
    {
        const IDBTransactionPtr tx = s.Db->StartTransaction();
        for (int i = 0; i < employees; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
            e.Wages = Currency::FromUnits(1800 + (i * 37) % 9000);
            s.Employee(e);
        }
        s.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Nationality = 'MY', Name = 'Name ' || Code"));
        tx->Commit();
    }
    TDirectRun run;
    run.Year = 2024;
    run.Month = 3;
    DirectRunPay(s.Db, run);
}

struct TReturnsBenchCase {
    const char* Key;
    const char* Sums;
    const char* Types;
};
const TReturnsBenchCase kReturnsBenchCases[] = {
    { "EPF.BorangA.DP", "SUM(CASE WHEN B.PIType = 'EE' THEN -B.Amount ELSE 0 END) AS EmployeeEPF, "
                        "SUM(CASE WHEN B.PIType = 'ER' THEN -B.Amount ELSE 0 END) AS EmployerEPF, "
                        "SUM(CASE WHEN B.PIType = 'WF' THEN B.Amount ELSE 0 END) AS NormalEPF, "
                        "SUM(CASE WHEN B.PIType = 'AF' THEN B.Amount ELSE 0 END) AS AdditionalEPF",
        "'EE', 'ER', 'WF', 'AF'" },
    { "SOCSO.Borang8A.DP", "SUM(CASE WHEN B.PIType = 'SE' THEN -B.Amount ELSE 0 END) AS EmployeeSOCSO, "
                           "SUM(CASE WHEN B.PIType = 'SR' THEN -B.Amount ELSE 0 END) AS EmployerSOCSO, "
                           "SUM(CASE WHEN B.PIType = 'WS' THEN B.Amount ELSE 0 END) AS Remuneration",
        "'SE', 'SR', 'WS'" },
    { "EIS.Lampiran1.DP", "SUM(CASE WHEN B.PIType = 'IE' THEN -B.Amount ELSE 0 END) AS EmployeeEIS, "
                          "SUM(CASE WHEN B.PIType = 'IR' THEN -B.Amount ELSE 0 END) AS EmployerEIS, "
                          "SUM(CASE WHEN B.PIType = 'WI' THEN B.Amount ELSE 0 END) AS Remuneration",
        "'IE', 'IR', 'WI'" },
    { "SOCSO.EIS.Contrib.DP", "SUM(CASE WHEN B.PIType = 'SE' THEN -B.Amount ELSE 0 END) AS EmployeeSOCSO, "
                              "SUM(CASE WHEN B.PIType = 'SR' THEN -B.Amount ELSE 0 END) AS EmployerSOCSO, "
                              "SUM(CASE WHEN B.PIType = 'IE' THEN -B.Amount ELSE 0 END) AS EmployeeEIS, "
                              "SUM(CASE WHEN B.PIType = 'IR' THEN -B.Amount ELSE 0 END) AS EmployerEIS, "
                              "SUM(CASE WHEN B.PIType = 'WS' THEN B.Amount ELSE 0 END) AS RemunerationSOCSO, "
                              "SUM(CASE WHEN B.PIType = 'WI' THEN B.Amount ELSE 0 END) AS RemunerationEIS",
        "'SE', 'SR', 'IE', 'IR', 'WS', 'WI'" },
};

int ReturnsDirect(const IDBConnectionPtr& db, const TReturnsBenchCase& c)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->CopyFrom(*db->Open(QStringLiteral("SELECT B.Employee, C.Name, %1 FROM PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                            "INNER JOIN HR_EMP C ON B.Employee = C.Code WHERE A.PayYear = ? AND A.PayMonth = ? "
                                            "AND B.PIType IN (%2) AND B.Amount <> 0 GROUP BY B.Employee, C.Name")
                                 .arg(QLatin1String(c.Sums), QLatin1String(c.Types)),
        { 2024, 3 }));
    return main->RecordCount();
}

int ReturnsRun(const IDBConnectionPtr& db, const TReturnsBenchCase& c)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QLatin1String(c.Key));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(2024));
    dp->GetParams().Set(QStringLiteral("Month"), TValueInteger::New(3));
    dp->Execute(TDataProcessorBroker::New(db));
    return dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<TBenchPeakGoal> peaks;
    for (const auto& c : kReturnsBenchCases)
        peaks.emplace_back(std::string(c.Key) + ", peak resident memory");
    return BenchRun<TPayrollSeed>(
        argc, argv, [](TPayrollSeed& seed, int employees) { SeedReturnsBenchCompany(seed, employees); return 0; },
        [&peaks](TPayrollSeed& seed, int employees, int rounds, int) {
            std::printf("  %lld PT_TRANS rows\n", static_cast<long long>(seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS"))));
            for (size_t i = 0; i < std::size(kReturnsBenchCases); ++i) {
                const auto& c = kReturnsBenchCases[i];
                int rows = 0, directRows = 0;
                const TBenchRounds measured = BenchInterleaved(
                    rounds, [&] { rows = ReturnsRun(seed.Db, c); }, [&] { directRows = ReturnsDirect(seed.Db, c); });
                BenchPrintRounds(QStringLiteral("%1, %2 employees, %3 rows of Main (select %4)").arg(QLatin1String(c.Key)).arg(employees).arg(rows).arg(directRows),
                    measured, "return");
                BenchResult(std::string(c.Key) + ", against a grouped select", employees, measured.Ratios, 2);
                peaks[i].Add(employees, BenchPeakOf([&] { ReturnsRun(seed.Db, c); }));
            }
        });
}
