/*
 * Supplies the shared parts of the contribution reports: a parameter form with year, month and
 * selection lookups, a data form with a filtered grid, and a paged wizard, with helpers for each.
 * The parameter form hands its values over as name and value pairs. The data form receives its
 * processor in Visit_DataProcessor, which rebuilds the columns and the grid model; the filter and
 * ShownRows work on that model. Its save link runs the report if needed, checks the employer
 * numbers, refuses an empty grid and then saves. In the wizard, links and buttons change the page
 * through SetActivePageIndex.
 */
#include "Contrib.Forms.h"

#include "Payroll.Tax.Return.Columns.h"
#include "Report.Window.h"

#include "Format.h"

#include "Exact.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "App.Clock.h"
#include "App.Session.h"
#include "DB.FieldDefs.h"
#include "BO.Binding.h"
#include "DataSnap.Session.h"
#include "Export.Save.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Lookup.Form.h"
#include "Options.h"
#include "Payroll.Contrib.MY.Catalog.h"
#include "Payroll.ResStr.Export.h"
#include "Report.Dialogs.h"
#include "UI.Icons.h"
#include "Payroll.MY.Processor.AddOn.h"


// ---------------------------------------------------------------- parameters

TContribMonthPF::TContribMonthPF(QWidget* owner, const QString& caption, const QString& yearLabel, const QString& monthLabel)
    : QWidget(owner)
{
    setWindowTitle(caption);
    FLayout = new QGridLayout(this);
    FLayout->setContentsMargins(4, 4, 4, 4);
    FLayout->setHorizontalSpacing(8);
    FLayout->setVerticalSpacing(4);
    FLayout->setColumnStretch(3, 1);
    FYear = new QSpinBox(this);
    FYear->setObjectName(QStringLiteral("edYear"));
    // The range is set before the value further down, because a new spin box allows only 0 to 99
    // and would clamp a year such as 2024 to 99.
    FYear->setRange(TPayrollProcessorFactory::FirstPayYear, TPayrollProcessorFactory::LastPayYear);
    FMonth = new QSpinBox(this);
    FMonth->setObjectName(QStringLiteral("edMonth"));
    FMonth->setRange(1, 12);
    FYear->setMinimumWidth(90);
    FMonth->setMinimumWidth(90);
    // Starts at the session's working date rather than the computer's. A year outside the range
    // ends at the nearer limit.
    const QDate today = TAppSession::WorkingDate().ToDate();
    FYear->setValue(today.year());
    FMonth->setValue(today.month());
    AddRow(yearLabel, FYear);
    FMonthLabel = AddRow(monthLabel, FMonth);
}

// Fills columns 0 and 1 from the top, one row a call. AddSelections starts at column 2, so the two
// do not collide in whatever order they are called. The label is returned so that it can be hidden
// with its control.
QLabel* TContribMonthPF::AddRow(const QString& label, QWidget* control)
{
    auto* l = new QLabel(label, this);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FLayout->addWidget(l, FRows, 0);
    FLayout->addWidget(control, FRows, 1, Qt::AlignLeft);
    ++FRows;
    return l;
}

// Only hides: the spin box keeps its value, and TContribSelectionPF::GetDataParams still sends it
// as Month.
void TContribMonthPF::HideMonth()
{
    FMonthLabel->hide();
    FMonth->hide();
}

