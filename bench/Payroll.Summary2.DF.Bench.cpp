// The payroll summary's data form laid out and painted beside the run of
// its processor, on an embedded company of seeded employees with some
// forty pay items each (twenty-four allowances of their own, wages, the
// contributions and the totals), paid by the month-end run of March 2024.
//
// Per round, alternately and in swapped order: "Payroll.Summary2.DP" run
// for the run by employee (the rows the form shows, loaded), beside the
// data form visited with the processor of the round before (its columns
// made from the result, the rows bound, the footers summed) and painted
// once at 1280x800. Printed: the median and spread of the ratio of form
// time to processor time, and both medians. Then the print: per round the
// processor's run beside the form's print visitor and the summary's
// template written into a PDF (every column, pages of columns across), with
// the process's peak resident memory after each.
//
// Tessaly.Payroll.Summary2.DF.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5).

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

#include "Bench.Measure.h"
#include "DP.Catalog.h"
#include "Grid.Model.h"
#include "Offscreen.Kit.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.MY.HRDF.h"
#include "Payroll.Seed.h"
#include "Payroll.Report.Templates.h"
#include "Payroll.Summary2.DF.h"
#include "Report.Render.h"
#include "Bench.Result.h"

namespace {

constexpr int kSummaryDFAllowances = 24;

int64_t SeedSummaryDFBenchCompany(TPayrollSeed& s, int employees)
{
    for (int a = 0; a < kSummaryDFAllowances; ++a)
        s.Allowance(QStringLiteral("AL%1").arg(a, 2, 10, QLatin1Char('0')), 1, 1 | 16);
    {
        const IDBTransactionPtr tx = s.Db->StartTransaction();
        for (int i = 0; i < employees; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
            e.Wages = Currency::FromUnits(1800 + (i * 37) % 9000);
            s.Employee(e);
            for (int a = 0; a < kSummaryDFAllowances; ++a)
                s.FixedAllowance(e.Code, QStringLiteral("AL%1").arg(a, 2, 10, QLatin1Char('0')), Currency::FromUnits(10 + a), 1 | 16);
        }
        tx->Commit();
    }
    TDirectRun run;
    run.Year = 2024;
    run.Month = 3;
    return DirectRunPay(s.Db, run);
}

IDataProcessorPtr RunSummaryForForm(const IDBConnectionPtr& db, int64_t prKey)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Payroll.Summary2.DP"));
    const auto runs = TValueList::New();
    runs->Add(TValueString::New(QString::number(prKey)));
    dp->GetParams().Set(QStringLiteral("PRKey"), runs);
    dp->GetParams().Set(QStringLiteral("GroupBy"), TValueString::New(QStringLiteral("Employee")));
    dp->Execute(TDataProcessorBroker::New(db));
    return dp;
}

long SummaryDFBenchPeakKiB()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    TOffscreenKit::App();
    const int result = BenchRun<TPayrollSeed>(
        argc, argv, [](TPayrollSeed& seed, int employees) { return SeedSummaryDFBenchCompany(seed, employees); },
        [](TPayrollSeed& seed, int employees, int rounds, int64_t prKey) {
            THRDFProcessorFactory::New()->ProcessAll(seed.Db);
            IDataProcessorPtr last = RunSummaryForForm(seed.Db, prKey);
            int columns = 0;
            const TBenchRounds measured = BenchInterleaved(
                rounds,
                [&] {
                    TDF_PayrollSummary2 form;
                    form.resize(TOffscreenKit::CaptureSize);
                    form.Visit_DataProcessor(last);
                    columns = int(form.ShownItemFields().size());
                    TOffscreenKit::Capture(&form);
                },
                [&] { last = RunSummaryForForm(seed.Db, prKey); });
            BenchPrintRounds(QStringLiteral("Payroll.Summary2.DF by employee, %1 employees, %2 item columns").arg(employees).arg(columns), measured,
                "data form", QString());
            BenchResult("Payroll.Summary2.DF laid out and painted, against its processor's run", employees, measured.Ratios, 2);

            TDF_PayrollSummary2 form;
            form.Visit_DataProcessor(last);
            const TReportTemplate summary = TReportTemplate::Parse(PayrollSummaryTemplateText());
            QTemporaryDir dir;
            std::vector<double> ratios;
            for (int round = 0; round < rounds; ++round) {
                QElapsedTimer t;
                t.start();
                const IDataProcessorPtr dp = RunSummaryForForm(seed.Db, prKey);
                const double dpSeconds = BenchSeconds(t);
                const long afterDp = SummaryDFBenchPeakKiB();
                t.restart();
                form.New_Visitor_DataProcessor()->Visit_DataProcessor(dp);
                TReportRenderer renderer(summary, dp->GetDataItems());
                const QString path = dir.filePath(QStringLiteral("summary.pdf"));
                const int pages = renderer.WritePdf(path);
                const double printSeconds = BenchSeconds(t);
                const long afterPrint = SummaryDFBenchPeakKiB();
                ratios.push_back(printSeconds / dpSeconds);
                std::printf("print round %d: processor %.2f s, print %.2f s (%d pages, %.1f MiB), ratio %.2f; peak %ld MiB after the processor, %ld MiB "
                            "after the print\n",
                    round + 1, dpSeconds, printSeconds, pages, double(QFile(path).size()) / 1048576.0, printSeconds / dpSeconds, afterDp / 1024,
                    afterPrint / 1024);
                std::fflush(stdout);
            }
            BenchResult("Payroll summary printed into a PDF, against its processor's run", employees, ratios, 2);
        });
    return result;
}
