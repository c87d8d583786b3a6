// Borang EC of 2021 over a year of pay lines beside one hand-written grouped
// select of the same box sums, on the embedded company of
// TaxForm.Bench.Seed.h (seeded employees paid by twelve monthly runs written
// by direct inserts, twenty lines per employee and month).
//
// Per round, alternately and in swapped order: "Tax.BorangEC.2021.DP" made
// by key and run for 2021 with every employee (its side datasets, the
// nested tax-category run, exempt allowances and reliefs of the year, the
// employee dataset and the year's exempt allowance items), beside one
// grouped select of each employee's boxes copied into a memory dataset and
// sorted by name. Printed: the median and spread of the ratio of processor
// time to direct time, both medians, and the statements the processor ran
// (prepared or opened, and executions of prepared ones) at each size, which
// must not grow with the employees.
//
// Tessaly.Tax.BorangEC.DP.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5).

#include <QtCore/QElapsedTimer>
#include <cstdio>

#include "Bench.Measure.h"
#include "DP.Catalog.h"
#include "TaxForm.Bench.Seed.h"

namespace {

constexpr int kECBenchYear = 2021;

int DirectEC(const IDBConnectionPtr& db)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->CopyFrom(*db->Open(QStringLiteral(
                                 "SELECT B.Employee, E.Name, "
                                 "SUM(CASE WHEN ((B.PIType IN ('WA', 'AL', 'OT', 'CO', 'PL', 'DT', 'BO', 'UL') "
                                 "OR (B.PIType = 'DE' AND D.DeductionType <> 2) OR (B.PIType = 'TB' AND B.PICode = 'TB.6000')) "
                                 "AND BIN_AND(B.ContribAttr, 76) <> 0) OR B.PIType = 'RC' THEN B.Amount ELSE 0 END) AS B_1_a, "
                                 "SUM(CASE WHEN B.PIType = 'TB' AND B.PICode IN ('TB.1000', 'TB.1500', 'TB.2000', 'TB.2500', 'TB.3000', 'TB.3500', "
                                 "'TB.4500', 'TB.5000', 'TB.5500') AND BIN_AND(B.ContribAttr, 76) <> 0 THEN B.Amount ELSE 0 END) AS B_2_2, "
                                 "SUM(CASE WHEN B.PIType = 'TB' AND B.PICode = 'TB.4000' AND BIN_AND(B.ContribAttr, 76) <> 0 THEN B.Amount ELSE 0 END) "
                                 "AS B_3, "
                                 "SUM(CASE WHEN B.PIType IN ('PC', 'PA') THEN B.Amount ELSE 0 END) AS C_1, "
                                 "SUM(CASE WHEN B.PIType = 'TP' THEN B.Amount ELSE 0 END) AS C_2, "
                                 "SUM(CASE WHEN B.PIType = 'DE' AND D.DeductionType = 2 THEN B.Amount ELSE 0 END) AS C_3, "
                                 "SUM(CASE WHEN B.PIType = 'TD' AND B.PICode IN ('ZAKAT', 'DEPARTURE.LEVY') THEN B.Amount ELSE 0 END) AS C_5_b, "
                                 "SUM(CASE WHEN B.PIType IN ('EW', 'EA') THEN B.Amount ELSE 0 END) AS D_1, "
                                 "SUM(CASE WHEN B.PIType = 'SE' THEN B.Amount ELSE 0 END) AS D_2, "
                                 "SUM(CASE WHEN B.PIType = 'XC' THEN -B.Amount ELSE 0 END) AS E_XC "
                                 "FROM PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                 "LEFT OUTER JOIN PT_DE D ON (B.TransKey = D.TransKey AND B.PIType = 'DE') "
                                 "INNER JOIN HR_EMP E ON B.Employee = E.Code "
                                 "WHERE A.PayYear = ? GROUP BY B.Employee, E.Name"),
        { kECBenchYear }));
    main->Sort(QStringLiteral("Name"));
    return main->RecordCount();
}

int RunEC(const IDBConnectionPtr& db)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Tax.BorangEC.2021.DP"));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(kECBenchYear));
    dp->Execute(TDataProcessorBroker::New(db));
    return dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount();
}

} // namespace

int main(int argc, char** argv)
{
    return TaxFormBenchMain(argc, argv, kECBenchYear, { { QStringLiteral("Tax.BorangEC.2021.DP"), RunEC, DirectEC, 2 } });
}
