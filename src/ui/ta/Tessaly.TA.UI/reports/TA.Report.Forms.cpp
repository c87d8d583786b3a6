/*
 * Shows the attendance listing and the attendance summary in grids, and collects the parameters of
 * the reports behind them and of the work schedule summary. The parameter forms build their
 * filters through TTAReportFilters and hand them over as name and value pairs from GetDataParams.
 * The two grid forms receive a data processor in Visit_DataProcessor, take its "Main" dataset and
 * rebuild their grid model from it. The summary first flattens the main, employee and detail
 * datasets into lines of its own, and reads the ClockStatus and SelectAll parameters to decide
 * whether overtime columns show. Both grid forms own their model and detach it from the grid
 * before deleting it.
 */
#include "TA.Report.Forms.h"

#include <QtCore/QTime>
#include <tuple>
#include <QtWidgets/QVBoxLayout>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include "App.Session.h"
#include "DB.MemDataSet.h"
#include "DP.Intf.h"
#include "Dialog.Service.h"
#include "Options.h"
#include "Payroll.DefaultCode.h"
#include "Payroll.ResStr.TA.h"
#include "TA.Reward.fm.h"
#include "TA.WorkOT.EF.h"
#include "TA.WorkSchedule.h"
#include "Values.h"
#include "App.Clock.h"
#include "Grid.Model.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Grid.View.h"
#include "TimeMask.fm.h"
#include "Date.Edit.h"

