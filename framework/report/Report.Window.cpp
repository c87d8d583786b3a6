#include "Report.Window.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtGui/QCloseEvent>
#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "DB.Firebird.h"
#include "DataSnap.AccessRight.h"
#include "Export.Save.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "Format.h"
#include "Progress.Window.h"
#include "Report.Dialogs.h"
#include "Report.Printer.h"
#include "Report.Access.h"
#include "Report.Batches.h"
#include "Report.Pages.h"
#include "Report.Render.h"
#include "UI.Icons.h"

namespace {
// The zoom steps, in percent of the printed size.
const int kReportZoomSteps[] = { 25, 33, 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 300 };
// The screen resolution a zoom of 100% draws at.
constexpr int kReportScreenDpi = 96;
// The pages a preview counts as it opens, before it shows the first.
constexpr int kReportPreviewPagesAtOnce = 300;
// The grey around the page and the room left on each side of it.
constexpr int kReportPageGap = 12;

QToolButton* ReportPreviewButton(QWidget* parent, const char* name, const char* image, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(TUIIcons::ThemeIcon(QLatin1String(image)));
    button->setText(text);
    button->setToolTip(text);
    button->setToolButtonStyle(button->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

QString ReportBatchNames(const QStringList& names)
{
    QStringList shown = names.mid(0, 3);
    if (names.size() > 3)
        shown << QStringLiteral("and %1 more").arg(names.size() - 3);
    return shown.join(QStringLiteral(", "));
}
} // namespace

TReportPreview::TReportPreview(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(4);
    auto* bar = new QHBoxLayout();
    bar->setContentsMargins(4, 0, 4, 0);
    FFirst = ReportPreviewButton(this, "btnFirstPage", "Edit.First", QStringLiteral("First Page"));
    FPrevious = ReportPreviewButton(this, "btnPreviousPage", "Edit.Prior", QStringLiteral("Previous Page"));
    FNext = ReportPreviewButton(this, "btnNextPage", "Edit.Next", QStringLiteral("Next Page"));
    FLast = ReportPreviewButton(this, "btnLastPage", "Edit.Last", QStringLiteral("Last Page"));
    FPageCaption = new QLabel(QStringLiteral("Page"), this);
    FPageCaption->setObjectName(QStringLiteral("lbPageCaption"));
    // The page's number, typed: the page shows when the number is whole
    // (Enter, or leaving the box), not at each digit.
    FPageBox = new QSpinBox(this);
    FPageBox->setObjectName(QStringLiteral("edPage"));
    FPageBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    FPageBox->setKeyboardTracking(false);
    FPageBox->setAlignment(Qt::AlignRight);
    FPageBox->setGroupSeparatorShown(true);
    FPageBox->setRange(1, 1);
    FPageBox->setToolTip(QStringLiteral("The page to show"));
    FPageBox->setMinimumWidth(FPageBox->fontMetrics().horizontalAdvance(QStringLiteral("999,999")) + 16);
    FStatus = new QLabel(this);
    FStatus->setObjectName(QStringLiteral("lbPage"));
    FStatus->setMinimumWidth(FStatus->fontMetrics().horizontalAdvance(QStringLiteral("of 999,999 so far")) + 8);
    auto* zoomOut = new QToolButton(this);
    zoomOut->setObjectName(QStringLiteral("btnZoomOut"));
    auto* zoomIn = new QToolButton(this);
    zoomIn->setObjectName(QStringLiteral("btnZoomIn"));
    auto* fit = new QToolButton(this);
    fit->setObjectName(QStringLiteral("btnFitWidth"));
    const std::tuple<QToolButton*, const char*, QString> zooms[] = { { zoomOut, "View.ZoomOut", QStringLiteral("Zoom Out") },
        { zoomIn, "View.ZoomIn", QStringLiteral("Zoom In") }, { fit, "View.FitWidth", QStringLiteral("Fit Width") } };
    for (const auto& [button, image, text] : zooms) {
        button->setIcon(TUIIcons::ThemeIcon(QLatin1String(image)));
        button->setText(text);
        button->setToolTip(text);
        button->setToolButtonStyle(button->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
    }
    FZoomText = new QLabel(this);
    FZoomText->setObjectName(QStringLiteral("lbZoom"));
    FZoomText->setMinimumWidth(FZoomText->fontMetrics().horizontalAdvance(QStringLiteral("9999%")) + 8);
    FZoomText->setAlignment(Qt::AlignCenter);
    auto* print = ReportPreviewButton(this, "btnPrintPages", "File.Print", QStringLiteral("Print..."));
    auto* pdf = ReportPreviewButton(this, "btnSavePdf", "File.Export", QStringLiteral("Save as PDF..."));
    bar->addWidget(print);
    bar->addWidget(pdf);
    bar->addSpacing(12);
    bar->addWidget(FFirst);
    bar->addWidget(FPrevious);
    bar->addSpacing(4);
    bar->addWidget(FPageCaption);
    bar->addWidget(FPageBox);
    bar->addWidget(FStatus);
    bar->addWidget(FNext);
    bar->addWidget(FLast);
    bar->addStretch(1);
    bar->addWidget(zoomOut);
    bar->addWidget(FZoomText);
    bar->addWidget(zoomIn);
    bar->addWidget(fit);
    layout->addLayout(bar);
    FScroll = new QScrollArea(this);
    FScroll->setObjectName(QStringLiteral("scPage"));
    FScroll->setBackgroundRole(QPalette::Dark);
    FScroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FImage = new QLabel(FScroll);
    FImage->setObjectName(QStringLiteral("lbPageImage"));
    FImage->setAlignment(Qt::AlignCenter);
    FImage->setMargin(kReportPageGap);
    FScroll->setWidget(FImage);
    FScroll->setWidgetResizable(false);
    layout->addWidget(FScroll, 1);
    // While the pages are counted: a little at a time on this thread, or
    // what the preview's own thread has counted, shown.
    FCounting = new QTimer(this);
    connect(FCounting, &QTimer::timeout, this, [this] {
        TDialogs::Guard([this] {
            if (!FPages || (FPages->CountsHere() ? FPages->CountMore(20) : FPages->Counted())) {
                FCounting->stop();
                NumberFromEnd();
            }
            ShowBar();
        });
    });
    connect(FFirst, &QToolButton::clicked, this, [this] { TDialogs::Guard([this] { ShowPage(0); }); });
    // From the end, a turn goes on counting back from the last page.
    connect(FPrevious, &QToolButton::clicked, this, [this] {
        TDialogs::Guard([this] {
            if (FFromEnd) {
                FFromEnd = *FFromEnd + 1;
                Draw();
            } else
                ShowPage(FPage - 1);
        });
    });
    connect(FNext, &QToolButton::clicked, this, [this] {
        TDialogs::Guard([this] {
            if (FFromEnd) {
                FFromEnd = std::max(0, *FFromEnd - 1);
                Draw();
            } else
                ShowPage(FPage + 1);
        });
    });
    connect(FLast, &QToolButton::clicked, this, [this] { TDialogs::Guard([this] { ShowLastPage(); }); });
    connect(FPageBox, &QSpinBox::valueChanged, this, [this](int number) {
        if (number != FPage + 1)
            TDialogs::Guard([this, number] { ShowPage(number - 1); });
    });
    connect(zoomIn, &QToolButton::clicked, this, [this] { TDialogs::Guard([this] { ZoomIn(); }); });
    connect(zoomOut, &QToolButton::clicked, this, [this] { TDialogs::Guard([this] { ZoomOut(); }); });
    connect(fit, &QToolButton::clicked, this, [this] { TDialogs::Guard([this] { FitWidth(); }); });
    connect(print, &QToolButton::clicked, this, [this] {
        TDialogs::Guard([this] {
            if (!FPages)
                throw EUserError(QStringLiteral("The preview shows no report"));
            QPrinter printer(QPrinter::HighResolution);
            QPrintDialog dialog(&printer, this);
            dialog.setWindowTitle(QStringLiteral("Print"));
            if (dialog.exec() == QDialog::Accepted)
                Print(printer);
        });
    });
    connect(pdf, &QToolButton::clicked, this, [this] { TDialogs::Guard([this] { SavePdf(); }); });
    FZoomText->setText(QStringLiteral("%1%").arg(FZoom));
    ShowBar();
}

TReportPreview::~TReportPreview() = default;

void TReportPreview::SetReport(const TReportTemplate& aTemplate, const IDataProcessorPtr& processor)
{
    Show(aTemplate, std::make_unique<TReportRunPages>(aTemplate, processor));
}

IDataProcessorPtr TReportPreview::SetReportByBatches(const TReportTemplate& aTemplate, std::function<IDataProcessorPtr()> newProcessor,
    const IDataProcessorBrokerPtr& broker, std::function<IDataProcessorBrokerPtr()> newBroker, int block)
{
    // The pages shown before go first, and their thread with them.
    FCounting->stop();
    FPages.reset();
    auto pages = std::make_unique<TReportBatchPages>(aTemplate, std::move(newProcessor), broker, std::move(newBroker), block > 0 ? block : kReportPreviewBlock);
    IDataProcessorPtr order = pages->TakeOrderRun();
    Show(aTemplate, std::move(pages));
    return order;
}

void TReportPreview::Show(const TReportTemplate& aTemplate, std::unique_ptr<TReportPages> pages)
{
    FCounting->stop();
    FPages.reset();
    FTemplate = aTemplate;
    FPages = std::move(pages);
    FPage = 0;
    FFromEnd.reset();
    FEndPages = 0;
    // A report of a few hundred pages is counted at once; a longer one
    // shows its first page while the others are counted.
    if (FPages->CountsHere())
        FPages->CountMore(std::numeric_limits<int>::max(), kReportPreviewPagesAtOnce);
    Draw();
    if (!FPages->Counted())
        FCounting->start(FPages->CountsHere() ? 0 : 250);
}

int TReportPreview::PageCount()
{
    if (!FPages)
        return 0;
    const int pages = FPages->Count();
    ShowBar();
    return pages;
}

int TReportPreview::PagesKnown() const
{
    return FPages ? FPages->Known() : 0;
}

bool TReportPreview::PagesCounted() const
{
    return !FPages || FPages->Counted();
}

int TReportPreview::FitZoom() const
{
    // The page's width in pixels at 100% against the room the view gives
    // (without a vertical scroll bar's width, which a page taller than the
    // view shows).
    const qreal pageWidth = FTemplate.PageMm().width() / 25.4 * kReportScreenDpi;
    // The preview's own width: on a resize the scroll area's viewport takes
    // its new width only after this widget's resize event.
    const int room = width() - 2 * FScroll->frameWidth() - 2 * kReportPageGap - FScroll->verticalScrollBar()->sizeHint().width();
    return std::clamp(int(room * 100 / pageWidth), kReportZoomSteps[0], kReportZoomSteps[std::size(kReportZoomSteps) - 1]);
}

bool TReportPreview::NoPages() const
{
    return FPages && FPages->Known() == 0 && FPages->Counted();
}

void TReportPreview::ShowBar()
{
    const int known = PagesKnown();
    const bool counted = PagesCounted();
    const bool fromEnd = FFromEnd.has_value();
    const bool pages = known > 0 || (fromEnd && FEndPages > 0);
    FPageCaption->setVisible(pages && !fromEnd);
    FPageBox->setVisible(pages && !fromEnd);
    {
        const QSignalBlocker quiet(FPageBox);
        FPageBox->setRange(1, std::max(1, known));
        FPageBox->setValue(FPage + 1);
    }
    const QString count = FormatFloat(QStringLiteral(",0"), Exact(known));
    const QString back = !fromEnd        ? QString()
        : *FFromEnd == 0                     ? QStringLiteral("The last page")
        : *FFromEnd == 1                     ? QStringLiteral("The page before the last")
                                             : QStringLiteral("%1 pages before the last").arg(*FFromEnd);
    FStatus->setText(fromEnd ? QStringLiteral("%1; %2 pages counted so far").arg(back, count)
            : !pages         ? (FPages && !counted ? QStringLiteral("Counting pages...") : QStringLiteral("No pages"))
            : counted        ? QStringLiteral("of %1").arg(count)
                             : QStringLiteral("of %1 so far").arg(count));
    FFirst->setEnabled(pages && (fromEnd || FPage > 0));
    FPrevious->setEnabled(pages && (fromEnd ? *FFromEnd + 1 < FEndPages : FPage > 0));
    FNext->setEnabled(pages && (fromEnd ? *FFromEnd > 0 : FPage + 1 < known));
    // The last page is known once every page is counted, or drawn before
    // where the pages draw their end.
    const bool endDrawn = !counted && FPages && FPages->DrawsEnd();
    FLast->setEnabled(pages && (fromEnd ? *FFromEnd > 0 : (counted && FPage + 1 < known) || endDrawn));
    FLast->setToolTip(counted || !pages || endDrawn ? QStringLiteral("Last Page") : QStringLiteral("Last Page (the pages are still being counted)"));
}

void TReportPreview::Draw()
{
    if (FMode == TZoomMode::FitWidth)
        FZoom = FitZoom();
    else if (FMode == TZoomMode::Auto)
        FZoom = std::min(100, FitZoom());
    FZoomText->setText(QStringLiteral("%1%").arg(FZoom));
    const int dpi = std::max(1, FZoom * kReportScreenDpi / 100);
    if (FFromEnd && FPages && FPages->Counted()) {
        FPage = std::clamp(FPages->Known() - 1 - *FFromEnd, 0, std::max(0, FPages->Known() - 1));
        FFromEnd.reset();
    }
    QImage page = !FPages ? QImage() : FFromEnd ? FPages->EndImage(*FFromEnd, dpi, FEndPages) : FPages->Image(FPage, dpi);
    if (page.isNull()) {
        FImage->clear();
        FImage->resize(0, 0);
        // A report run without rows says so, and why, where its page
        // would be.
        if (NoPages()) {
            // Black on a white card, where the page would stand.
            QPalette card = FImage->palette();
            card.setColor(QPalette::Base, Qt::white);
            card.setColor(QPalette::Text, Qt::black);
            FImage->setPalette(card);
            FImage->setBackgroundRole(QPalette::Base);
            FImage->setForegroundRole(QPalette::Text);
            FImage->setAutoFillBackground(true);
            FImage->setFrameStyle(QFrame::Box | QFrame::Plain);
            FImage->setWordWrap(true);
            FImage->setText(FPages->EmptyText());
            const int room = std::clamp(width() - 8 * kReportPageGap, 240, 560);
            FImage->resize(room, FImage->heightForWidth(room) + 2 * kReportPageGap);
        }
        ShowBar();
        return;
    }
    FImage->setWordWrap(false);
    FImage->setAutoFillBackground(false);
    FImage->setFrameStyle(QFrame::NoFrame);
    FImage->setPixmap(QPixmap::fromImage(std::move(page)));
    FImage->adjustSize();
    ShowBar();
}

void TReportPreview::NumberFromEnd()
{
    // Drawn again, numbered (Draw numbers a page shown from the end once
    // the count is done).
    if (FFromEnd && FPages && FPages->Counted())
        Draw();
}

void TReportPreview::ShowPage(int page)
{
    FFromEnd.reset();
    const int known = PagesKnown();
    FPage = known == 0 ? 0 : std::clamp(page, 0, known - 1);
    Draw();
}

void TReportPreview::ShowLastPage()
{
    // Drawn from the end while the count goes on, where the pages can.
    if (FPages && !FPages->Counted() && FPages->DrawsEnd()) {
        FFromEnd = 0;
        Draw();
        return;
    }
    ShowPage(PageCount() - 1);
}

void TReportPreview::SetZoom(int percent)
{
    FMode = TZoomMode::Fixed;
    FZoom = std::clamp(percent, kReportZoomSteps[0], kReportZoomSteps[std::size(kReportZoomSteps) - 1]);
    Draw();
}

void TReportPreview::ZoomIn()
{
    for (const int step : kReportZoomSteps)
        if (step > FZoom)
            return SetZoom(step);
    SetZoom(FZoom);
}

void TReportPreview::ZoomOut()
{
    for (auto it = std::rbegin(kReportZoomSteps); it != std::rend(kReportZoomSteps); ++it)
        if (*it < FZoom)
            return SetZoom(*it);
    SetZoom(FZoom);
}

void TReportPreview::FitWidth()
{
    FMode = TZoomMode::FitWidth;
    Draw();
}

void TReportPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // What a run without pages says takes the width the view gives it.
    if (NoPages()) {
        Draw();
        return;
    }
    const int wanted = FMode == TZoomMode::FitWidth ? FitZoom() : FMode == TZoomMode::Auto ? std::min(100, FitZoom()) : FZoom;
    if (wanted != FZoom)
        Draw();
}

QString TReportPreview::SavePagePng(int page, const QString& path, int dpi)
{
    if (!FPages)
        throw EUserError(QStringLiteral("The preview shows no report"));
    const QImage image = FPages->Image(page, dpi);
    if (image.isNull())
        throw EUserError(QStringLiteral("The report has no page %1").arg(page + 1));
    if (!image.save(path, "PNG"))
        throw EUserError(QStringLiteral("Cannot write %1").arg(path));
    return path;
}

void TReportPreview::CheckPages()
{
    if (!FPages)
        throw EUserError(QStringLiteral("The preview shows no report"));
    if (FPages->Known() == 0 && FPages->Count() == 0)
        throw EUserError(FPages->EmptyText());
}

QString TReportPreview::DocumentName() const
{
    return FDocumentName.isEmpty() ? FTemplate.Name : FDocumentName;
}

int TReportPreview::Print(QPrinter& printer)
{
    CheckPages();
    printer.setFullPage(true);
    printer.setDocName(DocumentName());
    SetReportPage(printer, FTemplate);
    return FPages->Print(printer);
}

QString TReportPreview::SavePdf()
{
    CheckPages();
    // Named for what it is of ("Income Tax EA Form - 2024"), not for the
    // layout it is printed in; a name cannot hold a slash.
    QString name = DocumentName();
    for (const QChar c : { u'/', u'\\', u':', u'*', u'?', u'"', u'<', u'>', u'|' })
        name.replace(c, u'-');
    const QString path =
        TDialogs::Current()->ChooseSaveFile(QStringLiteral("Save as PDF"), QStringLiteral("PDF (*.pdf)|*.pdf"), name + QStringLiteral(".pdf"));
    if (path.isEmpty())
        return QString();
    // Written under a temporary name first: a file of that name is
    // replaced whole or not at all.
    return FPages->WritePdf(path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".pdf"));
}

TReportWindow::TReportWindow(IReportSetupPtr setup, TCatalog_ValuesPtr opening, QWidget* parent)
    : QWidget(parent)
    , FRun(std::move(setup), std::move(opening))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    FSplitter = new QSplitter(Qt::Vertical, this);
    FSplitter->setObjectName(QStringLiteral("spReport"));
    FSplitter->setChildrenCollapsible(false);
    // Above the splitter's handle: the parameters, scrolled when taller than
    // their share, with the buttons beside them.
    auto* top = new QWidget(FSplitter);
    top->setObjectName(QStringLiteral("pnParameters"));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    if (QWidget* pf = FRun.ParamForm()) {
        FParams = new QScrollArea(top);
        FParams->setObjectName(QStringLiteral("scParameters"));
        FParams->setFrameShape(QFrame::NoFrame);
        FParams->setWidgetResizable(true);
        FParams->setWidget(pf);
        topLayout->addWidget(FParams, 1);
    } else
        topLayout->addStretch(1);
    auto* bar = new QVBoxLayout();
    const std::tuple<const char*, const char*, QString> buttons[] = { { "btnPreview", "File.Preview", QStringLiteral("Preview") },
        { "btnPrint", "File.Print", QStringLiteral("Print...") }, { "btnBatchExport", "File.Export", QStringLiteral("Batch Export...") } };
    for (const auto& [name, image, text] : buttons) {
        auto* button = new QPushButton(TUIIcons::ThemeIcon(QLatin1String(image)), text, top);
        button->setObjectName(QLatin1String(name));
        bar->addWidget(button);
        FButtons.push_back(button);
    }
    bar->addStretch(1);
    topLayout->addLayout(bar);
    FSplitter->addWidget(top);
    FPages = new QTabWidget(FSplitter);
    FPages->setObjectName(QStringLiteral("tbPages"));
    if (QWidget* df = FRun.DataForm()) {
        df->setParent(FPages);
        FPages->addTab(df, df->windowTitle().isEmpty() ? QStringLiteral("Data") : df->windowTitle());
    }
    // A year's layout with a data form of its own takes the old one's tab.
    FRun.OnDataFormChanged = [this](QWidget* old, QWidget* made) {
        const int at = old ? FPages->indexOf(old) : 0;
        if (made) {
            made->setParent(FPages);
            FPages->insertTab(std::max(at, 0), made, made->windowTitle().isEmpty() ? QStringLiteral("Data") : made->windowTitle());
        }
        if (old) {
            FPages->removeTab(FPages->indexOf(old));
            old->deleteLater();
        }
    };
    FPreview = new TReportPreview(FPages);
    FPreview->setObjectName(QStringLiteral("Preview"));
    FPages->addTab(FPreview, QStringLiteral("Preview"));
    FSplitter->addWidget(FPages);
    FSplitter->setStretchFactor(FSplitter->indexOf(FPages), 1);
    layout->addWidget(FSplitter, 1);
    connect(FSplitter, &QSplitter::splitterMoved, this, [this] { FUserSized = true; });

