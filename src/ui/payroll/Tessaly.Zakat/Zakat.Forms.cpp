/*
 * Lets the user complete a zakat document's header and writes its export file to a chosen folder.
 * SetZakatFormat has to come first: it keeps a pointer to the caller's document and embeds the
 * option frame that the form catalog holds for the header's ID. Save then copies the frame's
 * marked values into that same document, runs the export inside the progress dialog and stores the
 * result. Since only a pointer is kept, the document has to outlive its use by the dialog. The
 * folder is remembered through TDBRegistryFolder, which fills the box when the next dialog opens.
 */
#include "Zakat.Forms.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Clock.h"
#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Export.Save.h"
#include "Form.Catalog.h"
#include "Payroll.ResStr.Export.h"
#include "Report.Dialogs.h"
#include "UI.Icons.h"
#include "Zakat.Factory.h"

namespace {
// Takes the session's working date, and falls back to the clock's today both when there is no
// session and when its date is null.
TDateTime ZakatWorkingDate()
{
    if (const auto session = TAppSession::Current())
        if (const TDateTime d = session->WorkingDate(); !d.IsNull())
            return d;
    return TAppClock::Today();
}

// The object name lets the edit be found from outside by findChild; the length limit cuts longer
// text, typed or pasted. The parent owns the edit.
QLineEdit* ZakatEdit(QWidget* parent, const char* name, int max)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(max);
    return e;
}
} // namespace

// The caption is kept as the window title, which TfmZakat::SetZakatFormat reads back to title the
// whole dialog.
TZakatFrame::TZakatFrame(QWidget* owner, const QString& caption)
    : QWidget(owner)
{
    setWindowTitle(caption);
}

// This frame and the next three add no controls and differ only in their caption.
TfmZakat_LZS::TfmZakat_LZS(QWidget* owner)
    : TZakatFrame(owner, QStringLiteral("Lembaga Zakat Selangor"))
{
}

TfmZakat_CIBBMY::TfmZakat_CIBBMY(QWidget* owner)
    : TZakatFrame(owner, QStringLiteral("CIMB Bank"))
{
}

TfmZakat_ARBKMY::TfmZakat_ARBKMY(QWidget* owner)
    : TZakatFrame(owner, QStringLiteral("Ambank"))
{
}

TfmZakat_MFBBMY::TfmZakat_MFBBMY(QWidget* owner)
    : TZakatFrame(owner, QStringLiteral("Alliance Bank"))
{
}

TfmZakat_MBBEMY::TfmZakat_MBBEMY(QWidget* owner)
    : TZakatFrame(owner, QStringLiteral("Maybank"))
{
    auto* f = new QFormLayout(this);
    f->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FStatutoryBodyType = new QComboBox(this);
    FStatutoryBodyType->setObjectName(QStringLiteral("edStatutoryBodyType"));
    // The number beside each text is the item's data, and MarkedValues sends that number, not the
    // row: the second entry gives 7 although its index is 1. Entries can be reordered as long as
    // each keeps its number.
    FStatutoryBodyType->addItem(QStringLiteral("Zakat (Kuala Lumpur)"), 6);
    FStatutoryBodyType->addItem(QStringLiteral("Zakat (Negeri Sembilan)"), 7);
    FStatutoryBodyType->addItem(QStringLiteral("Zakat (Selangor)"), 8);
    f->addRow(QStringLiteral("Statutory Body Type"), FStatutoryBodyType);
    FCorporateID = ZakatEdit(this, "edCorporateID", 30);
    auto* corporate = new QWidget(this);
    auto* h = new QHBoxLayout(corporate);
    h->setContentsMargins(0, 0, 0, 0);
    // The edit takes all the spare width and the note keeps its own. Adding the edit to this
    // layout also moves it from the frame to the inner widget.
    h->addWidget(FCorporateID, 1);
    auto* note = new QLabel(QStringLiteral("Corporate code will be given by bank."), corporate);
    note->setStyleSheet(QStringLiteral("color: #1f5fbf;"));
    h->addWidget(note);
    f->addRow(QStringLiteral("Corporate Code"), corporate);
    FBankAccNo = ZakatEdit(this, "edBankAccNo", 20);
    // The pattern takes digits only but also matches nothing at all, so the account number may
    // stay blank.
    FBankAccNo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), FBankAccNo));
    f->addRow(QStringLiteral("Account No."), FBankAccNo);
    // The display format affects only what is shown; MarkedValues reads the date itself.
    FValueDate = new QDateEdit(ZakatWorkingDate().ToDate(), this);
    FValueDate->setObjectName(QStringLiteral("edValueDate"));
    FValueDate->setCalendarPopup(true);
    FValueDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    f->addRow(QStringLiteral("Value Date"), FValueDate);
    FClientBatchID = ZakatEdit(this, "edClientBatchID", 10);
    f->addRow(QStringLiteral("Client Batch ID"), FClientBatchID);
    FDebitReference = ZakatEdit(this, "edDebitReference", 55);
    f->addRow(QStringLiteral("Debit Reference"), FDebitReference);
    FDebitDescription = ZakatEdit(this, "edDebitDescription", 55);
    f->addRow(QStringLiteral("Debit Description"), FDebitDescription);
}

