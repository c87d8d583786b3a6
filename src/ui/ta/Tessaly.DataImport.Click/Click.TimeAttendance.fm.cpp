/*
 * Reads a zipped export into tabbed preview grids and writes its records to the company on
 * request. Opening the archive leads to Load, which parses it with the current separator and text
 * delimiter and builds a grid for each page; changing either setting runs Load again on the open
 * archive. FPages, FModels and the tabs share one order, so an index into one serves the others.
 * Execute works on the pages of the last Load and leaves its refusals in their Errors, which
 * ShowErrors then copies into the grids.
 */
#include "Click.TimeAttendance.fm.h"

#include <QtCore/QLocale>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "App.ResStr.h"
#include "App.Session.h"
#include "DB.MemDataSet.h"
#include "Dialog.Service.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Payroll.ResStr.Common.h"
#include "Progress.Window.h"
#include "UI.Icons.h"

namespace {

// The data fields are named F0, F1 and so on, so this name cannot clash with them, whatever the
// file's header says.
constexpr const char* kClickReasonField = "ReasonOfError";

} // namespace

TfmClickTimeAttendance::TfmClickTimeAttendance(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("TfmClickTimeAttendance"));
    setWindowTitle(QStringLiteral("Click Time Attendance"));
    lbFile = new QLabel(QStringLiteral("Zip File"), this);
    edFile = new QLineEdit(this);
    edFile->setObjectName(QStringLiteral("edFile"));
    lbFile->setBuddy(edFile);
    btnSelectFile = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("File.Open")), QStringLiteral("Select File"), this);
    btnSelectFile->setObjectName(QStringLiteral("btnSelectFile"));
    btnOpen = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("File.Open")), QStringLiteral("Open"), this);
    btnOpen->setObjectName(QStringLiteral("btnOpen"));
    lbSeparator = new QLabel(QStringLiteral("Field Separator"), this);
    edSeparator = new QComboBox(this);
    edSeparator->setObjectName(QStringLiteral("edSeparator"));
    edSeparator->addItems({ QStringLiteral("Tab"), QStringLiteral("Semicolon"), QStringLiteral("Comma"), QStringLiteral("Space"), QStringLiteral("Other") });
    // Index 2 is Comma, the initial value of FDelimiter; the two must agree, as the member is
    // updated only by a change of the box.
    edSeparator->setCurrentIndex(2);
    lbSeparator->setBuddy(edSeparator);
    edOtherSeparator = new QLineEdit(this);
    edOtherSeparator->setObjectName(QStringLiteral("edOtherSeparator"));
    edOtherSeparator->setMaxLength(1);
    edOtherSeparator->setFixedWidth(40);
    edOtherSeparator->setVisible(false);
    lbTextDelimiter = new QLabel(QStringLiteral("Text Delimiter"), this);
    edTextDelimiter = new QComboBox(this);
    edTextDelimiter->setObjectName(QStringLiteral("edTextDelimiter"));
    edTextDelimiter->setEditable(true);
    edTextDelimiter->addItems({ QStringLiteral("\""), QStringLiteral("'") });
    // Matches the initial value of FTextDelimiter, for the same reason.
    edTextDelimiter->setCurrentText(QStringLiteral("\""));
    edTextDelimiter->setFixedWidth(60);
    lbTextDelimiter->setBuddy(edTextDelimiter);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::NoFrame);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    lbRows = new QLabel(this);
    lbRows->setObjectName(QStringLiteral("lbRows"));
    btnExecute = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("Edit.SaveDoc")), QStringLiteral("Execute"), this);
    btnExecute->setObjectName(QStringLiteral("btnExecute"));

    auto* top = new QGridLayout;
    top->addWidget(lbFile, 0, 0);
    top->addWidget(edFile, 0, 1, 1, 4);
    top->addWidget(btnSelectFile, 0, 5);
    top->addWidget(btnOpen, 0, 6);
    top->addWidget(lbSeparator, 1, 0);
    top->addWidget(edSeparator, 1, 1);
    top->addWidget(edOtherSeparator, 1, 2);
    top->addWidget(lbTextDelimiter, 1, 3, Qt::AlignRight);
    top->addWidget(edTextDelimiter, 1, 4, Qt::AlignLeft);
    top->setColumnStretch(4, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lbRows, 1);
    bottom->addWidget(btnExecute);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Panel1, 1);
    layout->addLayout(bottom);
    resize(585, 337);
    setMinimumSize(585, 337);

    connect(btnSelectFile, &QPushButton::clicked, this, [this] { btnSelectFileClick(); });
    // Qt does not support exceptions leaving a slot, so they are caught here. The handler itself
    // lets them through, to whoever calls it directly.
    connect(btnOpen, &QPushButton::clicked, this, [this] {
        try {
            btnOpenClick();
        } catch (const std::exception& e) {
            TDialogs::ShowException(e);
        }
    });
    connect(btnExecute, &QPushButton::clicked, this, [this] {
        try {
            btnExecuteClick();
        } catch (const std::exception& e) {
            TDialogs::ShowException(e);
        }
    });
    // A separator under which a file is no delimited text says so; the
    // pages read before it stay.
    const auto told = [](const std::function<void()>& change) {
        try {
            change();
        } catch (const std::exception& e) {
            TDialogs::ShowException(e);
        }
    };
    // Connected after the boxes got their defaults, so building the form triggers none of these
    // handlers.
    connect(edSeparator, &QComboBox::currentIndexChanged, this, [this, told] { told([this] { edSeparatorChange(); }); });
    connect(edOtherSeparator, &QLineEdit::textChanged, this, [this, told] { told([this] { edOtherSeparatorChange(); }); });
    connect(edTextDelimiter, &QComboBox::currentTextChanged, this, [this, told] { told([this] { edTextDelimiterChange(); }); });
}

