/*
 * Carries a month's tax deductions from the user's inputs to a file or a printed label. Each
 * parameter form collects the period and payment details and names the data processor for the
 * chosen year. The data form fills a CP39::TCP39 document from its rows and, once a format is
 * chosen, passes it to the write form. The authority's wizard keeps a pointer to the document it
 * is given, writes it through a catalog writer, and prints a disc label from editable fields.
 * CP39A reuses the CP39 data form under its own caption and document ID.
 */
#include "Tax.CP39.Forms.h"

#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "Contrib.Fill.h"
#include "Options.h"
#include "Payroll.Contrib.MY.Catalog.h"
#include "Payroll.Report.Groups.h"
#include "Report.FormSet.Screens.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Date.Edit.h"

// ---------------------------------------------------------------- parameters

void TCP39PaymentInputs::AddTo(TContribMonthPF& form, std::function<void(const QString&, QWidget*)> addRow)
{
    // The form owns these controls as their Qt parent; this object only points at them. The
    // pointers are null until AddTo has run, so both parameter forms call it in their
    // constructors, before Append can read them. Where a row goes is left to addRow.
    auto* heading = new QLabel(QStringLiteral("Payment Info"), &form);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    addRow(QString(), heading);
    FRef = new QLineEdit(&form);
    FRef->setObjectName(QStringLiteral("edRef"));
    FRef->setMinimumWidth(260);
    // The payment's reference as the other returns caption it.
    FRef->setPlaceholderText(QStringLiteral("Cheque or money order number"));
    addRow(QStringLiteral("Reference No.:"), FRef);
    FBankBranches = new QLineEdit(&form);
    FBankBranches->setObjectName(QStringLiteral("edBankBranches"));
    FBankBranches->setMinimumWidth(260);
    addRow(QStringLiteral("Bank Branches:"), FBankBranches);
    FPaymentDate = new TDateEdit(&form);
    FPaymentDate->setObjectName(QStringLiteral("edPaymentDate"));
    FPaymentDate->setCalendarPopup(true);
    FPaymentDate->setDisplayFormat(TDisplayFormat::Date());
    // The default comes from the session's working date, as do the arrears year and the label's
    // period further down, so that all of them start from the same day.
    FPaymentDate->setDate(TAppSession::WorkingDate().ToDate());
    addRow(QStringLiteral("Payment Date:"), FPaymentDate);
}

// Appends without clearing the list, so the period the caller put in stays in front. Text goes in
// as typed, and an input left blank still adds its entry, with an empty string.
void TCP39PaymentInputs::Append(std::vector<std::pair<QString, IValuePtr>>& params) const
{
    params.emplace_back(QStringLiteral("Ref"), TValueString::New(FRef->text()));
    params.emplace_back(QStringLiteral("BankBranches"), TValueString::New(FBankBranches->text()));
    params.emplace_back(QStringLiteral("PaymentDate"), TValueDate::New(TDateTime::FromDate(FPaymentDate->date())));
}

TPF_Tax_BorangCP39::TPF_Tax_BorangCP39(QWidget* owner)
    : TContribMonthPF(owner, QStringLiteral("Income Tax CP 39"))
{
    setObjectName(QStringLiteral("PF_Tax_BorangCP39"));
    FPayment.AddTo(*this, [this](const QString& label, QWidget* control) { AddRow(label, control); });
}

std::vector<std::pair<QString, IValuePtr>> TPF_Tax_BorangCP39::GetDataParams()
{
    std::vector<std::pair<QString, IValuePtr>> params { { QStringLiteral("Year"), TValueInteger::New(Year()->value()) },
        { QStringLiteral("Month"), TValueInteger::New(Month()->value()) } };
    FPayment.Append(params);
    return params;
}

void TPF_Tax_BorangCP39::OnGetReportSetup(IReportSetupPtr& setup)
{
    // The year is read when the setup is asked for, not when the form is built. 2008 still takes
    // Tax.BorangCP39.2008.DP and 2009 is the first to take Tax.BorangCP39.2009.DP.
    setup->SetDataProcessorID(Year()->value() > 2008 ? QStringLiteral("Tax.BorangCP39.2009.DP") : QStringLiteral("Tax.BorangCP39.2008.DP"));
}