TDF_TATransaction::TDF_TATransaction(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("DF_TATransaction"));
    setWindowTitle(QStringLiteral("Time Attendance Unassigned"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->SetHeaderAlignment(Qt::AlignCenter);
    FGrid->SetColumnsFitWidth(true);
    layout->addWidget(FGrid);
}

// The grid is a child widget and is destroyed after this body runs, so it must let go of the model
// before the model is deleted.
TDF_TATransaction::~TDF_TATransaction()
{
    FGrid->SetModel(nullptr);
    delete FModel;
}

// These numbers are the stored TransType values. TPF_TATransaction sends the same numbers as its
// Reason filter, so the two lists must agree.
std::vector<TGridChoice> TDF_TATransaction::ReasonChoices()
{
    return { { TVariant(1), LoadResString(rc_OT), {} }, { TVariant(2), LoadResString(rc_LateIn), {} }, { TVariant(3), LoadResString(rc_EarlyOut), {} },
        { TVariant(4), LoadResString(rc_Absent), {} }, { TVariant(5), LoadResString(rc_OnLeave), {} }, { TVariant(6), LoadResString(rc_TimeOff), {} },
        { TVariant(7), LoadResString(rc_FlexiHours), {} } };
}

// Null, blank and unknown codes all read "Unassigned". The code is trimmed first, so "OT" padded
// with blanks still reads "Overtime".
QString TDF_TATransaction::ActionText(const TVariant& piType)
{
    const QString code = piType.IsNull() ? QString() : piType.AsString().trimmed();
    if (code == QLatin1String("OT"))
        return QStringLiteral("Overtime");
    if (code == QLatin1String("LV"))
        return QStringLiteral("Leave");
    if (code == QLatin1String("UL"))
        return QStringLiteral("Unpaid Leave");
    if (code == QLatin1String("CC"))
        return QStringLiteral("Cancelled");
    return QStringLiteral("Unassigned");
}

// A null time gives an empty text, not midnight. Otherwise the part after midnight is formatted:
// 30600000 milliseconds is 08:30, written in the application's time format. The summary grid uses
// it too, for its overtime clock times.
QString TDF_TATransaction::ClockText(const TVariant& time)
{
    return time.IsNull() ? QString() : QTime::fromMSecsSinceStartOfDay(time.AsDateTime().TimeOfDayMs()).toString(TDisplayFormat::Time());
}

TGridColumns TDF_TATransaction::Columns()
{
    TGridColumns columns;
    // The returned reference points into the vector and is good only until the next column is
    // added, so callers set what they need on it at once.
    const auto column = [&columns](const char* field, const char* caption, bool visible) -> TGridColumn& {
        TGridColumn c;
        c.FieldName = QLatin1String(field);
        c.Caption = QLatin1String(caption);
        c.Visible = visible;
        c.ReadOnly = true;
        columns.push_back(c);
        return columns.back();
    };
    // Minutes read as hours and minutes, their sums too.
    const auto minutes = [&column](const char* field, const char* caption, bool visible) {
        TGridColumn& c = column(field, caption, visible);
        // The cell holds plain minutes, so the footer can add them up as numbers while the text is
        // formed separately.
        c.Text = &TMinutesText::OfCell;
        c.Footer = TGridFooterKind::Sum;
    };
    column("Employee", "Employee", false);
    // Name carries the row count because it is visible, whereas Employee starts hidden.
    column("Name", "Name", true).Footer = TGridFooterKind::Count;
    for (const auto& [field, caption] : { std::pair { "Branch", "Branch" }, std::pair { "HRGroup", "HR Group" }, std::pair { "Department", "Department" },
             std::pair { "Category", "Category" }, std::pair { "Project", "Project" }, std::pair { "Job", "Job" }, std::pair { "Task", "Task" } })
        column(field, caption, false).Text = ShownCodeText;
    column("TransDate", "Trans Date", true);
    column("PostDate", "Post Date", true);
    column("Session", "Session", false).Text = ShownCodeText;
    // The stored reason number is shown by its text from the choices.
    column("TransType", "Reason", true).Choices = ReasonChoices();
    column("StartTime", "Start Time", true).Text = &TDF_TATransaction::ClockText;
    column("EndTime", "End Time", true).Text = &TDF_TATransaction::ClockText;
    minutes("Duration", "Duration", false);
    minutes("BreakTime", "OT Break Time", true);
    minutes("Allowable", "Claimable / Deductible (System)", false);
    minutes("AdjAllowable", "Claimable / Deductible", true);
    // The minutes helper returns nothing, so the column it just added is reached as the last one.
    // This line must stay directly after it.
    columns.back().Width = 170;
    TGridColumn& action = column("PIType", "Action", true);
    action.Text = &TDF_TATransaction::ActionText;
    // ActionText has a wording for null, "Unassigned", so this column asks for its text on null
    // cells as well.
    action.TextOfNull = true;
    column("PICode", "Code", true).Text = ShownCodeText;
    column("Remark", "Remark", false);
    return columns;
}

// Can be called again with another processor: the old model is detached, deleted and cleared
// before anything is looked up. With no processor or no "Main" dataset the grid is therefore left
// empty rather than showing the previous rows.
void TDF_TATransaction::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    FProcessor = processor;
    FGrid->SetModel(nullptr);
    delete FModel;
    FModel = nullptr;
    const IMemDataSetPtr main = processor ? processor->GetDataItems().Find(QStringLiteral("Main")) : nullptr;
    if (!main)
        return;
    TGridColumns columns;
    // Columns whose field the dataset lacks are left out. The list returned by Columns lives as
    // long as the loop, so its entries can be moved from.
    for (auto& c : Columns())
        if (main->FindField(c.FieldName))
            columns.push_back(std::move(c));
    FModel = new TDataSetGridModel(main);
    FModel->SetColumns(columns);
    FModel->SetReadOnly(true);
    FGrid->SetModel(FModel);
}

// ---------------------------------------------------------------- summary

namespace {
// Pairs of field name and caption. FillDetailsGrid uses them to create the fields, copy the values
// and build the columns, so an entry added here takes part in all three.
const char* const kSummaryGroupings[][2] = { { "Branch", "Branch" }, { "Department", "Department" }, { "HRGroup", "HR Group" },
    { "Category", "Category" }, { "Project", "Project" }, { "Job", "Job" }, { "Task", "Task" } };
const char* const kSummaryTotals[][2] = { { "TotalWork", "Total Work" }, { "TotalOT", "Total OT" }, { "TotalLateIn", "Total Late In" },
    { "TotalEarlyOut", "Total Early Out" }, { "TotalBreakTime", "Total Break Time" } };

TFieldDef SummaryField(const char* name, TFieldType type)
{
    TFieldDef def;
    def.Name = QLatin1String(name);
    def.DataType = type;
    // Just text fields have a size; 200 is the longest text a summary line is declared to hold.
    def.Size = type == TFieldType::String ? 200 : 0;
    return def;
}

TGridColumn SummaryColumn(const QString& field, const QString& caption, bool visible)
{
    TGridColumn c;
    c.FieldName = field;
    c.Caption = caption;
    c.Visible = visible;
    c.ReadOnly = true;
    return c;
}
} // namespace