    connect(FButtons[0], &QPushButton::clicked, this, [this] {
        TDialogs::Guard([this] {
            ShowPreview();
            // A report without a printed form is read on its data page.
            FPages->setCurrentWidget(FRun.HasTemplate() || !DataForm() ? static_cast<QWidget*>(FPreview) : DataForm());
        });
    });
    connect(FPages, &QTabWidget::currentChanged, this, [this](int index) {
        if (FDataFormBehind && DataForm() && FPages->widget(index) == DataForm())
            TDialogs::Guard([this] { RunDataForm(); });
    });
    connect(FButtons[1], &QPushButton::clicked, this, [this] {
        TDialogs::Guard([this] {
            QPrinter printer(QPrinter::HighResolution);
            TReportPrinter::Apply(printer);
            QPrintDialog dialog(&printer, this);
            dialog.setWindowTitle(QStringLiteral("Print"));
            if (dialog.exec() != QDialog::Accepted)
                return;
            Print(printer);
        });
    });
    connect(FButtons[2], &QPushButton::clicked, this, [this] {
        TDialogs::Guard([this] {
            TDBRegistryFolder folder(Broker() ? Broker()->GetConnection() : nullptr);
            const QString chosen = TFolderPicker::Choose(QStringLiteral("Batch Export"), folder.Read());
            if (chosen.isEmpty())
                return;
            folder.Write(chosen);
            const TReportBatchResult r = BatchExport(chosen);
            if (!r.Ok())
                throw EUserError(QStringLiteral("Batch export stopped at %1: %2").arg(r.FailedAt, r.Error));
        });
    });
    // Untitled until its run names it: a document host names it by what
    // opened it meanwhile.
}