TPF_Tax_BorangCP39A::TPF_Tax_BorangCP39A(QWidget* owner)
    : TContribMonthPF(owner, QStringLiteral("Income Tax CP 39A"))
{
    setObjectName(QStringLiteral("PF_Tax_BorangCP39A"));
    auto* arrears = new QLabel(QStringLiteral("Arrears"), this);
    QFont bold = arrears->font();
    bold.setBold(true);
    arrears->setFont(bold);
    AddRow(QString(), arrears);
    FPayYear = new QSpinBox(this);
    FPayYear->setObjectName(QStringLiteral("edPayYear"));
    // The range has to be set before the value: a new QSpinBox runs from 0 to 99 and setValue
    // clamps, so a year such as 2023 set first would be cut to 99.
    FPayYear->setRange(TPayrollProcessorFactory::FirstPayYear, TPayrollProcessorFactory::LastPayYear);
    FPayYear->setMinimumWidth(90);
    FPayMonth = new QSpinBox(this);
    FPayMonth->setObjectName(QStringLiteral("edPayMonth"));
    FPayMonth->setRange(1, 12);
    FPayMonth->setMinimumWidth(90);
    // Arrears are most often of the last month of the year before.
    FPayYear->setValue(TAppSession::WorkingDate().ToDate().year() - 1);
    // With a working date in 2024 the two boxes open at 2023 and 12.
    FPayMonth->setValue(12);
    AddRow(QStringLiteral("Pay Year:"), FPayYear);
    AddRow(QStringLiteral("Pay Month:"), FPayMonth);
    FPayment.AddTo(*this, [this](const QString& label, QWidget* control) { AddRow(label, control); });
    // The note is built after all the input rows because its height is taken from
    // FLayout->rowCount() at that moment. A row added later would lie below the span.
    auto* note = new QGroupBox(this);
    note->setObjectName(QStringLiteral("gbNote"));
    auto* v = new QVBoxLayout(note);
    auto* noteCaption = new QLabel(QStringLiteral("Note:"), note);
    noteCaption->setFont(bold);
    v->addWidget(noteCaption);
    auto* text = new QLabel(QStringLiteral("With effect from the Year of Assessment 2016, where gross income from an employment is receivable in "
                                           "respect of any particular period, it shall, when received, be taxed in the year in which it is received "
                                           "[Subsection 25(1) of ITA 1967]."),
        note);
    text->setWordWrap(true);
    text->setMinimumWidth(420);
    v->addWidget(text);
    // Beside the inputs, so that the form stays as short as the others.
    FLayout->addWidget(note, 0, 2, FLayout->rowCount(), 1, Qt::AlignTop);
}

std::vector<std::pair<QString, IValuePtr>> TPF_Tax_BorangCP39A::GetDataParams()
{
    // Year and Month are the return's own period, PayYear and PayMonth the month the arrears
    // belong to. The two pairs travel side by side under separate names, so neither replaces the
    // other.
    std::vector<std::pair<QString, IValuePtr>> params { { QStringLiteral("Year"), TValueInteger::New(Year()->value()) },
        { QStringLiteral("Month"), TValueInteger::New(Month()->value()) }, { QStringLiteral("PayYear"), TValueInteger::New(FPayYear->value()) },
        { QStringLiteral("PayMonth"), TValueInteger::New(FPayMonth->value()) } };
    FPayment.Append(params);
    return params;
}

void TPF_Tax_BorangCP39A::OnGetReportSetup(IReportSetupPtr& setup)
{
    // The choice follows the return's Year, not PayYear: arrears of December 2015 remitted in
    // January 2016 go to the 2016 processor, in line with the note on the form about tax falling
    // in the year of receipt.
    setup->SetDataProcessorID(Year()->value() > 2015 ? QStringLiteral("Tax.BorangCP39A.2016.DP") : QStringLiteral("Tax.BorangCP39A.2008.DP"));
}