TDF_TASummary::TDF_TASummary(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("DF_TASummary"));
    setWindowTitle(QStringLiteral("Time Attendance Summary"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(6, 6, 6, 0);
    FReward = new QPushButton(QStringLiteral("Attendance Reward"), this);
    FReward->setObjectName(QStringLiteral("btnAttendanceReward"));
    FReward->setToolTip(QStringLiteral("Run the employees' reward scripts over these days and review the allowances"));
    tools->addWidget(FReward);
    tools->addStretch(1);
    layout->addLayout(tools);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->SetHeaderAlignment(Qt::AlignCenter);
    // Further detail lines carry no date or employee, so sorting the table by a column would part
    // them from the day they belong to.
    FGrid->Table()->setSortingEnabled(false);
    layout->addWidget(FGrid, 1);
    // FProcessor is read when the button is clicked, so the run uses the processor visited last,
    // and a null one if none has been.
    connect(FReward, &QPushButton::clicked, this,
        [this] { TDialogs::Guard([this] { TAttendanceRewardRun::Run(FProcessor, TAppSession::Broker(), this); }); });
}

TDF_TASummary::~TDF_TASummary()
{
    FGrid->SetModel(nullptr);
    delete FModel;
}

// Works out FOvertime and sorts the main rows before FillDetailsGrid, which depends on both.
// Without a processor FOvertime is false and the grid shows its columns with no lines.
void TDF_TASummary::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    FProcessor = processor;
    FOvertime = false;
    if (processor) {
        const TDataProcessorParams& params = processor->GetParams();
        const bool all = params.Contains(QStringLiteral("SelectAll")) && params.AsBoolean(QStringLiteral("SelectAll"));
        bool onTime = false;
        // Index 6 is "On Time", the seventh entry of TPF_TASummary::ClockStatusItems. A missing
        // parameter, one that is not a list or a list shorter than seven leaves onTime false.
        if (const auto flags = std::dynamic_pointer_cast<IValueList>(params.Find(QStringLiteral("ClockStatus"))); flags && flags->Count() >= 7)
            onTime = flags->Get(6)->AsVariant().AsBoolean();
        // Overtime columns show when every status was asked for or "On Time" was among them. With
        // just "Late In" and "Absent" ticked they stay hidden.
        FOvertime = all || onTime;
        // FillDetailsGrid reads the rows in this order, so an employee's days come out together
        // and by date.
        if (const IMemDataSetPtr main = processor->GetDataItems().Find(QStringLiteral("Main")))
            main->Sort(QStringLiteral("Employee;TransDate"));
    }
    FillDetailsGrid();
}

