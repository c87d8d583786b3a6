/*
 * Builds the parameter forms and the result grids of the leave reports. A parameter form's base
 * lays out the filter boxes and the sort list, and each report adds its own date, year or leave
 * type inputs; GetDataParams gathers them all as named values, and VisitCatalogIntf puts given
 * values back into a report's own inputs. A data form receives the finished processor, asks its
 * report's Layout for columns and shows the "Main" dataset read-only. The columns for leave types
 * are not fixed: they are found by walking the dataset's fields, as many as "ColUsed" says.
 */
#include "Leave.Report.Forms.h"

#include <map>

#include <QtCore/QScopeGuard>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "DB.MemDataSet.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Grid.Editors.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Lookup.Form.h"
#include "Options.h"
#include "Values.h"
#include "TimeMask.fm.h"
#include "Date.Edit.h"

namespace {
// One filter box: the label, the object name by which Lookup() finds it, the lookup it offers, and
// the name its values go under in GetDataParams.
struct TLeaveReportFilter {
    const char* Caption;
    const char* Component;
    const char* LP;
    const char* Param;
};
// The order here is the order on the form, two boxes to a row, and the order of the parameters.
constexpr TLeaveReportFilter kLeaveReportFilters[] = {
    { "Employee", "HR_Employee", "Employee.LP", "Employee" }, { "Branch", "HR_Branch", "Branch.LP", "Branch" },
    { "Department", "HR_Department", "Department.LP", "Department" }, { "Group", "HR_Group", "Group.LP", "Group" },
    { "Category", "HR_Category", "Category.LP", "Category" }, { "Project", "HR_Project", "Project.LP", "Project" },
    { "Job", "HR_Job", "Job.LP", "Job" }, { "Task", "HR_Task", "Task.LP", "Task" },
};
// The first of each pair goes into "SortBy", the second is what the user reads: "HRGroup" is shown
// as "Group".
constexpr std::pair<const char*, const char*> kLeaveReportSorts[] = {
    { "Employee", "Employee" }, { "Name", "Employee Name" }, { "Branch", "Branch" }, { "Department", "Department" }, { "HRGroup", "Group" },
    { "Category", "Category" }, { "Project", "Project" }, { "Job", "Job" }, { "Task", "Task" },
};

QDateEdit* LeaveReportDateEdit(const char* name, QWidget* owner, const QDate& date)
{
    auto* e = new TDateEdit(date, owner);
    e->setObjectName(QLatin1String(name));
    e->setDisplayFormat(TDisplayFormat::Date());
    e->setCalendarPopup(true);
    // Measured with one digit more than a date has, plus room for the button, so the date is not
    // cut off in larger fonts.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
    return e;
}

QSpinBox* LeaveReportYear(QWidget* owner, int year)
{
    auto* e = new QSpinBox(owner);
    e->setObjectName(QStringLiteral("edYear"));
    // Set before the value, since a spin box starts with an upper limit of 99 and would cut a year
    // down to it.
    e->setRange(1900, 9999);
    e->setValue(year);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 40);
    return e;
}

// Puts the widgets side by side, packed to the left by the stretch. The layout makes them children
// of the row, whatever parent they were created with.
QWidget* LeaveReportRow(QWidget* owner, std::initializer_list<QWidget*> widgets)
{
    auto* row = new QWidget(owner);
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        l->addWidget(w);
    l->addStretch(1);
    return row;
}

// Drops the time of day: a year end given as 31 December 23:59:59.999 becomes 31 December. The
// value must be present; callers check Contains first.
QDate LeaveReportDateOf(const TCatalog_ValuesPtr& values, const char* name)
{
    return values->Get(QLatin1String(name))->AsVariant().AsDateTime().ToDate();
}
} // namespace

// --- Parameter forms ------------------------------------------------------------

