// The payroll summary of one month and its variants, each beside one
// hand-written grouped select of the same sums, on an embedded company of
// seeded employees in ten departments with some twenty pay items each,
// paid by the month-end run of March 2024.
//
// Per case, rounds alternately and in swapped order: the processor made by
// key and run for the run, beside its select copied into a memory dataset.
// The cases: "Payroll.Summary2.DP" grouped by employee (one row of 800
// columns per employee, the employee listing, the code tables and the HRDF
// step with no month pending included) beside the run's sums per employee
// and item, without the excluded types; the same grouped by department
// beside the sums per department and item; the contribution summary by
// employee beside the sums of its types per employee and item; the
// work-unit summary by employee beside the work units of each kind's items
// per employee and item. Printed per case: the median and spread of the
// ratio of processor time to direct time, and both medians; then the peak
// resident memory of one more run of the processor, each size after the
// first against the first's, and of one more grouped select.
//
// Tessaly.Payroll.Summary2.DP.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5). With TESSALY_BENCH_STATEMENTS
// set, two more runs of each case first print their statements
// (TaxForm.Bench.Seed.h).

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

// Employees in ten departments with three fixed allowances and a fixed
// deduction each, paid by the month-end run of March; answers its key.
int64_t SeedSummaryBenchCompany(TPayrollSeed& s, int employees)
{
    for (const char* code : { "MEAL", "TRAVEL", "PHONE" })
        s.Allowance(QLatin1String(code), 1, 1 | 16);
    {
        const IDBTransactionPtr tx = s.Db->StartTransaction();
        for (int d = 0; d < 10; ++d)
            s.Db->Execute(QStringLiteral("INSERT INTO HR_DEPARTMENT (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, ?, ?, 0, 1, 0)"),
                { s.Db->NextValue(QStringLiteral("HR_DEPARTMENT")), QStringLiteral("D%1").arg(d), QStringLiteral("Department %1").arg(d) });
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
        s.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Department = 'D' || MOD(AutoKey, 10)"));
        tx->Commit();
    }
    TDirectRun run;
    run.Year = 2024;
    run.Month = 3;
    return DirectRunPay(s.Db, run);
}

// The run's sums per group and item of the types kept, copied into a
// memory dataset; answers the sums.
int SummaryBenchSums(const IDBConnectionPtr& db, int64_t prKey, const QString& group, const QString& types)
{
    const IMemDataSetPtr sums = TMemDataSet::New(QStringLiteral("Sums"));
    const IDSPtr rows = db->Open(QStringLiteral("SELECT %1, A.PIType, A.PICode, SUM(A.Amount) FROM PT_TRANS A JOIN HR_EMP B ON "
                                                "A.Employee = B.Code WHERE A.PRKey = ? AND A.PIType %2 GROUP BY %1, A.PIType, A.PICode")
                                     .arg(group, types),
        { prKey });
    sums->CopyFrom(*rows);
    return sums->RecordCount();
}

const QString kSummaryBenchByEmployee = QStringLiteral("A.Employee, B.Name");
const QString kSummaryBenchShown = QStringLiteral("NOT IN ('WF', 'BF', 'DF', 'AF', 'WS', 'WP', 'AP', 'WI', 'EW', 'EB', 'ED', 'EA', 'XC', 'RC')");

// The work units of each kind's items of the run per employee and item.
int WorkUnitBenchSums(const IDBConnectionPtr& db, int64_t prKey)
{
    QStringList parts;
    for (const auto& [type, table] : { std::pair { "WA", "PT_WA" }, std::pair { "AL", "PT_AL" }, std::pair { "OT", "PT_OT" },
             std::pair { "CO", "PT_CO" }, std::pair { "DE", "PT_DE" } })
        parts << QStringLiteral("SELECT A.Employee, B.Name, A.PIType, A.PICode, SUM(C.WorkUnit) FROM PT_TRANS A JOIN HR_EMP B ON A.Employee = B.Code "
                                "JOIN %1 C ON A.TransKey = C.TransKey WHERE A.PRKey = ? AND A.PIType = '%2' GROUP BY A.Employee, B.Name, A.PIType, A.PICode")
                     .arg(QLatin1String(table), QLatin1String(type));
    const IMemDataSetPtr sums = TMemDataSet::New(QStringLiteral("Sums"));
    TDBParams params;
    for (int i = 0; i < parts.size(); ++i)
        params.Add(TVariant(prKey));
    sums->CopyFrom(*db->Open(parts.join(QStringLiteral(" UNION ALL ")), params));
    return sums->RecordCount();
}

struct TSummaryBenchCase {
    const char* Name;
    const char* Key;
    const char* GroupBy;
    bool GroupsAsList; // the work-unit summary takes its groups as a list
    std::function<int(const IDBConnectionPtr&, int64_t)> Direct;
};

