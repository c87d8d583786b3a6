// e-Data Praisi of 2022 over a year of pay lines beside one hand-written
// grouped select of the same column sums, on the embedded company of
// TaxForm.Bench.Seed.h (seeded employees paid by twelve monthly runs written
// by direct inserts, twenty lines per employee and month).
//
// Per round, alternately and in swapped order: "Tax.eData.Praisi.2022.DP"
// made by key and run for 2022 (every employee, the nested tax-category
// run, the year's exempt allowances and reliefs, the employee dataset),
// beside one grouped select of each employee's columns copied into a memory
// dataset and sorted by name. Printed: the median and spread of the ratio
// of processor time to direct time, both medians, and the statements the
// processor ran at each size, which must not grow with the employees.
//
// Tessaly.Tax.eData.Praisi.DP.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5).

#include "DP.Catalog.h"
#include "TaxForm.Bench.Seed.h"

namespace {

constexpr int kPraisiBenchYear = 2022;

int DirectPraisi(const IDBConnectionPtr& db)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->CopyFrom(*db->Open(QStringLiteral(
                                 "SELECT B.Employee, E.Name, "
                                 "SUM(CASE WHEN ((B.PIType IN ('WA', 'AL', 'OT', 'CO', 'PL', 'DT', 'BO', 'UL', 'TB') "
                                 "OR (B.PIType = 'DE' AND D.DeductionType <> 2)) AND BIN_AND(B.ContribAttr, 76) <> 0) "
                                 "OR B.PIType = 'RC' THEN B.Amount ELSE 0 END) AS C8, "
                                 "SUM(CASE WHEN B.PIType = 'TB' AND B.PICode IN ('TB.1000', 'TB.1500', 'TB.2000', 'TB.2500', 'TB.3000', 'TB.3500', "
                                 "'TB.4000', 'TB.4500', 'TB.5000') AND BIN_AND(B.ContribAttr, 76) <> 0 THEN B.Amount ELSE 0 END) AS C9, "
                                 "SUM(CASE WHEN B.PIType = 'TB' AND B.PICode = 'TB.5500' AND BIN_AND(B.ContribAttr, 76) <> 0 THEN B.Amount ELSE 0 END) "
                                 "AS C10, "
                                 "SUM(CASE WHEN B.PIType = 'TB' AND B.PICode = 'TB.6000' AND BIN_AND(B.ContribAttr, 76) <> 0 THEN B.Amount ELSE 0 END) "
                                 "AS C11, "
                                 "SUM(CASE WHEN B.PIType = 'XC' THEN -B.Amount ELSE 0 END) AS C12, "
                                 "SUM(CASE WHEN B.PIType = 'TD' AND B.PICode IN ('ZAKAT', 'DEPARTURE.LEVY') THEN B.Amount ELSE 0 END) AS C14, "
                                 "SUM(CASE WHEN B.PIType IN ('EW', 'EA') THEN B.Amount ELSE 0 END) AS C15, "
                                 "SUM(CASE WHEN B.PIType = 'DE' AND D.DeductionType = 2 THEN B.Amount ELSE 0 END) AS C16, "
                                 "SUM(CASE WHEN B.PIType IN ('PC', 'PA') THEN B.Amount ELSE 0 END) AS C17, "
                                 "SUM(CASE WHEN B.PIType = 'TP' THEN B.Amount ELSE 0 END) AS C18, "
                                 "SUM(CASE WHEN B.PIType IN ('SE', 'IE') THEN B.Amount ELSE 0 END) AS C20 "
                                 "FROM PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                 "LEFT OUTER JOIN PT_DE D ON (B.TransKey = D.TransKey AND B.PIType = 'DE') "
                                 "INNER JOIN HR_EMP E ON B.Employee = E.Code "
                                 "WHERE A.PayYear = ? GROUP BY B.Employee, E.Name"),
        { kPraisiBenchYear }));
    main->Sort(QStringLiteral("Name"));
    return main->RecordCount();
}

int RunPraisi(const IDBConnectionPtr& db)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Tax.eData.Praisi.2022.DP"));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(kPraisiBenchYear));
    dp->Execute(TDataProcessorBroker::New(db));
    return dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount();
}

} // namespace

int main(int argc, char** argv)
{
    return TaxFormBenchMain(argc, argv, kPraisiBenchYear, { { QStringLiteral("Tax.eData.Praisi.2022.DP"), RunPraisi, DirectPraisi, 2 } });
}