TLeaveReportParamForm::TLeaveReportParamForm(QWidget* owner, const QString& formClass, const QString& caption)
    : QWidget(owner)
{
    setWindowTitle(caption);
    // The drag-and-drop actions name the form after its class without the
    // leading T.
    setObjectName(formClass.mid(1));
    FGrid = new QGridLayout(this);
    FGrid->setContentsMargins(6, 6, 6, 6);
    FGrid->setColumnStretch(1, 1);
    FGrid->setColumnStretch(3, 1);
    // The common filters are added here, before a derived constructor runs, so a box that a report
    // adds itself comes after them.
    for (const auto& f : kLeaveReportFilters)
        AddLookup(f.Caption, f.Component, f.LP, f.Param);
    FSortBy = new QListWidget(this);
    FSortBy->setObjectName(QStringLiteral("edSort"));
    // The user drags the entries into the order wanted; GetDataParams reads them from top to
    // bottom, so the place in the list is the rank of the sort key.
    FSortBy->setDragDropMode(QAbstractItemView::InternalMove);
    for (const auto& [name, text] : kLeaveReportSorts) {
        auto* item = new QListWidgetItem(QLatin1String(text), FSortBy);
        // The field name travels with the item, so the shown text can change without changing what
        // the report gets.
        item->setData(Qt::UserRole, QLatin1String(name));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A list item shows a check box only once it has a check state, so it is set even though
        // it is unchecked.
        item->setCheckState(Qt::Unchecked);
    }
    FSortBy->setFlow(QListView::TopToBottom);
    // Entries run down and then start a new column. With the height fixed below at three cells,
    // the nine entries fill three columns, and they are laid out anew when the form is resized.
    FSortBy->setWrapping(true);
    FSortBy->setResizeMode(QListView::Adjust);
    FSortBy->setGridSize(QSize(FSortBy->fontMetrics().horizontalAdvance(QStringLiteral("Employee Name")) + 40, FSortBy->fontMetrics().height() + 6));
    FSortBy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Three cells, the frame on both sides and a little slack. With a font height of 16 and a
    // frame of 1 that is 3 * 22 + 2 + 6 = 74.
    FSortBy->setFixedHeight(3 * (FSortBy->fontMetrics().height() + 6) + 2 * FSortBy->frameWidth() + 6);
    auto* sortLabel = new QLabel(QStringLiteral("Sort By:"), this);
    sortLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Row 20 leaves rows 10 to 19 to the filter boxes, room for twenty of them at two a row.
    FGrid->addWidget(sortLabel, 20, 0);
    FGrid->addWidget(FSortBy, 20, 1, 1, 3);
    FDropTarget = new TDragDropTarget(this);
}

void TLeaveReportParamForm::AddOwnRow(const QString& label, QWidget* input)
{
    // The report's own inputs stand above the filter boxes (from row 10),
    // a row each.
    auto* l = new QLabel(label, this);
    // FOwnRows is the next free row. It must stay below 10, or a row would fall onto the filter
    // boxes.
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FGrid->addWidget(l, FOwnRows, 0);
    FGrid->addWidget(input, FOwnRows, 1, 1, 3);
    ++FOwnRows;
}

// Without an open company the box is still made and listed, but has no lookup behind it. The place
// follows from the number of boxes so far: the fourth (i = 3) goes to row 11, column 2 with its
// input in column 3; a ninth (i = 8) goes to row 14, column 0.
TMultiLookupEdit* TLeaveReportParamForm::AddLookup(const char* caption, const char* component, const char* lp, const char* param)
{
    auto* edit = new TMultiLookupEdit(this);
    edit->setObjectName(QLatin1String(component));
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker())
        edit->SetLookup(TLookupFactory::NewLP(QLatin1String(lp)), broker);
    const int i = int(FLookups.size());
    const int row = 10 + i / 2, column = i % 2 * 2;
    auto* l = new QLabel(QLatin1String(caption) + u':', this);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FGrid->addWidget(l, row, column);
    FGrid->addWidget(edit, row, column + 1);
    FLookups.emplace_back(QLatin1String(param), edit);
    return edit;
}

// Searches by the box's object name, such as "HR_Employee", not by the parameter name "Employee".
// Answers null when there is none.
TMultiLookupEdit* TLeaveReportParamForm::Lookup(const QString& componentName) const
{
    for (const auto& [param, edit] : FLookups)
        if (edit->objectName() == componentName)
            return edit;
    return nullptr;
}