TfmClickTimeAttendance::~TfmClickTimeAttendance() = default;

void TfmClickTimeAttendance::btnSelectFileClick()
{
    const QString file = TDialogs::Current()->ChooseFile(QStringLiteral("Zip File"), LoadResString(rc_FileFilter_Zip), false);
    // An empty answer keeps the path already entered.
    if (!file.isEmpty())
        edFile->setText(file);
}

// Fetches and opens the archive before Load, which needs it open. A failure in any of these steps
// propagates and the message on skipped files is not reached.
void TfmClickTimeAttendance::btnOpenClick()
{
    const QString text = edFile->text().trimmed();
    if (text.isEmpty()) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, LoadResString(rc_PleaseSpecifyZipFilePath));
        return;
    }
    FImport.Open(FImport.Fetch(text));
    Load();
    // Every data file passed over is named once, when the archive opens.
    if (!FSkipped.isEmpty())
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, FormatResString(rc_ClickSkipped, { FSkipped.join(u'\n') }));
}

// Deleting the tab widget also deletes the grids and the models they own. FModels holds plain
// pointers to those models, so it is emptied along with it and must not be used across a call of
// this.
void TfmClickTimeAttendance::ResetPageControl()
{
    FModels.clear();
    delete FPageControl;
    FPageControl = nullptr;
}

// Builds all pages anew from the open archive. Before an archive is open it does nothing, so a
// separator chosen early is merely remembered and takes effect at the first opening.
void TfmClickTimeAttendance::Load()
{
    if (!FImport.IsOpen())
        return;
    ResetPageControl();
    FPages.clear();
    FPageControl = new QTabWidget(Panel1);
    FPageControl->setObjectName(QStringLiteral("PageControl"));
    Panel1->layout()->addWidget(FPageControl);
    FSkipped.clear();
    {
        // The block limits the progress scope to the reading; it has ended by the time the grids
        // are built.
        const auto progress = TProgressWindows::New(this);
        const TProgressScope scope(*progress, windowTitle());
        FPages = FImport.Load(FDelimiter, FTextDelimiter, &FSkipped, progress.get());
    }
    // Each page gets a dataset with one text field per header column and the reason behind them. A
    // header of EMPLOYEE, CODE, POSTDATE, RATE gives F0 to F3, with the reason at index 4.
    for (const TClickPage& page : FPages) {
        auto rows = TMemDataSet::New(page.Key);
        TGridColumns columns;
        for (int i = 0; i < page.Header.size(); ++i) {
            // The field is named by position and the header text serves only as caption, so two
            // columns with the same heading still get distinct fields.
            const QString field = QStringLiteral("F%1").arg(i);
            rows->AddField({ field, TFieldType::String, 1000 });
            TGridColumn column;
            column.FieldName = field;
            column.Caption = page.Header[i].toUpper();
            columns.push_back(column);
        }
        rows->AddField({ QString::fromLatin1(kClickReasonField), TFieldType::String, 4000 });
        TGridColumn reason;
        reason.FieldName = QString::fromLatin1(kClickReasonField);
        reason.Caption = QStringLiteral("Reason of Error");
        // Room for the whole refusal a clerk has to read.
        reason.Width = 480;
        columns.push_back(reason);
        // Each row must have at least as many cells as the header and an entry of its own in
        // Errors, as both are indexed without a check.
        for (size_t r = 0; r < page.Rows.size(); ++r) {
            rows->Append();
            for (int i = 0; i < page.Header.size(); ++i)
                rows->SetValue(i, TVariant(page.Rows[r][i]));
            // The reason was added last, so its index equals the number of header columns.
            // ShowErrors relies on the same position.
            rows->SetValue(int(page.Header.size()), TVariant(page.Errors[int(r)]));
            rows->Post();
        }
        auto* grid = new TGridView(FPageControl);
        auto* model = new TDataSetGridModel(rows, grid);
        model->SetColumns(columns);
        model->SetReadOnly(true);
        const int reasonColumn = int(columns.size()) - 1;
        // The colour follows the reason cell's current text, so a refusal written later by
        // ShowErrors turns the row red, and an emptied reason takes the colour away. The column
        // index is captured by value because the column list ends with this pass of the loop.
        model->SetCellStyler([reasonColumn](const TGridModel& m, int row, int, TGridCellStyle& style) {
            if (!m.data(m.index(row, reasonColumn)).toString().isEmpty()) {
                style.Background = QColor(255, 0, 0);
                style.Foreground = QColor(255, 255, 255);
            }
        });
        grid->SetModel(model);
        grid->SetColumnsFitWidth(true);
        grid->SetHeaderAlignment(Qt::AlignCenter);
        FModels.push_back(model);
        FPageControl->addTab(grid, page.Key);
    }
    // Connected only once the tabs are there, so adding the first one does not trigger it; the
    // call below fills the label for the page shown at the start.
    connect(FPageControl, &QTabWidget::currentChanged, this, [this] { ShowRowCount(); });
    ShowRowCount();
}

