// The report preview as a clerk turns its pages, on the company of the
// yearly tax-form benchmarks (TaxForm.Bench.Seed.h: seeded employees paid by
// twelve runs of 2022), at each size asked:
//
//   payslips of December's run, previewed whole (what Preview shows);
//   Lampiran 2 and the yearly individual listing, which print by batches of
//   employees: previewed by blocks of employees (what Preview shows, on the
//   preview's own thread) and previewed whole (once their data page is read).
//
// Each preview is the report window's, offscreen at 1280 x 700, its pages
// counted before the rounds. Per round, each turn a clerk makes three times
// from where it starts: Next, Previous, a page typed, First, Last, Zoom In,
// Zoom Out, Fit Width and a narrower window (each a page drawn anew), timed
// from the click to the page shown, beside the same page drawn plainly at
// the same resolution: the texts, lines and pictures the renderer put on
// it, kept once by a device that draws nothing and drawn again into an
// image with nothing to lay out, look up or format (Bench.Drawn.h); the
// least any preview of the page must do. A kind of turn's figure is the
// median of its turns against the median of their plain drawings, a
// round's the slowest kind's, after a first round unmeasured that caches
// each zoom's glyphs for both sides; goal 2. A preview by blocks prints two
// figures: the turns within the blocks it holds, and a page typed far off,
// in a block it does not hold, which runs the processor for that page's
// employee alone (his block follows while the clerk reads). The
// clerk reads each page a moment between turns, as the preview's thread
// runs the next block meanwhile, and each plain drawing comes after such a
// moment too.
//
// A preview by blocks also offers Last at once, its last block run on its
// own while the count goes on: the seconds from the click to the last page
// shown, against those from the request to page 1 (a run of the order and
// a block besides); goal 1.
//
// Printed beside, without a goal: the seconds from the run (or, by blocks,
// from the request) to the first page shown. Then, for the two reports that
// print by batches, the peak resident memory of a preview by blocks of the
// whole report (opened, counted to the last page, turned), each size after
// the first against 1.2 times the first's plus 160 MiB (Bench.Memory.h): the
// goal of their print by batches.
//
// Tessaly.Report.Preview.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5).

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <cstdio>
#include <cmath>
#include <map>
#include <optional>

#include "Bench.Drawn.h"
#include "Bench.Measure.h"
#include "Bench.Memory.h"
#include "DP.Catalog.h"
#include "Payroll.DB.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Render.h"
#include "Report.Window.h"
#include "TaxForm.Bench.Seed.h"

namespace {

constexpr int kPreviewBenchYear = 2022;

// A report of the benchmark: its processor and parameters, its template.
struct TPreviewBenchReport {
    const char* Name;
    QString Processor;
    std::vector<std::pair<QString, IValuePtr>> Params;
    IReportSetupPtr Setup;
    bool ByBlocks;
};

IDataProcessorPtr PreviewBenchProcessor(const TPreviewBenchReport& r)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(r.Processor);
    for (const auto& [name, value] : r.Params)
        dp->GetParams().Set(name, value);
    return dp;
}

// Until the preview has counted every page.
void PreviewBenchCounted(TReportPreview& preview)
{
    while (!preview.PagesCounted())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
}