// Adds to the selection and does not replace it: with A001 chosen, the values A001 and A002 leave
// A001, A002. A name that fits no box, or a box without its lookup form, is passed over.
void TLeaveReportParamForm::SetLookupValue(const QString& lookupName, const QStringList& values)
{
    TMultiLookupEdit* edit = Lookup(lookupName);
    if (!edit || !edit->Form())
        return;
    // An empty list is loaded first, so that the codes are set against rows that are there.
    if (edit->Form()->Model()->rowCount() == 0)
        edit->Refresh();
    QStringList selection = edit->Values();
    for (const QString& code : values)
        if (!selection.contains(code))
            selection << code;
    edit->SetValues(selection);
}

// Gives the values to the report's own Restore, which sets just the inputs the values name. The
// common filter boxes and the sort list are left as they are.
void TLeaveReportParamForm::VisitCatalogIntf(const TCatalog_ValuesPtr& values)
{
    if (values)
        Restore(values);
}

// The order is fixed: a list for each filter box, then the report's own values, then "SortBy". A
// box with nothing chosen still gives its parameter, with an empty list.
std::vector<std::pair<QString, IValuePtr>> TLeaveReportParamForm::GetDataParams()
{
    std::vector<std::pair<QString, IValuePtr>> params;
    for (const auto& [name, edit] : FLookups) {
        const IValueListPtr list = TValueList::New();
        for (const QString& code : edit->Values())
            list->Add(TValueString::New(code));
        params.emplace_back(name, list);
    }
    AddOwnParams(params);
    QStringList sort;
    // Only ticked entries count, in their present order. With Branch dragged above Name and both
    // ticked, the value is "Branch;Name"; with none ticked it is empty.
    for (int i = 0; i < FSortBy->count(); ++i)
        if (FSortBy->item(i)->checkState() == Qt::Checked)
            sort << FSortBy->item(i)->data(Qt::UserRole).toString();
    params.emplace_back(QStringLiteral("SortBy"), TValueString::New(sort.join(u';')));
    return params;
}

TPF_LeaveApplication::TPF_LeaveApplication(QWidget* owner)
    : TLeaveReportParamForm(owner, QStringLiteral("TPF_LeaveApplication"), QStringLiteral("Print Leave Application Report"))
{
    // Starts with the whole of the working year, where the attendance form stops at the working
    // date.
    const int year = TAppSession::WorkingDate().Year();
    edDateFrom = LeaveReportDateEdit("edDateFrom", this, QDate(year, 1, 1));
    edDateTo = LeaveReportDateEdit("edDateTo", this, QDate(year, 12, 31));
    AddOwnRow(QStringLiteral("Date:"), LeaveReportRow(this, { edDateFrom, new QLabel(QStringLiteral("to"), this), edDateTo }));
}

void TPF_LeaveApplication::AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params)
{
    params.emplace_back(QStringLiteral("DateFrom"), TValueDate::New(TDateTime::FromDate(edDateFrom->date())));
    params.emplace_back(QStringLiteral("DateTo"), TValueDate::New(TDateTime::FromDate(edDateTo->date())));
}

// Each date is set only if given, so values with one of them leave the other as it was. No check
// is made of the order of the two.
void TPF_LeaveApplication::Restore(const TCatalog_ValuesPtr& values)
{
    if (values->Contains(QStringLiteral("DateFrom")))
        edDateFrom->setDate(LeaveReportDateOf(values, "DateFrom"));
    if (values->Contains(QStringLiteral("DateTo")))
        edDateTo->setDate(LeaveReportDateOf(values, "DateTo"));
}

TPF_LeaveAttendance::TPF_LeaveAttendance(QWidget* owner)
    : TLeaveReportParamForm(owner, QStringLiteral("TPF_LeaveAttendance"), QStringLiteral("Payroll Attendance Listing"))
{
    const QDate today = TAppSession::WorkingDate().ToDate();
    // FFrom and FTo hold the accepted range and the editors only show it. They are set before the
    // editors are made and connected, so the first dates do not pass through the handlers.
    FFrom = QDate(today.year(), 1, 1);
    FTo = today;
    edDateFrom = LeaveReportDateEdit("edDateFrom", this, FFrom);
    edDateTo = LeaveReportDateEdit("edDateTo", this, FTo);
    AddOwnRow(QStringLiteral("Date:"), LeaveReportRow(this, { edDateFrom, new QLabel(QStringLiteral("to"), this), edDateTo }));
    // FSetting marks changes the form makes itself. Without the test, putting dates back into the
    // editors would come round to SetDateFrom and SetDateTo again.
    connect(edDateFrom, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (!FSetting)
            SetDateFrom(d);
    });
    connect(edDateTo, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (!FSetting)
            SetDateTo(d);
    });
}