namespace {
// Component becomes the object name of the edit, by which Lookup finds it; Param is the name its
// codes are sent under. A null Caption or Param is replaced by the group caption or group
// parameter given to AddSelections.
struct TContribSelection {
    const char* Caption;
    const char* Component;
    const char* LP;
    const char* Param; // nullptr: the group's
};
// The order decides the place on the form: the first four fill one pair of columns, the next four
// the pair beside it.
const TContribSelection kContribSelections[] = {
    { "Employee", "HR_Employee", "Employee.LP", "Employee" },
    { "Branch", "HR_Branch", "Branch.LP", "Branch" },
    { "Department", "HR_Department", "Department.LP", "Department" },
    { nullptr, "HR_Group", "Group.LP", nullptr },
    { "Category", "HR_Category", "Category.LP", "Category" },
    { "Project", "HR_Project", "Project.LP", "Project" },
    { "Job", "HR_Job", "Job.LP", "Job" },
    { "Task", "HR_Task", "Task.LP", "Task" },
};

// A lookup of a package that is not loaded leaves the edit without rows;
// the form still gives its parameters.
ILookupPropPtr ContribSelectionLookupOf(const char* key)
{
    try {
        return TLookupFactory::NewLP(QLatin1String(key));
    } catch (const std::exception&) {
        return nullptr;
    }
}
} // namespace

// An edit is created and registered even without a broker or its lookup, so SelectionParams gives
// the same set of names either way.
void TContribMonthPF::AddSelections(const QString& groupParam, const QString& groupCaption)
{
    const auto broker = TAppSession::Broker();
    int i = 0;
    for (const auto& l : kContribSelections) {
        auto* edit = new TMultiLookupEdit(this);
        edit->setObjectName(QLatin1String(l.Component));
        edit->setMinimumWidth(260);
        if (broker)
            if (const auto lp = ContribSelectionLookupOf(l.LP))
                edit->SetLookup(lp, broker);
        auto* label = new QLabel((l.Caption ? QLatin1String(l.Caption) : groupCaption) + u':', this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Four rows to a pair of columns, label and then edit. Index 5 gives row 1 (5 % 4) and
        // column 4 (2 + 5 / 4 * 2 in whole numbers).
        const int row = i % 4, column = 2 + i / 4 * 2;
        FLayout->addWidget(label, row, column);
        FLayout->addWidget(edit, row, column + 1);
        FLookups.emplace_back(l.Param ? QLatin1String(l.Param) : groupParam, edit);
        ++i;
    }
    // Columns 3 and 5 hold the edits and share the spare width.
    FLayout->setColumnStretch(3, 1);
    FLayout->setColumnStretch(5, 1);
}

// Goes by the object name, such as "HR_Branch", not by the parameter name. An unknown name gives
// null.
TMultiLookupEdit* TContribMonthPF::Lookup(const QString& componentName) const
{
    for (const auto& [param, edit] : FLookups)
        if (edit->objectName() == componentName)
            return edit;
    return nullptr;
}

// Each lookup gives one entry, also when nothing is chosen: its list is then empty, not absent.
// Two branches chosen give one Branch parameter with a list of two strings.
std::vector<std::pair<QString, IValuePtr>> TContribMonthPF::SelectionParams() const
{
    std::vector<std::pair<QString, IValuePtr>> params;
    for (const auto& [name, edit] : FLookups) {
        const IValueListPtr list = TValueList::New();
        for (const QString& code : edit->Values())
            list->Add(TValueString::New(code));
        params.emplace_back(name, list);
    }
    return params;
}

// Takes year and month from the values given. PRKey is handled last, so the period of its payroll
// run wins over a Year and Month given beside it. Where a step finds nothing, the values set so
// far stay.
void TContribMonthPF::VisitCatalogIntf(const TCatalog_ValuesPtr& values)
{
    if (!values)
        return;
    if (values->Contains(QStringLiteral("Year")))
        FYear->setValue(values->Get(QStringLiteral("Year"))->AsVariant().AsInteger());
    if (values->Contains(QStringLiteral("Month")))
        FMonth->setValue(values->Get(QStringLiteral("Month"))->AsVariant().AsInteger());
    if (!values->Contains(QStringLiteral("PRKey")))
        return;
    const auto broker = TAppSession::Broker();
    if (!broker)
        return;
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("Payroll.Process.OPF"));
    if (!binding)
        return;
    binding->Params().Set(QStringLiteral("PRKey"), values->Get(QStringLiteral("PRKey"))->AsVariant().AsInt64());
    const IBOPtr run = binding->Load();
    // No run was found under the key, so there is no row to read a period from.
    if (run->DataStore()->Rows()->Eof())
        return;
    FYear->setValue(run->GetFieldValue(QStringLiteral("PayYear")).AsInteger());
    FMonth->setValue(run->GetFieldValue(QStringLiteral("PayMonth")).AsInteger());
}