void TDF_TASummary::FillDetailsGrid()
{
    // The model works on FLines, so it is removed before FLines is replaced by a new dataset.
    FGrid->SetModel(nullptr);
    delete FModel;
    FModel = nullptr;
    // The fields are created even when there is no data, so the columns set up below always find
    // theirs.
    FLines = TMemDataSet::New(QStringLiteral("Lines"));
    FLines->AddField(SummaryField("TransDate", TFieldType::Date));
    FLines->AddField(SummaryField("DayType", TFieldType::Integer));
    for (const char* f : { "Employee", "Name" })
        FLines->AddField(SummaryField(f, TFieldType::String));
    for (const auto& g : kSummaryGroupings)
        FLines->AddField(SummaryField(g[0], TFieldType::String));
    for (const char* f : { "ClockStatus", "Session" })
        FLines->AddField(SummaryField(f, TFieldType::String));
    for (const auto& t : kSummaryTotals)
        FLines->AddField(SummaryField(t[0], TFieldType::Integer));
    // The session times are text, since they may carry a note beside the time. InOT and OutOT are
    // text too, as the clock helper stores them already formatted.
    for (const char* f : { "Leave", "LeaveDesc", "In1", "Out1", "In2", "Out2", "In3", "Out3", "In4", "Out4", "InOT", "OutOT" })
        FLines->AddField(SummaryField(f, TFieldType::String));
    FLines->AddField(SummaryField("ClaimableOT", TFieldType::Integer));
    FLines->AddField(SummaryField("Remark", TFieldType::String));

    const IMemDataSetPtr main = FProcessor ? FProcessor->GetDataItems().Find(QStringLiteral("Main")) : nullptr;
    const IMemDataSetPtr employee = FProcessor ? FProcessor->GetDataItems().Find(QStringLiteral("Employee")) : nullptr;
    const IMemDataSetPtr detail = FProcessor ? FProcessor->GetDataItems().Find(QStringLiteral("Detail")) : nullptr;
    // A dataset or field that is absent is skipped, leaving the line's value unset. A null in the
    // source is copied as null.
    const auto copy = [this](const IMemDataSetPtr& from, const char* field, const char* to = nullptr) {
        if (from && from->FindField(QLatin1String(field)))
            FLines->SetValue(QLatin1String(to ? to : field), from->FieldByName(QLatin1String(field))->AsVariant());
    };
    // Converts whatever type the source has to text, and leaves the line's field untouched on
    // null.
    const auto text = [this](const IMemDataSetPtr& from, const char* field) {
        if (!from || !from->FindField(QLatin1String(field)))
            return;
        const TVariant v = from->FieldByName(QLatin1String(field))->AsVariant();
        if (!v.IsNull())
            FLines->SetValue(QLatin1String(field), TVariant(v.AsString()));
    };
    // Like the text helper, but a time value is written through ClockText first.
    const auto clock = [this](const IMemDataSetPtr& from, const char* field) {
        if (!from || !from->FindField(QLatin1String(field)))
            return;
        const TVariant v = from->FieldByName(QLatin1String(field))->AsVariant();
        if (!v.IsNull())
            FLines->SetValue(QLatin1String(field), TVariant(TDF_TATransaction::ClockText(v)));
    };
    // No filter is applied to the employee and detail datasets here: they are reread from their
    // first row for each main row, and so must already follow the row main stands on.
    if (main)
        for (main->First(); !main->Eof(); main->Next()) {
            FLines->Append();
            for (const char* f : { "TransDate", "DayType", "Employee", "ClockStatus", "Session" })
                copy(main, f);
            for (const auto& t : kSummaryTotals)
                copy(main, t[0]);
            if (employee) {
                employee->First();
                // A day whose employee row is missing still gets its line, with the name and
                // groupings left unset.
                if (!employee->Eof()) {
                    copy(employee, "Name");
                    for (const auto& g : kSummaryGroupings)
                        copy(employee, g[0]);
                }
            }
            // The first detail row completes the day's line, each further
            // one is a line of its own holding only detail values.
            bool first = true;
            // The day's line is already open when the first detail row arrives, so that row just
            // fills it. A day with three detail rows gives three lines, the second and third
            // without date, employee or totals; a day with none keeps its single line.
            if (detail)
                for (detail->First(); !detail->Eof(); detail->Next()) {
                    if (!first) {
                        FLines->Post();
                        FLines->Append();
                    }
                    first = false;
                    for (const char* f : { "Leave", "LeaveDesc", "In1", "Out1", "In2", "Out2", "In3", "Out3", "In4", "Out4", "Remark" })
                        text(detail, f);
                    clock(detail, "InOT");
                    clock(detail, "OutOT");
                    copy(detail, "ClaimableOT");
                }
            // Posts whichever line is still open: the day's own line, or the one appended for the
            // last detail row.
            FLines->Post();
        }

    TGridColumns columns;
    columns.push_back(SummaryColumn(QStringLiteral("TransDate"), QStringLiteral("Date"), true));
    columns.push_back(SummaryColumn(QStringLiteral("DayType"), QStringLiteral("Day Type"), true));
    // The day type texts come from the overtime form, so both screens name a day type alike.
    columns.back().Choices = TEF_WorkOT::DayTypeChoices();
    columns.push_back(SummaryColumn(QStringLiteral("Employee"), QStringLiteral("Employee"), false));
    columns.push_back(SummaryColumn(QStringLiteral("Name"), QStringLiteral("Name"), true));
    // The room of a full name.
    columns.back().Width = 150;
    // The groupings start hidden; their values are in the lines all the same, ready if a column is
    // shown.
    for (const auto& g : kSummaryGroupings) {
        columns.push_back(SummaryColumn(QLatin1String(g[0]), QLatin1String(g[1]), false));
        columns.back().Text = ShownCodeText;
    }
    columns.push_back(SummaryColumn(QStringLiteral("ClockStatus"), QStringLiteral("Clock Status"), true));
    columns.push_back(SummaryColumn(QStringLiteral("Session"), QStringLiteral("Session"), true));
    columns.back().Text = ShownCodeText;
    for (const auto& t : kSummaryTotals) {
        columns.push_back(SummaryColumn(QLatin1String(t[0]), QLatin1String(t[1]), false));
        // Totals are kept as integer minutes and turned into hours and minutes only for display.
        columns.back().Text = &TMinutesText::OfCell;
    }
    columns.push_back(SummaryColumn(QStringLiteral("Leave"), QStringLiteral("Leave"), true));
    columns.push_back(SummaryColumn(QStringLiteral("LeaveDesc"), QStringLiteral("Leave Description"), true));
    columns.back().Width = 130;
    // A band's caption stands over its columns' own.
    for (int n = 1; n <= 4; ++n)
        for (const char* kind : { "In", "Out" })
            columns.push_back(SummaryColumn(QStringLiteral("%1%2").arg(QLatin1String(kind)).arg(n),
                QStringLiteral("Session %1\n%2").arg(n).arg(QLatin1String(kind)), true));
    // A session's clock time carries its late-in or early-out note beside it:
    // "10:00 AM (Early out 120)" in full.
    for (auto& c : columns)
        if (c.FieldName.startsWith(QLatin1String("In")) || c.FieldName.startsWith(QLatin1String("Out")))
            c.Width = 150;
    // These columns are added after the width loop, so InOT and OutOT do not get the wide setting
    // although their names begin with In and Out. They are always in the grid, and FOvertime
    // decides whether they show.
    for (const auto& [field, caption] : { std::pair { "InOT", "In" }, std::pair { "OutOT", "Out" }, std::pair { "ClaimableOT", "Claimable" },
             std::pair { "Remark", "Remark" } })
        columns.push_back(SummaryColumn(QLatin1String(field), QStringLiteral("Overtime\n") + QLatin1String(caption), FOvertime));
    // The model is created once all lines are posted, so the grid never sees a half-built dataset.
    FModel = new TDataSetGridModel(FLines);
    FModel->SetColumns(columns);
    FModel->SetReadOnly(true);
    FGrid->SetModel(FModel);
}