// Keeps both dates within one year and in order; answers whether the date was taken. A refused
// date leaves the range unchanged, and the guard then shows the old one again.
bool TPF_LeaveAttendance::SetDateFrom(const QDate& date)
{
    FSetting = true;
    // Runs on every way out, after FFrom and FTo have their final values. FSetting is lowered
    // last, because setDate itself signals a change.
    const auto done = qScopeGuard([this] {
        edDateFrom->setDate(FFrom);
        edDateTo->setDate(FTo);
        FSetting = false;
    });
    if (date.year() != FTo.year()) {
        // Into another year: the to date follows, to the working date when
        // it lies in that year, else to the year's end.
        const QDate today = TAppSession::WorkingDate().ToDate();
        FFrom = date;
        // With 15 March 2024 as working date and a range in 2024, a from date of 10 February 2023
        // moves the to date to 31 December 2023. Going back to 1 February 2024 gives 15 March
        // 2024, but to 1 May 2024 gives 31 December 2024, as the working date would lie before it.
        FTo = today.year() == date.year() && today >= date ? today : QDate(date.year(), 12, 31);
        return true;
    }
    if (date > FTo) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Warning, QStringLiteral("From date cannot be later than to date"));
        return false;
    }
    FFrom = date;
    return true;
}

// The counterpart of SetDateFrom, with the same guard and the same answer. In another year the
// from date always goes to 1 January, which cannot be later than the new date: 30 June 2023 gives
// 1 January to 30 June 2023.
bool TPF_LeaveAttendance::SetDateTo(const QDate& date)
{
    FSetting = true;
    const auto done = qScopeGuard([this] {
        edDateFrom->setDate(FFrom);
        edDateTo->setDate(FTo);
        FSetting = false;
    });
    if (date.year() != FFrom.year()) {
        FTo = date;
        FFrom = QDate(date.year(), 1, 1);
        return true;
    }
    if (date < FFrom) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Warning, QStringLiteral("To date cannot be earlier than from date"));
        return false;
    }
    FTo = date;
    return true;
}

// Takes the accepted range and not the editors' contents, which may hold a date that is just being
// refused.
void TPF_LeaveAttendance::AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params)
{
    params.emplace_back(QStringLiteral("DateFrom"), TValueDate::New(TDateTime::FromDate(FFrom)));
    params.emplace_back(QStringLiteral("DateTo"), TValueDate::New(TDateTime::FromDate(FTo)));
}

// Takes the dates as given, past the checks of SetDateFrom and SetDateTo. FSetting is up
// meanwhile: otherwise setting a from date of another year would run the handler, which would move
// the to date just restored.
void TPF_LeaveAttendance::Restore(const TCatalog_ValuesPtr& values)
{
    FSetting = true;
    if (values->Contains(QStringLiteral("DateFrom")))
        FFrom = LeaveReportDateOf(values, "DateFrom");
    if (values->Contains(QStringLiteral("DateTo")))
        FTo = LeaveReportDateOf(values, "DateTo");
    edDateFrom->setDate(FFrom);
    edDateTo->setDate(FTo);
    FSetting = false;
}

TPF_LeaveBalance::TPF_LeaveBalance(QWidget* owner)
    : TLeaveReportParamForm(owner, QStringLiteral("TPF_LeaveBalance"), QStringLiteral("Leave Balance Report"))
{
    edYear = LeaveReportYear(this, TAppSession::WorkingDate().Year());
    AddOwnRow(QStringLiteral("Year:"), LeaveReportRow(this, { edYear }));
    // Added as a filter box, so its values go out with the other boxes in GetDataParams and
    // AddOwnParams has only the year to give.
    FLeaveType = AddLookup("Leave Type", "LeaveType", "LeaveType.LP", "LeaveType");
}

void TPF_LeaveBalance::AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params)
{
    params.emplace_back(QStringLiteral("Year"), TValueInteger::New(edYear->value()));
}

void TPF_LeaveBalance::Restore(const TCatalog_ValuesPtr& values)
{
    if (values->Contains(QStringLiteral("Year")))
        edYear->setValue(values->Get(QStringLiteral("Year"))->AsVariant().AsInteger());
}

