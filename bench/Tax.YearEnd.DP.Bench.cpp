// The year-end forms and listings that had no benchmark of their own, each
// beside one hand-written select of the same figures, on the embedded
// company of TaxForm.Bench.Seed.h (seeded employees paid by twelve monthly
// runs of 2022 written by direct inserts, twenty lines per employee and
// month).
//
// Per case, rounds alternately and in swapped order: the processor made by
// key and run for 2022 with every employee, beside its select copied into a
// memory dataset. The cases: CP8D of 2022 beside the cheapest query of the
// CP8D columns (TaxFormBenchBoxes) by
// employee; PCB 2(II) of 2016 and later beside each employee's PCB and CP38
// of each month; Lampiran B beside each employee's month sums per pay-item
// type and remuneration kind; the yearly wages listing by employee beside
// each employee's wages of each month; the yearly PCB listing by employee
// (four types summed into one row) beside each employee's PCB of each
// month; the yearly individual listing (every type of every employee, with
// the yearly tax categories) beside each employee's month sums per type and
// code; the year's allowance transactions beside the plain select of the
// same PT_AL rows, sorted as the listing sorts them. Printed per case: the
// statements of one run, the median and spread of the ratio of processor
// time to select time, both medians, and the peak resident memory of one
// more run (Bench.Memory.h).
//
// Tessaly.Tax.YearEnd.DP.Bench [--case NAME ...] [employees ...] (default
// 10000; TESSALY_BENCH_ROUNDS rounds, default 5). --case keeps the cases
// whose processor's name starts with NAME: bench/run.sh runs each case in a
// program of its own, the slower ones at 50,000 employees side by side.

#include <QtGui/QGuiApplication>
#include <cstdlib>

#include "Bench.Dump.h"
#include "DP.Catalog.h"
#include "Payroll.Trans.Setup.h"
#include "TaxForm.Bench.Print.h"
#include "TaxForm.Bench.Seed.h"

namespace {

constexpr int kYearEndBenchYear = 2022;

// Each employee's amounts of the given types month by month and in all,
// per type or (byType false) summed over the types, sorted by name.
int YearEndMonthsByEmployee(const IDBConnectionPtr& db, const QStringList& types, bool byType = true)
{
    const QString type = byType ? QStringLiteral(", B.PIType") : QString();
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->CopyFrom(*db->Open(QStringLiteral("SELECT B.Employee, E.Name%3%1, SUM(B.Amount) AS Total FROM PT_PROCESS A "
                                            "INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey INNER JOIN HR_EMP E ON B.Employee = E.Code "
                                            "WHERE A.PayYear = ? AND B.PIType IN ('%2') GROUP BY B.Employee, E.Name%3")
                                 .arg(TaxFormBenchMonthColumns(), types.join(QStringLiteral("', '")), type),
        { kYearEndBenchYear }));
    main->Sort(byType ? QStringLiteral("Name;PIType") : QStringLiteral("Name"));
    return TaxFormBenchEmployees(*main);
}

// Each employee's month sums of the year per type and code, of every type,
// with his category of the year's last month: the figures of the yearly
// individual listing.
int YearEndIndividualDirect(const IDBConnectionPtr& db)
{
    const IMemDataSetPtr detail = TMemDataSet::New(QStringLiteral("Detail"));
    detail->CopyFrom(*db->Open(QStringLiteral("SELECT B.Employee, B.PIType, B.PICode%1, SUM(B.Amount) AS Total FROM PT_PROCESS A "
                                              "INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey WHERE A.PayYear = ? GROUP BY B.Employee, B.PIType, B.PICode")
                                   .arg(TaxFormBenchMonthColumns()),
        { kYearEndBenchYear }));
    detail->Sort(QStringLiteral("Employee;PIType;PICode"));
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->CopyFrom(*db->Open(QStringLiteral("SELECT E.*, I.TaxCategory AS YearCategory FROM HR_EMP E INNER JOIN PT_INFO I ON I.Employee = E.Code "
                                            "INNER JOIN PT_PROCESS A ON A.PRKey = I.PRKey WHERE A.PayYear = ? AND A.PayMonth = 12"),
        { kYearEndBenchYear }));
    main->Sort(QStringLiteral("Code"));
    return main->RecordCount();
}

// The year's PT_AL rows of the runs, sorted as the transaction listing
// sorts them.
int YearEndAllowanceRows(const IDBConnectionPtr& db)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->CopyFrom(*db->Open(QStringLiteral("SELECT L.* FROM PT_AL L INNER JOIN PT_TRANS B ON L.TransKey = B.TransKey AND B.PIType = 'AL' "
                                            "INNER JOIN PT_PROCESS A ON A.PRKey = B.PRKey WHERE A.PayYear = ?"),
        { kYearEndBenchYear }));
    main->Sort(QStringLiteral("Employee;PostDate;TransDate"));
    return main->RecordCount();
}

