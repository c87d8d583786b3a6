// The payslip of one month beside one hand-written grouped select of the
// same "Main" sums, on an embedded company of seeded employees with some
// twenty pay items each, paid by two runs of March 2024 (the first half,
// then the month end).
//
// Per round, alternately and in swapped order: "Payroll.Payslip.DP" made by
// key and run for the month-end run with every employee (its leave, loan and
// bank sections included; the HRDF levy of March computed before the first
// round, so no month is pending), beside the one grouped select of the
// run's sums per employee copied into a memory dataset. Then the cost of the
// HRDF step alone when no month is pending.
// Printed: the median and spread of the ratio of payslip time to direct
// time, both medians, and the median time of the HRDF step; then the peak
// resident memory of one more run (Bench.Memory.h).
//
// Tessaly.Payroll.Payslip.DP.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5).

#include <QtCore/QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "Bench.Measure.h"
#include "Bench.Memory.h"
#include "DP.Catalog.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.MY.HRDF.h"
#include "Payroll.Seed.h"

namespace {

// Employees with three fixed allowances and two fixed deductions each, paid
// by two runs of March; answers the month-end run's key.
int64_t SeedPayslipBenchCompany(TPayrollSeed& s, int employees)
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
        s.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Nationality = 'MY'"));
        tx->Commit();
    }
    TDirectRun first;
    first.Year = 2024;
    first.Month = 3;
    first.MonthEnd = false;
    first.DayTo = 15;
    DirectRunPay(s.Db, first);
    TDirectRun last = first;
    last.MonthEnd = true;
    last.DayFrom = 16;
    last.DayTo = 31;
    return DirectRunPay(s.Db, last);
}

const char* const kPayslipBenchTypes[][2] = { { "WA", "Wages" }, { "AL", "Allowance" }, { "OT", "Overtime" }, { "CO", "Commission" },
    { "CL", "Claim" }, { "PL", "PaidLeave" }, { "DT", "Director" }, { "BO", "Bonus" }, { "AA", "AdvancePaid" }, { "CP", "Compensation" },
    { "LO", "Loan" }, { "DE", "Deduction" }, { "TP", "CP38" }, { "UL", "UnpaidLeave" }, { "AD", "AdvanceDeduct" }, { "TB", "TaxBenefit" },
    { "TD", "TaxDeduction" }, { "PC", "PCBNormal" }, { "PB", "PCBBonus" }, { "PD", "PCBDirector" }, { "PA", "PCBAdditional" },
    { "EW", "EPFNormal" }, { "EA", "EPFAdditional" }, { "EB", "EPFBonus" }, { "ED", "EPFDirector" }, { "EE", "EmployeeEPF" },
    { "ER", "EmployerEPF" }, { "SE", "EmployeeSOCSO" }, { "SR", "EmployerSOCSO" }, { "IE", "EmployeeEIS" }, { "IR", "EmployerEIS" },
    { "HR", "HRDF" }, { "GP", "GrossPay" }, { "GD", "GrossDeduction" }, { "GN", "GrossNetPay" }, { "AJ", "Adjustment" }, { "NP", "NetPay" } };

// The same sums as "Main", by hand, over every employee.
int DirectMain(const IDBConnectionPtr& db, int64_t prKey)
{
    QStringList sums;
    for (const auto& [code, name] : kPayslipBenchTypes)
        sums << QStringLiteral("SUM(CASE WHEN A.PIType = '%1' THEN A.Amount ELSE 0 END) AS %2").arg(QLatin1String(code), QLatin1String(name));
    sums << QStringLiteral("SUM(CASE WHEN A.PIType IN ('PC', 'PB', 'PD', 'PA') THEN A.Amount ELSE 0 END) AS PCB");
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    const IDSPtr rows = db->Open(QStringLiteral("SELECT A.Employee, A.PRKey, B.Name, B.Branch, B.Department, B.HRGroup, B.Category, B.Project, B.Job, "
                                                "B.Task, %1 FROM PT_TRANS A INNER JOIN HR_EMP B ON A.Employee = B.Code WHERE A.PRKey = ? "
                                                "GROUP BY A.PRKey, A.Employee, B.Name, B.Branch, B.Department, B.HRGroup, B.Category, B.Project, "
                                                "B.Job, B.Task")
                                     .arg(sums.join(QStringLiteral(", "))),
        { prKey });
    main->CopyFrom(*rows);
    return main->RecordCount();
}

int RunPayslip(const IDBConnectionPtr& db, int64_t prKey)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Payroll.Payslip.DP"));
    dp->GetParams().Set(QStringLiteral("PRKey"), TValueInt64::New(prKey));
    dp->Execute(TDataProcessorBroker::New(db));
    return dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount();
}

} // namespace

int main(int argc, char** argv)
{
    TBenchPeakGoal peaks("Payroll.Payslip.DP, peak resident memory");
    const int result = BenchRun<TPayrollSeed>(
        argc, argv, [](TPayrollSeed& seed, int employees) { return SeedPayslipBenchCompany(seed, employees); },
        [&peaks](TPayrollSeed& seed, int employees, int rounds, int64_t prKey) {
            const int64_t items = seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS"));
            std::printf("  paid by two runs: %.1f PT_TRANS rows per employee and run\n", double(items) / employees / 2);
            {
                QElapsedTimer levy;
                levy.start();
                THRDFProcessorFactory::New()->ProcessAll(seed.Db);
                std::printf("  the levy of March (%lld months pending) computed in %.2f s\n",
                    static_cast<long long>(seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_HRDF"))), BenchSeconds(levy));
            }
            // The levy step once nothing is pending, as a pay run's end meets it.
            std::vector<double> hrdf;
            int rows = 0;
            const TBenchRounds measured = BenchInterleaved(
                rounds, [&] { rows = RunPayslip(seed.Db, prKey); },
                [&] {
                    if (DirectMain(seed.Db, prKey) != employees)
                        std::printf("  the direct side found another number of employees\n");
                },
                [&] {
                    QElapsedTimer t;
                    t.start();
                    THRDFProcessorFactory::New()->ProcessAll(seed.Db);
                    hrdf.push_back(BenchSeconds(t));
                });
            BenchPrintRounds(QStringLiteral("Payroll.Payslip.DP, %1 employees, %2 rows of Main").arg(employees).arg(rows), measured, "payslip",
                QStringLiteral("; HRDF step with no month pending %1 ms").arg(BenchMedian(hrdf) * 1000, 0, 'f', 2));
            BenchResult("Payroll.Payslip.DP, against a grouped select", employees, measured.Ratios, 2);
            peaks.Add(employees, BenchPeakOf([&] { RunPayslip(seed.Db, prKey); }));
        });
    return result;
}