// This report takes a single leave type, so it has a plain lookup in a row of its own instead of a
// filter box with several choices.
TPF_LeaveYearly::TPF_LeaveYearly(QWidget* owner)
    : TLeaveReportParamForm(owner, QStringLiteral("TPF_LeaveYearly"), QStringLiteral("Leave Yearly Report"))
{
    edYear = LeaveReportYear(this, TAppSession::WorkingDate().Year());
    edLeaveType = new TLookupEdit(this);
    edLeaveType->setObjectName(QStringLiteral("edLeaveType"));
    edLeaveType->setMinimumWidth(220);
    AddOwnRow(QStringLiteral("Year:"), LeaveReportRow(this, { edYear }));
    AddOwnRow(QStringLiteral("Leave Type:"), LeaveReportRow(this, { edLeaveType }));
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker()) {
        edLeaveType->SetLookup(TLookupFactory::NewLP(QStringLiteral("LeaveType.LP")), broker);
        // The default leave type, as its binding marks it.
        if (const IBOBindingPtr types = TBOBinding::New(TPersistenceClass::Default, broker, QStringLiteral("LV.LeaveType.OPF"))) {
            types->Params().Set(QStringLiteral("IsDefault"), TVariant(1));
            // With no type marked as default the box stays empty.
            if (const IBOPtr bo = types->Load(); bo && bo->IsFilled())
                edLeaveType->SetValue(bo->GetFieldValue(QStringLiteral("Code")).AsString());
        }
    }
}

void TPF_LeaveYearly::AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params)
{
    params.emplace_back(QStringLiteral("LeaveType"), TValueString::New(edLeaveType->Value()));
    params.emplace_back(QStringLiteral("Year"), TValueInteger::New(edYear->value()));
}

// Given values replace the defaults set by the constructor; what is not given keeps its default.
void TPF_LeaveYearly::Restore(const TCatalog_ValuesPtr& values)
{
    if (values->Contains(QStringLiteral("LeaveType")))
        edLeaveType->SetValue(values->AsString(QStringLiteral("LeaveType")));
    if (values->Contains(QStringLiteral("Year")))
        edYear->setValue(values->Get(QStringLiteral("Year"))->AsVariant().AsInteger());
}

// --- Data forms -----------------------------------------------------------------

TLeaveReportDataForm::TLeaveReportDataForm(QWidget* owner, const QString& formClass, const QString& caption)
    : QWidget(owner)
{
    setObjectName(formClass.mid(1));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->SetHeaderAlignment(Qt::AlignCenter);
    layout->addWidget(FGrid);
}

// The model has no parent and must be deleted here. The grid is still alive at this point, since
// child widgets go only after this body, so it has to let go of the model first.
TLeaveReportDataForm::~TLeaveReportDataForm()
{
    FGrid->SetModel(nullptr);
    delete FModel;
}

TGridColumn TLeaveReportDataForm::Column(const QString& field, const QString& caption, bool visible, TGridFooterKind footer)
{
    TGridColumn c;
    c.FieldName = field;
    c.Caption = caption;
    c.Visible = visible;
    c.ReadOnly = true;
    c.Footer = footer;
    return c;
}

// Band and caption are joined as two lines of one heading, such as "SubTotal" above "Working
// Days". The day format is set for every band column; one that shows something else must replace
// it, as the attendance rate does.
TGridColumn TLeaveReportDataForm::BandColumn(const QString& band, const QString& field, const QString& caption, TGridFooterKind footer)
{
    TGridColumn c = Column(field, band + u'\n' + caption, true, footer);
    c.DisplayFormat = DayFormat();
    // As wide as its heading's longer line ("Brought Forward") at least.
    c.FitText = true;
    return c;
}

// The company's own format for days, or an empty text when no options are loaded.
QString TLeaveReportDataForm::DayFormat()
{
    const auto options = TAppOptions::Current();
    return options ? options->GetDisplayFormat(QStringLiteral("DayDisplayFormat")) : QString();
}

