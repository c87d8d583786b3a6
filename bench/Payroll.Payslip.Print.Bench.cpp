// The payslips of one month run printed into one PDF, against the same
// pages drawn plainly: the same texts at the same places in the same fonts,
// the same lines and pictures, straight into a QPdfWriter. The print should
// take at most twice the plain drawing; the memory drawing takes should
// not grow with the number of pages (pages go to the file as they are drawn).
// The print against the payslip processor is printed beside, without a goal:
// that reference got faster on its own, so the ratio said nothing of the
// drawing.
//
// Per round: "Payroll.Payslip.DP" made by key and run for the month-end run
// with every employee (its time is the processor's), then the payslip
// template drawn over its datasets into one PDF file (the print's time),
// and the plain drawing of the pages the first round's print laid out,
// caught once by a device that keeps what is drawn on it (after the print in
// the first round, before it in every other). Printed per round
// and as medians: the times, the ratios, the pages, and the process's peak
// resident memory after the processor and after the print (the first
// round's, before the pages are kept).
//
// Tessaly.Payroll.Payslip.Print.Bench [employees] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 3).

#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

#include "Bench.Drawn.h"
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

// The kept pages drawn plainly into an A4 PDF at the print's resolution;
// answers the pages.
int DrawPlainly(const TDrawnPages& drawn, const TReportTemplate& t, const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setTitle(t.Name);
    SetReportPage(writer, t);
    QPainter painter(&writer);
    for (size_t page = 0; page < drawn.Pages.size(); ++page) {
        if (page > 0)
            writer.newPage();
        DrawnPagePlainly(drawn, page, painter);
    }
    return int(drawn.Pages.size());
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
    TDrawnPages drawn;
    std::vector<double> dpTimes, printTimes, plainTimes, ratios, overDp;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer t;
        t.start();
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Payroll.Payslip.DP"));
        dp->GetParams().Set(QStringLiteral("PRKey"), TValueInt64::New(prKey));
        dp->Execute(TDataProcessorBroker::New(seed.Db));
        const double dpSeconds = BenchSeconds(t);
        const long afterDp = PrintBenchPeakKiB();
        // After the first round (which keeps the pages) the plain drawing
        // goes first in every other round, so neither side always runs on a
        // warmed cache.
        const QString plainPath = dir.filePath(QStringLiteral("plain.pdf"));
        double plainSeconds = 0;
        int plainPages = 0;
        const auto drawPlainly = [&] {
            t.restart();
            plainPages = DrawPlainly(drawn, payslip, plainPath);
            plainSeconds = BenchSeconds(t);
        };
        if (round % 2 == 1)
            drawPlainly();
        t.restart();
        TReportRenderer renderer(payslip, dp->GetDataItems());
        const QString path = dir.filePath(QStringLiteral("payslips.pdf"));
        const int pages = renderer.WritePdf(path);
        const double printSeconds = BenchSeconds(t);
        const long afterPrint = PrintBenchPeakKiB();
        if (round == 0) {
            QBuffer nowhere;
            nowhere.open(QIODevice::WriteOnly);
            TKeepingWriter keeper(&nowhere, drawn);
            keeper.setResolution(300);
            SetReportPage(keeper, payslip);
            renderer.Print(keeper);
        }
        if (round % 2 == 0)
            drawPlainly();
        if (plainPages != pages) {
            std::fprintf(stderr, "the plain drawing made %d pages, the print %d\n", plainPages, pages);
            return 1;
        }
        dpTimes.push_back(dpSeconds);
        printTimes.push_back(printSeconds);
        plainTimes.push_back(plainSeconds);
        ratios.push_back(printSeconds / plainSeconds);
        overDp.push_back(printSeconds / dpSeconds);
        std::printf("round %d: print %.2f s (%d pages, %.1f MiB), plain drawing %.2f s (%.1f MiB), ratio %.2f; processor %.2f s, print over it "
                    "%.2f; peak %ld MiB after the processor, %ld MiB after the print\n",
            round + 1, printSeconds, pages, double(QFile(path).size()) / 1048576.0, plainSeconds, double(QFile(plainPath).size()) / 1048576.0,
            printSeconds / plainSeconds, dpSeconds, printSeconds / dpSeconds, afterDp / 1024, afterPrint / 1024);
        std::fflush(stdout);
    }
    const auto spread = [](const std::vector<double>& v) {
        return std::make_pair(*std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
    };
    std::printf("median: print %.2f s, plain drawing %.2f s, ratio %.2f (%.2f .. %.2f); goal at most 2\n", BenchMedian(printTimes),
        BenchMedian(plainTimes), BenchMedian(ratios), spread(ratios).first, spread(ratios).second);
    std::printf("median: processor %.2f s, print over it %.2f (%.2f .. %.2f); no goal\n", BenchMedian(dpTimes), BenchMedian(overDp),
        spread(overDp).first, spread(overDp).second);
    BenchResult("payslips printed into a PDF, against the same pages drawn plainly", employees, ratios, 2);
    BenchResult("payslips printed into a PDF, against the payslip processor", employees, overDp, 0);
    return 0;
}
