// Borang EC of 2021 over a year of pay lines beside the cheapest query of the
// same boxes (TaxFormBenchBoxes), on the embedded company of
// TaxForm.Bench.Seed.h (seeded employees paid by twelve monthly runs written
// by direct inserts, twenty lines per employee and month).
//
// Per round, alternately and in swapped order: "Tax.BorangEC.2021.DP" made
// by key and run for 2021 with every employee (its side datasets, the
// nested tax-category run, exempt allowances and reliefs of the year, the
// employee dataset and the year's exempt allowance items), beside the
// box inputs grouped and added up into each employee's boxes in a memory
// dataset sorted by name. Printed: the median and spread of the ratio of processor
// time to direct time, both medians, and the statements the processor ran
// (prepared or opened, and executions of prepared ones) at each size, which
// must not grow with the employees.
//
// Tessaly.Tax.BorangEC.DP.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5).

#include <QtCore/QElapsedTimer>
#include <cstdio>
#include <cstdlib>

#include "Bench.Dump.h"
#include "Bench.Measure.h"
#include "DP.Catalog.h"
#include "TaxForm.Bench.Seed.h"

namespace {

constexpr int kECBenchYear = 2021;

// The boxes of the form, from the same inputs.
const std::vector<TTaxFormBenchBox> kBoxes {
    { "B_1_a", [](const TTaxFormBenchInput& i) {
         return TaxFormBenchPaid(i, { "WA", "AL", "OT", "CO", "PL", "DT", "BO", "UL" }, true) | TaxFormBenchBenefit(i, { "TB.6000" })
             | TaxFormBenchType(i, { "RC" });
     } },
    { "B_2_2", [](const TTaxFormBenchInput& i) {
         return TaxFormBenchBenefit(i, { "TB.1000", "TB.1500", "TB.2000", "TB.2500", "TB.3000", "TB.3500", "TB.4500", "TB.5000", "TB.5500" });
     } },
    { "B_3", [](const TTaxFormBenchInput& i) { return TaxFormBenchBenefit(i, { "TB.4000" }); } },
    { "C_1", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "PC", "PA" }); } },
    { "C_2", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "TP" }); } },
    { "C_3", TaxFormBenchZakat },
    { "C_5_b", TaxFormBenchRelief },
    { "D_1", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "EW", "EA" }); } },
    { "D_2", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "SE" }); } },
    { "E_XC", [](const TTaxFormBenchInput& i) { return -TaxFormBenchType(i, { "XC" }); } },
};

int DirectEC(const IDBConnectionPtr& db) { return TaxFormBenchBoxes(db, kECBenchYear, kBoxes); }

int RunEC(const IDBConnectionPtr& db)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Tax.BorangEC.2021.DP"));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(kECBenchYear));
    dp->Execute(TDataProcessorBroker::New(db));
    // TESSALY_BENCH_DUMP names a file that gets every dataset of the run, to
    // compare two builds' output.
    if (const char* dump = std::getenv("TESSALY_BENCH_DUMP"); dump && *dump)
        BenchDumpDataItems(dp->GetDataItems(), QString::fromLocal8Bit(dump));
    return dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount();
}

} // namespace

int main(int argc, char** argv)
{
    return TaxFormBenchMain(argc, argv, kECBenchYear, { { QStringLiteral("Tax.BorangEC.2021.DP"), RunEC, DirectEC, 2 } });
}
