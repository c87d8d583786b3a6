/*
 * Builds the parameter forms of the payroll reports and turns their state into named values. The
 * base form supplies the grid, eight multiple-choice lookups and the check list; the run form adds
 * the pay run, an optional payment method and the sort order at fixed grid positions, and the
 * report forms fill the places left free. GetDataParams gathers everything in one pass, ending
 * with AddOwnParams, through which a report adds its own values. Without an open company the edits
 * are still created, but get no lookup.
 */
#include "Payroll.Report.PF.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>

#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Lookup.Form.h"

namespace {
// Placeholder is the label's text, Component the object name by which Lookup finds the edit, LP
// the key for the lookup factory and Param the name under which the values are sent.
struct TPayrollReportPFLookup {
    const char* Placeholder;
    const char* Component;
    const char* LP;
    const char* Param;
};
const TPayrollReportPFLookup kPayrollReportPFLookups[] = {
    { "Employee", "HR_Employee", "Employee.LP", "Employee" },
    { "Branch", "HR_Branch", "Branch.LP", "Branch" },
    { "Department", "HR_Department", "Department.LP", "Department" },
    { "Group", "HR_Group", "Group.LP", "Group" },
    { "Category", "HR_Category", "Category.LP", "Category" },
    { "Project", "HR_Project", "Project.LP", "Project" },
    { "Job", "HR_Job", "Job.LP", "Job" },
    { "Task", "HR_Task", "Task.LP", "Task" },
};
// The first text is the name sent in "SortBy", the second the caption shown. They can differ:
// "HRGroup" appears as Group.
const std::vector<std::pair<QString, QString>> kPayrollReportSortItems = { { "Employee", "Employee" }, { "Name", "Employee Name" },
    { "Branch", "Branch" }, { "Department", "Department" }, { "HRGroup", "Group" }, { "Category", "Category" }, { "Project", "Project" },
    { "Job", "Job" }, { "Task", "Task" } };

// A lookup of a package that is not loaded leaves the edit without rows;
// the form still gives its parameters.
ILookupPropPtr PayrollReportLookupOf(const char* key)
{
    // Callers test for null and then leave the edit without a lookup, so one missing package does
    // not stop the form from opening.
    try {
        return TLookupFactory::NewLP(QLatin1String(key));
    } catch (const std::exception&) {
        return nullptr;
    }
}
} // namespace

TPayrollReportPF::TPayrollReportPF(QWidget* owner, const QString& caption, const QString& formName, bool dropTarget)
    : QWidget(owner)
{
    setWindowTitle(caption);
    FGrid = new QGridLayout(this);
    FGrid->setContentsMargins(4, 4, 4, 4);
    FGrid->setHorizontalSpacing(8);
    FGrid->setVerticalSpacing(4);
    FGrid->setColumnStretch(1, 1);
    FGrid->setColumnStretch(3, 1);
    // The rows keep together at the top of whatever room the form is given.
    FGrid->setRowStretch(6, 1);
    // The drag-and-drop actions name the form after its class without the
    // leading T.
    setObjectName(formName);
    if (dropTarget)
        FDropTarget = new TDragDropTarget(this);
}

QLabel* TPayrollReportPF::NewLabel(const QString& text, bool top)
{
    auto* l = new QLabel(text, this);
    l->setAlignment(Qt::AlignRight | (top ? Qt::AlignTop : Qt::AlignVCenter));
    return l;
}

void TPayrollReportPF::AddSelections(int firstRow)
{
    const auto broker = TAppSession::Broker();
    int i = 0;
    for (const auto& l : kPayrollReportPFLookups) {
        auto* edit = new TMultiLookupEdit(this);
        edit->setObjectName(QLatin1String(l.Component));
        if (broker)
            if (const auto lp = PayrollReportLookupOf(l.LP))
                edit->SetLookup(lp, broker);
        // Fills two blocks of four rows, each with a label column and an edit column. With
        // firstRow 1, Project has i = 5 and lands in row 2, with its label in column 2 and its
        // edit in column 3.
        const int row = firstRow + i % 4, column = i / 4 * 2;
        FGrid->addWidget(NewLabel(QLatin1String(l.Placeholder) + u':'), row, column);
        FGrid->addWidget(edit, row, column + 1);
        // The order of this list is also the order in which AddSelectionParams sends the values.
        FLookups.emplace_back(QLatin1String(l.Param), edit);
        ++i;
    }
}