TContribSelectionPF::TContribSelectionPF(QWidget* owner, const QString& caption, const QString& yearLabel, const QString& monthLabel,
    const QString& objectName, const QString& groupParam, bool drops)
    : TContribMonthPF(owner, caption, yearLabel, monthLabel)
{
    AddSelections(groupParam, QStringLiteral("Group"));
    // The drag-and-drop actions name the form after its class without the
    // leading T.
    setObjectName(objectName);
    if (drops)
        FDropTarget = new TDragDropTarget(this);
}

// Adds the codes to those already chosen: with A and B chosen, dropping B and C gives A, B, C. An
// unknown lookup name, or an edit that has no lookup form, is left alone.
void TContribSelectionPF::SetLookupValue(const QString& lookupName, const QStringList& values)
{
    TMultiLookupEdit* edit = Lookup(lookupName);
    if (!edit || !edit->Form())
        return;
    // A selection holds only codes of rows read, and the drop may come
    // before the user ever opened the list.
    if (edit->Form()->Model()->rowCount() == 0)
        edit->Refresh();
    QStringList selection = edit->Values();
    for (const QString& code : values)
        if (!selection.contains(code))
            selection << code;
    edit->SetValues(selection);
}

std::vector<std::pair<QString, IValuePtr>> TContribSelectionPF::GetDataParams()
{
    std::vector<std::pair<QString, IValuePtr>> params = SelectionParams();
    params.emplace_back(QStringLiteral("Year"), TValueInteger::New(Year()->value()));
    params.emplace_back(QStringLiteral("Month"), TValueInteger::New(Month()->value()));
    return params;
}

// ---------------------------------------------------------------- data

std::optional<TGridColumn> ContribEmployeeNameColumn(TDataItems& items, const QString& keyField)
{
    // Main has to be there, while Employee may be missing and is tested next. Without it, the key
    // field or a Name field there is no name column, and the caller goes on with the columns it
    // has.
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    const IMemDataSetPtr employees = items.Find(QStringLiteral("Employee"));
    if (!employees || !main->FindField(keyField) || !employees->FindField(QStringLiteral("Name")))
        return std::nullopt;
    // Read as rows are painted (the linked dataset follows "Main" to the
    // row of the key) and kept: showing the grid costs the same whatever
    // the count of employees.
    auto names = std::make_shared<QHash<QString, TVariant>>();
    TGridColumn name;
    name.FieldName = QStringLiteral("Employee.Name");
    name.Caption = QStringLiteral("Name");
    name.KeyField = keyField;
    name.LookupDef = NewFieldDef(QStringLiteral("Name"), TFieldType::String, 100);
    // The lambda shares ownership of the cache, which therefore lives on in copies of the column.
    // A column made for a later run starts with an empty one.
    name.Lookup = [names, main, employees, keyField](const TVariant& key) {
        const QString code = key.AsString();
        if (const auto it = names->constFind(code); it != names->constEnd())
            return *it;
        TVariant value;
        // Finding the key moves Main's current row, so its number is kept and put back. A key that
        // is not found is remembered too, with an empty value, and is not searched for again.
        const int current = main->RecNo();
        if (main->Locate(keyField, { key }) && !employees->Eof())
            value = TVariant(employees->FieldByName(QStringLiteral("Name"))->AsString());
        main->SetRecNo(current);
        names->insert(code, value);
        return value;
    };
    return name;
}