QString TReportWindow::ReportName() const
{
    // The report's own name: its data form's caption, else its parameter
    // form's, else its template's.
    for (QWidget* form : { const_cast<TReportRun&>(FRun).DataForm(), const_cast<TReportRun&>(FRun).ParamForm() })
        if (form && !form->windowTitle().isEmpty())
            return form->windowTitle();
    if (TReportTemplates::Contains(FRun.Setup()->ReportID()))
        return TReportTemplates::Get(FRun.Setup()->ReportID()).Name;
    return QStringLiteral("Report");
}

void TReportWindow::ShowTitle(const IDataProcessorPtr& dp)
{
    // "Income Tax CP 8D - 2024": the report and what its run is of.
    const QString name = ReportName(), run = dp ? dp->GetTitle() : QString();
    setWindowTitle(run.isEmpty() || run == name ? name : QStringLiteral("%1 - %2").arg(name, run));
    FPreview->SetDocumentName(windowTitle());
}

void TReportWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (FUserSized || !FParams)
        return;
    // Until the user drags the handle: the parameters as tall as they need,
    // up to two fifths of the window; the pages take the rest.
    const int total = FSplitter->height();
    if (total <= 0)
        return;
    const int needed = std::max(FParams->widget()->sizeHint().height(), int(FButtons.size()) * FButtons[0]->sizeHint().height()) + 4;
    const int params = std::min(needed, total * 2 / 5);
    const QSignalBlocker quiet(FSplitter);
    FSplitter->setSizes({ params, total - params });
}

