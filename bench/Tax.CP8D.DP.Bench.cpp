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

int DirectCP8D(const IDBConnectionPtr& db, const QString& columns)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->CopyFrom(*db->Open(QStringLiteral("SELECT B.Employee, E.Name, %1 "
                                            "FROM PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                            "LEFT OUTER JOIN PT_DE D ON (B.TransKey = D.TransKey AND B.PIType = 'DE') "
                                            "INNER JOIN HR_EMP E ON B.Employee = E.Code "
                                            "WHERE A.PayYear = ? GROUP BY B.Employee, E.Name")
                                 .arg(columns),
        { kCP8DBenchYear }));
    main->Sort(QStringLiteral("Name"));
    return main->RecordCount();
}

const QString kCP8D2016Sums = QStringLiteral(
    "SUM(CASE WHEN ((B.PIType IN ('WA', 'AL', 'OT', 'CO', 'PL', 'DT', 'BO', 'UL', 'TB') OR (B.PIType = 'DE' AND D.DeductionType <> 2)) "
    "AND BIN_AND(B.ContribAttr, 76) <> 0) OR B.PIType = 'RC' THEN B.Amount ELSE 0 END) AS C_I, "
    "SUM(CASE WHEN B.PIType = 'TB' AND B.PICode IN ('TB.1000', 'TB.1500', 'TB.2000', 'TB.2500', 'TB.3000', 'TB.3500', 'TB.4000', 'TB.4500', "
    "'TB.5000') AND BIN_AND(B.ContribAttr, 76) <> 0 THEN B.Amount ELSE 0 END) AS C_J, "
    "SUM(CASE WHEN B.PIType = 'TB' AND B.PICode = 'TB.5500' AND BIN_AND(B.ContribAttr, 76) <> 0 THEN B.Amount ELSE 0 END) AS C_K, "
    "SUM(CASE WHEN B.PIType = 'TB' AND B.PICode = 'TB.6000' AND BIN_AND(B.ContribAttr, 76) <> 0 THEN B.Amount ELSE 0 END) AS C_L, "
    "SUM(CASE WHEN B.PIType = 'XC' THEN -B.Amount ELSE 0 END) AS C_M, "
    "SUM(CASE WHEN B.PIType = 'TD' AND B.PICode = 'ZAKAT' THEN B.Amount ELSE 0 END) AS C_O, "
    "SUM(CASE WHEN B.PIType IN ('EW', 'EA') THEN B.Amount ELSE 0 END) AS C_P, "
    "SUM(CASE WHEN B.PIType = 'DE' AND D.DeductionType = 2 THEN B.Amount ELSE 0 END) AS C_Q, "
    "SUM(CASE WHEN B.PIType IN ('PC', 'PA') THEN B.Amount ELSE 0 END) AS C_R, "
    "SUM(CASE WHEN B.PIType = 'TP' THEN B.Amount ELSE 0 END) AS C_S");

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
    for (const auto& [key, sums] : { std::pair { "Tax.CP8D.2016.DP", kCP8D2016Sums }, std::pair { "Tax.CP8D.DP", kCP8DBaseSums } })
        cases.push_back({ QString::fromLatin1(key), [key = key](const IDBConnectionPtr& db) { return RunCP8D(db, key); },
            [sums = sums](const IDBConnectionPtr& db) { return DirectCP8D(db, sums); } });
    return TaxFormBenchMain(argc, argv, kCP8DBenchYear, cases);
}