// Before a save, runs the report again if an employer number was blank when it last ran. One blank
// field, or a Profile without rows, is enough, and the report is run once however many are blank.
// Names that Profile has no field for are passed over; without a processor, numbers or Profile
// nothing happens.
void ContribReadEmployerAgain(QWidget* dataForm, const IDataProcessorPtr& shown, const QStringList& numbers)
{
    const IMemDataSetPtr profile = shown && !numbers.isEmpty() ? shown->GetDataItems().Find(QStringLiteral("Profile")) : nullptr;
    if (!profile)
        return;
    profile->First();
    for (const QString& number : numbers) {
        const IDSFieldPtr field = profile->FindField(number);
        if (field && (profile->Eof() || field->AsString().trimmed().isEmpty())) {
            TReportWindow::RunAgainOf(dataForm);
            return;
        }
    }
}

// Turns the sign for display only: a stored 50 is formatted as -50, and null as 0. The value in
// the dataset is untouched.
std::function<QString(const TVariant&)> ContribDeductionText()
{
    return [](const TVariant& v) { return FormatFloat(TDisplayFormat::Amount(), -Exact(v.IsNull() ? Currency() : v.AsCurrency())); };
}

TContribDF::TContribDF(QWidget* owner, const QString& caption, std::vector<TContribColumn> columns, const QString& countField, bool saves)
    : QWidget(owner)
    , FColumns(std::move(columns))
    , FCountField(countField)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout();
    bar->setContentsMargins(4, 2, 4, 0);
    auto* filterLabel = new QLabel(QStringLiteral("Filter:"), this);
    FFilter = new QLineEdit(this);
    FFilter->setObjectName(QStringLiteral("edFilter"));
    FFilter->setPlaceholderText(QStringLiteral("Name, IC or any value shown"));
    FFilter->setClearButtonEnabled(true);
    FFilter->setMinimumWidth(260);
    FFilter->setMaximumWidth(360);
    bar->addWidget(filterLabel);
    bar->addWidget(FFilter);
    bar->addStretch(1);
    layout->addLayout(bar);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gvMain"));
    FGrid->SetColumnsFitWidth(true);
    layout->addWidget(FGrid, 1);
    // Before the first run there is no model and the text has no effect yet; Visit_DataProcessor
    // applies it once there is one.
    connect(FFilter, &QLineEdit::textChanged, this, [this](const QString& text) { SetFilterText(text); });
    if (saves) {
        auto* link = new QLabel(QStringLiteral("<a href=\"save\">Save To File</a>"), this);
        link->setObjectName(QStringLiteral("cxLabel1"));
        link->setContentsMargins(6, 4, 6, 6);
        connect(link, &QLabel::linkActivated, this, [this] {
            TDialogs::Guard([this] {
                // The order counts. Data must exist before the employer numbers can be checked,
                // that check may run the report again, and only the rows of the last run tell
                // whether there is anything to save. An exception in one step keeps the later ones
                // from running.
                RunIfNotRun();
                ContribReadEmployerAgain(this, FDataProcessor, FEmployerNumbers);
                RefuseEmpty();
                SaveToFile();
            });
        });
        layout->addWidget(link);
    }
}

TContribDF::~TContribDF()
{
    // The grid is a child widget and is destroyed after this body, so it must let go of the model
    // before the model is deleted.
    FGrid->SetModel(nullptr);
    delete FModel;
}