// ---------------------------------------------------------------- data

TDF_Tax_BorangCP39::TDF_Tax_BorangCP39(QWidget* owner)
    : TDF_Tax_BorangCP39(owner, QStringLiteral("Income Tax CP 39"), QStringLiteral("CP39"))
{
}

// Both returns are built here. The document ID serves twice: it completes the object name, CP39A
// giving DF_Tax_BorangCP39A, and it is kept for filling the document.
TDF_Tax_BorangCP39::TDF_Tax_BorangCP39(QWidget* owner, const QString& caption, const QString& documentId)
    : TContribDF(owner, caption, { { "Employee", "Employee", false, false }, { "PCB", "PCBContribution", true }, { "CP38", "CP38Contribution", true } },
          QStringLiteral("Employee"), true)
    , FDocumentId(documentId)
{
    SetEmployerNumbers({ QStringLiteral("Tax_EmployerNo") });
    setObjectName(QStringLiteral("DF_Tax_Borang%1").arg(documentId));
}

void TDF_Tax_BorangCP39::DP_To_CP39(CP39::TCP39& doc) const
{
    // FDocumentId is the one thing that tells a CP39A document from a CP39 one here; the rows come
    // through the same two calls for both returns.
    CP39::FillFromDataItems(doc, FDocumentId, ItemsToSave(), ShownRows());
}

// Serves CP39A as well, which therefore offers the formats of the CP39 catalog. The document is
// filled before the format is asked for, and an empty answer ends the save with no write form
// opened.
void TDF_Tax_BorangCP39::SaveToFile()
{
    CP39::TCP39 doc;
    DP_To_CP39(doc);
    const QString form = ChooseFormat(*TExport_Contrib_Catalog::CP39());
    if (!form.isEmpty())
        ShowContribWriteForm(form, doc);
}

TDF_Tax_BorangCP39A::TDF_Tax_BorangCP39A(QWidget* owner)
    : TDF_Tax_BorangCP39(owner, QStringLiteral("Income Tax CP 39A"), QStringLiteral("CP39A"))
{
}

// ---------------------------------------------------------------- authority

TWF_Tax_BorangCP39::TWF_Tax_BorangCP39(QWidget* owner)
    : TContribWizard(owner, QStringLiteral("CP39"), QStringLiteral("edCP39"), QStringLiteral("imgLHDN"), QStringLiteral("REPORT.TAX"))
{
    // The order of the AddPage calls fixes the page indexes: this page is 0 and the label's page
    // is 1, the number PageEntered tests. Put a page in between and that test must change too.
    QWidget* save = AddPage(QStringLiteral("lbExportBorangCP39"), QStringLiteral("1. Export Borang CP39"), QStringLiteral("tbsSaveToDisc"),
        QStringLiteral("Save Borang CP39 to File"));
    QFormLayout* f = ContribPageForm(save);
    auto* saveButton = new QPushButton(QStringLiteral("Save"), save);
    saveButton->setObjectName(QStringLiteral("btnSaveToDisc"));
    f->addRow(FolderRow(saveButton, false));
    // The cast is unchecked and relies on AddPage giving its page a QVBoxLayout. The stretch takes
    // up the spare height, which keeps the row at the top.
    static_cast<QVBoxLayout*>(save->layout())->addStretch(1);
    OnClick(saveButton, [this] { SaveToDisc(); });

    QWidget* label = AddPage(QStringLiteral("lbPrintDiscLabel"), QStringLiteral("2. Print Disc Label"), QStringLiteral("tbsPrintDiscLabel"),
        QStringLiteral("Print Disc Label"));
    f = ContribPageForm(label);
    FEmployerName = ContribEdit(label, "edEmployerName");
    f->addRow(QStringLiteral("Employer Name"), FEmployerName);
    FEmployerRef = ContribEdit(label, "edEmployerRef");
    f->addRow(QStringLiteral("Employer Ref No."), FEmployerRef);
    auto* period = new QWidget(label);
    auto* h = new QHBoxLayout(period);
    h->setContentsMargins(0, 0, 0, 0);
    FLabelMonth = new QSpinBox(period);
    FLabelMonth->setObjectName(QStringLiteral("edMonth"));
    FLabelMonth->setRange(1, 12);
    FLabelYear = new QSpinBox(period);
    FLabelYear->setObjectName(QStringLiteral("edYear"));
    FLabelYear->setRange(TPayrollProcessorFactory::FirstPayYear, TPayrollProcessorFactory::LastPayYear);
    h->addWidget(new QLabel(QStringLiteral("Month"), period));
    h->addWidget(FLabelMonth);
    h->addWidget(new QLabel(QStringLiteral("Year"), period));
    h->addWidget(FLabelYear);
    h->addStretch(1);
    f->addRow(QStringLiteral("Contribution"), period);
    OnClick(ContribPageButton(label, "btnPrintDiscLabel", QStringLiteral("Print")), [this] { PrintDiscLabel(); });
    SetActivePageIndex(0);
}

