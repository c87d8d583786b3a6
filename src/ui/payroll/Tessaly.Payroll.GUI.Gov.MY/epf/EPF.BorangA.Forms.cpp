/*
 * Collects a month's return and its payment details, then writes them to a file or passes them to
 * two prints. The data form copies its rows into a document that lives for one SaveToFile call and
 * hands it to the write form of the chosen format. The wizard receives a document through
 * SetElement, keeps its address, and fills its pages from the header. Its buttons later combine
 * what the fields hold at that moment with the document's rows. The document therefore has to
 * outlive the wizard's use of it, and SetElement has to come before a save.
 */
#include "EPF.BorangA.Forms.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "Contrib.Fill.h"
#include "DataSnap.Session.h"
#include "Options.h"
#include "Payroll.Contrib.MY.Catalog.h"
#include "Report.FormSet.Screens.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Date.Edit.h"

// ---------------------------------------------------------------- parameters

TPF_EPFBorangA::TPF_EPFBorangA(QWidget* owner)
    : TContribMonthPF(owner, QStringLiteral("EPF Borang A"))
{
    auto* methods = new QWidget(this);
    auto* h = new QHBoxLayout(methods);
    h->setContentsMargins(0, 0, 0, 0);
    FCash = new QRadioButton(QStringLiteral("Cash"), methods);
    FCash->setObjectName(QStringLiteral("edCash"));
    FOthers = new QRadioButton(QStringLiteral("Cheque/Money Orders/Others"), methods);
    FOthers->setObjectName(QStringLiteral("edOthers"));
    FOthers->setChecked(true);
    h->addWidget(FCash);
    h->addWidget(FOthers);
    h->addStretch(1);
    AddRow(QStringLiteral("Payment Method:"), methods);
    FNumber = new QLineEdit(this);
    FNumber->setObjectName(QStringLiteral("edNumber"));
    FNumber->setPlaceholderText(QStringLiteral("Cheque or money order number"));
    FNumber->setMinimumWidth(260);
    AddRow(QStringLiteral("Reference No.:"), FNumber);
    // The two buttons share a parent, so Qt keeps them exclusive: a switch in either direction
    // toggles Cash as well, and one connection is enough.
    connect(FCash, &QRadioButton::toggled, this, [this] { EnableEdNumbers(); });
    // Others was checked before the connection existed, so no toggle has reached the handler; this
    // call sets the starting state.
    EnableEdNumbers();
}

void TPF_EPFBorangA::EnableEdNumbers()
{
    // Disabling leaves the text in place, so a number already typed is there again when the user
    // switches back to Others.
    FNumber->setEnabled(FOthers->isChecked());
}

std::vector<std::pair<QString, IValuePtr>> TPF_EPFBorangA::GetDataParams()
{
    // The method travels as one letter, C or O, the same codes the wizard's payment list carries
    // as its item data.
    return {
        { QStringLiteral("Year"), TValueInteger::New(Year()->value()) },
        { QStringLiteral("Month"), TValueInteger::New(Month()->value()) },
        { QStringLiteral("PaymentMethod"), TValueString::New(FCash->isChecked() ? QStringLiteral("C") : QStringLiteral("O")) },
        { QStringLiteral("Ref"), TValueString::New(FNumber->text()) },
    };
}

// ---------------------------------------------------------------- data

TDF_EPFBorangA::TDF_EPFBorangA(QWidget* owner)
    : TContribDF(owner, QStringLiteral("EPF Borang A"),
          { { "Employee", "Employee", false, false }, { "Wages", "Wages", true }, { "Employee EPF", "EmployeeEPF", true }, { "Employer EPF", "EmployerEPF", true } },
          QStringLiteral("Employee"), true)
{
    SetEmployerNumbers({ QStringLiteral("EPF_EmployerNo") });
}

void TDF_EPFBorangA::DP_To_A(EPFA::TA& a) const
{
    EPFA::FillFromDataItems(a, ItemsToSave(), ShownRows());
}

