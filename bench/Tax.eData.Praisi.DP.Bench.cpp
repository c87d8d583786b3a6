// e-Data Praisi of 2022 over a year of pay lines beside the cheapest query of
// the same columns (TaxFormBenchBoxes), on the embedded company of
// TaxForm.Bench.Seed.h (seeded employees paid by twelve monthly runs written
// by direct inserts, twenty lines per employee and month).
//
// Per round, alternately and in swapped order: "Tax.eData.Praisi.2022.DP"
// made by key and run for 2022 (every employee, the nested tax-category
// run, the year's exempt allowances and reliefs, the employee dataset),
// beside the column inputs grouped and added up into each employee's columns
// in a memory dataset sorted by name. Printed: the median and spread of the ratio
// of processor time to direct time, both medians, and the statements the
// processor ran at each size, which must not grow with the employees.
//
// Tessaly.Tax.eData.Praisi.DP.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5).

#include "Bench.Dump.h"
#include "DP.Catalog.h"
#include "TaxForm.Bench.Seed.h"

namespace {

constexpr int kPraisiBenchYear = 2022;

// The columns of the file, from the same inputs.
const std::vector<TTaxFormBenchBox> kBoxes {
    { "C8", [](const TTaxFormBenchInput& i) {
         return TaxFormBenchPaid(i, { "WA", "AL", "OT", "CO", "PL", "DT", "BO", "UL", "TB" }, true) | TaxFormBenchType(i, { "RC" });
     } },
    { "C9", [](const TTaxFormBenchInput& i) { return TaxFormBenchBenefit(i, { "TB.1000", "TB.1500", "TB.2000", "TB.2500", "TB.3000", "TB.3500", "TB.4000", "TB.4500", "TB.5000" }); } },
    { "C10", [](const TTaxFormBenchInput& i) { return TaxFormBenchBenefit(i, { "TB.5500" }); } },
    { "C11", [](const TTaxFormBenchInput& i) { return TaxFormBenchBenefit(i, { "TB.6000" }); } },
    { "C12", [](const TTaxFormBenchInput& i) { return -TaxFormBenchType(i, { "XC" }); } },
    { "C14", TaxFormBenchRelief },
    { "C15", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "EW", "EA" }); } },
    { "C16", TaxFormBenchZakat },
    { "C17", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "PC", "PA" }); } },
    { "C18", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "TP" }); } },
    { "C20", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "SE", "IE" }); } },
};

int DirectPraisi(const IDBConnectionPtr& db) { return TaxFormBenchBoxes(db, kPraisiBenchYear, kBoxes); }

int RunPraisi(const IDBConnectionPtr& db)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Tax.eData.Praisi.2022.DP"));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(kPraisiBenchYear));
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
    return TaxFormBenchMain(argc, argv, kPraisiBenchYear, { { QStringLiteral("Tax.eData.Praisi.2022.DP"), RunPraisi, DirectPraisi, 2 } });
}
