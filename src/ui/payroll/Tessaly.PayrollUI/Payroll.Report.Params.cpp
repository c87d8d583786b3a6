/*
 * Builds the controls that payroll report forms have in common and turns what the user picked into
 * report parameters. One table drives the eight lookups: the constructor makes an edit per row,
 * Place lays them out by the same index, and Params and SetLookupValue read and extend their
 * selections. The free functions make the draggable lists and read them back, and find a form's
 * opening year from the working date or from a pay run read through the session's broker.
 */
#include "Payroll.Report.Params.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>

#include "App.Clock.h"
#include "App.Session.h"
#include "BO.Binding.h"
#include "DataSnap.Session.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Lookup.Form.h"

namespace {
struct TPayrollReportLookupRow {
    const char* Caption;
    const char* Component;
    const char* LP;
    const char* Param;
};
// The order counts: the constructor adds one edit per row in this order, and Place pairs caption i
// with edit i.
const TPayrollReportLookupRow kPayrollReportLookupRows[] = {
    { "Employee", "HR_Employee", "Employee.LP", "Employee" },
    { "Branch", "HR_Branch", "Branch.LP", "Branch" },
    { "Department", "HR_Department", "Department.LP", "Department" },
    { "Group", "HR_Group", "Group.LP", "Group" },
    { "Category", "HR_Category", "Category.LP", "Category" },
    { "Project", "HR_Project", "Project.LP", "Project" },
    { "Job", "HR_Job", "Job.LP", "Job" },
    { "Task", "HR_Task", "Task.LP", "Task" },
};

ILookupPropPtr PayrollReportLookupOf(const char* key)
{
    // A failed creation becomes null here, so the constructor skips SetLookup for that edit and
    // goes on with the others.
    try {
        return TLookupFactory::NewLP(QLatin1String(key));
    } catch (const std::exception&) {
        return nullptr;
    }
}
} // namespace

TPayrollReportLookups::TPayrollReportLookups(QWidget* owner)
    : FOwner(owner)
{
    const auto broker = TAppSession::Broker();
    for (const auto& l : kPayrollReportLookupRows) {
        auto* edit = new TMultiLookupEdit(owner);
        edit->setObjectName(QLatin1String(l.Component));
        if (broker)
            if (const auto lp = PayrollReportLookupOf(l.LP))
                edit->SetLookup(lp, broker);
        // Added with or without a lookup, so that FEdits keeps the same indexes as the table and
        // Params still names each selection.
        FEdits.emplace_back(QLatin1String(l.Param), edit);
    }
}

void TPayrollReportLookups::Place(QGridLayout& grid, int row, int column) const
{
    for (size_t i = 0; i < FEdits.size(); ++i) {
        auto* label = new QLabel(QLatin1String(kPayrollReportLookupRows[i].Caption) + u':', FOwner);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Fills downwards, four to a column: index 5 (Project) gets row + 1, its label in column +
        // 2 and its edit in column + 3.
        const int r = row + int(i % 4), c = column + int(i / 4) * 2;
        grid.addWidget(label, r, c);
        grid.addWidget(FEdits[i].second, r, c + 1);
    }
}

std::vector<std::pair<QString, IValuePtr>> TPayrollReportLookups::Params() const
{
    std::vector<std::pair<QString, IValuePtr>> params;
    for (const auto& [name, edit] : FEdits) {
        const IValueListPtr list = TValueList::New();
        for (const QString& code : edit->Values())
            list->Add(TValueString::New(code));
        // An edit with nothing chosen still sends its name, with an empty list.
        params.emplace_back(name, list);
    }
    return params;
}

TMultiLookupEdit* TPayrollReportLookups::Lookup(const QString& componentName) const
{
    for (const auto& [name, edit] : FEdits)
        if (edit->objectName() == componentName)
            return edit;
    return nullptr;
}

void TPayrollReportLookups::SetLookupValue(const QString& lookupName, const QStringList& values) const
{
    TMultiLookupEdit* edit = Lookup(lookupName);
    if (!edit || !edit->Form())
        return;
    // A selection holds only codes of rows read, and the drop may come
    // before the user ever opened the list.
    if (edit->Form()->Model()->rowCount() == 0)
        edit->Refresh();
    QStringList selection = edit->Values();
    // Codes are appended after those already chosen, and the test against the growing list drops
    // repeats: A, B with B, C, C dropped on it gives A, B, C.
    for (const QString& code : values)
        if (!selection.contains(code))
            selection << code;
    edit->SetValues(selection);
}

