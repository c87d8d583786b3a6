/*
 * Covers SOCSO Borang 8A from the report's parameters to the files and prints for the agency. The
 * data form turns the rows its grid shows into a T8A document and opens the write form the user
 * picks. The agency's wizard keeps a pointer to the document it visits, fills its pages from the
 * header, and then saves the file or prints from the pages and the document. Saving needs a
 * document, while the two prints also run without one. July 2014 is the dividing month for both
 * the file layout and the employer number shown.
 */
#include "SOCSO.Borang8A.Forms.h"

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

// The combo shows the caption and carries the one-letter code as item data: "Cheque" gives "H".
// Cash must stay first, because both forms take any index above 0 as a method with a reference.
QComboBox* NewSOCSOPaymentMethod(QWidget* parent)
{
    return ContribCombo(parent, "edPaymentMethod", { { "Cash", "C" }, { "Cheque", "H" }, { "Money Order", "M" }, { "Others", "O" } });
}

// ---------------------------------------------------------------- parameters

TPF_SOCSOBorang8A::TPF_SOCSOBorang8A(QWidget* owner)
    : TContribMonthPF(owner, QStringLiteral("SOCSO Borang 8A"))
{
    FPaymentMethod = NewSOCSOPaymentMethod(this);
    AddRow(QStringLiteral("Payment Method:"), FPaymentMethod);
    FRef = ContribEdit(this, "edRef");
    FRef->setPlaceholderText(QStringLiteral("Cheque or money order number"));
    // Cash has no reference: its caption goes with its box.
    QLabel* ref = AddRow(QStringLiteral("Reference No.:"), FRef);
    // Captures the caption's label as well as the form, since the label is not kept in a field.
    const auto show = [this, ref] {
        FRef->setVisible(GetRef_Visible());
        ref->setVisible(GetRef_Visible());
    };
    connect(FPaymentMethod, &QComboBox::currentIndexChanged, this, show);
    // The combo already stands on its first item and sends no signal for it, so without this call
    // the reference row would show for Cash until the method was changed.
    show();
}

bool TPF_SOCSOBorang8A::GetRef_Visible() const
{
    // Index 0 is Cash. An empty selection is -1 and hides the reference too.
    return FPaymentMethod->currentIndex() > 0;
}

std::vector<std::pair<QString, IValuePtr>> TPF_SOCSOBorang8A::GetDataParams()
{
    // The payment method travels as its code, not its caption: "Money Order" is handed over as
    // "M".
    return {
        { QStringLiteral("Year"), TValueInteger::New(Year()->value()) },
        { QStringLiteral("Month"), TValueInteger::New(Month()->value()) },
        { QStringLiteral("PaymentMethod"), TValueString::New(FPaymentMethod->currentData().toString()) },
        { QStringLiteral("Ref"), TValueString::New(FRef->text()) },
    };
}

// ---------------------------------------------------------------- data

TDF_SOCSOBorang8A::TDF_SOCSOBorang8A(QWidget* owner)
    : TContribDF(owner, QStringLiteral("SOCSO Borang 8A"),
          { { "Employee", "Employee", false, false }, { "Wages", "Remuneration", true }, { "Employee SOCSO", "EmployeeSOCSO", true }, { "Employer SOCSO", "EmployerSOCSO", true },
              { "Contribution", "Contribution", true } },
          QStringLiteral("Employee"), true)
{
    SetEmployerNumbers({ QStringLiteral("SOC_EmployerNo_201407") });
}

void TDF_SOCSOBorang8A::DP_To_8A(SOCSO8A::T8A& a) const
{
    // Both the items and the list of shown rows are passed, so a row the grid does not show stays
    // out of the document.
    SOCSO8A::FillFromDataItems(a, ItemsToSave(), ShownRows());
}

void TDF_SOCSOBorang8A::SaveToFile()
{
    // The document lives only as long as this call, and the wizard keeps a pointer to the document
    // it visits rather than a copy.
    SOCSO8A::T8A a;
    DP_To_8A(a);
    const QString form = ChooseFormat(*TExport_Contrib_Catalog::SOCSO());
    // An empty key means no format was chosen, and no form is opened.
    if (!form.isEmpty())
        ShowContribWriteForm(form, a);
}