void TDF_EPFBorangA::SaveToFile()
{
    // The document is a local, and the wizard in this file keeps a pointer to the one it is given.
    // The write form must be finished before this method returns; showing it without waiting would
    // leave that pointer dangling.
    EPFA::TA a;
    DP_To_A(a);
    // An empty name counts as no choice made, and the method ends without opening a form.
    const QString form = ChooseFormat(*TExport_Contrib_Catalog::EPF());
    if (!form.isEmpty())
        ShowContribWriteForm(form, a);
}

// ---------------------------------------------------------------- agency


TWF_EPFBorangA_2007::TWF_EPFBorangA_2007(QWidget* owner)
    : TContribWizard(owner, QStringLiteral("EPF"), QStringLiteral("edEPF"), QStringLiteral("imgKWSP"), QStringLiteral("REPORT.EPF"))
{
    QWidget* save = AddPage(QStringLiteral("lbExportBorangA"), QStringLiteral("1. Export Borang A"), QStringLiteral("tbsSaveToDisc"),
        QStringLiteral("Save Borang A to File"));
    QFormLayout* f = ContribPageForm(save);
    FProcessingDate = new TDateEdit(save);
    FProcessingDate->setObjectName(QStringLiteral("deProcessingDate"));
    FProcessingDate->setCalendarPopup(true);
    FProcessingDate->setDisplayFormat(TDisplayFormat::Date());
    // Starts at the session's working date; SaveToDisc copies whatever date stands here into the
    // header.
    FProcessingDate->setDate(TAppSession::WorkingDate().ToDate());
    f->addRow(QStringLiteral("Processing Date"), FProcessingDate);
    // Borang A goes to the EPF by upload today; the other media stay for
    // the file's record "01", which names them.
    FMedia = ContribCombo(save, "edMedia", { { "Internet upload", "ITB" }, { "CD-Recordable", "CDR" }, { "Diskette", "DSK" } });
    f->addRow(QStringLiteral("Submission Media"), FMedia);
    // The second text of a pair is the item data. SaveToDisc uses it as the key into the export
    // catalogue, so it has to be a name the catalogue knows.
    FFormat = ContribCombo(save, "edFormat", { { "Fixed Length", "EPF_0_EPF_0" }, { "CSV", "EPF_0_EPF_1" } });
    f->addRow(QStringLiteral("Format"), FFormat);
    auto* saveButton = new QPushButton(QStringLiteral("Save"), save);
    saveButton->setObjectName(QStringLiteral("btnSaveToDisc"));
    f->addRow(FolderRow(saveButton, false));
    // The cast is unchecked and relies on AddPage giving the page a vertical box layout. The
    // stretch takes the spare height, so the rows stay together at the top.
    static_cast<QVBoxLayout*>(save->layout())->addStretch(1);
    OnClick(saveButton, [this] { SaveToDisc(); });

    QWidget* bbcd = AddPage(QStringLiteral("lbPrintBBCD"), QStringLiteral("2. Print BBCD"), QStringLiteral("tbsPrintBBCD"), QStringLiteral("Print BBCD"));
    f = ContribPageForm(bbcd);
    // The order of the entries matters: Visit selects Cash as index 0, and HasRef tests for index
    // 1. Reordering or adding entries means changing both.
    FPaymentMethod = ContribCombo(bbcd, "edPaymentMethod", { { "Cash", "C" }, { "Cheque/Money Order/Others", "O" } });
    f->addRow(QStringLiteral("Payment Method"), FPaymentMethod);
    FRef = ContribEdit(bbcd, "edRef");
    FRef->setPlaceholderText(QStringLiteral("Cheque or money order number"));
    f->addRow(QString(), FRef);
    FName = ContribEdit(bbcd, "edName");
    f->addRow(QStringLiteral("Name"), FName);
    FPhone = ContribEdit(bbcd, "edPhone");
    f->addRow(QStringLiteral("Phone No."), FPhone);
    FIC = ContribEdit(bbcd, "edIC");
    f->addRow(QStringLiteral("IC No."), FIC);
    FPosition = ContribEdit(bbcd, "edPosition");
    f->addRow(QStringLiteral("Position"), FPosition);
    OnClick(ContribPageButton(bbcd, "btnPrintBBCD", QStringLiteral("Print")), [this] { PrintBBCD(); });
    connect(FPaymentMethod, &QComboBox::currentIndexChanged, this, [this] { ContribShowField(FRef, HasRef()); });
    // Matches the list's starting entry, Cash, until a document arrives and Visit decides anew.
    ContribShowField(FRef, false);

    QWidget* label = AddPage(QStringLiteral("lbPrintDiscLabel"), QStringLiteral("3. Print Disc Label"), QStringLiteral("tbsPrintDiscLabel"),
        QStringLiteral("Print Disc Label"));
    f = ContribPageForm(label);
    FEmployerName = ContribEdit(label, "edEmployerName");
    f->addRow(QStringLiteral("Employer Name"), FEmployerName);
    FEmployerEPFRef = ContribEdit(label, "edEmployerEPFRef");
    f->addRow(QStringLiteral("Employer Ref No."), FEmployerEPFRef);
    FRefPerson = ContribEdit(label, "edRefPerson");
    f->addRow(QStringLiteral("Name of Person"), FRefPerson);
    FRefPhone = ContribEdit(label, "edRefPhone");
    f->addRow(QStringLiteral("Phone No."), FRefPhone);
    FTitle = ContribEdit(label, "edTitle");
    f->addRow(QStringLiteral("Title"), FTitle);
    auto* contribution = new QWidget(label);
    auto* h = new QHBoxLayout(contribution);
    h->setContentsMargins(0, 0, 0, 0);
    FLabelMonth = new QSpinBox(contribution);
    FLabelMonth->setObjectName(QStringLiteral("edMonth"));
    FLabelMonth->setRange(1, 12);
    FLabelYear = new QSpinBox(contribution);
    FLabelYear->setObjectName(QStringLiteral("edYear"));
    FLabelYear->setRange(TPayrollProcessorFactory::FirstPayYear, TPayrollProcessorFactory::LastPayYear);
    h->addWidget(new QLabel(QStringLiteral("Month"), contribution));
    h->addWidget(FLabelMonth);
    h->addWidget(new QLabel(QStringLiteral("Year"), contribution));
    h->addWidget(FLabelYear);
    h->addStretch(1);
    f->addRow(QStringLiteral("Contribution"), contribution);
    OnClick(ContribPageButton(label, "btnPrintDiscLabel", QStringLiteral("Print")), [this] { PrintDiscLabel(); });
    SetActivePageIndex(0);
    FProcessingDate->setFocus();
}