IDataProcessorBrokerPtr TReportWindow::Broker() const
{
    if (FBroker)
        return FBroker;
    if (const auto broker = TAppSession::Broker())
        return DataProcessorBrokerOf(*broker);
    return nullptr;
}

TAccessRight TReportWindow::Access() const
{
    if (FAccess)
        return *FAccess;
    const auto broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    return TAccessRight(broker->GetSession());
}

void TReportWindow::Run()
{
    if (FBroker && FAccess)
        return Run(FBroker, *FAccess);
    const auto broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    const IDataProcessorPtr dp = FRun.Execute(DataProcessorBrokerOf(*broker), TAccessRight(broker->GetSession()));
    FDataFormBehind = false;
    FRanAtOpen = false;
    ShowTitle(dp);
    if (FRun.HasTemplate())
        FPreview->SetReport(FRun.Template(), dp);
}

void TReportWindow::RunDataForm()
{
    const bool sameValues = FDataFormBehind ? FRun.ValuesOnScreen() == FPreviewValues : FRun.ShowsValuesOnScreen();
    if (FRun.DataProcessor() && !FDataFormBehind && sameValues)
        return;
    // The same pages, now of the whole run: the one the clerk read stays;
    // a run of other values starts on its first page.
    const int page = sameValues ? FPreview->CurrentPage() : 0;
    Run();
    FPreview->ShowPage(page);
}

