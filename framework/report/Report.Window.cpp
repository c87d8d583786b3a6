#include "Report.Window.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "DataSnap.AccessRight.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "Report.Dialogs.h"
#include "Report.Access.h"
#include "Report.Render.h"

TReportPreview::TReportPreview(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout();
    auto* previous = new QPushButton(QStringLiteral("<"), this);
    auto* next = new QPushButton(QStringLiteral(">"), this);
    FStatus = new QLabel(this);
    bar->addWidget(previous);
    bar->addWidget(next);
    bar->addWidget(FStatus, 1);
    layout->addLayout(bar);
    FScroll = new QScrollArea(this);
    FImage = new QLabel(FScroll);
    FImage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FScroll->setWidget(FImage);
    FScroll->setWidgetResizable(true);
    layout->addWidget(FScroll, 1);
    connect(previous, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { ShowPage(FPage - 1); }); });
    connect(next, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { ShowPage(FPage + 1); }); });
}

void TReportPreview::SetReport(const TReportTemplate& aTemplate, const IDataProcessorPtr& processor)
{
    FTemplate = aTemplate;
    FProcessor = processor;
    TReportRenderer renderer(FTemplate, FProcessor->GetDataItems());
    FPageCount = renderer.PageCount();
    FPage = 0;
    ShowPage(0);
}

void TReportPreview::ShowPage(int page)
{
    if (!FProcessor || FPageCount == 0) {
        FImage->clear();
        FStatus->setText(QStringLiteral("No pages"));
        return;
    }
    FPage = std::clamp(page, 0, FPageCount - 1);
    TReportRenderer renderer(FTemplate, FProcessor->GetDataItems());
    FImage->setPixmap(QPixmap::fromImage(renderer.PageImage(FPage, 100)));
    FStatus->setText(QStringLiteral("Page %1 of %2").arg(FPage + 1).arg(FPageCount));
}

QString TReportPreview::SavePagePng(int page, const QString& path, int dpi)
{
    if (!FProcessor)
        throw EUserError(QStringLiteral("The preview shows no report"));
    TReportRenderer renderer(FTemplate, FProcessor->GetDataItems());
    const QImage image = renderer.PageImage(page, dpi);
    if (image.isNull())
        throw EUserError(QStringLiteral("The report has no page %1").arg(page + 1));
    if (!image.save(path, "PNG"))
        throw EUserError(QStringLiteral("Cannot write %1").arg(path));
    return path;
}

TReportWindow::TReportWindow(IReportSetupPtr setup, TCatalog_ValuesPtr opening, QWidget* parent)
    : QWidget(parent)
    , FRun(std::move(setup), std::move(opening))
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    if (QWidget* pf = FRun.ParamForm()) {
        pf->setParent(this);
        top->addWidget(pf, 1);
    }
    auto* buttons = new QVBoxLayout();
    auto* preview = new QPushButton(QStringLiteral("Preview"), this);
    auto* batch = new QPushButton(QStringLiteral("Batch Export..."), this);
    preview->setObjectName(QStringLiteral("btnPreview"));
    batch->setObjectName(QStringLiteral("btnBatchExport"));
    buttons->addWidget(preview);
    buttons->addWidget(batch);
    buttons->addStretch(1);
    top->addLayout(buttons);
    layout->addLayout(top);
    FPages = new QTabWidget(this);
    if (QWidget* df = FRun.DataForm()) {
        df->setParent(FPages);
        FPages->addTab(df, df->windowTitle().isEmpty() ? QStringLiteral("Data") : df->windowTitle());
    }
    FPreview = new TReportPreview(FPages);
    FPages->addTab(FPreview, QStringLiteral("Preview"));
    layout->addWidget(FPages, 1);
    connect(preview, &QPushButton::clicked, this, [this] {
        TDialogs::Guard([this] {
            Run();
            FPages->setCurrentWidget(FPreview);
        });
    });
    connect(batch, &QPushButton::clicked, this, [this] {
        TDialogs::Guard([this] {
            if (!FRun.DataProcessor())
                Run();
            TDBRegistryFolder folder;
            const QString chosen = TFolderPicker::Choose(QStringLiteral("Batch Export"), folder.Read());
            if (chosen.isEmpty())
                return;
            folder.Write(chosen);
            TProgressTextDialog::Run(QStringLiteral("Batch Export"), [this, chosen](IProgressSink& sink) {
                const TReportBatchResult r = BatchExport(chosen);
                for (const QString& line : r.Lines())
                    sink.SetText(line);
                if (!r.Ok())
                    throw EUserError(QStringLiteral("Batch export stopped at %1: %2").arg(r.FailedAt, r.Error));
            });
        });
    });
    setWindowTitle(QStringLiteral("Report"));
}

void TReportWindow::Run()
{
    const auto broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    Run(DataProcessorBrokerOf(*broker), TAccessRight(broker->GetSession()));
}

void TReportWindow::Run(const IDataProcessorBrokerPtr& broker, const TAccessRight& access)
{
    const IDataProcessorPtr dp = FRun.Execute(broker, access);
    if (!dp->GetTitle().isEmpty())
        setWindowTitle(dp->GetTitle());
    FPreview->SetReport(FRun.Template(), dp);
}

TReportBatchResult TReportWindow::BatchExport(const QString& folder, const QString& splitField)
{
    if (!FRun.DataProcessor())
        throw EUserError(QStringLiteral("Run the report first"));
    return TReportService::BatchExport(FRun.Template(), FRun.DataProcessor()->GetDataItems(), splitField, folder);
}

TReportWindow* TReportWindow::NewReportWindow(const QString& windowID, const IReportSetupPtr& setup, const TCatalog_ValuesPtr& opening,
    const IInterfacePtr& app, bool runAtOnce)
{
    auto* window = new TReportWindow(setup, opening);
    if (runAtOnce)
        TDialogs::Guard([window] { window->Run(); });
    if (const auto documents = Supports<IAppDocuments>(app))
        if (documents->AddDocument(windowID, window))
            return window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}
