// The payslips of one month run printed into one PDF, beside the payslip
// data processor alone on the same run: rendering should add at most twice
// the processor's time, and the memory drawing takes should not grow with
// the number of pages (pages go to the file as they are drawn).
//
// Per round: "Payroll.Payslip.DP" made by key and run for the month-end run
// with every employee (its time is the processor's), then the payslip
// template drawn over its datasets into one PDF file (the print's time).
// Printed per round and as medians: both times, their ratio, the pages, and
// the process's peak resident memory after the processor and after the
// print.
//
// Tessaly.Payroll.Payslip.Print.Bench [employees] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 3).

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

#include "Bench.Measure.h"
#include "DP.Catalog.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Report.Templates.h"
#include "Payroll.Seed.h"
#include "Report.Render.h"
#include "Bench.Result.h"

namespace {
long PrintBenchPeakKiB()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

int64_t SeedPrintBenchCompany(TPayrollSeed& s, int employees)
{
    s.Allowance(QStringLiteral("MEAL"), 1, 1 | 16);
    {
        const IDBTransactionPtr tx = s.Db->StartTransaction();
        for (int i = 0; i < employees; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
            e.Wages = Currency::FromUnits(1800 + (i * 37) % 9000);
            s.Employee(e);
            s.FixedAllowance(e.Code, QStringLiteral("MEAL"), Currency::FromUnits(100), 1 | 16);
        }
        s.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Nationality = 'MY', Name = 'Employee ' || Code"));
        tx->Commit();
    }
    TDirectRun run;
    run.Year = 2024;
    run.Month = 3;
    return DirectRunPay(s.Db, run);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int employees = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const int rounds = BenchRounds(3);
    TPayrollSeed seed;
    std::printf("seeding %d employees and paying March 2024...\n", employees);
    std::fflush(stdout);
    const int64_t prKey = SeedPrintBenchCompany(seed, employees);
    const TReportTemplate payslip = TReportTemplate::Parse(PayslipTemplateText());
    QTemporaryDir dir;
    std::vector<double> dpTimes, printTimes, ratios;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer t;
        t.start();
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Payroll.Payslip.DP"));
        dp->GetParams().Set(QStringLiteral("PRKey"), TValueInt64::New(prKey));
        dp->Execute(TDataProcessorBroker::New(seed.Db));
        const double dpSeconds = BenchSeconds(t);
        const long afterDp = PrintBenchPeakKiB();
        t.restart();
        TReportRenderer renderer(payslip, dp->GetDataItems());
        const QString path = dir.filePath(QStringLiteral("payslips.pdf"));
        const int pages = renderer.WritePdf(path);
        const double printSeconds = BenchSeconds(t);
        const long afterPrint = PrintBenchPeakKiB();
        dpTimes.push_back(dpSeconds);
        printTimes.push_back(printSeconds);
        ratios.push_back(printSeconds / dpSeconds);
        std::printf("round %d: processor %.2f s, print %.2f s (%d pages, %.1f MiB), ratio %.2f; peak %ld MiB after the processor, %ld MiB after "
                    "the print\n",
            round + 1, dpSeconds, printSeconds, pages, double(QFile(path).size()) / 1048576.0, printSeconds / dpSeconds, afterDp / 1024,
            afterPrint / 1024);
        std::fflush(stdout);
    }
    std::printf("median: processor %.2f s, print %.2f s, ratio %.2f (%.2f .. %.2f); goal at most 2\n", BenchMedian(dpTimes),
        BenchMedian(printTimes), BenchMedian(ratios), *std::min_element(ratios.begin(), ratios.end()),
        *std::max_element(ratios.begin(), ratios.end()));
    BenchResult("payslips printed into a PDF, against the payslip processor", employees, ratios, 2);
    return 0;
}