// Replaces all that an earlier run left behind. The steps build on each other: the columns are
// finished first, then the model takes them, the header widths follow from them, and the filter is
// applied last.
void TContribDF::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    FDataProcessor = processor;
    const IMemDataSetPtr main = processor->GetDataItems().Get(QStringLiteral("Main"));
    TGridColumns columns;
    // The employee's name leads where the processor links its employees;
    // the code column is there for the filter and the count.
    if (!FCountField.isEmpty())
        if (auto name = ContribEmployeeNameColumn(processor->GetDataItems(), FCountField))
            columns.push_back(*name);
    for (const TContribColumn& c : FColumns) {
        // A column whose field this processor's Main lacks is left out, so one column list can
        // serve data of differing shape.
        if (!main->FindField(QLatin1String(c.Field)))
            continue;
        TGridColumn g;
        g.FieldName = QLatin1String(c.Field);
        g.Caption = QLatin1String(c.Caption);
        // The caption for the report's year replaces the fixed one, unless the layouts have none
        // for that year.
        if (c.CaptionByYear && processor->GetParams().Contains(QStringLiteral("Year")))
            if (const QString byYear = TTaxReturnLayouts::ByYear(c.CaptionByYear, processor->GetParams().AsInteger(QStringLiteral("Year")));
                !byYear.isEmpty())
                g.Caption = byYear;
        g.Visible = c.Visible;
        g.ReadOnly = true;
        if (c.Pattern)
            g.DisplayFormat = QLatin1String(c.Pattern);
        // Set after the Pattern, so for a money column the amount format wins.
        if (c.Money) {
            g.DisplayFormat = TDisplayFormat::Amount();
            g.NullAsZero = true;
            g.Footer = TGridFooterKind::Sum;
            if (c.Negate)
                g.Text = ContribDeductionText();
        }
        columns.push_back(g);
    }
    // Among many columns the employee's name keeps the room of a full name;
    // the amounts share the rest.
    const auto shown = std::count_if(columns.begin(), columns.end(), [](const TGridColumn& g) { return g.Visible; });
    if (shown > 6 && !columns.empty() && columns.front().FieldName == QLatin1String("Employee.Name")) {
        // As wide as the longest name shown, within reason.
        int widest = fontMetrics().horizontalAdvance(QStringLiteral("Nurul Huda Binti Salleh"));
        if (const IMemDataSetPtr employees = processor->GetDataItems().Find(QStringLiteral("Employee")); employees && employees->FindField(QStringLiteral("Name")))
            for (int r = 0; r < employees->RecordCount(); ++r) {
                employees->SetRecNo(r);
                widest = std::max(widest, fontMetrics().horizontalAdvance(employees->FieldByName(QStringLiteral("Name"))->AsString()));
            }
        // The limit is the width of 28 letters M, and the 24 is added after it. With an M of 10
        // pixels, a name of 350 is cut to 280 and the column becomes 304 wide.
        columns.front().Width = std::min(widest, fontMetrics().horizontalAdvance(QLatin1Char('M')) * 28) + 24;
    }
    // The count stands under the first column shown.
    for (TGridColumn& g : columns)
        if (g.Visible) {
            // Replaces a sum, should the first visible column be an amount.
            g.Footer = TGridFooterKind::Count;
            break;
        }
    // As in the destructor, the grid lets go of the old model before it is deleted.
    FGrid->SetModel(nullptr);
    delete FModel;
    // Has to come before SetColumns, and is given the finished list with the name column and the
    // footers in it.
    AdjustColumns(columns);
    FModel = new TDataSetGridModel(main);
    FModel->SetReadOnly(true);
    FModel->SetColumns(columns);
    FGrid->SetModel(FModel);
    FGrid->SetFooterVisible(true);
    // The columns sharing the width never grow narrower than a caption's
    // longest word ("Accommodation"): the grid scrolls instead.
    QHeaderView* header = FGrid->Table()->horizontalHeader();
    int word = 0;
    for (const TGridColumn& g : columns)
        if (g.Visible && g.Width == 0)
            for (const QString& w : g.Caption.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                word = std::max(word, header->fontMetrics().horizontalAdvance(w));
    // The -1 brings back the style's own minimum. Without it the limit of an earlier run would be
    // the floor here, and the minimum could grow from run to run but never shrink.
    header->setMinimumSectionSize(-1);
    header->setMinimumSectionSize(std::max(header->minimumSectionSize(), word + 16));
    // The new model has no filter yet, so the text still standing in the box is applied again.
    if (!FFilter->text().isEmpty())
        SetFilterText(FFilter->text());
}

