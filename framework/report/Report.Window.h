#pragma once
// The report window: a splitter that gives the parameter form the top
// (compact, scrolled when it is taller than its share), with "Preview",
// "Print..." and "Batch Export..." beside it, and the pages the rest: the
// data form and the page preview (a report with no printed form keeps its data page in front).
//
// Batch export runs the report again for the values on screen, on data of
// its own (TReportBatch), while a window-modal progress dialog shows its
// lines: the grid may redraw and Preview may run again meanwhile without
// touching what is written, and the window closes only when the export is
// over. A report whose print follows its data form (a print visitor) is
// previewed first, and its files readied by that form as the preview's are.
//
// A report that prints by batches of employees is previewed by blocks of
// them (TReportBatchPages) and printed by batches, never holding every row;
// its data form is shown a whole run only when the clerk turns to it.

#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "DataSnap.AccessRight.h"
#include "Report.Service.h"

class QLabel;
class QSpinBox;
class QTimer;
class TReportPages;
class QPrinter;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QPushButton;
class QToolButton;

// Pages of a report drawn as images, one shown at a time: at their printed
// size, or smaller to fit the width of the view, until the user zooms or
// fits the page to the width. The clerk turns them by First, Previous, Next
// and Last, or types a page's number. The first page shows at once and the
// others are counted while he reads ("of 1,234 so far"), Last offered once
// they are, or at once where the pages draw their last ones before the
// count (a report by batches): those are then turned back from the last,
// numbered once the count reaches them. Any page is drawn without drawing those before it, whatever its
// zoom (Report.Pages.h). The pages shown are printed ("Print...") or written
// as a PDF file the user names ("Save as PDF...") from its bar.
class TReportPreview : public QWidget {
    Q_OBJECT
public:
    explicit TReportPreview(QWidget* parent = nullptr);
    ~TReportPreview() override;
    // Draws the template over the processor's datasets; page 1 is shown.
    void SetReport(const TReportTemplate& aTemplate, const IDataProcessorPtr& processor);
    // A report that prints by batches of employees (Report.Batches.h),
    // previewed a block of employees at a time on a thread of the preview's
    // own, never holding every row: newProcessor gives processors with the
    // report's parameters (on any thread), broker is the company and user
    // here (the run of Main alone, a print), newBroker, called on that
    // thread, a connection of its own to them; block: the employees run at
    // a time (0: the preview's, kReportPreviewBlock). Page 1 is shown;
    // answers the run of Main alone.
    IDataProcessorPtr SetReportByBatches(const TReportTemplate& aTemplate, std::function<IDataProcessorPtr()> newProcessor,
        const IDataProcessorBrokerPtr& broker, std::function<IDataProcessorBrokerPtr()> newBroker, int block = 0);
    // Every page, counted first where the count is not done.
    int PageCount();
    // The pages counted so far, and whether they are all.
    int PagesKnown() const;
    bool PagesCounted() const;
    int CurrentPage() const { return FPage; }
    // The page shown counted back from the last, while the pages are
    // counted; none when a page of its number is shown.
    std::optional<int> PageFromEnd() const { return FFromEnd; }
    // A page of those counted (a number past them shows the last of them).
    void ShowPage(int page);
    void ShowLastPage();
    // The page (from 0) as the preview draws it, written as a PNG; answers
    // the path. Raises when there is no such page or the file cannot be
    // written.
    QString SavePagePng(int page, const QString& path, int dpi = 100);
    // The pages shown, on the printer (its page set to the report's);
    // answers the pages printed.
    int Print(QPrinter& printer);
    // The pages shown written as one PDF under the name the user chooses
    // (the document's name proposed); answers the file written, or an empty
    // text when he cancelled. A report without pages says why instead.
    QString SavePdf();
    // What the pages are of, as a print or a file is named: the report and
    // its run as its window is titled; the template's name until set.
    void SetDocumentName(const QString& name) { FDocumentName = name; }
    QString DocumentName() const;

    // Zoom in percent of the page's printed size; fitting to the width
    // follows the view as it is resized, as does the zoom a new preview
    // starts with (100%, less where the view is narrower).
    int Zoom() const { return FZoom; }
    bool FitsWidth() const { return FMode == TZoomMode::FitWidth; }
    bool ZoomIsAuto() const { return FMode == TZoomMode::Auto; }
    void SetZoom(int percent);
    void ZoomIn();
    void ZoomOut();
    void FitWidth();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Show(const TReportTemplate& aTemplate, std::unique_ptr<TReportPages> pages);
    void Draw();
    // The page's number, the count and the buttons as the pages stand.
    void ShowBar();
    int FitZoom() const;
    // Whether the report has no page at all.
    bool NoPages() const;
    // Raises, in the clerk's words, where there is nothing to print.
    void CheckPages();

    TReportTemplate FTemplate;
    std::unique_ptr<TReportPages> FPages;
    QString FDocumentName;
    int FPage = 0;
    // Shown back from the last page, of the pages its end holds, until the
    // count reaches them.
    std::optional<int> FFromEnd;
    int FEndPages = 0;
    // The page shown from the end, by its number once counted, drawn again.
    void NumberFromEnd();
    enum class TZoomMode { Auto, Fixed, FitWidth };
    int FZoom = 100;
    TZoomMode FMode = TZoomMode::Auto;
    QLabel* FImage;
    QLabel* FPageCaption;
    QSpinBox* FPageBox;
    QLabel* FStatus;
    QLabel* FZoomText;
    QToolButton *FFirst, *FPrevious, *FNext, *FLast;
    QScrollArea* FScroll;
    QTimer* FCounting;
};