// How many of the leave columns in "Main" are in use. The first record of "Parameter" decides; if
// that dataset, its field or its record is missing, the processor's parameter of the same name
// does, and without that the answer is 0, which gives no leave columns. Moves "Parameter" to its
// first record.
int TLeaveReportDataForm::ColUsed(const IDataProcessorPtr& processor)
{
    if (const IMemDataSetPtr parameter = processor->GetDataItems().Find(QStringLiteral("Parameter")))
        if (parameter->FindField(QStringLiteral("ColUsed"))) {
            parameter->First();
            if (!parameter->Eof())
                return parameter->FieldByName(QStringLiteral("ColUsed"))->AsInteger();
        }
    return processor->GetParams().Contains(QStringLiteral("ColUsed")) ? processor->GetParams().AsInteger(QStringLiteral("ColUsed")) : 0;
}

// May be called again with another processor. The grid is freed of the old model before that is
// deleted, and FModel is set to null at once, because the return below for a missing processor or
// "Main" would otherwise leave a dead pointer for the destructor to delete again. Layout runs only
// when "Main" exists, so it can rely on a processor.
void TLeaveReportDataForm::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    FProcessor = processor;
    FGrid->SetModel(nullptr);
    delete FModel;
    FModel = nullptr;
    const IMemDataSetPtr main = processor ? processor->GetDataItems().Find(QStringLiteral("Main")) : nullptr;
    if (!main)
        return;
    TGridColumns columns;
    // The form's columns of the fields the processor made.
    for (auto& c : Layout(processor, main))
        if (main->FindField(c.FieldName))
            columns.push_back(std::move(c));
    // The processor's further fields, hidden, for the user to show; an
    // active flag as a check box.
    for (const auto& def : main->FieldDefs())
        if (std::none_of(columns.begin(), columns.end(), [&](const TGridColumn& c) { return c.FieldName.compare(def.Name, Qt::CaseInsensitive) == 0; }))
            columns.push_back(Column(def.Name, QString(), false));
    // Runs after the hidden columns are added, so that it reaches the flag there too.
    for (auto& c : columns)
        if (c.FieldName.compare(QLatin1String("IsActive"), Qt::CaseInsensitive) == 0)
            c.EditorName = kGridEditor_Check;
    FModel = new TDataSetGridModel(main);
    FModel->SetColumns(columns);
    FModel->SetReadOnly(true);
    FGrid->SetModel(FModel);
}

TDF_LeaveApplication::TDF_LeaveApplication(QWidget* owner)
    : TLeaveReportDataForm(owner, QStringLiteral("TDF_LeaveApplication"), QStringLiteral("Leave Application Listing"))
{
    Grid()->SetColumnsFitWidth(true);
}

TGridColumns TDF_LeaveApplication::Layout(const IDataProcessorPtr&, const IMemDataSetPtr&)
{
    TGridColumns columns { Column(QStringLiteral("DocKey"), QStringLiteral("Dockey"), false), Column(QStringLiteral("Employee"), QStringLiteral("Employee"), false),
        Column(QStringLiteral("Name"), QStringLiteral("Name"), true, TGridFooterKind::Count), Column(QStringLiteral("LeaveDate"), QStringLiteral("Leave Date")),
        Column(QStringLiteral("PostDate"), QStringLiteral("Post Date"), false), Column(QStringLiteral("Description"), QStringLiteral("Description")),
        Column(QStringLiteral("LeaveType"), QStringLiteral("Leave Type")), Column(QStringLiteral("LeaveDay"), QStringLiteral("Leave Day"), true, TGridFooterKind::Sum),
        Column(QStringLiteral("TimeInMinute"), QStringLiteral("Time (h:mm)"), true, TGridFooterKind::Sum) };
    // These two go by position: 7 is LeaveDay and 8 is TimeInMinute. A column put in before them
    // means changing the numbers.
    columns[7].DisplayFormat = DayFormat();
    columns[8].Text = &TMinutesText::OfCell;
    return columns;
}

namespace {
// The employee fields the reports share. The balance layout also uses the list to tell them from
// the leave columns.
const QStringList& LeaveReportEmployeeFields()
{
    static const QStringList fields { "Employee", "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" };
    return fields;
}

// Builds a column for each employee field, of which only the name is shown at first; the callback
// lets each report set captions, widths and footers.
TGridColumns LeaveReportEmployeeColumns(const std::function<TGridColumn(const QString&, bool)>& column)
{
    TGridColumns columns;
    for (const QString& f : LeaveReportEmployeeFields())
        columns.push_back(column(f, f == QLatin1String("Name")));
    return columns;
}
} // namespace