// Keeps the rows in which a visible column or the count field contains the text, whatever its
// case. The count field is searched even when hidden, so that a row is found by its code as well.
// A text of spaces removes the filter.
void TContribDF::SetFilterText(const QString& text)
{
    if (!FModel)
        return;
    // Brings the box in line when the call comes from code. setText leads back here through
    // textChanged, but the texts are equal by then and it goes no deeper.
    if (FFilter->text() != text)
        FFilter->setText(text);
    if (text.trimmed().isEmpty()) {
        FModel->SetRowFilter(nullptr);
        return;
    }
    const IMemDataSetPtr main = FModel->Rows();
    std::vector<const TGridColumn*> columns;
    for (const TGridColumn& c : FModel->Columns())
        if (c.Visible || c.FieldName.compare(FCountField, Qt::CaseInsensitive) == 0)
            columns.push_back(&c);
    const QString needle = text.trimmed();
    // Each row's texts are read once, when the filter is set.
    std::vector<char> keep(size_t(main->RecordCount()), 0);
    const int current = main->RecNo();
    for (int row = 0; row < main->RecordCount(); ++row) {
        main->SetRecNo(row);
        for (const TGridColumn* c : columns) {
            // A lookup column's text comes from its Lookup by the row's key, not from a field of
            // Main. The name lookup may move Main's current row while it searches, but puts it
            // back, so the next column still reads this row.
            const QString value = c->IsLookup() ? c->Lookup(main->FieldByName(c->KeyField)->AsVariant()).AsString()
                                                : main->FieldByName(c->FieldName)->AsString();
            if (value.contains(needle, Qt::CaseInsensitive)) {
                keep[size_t(row)] = 1;
                break;
            }
        }
    }
    main->SetRecNo(current);
    // Answers from the flags gathered above and does not read the data again. A row number beyond
    // them counts as not matching.
    FModel->SetRowFilter([keep = std::move(keep)](int row) { return row < int(keep.size()) && keep[size_t(row)]; });
}

// Gives, in grid order, the dataset row behind each row of the grid. Before the first run the list
// is empty.
std::vector<int> TContribDF::ShownRows() const
{
    std::vector<int> rows;
    if (!FModel)
        return rows;
    rows.reserve(size_t(FModel->RowCount()));
    for (int r = 0; r < FModel->RowCount(); ++r)
        rows.push_back(FModel->SourceRow(r));
    return rows;
}

void TContribDF::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first showing may start a run; hiding the form and showing it again does not.
    if (FShownOnce)
        return;
    FShownOnce = true;
    // After the window is shown whole (its values set by the opener).
    QTimer::singleShot(0, this, [this] {
        // By the time the timer fires the report may have been run already, or the form hidden;
        // either way nothing is started.
        if (FDataProcessor || !isVisible())
            return;
        // Climbs to the report window around this form. A form that stands in none is not run.
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* window = qobject_cast<TReportWindow*>(w)) {
                TDialogs::Guard([window] { window->RunAtOpen(); });
                return;
            }
    });
}

void TContribDF::RunIfNotRun()
{
    // Saving needs the report's data: a window not yet run is run for the
    // values on screen, as its Preview would.
    TReportWindow::RunDataFormOf(this);
}

// Judged by the rows in the grid, not by those in Main. Without a processor it returns quietly, as
// ItemsToSave has its own message for a report not yet run.
void TContribDF::RefuseEmpty() const
{
    if (!FDataProcessor || !ShownRows().empty())
        return;
    // Named as its window is after the run: the return and what it is of.
    RaiseResString(rc_NothingToSaveNoRows, { TReportWindow::TitleOf(this) });
}

// The reference belongs to the current processor, so it should not be kept beyond the next run.
TDataItems& TContribDF::ItemsToSave() const
{
    if (!FDataProcessor)
        RaiseResString(rc_NothingToSaveYet, { windowTitle() });
    return FDataProcessor->GetDataItems();
}