// The clerk reads the page a moment: what the preview does meanwhile is
// done (the preview's thread runs the next block).
void PreviewBenchReads(int milliseconds)
{
    QDeadlineTimer moment(milliseconds);
    while (!moment.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Pages kept as drawn by the renderer, by page and resolution; each drawn
// again plainly into an image of the preview's size.
class TPreviewBenchPlain {
public:
    TPreviewBenchPlain(const TReportTemplate& aTemplate, TDataItems& items)
        : FTemplate(aTemplate)
        , FRenderer(aTemplate, items)
    {
    }
    double Seconds(int page, int dpi)
    {
        const TDrawnPages& drawn = Keep(page, dpi);
        const QSizeF mm = FTemplate.PageMm();
        QElapsedTimer t;
        t.start();
        QImage image(qRound(mm.width() * dpi / 25.4), qRound(mm.height() * dpi / 25.4), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        DrawnPagePlainly(drawn, 0, painter);
        painter.end();
        return BenchSeconds(t);
    }

    // The page's drawing kept, once.
    const TDrawnPages& Keep(int page, int dpi)
    {
        TDrawnPages& drawn = FKept[{ page, dpi }];
        if (drawn.Pages.empty()) {
            QBuffer nowhere;
            nowhere.open(QIODevice::WriteOnly);
            TKeepingWriter keeper(&nowhere, drawn);
            keeper.setResolution(dpi);
            SetReportPage(keeper, FTemplate);
            QPainter painter(&keeper);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            FRenderer.DrawPage(page, painter, dpi);
        }
        return drawn;
    }

private:
    TReportTemplate FTemplate;
    TReportRenderer FRenderer;
    std::map<std::pair<int, int>, TDrawnPages> FKept;
};

QToolButton* PreviewBenchButton(TReportPreview& preview, const char* name)
{
    return preview.findChild<QToolButton*>(QLatin1String(name));
}

// A kind of turn: where the preview stands before it (untimed) and the
// turn itself; rep tells the repetitions apart (a page typed goes
// elsewhere each time).
struct TPreviewBenchTurn {
    const char* Name;
    // Whether it goes to a block a preview by blocks does not hold.
    bool Jump;
    std::function<void(TReportPreview&, int rep)> Before, Turn;
};

std::vector<TPreviewBenchTurn> PreviewBenchTurns()
{
    const auto click = [](const char* name) { return [name](TReportPreview& p, int) { PreviewBenchButton(p, name)->click(); }; };
    const auto at = [](int page) {
        return [page](TReportPreview& p, int) {
            p.SetZoom(100);
            p.ShowPage(page);
        };
    };
    const auto middle = [](TReportPreview& p, int) {
        p.SetZoom(100);
        p.ShowPage(p.PagesKnown() / 2);
    };
    return {
        { "Next", false, at(4), click("btnNextPage") },
        { "Previous", false, at(6), click("btnPreviousPage") },
        { "a page typed", true, at(0),
            [](TReportPreview& p, int rep) {
                // Far from each other and from the first pages: a block of
                // its own each time.
                const int pages = p.PagesKnown();
                const double at = std::fmod(0.3 + 0.6180339887 * rep, 1.0);
                p.findChild<QSpinBox*>(QStringLiteral("edPage"))->setValue(1 + std::min(pages - 1, int(pages * at)));
            } },
        { "First", false, middle, click("btnFirstPage") },
        { "Last", false, middle, click("btnLastPage") },
        { "Zoom In", false, at(5), click("btnZoomIn") },
        { "Zoom Out", false, at(5), click("btnZoomOut") },
        { "Fit Width", false, at(5), click("btnFitWidth") },
        { "a resize", false,
            [](TReportPreview& p, int) {
                p.resize(1280, 700);
                p.ShowPage(5);
                p.FitWidth();
            },
            [](TReportPreview& p, int) { p.resize(1120, 700); } },
    };
}

// Each kind of turn three times a round.
constexpr int kPreviewBenchReps = 3;

struct TPreviewBenchRounds {
    // Each round's slowest kind of turn (its median against the median of
    // the plain drawings of its pages).
    std::vector<double> Within, Jumps;
};

// Rounds of turns of a preview whose pages are counted, each turn beside
// the plain drawing of the page it shows; the clerk reads each page a
// moment (the preview's thread runs its next block meanwhile).
TPreviewBenchRounds PreviewBenchTurnRounds(TReportPreview& preview, TPreviewBenchPlain& plain, int rounds, bool byBlocks, const char* what)
{
    TPreviewBenchRounds out;
    std::map<std::string, std::vector<double>> byTurn;
    const int reading = byBlocks ? 250 : 60;
    // A first round unmeasured: each zoom's glyphs are cached for both
    // sides alike.
    for (int round = -1; round < rounds; ++round) {
        double within = 0, jumps = 0;
        for (const TPreviewBenchTurn& turn : PreviewBenchTurns()) {
            // First and Last go to blocks a preview by blocks has held: it
            // is told by a page typed far off.
            if (byBlocks && (std::string_view(turn.Name) == "First" || std::string_view(turn.Name) == "Last"))
                continue;
            std::vector<double> turned, drawn;
            for (int rep = 0; rep < kPreviewBenchReps; ++rep) {
                preview.resize(1280, 700);
                turn.Before(preview, rep + kPreviewBenchReps * std::max(0, round));
                PreviewBenchReads(reading);
                QElapsedTimer t;
                t.start();
                turn.Turn(preview, rep + kPreviewBenchReps * std::max(0, round));
                turned.push_back(BenchSeconds(t));
                // The plain drawing after a moment as well: neither side
                // finds the other's work in the processor's caches.
                const int page = preview.CurrentPage(), dpi = preview.Zoom() * 96 / 100;
                plain.Keep(page, dpi);
                PreviewBenchReads(reading);
                drawn.push_back(plain.Seconds(page, dpi));
            }
            const double ratio = BenchMedian(turned) / BenchMedian(drawn);
            if (round < 0)
                continue;
            byTurn[turn.Name].push_back(ratio);
            double& worst = turn.Jump && byBlocks ? jumps : within;
            worst = std::max(worst, ratio);
            std::printf("    %s, round %d, %s: %.2f ms against %.2f ms drawn plainly (medians of %d), ratio %.2f\n", what, round + 1, turn.Name,
                BenchMedian(turned) * 1e3, BenchMedian(drawn) * 1e3, kPreviewBenchReps, ratio);
        }
        if (round < 0)
            continue;
        out.Within.push_back(within);
        if (byBlocks)
            out.Jumps.push_back(jumps);
    }
    for (const auto& [name, ratios] : byTurn)
        std::printf("  %s, %s: ratio median %.2f (%.2f .. %.2f)\n", what, name.c_str(), BenchMedian(ratios), *std::min_element(ratios.begin(), ratios.end()),
            *std::max_element(ratios.begin(), ratios.end()));
    std::fflush(stdout);
    std::sort(out.Within.begin(), out.Within.end());
    std::sort(out.Jumps.begin(), out.Jumps.end());
    return out;
}

// The whole report previewed by blocks, as Preview shows it, from the
// request to the first page shown; its pages counted after.
double PreviewBenchByBlocks(TReportPreview& preview, const TPreviewBenchReport& r, const IDBConnectionPtr& db)
{
    QElapsedTimer t;
    t.start();
    preview.SetReportByBatches(TReportTemplates::Get(r.Setup->ReportID()), [&r] { return PreviewBenchProcessor(r); }, TDataProcessorBroker::New(db),
        [name = db->DatabaseName()] { return TDataProcessorBroker::New(TPayrollDB::Open(name)); });
    return BenchSeconds(t);
}

void PreviewBenchMeasure(TPayrollSeed& seed, int employees, int rounds, std::map<std::string, TBenchPeakGoal>& peaks)
{
    const IDSPtr december = seed.Db->Open(QStringLiteral("SELECT PRKey FROM PT_PROCESS WHERE PayYear = ? AND PayMonth = 12"), { kPreviewBenchYear });
    const int64_t prKey = december->Field(0)->AsInt64();
    const std::vector<TPreviewBenchReport> reports = {
        { "payslips", QStringLiteral("Payroll.Payslip.DP"), { { QStringLiteral("PRKey"), TValueInt64::New(prKey) } }, TSetup_Payroll::NewReport_Payroll_PaySlip(),
            false },
        { "Lampiran 2", QStringLiteral("Tax.Lampiran2.DP"), { { QStringLiteral("Year"), TValueInteger::New(kPreviewBenchYear) } },
            TSetup_Payroll::NewReport_Tax_Lampiran2(), true },
        { "yearly individual listing", QStringLiteral("Payroll.Yearly.Individual.DP"),
            { { QStringLiteral("Year"), TValueInteger::New(kPreviewBenchYear) }, { QStringLiteral("Month"), TValueInteger::New(12) } },
            TSetup_Payroll::NewReport_Payroll_Yearly_Individual(), true },
    };
    // The memory first, every size alike: the preview by blocks of the
    // whole report, opened, counted and turned to its last page, after a
    // first preview that loads the processors' packages.
    for (const TPreviewBenchReport& r : reports) {
        if (!r.ByBlocks)
            continue;
        {
            TReportPreview warm;
            warm.resize(1280, 700);
            warm.show();
            PreviewBenchByBlocks(warm, r, seed.Db);
        }
        const std::string name = std::string(r.Name) + " previewed by blocks, counted and turned, peak resident memory";
        peaks.try_emplace(name, name);
        int pages = 0;
        peaks.at(name).Add(employees, BenchPeakOf([&] {
            TReportPreview preview;
            preview.resize(1280, 700);
            preview.show();
            PreviewBenchByBlocks(preview, r, seed.Db);
            PreviewBenchCounted(preview);
            pages = preview.PagesKnown();
            for (const int page : { 1, 2, pages / 2, pages - 1 })
                preview.ShowPage(page);
        }));
        std::printf("  %s: %d pages\n", r.Name, pages);
        std::fflush(stdout);
    }
    for (const TPreviewBenchReport& r : reports) {
        const TReportTemplate aTemplate = TReportTemplates::Get(r.Setup->ReportID());
        QElapsedTimer t;
        t.start();
        const IDataProcessorPtr whole = PreviewBenchProcessor(r);
        whole->Execute(TDataProcessorBroker::New(seed.Db));
        const double run = BenchSeconds(t);
        TPreviewBenchPlain plain(aTemplate, whole->GetDataItems());
        {
            TReportPreview preview;
            preview.resize(1280, 700);
            preview.show();
            t.restart();
            preview.SetReport(aTemplate, whole);
            const double opened = BenchSeconds(t);
            PreviewBenchCounted(preview);
            const double counted = BenchSeconds(t);
            std::printf("  %s previewed whole: run %.2f s, page 1 shown %.3f s after it, %d pages counted %.2f s after it\n", r.Name, run, opened,
                preview.PagesKnown(), counted);
            BenchResultLine(std::string(r.Name) + " previewed whole, page 1 shown, seconds after the run", employees, opened, opened, opened, 0, "s");
            const std::string what = std::string(r.Name) + " previewed whole";
            const TPreviewBenchRounds m = PreviewBenchTurnRounds(preview, plain, rounds, false, what.c_str());
            BenchResult(what + ", the slowest page turn of a round, against drawing that page plainly", employees, m.Within, 2);
        }
        if (!r.ByBlocks)
            continue;
        TReportPreview preview;
        preview.resize(1280, 700);
        preview.show();
        const double opened = PreviewBenchByBlocks(preview, r, seed.Db);
        t.restart();
        PreviewBenchCounted(preview);
        std::printf("  %s previewed by blocks: page 1 shown %.3f s after the request, %d pages counted %.1f s after it\n", r.Name, opened,
            preview.PagesKnown(), BenchSeconds(t) + opened);
        BenchResultLine(std::string(r.Name) + " previewed by blocks, page 1 shown, seconds after the request", employees, opened, opened, opened, 0, "s");
        const std::string what = std::string(r.Name) + " previewed by blocks";
        const TPreviewBenchRounds m = PreviewBenchTurnRounds(preview, plain, rounds, true, what.c_str());
        BenchResult(what + ", the slowest page turn within the blocks held, against drawing that page plainly", employees, m.Within, 2);
        BenchResult(what + ", the slowest turn to a block not held, against drawing that page plainly", employees, m.Jumps, 2);
        // Last clicked as soon as page 1 shows: the last block's pages,
        // while the count goes on, against page 1 after the request.
        std::vector<double> lasts;
        for (int round = 0; round < rounds; ++round) {
            TReportPreview fresh;
            fresh.resize(1280, 700);
            fresh.show();
            const double first = PreviewBenchByBlocks(fresh, r, seed.Db);
            auto* last = fresh.findChild<QToolButton*>(QStringLiteral("btnLastPage"));
            const bool counting = !fresh.PagesCounted();
            const bool clicked = last && last->isEnabled();
            QElapsedTimer click;
            click.start();
            if (clicked)
                last->click();
            const double shown = BenchSeconds(click);
            const bool fromEnd = fresh.PageFromEnd() == std::optional<int>(0);
            std::printf("  %s previewed by blocks, round %d: page 1 %.3f s after the request, Last %.3f s after its click (%s, %d pages counted so far)\n",
                r.Name, round + 1, first, shown,
                !clicked                ? "Last NOT offered"
                    : counting && fromEnd ? "drawn while counting"
                    : counting            ? "NOT drawn from the end"
                                          : "NOT while counting: the count had ended",
                fresh.PagesKnown());
            std::fflush(stdout);
            // Only a click while the count goes on, drawn from the end,
            // measures Last at once; any other round fails the goal.
            lasts.push_back(clicked && counting && fromEnd ? shown / first : 1000);
        }
        BenchResult(what + ", the last page shown by Last while counting, against page 1 after the request", employees, lasts, 1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::map<std::string, TBenchPeakGoal> peaks;
    return BenchRun<TPayrollSeed>(
        argc, argv, [](TPayrollSeed& seed, int employees) { TaxFormBenchCompany(seed, employees, kPreviewBenchYear); return 0; },
        [&peaks](TPayrollSeed& seed, int employees, int rounds, int) { PreviewBenchMeasure(seed, employees, rounds, peaks); });
}