TDF_LeaveAttendance::TDF_LeaveAttendance(QWidget* owner)
    : TLeaveReportDataForm(owner, QStringLiteral("TDF_LeaveAttendance"), QStringLiteral("Attendance Listing Report"))
{
}

TGridColumns TDF_LeaveAttendance::Layout(const IDataProcessorPtr& processor, const IMemDataSetPtr& main)
{
    TGridColumns columns = LeaveReportEmployeeColumns([](const QString& f, bool shown) {
        TGridColumn c = Column(f, f == QLatin1String("HRGroup") ? QStringLiteral("Group") : f, shown, f == QLatin1String("Name") ? TGridFooterKind::Count : TGridFooterKind::None);
        c.Width = f == QLatin1String("Name") ? 200 : 0;
        return c;
    });
    const QString nonWorking = QStringLiteral("Non Working Day");
    columns.push_back(BandColumn(nonWorking, QStringLiteral("PH"), QStringLiteral("Public Holiday"), TGridFooterKind::Sum));
    columns.push_back(BandColumn(nonWorking, QStringLiteral("RD"), QStringLiteral("Rest Day"), TGridFooterKind::Sum));
    columns.push_back(BandColumn(nonWorking, QStringLiteral("NWDTotal"), QStringLiteral("Total"), TGridFooterKind::Sum));
    // The leave types the processor used, each under its code.
    static const QStringList fixed { "Employee", "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task", "PH", "RD", "NWDTotal",
        "WD", "Attended", "Rate" };
    const IMemDataSetPtr header = processor->GetDataItems().Find(QStringLiteral("Header"));
    if (header)
        header->First();
    // Limits the walk to the leave types in use. With 3 used and 10 leave fields, the first three
    // get a band column; the other seven are added as hidden columns by Visit_DataProcessor.
    const int used = ColUsed(processor);
    int made = 0;
    for (const auto& def : main->FieldDefs()) {
        if (made >= used)
            break;
        // Skipped before the count goes up, so fixed fields do not use up a leave type's place.
        if (fixed.contains(def.Name, Qt::CaseInsensitive))
            continue;
        // The caption is the field name without its first two characters unless the "Header"
        // record has a text under the same field name.
        QString caption = def.Name.mid(2);
        if (header && !header->Eof())
            if (const IDSFieldPtr f = header->FindField(def.Name))
                caption = f->AsString();
        columns.push_back(BandColumn(QStringLiteral("Leave"), def.Name, caption, TGridFooterKind::Sum));
        ++made;
    }
    const QString subTotal = QStringLiteral("SubTotal");
    columns.push_back(BandColumn(subTotal, QStringLiteral("WD"), QStringLiteral("Working Days"), TGridFooterKind::Sum));
    columns.push_back(BandColumn(subTotal, QStringLiteral("Attended"), QStringLiteral("Attended"), TGridFooterKind::Sum));
    // A sum of percentages would say nothing, so the footer gives their average, and two decimals
    // replace the day format from BandColumn.
    TGridColumn rate = BandColumn(subTotal, QStringLiteral("Rate"), QStringLiteral("Rate(%)"), TGridFooterKind::Average);
    rate.DisplayFormat = QStringLiteral("0.00");
    columns.push_back(rate);
    return columns;
}

TDF_LeaveBalance::TDF_LeaveBalance(QWidget* owner)
    : TLeaveReportDataForm(owner, QStringLiteral("TDF_LeaveBalance"), QStringLiteral("Leave Balance Report"))
{
}