// Names and forms are filled side by side, so the index of the name picked also finds its form. An
// index outside the list, such as -1, gives an empty string, which callers have to test for.
QString TContribDF::ChooseFormat(const IExport_Contrib_Catalog& formats)
{
    QStringList names, forms;
    formats.Iterate([&](const QString& name, const QString& form) {
        names << name;
        forms << form;
    });
    const int chosen = TListBoxDialog::Choose(QStringLiteral("Select Format"), names);
    return chosen < 0 || chosen >= forms.size() ? QString() : forms[chosen];
}


// ---------------------------------------------------------------- wizards

QComboBox* ContribCombo(QWidget* parent, const char* name, const std::vector<std::pair<const char*, const char*>>& items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    // The value is stored as item data, so the choice is read with currentData and not from the
    // text.
    for (const auto& [text, value] : items)
        box->addItem(QLatin1String(text), QLatin1String(value));
    return box;
}

// Switches a field together with its label. In a form layout the whole row is switched; in a grid
// the label is taken to be the QLabel directly to the left. In another layout, or when the field
// does not sit directly in its parent's layout, only the field changes.
void ContribShowField(QWidget* field, bool visible)
{
    QLayout* layout = field->parentWidget() ? field->parentWidget()->layout() : nullptr;
    if (auto* form = qobject_cast<QFormLayout*>(layout); form && form->indexOf(field) >= 0) {
        form->setRowVisible(field, visible);
        return;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        const int at = grid->indexOf(field);
        // The comma operator runs getItemPosition first, which fills in row and column, and then
        // tests the column. A field in column 0 has nothing to its left.
        if (at >= 0 && (grid->getItemPosition(at, &row, &column, &rows, &columns), column > 0))
            if (QLayoutItem* before = grid->itemAtPosition(row, column - 1))
                if (auto* label = qobject_cast<QLabel*>(before->widget()))
                    label->setVisible(visible);
    }
    field->setVisible(visible);
}

QLineEdit* ContribEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMinimumWidth(300);
    return e;
}

// The page must have a QVBoxLayout, as AddPage gives it, because the cast does not check. The form
// goes below whatever the page holds already.
QFormLayout* ContribPageForm(QWidget* page)
{
    auto* form = new QFormLayout();
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(form);
    return form;
}

// Call it last for a page: a stretch follows the button, and anything added later would land
// beneath that stretch.
QPushButton* ContribPageButton(QWidget* page, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, page);
    b->setObjectName(QLatin1String(name));
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    row->addWidget(b);
    auto* v = static_cast<QVBoxLayout*>(page->layout());
    v->addLayout(row);
    v->addStretch(1);
    return b;
}