// A processor's "Main" after one run for the year; more names further
// parameters.
int YearEndRun(const IDBConnectionPtr& db, const char* key, const std::vector<std::pair<const char*, IValuePtr>>& more = {})
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QLatin1String(key));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(kYearEndBenchYear));
    for (const auto& [name, value] : more)
        dp->GetParams().Set(QLatin1String(name), value);
    dp->Execute(TDataProcessorBroker::New(db));
    // TESSALY_BENCH_DUMP names a file that gets every dataset of the run
    // (its name followed by the processor's), to compare two builds' output.
    if (const char* dump = std::getenv("TESSALY_BENCH_DUMP"); dump && *dump)
        BenchDumpDataItems(dp->GetDataItems(), QString::fromLocal8Bit(dump) + u'.' + QLatin1String(key));
    return dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount();
}

} // namespace

int main(int argc, char** argv)
{
    // The individual listing's print lays its texts out in the fonts of a
    // screenless platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto byEmployee = [](const IDBConnectionPtr& db) {
        // The yearly listings count their rows by employee and month.
        return YearEndRun(db, "Payroll.Yearly.Wages.DP",
            { { "Month", TValueInteger::New(12) }, { "GroupBy", TValueString::New(QStringLiteral("Employee")) } });
    };
    return TaxFormBenchMain(argc, argv, kYearEndBenchYear,
        {
            { QStringLiteral("Tax.CP8D.2022.DP"), [](const IDBConnectionPtr& db) { return YearEndRun(db, "Tax.CP8D.2022.DP"); },
                [](const IDBConnectionPtr& db) { return TaxFormBenchBoxes(db, kYearEndBenchYear, TaxFormBenchCP8D2016Boxes()); }, 2 },
            { QStringLiteral("Tax.PCB2.2016.DP"), [](const IDBConnectionPtr& db) { return YearEndRun(db, "Tax.PCB2.2016.DP"); },
                [](const IDBConnectionPtr& db) { return YearEndMonthsByEmployee(db, { QStringLiteral("PC"), QStringLiteral("PA"), QStringLiteral("TP") }); }, 2 },
            { QStringLiteral("Tax.LampiranB.2019.DP"), [](const IDBConnectionPtr& db) { return YearEndRun(db, "Tax.LampiranB.2019.DP"); },
                [](const IDBConnectionPtr& db) { return TaxFormBenchMonthSums(db, kYearEndBenchYear); }, 2 },
            { QStringLiteral("Payroll.Yearly.Wages.DP by employee"), byEmployee,
                [](const IDBConnectionPtr& db) { return YearEndMonthsByEmployee(db, { QStringLiteral("WA") }); }, 2 },
            { QStringLiteral("Payroll.Yearly.PCB.DP by employee"),
                [](const IDBConnectionPtr& db) {
                    return YearEndRun(db, "Payroll.Yearly.PCB.DP",
                        { { "Month", TValueInteger::New(12) }, { "GroupBy", TValueString::New(QStringLiteral("Employee")) } });
                },
                [](const IDBConnectionPtr& db) {
                    return YearEndMonthsByEmployee(db, { QStringLiteral("PC"), QStringLiteral("PB"), QStringLiteral("PD"), QStringLiteral("PA") }, false);
                },
                2 },
            { QStringLiteral("Payroll.Yearly.Individual.DP"),
                [](const IDBConnectionPtr& db) { return YearEndRun(db, "Payroll.Yearly.Individual.DP", { { "Month", TValueInteger::New(12) } }); },
                YearEndIndividualDirect, 2,
                [](const IDBConnectionPtr& db) {
                    return TaxFormBenchPrintByBatches(db, TSetup_Payroll::NewReport_Payroll_Yearly_Individual(), QStringLiteral("Payroll.Yearly.Individual.DP"),
                        { { QStringLiteral("Year"), TValueInteger::New(kYearEndBenchYear) }, { QStringLiteral("Month"), TValueInteger::New(12) } });
                } },
            { QStringLiteral("PT.Yearly.Allowance.DP"), [](const IDBConnectionPtr& db) { return YearEndRun(db, "PT.Yearly.Allowance.DP"); },
                YearEndAllowanceRows, 2 },
        });
}