void TWF_Tax_BorangCP39::SetElement(const IInterfacePtr& element)
{
    VisitElement<CP39::TCP39>(element, [this](CP39::TCP39& doc) { Visit(doc); });
}

void TWF_Tax_BorangCP39::Visit(CP39::TCP39& doc)
{
    // Only the address is kept, so the document must live as long as the wizard may use it. It is
    // read again at each save and each entry to the label page, not copied here.
    FDoc = &doc;
}

void TWF_Tax_BorangCP39::PageEntered(int index)
{
    // Page 1 is the disc label. Its fields are filled on every entry, so values typed there
    // earlier are replaced when the user comes back to it.
    if (index != 1)
        return;
    if (FDoc) {
        FEmployerName->setText(FDoc->Header().CompanyName);
        FEmployerRef->setText(FDoc->Header().TaxNo);
    }
    // The label's period starts from the working date and is set even without a document; the
    // employer's name and number are then left as they are.
    const QDate today = TAppSession::WorkingDate().ToDate();
    FLabelMonth->setValue(today.month());
    FLabelYear->setValue(today.year());
}

void TWF_Tax_BorangCP39::SaveToDisc()
{
    // The save cannot go on without a document, so this stops it with a user error before a writer
    // is looked up.
    if (!FDoc)
        throw EUserError(QStringLiteral("CP39 was given no document"));
    const CP39::TExport_CP39Class writer = CP39::TExport_CP39Catalog::Get(QStringLiteral("TAX_0_TAX_0"));
    const CP39::TCP39& doc = *FDoc;
    // The lambda captures the writer and the document by reference, and both names are locals of
    // this method, so it may only run while RunWriter is still on the stack.
    RunWriter([&] { return writer(doc)->Write(); });
}

TCatalog_ValuesPtr TWF_Tax_BorangCP39::DiscLabelParams() const
{
    const auto p = TCatalog_Values::New();
    p->Add(QStringLiteral("Datamap"), TValueString::New(QStringLiteral("PR.Tax.BorangCP39.DiscLabel.xml")));
    p->Add(QStringLiteral("EmployerName"), TValueString::New(FEmployerName->text()));
    p->Add(QStringLiteral("EmployerPCBRef"), TValueString::New(FEmployerRef->text()));
    // The month is padded to two digits and the year to four: 3 and 2024 give "03 2024".
    p->Add(QStringLiteral("MonthYear"),
        TValueString::New(QStringLiteral("%1 %2").arg(FLabelMonth->value(), 2, 10, QLatin1Char('0')).arg(FLabelYear->value(), 4, 10, QLatin1Char('0'))));
    return p;
}

void TWF_Tax_BorangCP39::PrintDiscLabel()
{
    // The parameters are gathered from the page's fields at this moment, so the user's corrections
    // are printed. No document is needed, unlike for the save.
    RunFormSetPrint({ QStringLiteral("Tax.BorangCP39.DiscLabel.DP"), QLatin1String(rg_Tax_BorangCP39_DiscLabel), DiscLabelParams() },
        TAppSession::Broker());
}
