/*
 * Shows pending payroll items in a read-only grid and, on a double click, opens the clicked item
 * in the pending grid of its kind. Visit_DataProcessor takes the processor's Main dataset and
 * builds a fresh model and its columns from it. OpenPendingItem then reads the row from that
 * model, looks up the kind in a fixed table, and either brings forward a window that already has
 * the title or opens a new form set filtered to the one item. The subclasses at the end differ
 * here only in their window title.
 */
#include "PendingPayrollListing.DF.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Payroll.Report.DF.h"
#include "Payroll.ResStr.Menu.h"
#include "Payroll.ResStr.Reports.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.Setup.FormSets.h"
#include "Report.FormSet.Screens.h"

namespace {
// The kinds by pay-item type: the text a row's Type shows and the pending
// grid its item opens in.
struct TPendingListingKind {
    const char* PIType;
    // A pointer to the resource, so the text is loaded when the columns are built and not when
    // this table is initialised.
    const TResStr* Text;
    // A factory, not a finished setup: each call returns a setup by value, so OpenPendingItem can
    // change the caption of its own copy.
    TGridFormSetSetup (*Setup)();
};
// The Type column offers its choices in this order. A type without a row here has no text in those
// choices, gets an empty title and opens nothing on a double click.
const TPendingListingKind kPendingListingKinds[] = {
    { "WA", &rc_Wages, &TSetup_Trans::NewPendingWages },
    { "AL", &rc_Allowance, &TSetup_Trans::NewPendingAllowance },
    { "OT", &rc_Overtime, &TSetup_Trans::NewPendingOvertime },
    { "CO", &rc_Commission, &TSetup_Trans::NewPendingCommission },
    { "CL", &rc_Claim, &TSetup_Trans::NewPendingClaim },
    { "PL", &rc_PaidLeave, &TSetup_Trans::NewPendingPaidLeave },
    { "DT", &rc_DirectorFees, &TSetup_Trans::NewPendingDirector },
    { "BO", &rc_Bonus, &TSetup_Trans::NewPendingBonus },
    { "AA", &rc_AdvancePaid, &TSetup_Trans::NewPendingAdvancePaid },
    { "CP", &rc_Compensation, &TSetup_Trans::NewPendingCompensation },
    { "LO", &rc_Loan, &TSetup_Trans::NewPendingLoan },
    { "DE", &rc_Deduction, &TSetup_Trans::NewPendingDeduction },
    { "TP", &rc_CP38, &TSetup_Trans::NewPendingCP38 },
    { "UL", &rc_UnpaidLeave, &TSetup_Trans::NewPendingUnpaidLeave },
    { "AD", &rc_AdvanceDeduct, &TSetup_Trans::NewPendingAdvanceDeduct },
    { "TB", &rc_TaxBenefit, &TSetup_Trans::NewPendingTaxBenefit },
    { "TD", &rc_OptionalTaxRelief, &TSetup_Trans::NewPendingTaxDeduction },
};

// Blanks around the type are ignored, so "WA " finds the row of "WA", but case matters. An unknown
// type gives null, which the callers have to check.
const TPendingListingKind* PendingListingKindOf(const QString& piType)
{
    for (const auto& k : kPendingListingKinds)
        if (piType.trimmed() == QLatin1String(k.PIType))
            return &k;
    return nullptr;
}

// A window already showing the title (any case): its grid form set.
TGridFormSet* PendingListingWindowOf(const QString& title)
{
    // allWidgets also lists nested widgets, so a form set inside an MDI subwindow is found, which
    // a search of top-level windows would miss.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* set = qobject_cast<TGridFormSet*>(w); set && set->windowTitle().compare(title, Qt::CaseInsensitive) == 0)
            return set;
    return nullptr;
}
} // namespace