// ---------------------------------------------------------------- agency

TWF_SOCSOBorang8A::TWF_SOCSOBorang8A(QWidget* owner)
    : TContribWizard(owner, QStringLiteral("SOCSO"), QStringLiteral("edSOCSO"), QStringLiteral("imgSOCSO"), QStringLiteral("REPORT.SOCSO"))
{
    QWidget* save = AddPage(QStringLiteral("lbExportBorang8A"), QStringLiteral("1. Export Borang 8A"), QStringLiteral("tbsSaveToDisc"),
        QStringLiteral("Save Borang 8A to File"));
    QFormLayout* f = ContribPageForm(save);
    auto* saveButton = new QPushButton(QStringLiteral("Save"), save);
    saveButton->setObjectName(QStringLiteral("btnSave"));
    f->addRow(FolderRow(saveButton, false));
    // The cast is unchecked and relies on AddPage giving the page a vertical box layout. The
    // stretch keeps the rows at the top.
    static_cast<QVBoxLayout*>(save->layout())->addStretch(1);
    OnClick(saveButton, [this] { Save(); });

    QWidget* lampiran = AddPage(QStringLiteral("lbPrintLampiranA"), QStringLiteral("2. Print Lampiran A"), QStringLiteral("tbsPrintLampiranA"),
        QStringLiteral("Print Lampiran A"));
    // From here on, f is the form layout of the second page; it is set again for the third.
    f = ContribPageForm(lampiran);
    FPaymentMethod = NewSOCSOPaymentMethod(lampiran);
    f->addRow(QStringLiteral("Payment Method"), FPaymentMethod);
    FRef = ContribEdit(lampiran, "edRef");
    FRef->setPlaceholderText(QStringLiteral("Cheque or money order number"));
    f->addRow(QString(), FRef);
    FName = ContribEdit(lampiran, "edName");
    f->addRow(QStringLiteral("Name"), FName);
    FPhone = ContribEdit(lampiran, "edPhone");
    f->addRow(QStringLiteral("Phone No."), FPhone);
    // The submission date starts at the session's working date, which need not be today's date.
    FSubmissionDate = new TDateEdit(TAppSession::WorkingDate().ToDate(), lampiran);
    FSubmissionDate->setObjectName(QStringLiteral("deSubmissionDate"));
    FSubmissionDate->setCalendarPopup(true);
    FSubmissionDate->setDisplayFormat(TDisplayFormat::Date());
    f->addRow(QStringLiteral("Submission Date"), FSubmissionDate);
    OnClick(ContribPageButton(lampiran, "btnPrintLampiranA", QStringLiteral("Print")), [this] { PrintLampiranA(); });
    connect(FPaymentMethod, &QComboBox::currentIndexChanged, this, [this] { ContribShowField(FRef, HasRef()); });
    // The combo starts on Cash without sending a signal, so the reference is hidden by hand here.
    ContribShowField(FRef, false);

    QWidget* label = AddPage(QStringLiteral("lbPrintDiscLabel"), QStringLiteral("3. Print Disc Label"), QStringLiteral("tbsPrintDiscLabel"),
        QStringLiteral("Print Disc Label"));
    f = ContribPageForm(label);
    FEmployerName = ContribEdit(label, "edEmployerName");
    f->addRow(QStringLiteral("Employer Name"), FEmployerName);
    FEmployerSOCSORef = ContribEdit(label, "edEmployerSOCSORef");
    f->addRow(QStringLiteral("Employer Ref No."), FEmployerSOCSORef);
    FRefPerson = ContribEdit(label, "edRefPerson");
    f->addRow(QStringLiteral("Name of Person"), FRefPerson);
    FRefPhone = ContribEdit(label, "edRefPhone");
    f->addRow(QStringLiteral("Phone No."), FRefPhone);
    auto* contribution = new QWidget(label);
    auto* h = new QHBoxLayout(contribution);
    h->setContentsMargins(0, 0, 0, 0);
    FLabelMonth = new QSpinBox(contribution);
    FLabelMonth->setObjectName(QStringLiteral("edMonth"));
    FLabelMonth->setRange(1, 12);
    FLabelYear = new QSpinBox(contribution);
    FLabelYear->setObjectName(QStringLiteral("edYear"));
    // Visit clamps the document's year to these same limits; change both together.
    FLabelYear->setRange(TPayrollProcessorFactory::FirstPayYear, TPayrollProcessorFactory::LastPayYear);
    h->addWidget(new QLabel(QStringLiteral("Month"), contribution));
    h->addWidget(FLabelMonth);
    h->addWidget(new QLabel(QStringLiteral("Year"), contribution));
    h->addWidget(FLabelYear);
    h->addStretch(1);
    f->addRow(QStringLiteral("Contribution"), contribution);
    auto* type = new QWidget(label);
    auto* t = new QHBoxLayout(type);
    t->setContentsMargins(0, 0, 0, 0);
    FTest = new QRadioButton(QStringLiteral("Test Tape/Diskette"), type);
    FTest->setObjectName(QStringLiteral("rbTest"));
    FTest->setChecked(true);
    FProduction = new QRadioButton(QStringLiteral("Production Tape/Diskette"), type);
    FProduction->setObjectName(QStringLiteral("rbProduction"));
    t->addWidget(FTest);
    t->addWidget(FProduction);
    t->addStretch(1);
    f->addRow(QStringLiteral("Submission Type"), type);
    OnClick(ContribPageButton(label, "btnPrintDiscLabel", QStringLiteral("Print")), [this] { PrintDiscLabel(); });
    // Done last, when all three pages exist, so that the wizard opens on the export step.
    SetActivePageIndex(0);
}