// Reads the controls at the moment of the call. Save passes each name on to SetZakatHeaderField,
// so a name here has to match the header field it fills.
std::vector<std::pair<Zakat::ZakatAttribute, TVariant>> TfmZakat_MBBEMY::MarkedValues() const
{
    using Zakat::ZakatAttribute;
    // What a paste put past the validator keeps its digits only.
    QString account = FBankAccNo->text();
    // For example, 12-34 5 becomes 12345.
    account.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return {
        { ZakatAttribute(QStringLiteral("StatutoryBodyType")), TVariant(FStatutoryBodyType->currentData().toInt()) },
        { ZakatAttribute(QStringLiteral("CorporateID")), TVariant(FCorporateID->text()) },
        { ZakatAttribute(QStringLiteral("BankAccNo")), TVariant(account) },
        { ZakatAttribute(QStringLiteral("ValueDate")), TVariant(TDateTime::FromDate(FValueDate->date())) },
        { ZakatAttribute(QStringLiteral("ClientBatchID")), TVariant(FClientBatchID->text()) },
        { ZakatAttribute(QStringLiteral("DebitReference")), TVariant(FDebitReference->text()) },
        { ZakatAttribute(QStringLiteral("DebitDescription")), TVariant(FDebitDescription->text()) },
    };
}

// ---------------------------------------------------------------- dialog

TfmZakat::TfmZakat(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("fmZakat"));
    setWindowTitle(QStringLiteral("Zakat"));
    auto* v = new QVBoxLayout(this);
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* h = new QHBoxLayout(bottom);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("Save To"), bottom));
    FDir = new QLineEdit(bottom);
    FDir->setObjectName(QStringLiteral("edDir"));
    FDir->setText(TDBRegistryFolder().Read());
    h->addWidget(FDir, 1);
    auto* browse = new QToolButton(bottom);
    browse->setObjectName(QStringLiteral("btnSelectDir"));
    browse->setText(QStringLiteral("..."));
    browse->setToolTip(QStringLiteral("Choose the folder"));
    h->addWidget(browse);
    auto* save = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("EDIT.SAVEDOC")), QStringLiteral("Save"), bottom);
    save->setObjectName(QStringLiteral("btnSave"));
    h->addWidget(save);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), bottom);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    h->addWidget(cancel);
    // The stretch keeps the bottom row down while no frame is embedded. SetZakatFormat inserts the
    // frame at index 0, above both.
    v->addStretch(1);
    v->addWidget(bottom);
    // Save reports its refusals by throwing EUserError, and Qt does not support exceptions that
    // leave a slot, so the work runs inside TDialogs::Guard.
    connect(browse, &QToolButton::clicked, this, [this] { TDialogs::Guard([this] { SelectDir(); }); });
    connect(save, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Save(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(594, 291);
}

void TfmZakat::SetZakatFormat(Zakat::TZakatFormat& value)
{
    FZakatFormat = &value;
    // The header's ID picks the frame: MBBEMY looks up Zakat.MBBEMY.Form. An ID with no registered
    // form is refused before the present frame is touched.
    const QString id = QStringLiteral("Zakat.%1.Form").arg(value.Header().ID);
    if (!TFormClassCatalog::Get(id))
        throw EUserError(QStringLiteral("The zakat format %1 is not available").arg(value.Header().ID));
    // Deleting a widget also takes it out of the layout, so a second call replaces the frame
    // instead of stacking another. On the first call the pointer is null and nothing happens.
    delete FForm;
    // The cast gives null when the registered class is not a TZakatFrame, and that is refused with
    // the same message.
    FForm = qobject_cast<TZakatFrame*>(TFormClassCatalog::New(id, this));
    if (!FForm)
        throw EUserError(QStringLiteral("The zakat format %1 is not available").arg(value.Header().ID));
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, FForm, 1);
    setWindowTitle(FForm->windowTitle());
    FForm->show();
    // The width never falls below 594: a frame hinting 500 gives 594, one hinting 600 gives 624.
    // The height is the frame's hint plus 75.
    resize(std::max(594, FForm->sizeHint().width() + 24), FForm->sizeHint().height() + 75);
}

void TfmZakat::SelectDir()
{
    // An empty answer leaves both the box and the remembered folder alone. A chosen folder is
    // remembered at once, even if nothing is saved afterwards.
    const QString folder = TFolderPicker::Choose(QStringLiteral("Save To"), FDir->text());
    if (folder.isEmpty())
        return;
    FDir->setText(folder);
    TDBRegistryFolder().Write(folder);
}

QStringList TfmZakat::Save()
{
    if (!FZakatFormat || !FForm)
        throw EUserError(QStringLiteral("Zakat was given no document"));
    // This writes into the caller's document, which keeps the values even if a later step throws.
    for (const auto& [attribute, value] : FForm->MarkedValues())
        Zakat::SetZakatHeaderField(FZakatFormat->Header(), attribute, value);
    // The folder comes from the box, so a typed path counts as well as a picked one, and it is
    // checked before the export starts.
    const QString folder = TFolderPicker::Checked(FDir->text());
    const Zakat::TZakatFormat& document = *FZakatFormat;
    QString saved;
    const QStringList lines = TProgressTextDialog::Run(LoadResString(rc_CreateFile), [&](IProgressSink& sink) {
        const TExportFile file = Zakat::TExport_ZIF_Factory::New(document)->Execute();
        for (const QString& line : file.Status.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            sink.SetText(line);
        // With no successful entry no file is written and saved stays empty. Errors alone do not
        // prevent the file: 3 successes and 1 error still save it.
        if (file.SuccessCount <= 0) {
            sink.SetText(TProgressTextDialog::SavedLine(0, 0, QString()));
            return;
        }
        saved = SaveExportFile(folder, file.FileName, file.Data);
        sink.SetText(TProgressTextDialog::SavedLine(file.SuccessCount, file.ErrorCount, saved));
    });
    // The path and the folder are recorded only after a file was really written, so a run that
    // saves nothing keeps the earlier ones.
    if (!saved.isEmpty()) {
        FSavedPath = saved;
        TDBRegistryFolder().Write(folder);
    }
    return lines;
}
