#pragma once
// The pages a report's preview turns (Report.Window.h): any page drawn
// without drawing those before it, the first shown before the others are
// counted, the count growing while the clerk reads.
//
// TReportRunPages: a run held whole, laid out by one renderer that keeps
// where each page starts (Report.Render.h); its pages are counted on the
// screens' thread a little at a time.
//
// TReportBatchPages: a report that prints by batches of employees
// (Report.Batches.h), previewed without holding every row; its last pages
// (its last block's) are drawn before the count reaches them. A run of Main
// alone gives the employees in print order; then blocks of a few dozen of
// them are run, laid out and drawn on a thread of the preview's own, on a
// connection of its own, so that none of its datasets is ever touched by
// two threads. It holds a few blocks: those shown last and the next one in
// the direction the clerk reads, which it runs while he reads; meanwhile it
// counts the pages block by block in print order, each block let go once
// counted. A page of a block held is drawn on the thread that asks for it;
// a page far from those held, by a run of its employee alone, his block
// following while the clerk reads.

#include <QtGui/QImage>
#include <functional>
#include <limits>
#include <memory>

#include "DP.Intf.h"
#include "Report.Render.h"
#include "Report.Template.h"

class QPagedPaintDevice;

class TReportPages {
public:
    virtual ~TReportPages() = default;
    // The pages known so far, and whether they are all of them.
    virtual int Known() = 0;
    virtual bool Counted() = 0;
    // Whether the pages are counted on the screens' thread (CountMore),
    // else on one of their own.
    virtual bool CountsHere() const = 0;
    // Counts on for about the milliseconds given, at most the pages given,
    // where the pages are counted on the screens' thread; answers Counted().
    virtual bool CountMore(int milliseconds, int pages = std::numeric_limits<int>::max()) = 0;
    // Every page counted (waiting for the count where it is made
    // elsewhere); answers their number.
    virtual int Count() = 0;
    // A page (from 0) drawn at a resolution, the pages before it counted
    // first where they are not yet; a null image where there is no such
    // page. A failed run of its rows raises, in the clerk's words.
    virtual QImage Image(int page, int dpi) = 0;
    // Whether the last pages are drawn before the others are counted
    // (EndImage).
    virtual bool DrawsEnd() const { return false; }
    // A page counted back from the last (0: the last) while the pages are
    // still being counted, and how many such pages there are: those of the
    // last block of a report by batches, run on its own, their numbers left
    // out until the count reaches them. A null image where there is no such
    // page; once counted, the page of that place, numbered.
    virtual QImage EndImage(int fromEnd, int dpi, int& endPages)
    {
        endPages = 0;
        return QImage();
    }
    // What the report says where it has no page.
    virtual QString EmptyText() = 0;
    // Every page onto the device (its page set by the caller); answers the
    // pages printed. Raises EUserError with the empty text where there is
    // none.
    virtual int Print(QPagedPaintDevice& device) = 0;
    // Every page into the PDF file of path, written under a hidden name that
    // takes the file's name when whole; answers the path.
    virtual QString WritePdf(const QString& path) = 0;
};

class TReportRunPages final : public TReportPages {
public:
    TReportRunPages(const TReportTemplate& aTemplate, IDataProcessorPtr processor);
    int Known() override { return FRenderer.PagesKnown(); }
    bool Counted() override { return FRenderer.PagesCounted(); }
    bool CountsHere() const override { return true; }
    bool CountMore(int milliseconds, int pages) override { return FRenderer.CountPages(milliseconds, pages); }
    int Count() override { return FRenderer.PageCount(); }
    QImage Image(int page, int dpi) override { return FRenderer.PageImage(page, dpi); }
    QString EmptyText() override { return FRenderer.EmptyText(); }
    int Print(QPagedPaintDevice& device) override;
    QString WritePdf(const QString& path) override;

private:
    TReportTemplate FTemplate;
    IDataProcessorPtr FProcessor;
    TReportRenderer FRenderer;
};

// The employees of a block a preview by batches runs at a time: few enough
// that a page of a block not held is drawn without a wait the clerk notices.
inline constexpr int kReportPreviewBlock = 50;

class TReportBatchPages final : public TReportPages {
public:
    // newProcessor gives processors with the report's parameters set (on
    // any thread); broker is the company and user of the screens' thread
    // (the run of Main alone, made here, and a print); newBroker, called on
    // the preview's thread, opens a connection of its own to the same
    // company as the same user.
    TReportBatchPages(const TReportTemplate& aTemplate, std::function<IDataProcessorPtr()> newProcessor, IDataProcessorBrokerPtr broker,
        std::function<IDataProcessorBrokerPtr()> newBroker, int block = kReportPreviewBlock);
    // Waits for the block being run, if any.
    ~TReportBatchPages() override;
    TReportBatchPages(const TReportBatchPages&) = delete;
    TReportBatchPages& operator=(const TReportBatchPages&) = delete;

    // The run of Main alone, handed over (a preview's window is titled by
    // it): what the pages keep of it is the employees' order.
    IDataProcessorPtr TakeOrderRun();

    int Known() override;
    bool Counted() override;
    bool CountsHere() const override { return false; }
    bool CountMore(int, int) override { return Counted(); }
    int Count() override;
    QImage Image(int page, int dpi) override;
    bool DrawsEnd() const override { return true; }
    QImage EndImage(int fromEnd, int dpi, int& endPages) override;
    QString EmptyText() override;
    int Print(QPagedPaintDevice& device) override;
    QString WritePdf(const QString& path) override;

    struct TState;

private:
    std::shared_ptr<TState> F;
};
