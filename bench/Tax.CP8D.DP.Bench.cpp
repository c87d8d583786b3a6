// CP8D of 2016 over a year of pay lines beside one hand-written grouped
// select of the same column sums, on the embedded company of
// TaxForm.Bench.Seed.h (seeded employees paid by twelve monthly runs written
// by direct inserts, twenty lines per employee and month); then the base
// layout, whose monthly threshold is one grouped select with HAVING, beside
// its own grouped select.
//
// Per round, alternately and in swapped order: "Tax.CP8D.2016.DP" made by
// key and run for 2016 (every employee, the nested tax-category run, exempt
// allowances and reliefs of the year, the head counts, "Employee" and
// "Nationality"), beside one grouped select of each employee's columns
// copied into a memory dataset and sorted by name. Printed: the median and
// spread of the ratio of processor time to direct time, both medians, and
// the statements the processor ran (prepared or opened, and executions of
// prepared ones), which must not grow with the employees.
//
// Tessaly.Tax.CP8D.DP.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5).

#include <QtCore/QElapsedTimer>
#include <cstdio>

#include "Bench.Measure.h"
#include "DP.Catalog.h"
#include "TaxForm.Bench.Seed.h"

namespace {

constexpr int kCP8DBenchYear = 2016;

int DirectCP8D(const IDBConnectionPtr& db, const QString& columns) { return TaxFormBenchCP8D(db, kCP8DBenchYear, columns); }

// The base layout's columns. It counts a bonus or director's fee by its
// entry (PT_BO, PT_DT), which the seed's lines have none of.
const QString kCP8DBaseSums = QStringLiteral(
    "SUM(CASE WHEN ((B.PIType IN ('WA', 'AL', 'OT', 'CO', 'PL', 'UL', 'TB') OR (B.PIType = 'DE' AND D.DeductionType <> 2)) "
    "AND BIN_AND(B.ContribAttr, 76) <> 0) OR B.PIType = 'RC' THEN B.Amount ELSE 0 END) AS C1, "
    "SUM(CASE WHEN B.PIType = 'XC' THEN -B.Amount ELSE 0 END) AS C2, "
    "SUM(CASE WHEN B.PIType IN ('PC', 'PA', 'PB', 'PD') THEN B.Amount ELSE 0 END) AS C3, "
    "SUM(CASE WHEN B.PIType = 'TP' THEN B.Amount ELSE 0 END) AS C4");

int RunCP8D(const IDBConnectionPtr& db, const char* key)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QString::fromLatin1(key));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(kCP8DBenchYear));
    dp->Execute(TDataProcessorBroker::New(db));
    return dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<TTaxFormBenchCase> cases;
    for (const auto& [key, sums] : { std::pair { "Tax.CP8D.2016.DP", kTaxFormBenchCP8D2016Sums }, std::pair { "Tax.CP8D.DP", kCP8DBaseSums } })
        cases.push_back({ QString::fromLatin1(key), [key = key](const IDBConnectionPtr& db) { return RunCP8D(db, key); },
            [sums = sums](const IDBConnectionPtr& db) { return DirectCP8D(db, sums); }, 2 });
    return TaxFormBenchMain(argc, argv, kCP8DBenchYear, cases);
}
