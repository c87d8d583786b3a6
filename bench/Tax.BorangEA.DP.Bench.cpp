// Borang EA of 2022 over a year of pay lines beside the cheapest query of the
// same boxes (TaxFormBenchBoxes: the lines grouped, the boxes added up after),
// on the embedded company of
// TaxForm.Bench.Seed.h (seeded employees paid by twelve monthly runs written
// by direct inserts, twenty lines per employee and month).
//
// Per round, alternately and in swapped order: "Tax.BorangEA.2022.DP" made
// by key and run for 2022 with every employee (its side datasets, the
// nested tax-category run, exempt allowances and reliefs of the year, the
// employee dataset), beside the box inputs grouped by employee, type, code
// and kind, added up into each employee's boxes and copied into a memory
// dataset sorted by name. Printed: the median and
// spread of the ratio of processor time to direct time, both medians, and
// the statements the processor ran (prepared or opened, and executions of
// prepared ones) at each size, which must not grow with the employees.
//
// Tessaly.Tax.BorangEA.DP.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5).

#include <QtCore/QElapsedTimer>
#include <cstdio>
#include <cstdlib>

#include "Bench.Dump.h"
#include "Bench.Measure.h"
#include "DP.Catalog.h"
#include "TaxForm.Bench.Seed.h"

namespace {

constexpr int kEABenchYear = 2022;

// The boxes of the form, from the same inputs.
const std::vector<TTaxFormBenchBox> kBoxes {
    { "B_1_a", [](const TTaxFormBenchInput& i) { return TaxFormBenchPaid(i, { "WA", "PL", "OT", "UL" }, true); } },
    { "B_1_b", [](const TTaxFormBenchInput& i) { return TaxFormBenchPaid(i, { "DT", "CO", "BO" }, false); } },
    { "B_1_c_2", [](const TTaxFormBenchInput& i) { return TaxFormBenchPaid(i, { "AL" }, false); } },
    { "B_1_e", [](const TTaxFormBenchInput& i) { return TaxFormBenchBenefit(i, { "TB.6000" }); } },
    { "B_3_2", [](const TTaxFormBenchInput& i) { return TaxFormBenchBenefit(i, { "TB.1000", "TB.1500", "TB.2000", "TB.2500", "TB.3000", "TB.3500", "TB.4000", "TB.4500", "TB.5000" }); } },
    { "B_4_2", [](const TTaxFormBenchInput& i) { return TaxFormBenchBenefit(i, { "TB.5500" }); } },
    { "B_6", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "RC" }); } },
    { "D_1", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "PC", "PA" }); } },
    { "D_2", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "TP" }); } },
    { "D_3", TaxFormBenchZakat },
    { "D_5_b", TaxFormBenchRelief },
    { "E_1_2", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "EW", "EA" }); } },
    { "E_2", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "SE", "IE" }); } },
    { "F_1", [](const TTaxFormBenchInput& i) { return -TaxFormBenchType(i, { "XC" }); } },
};

int DirectEA(const IDBConnectionPtr& db) { return TaxFormBenchBoxes(db, kEABenchYear, kBoxes); }

int RunEA(const IDBConnectionPtr& db)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Tax.BorangEA.2022.DP"));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(kEABenchYear));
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
    return TaxFormBenchMain(argc, argv, kEABenchYear, { { QStringLiteral("Tax.BorangEA.2022.DP"), RunEA, DirectEA, 2 } });
}