class TReportWindow : public QWidget {
    Q_OBJECT
public:
    TReportWindow(IReportSetupPtr setup, TCatalog_ValuesPtr opening = nullptr, QWidget* parent = nullptr);

    // Runs the report on the signed-in session's company and shows the
    // first page; errors propagate (the buttons show them).
    void Run();
    // What "Preview" does: a report that prints by batches of employees
    // (Report.Batches.h), without a print visitor, is previewed so, by
    // blocks of employees, never holding every row, and the preview is
    // shown; its data form is shown a whole run when the clerk turns to it.
    // Any other report is Run().
    void ShowPreview();
    // The same on that company as that user (as Run).
    void ShowPreview(const IDataProcessorBrokerPtr& broker, const TAccessRight& access);
    // Runs on that company as that user; a batch export and a print then
    // run on them too.
    void Run(const IDataProcessorBrokerPtr& broker, const TAccessRight& access);
    // What a data form's "Save To File" saves from: the data form given the
    // run of the values on screen where it has none yet, shows the run of
    // other values (a month typed since), or shows an earlier run than a
    // preview by blocks (as turning to it does); the page read stays for
    // the same values. A data form of the values on screen is left as it
    // is.
    void RunDataForm();
    // The same for the window a data form sits in (none: nothing).
    static void RunDataFormOf(QWidget* dataForm);
    // The run of the values on screen made again, whatever the data form
    // shows, the page read kept: what a save asks that must read the
    // company as it stands now (another user may have changed it since the
    // run). The same for the window a data form sits in.
    void RunAgain();
    static void RunAgainOf(QWidget* dataForm);
    // The title of the window a data form sits in ("EPF Borang A -
    // November 2024" after its run), else the form's own.
    static QString TitleOf(const QWidget* dataForm);
    // What a data form that opens on its rows asks as its window first
    // shows: a run for the values on screen, unless the window ran already
    // or is exporting. A batch export then shows what it reads as a window
    // that showed nothing does: the values may have changed since.
    void RunAtOpen();

    // Runs the report for the values on screen and prints it on the printer
    // (its page set to the template's); answers the pages printed. A report
    // that prints by batches of employees (Report.Batches.h) and has no
    // print visitor is printed so, its runs on the window's company and
    // user, leaving the preview and the data form as they were.
    int Print(QPrinter& printer);

    // Runs the report again for the values on screen, on data of its own,
    // and writes one PDF per value of a master field (without one, the
    // field the setup names) under a window-modal progress dialog. When
    // files of the names planned are in the folder, the user is asked once
    // whether to replace them; No writes nothing. One file of a report that
    // prints by batches of employees is written by batches, as Print...
    // prints it. A window that showed nothing yet then shows what the
    // export read (its data form and preview), unless it was drawn by
    // batches; one that shows a preview keeps it.
    TReportBatchResult BatchExport(const QString& folder, const QString& splitField);
    TReportBatchResult BatchExport(const QString& folder) { return BatchExport(folder, FRun.Settle()->SplitField()); }
    bool Exporting() const { return FExporting; }

    TReportRun& ReportRun() { return FRun; }
    TReportPreview* Preview() const { return FPreview; }
    QWidget* DataForm() { return FRun.DataForm(); }
    QSplitter* Splitter() const { return FSplitter; }
    QTabWidget* Pages() const { return FPages; }

    // Opens a report window as a document of the running program (the
    // application object of a command), else as a window of its own. With
    // runAtOnce the report runs as the window opens (its preview shown, a
    // failure told through the dialog service), as when the opener already
    // gave every value.
    static TReportWindow* NewReportWindow(const QString& windowID, const IReportSetupPtr& setup, const TCatalog_ValuesPtr& opening,
        const IInterfacePtr& app = nullptr, bool runAtOnce = false);

    // The report's name, and the window's title after a run: the name and
    // what the run is of ("Income Tax CP 8D - 2024").
    QString ReportName() const;

protected:
    // A close asked for while an export runs waits for its end.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowTitle(const IDataProcessorPtr& dp);
    // Keeps the company and user the window runs on from now.
    void UseCompany(const IDataProcessorBrokerPtr& broker, const TAccessRight& access);
    // The company and user of the runs: those the window ran with, else
    // the signed-in session's.
    IDataProcessorBrokerPtr Broker() const;
    TAccessRight Access() const;
    void SetBusy(bool busy);
    // Whether the report prints by batches of employees as the values on
    // screen stand (the template of the layout they choose).
    bool PrintsByBatches();

    TReportRun FRun;
    TReportPreview* FPreview;
    QTabWidget* FPages;
    QSplitter* FSplitter;
    QScrollArea* FParams = nullptr;
    std::vector<QPushButton*> FButtons;
    IDataProcessorBrokerPtr FBroker;
    std::optional<TAccessRight> FAccess;
    bool FExporting = false;
    bool FCloseAfterExport = false;
    bool FUserSized = false;
    // The data form shows an earlier run than the preview: it is run whole
    // when the clerk turns to it.
    bool FDataFormBehind = false;
    // The values on screen the preview by blocks was drawn for.
    QStringList FPreviewValues;
    // What the window shows is the run it made as it opened.
    bool FRanAtOpen = false;
};
