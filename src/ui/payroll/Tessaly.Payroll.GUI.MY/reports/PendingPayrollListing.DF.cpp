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
#include "Payroll.Pending.fm.h"
#include "Payroll.Setup.FormSets.h"
#include "Report.FormSet.Screens.h"

namespace {
// The kinds by pay-item type and the text a row's Type shows; the pending
// grid an item opens in is its kind's of the pending screens.
struct TPendingListingKind {
    const char* PIType;
    const TResStr* Text;
};
const TPendingListingKind kPendingListingKinds[] = {
    { "WA", &rc_Wages },
    { "AL", &rc_Allowance },
    { "OT", &rc_Overtime },
    { "CO", &rc_Commission },
    { "CL", &rc_Claim },
    { "PL", &rc_PaidLeave },
    { "DT", &rc_DirectorFees },
    { "BO", &rc_Bonus },
    { "AA", &rc_AdvancePaid },
    { "CP", &rc_Compensation },
    { "LO", &rc_Loan },
    { "DE", &rc_Deduction },
    { "TP", &rc_CP38 },
    { "UL", &rc_UnpaidLeave },
    { "AD", &rc_AdvanceDeduct },
    { "TB", &rc_TaxBenefit },
    { "TD", &rc_OptionalTaxRelief },
};

// A window already showing the title (any case): its grid form set.
TGridFormSet* PendingListingWindowOf(const QString& title)
{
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
    FGrid = NewPayrollReportGridView(this, QStringLiteral("gv"));
    connect(FGrid->Table(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        TDialogs::Guard([&] { OpenPendingItem(index.row()); });
    });
}

TDF_PendingPayrollListing::~TDF_PendingPayrollListing()
{
    FGrid->SetModel(nullptr);
    delete FModel;
}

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
    PayrollReportShowCodes(columns, { "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task", "Code" });
    for (TGridColumn& c : columns) {
        if (c.FieldName.compare(QLatin1String("TransKey"), Qt::CaseInsensitive) == 0)
            c.Customisable = false;
        if (c.FieldName.compare(QLatin1String("PIType"), Qt::CaseInsensitive) == 0)
            for (const auto& k : kPendingListingKinds)
                c.Choices.push_back({ TVariant(QLatin1String(k.PIType)), LoadResString(*k.Text), QIcon() });
    }
    PayrollReportShowRows(*FGrid, FModel, main, std::move(columns));
    FDataProcessor = processor;
}

QString TDF_PendingPayrollListing::PendingTitle(int row) const
{
    const TPendingScreenKind* kind = FModel ? TPendingScreenKinds::Find(FModel->Value(row, QStringLiteral("PIType")).AsString().trimmed()) : nullptr;
    if (!kind)
        return QString();
    return QStringLiteral("%1: %2").arg(kind->Setup().Caption, FModel->Value(row, QStringLiteral("Name")).AsString());
}

QWidget* TDF_PendingPayrollListing::OpenPendingItem(int row)
{
    if (!FModel || row < 0 || row >= FModel->RowCount())
        return nullptr;
    const TPendingScreenKind* kind = TPendingScreenKinds::Find(FModel->Value(row, QStringLiteral("PIType")).AsString().trimmed());
    if (!kind)
        return nullptr;
    const QString title = PendingTitle(row);
    if (TGridFormSet* open = PendingListingWindowOf(title)) {
        QWidget* window = open;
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
    const TDateTime posted = FModel->Value(row, QStringLiteral("PostDate")).AsDateTime();
    // The one item, by its key compared as a number: no filter text is
    // made of the row's values.
    const int64_t key = FModel->Value(row, QStringLiteral("TransKey")).AsInt64();
    TGridFormSet* set = TPendingScreenKinds::Open(*kind, posted, posted, title);
    set->setWindowTitle(title);
    set->SetRowFilter([key](const TGridModel& model, int sourceRow) { return model.SourceFieldValue(sourceRow, QStringLiteral("TransKey")).AsInt64() == key; });
    return set;
}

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

TDF_PendingPayrollListing_TaxDeduction::TDF_PendingPayrollListing_TaxDeduction(QWidget* owner)
    : TDF_PendingPayrollListing(owner)
{
    setWindowTitle(LoadResString(rc_Pending_OptionalTaxRelief));
}