void TReportWindow::RunAtOpen()
{
    if (FRun.DataProcessor() || FExporting)
        return;
    Run();
    FRanAtOpen = true;
}

void TReportWindow::RunAgain()
{
    const int page = FPreview->CurrentPage();
    Run();
    FPreview->ShowPage(page);
}

void TReportWindow::RunAgainOf(QWidget* dataForm)
{
    for (QWidget* w = dataForm ? dataForm->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* window = qobject_cast<TReportWindow*>(w)) {
            window->RunAgain();
            return;
        }
}

void TReportWindow::RunDataFormOf(QWidget* dataForm)
{
    for (QWidget* w = dataForm ? dataForm->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* window = qobject_cast<TReportWindow*>(w)) {
            window->RunDataForm();
            return;
        }
}

QString TReportWindow::TitleOf(const QWidget* dataForm)
{
    for (const QWidget* w = dataForm ? dataForm->parentWidget() : nullptr; w; w = w->parentWidget())
        if (const auto* window = qobject_cast<const TReportWindow*>(w); window && !window->windowTitle().isEmpty())
            return window->windowTitle();
    return dataForm ? dataForm->windowTitle() : QString();
}

void TReportWindow::UseCompany(const IDataProcessorBrokerPtr& broker, const TAccessRight& access)
{
    const TAccessRight user = access; // may be the one kept, replaced below
    FBroker = broker;
    FAccess.reset();
    FAccess.emplace(user);
}