void TWF_EPFBorangA_2007::SetElement(const IInterfacePtr& element)
{
    VisitElement<EPFA::TA>(element, [this](EPFA::TA& a) { Visit(a); });
}

// Fills the pages from the document's header. It may run again with another document, which then
// replaces the first.
void TWF_EPFBorangA_2007::Visit(EPFA::TA& a)
{
    // Just the address is kept: the document stays the caller's, and SaveToDisc later writes into
    // this same object.
    FA = &a;
    const EPFA::TA_Header& h = a.Header();
    // Whatever is not C falls to the second entry, so both O and a blank method select index 1.
    FPaymentMethod->setCurrentIndex(h.PaymentMethod == QLatin1String("C") ? 0 : 1);
    FRef->setText(h.Ref);
    // Called directly because the combo box signals a change of index and nothing else: a Cash
    // document arriving while Cash is selected would send no signal.
    ContribShowField(FRef, HasRef());
    FName->setText(h.OfficerName);
    FIC->setText(h.OfficerIC);
    FPosition->setText(h.OfficerJobTitle);
    FPhone->setText(h.OfficerPhone);
    FEmployerName->setText(h.CompanyName);
    FEmployerEPFRef->setText(h.EPFNo);
    // The officer fills both the payment page and the label page; after this the two sets of
    // fields are edited independently.
    FRefPerson->setText(h.OfficerName);
    FRefPhone->setText(h.OfficerPhone);
    // A month outside 1 to 12, such as 0 in an unfilled header, leaves the two spin boxes as they
    // were.
    if (h.Month >= 1 && h.Month <= 12) {
        int year = 0, month = 0;
        // The label takes the month and year this call works out, whereas BBCDParams sends the
        // header's own pair unchanged.
        EPFA::ContributionMonth(h, year, month);
        FLabelMonth->setValue(month);
        FLabelYear->setValue(year);
    }
}

