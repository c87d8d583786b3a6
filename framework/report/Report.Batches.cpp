/*
 * Draws a report in slices of employees. A first run of the master alone fixes the order of the
 * codes; each later run is given one slice of them, and its rows are sorted back into that order
 * and handed to a renderer as row numbers. One painter serves all slices, and the pages drawn so
 * far go into each next print so that numbering runs on. The PDF variant gives the same loop a
 * writer on a temporary file, renamed over the target only once it is whole.
 */
#include "Report.Batches.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QTemporaryFile>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <algorithm>
#include <filesystem>

#include "Errors.h"
#include "Report.Render.h"

namespace {
// The field of Main each row's employee is read from.
IDSFieldPtr ReportBatchCode(const IMemDataSetPtr& main)
{
    const IDSFieldPtr code = main->FindField(QStringLiteral("Code"));
    if (!code)
        throw EDataProcessorError(QStringLiteral("The dataset %1 printed by batches has no field Code").arg(main->Name()));
    return code;
}
} // namespace

bool ReportPrintsByBatches(IDataProcessor& processor, const TReportTemplate& aTemplate)
{
    const TDataProcessorParams& params = processor.GetParams();
    if (!params.Contains(kDPMasterOnlyParam) || !params.Contains(kDPEmployeeListParam))
        return false;
    if (!aTemplate.PagePerRecord || !aTemplate.ColumnPrefix.isEmpty() || aTemplate.Master.compare(QLatin1String("Main"), Qt::CaseInsensitive) != 0)
        return false;
    return std::none_of(aTemplate.Bands.begin(), aTemplate.Bands.end(), [](const TReportBand& b) {
        switch (b.BandKind) {
        case TReportBand::Kind::Summary:
        case TReportBand::Kind::GroupHeader:
        case TReportBand::Kind::GroupFooter:
        case TReportBand::Kind::ColumnHeader:
        case TReportBand::Kind::Columns:
            return true;
        default:
            return false;
        }
    });
}

TReportBatchOrder ReportBatchOrder(const std::function<IDataProcessorPtr()>& newProcessor, const IDataProcessorBrokerPtr& broker, const TReportTemplate& aTemplate)
{
    TReportBatchOrder order;
    order.Processor = newProcessor();
    order.Processor->GetParams().Set(kDPMasterOnlyParam, TValueBoolean::New(true));
    order.Processor->Execute(broker);
    const IMemDataSetPtr main = order.Processor->GetDataItems().Get(aTemplate.Master);
    const IDSFieldPtr code = ReportBatchCode(main);
    // The first row with a code settles its place; later ones add nothing. Codes B, A, B give
    // Codes [B, A] and Position B=0, A=1.
    for (int row = 0; row < main->RecordCount(); ++row) {
        main->SetRecNo(row);
        const QString c = code->AsString();
        if (!order.Position.contains(c)) {
            order.Position.insert(c, int(order.Codes.size()));
            order.Codes << c;
        }
    }
    // Asked for now, while the run's data sets exist: PrintReportByBatches drops the processor
    // before it may need this text.
    order.Empty = TReportRenderer(aTemplate, order.Processor->GetDataItems()).EmptyText();
    return order;
}

IDataProcessorPtr ReportBatchRun(const std::function<IDataProcessorPtr()>& newProcessor, const IDataProcessorBrokerPtr& broker,
    const TReportTemplate& aTemplate, const TReportBatchOrder& order, int from, int to, std::vector<int>& rows, std::vector<int>* places)
{
    const IValueListPtr codes = TValueList::New();
    for (int i = from; i < to; ++i)
        codes->Add(TValueString::New(order.Codes[i]));
    const IDataProcessorPtr dp = newProcessor();
    dp->GetParams().Set(kDPMasterOnlyParam, TValueBoolean::New(false));
    dp->GetParams().Set(kDPEmployeeListParam, codes);
    dp->Execute(broker);
    // The rows of this batch's employees in the order of the whole print,
    // whatever order the batch's run gave them.
    const IMemDataSetPtr main = dp->GetDataItems().Get(aTemplate.Master);
    const IDSFieldPtr code = ReportBatchCode(main);
    std::vector<std::pair<int, int>> placed;
    for (int row = 0; row < main->RecordCount(); ++row) {
        main->SetRecNo(row);
        // An unknown code gives -1 and fails the test below, as from starts at 0; so does a code
        // placed outside this slice.
        const int at = order.Position.value(code->AsString(), -1);
        if (at >= from && at < to)
            placed.emplace_back(at, row);
    }
    // Stable, so several rows of one employee keep the order their run gave: (place, row) pairs
    // (5,0), (4,1), (5,2) become rows 1, 0, 2.
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    rows.clear();
    rows.reserve(placed.size());
    if (places)
        places->clear();
    for (const auto& p : placed) {
        rows.push_back(p.second);
        if (places)
            places->push_back(p.first);
    }
    // The scan above moved the cursor; the caller gets the data set at its first row.
    main->First();
    return dp;
}