void TWF_SOCSOBorang8A::SetElement(const IInterfacePtr& element)
{
    // The typed visit reaches the document behind the interface and passes it on to Visit.
    VisitElement<SOCSO8A::T8A>(element, [this](SOCSO8A::T8A& a) { Visit(a); });
}

void TWF_SOCSOBorang8A::Visit(SOCSO8A::T8A& a)
{
    // Only the address is kept, so the document must outlive the wizard's use of it: Save and both
    // prints read it again later.
    F8A = &a;
    const SOCSO8A::T8A_Header& h = a.Header();
    // findData gives -1 for a code the combo does not have; the lower limit of 0 turns that into
    // Cash instead of an empty selection.
    FPaymentMethod->setCurrentIndex(std::max(0, FPaymentMethod->findData(h.PaymentMethod)));
    FRef->setText(h.Ref);
    // Called directly because the combo sends no signal when the document's method is the one
    // already selected.
    ContribShowField(FRef, HasRef());
    FName->setText(h.OfficerName);
    // The officer's name and phone go to both print pages. Afterwards the pages are edited apart:
    // a name changed for Lampiran A does not change the disc label.
    FRefPerson->setText(h.OfficerName);
    FPhone->setText(h.OfficerPhone);
    FRefPhone->setText(h.OfficerPhone);
    FEmployerName->setText(h.CompanyName);
    // Year and month form one number: June 2014 is 201406 and gives false, July 2014 is 201407 and
    // gives true. Key() changes layout at the same month, so the two tests must move together.
    FEmployerSOCSORef->setText(h.GetSOCSONo(h.Year * 100 + h.Month > 201406));
    // A month outside 1 to 12 is brought to the nearest limit, so 0 shows as January. The document
    // itself is not changed.
    FLabelMonth->setValue(std::clamp(h.Month, 1, 12));
    FLabelYear->setValue(std::clamp(h.Year, TPayrollProcessorFactory::FirstPayYear, TPayrollProcessorFactory::LastPayYear));
}

bool TWF_SOCSOBorang8A::HasRef() const
{
    return FPaymentMethod->currentIndex() > 0;
}

QString TWF_SOCSOBorang8A::Key() const
{
    // Without a document the period is 0, which selects the older layout; Save refuses that case
    // before it asks for the key.
    const int period = F8A ? F8A->Header().Year * 100 + F8A->Header().Month : 0;
    return period < 201407 ? QStringLiteral("SOCSO_0_SOCSO_0") : QStringLiteral("SOCSO_0_SOCSO_1");
}