TDF_PendingPayrollListing::TDF_PendingPayrollListing(QWidget* owner)
    : QWidget(owner)
{
    setWindowTitle(QStringLiteral("Pending Payroll Listing"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->SetColumnsFitWidth(true);
    FGrid->SetHeaderAlignment(Qt::AlignCenter);
    layout->addWidget(FGrid);
    // With this as the context object, the connection ends when the listing is destroyed, so the
    // lambda cannot run on a dead one.
    connect(FGrid->Table(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        TDialogs::Guard([&] { OpenPendingItem(index.row()); });
    });
}

TDF_PendingPayrollListing::~TDF_PendingPayrollListing()
{
    // The grid is a child widget and is destroyed after this body, in the QWidget destructor. It
    // has to let go of the model first, or it would outlive the model it points to.
    FGrid->SetModel(nullptr);
    delete FModel;
}

// Can run again with another processor: the model is replaced as a whole, and the columns are set
// on the new one before the grid sees it.
void TDF_PendingPayrollListing::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    const IMemDataSetPtr main = processor->GetDataItems().Get(QStringLiteral("Main"));
    TGridColumns columns = PayrollReportColumns(*main,
        { { "Type", "PIType", true, TGridFooterKind::Count }, { "TransKey", "TransKey", false }, { "Entry Date", "EntryDate", false },
            { "Trans Date", "TransDate", false }, { "Post Date", "PostDate" }, { "Employee", "Employee" }, { "Name", "Name" },
            { "Branch", "Branch", false }, { "Department", "Department", false }, { "HR Group", "HRGroup", false },
            { "Category", "Category", false }, { "Project", "Project", false }, { "Job", "Job", false }, { "Task", "Task", false },
            { "Code", "Code" }, { "Description", "Description" }, { "Work Unit", "WorkUnit", true, TGridFooterKind::None, false, "WorkUnitDisplayFormat" },
            { "Amount", "Amount" } });
    // Columns are matched by field name, not by position, so the list above can be reordered. The
    // choices pair each stored code with its display text: a row holding WA shows the text of
    // rc_Wages.
    for (TGridColumn& c : columns) {
        if (c.FieldName.compare(QLatin1String("TransKey"), Qt::CaseInsensitive) == 0)
            c.Customisable = false;
        if (c.FieldName.compare(QLatin1String("PIType"), Qt::CaseInsensitive) == 0)
            for (const auto& k : kPendingListingKinds)
                c.Choices.push_back({ TVariant(QLatin1String(k.PIType)), LoadResString(*k.Text), QIcon() });
    }
    // The grid is detached before the old model is deleted; on the first visit FModel is still
    // null and the delete does nothing.
    FGrid->SetModel(nullptr);
    delete FModel;
    FModel = new TDataSetGridModel(main);
    FModel->SetReadOnly(true);
    FModel->SetColumns(columns);
    FGrid->SetModel(FModel);
    FDataProcessor = processor;
}

// Joins the caption of the kind's setup and the employee's name, as in "Caption: Name". Both go
// into one arg call, which replaces the markers in a single pass, so a percent sign in the caption
// is not taken for a marker. Without a model or a known kind the title is empty. The row is not
// checked here; OpenPendingItem does that before calling.
QString TDF_PendingPayrollListing::PendingTitle(int row) const
{
    const TPendingListingKind* kind = FModel ? PendingListingKindOf(FModel->Value(row, QStringLiteral("PIType")).AsString()) : nullptr;
    if (!kind)
        return QString();
    return QStringLiteral("%1: %2").arg(kind->Setup().Caption, FModel->Value(row, QStringLiteral("Name")).AsString());
}

// Returns the form set found or what TAppDocuments::Show gives for a new one, and null when there
// is no model, the row is out of range or the type is unknown.
QWidget* TDF_PendingPayrollListing::OpenPendingItem(int row)
{
    if (!FModel || row < 0 || row >= FModel->RowCount())
        return nullptr;
    const TPendingListingKind* kind = PendingListingKindOf(FModel->Value(row, QStringLiteral("PIType")).AsString());
    if (!kind)
        return nullptr;
    // The title serves both for the search and as the new window's title, so a later double click
    // on the row can find that window again.
    const QString title = PendingTitle(row);
    if (TGridFormSet* open = PendingListingWindowOf(title)) {
        QWidget* window = open;
        // Climbs from the form set to the nearest MDI subwindow, since that is the window to
        // activate. Without one, the form set itself is shown and raised.
        for (QWidget* w = open; w; w = w->parentWidget())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
                if (sub->mdiArea())
                    sub->mdiArea()->setActiveSubWindow(sub);
                window = sub;
                break;
            }
        window->show();
        window->raise();
        window->activateWindow();
        return open;
    }
    TGridFormSetSetup setup = kind->Setup();
    setup.Caption = title;
    // The post date is both ends of the range, so the form set is opened for that date alone
    // before the row filter narrows it to the item.
    const TDateTime posted = FModel->Value(row, QStringLiteral("PostDate")).AsDateTime();
    // The one item, by its key compared as a number: no filter text is
    // made of the row's values.
    const int64_t key = FModel->Value(row, QStringLiteral("TransKey")).AsInt64();
    // The unique_ptr owns the form set until release hands it to Show, so an exception in Open or
    // SetRowFilter does not leak it.
    auto set = std::make_unique<TGridFormSet>(setup, TAppSession::Broker());
    set->setWindowTitle(title);
    set->Open({ { QStringLiteral("DateFrom"), TValueDate::New(posted) }, { QStringLiteral("DateTo"), TValueDate::New(posted) } });
    // The key is captured by value because the filter is used after this method has returned. It
    // reads the source row, which does not depend on what the filter leaves visible.
    set->SetRowFilter([key](const TGridModel& model, int sourceRow) { return model.SourceFieldValue(sourceRow, QStringLiteral("TransKey")).AsInt64() == key; });
    return TAppDocuments::Show(QStringLiteral("PendingPayrollListing.%1").arg(key), set.release());
}