void TPayrollReportPF::AddSelectionParams(std::vector<std::pair<QString, IValuePtr>>& params) const
{
    for (const auto& [name, edit] : FLookups) {
        // A lookup with nothing chosen still sends its name, with an empty list.
        const IValueListPtr list = TValueList::New();
        for (const QString& code : edit->Values())
            list->Add(TValueString::New(code));
        params.emplace_back(name, list);
    }
}

QListWidget* TPayrollReportPF::NewCheckList(const QString& objectName, const std::vector<std::pair<QString, QString>>& items, const QStringList& checked)
{
    auto* list = new QListWidget(this);
    list->setObjectName(objectName);
    // Dragging moves items within the list, and CheckedNames reads them from top to bottom, so the
    // user's order becomes the sort order.
    list->setDragDropMode(QAbstractItemView::InternalMove);
    QString widest;
    for (const auto& [name, caption] : items) {
        auto* item = new QListWidgetItem(caption, list);
        item->setData(Qt::UserRole, name);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(checked.contains(name) ? Qt::Checked : Qt::Unchecked);
        // The longest caption is chosen by its number of characters; its width in pixels then sets
        // the cell size for the whole list.
        if (caption.size() > widest.size())
            widest = caption;
    }
    // Columns of three names: every item in sight without a scroll bar, and
    // still a list whose order the user drags.
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setGridSize(QSize(list->fontMetrics().horizontalAdvance(widest) + 40, list->fontMetrics().height() + 6));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFixedHeight(3 * (list->fontMetrics().height() + 6) + 2 * list->frameWidth() + 6);
    // Rounds up to full columns of three: 9 items need 3 columns, and 10 need 4.
    const int columns = int((items.size() + 2) / 3);
    list->setMinimumWidth(columns * list->gridSize().width() + 2 * list->frameWidth() + 6);
    return list;
}

// Joins the names of the ticked items in their present order. With Department dragged above Name
// and both ticked, the result is "Department;Name"; with none ticked it is empty.
QString TPayrollReportPF::CheckedNames(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            names << list->item(i)->data(Qt::UserRole).toString();
    return names.join(u';');
}

// The name is the edit's object name, such as "HR_Branch", not the parameter name. An unknown name
// is ignored.
void TPayrollReportPF::SetLookupValue(const QString& lookupName, const QStringList& values)
{
    if (TMultiLookupEdit* edit = Lookup(lookupName))
        edit->AddValues(values);
}

TMultiLookupEdit* TPayrollReportPF::Lookup(const QString& componentName) const
{
    return findChild<TMultiLookupEdit*>(componentName);
}

// A null paymentMethodLP leaves out the payment method, which frees the place beside the pay run
// and drops the parameter from GetDataParams.
TPayrollRunReportPF::TPayrollRunReportPF(QWidget* owner, const QString& caption, const QString& formName, const char* paymentMethodLP, bool dropTarget)
    : TPayrollReportPF(owner, caption, formName, dropTarget)
{
    const auto broker = TAppSession::Broker();
    FProcess = new TLookupEdit(this);
    FProcess->setObjectName(QStringLiteral("edProcess"));
    if (broker)
        if (const auto lp = PayrollReportLookupOf("Payroll.Process.LP"))
            FProcess->SetLookup(lp, broker);
    // The latest run (the lookup lists the newest first), until the opener
    // names another.
    if (FProcess->Lookup() && FProcess->Value().isEmpty() && FProcess->Form()->Model()->rowCount() > 0)
        FProcess->SetValue(FProcess->Form()->Model()->Text(0, FProcess->Lookup()->KeyField()));
    Grid()->addWidget(NewLabel(QStringLiteral("Process:")), 0, 0);
    Grid()->addWidget(FProcess, 0, 1);
    if (paymentMethodLP) {
        FPaymentMethod = new TLookupEdit(this);
        FPaymentMethod->setObjectName(QStringLiteral("edPaymentMethod"));
        if (broker)
            if (const auto lp = PayrollReportLookupOf(paymentMethodLP))
                FPaymentMethod->SetLookup(lp, broker);
        PlaceBesideProcess(QStringLiteral("Payment Method:"), FPaymentMethod);
    }
    // The lookups take rows 1 to 4, between the pay run in row 0 and the sort list in row 5.
    // Another row of lookups would collide with the sort list.
    AddSelections(1);
    FSortBy = NewCheckList(QStringLiteral("edSort"), kPayrollReportSortItems, {});
    Grid()->addWidget(NewLabel(QStringLiteral("Sort By:"), true), 5, 0);
    Grid()->addWidget(FSortBy, 5, 1);
}

