#pragma once
// The report window: the parameter form on top, "Preview" and "Batch
// Export..." beside it, and two pages below: the data form and the page
// preview.

#include <QtWidgets/QWidget>

#include "Report.Service.h"

class QLabel;
class QScrollArea;
class QTabWidget;
class QPushButton;

// Pages of a report drawn as images, one shown at a time.
class TReportPreview : public QWidget {
    Q_OBJECT
public:
    explicit TReportPreview(QWidget* parent = nullptr);
    // Draws the template over the processor's datasets; page 1 is shown.
    void SetReport(const TReportTemplate& aTemplate, const IDataProcessorPtr& processor);
    int PageCount() const { return FPageCount; }
    int CurrentPage() const { return FPage; }
    void ShowPage(int page);
    // The page (from 0) as the preview draws it, written as a PNG; answers
    // the path. Raises when there is no such page or the file cannot be
    // written.
    QString SavePagePng(int page, const QString& path, int dpi = 100);

private:
    TReportTemplate FTemplate;
    IDataProcessorPtr FProcessor;
    int FPageCount = 0;
    int FPage = 0;
    QLabel* FImage;
    QLabel* FStatus;
    QScrollArea* FScroll;
};

class TReportWindow : public QWidget {
    Q_OBJECT
public:
    TReportWindow(IReportSetupPtr setup, TCatalog_ValuesPtr opening = nullptr, QWidget* parent = nullptr);

    // Runs the report on the signed-in session's company and shows the
    // first page; errors propagate (the buttons show them).
    void Run();
    void Run(const IDataProcessorBrokerPtr& broker, const TAccessRight& access);
    // Splits the last run by a master field into one PDF per value; without
    // a field, by the one the setup names.
    TReportBatchResult BatchExport(const QString& folder, const QString& splitField);
    TReportBatchResult BatchExport(const QString& folder) { return BatchExport(folder, FRun.Setup()->SplitField()); }

    TReportRun& ReportRun() { return FRun; }
    TReportPreview* Preview() const { return FPreview; }
    QWidget* DataForm() { return FRun.DataForm(); }

    // Opens a report window as a document of the running program (the
    // application object of a command), else as a window of its own. With
    // runAtOnce the report runs as the window opens (its preview shown, a
    // failure told through the dialog service), as when the opener already
    // gave every value.
    static TReportWindow* NewReportWindow(const QString& windowID, const IReportSetupPtr& setup, const TCatalog_ValuesPtr& opening,
        const IInterfacePtr& app = nullptr, bool runAtOnce = false);

private:
    TReportRun FRun;
    TReportPreview* FPreview;
    QTabWidget* FPages;
};