void TReportWindow::ShowPreview(const IDataProcessorBrokerPtr& broker, const TAccessRight& access)
{
    UseCompany(broker, access);
    ShowPreview();
}

void TReportWindow::Run(const IDataProcessorBrokerPtr& broker, const TAccessRight& access)
{
    UseCompany(broker, access);
    const TAccessRight user = *FAccess;
    const IDataProcessorPtr dp = FRun.Execute(broker, user);
    FDataFormBehind = false;
    FRanAtOpen = false;
    ShowTitle(dp);
    if (FRun.HasTemplate())
        FPreview->SetReport(FRun.Template(), dp);
}

bool TReportWindow::PrintsByBatches()
{
    return !dynamic_cast<IVisitor_DataProcessor_Creator*>(FRun.SettledDataForm()) && FRun.HasTemplate()
        && ReportPrintsByBatches(*FRun.Prepare(Access()), FRun.Template());
}

void TReportWindow::ShowPreview()
{
    if (!PrintsByBatches())
        return Run();
    const IDataProcessorBrokerPtr broker = Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    // The preview's own thread reads on a connection of its own, as the
    // same user, his employees alone.
    const auto connection = [params = TFBDatabase::ParamsOf(broker->GetConnection()), view = broker->GetEmployeeView()] {
        return TDataProcessorBroker::New(TFBDatabase::Open(params), view);
    };
    FPreviewValues = FRun.ValuesOnScreen();
    const IDataProcessorPtr order = FPreview->SetReportByBatches(FRun.Template(), FRun.PreparedProcessors(Access()), broker, connection);
    ShowTitle(order);
    FDataFormBehind = DataForm() != nullptr;
    FRanAtOpen = false;
    FPages->setCurrentWidget(FPreview);
}

