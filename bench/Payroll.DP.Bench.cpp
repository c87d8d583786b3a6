// The yearly tax-category processor beside one INSERT ... SELECT of the same
// rows, on an embedded company of seeded employees paid by twelve month-end
// runs of 2023.
//
// Per round, alternately and in swapped order: "Payroll.Yearly.TaxCategory.DP"
// made by key and run for 2023 (its work table taken, the categories chosen
// and its rows written through TTaxCategoryDB),
// beside a work table of the same kind taken and filled by one
// INSERT ... SELECT of the same rows over PT_PROCESS and PT_INFO. Both with
// "AllMonths" false (each employee's latest month of the year, found over
// the whole year on both sides) and true (every month).
// Printed: the median and spread of the ratio of processor time to direct
// time, and the processor's time per employee; then the peak resident
// memory of one more run of the processor (Bench.Memory.h), each size after
// the first against the first's.
//
// Tessaly.Payroll.DP.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5).

#include <QtCore/QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "Bench.Memory.h"
#include "Bench.PayRun.h"
#include "DB.TempTable.h"
#include "DP.Catalog.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.Seed.h"
#include "Payroll.WorkTables.h"
#include "Bench.Result.h"

namespace {

constexpr int kDPBenchYear = 2023;

void SeedDPBenchCompany(TPayrollSeed& s, int employees)
{
    {
        const IDBTransactionPtr tx = s.Db->StartTransaction();
        for (int i = 0; i < employees; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
            e.Wages = Currency::FromUnits(1800 + (i * 37) % 9000);
            e.MaritalStatus = i % 2 ? QStringLiteral("M") : QStringLiteral("S");
            e.TaxCategory = i % 2 ? QStringLiteral("C2.KA2") : QStringLiteral("C1");
            s.Employee(e);
        }
        tx->Commit();
    }
    for (int month = 1; month <= 12; ++month)
        BenchRunMonth(s.Db, kDPBenchYear, month);
}

double DPBenchSeconds(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

void RunProcessor(const IDBConnectionPtr& db, bool allMonths)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Payroll.Yearly.TaxCategory.DP"));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(kDPBenchYear));
    dp->GetParams().Set(QStringLiteral("AllMonths"), TValueBoolean::New(allMonths));
    dp->Execute(TDataProcessorBroker::New(db));
}

QString InsertSelect(const IDBConnectionPtr& db, TTempTable& tables, bool allMonths)
{
    const QString table = tables.Take(db, PayrollWork::TaxCategories);
    // The same rows as the processor: every month-end run of the window, or
    // each employee's latest month of it (found over the whole window, as
    // the processor must).
    const QString period = QStringLiteral("A.PayYear * 100 + A.PayMonth");
    QString sql = QStringLiteral("INSERT INTO %1 (PRKey, PayMonth, Employee, TaxCategory) SELECT A.PRKey, %2, B.Employee, B.TaxCategory FROM PT_PROCESS A "
                                 "INNER JOIN PT_INFO B ON A.PRKey = B.PRKey ")
                      .arg(table, period);
    if (allMonths)
        sql += QStringLiteral("WHERE A.IsMonthEnd = 1 AND %1 BETWEEN ? AND ?").arg(period);
    else
        sql += QStringLiteral("INNER JOIN (SELECT B.Employee, MAX(%1) AS P FROM PT_PROCESS A INNER JOIN PT_INFO B ON A.PRKey = B.PRKey "
                              "WHERE %1 BETWEEN ? AND ? GROUP BY B.Employee) L ON L.Employee = B.Employee AND L.P = %1 WHERE A.IsMonthEnd = 1")
                   .arg(period);
    db->Execute(sql, { kDPBenchYear * 100 + 1, kDPBenchYear * 100 + 12 });
    return table;
}

int64_t RowsOf(const IDBConnectionPtr& db, const QString& table)
{
    return db->Open(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table))->Field(0)->AsInt64();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = { 10000 };
    const int rounds = std::max(1, qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 5);
    TBenchPeakGoal peaks[] = { TBenchPeakGoal("Payroll.Yearly.TaxCategory.DP, AllMonths false, peak resident memory"),
        TBenchPeakGoal("Payroll.Yearly.TaxCategory.DP, AllMonths true, peak resident memory") };
    for (const int employees : sizes) {
        TPayrollSeed seed;
        QElapsedTimer seeding;
        seeding.start();
        SeedDPBenchCompany(seed, employees);
        std::printf("  %d employees seeded and paid for twelve months in %.1f s\n", employees, DPBenchSeconds(seeding));
        for (const bool allMonths : { false, true }) {
            std::vector<double> ratios, perEmployee;
            int64_t rows = 0;
            for (int r = 0; r < rounds; ++r) {
                double dpTime = 0, directTime = 0;
                for (int side = 0; side < 2; ++side) {
                    QElapsedTimer t;
                    t.start();
                    if ((side == 0) == (r % 2 == 0)) {
                        RunProcessor(seed.Db, allMonths);
                        dpTime = DPBenchSeconds(t);
                    } else {
                        TTempTable tables;
                        const QString table = InsertSelect(seed.Db, tables, allMonths);
                        directTime = DPBenchSeconds(t);
                        rows = RowsOf(seed.Db, table);
                        if (rows != int64_t(allMonths ? 12 : 1) * employees)
                            std::printf("  the direct side wrote %lld rows\n", static_cast<long long>(rows));
                        tables.ReleaseAll();
                    }
                }
                ratios.push_back(dpTime / directTime);
                perEmployee.push_back(dpTime * 1000.0 / employees);
            }
            std::sort(ratios.begin(), ratios.end());
            std::sort(perEmployee.begin(), perEmployee.end());
            BenchResult(std::string("Payroll.Yearly.TaxCategory.DP, AllMonths ") + (allMonths ? "true" : "false") + ", against INSERT ... SELECT", employees,
                ratios, 2);
            std::printf("Payroll.Yearly.TaxCategory.DP, AllMonths %s, %d employees, %lld rows: ratio median %.2f (%.2f .. %.2f), %.3f ms per employee (median)\n",
                allMonths ? "true" : "false", employees, static_cast<long long>(rows), ratios[ratios.size() / 2], ratios.front(), ratios.back(),
                perEmployee[perEmployee.size() / 2]);
            std::fflush(stdout);
            peaks[allMonths ? 1 : 0].Add(employees, BenchPeakOf([&] { RunProcessor(seed.Db, allMonths); }));
        }
    }
    return 0;
}