int PrintReportByBatches(const std::function<IDataProcessorPtr()>& newProcessor, const IDataProcessorBrokerPtr& broker, const TReportTemplate& aTemplate,
    QPagedPaintDevice& device, int batchSize, const TReportBatchRan& ran, const TReportBatchStarting& starting)
{
    // A size of zero would leave from where it is, and the loop below would not end.
    TESSALY_ASSERT(batchSize > 0, "A batch holds at least one employee");
    // The employees in print order, and each one's place in it; the run of
    // Main alone is let go before the first batch runs.
    TReportBatchOrder order = ReportBatchOrder(newProcessor, broker, aTemplate);
    order.Processor.reset();
    if (order.Codes.isEmpty())
        throw EUserError(order.Empty);

    QPainter painter;
    int pages = 0;
    const int total = int(order.Codes.size());
    for (int from = 0; from < total; from += batchSize) {
        // The last slice may be short: 4500 employees by 2000 give 0..2000, 2000..4000 and
        // 4000..4500, told to starting as 1-2000, 2001-4000 and 4001-4500.
        const int to = std::min(total, from + batchSize);
        if (starting)
            starting(from + 1, to, total);
        std::vector<int> rows;
        // Declared in the loop: this batch's rows go before the next runs.
        const IDataProcessorPtr dp = ReportBatchRun(newProcessor, broker, aTemplate, order, from, to, rows);
        if (ran)
            ran(dp);
        if (rows.empty())
            continue; // no rows given to SetRows would print every row
        TReportRenderer renderer(aTemplate, dp->GetDataItems());
        renderer.SetRows(std::move(rows));
        // Begun at the first slice that has rows and kept active for the rest, since one document
        // needs one unbroken painting.
        if (!painter.isActive() && !painter.begin(&device))
            throw EUserError(QStringLiteral("The report cannot be drawn on its device"));
        pages += renderer.Print(painter, device, pages);
    }
    // Codes were found, yet no slice drew a page, for instance because the employees went after
    // the first run.
    if (pages == 0)
        throw EUserError(order.Empty);
    painter.end();
    return pages;
}

int WriteReportPdfByBatches(const std::function<IDataProcessorPtr()>& newProcessor, const IDataProcessorBrokerPtr& broker, const TReportTemplate& aTemplate,
    const QString& path, int batchSize)
{
    const QFileInfo target(path);
    // Its owner's alone (QTemporaryFile's mode 0600), as every file of wages.
    QTemporaryFile file(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!file.open())
        throw EUserError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    int pages = 0;
    {
        // The writer points at the file, so its block ends before the file is flushed, checked and
        // closed.
        QPdfWriter writer(&file);
        SetReportPdf(writer, aTemplate);
        pages = PrintReportByBatches(newProcessor, broker, aTemplate, writer, batchSize);
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        throw EUserError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    file.close();
    // Replaces an earlier file in one step, as QFile::rename does not.
    std::error_code error;
    // The temporary file stands in the target's own folder, so the rename stays within one file
    // system.
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(file.fileName()).toStdString()),
        std::filesystem::path(QFile::encodeName(target.absoluteFilePath()).toStdString()), error);
    if (error)
        throw EUserError(QStringLiteral("Cannot write %1: %2").arg(path, QString::fromStdString(error.message())));
    // Until this line, leaving by an exception deletes the temporary file; now its old name is
    // gone and there is nothing to remove.
    file.setAutoRemove(false);
    return pages;
}
