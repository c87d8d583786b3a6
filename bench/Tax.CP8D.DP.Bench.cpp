// CP8D of 2016 over a year of pay lines beside the cheapest query of the same
// columns (TaxFormBenchBoxes), on the embedded company of
// TaxForm.Bench.Seed.h (seeded employees paid by twelve monthly runs written
// by direct inserts, twenty lines per employee and month); then the base
// layout, whose monthly threshold reads the year's lines by month and type,
// beside the same query of its own columns.
//
// Per round, alternately and in swapped order: "Tax.CP8D.2016.DP" made by
// key and run for 2016 (every employee, the nested tax-category run, exempt
// allowances and reliefs of the year, the head counts, "Employee" and
// "Nationality"), beside the column inputs grouped and added up into
// each employee's columns in a memory dataset sorted by name. Printed: the median and
// spread of the ratio of processor time to direct time, both medians, and
// the statements the processor ran (prepared or opened, and executions of
// prepared ones), which must not grow with the employees.
//
// Tessaly.Tax.CP8D.DP.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5).

#include <QtCore/QElapsedTimer>
#include <cstdio>
#include <cstdlib>

#include "Bench.Dump.h"
#include "Bench.Measure.h"
#include "DP.Catalog.h"
#include "TaxForm.Bench.Seed.h"

namespace {

constexpr int kCP8DBenchYear = 2016;

// The base layout's columns. It counts a bonus or director's fee by its
// entry (PT_BO, PT_DT), which the seed's lines have none of.
const std::vector<TTaxFormBenchBox> kCP8DBaseBoxes {
    { "C1", [](const TTaxFormBenchInput& i) {
         return TaxFormBenchPaid(i, { "WA", "AL", "OT", "CO", "PL", "UL", "TB" }, true) | TaxFormBenchType(i, { "RC" });
     } },
    { "C2", [](const TTaxFormBenchInput& i) { return -TaxFormBenchType(i, { "XC" }); } },
    { "C3", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "PC", "PA", "PB", "PD" }); } },
    { "C4", [](const TTaxFormBenchInput& i) { return TaxFormBenchType(i, { "TP" }); } },
};

int RunCP8D(const IDBConnectionPtr& db, const char* key)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QString::fromLatin1(key));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(kCP8DBenchYear));
    dp->Execute(TDataProcessorBroker::New(db));
    // TESSALY_BENCH_DUMP names a file that gets every dataset of the run, to
    // compare two builds' output.
    if (const char* dump = std::getenv("TESSALY_BENCH_DUMP"); dump && *dump)
        BenchDumpDataItems(dp->GetDataItems(), QString::fromLocal8Bit(dump) + u'.' + QLatin1String(key));
    return dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<TTaxFormBenchCase> cases;
    for (const auto& [key, boxes] : { std::pair { "Tax.CP8D.2016.DP", &TaxFormBenchCP8D2016Boxes() }, std::pair { "Tax.CP8D.DP", &kCP8DBaseBoxes } })
        cases.push_back({ QString::fromLatin1(key), [key = key](const IDBConnectionPtr& db) { return RunCP8D(db, key); },
            [boxes = boxes](const IDBConnectionPtr& db) { return TaxFormBenchBoxes(db, kCP8DBenchYear, *boxes); }, 2 });
    return TaxFormBenchMain(argc, argv, kCP8DBenchYear, cases);
}