int TReportWindow::Print(QPrinter& printer)
{
    // A report that prints by batches of employees never holds every row;
    // one whose print follows its data form is laid out there first, whole.
    if (!dynamic_cast<IVisitor_DataProcessor_Creator*>(FRun.SettledDataForm()) && FRun.HasTemplate()) {
        const TReportTemplate aTemplate = FRun.Template();
        if (ReportPrintsByBatches(*FRun.Prepare(Access()), aTemplate)) {
            const IDataProcessorBrokerPtr broker = Broker();
            if (!broker)
                throw EUserError(QStringLiteral("No company is open"));
            printer.setFullPage(true);
            SetReportPage(printer, aTemplate);
            bool titled = false;
            // A print of tens of thousands of employees takes minutes: the
            // clerk sees how far it has come, the window repainted between
            // batches.
            const std::shared_ptr<IProgressSink> progress = TProgressWindows::New(this);
            progress->Begin(QStringLiteral("Print"));
            const auto end = qScopeGuard([&progress] { progress->End(); });
            const auto count = [](int n) { return FormatFloat(QStringLiteral(",0"), Exact(n)); };
            // Named for its run, as the first batch's run names it, before
            // the printer takes its first page.
            return PrintReportByBatches([this] { return FRun.Prepare(Access()); }, broker, aTemplate, printer, kReportBatchEmployees,
                [&](const IDataProcessorPtr& dp) {
                    if (!titled) {
                        ShowTitle(dp);
                        printer.setDocName(windowTitle());
                        titled = true;
                    }
                },
                [&](int first, int last, int total) {
                    progress->SetText(QStringLiteral("Printing employees %1 to %2 of %3").arg(count(first), count(last), count(total)));
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                });
        }
    }
    Run();
    printer.setFullPage(true);
    printer.setDocName(windowTitle());
    const TReportTemplate aTemplate = FRun.Template();
    TReportRenderer renderer(aTemplate, FRun.DataProcessor()->GetDataItems());
    if (renderer.PageCount() == 0)
        throw EUserError(renderer.EmptyText());
    SetReportPage(printer, aTemplate);
    return renderer.Print(printer);
}

void TReportWindow::SetBusy(bool busy)
{
    FExporting = busy;
    for (QPushButton* button : FButtons)
        button->setEnabled(!busy);
}

