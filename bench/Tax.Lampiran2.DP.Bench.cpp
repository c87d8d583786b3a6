// Lampiran 2 of 2022 over a year of pay lines beside one hand-written
// grouped select of the same month sums, on the embedded company of
// TaxForm.Bench.Seed.h (seeded employees paid by twelve monthly runs written
// by direct inserts, twenty lines per employee and month).
//
// Per round, alternately and in swapped order: "Tax.Lampiran2.DP" made by
// key and run for 2022 (every employee, the nested tax-category run of every
// month, the item rows, the audit rows of each employee, the exempt
// allowances and reliefs, the chart of accounts), beside one select of each
// employee's twelve month sums per pay-item type and remuneration kind,
// copied into a memory dataset and ordered by employee. Printed: the median
// and spread of the ratio of processor time to direct time, both medians,
// and the statements the processor ran at each size, which must not grow
// with the employees.
//
// Then the form printed into a PDF by batches of employees, as the report
// window prints it, and its peak, which carries the memory goal (the
// processor's whole run holds every row, as its data form shows them).
//
// Tessaly.Tax.Lampiran2.DP.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5). TESSALY_BENCH_DUMP=file writes
// every dataset of each run to the file (the last run's stays), to compare
// two builds' rows.

#include <QtGui/QGuiApplication>
#include <cstdlib>

#include "Bench.Dump.h"
#include "DP.Catalog.h"
#include "Payroll.Trans.Setup.h"
#include "TaxForm.Bench.Print.h"
#include "TaxForm.Bench.Seed.h"

namespace {

constexpr int kLampiran2BenchYear = 2022;

int DirectLampiran2(const IDBConnectionPtr& db) { return TaxFormBenchMonthSums(db, kLampiran2BenchYear); }

int RunLampiran2(const IDBConnectionPtr& db)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Tax.Lampiran2.DP"));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(kLampiran2BenchYear));
    dp->Execute(TDataProcessorBroker::New(db));
    if (const char* dump = std::getenv("TESSALY_BENCH_DUMP"); dump && *dump) {
        const int rows = dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount();
        BenchDumpDataItems(dp->GetDataItems(), QString::fromLocal8Bit(dump));
        return rows;
    }
    return dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount();
}

int PrintLampiran2(const IDBConnectionPtr& db)
{
    return TaxFormBenchPrintByBatches(db, TSetup_Payroll::NewReport_Tax_Lampiran2(), QStringLiteral("Tax.Lampiran2.DP"),
        { { QStringLiteral("Year"), TValueInteger::New(kLampiran2BenchYear) } });
}

} // namespace

int main(int argc, char** argv)
{
    // The print lays its texts out in the fonts of a screenless platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return TaxFormBenchMain(argc, argv, kLampiran2BenchYear, { { QStringLiteral("Tax.Lampiran2.DP"), RunLampiran2, DirectLampiran2, 2, PrintLampiran2 } });
}