QListWidget* NewPayrollReportList(QWidget* owner, const QString& objectName, const std::vector<TPayrollReportItem>& items, bool tickable, int rows)
{
    auto* list = new QListWidget(owner);
    list->setObjectName(objectName);
    list->setDragDropMode(QAbstractItemView::InternalMove);
    int widest = 0;
    for (const auto& i : items) {
        auto* item = new QListWidgetItem(QLatin1String(i.Caption), list);
        // The caption is for display; PayrollReportListNames reads the name back from this role,
        // which moves with the item when the user drags it.
        item->setData(Qt::UserRole, QLatin1String(i.Name));
        if (tickable) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(i.Ticked ? Qt::Checked : Qt::Unchecked);
        }
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(QLatin1String(i.Caption)));
    }
    // Columns of a few names: every item in sight without a scroll bar, and
    // still a list whose order the user drags.
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    const int rowHeight = list->fontMetrics().height() + 6;
    list->setGridSize(QSize(widest + 40, rowHeight));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFixedHeight(rows * rowHeight + 2 * list->frameWidth() + 6);
    // Rounds up, so 7 items in 3 rows need (7 + 2) / 3 = 3 columns. rows must be at least 1
    // because it divides.
    const int columns = (int(items.size()) + rows - 1) / rows;
    list->setMinimumWidth(columns * list->gridSize().width() + 2 * list->frameWidth() + 6);
    return list;
}

// An item without a tick box reports Unchecked, so for a list made with tickable false, tickedOnly
// gives an empty string.
QString PayrollReportListNames(const QListWidget& list, bool tickedOnly)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        if (!tickedOnly || list.item(i)->checkState() == Qt::Checked)
            names << list.item(i)->data(Qt::UserRole).toString();
    return names.join(u';');
}

QDate PayrollReportWorkingMonth()
{
    const QDate day = TAppSession::WorkingDate().ToDate();
    return QDate(day.year(), day.month(), 1);
}

int PayrollReportWorkingYear()
{
    return PayrollReportWorkingMonth().year();
}

int PayrollReportRunYear(int64_t prKey)
{
    const auto broker = TAppSession::Broker();
    // Zero stands for no year, which PayrollReportOpeningYear tests for; a key of 0 or less is
    // turned away before the tier is asked.
    if (!broker || prKey <= 0)
        return 0;
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("Payroll.Process.OPF"));
    if (!binding)
        return 0;
    binding->Params().Set(QStringLiteral("PRKey"), TVariant(prKey));
    const IBOPtr run = binding->Load();
    if (!run || !run->IsFilled())
        return 0;
    return run->GetFieldValue(QStringLiteral("PayYear")).AsInteger();
}

QGridLayout* NewPayrollReportGrid(QWidget* form)
{
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return grid;
}

QLabel* NewPayrollReportLabel(QWidget* form, const QString& text, bool top)
{
    auto* label = new QLabel(text, form);
    label->setAlignment(Qt::AlignRight | (top ? Qt::AlignTop : Qt::AlignVCenter));
    return label;
}

// A spin box clamps what it is given to its range, so the caller sets the range first: with Qt's
// default of 0 to 99, 2024 would show as 99. "Year" wins when both values are present, and the run
// is then not read.
void PayrollReportOpeningYear(QSpinBox& year, const TCatalog_ValuesPtr& values)
{
    if (!values)
        return;
    if (values->Contains(QStringLiteral("Year")))
        year.setValue(values->Get(QStringLiteral("Year"))->AsVariant().AsInteger());
    else if (values->Contains(QStringLiteral("PRKey")))
        if (const int payYear = PayrollReportRunYear(values->Get(QStringLiteral("PRKey"))->AsVariant().AsInt64()); payYear > 0)
            year.setValue(payYear);
}

QStringList TPayrollReportTypes::Captions() const
{
    QStringList out;
    for (const auto& [caption, setup] : FTypes)
        out << caption;
    return out;
}

// The match is exact, including case, and the first type added under a caption wins.
IReportSetupPtr TPayrollReportTypes::Setup(const QString& caption) const
{
    for (const auto& [name, setup] : FTypes)
        if (name == caption)
            return setup;
    return nullptr;
}