// Starts without pages. Back and Next get their proper state when AddPage calls
// SetActivePageIndex.
TContribWizard::TContribWizard(QWidget* owner, const QString& caption, const QString& pageControl, const QString& image, const QString& icon)
    : TContribWriteForm(owner, caption)
{
    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout();
    outer->addLayout(body, 1);
    FLinks = new QWidget(this);
    auto* links = new QVBoxLayout(FLinks);
    links->setContentsMargins(0, 0, 12, 0);
    auto* picture = new QLabel(FLinks);
    picture->setObjectName(image);
    picture->setPixmap(TUIIcons::ThemeIcon(icon).pixmap(48, 48));
    links->addWidget(picture);
    // Keeps the picture and the links at the top. It must stay the last item, because AddPage
    // inserts each link just before it.
    links->addStretch(1);
    body->addWidget(FLinks);
    FPages = new QStackedWidget(this);
    FPages->setObjectName(pageControl);
    body->addWidget(FPages, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    FBack = new QPushButton(QStringLiteral("< Back"), this);
    FBack->setObjectName(QStringLiteral("btnPrevious"));
    FNext = new QPushButton(QStringLiteral("Next >"), this);
    FNext->setObjectName(QStringLiteral("btnNext"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(FBack);
    buttons->addWidget(FNext);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    // The index needs no check here: one step back from page 0 gives -1, which SetActivePageIndex
    // ignores, and a step past the last page is ignored likewise.
    connect(FBack, &QPushButton::clicked, this, [this] { SetActivePageIndex(ActivePageIndex() - 1); });
    connect(FNext, &QPushButton::clicked, this, [this] { SetActivePageIndex(ActivePageIndex() + 1); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 420);
}

// With this one page alone, both Back and Next are disabled.
TContribAgencyWizard::TContribAgencyWizard(QWidget* owner, const QString& caption, QString key)
    : TContribWizard(owner, caption, QStringLiteral("pcAgency"), QStringLiteral("imgAgency"), QStringLiteral("REPORT.SOCSO"))
    , FKey(std::move(key))
{
    QWidget* page = AddPage(QStringLiteral("lbExport"), QStringLiteral("1. Export %1").arg(caption), QStringLiteral("tbsSaveToFile"),
        QStringLiteral("Save %1 to File").arg(caption));
    auto* save = new QPushButton(QStringLiteral("Save"), page);
    save->setObjectName(QStringLiteral("btnSave"));
    ContribPageForm(page)->addRow(FolderRow(save, false));
    static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
    OnClick(save, [this] { Save(); });
}

QWidget* TContribWizard::AddPage(const QString& link, const QString& linkText, const QString& page, const QString& title)
{
    auto* w = new QWidget(FPages);
    w->setObjectName(page);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(title, w);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    heading->setFont(f);
    v->addWidget(heading);
    // Each page brings one link, so this index is also the link's place in FStepLinks, which
    // SetActivePageIndex counts on when it marks the step.
    const int index = FPages->addWidget(w);
    // Escaped, so that a caption with & or < is shown as written and not read as markup.
    auto* l = new QLabel(QStringLiteral("<a href=\"page\">%1</a>").arg(linkText.toHtmlEscaped()), FLinks);
    l->setObjectName(link);
    l->setCursor(Qt::PointingHandCursor);
    connect(l, &QLabel::linkActivated, this, [this, index] { SetActivePageIndex(index); });
    FStepLinks.push_back(l);
    auto* links = static_cast<QVBoxLayout*>(FLinks->layout());
    // With the picture and the stretch the count is 2, so the first link goes to place 1 and the
    // second to place 2.
    links->insertWidget(links->count() - 1, l);
    // Set again even where the page does not change, because a further page can make Next
    // available. PageEntered is called each time as well, so it has to bear repeated calls for one
    // page, and calls before all pages are there.
    SetActivePageIndex(index == 0 ? 0 : ActivePageIndex());
    return w;
}

void TContribWizard::SetActivePageIndex(int index)
{
    if (index < 0 || index >= FPages->count())
        return;
    FPages->setCurrentIndex(index);
    // The step shown stands out among the links.
    for (size_t i = 0; i < FStepLinks.size(); ++i) {
        QFont f = FStepLinks[i]->font();
        f.setBold(int(i) == index);
        FStepLinks[i]->setFont(f);
    }
    // Both tests read the current index, so they must follow setCurrentIndex. PageEntered comes
    // last, when the page, links and buttons already agree.
    FBack->setEnabled(HasPrevPage());
    FNext->setEnabled(HasNextPage());
    PageEntered(index);
}

int TContribWizard::ActivePageIndex() const
{
    return FPages->currentIndex();
}

bool TContribWizard::HasPrevPage() const
{
    return FPages->currentIndex() > 0;
}

// Without pages the index is -1 and the count 0, and -1 < -1 is false, so an empty wizard has no
// next page.
bool TContribWizard::HasNextPage() const
{
    return FPages->currentIndex() < FPages->count() - 1;
}
