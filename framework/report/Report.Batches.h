#pragma once
// A report printed by batches of employees: at fifty thousand employees a
// yearly listing's rows fill hundreds of megabytes, so a processor that
// declares kDPMasterOnlyParam and kDPEmployeeListParam (DP.Intf.h) is run
// once for the print order alone, then once per batch of employees, each
// batch's rows drawn and let go before the next runs. Page numbers count on
// across batches; the document is the one a print of every row makes.

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

#include "DP.Intf.h"
#include "Report.Template.h"

class QPagedPaintDevice;

// The employees of one batch.
inline constexpr int kReportBatchEmployees = 2000;

// Each batch's processor once run, before its rows are drawn (a print named
// for its run).
using TReportBatchRan = std::function<void(const IDataProcessorPtr& processor)>;
// Before each batch runs: its employees' places in the print (from 1, the
// last included) and how many the print has, for a window that shows how
// far a long print has come.
using TReportBatchStarting = std::function<void(int first, int last, int total)>;

// Whether the processor declares both parameters and the template carries
// nothing from one employee to the next: a page of its own per master row of
// "Main", and no summary, group, column header or columns band (totals over
// every row need every row) nor columns run on across pages.
bool ReportPrintsByBatches(IDataProcessor& processor, const TReportTemplate& aTemplate);

// The employees a print by batches prints, in its order, from a run of
// Main alone: their codes, each one's place among them, and what the report
// says where it has no page; the run is kept (a print is named for it).
struct TReportBatchOrder {
    QStringList Codes;
    QHash<QString, int> Position;
    QString Empty;
    IDataProcessorPtr Processor;
};
TReportBatchOrder ReportBatchOrder(const std::function<IDataProcessorPtr()>& newProcessor, const IDataProcessorBrokerPtr& broker, const TReportTemplate& aTemplate);
// The run of the employees from .. to (past the last) of the order, and the
// rows of its master that print, in the order's order (an employee gone
// meanwhile has none), with each row's employee's place in the order.
IDataProcessorPtr ReportBatchRun(const std::function<IDataProcessorPtr()>& newProcessor, const IDataProcessorBrokerPtr& broker,
    const TReportTemplate& aTemplate, const TReportBatchOrder& order, int from, int to, std::vector<int>& rows, std::vector<int>* places = nullptr);

// Prints onto the device (its page set by the caller) by batches of
// employees. newProcessor gives a fresh processor with the report's
// parameters set (its right checked). A run of Main alone settles the
// order; without rows it raises EUserError with the report's empty text,
// before anything is drawn. Each batch's master rows print in that order;
// an employee gone meanwhile is left out. Answers the pages drawn.
int PrintReportByBatches(const std::function<IDataProcessorPtr()>& newProcessor, const IDataProcessorBrokerPtr& broker, const TReportTemplate& aTemplate,
    QPagedPaintDevice& device, int batchSize = kReportBatchEmployees, const TReportBatchRan& ran = nullptr,
    const TReportBatchStarting& starting = nullptr);

// The same into an A4 PDF file (as TReportRenderer::WritePdf writes it),
// under a hidden name in its folder that takes the file's name when whole:
// a failure leaves nothing behind and an earlier file as it was.
int WriteReportPdfByBatches(const std::function<IDataProcessorPtr()>& newProcessor, const IDataProcessorBrokerPtr& broker, const TReportTemplate& aTemplate,
    const QString& path, int batchSize = kReportBatchEmployees);