void TWF_SOCSOBorang8A::Save()
{
    if (!F8A)
        throw EUserError(QStringLiteral("SOCSO was given no document"));
    // The writer is looked up before RunWriter starts, so a failed lookup is raised from here and
    // not from inside the run.
    const SOCSO8A::TExport_8AClass writer = SOCSO8A::TExport_8ACatalog::Get(Key());
    const SOCSO8A::T8A& a = *F8A;
    RunWriter([&] { return writer(a)->Write(); });
}

namespace {
Currency SOCSOContributionOf(const SOCSO8A::T8A* a)
{
    Currency sum;
    // The null test is part of the loop condition: without a document no row is read and the sum
    // keeps its initial value. Rows of 10.00 and 15.50 give 25.50.
    for (int i = 0; a && i < a->DetailCount(); ++i)
        sum += a->Details(i).Contribution;
    return sum;
}
} // namespace

TCatalog_ValuesPtr TWF_SOCSOBorang8A::LampiranAParams() const
{
    const auto p = TCatalog_Values::New();
    // Month, year, head count and amount come from the document, the rest from the page. Without a
    // document the month, year and head count are 0.
    p->Add(QStringLiteral("Month"), TValueInteger::New(F8A ? F8A->Header().Month : 0));
    p->Add(QStringLiteral("Year"), TValueInteger::New(F8A ? F8A->Header().Year : 0));
    p->Add(QStringLiteral("SubmissionDate"), TValueDate::New(TDateTime::FromDate(FSubmissionDate->date())));
    p->Add(QStringLiteral("TotalEmployees"), TValueInteger::New(F8A ? F8A->DetailCount() : 0));
    p->Add(QStringLiteral("ContributionAmt"), TValueCurrency::New(SOCSOContributionOf(F8A)));
    p->Add(QStringLiteral("PaymentMethod"), TValueString::New(FPaymentMethod->currentData().toString()));
    p->Add(QStringLiteral("Ref"), TValueString::New(FRef->text()));
    p->Add(QStringLiteral("Name"), TValueString::New(FName->text()));
    p->Add(QStringLiteral("Phone"), TValueString::New(FPhone->text()));
    return p;
}

TCatalog_ValuesPtr TWF_SOCSOBorang8A::DiscLabelParams() const
{
    const auto p = TCatalog_Values::New();
    p->Add(QStringLiteral("EmployerName"), TValueString::New(FEmployerName->text()));
    p->Add(QStringLiteral("EmployerSOCSORef"), TValueString::New(FEmployerSOCSORef->text()));
    // Unlike Lampiran A, the disc label takes its month and year from the boxes, so the user may
    // print a period other than the document's. The amount is still the document's total.
    p->Add(QStringLiteral("Month"), TValueInteger::New(FLabelMonth->value()));
    p->Add(QStringLiteral("Year"), TValueInteger::New(FLabelYear->value()));
    p->Add(QStringLiteral("ContributionAmt"), TValueCurrency::New(SOCSOContributionOf(F8A)));
    p->Add(QStringLiteral("Name"), TValueString::New(FRefPerson->text()));
    p->Add(QStringLiteral("Phone"), TValueString::New(FRefPhone->text()));
    return p;
}

void TWF_SOCSOBorang8A::PrintLampiranA()
{
    // The parameters are gathered at the moment of printing, so the print carries the user's
    // latest edits.
    RunFormSetPrint({ QStringLiteral("SOCSO.LampiranA.DP"), QStringLiteral("SOCSO.LampiranA.DP"), LampiranAParams() }, TAppSession::Broker());
}

void TWF_SOCSOBorang8A::PrintDiscLabel()
{
    RunFormSetPrint({ QStringLiteral("SOCSO.Borang8A.DiscLabel.DP"), QStringLiteral("SOCSO.Borang8A.DiscLabel.DP"), DiscLabelParams() },
        TAppSession::Broker());
}