// The base constructor has already set the general title; this call runs after it and replaces
// that. The constructors below work the same way, and grid, columns and double click stay those of
// the base.
TDF_PendingPayrollListing_Wages::TDF_PendingPayrollListing_Wages(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_Wages));
}

TDF_PendingPayrollListing_Allowance::TDF_PendingPayrollListing_Allowance(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_Allowance));
}

TDF_PendingPayrollListing_Overtime::TDF_PendingPayrollListing_Overtime(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_Overtime));
}

TDF_PendingPayrollListing_Commission::TDF_PendingPayrollListing_Commission(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_Commission));
}

TDF_PendingPayrollListing_Claim::TDF_PendingPayrollListing_Claim(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_Claim));
}

TDF_PendingPayrollListing_PaidLeave::TDF_PendingPayrollListing_PaidLeave(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_PaidLeave));
}

TDF_PendingPayrollListing_Director::TDF_PendingPayrollListing_Director(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_Director));
}

TDF_PendingPayrollListing_Bonus::TDF_PendingPayrollListing_Bonus(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_Bonus));
}

TDF_PendingPayrollListing_AdvancePaid::TDF_PendingPayrollListing_AdvancePaid(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_AdvancePaid));
}

TDF_PendingPayrollListing_Compensation::TDF_PendingPayrollListing_Compensation(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_Compensation));
}

TDF_PendingPayrollListing_Loan::TDF_PendingPayrollListing_Loan(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_Loan));
}

TDF_PendingPayrollListing_Deduction::TDF_PendingPayrollListing_Deduction(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_Deduction));
}

TDF_PendingPayrollListing_CP38::TDF_PendingPayrollListing_CP38(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_CP38));
}

TDF_PendingPayrollListing_UnpaidLeave::TDF_PendingPayrollListing_UnpaidLeave(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_UnpaidLeave));
}

TDF_PendingPayrollListing_AdvanceDeduct::TDF_PendingPayrollListing_AdvanceDeduct(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_AdvanceDeduct));
}

TDF_PendingPayrollListing_TaxBenefit::TDF_PendingPayrollListing_TaxBenefit(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_TaxBenefit));
}

// The title comes from the optional tax relief resource, in line with the TD row of the kinds
// table, which pairs rc_OptionalTaxRelief with NewPendingTaxDeduction.
TDF_PendingPayrollListing_TaxDeduction::TDF_PendingPayrollListing_TaxDeduction(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_OptionalTaxRelief));
}
