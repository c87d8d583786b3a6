/*
 * Takes a zakat document, shows the option frame registered for its format and writes the export
 * file from what the user entered. The document arrives through SetElement, which unwraps it, or
 * directly through SetZakatFormat; one of them has to run before Save. Frame and dialog meet only
 * in MarkedValues, a list of header field names and values that Save copies into the document
 * before exporting. The folder row, the click handling and the run of the writer come from the
 * base form TContribWriteForm.
 */
#include "Zakat.Write.Forms.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "DataSnap.Session.h"
#include "Form.Catalog.h"
#include "Options.h"
#include "Zakat.Factory.h"
#include "App.Session.h"
#include "Date.Edit.h"

namespace {
// Gives the edit a name to be found by and a length limit that also cuts pasted text; the parent
// owns it.
QLineEdit* ZakatEdit(QWidget* parent, const char* name, int max)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(max);
    return e;
}
} // namespace

// SetZakatFormat reads this title back and gives it to the dialog.
TZakatFrame::TZakatFrame(QWidget* owner, const QString& caption)
    : QWidget(owner)
{
    setWindowTitle(caption);
}

// This frame and the next three have no controls and inherit the empty MarkedValues, so Save
// changes nothing in the header for them.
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
    // MarkedValues sends the number attached to the entry, not its position: the first entry gives
    // 6, not 0. A new entry needs its own number.
    FStatutoryBodyType->addItem(QStringLiteral("Zakat (Kuala Lumpur)"), 6);
    FStatutoryBodyType->addItem(QStringLiteral("Zakat (Negeri Sembilan)"), 7);
    FStatutoryBodyType->addItem(QStringLiteral("Zakat (Selangor)"), 8);
    f->addRow(QStringLiteral("Statutory Body Type"), FStatutoryBodyType);
    FCorporateID = ZakatEdit(this, "edCorporateID", 30);
    auto* corporate = new QWidget(this);
    auto* h = new QHBoxLayout(corporate);
    h->setContentsMargins(0, 0, 0, 0);
    // Only the edit stretches; the note beside it stays at its natural width.
    h->addWidget(FCorporateID, 1);
    auto* note = new QLabel(QStringLiteral("Corporate code will be given by bank."), corporate);
    note->setStyleSheet(QStringLiteral("color: #1f5fbf;"));
    h->addWidget(note);
    f->addRow(QStringLiteral("Corporate Code"), corporate);
    FBankAccNo = ZakatEdit(this, "edBankAccNo", 20);
    // Blank input matches this pattern too, so the account number is not forced.
    FBankAccNo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), FBankAccNo));
    f->addRow(QStringLiteral("Account No."), FBankAccNo);
    // Starts at the session's working date. The display format changes only the look, as
    // MarkedValues takes the date and not the text.
    FValueDate = new TDateEdit(TAppSession::WorkingDate().ToDate(), this);
    FValueDate->setObjectName(QStringLiteral("edValueDate"));
    FValueDate->setCalendarPopup(true);
    FValueDate->setDisplayFormat(TDisplayFormat::Date());
    f->addRow(QStringLiteral("Value Date"), FValueDate);
    FClientBatchID = ZakatEdit(this, "edClientBatchID", 10);
    f->addRow(QStringLiteral("Client Batch ID"), FClientBatchID);
    FDebitReference = ZakatEdit(this, "edDebitReference", 55);
    f->addRow(QStringLiteral("Debit Reference"), FDebitReference);
    FDebitDescription = ZakatEdit(this, "edDebitDescription", 55);
    f->addRow(QStringLiteral("Debit Description"), FDebitDescription);
}

// The names have to match what SetZakatHeaderField accepts, since Save passes them on unchanged.
// Texts go out as entered, except the account number.
std::vector<std::pair<Zakat::ZakatAttribute, TVariant>> TfmZakat_MBBEMY::MarkedValues() const
{
    using Zakat::ZakatAttribute;
    // What a paste put past the validator keeps its digits only.
    QString account = FBankAccNo->text();
    // Spaces and dashes go too: 5140 12-3 becomes 5140123.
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
    : TContribWriteForm(owner, QStringLiteral("Zakat"))
{
    setObjectName(QStringLiteral("fmZakat"));
    auto* v = new QVBoxLayout(this);
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("btnSave"));
    // The stretch holds the folder row at the bottom until a frame is inserted above it at index
    // 0.
    v->addStretch(1);
    v->addWidget(FolderRow(save));
    OnClick(save, [this] { Save(); });
    resize(594, 291);
}

void TfmZakat::SetElement(const IInterfacePtr& element)
{
    // The document is passed on by reference and SetZakatFormat keeps its address, so it has to
    // stay alive until the last Save.
    VisitElement<Zakat::TZakatFormat>(element, [this](Zakat::TZakatFormat& d) { SetZakatFormat(d); });
}

void TfmZakat::SetZakatFormat(Zakat::TZakatFormat& value)
{
    FZakatFormat = &value;
    // An ID of LZS asks the catalog for Zakat.LZS.Form. The lookup comes before the delete, so an
    // unknown format does not destroy the present frame.
    const QString id = QStringLiteral("Zakat.%1.Form").arg(value.Header().ID);
    if (!TFormClassCatalog::Get(id))
        throw EUserError(QStringLiteral("The zakat format %1 is not available").arg(value.Header().ID));
    // Only one frame exists at a time; its deletion also removes it from the layout.
    delete FForm;
    FForm = qobject_cast<TZakatFrame*>(TFormClassCatalog::New(id, this));
    // Null here means that the registered form is not a TZakatFrame, without which Save would have
    // no marked values to read.
    if (!FForm)
        throw EUserError(QStringLiteral("The zakat format %1 is not available").arg(value.Header().ID));
    // The cast relies on the constructor having installed a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, FForm, 1);
    setWindowTitle(FForm->windowTitle());
    ShowHashNotice(value.Header().ID);
    FForm->show();
    // At least 594 wide: a hint of 580 gives 604, while one of 560 stays at 594.
    resize(std::max(594, FForm->sizeHint().width() + 24), FForm->sizeHint().height() + 75);
}

QStringList TfmZakat::Save()
{
    // Both are needed: the frame supplies the values and the document receives them.
    if (!FZakatFormat || !FForm)
        throw EUserError(QStringLiteral("Zakat was given no document"));
    // The header has to be filled before the writer runs, because the export reads the same
    // document. The values stay in it afterwards.
    for (const auto& [attribute, value] : FForm->MarkedValues())
        Zakat::SetZakatHeaderField(FZakatFormat->Header(), attribute, value);
    const Zakat::TZakatFormat& document = *FZakatFormat;
    // The writer is created inside the callback and lives until Execute has returned its file by
    // value, so each Save starts with a new one.
    return RunWriter([&] { return Zakat::TExport_ZIF_Factory::New(document)->Execute(); });
}