// ---------------------------------------------------------------- summary parameters

TPF_TASummary::TPF_TASummary(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("PF_TASummary"));
    setWindowTitle(QStringLiteral("Print Time Attendance Summary"));
    auto* grid = new QGridLayout(this);
    // The month takes grid row 0. The eight filters start at row 1, two to a row, and fill rows 1
    // to 4, which is why the clock status list is placed in row 5.
    std::tie(FDateFrom, FDateTo) = TTAReportFilters::AddMonth(*this, *grid);
    FLookups = TTAReportFilters::Add(*this, *grid, 1, TTAReportFilters::Employees());
    FClockStatus = new QListWidget(this);
    FClockStatus->setObjectName(QStringLiteral("clbClockStatus"));
    for (const QString& text : ClockStatusItems()) {
        auto* item = new QListWidgetItem(text, FClockStatus);
        // The items can be ticked but not selected, as the selectable flag is left out.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // Needs at least one item to measure, so it comes after the loop. The 7 matches the number of
    // statuses and shows them all without scrolling.
    FClockStatus->setMaximumHeight(FClockStatus->sizeHintForRow(0) * 7 + 8);
    grid->addWidget(new QLabel(QStringLiteral("Clock Status:"), this), 5, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(FClockStatus, 5, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(6, 1);
}

// The order is part of the report's parameters: GetDataParams sends one flag per position and
// TDF_TASummary reads position 6 as "On Time". Inserting or moving an entry changes what the flags
// mean.
QStringList TPF_TASummary::ClockStatusItems()
{
    return { QStringLiteral("Late In"), QStringLiteral("Early Out"), QStringLiteral("Time Off"), QStringLiteral("Absent"), QStringLiteral("Leave"),
        QStringLiteral("Traveller"), QStringLiteral("On Time") };
}

TMultiLookupEdit* TPF_TASummary::Lookup(const QString& name) const
{
    return TTAReportFilters::Find(FLookups, name);
}

// ---- The filters of the attendance reports' parameter forms ----

std::vector<TTAReportFilters::TRow> TTAReportFilters::Employees()
{
    // The order fixes the place on the form, and TPF_WorkSchedule_Summary changes the fourth row
    // by its index, so a row inserted before Group would break that form.
    return { { "Employee", "HR_Employee", "Employee.LP", "Employee" }, { "Branch", "HR_Branch", "Branch.LP", "Branch" },
        { "Department", "HR_Department", "Department.LP", "Department" }, { "Group", "HR_Group", "Group.LP", "Group" },
        { "Category", "HR_Category", "Category.LP", "Category" }, { "Project", "HR_Project", "Project.LP", "Project" },
        { "Job", "HR_Job", "Job.LP", "Job" }, { "Task", "HR_Task", "Task.LP", "Task" } };
}

// Fills the grid left to right, two filters to a row, each as a label and an editor. With firstRow
// 1 the fourth filter (i = 3) goes to row 1 + 3 / 2 = 2, its label in column 2 and its editor in
// column 3. The editors belong to the owner; the result just points to them.
TTAReportFilters::TLookups TTAReportFilters::Add(QWidget& owner, QGridLayout& grid, int firstRow, const std::vector<TRow>& rows)
{
    TLookups lookups;
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    for (const TRow& f : rows) {
        auto* edit = new TMultiLookupEdit(&owner);
        edit->setObjectName(QLatin1String(f.Component));
        // An editor without a lookup is still created and returned, so its parameter is sent as an
        // empty list instead of going missing.
        if (broker && TLookupFactory::IsRegistered(QLatin1String(f.Lookup)))
            edit->SetLookup(TLookupFactory::NewLP(QLatin1String(f.Lookup)), broker);
        const int i = int(lookups.size());
        const int row = firstRow + i / 2, column = i % 2 * 2;
        grid.addWidget(new QLabel(QLatin1String(f.Label) + u':', &owner), row, column, Qt::AlignRight);
        grid.addWidget(edit, row, column + 1);
        lookups.emplace_back(QLatin1String(f.Param), edit);
    }
    return lookups;
}

// Gives one list of codes per filter, under the filter's parameter name. A filter with nothing
// chosen still yields its entry, with an empty list.
std::vector<std::pair<QString, IValuePtr>> TTAReportFilters::Params(const TLookups& lookups)
{
    std::vector<std::pair<QString, IValuePtr>> params;
    for (const auto& [name, edit] : lookups) {
        const IValueListPtr list = TValueList::New();
        for (const QString& code : edit->Values())
            list->Add(TValueString::New(code));
        params.emplace_back(name, list);
    }
    return params;
}

// Matches the editor's object name, such as "HR_Branch", and not the parameter name stored beside
// it. An unknown name gives null.
TMultiLookupEdit* TTAReportFilters::Find(const TLookups& lookups, const QString& name)
{
    for (const auto& [param, edit] : lookups)
        if (edit->objectName() == name)
            return edit;
    return nullptr;
}

// Adds the two dates to row 0, preset to the whole month of the session's working date, which need
// not be today's date. A working date of 10 February 2024 gives 1 to 29 February. The editors are
// owned by the given widget.
std::pair<QDateEdit*, QDateEdit*> TTAReportFilters::AddMonth(QWidget& owner, QGridLayout& grid)
{
    const QDate today = TAppSession::WorkingDate().ToDate();
    const auto date = [&owner](const char* name, const QDate& value) {
        auto* edit = new TDateEdit(value, &owner);
        edit->setObjectName(QLatin1String(name));
        edit->setDisplayFormat(TDisplayFormat::Date());
        edit->setCalendarPopup(true);
        return edit;
    };
    auto* from = date("edDateFrom", QDate(today.year(), today.month(), 1));
    auto* to = date("edDateTo", QDate(today.year(), today.month(), today.daysInMonth()));
    grid.addWidget(new QLabel(QStringLiteral("Date From:"), &owner), 0, 0, Qt::AlignRight);
    grid.addWidget(from, 0, 1);
    grid.addWidget(new QLabel(QStringLiteral("Date To:"), &owner), 0, 2, Qt::AlignRight);
    grid.addWidget(to, 0, 3);
    return { from, to };
}

IValuePtr TTAReportFilters::Day(const QDate& d)
{
    return TValueDate::New(TDateTime::EncodeDate(d.year(), d.month(), d.day()));
}

// ---- "Print Time Attendance Unassigned Listing" ----

namespace {
// Each item keeps its number in the user data, so the order on screen is free to differ from the
// numbers sent to the report.
QListWidget* TAChecks(QWidget* owner, const char* name, const std::vector<std::pair<QString, int>>& items)
{
    auto* list = new QListWidget(owner);
    list->setObjectName(QLatin1String(name));
    for (const auto& [text, value] : items) {
        auto* item = new QListWidgetItem(text, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, value);
    }
    list->setMaximumHeight(list->sizeHintForRow(0) * int(items.size()) + 8);
    return list;
}

// Collects the numbers of the ticked items in screen order; nothing ticked gives an empty list,
// not a null one.
IValueListPtr TACheckedValues(const QListWidget& list)
{
    const IValueListPtr values = TValueList::New();
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->checkState() == Qt::Checked)
            values->Add(TValueInteger::New(list.item(i)->data(Qt::UserRole).toInt()));
    return values;
}
} // namespace

TPF_TATransaction::TPF_TATransaction(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("PF_TATransaction"));
    setWindowTitle(QStringLiteral("Print Time Attendance Unassigned Listing"));
    auto* grid = new QGridLayout(this);
    std::tie(FDateFrom, FDateTo) = TTAReportFilters::AddMonth(*this, *grid);
    FLookups = TTAReportFilters::Add(*this, *grid, 1, TTAReportFilters::Employees());
    // The numbers are those of TDF_TATransaction::ReasonChoices, though in another order. On
    // Leave, number 5, is not offered as a filter.
    FReason = TAChecks(this, "clbReason",
        { { LoadResString(rc_OT), 1 }, { LoadResString(rc_Absent), 4 }, { LoadResString(rc_LateIn), 2 }, { LoadResString(rc_EarlyOut), 3 },
            { LoadResString(rc_TimeOff), 6 }, { LoadResString(rc_FlexiHours), 7 } });
    FAction = TAChecks(this, "clbAction",
        { { LoadResString(rc_Action_Unassigned), 0 }, { LoadResString(rc_Action_LV), 1 }, { LoadResString(rc_Action_UL), 2 },
            { LoadResString(rc_Action_OT), 3 }, { LoadResString(rc_Action_Cancelled), 4 } });
    // The first item is Unassigned, so the listing starts out asking for what has not been dealt
    // with. No reason is ticked beforehand.
    FAction->item(0)->setCheckState(Qt::Checked);
    grid->addWidget(new QLabel(QStringLiteral("Reason:"), this), 5, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(FReason, 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("Action:"), this), 5, 2, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(FAction, 5, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(6, 1);
}

TMultiLookupEdit* TPF_TATransaction::Lookup(const QString& name) const
{
    return TTAReportFilters::Find(FLookups, name);
}

// The Reason and Action lists hold just the ticked numbers. Unlike the summary's form, this one
// sends no SelectAll, so a list with no ticks goes out empty.
std::vector<std::pair<QString, IValuePtr>> TPF_TATransaction::GetDataParams()
{
    std::vector<std::pair<QString, IValuePtr>> params = TTAReportFilters::Params(FLookups);
    params.emplace_back(QStringLiteral("DateFrom"), TTAReportFilters::Day(FDateFrom->date()));
    params.emplace_back(QStringLiteral("DateTo"), TTAReportFilters::Day(FDateTo->date()));
    params.emplace_back(QStringLiteral("Reason"), TACheckedValues(*FReason));
    params.emplace_back(QStringLiteral("Action"), TACheckedValues(*FAction));
    return params;
}

// ---- "Print Work Schedule Summary" ----

TPF_WorkSchedule_Summary::TPF_WorkSchedule_Summary(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("PF_WorkSchedule_Summary"));
    setWindowTitle(QStringLiteral("Print Work Schedule Summary"));
    auto* grid = new QGridLayout(this);
    const QDate today = TAppSession::WorkingDate().ToDate();
    FYear = new QSpinBox(this);
    FYear->setObjectName(QStringLiteral("edYear"));
    // The ranges keep year and month valid by themselves, so GetDataParams can send them
    // unchecked. They are set before the values, because a spin box clips a value to its current
    // range and starts with a maximum of 99.
    FYear->setRange(1900, 9999);
    FYear->setValue(today.year());
    FMonth = new QSpinBox(this);
    FMonth->setObjectName(QStringLiteral("edMonth"));
    FMonth->setRange(1, 12);
    FMonth->setValue(today.month());
    grid->addWidget(new QLabel(QStringLiteral("Year:"), this), 0, 0, Qt::AlignRight);
    grid->addWidget(FYear, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Month:"), this), 0, 2, Qt::AlignRight);
    grid->addWidget(FMonth, 0, 3);
    // Employees returns a new list on each call, so the changes below touch this form alone.
    std::vector<TTAReportFilters::TRow> rows = TTAReportFilters::Employees();
    // Index 3 is the Group filter; this report takes it under the name HRGroup.
    rows[3].Param = "HRGroup";
    // The ninth filter (i = 8) lands in row 1 + 8 / 2 = 5, in the left half, so the check box
    // below goes to row 6.
    rows.push_back({ "Session", "TA_Session", "WorkSession.LP", "Session" });
    FLookups = TTAReportFilters::Add(*this, *grid, 1, rows);
    FWithoutSchedule = new QCheckBox(QStringLiteral("Show without schedules only"), this);
    FWithoutSchedule->setObjectName(QStringLiteral("cbWithoutSchedule"));
    // Spans columns 1 to 3, so its long caption does not widen the first editor's column.
    grid->addWidget(FWithoutSchedule, 6, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(7, 1);
}

TMultiLookupEdit* TPF_WorkSchedule_Summary::Lookup(const QString& name) const
{
    return TTAReportFilters::Find(FLookups, name);
}

// The period goes out as a year and a month number, not as the DateFrom and DateTo of the other
// two forms.
std::vector<std::pair<QString, IValuePtr>> TPF_WorkSchedule_Summary::GetDataParams()
{
    std::vector<std::pair<QString, IValuePtr>> params = TTAReportFilters::Params(FLookups);
    params.emplace_back(QStringLiteral("WithoutSchedule"), TValueBoolean::New(FWithoutSchedule->isChecked()));
    params.emplace_back(QStringLiteral("Year"), TValueInteger::New(FYear->value()));
    params.emplace_back(QStringLiteral("Month"), TValueInteger::New(FMonth->value()));
    return params;
}

// Unlike the ticked numbers of the unassigned listing, ClockStatus is sent as one boolean per
// item, unticked ones included, so that a position keeps its meaning.
std::vector<std::pair<QString, IValuePtr>> TPF_TASummary::GetDataParams()
{
    std::vector<std::pair<QString, IValuePtr>> params = TTAReportFilters::Params(FLookups);
    params.emplace_back(QStringLiteral("DateFrom"), TTAReportFilters::Day(FDateFrom->date()));
    params.emplace_back(QStringLiteral("DateTo"), TTAReportFilters::Day(FDateTo->date()));
    const IValueListPtr flags = TValueList::New();
    int checked = 0;
    for (int i = 0; i < FClockStatus->count(); ++i) {
        const bool on = FClockStatus->item(i)->checkState() == Qt::Checked;
        // A bool adds 1 or 0. With "Late In" and "On Time" ticked, flags 0 and 6 are true, checked
        // is 2 and SelectAll is false; the summary then still shows its overtime columns because
        // of flag 6.
        checked += on;
        flags->Add(TValueBoolean::New(on));
    }
    params.emplace_back(QStringLiteral("ClockStatus"), flags);
    // None checked counts as all.
    params.emplace_back(QStringLiteral("SelectAll"), TValueBoolean::New(checked == 0 || checked == FClockStatus->count()));
    return params;
}