TReportBatchResult TReportWindow::BatchExport(const QString& folder, const QString& splitField)
{
    if (FExporting)
        throw EUserError(QStringLiteral("A batch export is running"));
    const IDataProcessorBrokerPtr broker = Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    // A report whose print follows its data form (the columns shown, their
    // captions) is laid out there for the values on screen first, as
    // Preview lays it out: the files print what the preview would.
    if (dynamic_cast<IVisitor_DataProcessor_Creator*>(FRun.SettledDataForm()))
        Run();
    // Everything the export needs is taken here, on this thread: the
    // processor with the values on screen, the template of the layout they
    // chose and a connection of its own. The worker holds only these.
    const std::function<IDataProcessorPtr()> processors = FRun.PreparedProcessors(Access());
    const IDataProcessorPtr processor = processors();
    TReportTemplate aTemplate = FRun.Template();
    // One file of a report that prints by batches of employees is written
    // so, never holding every row, as Print... prints it.
    const bool byBatches = !dynamic_cast<IVisitor_DataProcessor_Creator*>(FRun.SettledDataForm()) && ReportPrintsByBatches(*processor, aTemplate);
    const auto batch = std::make_shared<TReportBatch>(processor,
        TFBDatabase::Open(TFBDatabase::ParamsOf(broker->GetConnection())), broker->GetEmployeeView(), std::move(aTemplate),
        splitField, folder);
    if (byBatches)
        batch->ByBatches(processors);
    SetBusy(true);
    // Over, well or not: the buttons come back, and a close asked for
    // meanwhile is done.
    const auto finish = [this] {
        SetBusy(false);
        if (FCloseAfterExport) {
            FCloseAfterExport = false;
            close();
        }
    };
    TReportBatchResult result;
    const bool user = TProgressTextDialog::HasUser();
    {
        TProgressTextDialog dialog(QStringLiteral("Batch Export"), this);
        dialog.setWindowModality(Qt::WindowModal);
        if (user)
            dialog.show();
        try {
            auto plan = std::make_shared<TReportBatchPlan>();
            dialog.AddLine(QStringLiteral("Reading the report for the values chosen..."));
            dialog.Execute([batch](IProgressSink&) { batch->Run(); });
            IVisitor_DataProcessorPtr visitor;
            if (auto* creator = dynamic_cast<IVisitor_DataProcessor_Creator*>(DataForm()))
                visitor = creator->New_Visitor_DataProcessor();
            *plan = batch->Plan(visitor);
            dialog.AddLine(QStringLiteral("%1 file(s) to write.").arg(plan->Files.size()));
            const QStringList existing = batch->Existing();
            const auto dialogs = TDialogs::Current();
            if (!existing.isEmpty()
                && !(dialogs
                    && dialogs->Ask(TQuestionKind::Confirmation,
                           QStringLiteral("%1 of the files to write are in %2 already (%3). Replace them?")
                               .arg(existing.size())
                               .arg(QDir::toNativeSeparators(folder), ReportBatchNames(existing)),
                           qb_Yes | qb_No)
                        == qb_Yes)) {
                result = plan->Result;
                result.Kept = existing;
            } else {
                auto written = std::make_shared<TReportBatchResult>();
                dialog.Execute([batch, written](IProgressSink&) { *written = batch->Write(); });
                result = *written;
            }
            for (const QString& line : result.Lines())
                dialog.AddLine(line);
            QCoreApplication::processEvents();
        } catch (...) {
            if (user)
                dialog.exec();
            finish();
            throw;
        }
        if (user)
            dialog.exec();
    }
    // A window that shows nothing yet shows what the export read, as a
    // preview of those values would (a report drawn by batches read none of
    // its rows to show); one that shows a preview keeps it.
    if ((!FRun.DataProcessor() || FRanAtOpen) && batch->HoldsEveryRow()) {
        // A preview by blocks of the same values stays; the data form it
        // left behind is shown the export's run.
        const bool byBlocks = FDataFormBehind;
        FRun.Show(batch->Processor());
        FDataFormBehind = false;
        FRanAtOpen = false;
        ShowTitle(batch->Processor());
        if (FRun.HasTemplate() && !byBlocks)
            FPreview->SetReport(FRun.Template(), batch->Processor());
    }
    finish();
    return result;
}

void TReportWindow::closeEvent(QCloseEvent* event)
{
    if (FExporting) {
        FCloseAfterExport = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

TReportWindow* TReportWindow::NewReportWindow(const QString& windowID, const IReportSetupPtr& setup, const TCatalog_ValuesPtr& opening,
    const IInterfacePtr& app, bool runAtOnce)
{
    auto* window = new TReportWindow(setup, opening);
    if (runAtOnce)
        TDialogs::Guard([window] { window->ShowPreview(); });
    // The opener may name a window its run has not named yet (the program
    // names it by its menu item); one it leaves untitled takes its report's
    // name, never the ID it is kept under.
    QMetaObject::invokeMethod(
        window,
        [window] {
            if (window->windowTitle().isEmpty())
                window->setWindowTitle(window->ReportName());
        },
        Qt::QueuedConnection);
    // Every report opens one way: a document of the program's window,
    // whoever opens it.
    if (const auto documents = Supports<IAppDocuments>(app))
        if (documents->AddDocument(windowID, window))
            return window;
    TAppDocuments::Show(windowID, window);
    return window;
}