bool TWF_EPFBorangA_2007::HasRef() const
{
    return FPaymentMethod->currentIndex() == 1;
}

void TWF_EPFBorangA_2007::SaveToDisc()
{
    if (!FA)
        throw EUserError(QStringLiteral("EPF was given no document"));
    // The date and the medium must be in the header before the writer runs, since the writer is
    // handed the document and not these fields. Both changes stay in the caller's document after
    // the save.
    FA->Header().ProcessDate = TDateTime::FromDate(FProcessingDate->date());
    FA->Header().Media = FMedia->currentData().toString();
    const EPFA::TExport_AClass writer = EPFA::TExport_ACatalog::Get(FFormat->currentData().toString());
    const EPFA::TA& a = *FA;
    // The lambda holds references to locals, so it must be run before this method returns, not
    // stored for later.
    RunWriter([&] { return writer(a)->Write(); });
}

TCatalog_ValuesPtr TWF_EPFBorangA_2007::BBCDParams() const
{
    // The amount is the sum of both shares over the detail rows: 110 + 130 for one member and 220
    // + 240 for another give 700. Without a document the loop does not run, and the month and year
    // go out as 0.
    Currency amount;
    const int count = FA ? FA->DetailCount() : 0;
    for (int i = 0; i < count; ++i)
        amount += FA->Details(i).EmployeeEPF + FA->Details(i).EmployerEPF;
    const auto p = TCatalog_Values::New();
    p->Add(QStringLiteral("Month"), TValueInteger::New(FA ? FA->Header().Month : 0));
    p->Add(QStringLiteral("Year"), TValueInteger::New(FA ? FA->Header().Year : 0));
    p->Add(QStringLiteral("ContributionAmt"), TValueCurrency::New(amount));
    p->Add(QStringLiteral("PaymentMethod"), TValueString::New(FPaymentMethod->currentData().toString()));
    // The texts come from the page and not from the header, so a correction typed here reaches the
    // print but leaves the document unchanged.
    p->Add(QStringLiteral("Ref"), TValueString::New(FRef->text()));
    p->Add(QStringLiteral("Name"), TValueString::New(FName->text()));
    p->Add(QStringLiteral("NRIC"), TValueString::New(FIC->text()));
    p->Add(QStringLiteral("Position"), TValueString::New(FPosition->text()));
    p->Add(QStringLiteral("Phone"), TValueString::New(FPhone->text()));
    return p;
}

TCatalog_ValuesPtr TWF_EPFBorangA_2007::DiscLabelParams() const
{
    const auto p = TCatalog_Values::New();
    p->Add(QStringLiteral("EmployerName"), TValueString::New(FEmployerName->text()));
    p->Add(QStringLiteral("EmployerEPFRef"), TValueString::New(FEmployerEPFRef->text()));
    p->Add(QStringLiteral("LabelTitle"), TValueString::New(FTitle->text()));
    // The count is taken from the document's detail rows, not typed in, and is 0 when there is no
    // document.
    p->Add(QStringLiteral("EmployeeCount"), TValueInteger::New(FA ? FA->DetailCount() : 0));
    p->Add(QStringLiteral("Name"), TValueString::New(FRefPerson->text()));
    p->Add(QStringLiteral("Phone"), TValueString::New(FRefPhone->text()));
    return p;
}

void TWF_EPFBorangA_2007::PrintBBCD()
{
    // One name serves as both the data processor and the report. The parameters are built at the
    // click, so the latest edits are included.
    RunFormSetPrint({ QStringLiteral("EPF.BorangBBCD.DP"), QStringLiteral("EPF.BorangBBCD.DP"), BBCDParams() }, TAppSession::Broker());
}

void TWF_EPFBorangA_2007::PrintDiscLabel()
{
    RunFormSetPrint({ QStringLiteral("EPF.BorangA.DiscLabel.DP"), QStringLiteral("EPF.BorangA.DiscLabel.DP"), DiscLabelParams() }, TAppSession::Broker());
}