// There is one such place, in columns 2 and 3 of row 0. A form that has a payment method has
// already used it.
void TPayrollRunReportPF::PlaceBesideProcess(const QString& label, QWidget* widget)
{
    Grid()->addWidget(NewLabel(label), 0, 2);
    Grid()->addWidget(widget, 0, 3);
}

void TPayrollRunReportPF::PlaceBesideProcess(const QString& label, QLayout* layout)
{
    Grid()->addWidget(NewLabel(label), 0, 2);
    Grid()->addLayout(layout, 0, 3);
}

void TPayrollRunReportPF::PlaceBesideSort(const QString& label, QWidget* widget)
{
    Grid()->addWidget(NewLabel(label, true), 5, 2);
    Grid()->addWidget(widget, 5, 3);
}

int64_t TPayrollRunReportPF::ProcessKey() const
{
    // Without the lookup's rows (no company open, its package absent) the
    // opener's run stands.
    const QString text = FProcess->Lookup() ? FProcess->Value() : QString::number(FOpenedKey);
    // Text that is not a number, such as an empty edit, gives 0 as the key.
    bool ok = false;
    const qlonglong key = text.toLongLong(&ok);
    return ok ? key : 0;
}

void TPayrollRunReportPF::SetProcessKey(int64_t key)
{
    // The key is remembered even when the lookup exists, since ProcessKey falls back on it where
    // there is none.
    FOpenedKey = key;
    if (FProcess->Lookup())
        FProcess->SetValue(QString::number(key));
}

// Takes the pay run from the opener's values. Without a "PRKey" among them, the run chosen in the
// constructor stays.
void TPayrollRunReportPF::VisitCatalogIntf(const TCatalog_ValuesPtr& values)
{
    if (values && values->Contains(QStringLiteral("PRKey")))
        SetProcessKey(values->Get(QStringLiteral("PRKey"))->AsVariant().AsInt64());
}

std::vector<std::pair<QString, IValuePtr>> TPayrollRunReportPF::GetDataParams()
{
    std::vector<std::pair<QString, IValuePtr>> params;
    AddSelectionParams(params);
    params.emplace_back(QStringLiteral("PRKey"), TValueInt64::New(ProcessKey()));
    // Sent even when no method is chosen, then as the edit's current value.
    if (FPaymentMethod)
        params.emplace_back(QStringLiteral("PaymentMethod"), TValueString::New(FPaymentMethod->Value()));
    params.emplace_back(QStringLiteral("SortBy"), TValueString::New(CheckedNames(FSortBy)));
    // Called last, so a report's own values follow the common ones.
    AddOwnParams(params);
    return params;
}

TPF_PayrollCheque::TPF_PayrollCheque(QWidget* owner)
    : TPayrollRunReportPF(owner, QStringLiteral("Payroll Cheque Listing Report"), QStringLiteral("PF_PayrollCheque"), "PaymentMethod.Cheque.LP", true)
{
}

TPF_PayrollCoinage::TPF_PayrollCoinage(QWidget* owner)
    : TPayrollRunReportPF(owner, QStringLiteral("Payroll Coinage Report"), QStringLiteral("PF_PayrollCoinage"), "PaymentMethod.Cash.LP", true)
{
}

// Unlike the cheque and coinage forms, this one is not a drop target.
TPF_CreditBank::TPF_CreditBank(QWidget* owner)
    : TPayrollRunReportPF(owner, QStringLiteral("Payroll Credit Bank Report"), QStringLiteral("PF_CreditBank"), "PaymentMethod.XF.LP", false)
{
    FNetPay = new QCheckBox(QStringLiteral("Net Pay > 0"), this);
    FNetPay->setObjectName(QStringLiteral("cbNetPay"));
    // Ticked from the start, so the restriction applies unless the user removes it.
    FNetPay->setChecked(true);
    PlaceBesideSort(QString(), FNetPay);
}

void TPF_CreditBank::AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params) const
{
    // Sent in both states, as true or false.
    params.emplace_back(QStringLiteral("NetPayGreaterThanZero"), TValueBoolean::New(FNetPay->isChecked()));
}