// The heading of each leave column is worked out from the "Header" record, whose text joins leave
// type and figure. "ALBFDays" splits into the type "AL" and the figure "BFDays", giving the type's
// description above "Brought Forward".
TGridColumns TDF_LeaveBalance::Layout(const IDataProcessorPtr& processor, const IMemDataSetPtr& main)
{
    TGridColumns columns = LeaveReportEmployeeColumns([](const QString& f, bool shown) {
        TGridColumn c = Column(f, f, shown, f == QLatin1String("Name") ? TGridFooterKind::Count : TGridFooterKind::None);
        c.Width = f == QLatin1String("Name") ? 200 : 0;
        return c;
    });
    const IMemDataSetPtr header = processor->GetDataItems().Find(QStringLiteral("Header"));
    if (header)
        header->First();
    const IMemDataSetPtr types = processor->GetDataItems().Find(QStringLiteral("LeaveType"));
    // A band's caption: the leave type's description, else its code.
    const auto bandCaption = [&types](const QString& code) {
        // Walks the leave types for each column and moves that dataset's current record; the code
        // is compared without regard to case.
        if (types)
            for (int r = 0; r < types->RecordCount(); ++r) {
                types->SetRecNo(r);
                if (types->FieldByName(QStringLiteral("Code"))->AsString().compare(code, Qt::CaseInsensitive) == 0)
                    return types->FieldByName(QStringLiteral("Description"))->AsString();
            }
        return code;
    };
    const int used = ColUsed(processor);
    int made = 0;
    for (const auto& def : main->FieldDefs()) {
        if (made >= used)
            break;
        if (LeaveReportEmployeeFields().contains(def.Name, Qt::CaseInsensitive))
            continue;
        // Empty when there is no header, no header record or no such field; the column is then
        // captioned with its field name.
        const QString text = header && !header->Eof() && header->FindField(def.Name) ? header->FieldByName(def.Name)->AsString() : QString();
        QString measure;
        // The first figure found in this order wins, and what stands before it in the text is the
        // leave type's code.
        for (const char* m : { "Entitle", "BFDays", "Taken", "Balance" })
            if (text.contains(QLatin1String(m))) {
                measure = QLatin1String(m);
                break;
            }
        // A header of none of the four figures stands as it is, under no
        // leave type; a figure under its type by its name.
        const QString type = measure.isEmpty() ? text : text.left(text.indexOf(measure));
        static const std::map<QString, QString> names { { QStringLiteral("Entitle"), QStringLiteral("Entitled") },
            { QStringLiteral("BFDays"), QStringLiteral("Brought Forward") }, { QStringLiteral("Taken"), QStringLiteral("Taken") },
            { QStringLiteral("Balance"), QStringLiteral("Balance") } };
        columns.push_back(BandColumn(bandCaption(type), def.Name, measure.isEmpty() ? def.Name : names.at(measure), TGridFooterKind::Sum));
        ++made;
    }
    return columns;
}

TDF_LeaveYearly::TDF_LeaveYearly(QWidget* owner)
    : TLeaveReportDataForm(owner, QStringLiteral("TDF_LeaveYearly"), QStringLiteral("Leave Yearly Report"))
{
    Grid()->SetColumnsFitWidth(true);
}

// The columns are the same for every run, so neither the processor nor the dataset is looked at;
// Visit_DataProcessor drops those "Main" does not have.
TGridColumns TDF_LeaveYearly::Layout(const IDataProcessorPtr&, const IMemDataSetPtr&)
{
    TGridColumns columns = LeaveReportEmployeeColumns([](const QString& f, bool shown) {
        TGridColumn c = Column(f, f, shown, f == QLatin1String("Name") ? TGridFooterKind::Count : TGridFooterKind::None);
        c.Width = f == QLatin1String("Name") ? 180 : 0;
        return c;
    });
    const auto day = [](const QString& field, const QString& caption, TGridFooterKind footer) {
        TGridColumn c = Column(field, caption, true, footer);
        c.DisplayFormat = DayFormat();
        return c;
    };
    columns.push_back(day(QStringLiteral("Entitle"), QStringLiteral("Entitle"), TGridFooterKind::Average));
    columns.push_back(day(QStringLiteral("BFDays"), QStringLiteral("B.Forward"), TGridFooterKind::Sum));
    // Fields m1 to m12, headed Jan to Dec. The English locale is named so that the months match
    // the other captions whatever the system's language.
    for (int m = 1; m <= 12; ++m)
        columns.push_back(day(QStringLiteral("m%1").arg(m), QLocale(QLocale::English).monthName(m, QLocale::ShortFormat), TGridFooterKind::Sum));
    columns.push_back(day(QStringLiteral("Total"), QStringLiteral("Total"), TGridFooterKind::Sum));
    columns.push_back(day(QStringLiteral("Balance"), QStringLiteral("Balance"), TGridFooterKind::Average));
    return columns;
}