// Tells the row count of the current page, or nothing when there is no page. The index is checked
// against FPages as well, since tabs and pages are separate lists.
void TfmClickTimeAttendance::ShowRowCount()
{
    const int at = FPageControl ? FPageControl->currentIndex() : -1;
    if (at < 0 || size_t(at) >= FPages.size()) {
        lbRows->clear();
        return;
    }
    const TClickPage& page = FPages[size_t(at)];
    const QLocale figures(QLocale::English);
    // The longer text appears only when the page holds fewer rows than its file: with 1,000 of
    // 1,250 rows loaded it names both figures, with 3 of 3 just the one.
    lbRows->setText(qint64(page.Rows.size()) < page.RowCount
            ? FormatResString(rc_ClickPageRowsShown, { figures.toString(page.RowCount), figures.toString(qint64(page.Rows.size())) })
            : FormatResString(rc_ClickPageRows, { figures.toString(page.RowCount) }));
}

// Writes each page's Errors into the reason field of its dataset. Empty reasons are written too,
// which clears marks left by an earlier run. Only the rows in the grid are visited, so a refusal
// further down the file gets no mark here.
void TfmClickTimeAttendance::ShowErrors()
{
    for (size_t p = 0; p < FPages.size() && p < FModels.size(); ++p) {
        const IMemDataSetPtr& rows = FModels[p]->Rows();
        const int reason = int(FPages[p].Header.size());
        rows->First();
        for (int r = 0; !rows->Eof(); ++r, rows->Next()) {
            rows->Edit();
            rows->SetValue(reason, TVariant(FPages[p].Errors[r]));
            rows->Post();
        }
        FModels[p]->Refresh();
    }
}

// Hands the pages to TClickImport::Execute and shows the outcome. Success is announced only when
// Execute returns true; it returns false, without an exception, when the user declines its
// question about records taken before.
void TfmClickTimeAttendance::btnExecuteClick()
{
    if (!FPageControl)
        return;
    const IDataSnapBrokerPtr broker = FBrokerFactory ? FBrokerFactory() : TAppSession::OwnBroker();
    // Stays -1 unless Execute names the page at fault, and then the current tab is left alone.
    int failedPage = -1;
    bool taken = false;
    qint64 written = 0;
    const auto progress = TProgressWindows::New(this);
    try {
        taken = TClickImport::Execute(FPages, FDelimiter, FTextDelimiter, broker, &failedPage, progress.get(), &written);
    } catch (...) {
        // The marks and the page at fault are put in place before the exception goes on, so they
        // are already set when the button's handler shows the message.
        ShowErrors();
        if (failedPage >= 0)
            FPageControl->setCurrentIndex(failedPage);
        throw;
    }
    // Runs after a declined import as well, so the grids match the Errors of this run.
    ShowErrors();
    if (taken)
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, FormatResString(rc_ClickImported, { QLocale(QLocale::English).toString(written) }));
}

// The first three entries map to the table, so index 1 gives a semicolon. Space and Other lie past
// it and give a space, as does no selection.
void TfmClickTimeAttendance::edSeparatorChange()
{
    static const QChar separators[] = { u'\t', u';', u',' };
    const int i = edSeparator->currentIndex();
    FDelimiter = i >= 0 && i < 3 ? separators[i] : u' ';
    // Other must remain the last entry, index 4 of the five, as the edit box for it is shown by
    // position.
    edOtherSeparator->setVisible(i == edSeparator->count() - 1);
    Load();
}

// The box accepts one character at most; when it is emptied the delimiter falls back to a space.
void TfmClickTimeAttendance::edOtherSeparatorChange()
{
    FDelimiter = edOtherSeparator->text().isEmpty() ? u' ' : edOtherSeparator->text().at(0);
    Load();
}

// The box is editable and may hold several characters, of which only the first counts. An empty
// text gives a space.
void TfmClickTimeAttendance::edTextDelimiterChange()
{
    FTextDelimiter = edTextDelimiter->currentText().isEmpty() ? u' ' : edTextDelimiter->currentText().at(0);
    Load();
}