const TSummaryBenchCase kSummaryBenchCases[] = {
    { "Payroll.Summary2.DP by employee", "Payroll.Summary2.DP", "Employee", false,
        [](const IDBConnectionPtr& db, int64_t prKey) { return SummaryBenchSums(db, prKey, kSummaryBenchByEmployee, kSummaryBenchShown); } },
    { "Payroll.Summary2.DP by department", "Payroll.Summary2.DP", "Department", false,
        [](const IDBConnectionPtr& db, int64_t prKey) { return SummaryBenchSums(db, prKey, QStringLiteral("B.Department"), kSummaryBenchShown); } },
    { "Payroll.Summary2.Contribution.DP by employee", "Payroll.Summary2.Contribution.DP", "Employee", false,
        [](const IDBConnectionPtr& db, int64_t prKey) {
            return SummaryBenchSums(db, prKey, kSummaryBenchByEmployee, QStringLiteral("IN ('EE', 'ER', 'SE', 'SR', 'IE', 'IR', 'PC', 'PA', 'PB', 'PD', 'WH', 'HR')"));
        } },
    { "WorkUnit.Summary.DP by employee", "WorkUnit.Summary.DP", "Employee", true, WorkUnitBenchSums },
};

int RunSummary(const IDBConnectionPtr& db, const TSummaryBenchCase& c, int64_t prKey)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QLatin1String(c.Key));
    const auto runs = TValueList::New();
    runs->Add(TValueString::New(QString::number(prKey)));
    dp->GetParams().Set(QStringLiteral("PRKey"), runs);
    if (c.GroupsAsList) {
        const auto groups = TValueList::New();
        groups->Add(TValueString::New(QLatin1String(c.GroupBy)));
        dp->GetParams().Set(QStringLiteral("GroupBy"), groups);
    } else {
        dp->GetParams().Set(QStringLiteral("GroupBy"), TValueString::New(QLatin1String(c.GroupBy)));
    }
    dp->Execute(TDataProcessorBroker::New(db));
    return dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<TBenchPeakGoal> peaks;
    for (const auto& c : kSummaryBenchCases)
        peaks.emplace_back(std::string(c.Name) + ", peak resident memory");
    const int result = BenchRun<TPayrollSeed>(
        argc, argv, [](TPayrollSeed& seed, int employees) { return SeedSummaryBenchCompany(seed, employees); },
        [&peaks](TPayrollSeed& seed, int employees, int rounds, int64_t prKey) {
            const int64_t items = seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS"));
            std::printf("  %.1f PT_TRANS rows per employee\n", double(items) / employees);
            THRDFProcessorFactory::New()->ProcessAll(seed.Db);
            for (size_t i = 0; i < std::size(kSummaryBenchCases); ++i) {
                const TSummaryBenchCase& c = kSummaryBenchCases[i];
                if (TTaxFormBenchStatementLog::On()) {
                    const auto counting = std::make_shared<TTaxFormBenchCountingConnection>(seed.Db);
                    RunSummary(counting, c, prKey);
                    std::printf("  %s: statements of one run: %lld prepared or opened, %lld executions of prepared ones\n", c.Name,
                        static_cast<long long>(counting->Statements), static_cast<long long>(counting->PreparedExecutions));
                    std::fprintf(stderr, "  a warm run:\n");
                    QElapsedTimer whole;
                    whole.start();
                    RunSummary(counting, c, prKey);
                    TTaxFormBenchStatementLog::Print("run", whole.nsecsElapsed() / 1e6, 0, QLatin1String(c.Name));
                }
                int rows = 0, cells = 0;
                const TBenchRounds measured = BenchInterleaved(
                    rounds, [&] { rows = RunSummary(seed.Db, c, prKey); }, [&] { cells = c.Direct(seed.Db, prKey); });
                BenchPrintRounds(QStringLiteral("%1, %2 employees, %3 rows of Main (%4 sums)").arg(QLatin1String(c.Name)).arg(employees).arg(rows).arg(cells),
                    measured, "summary");
                BenchResult(std::string(c.Name) + ", against a grouped select", employees, measured.Ratios, 2);
                peaks[i].Add(employees, BenchPeakOf([&] { RunSummary(seed.Db, c, prKey); }));
                const TBenchPeak direct = BenchPeakOf([&] { c.Direct(seed.Db, prKey); });
                std::printf("  the grouped select: peak resident %.0f MiB (%.0f MiB above the %.0f MiB before it; %.0f MiB of heap at the peak)\n",
                    direct.PeakMiB, direct.GrowthMiB(), direct.BeforeMiB, direct.HeapAtPeakMiB);
            }
        });
    return result;
}
