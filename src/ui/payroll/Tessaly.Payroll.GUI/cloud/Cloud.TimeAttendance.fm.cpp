/*
 * Runs the review of synchronised time attendance: a filter bar over the Log, OT and Leave tabs,
 * whose grids show rows held by one TTimeAttendanceReview. The constructor builds the widgets
 * without data; Load then makes a new review and five new grid models, has incomplete clock pairs
 * edited, and applies the filter. Until Load has run, the button handlers return early. Each
 * handler first posts open cell editors, so that it works on what was typed. Cell edits in the OT
 * and Leave grids are checked against the review before they are stored, and the grids are
 * refreshed through AfterEdit.
 */
#include "Cloud.TimeAttendance.fm.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "Cloud.Attachment.Service.h"
#include "Cloud.Filter.h"
#include "Cloud.Lookup.ClauseFactory.h"
#include "Lookup.Delegate.h"
#include "Cloud.Page.h"
#include "Cloud.TA.Map.h"
#include "Cloud.TimeAttendance.Grid.h"
#include "Cloud.TimeAttendance.Log.EF.h"
#include "Cloud.TimeAttendance.Overtime.EF.h"
#include "Cloud.TimeAttendance.ShowLog.fm.h"
#include "Dialog.Service.h"
#include "Grid.View.h"
#include "Payroll.ClosedMonth.h"
#include "Payroll.Cloud.Sync.h"
#include "Payroll.Cloud.TA.h"
#include "Payroll.Cloud.Version.h"
#include "Payroll.ResStr.TA.h"
#include "ResourceString.h"
#include "TA.Cloud.h"
#include "TA.Map.h"
#include "TimeAttendance.Map.fm.h"
#include "UI.Icons.h"

namespace {

// The second string of each entry is the key btnApplyClick hands to FFilter->Chosen, so a key
// changed here has to be changed there too.
const std::vector<TCloudFilterLookup> kTALookups = {
    { "Session", "Session", "WorkSession.LP" },
    { "Employee", "HR_Employee", "Employee.LP" },
    { "Branch", "HR_Branch", "Branch.LP" },
    { "Department", "HR_Department", "Department.LP" },
    { "HR Group", "HR_Group", "Group.LP" },
    { "Category", "HR_Category", "Category.LP" },
    { "Project", "HR_Project", "Project.LP" },
    { "Job", "HR_Job", "Job.LP" },
    { "Task", "HR_Task", "Task.LP" },
};

// The order matters: btnApplyClick reads the tick boxes by position, the seven clock items as
// boxes 0 to 6 and the four GPS items after them as 7 to 10. An item added, removed or moved here
// needs the loops there changed as well.
const QStringList kTAClockItems { QStringLiteral("No Clock Out"), QStringLiteral("Late In"), QStringLiteral("Early Out"), QStringLiteral("Absent"),
    QStringLiteral("Leave"), QStringLiteral("Time Off"), QStringLiteral("On Time") };
const QStringList kTAGPSItems { QStringLiteral("Offline"), QStringLiteral("In Office"), QStringLiteral("Outside"), QStringLiteral("Traveller") };

QPushButton* TAPageButton(QWidget* parent, QHBoxLayout* row, const char* objectName, const char* caption, const char* image)
{
    auto* b = new QPushButton(TUIIcons::Icon(QLatin1String(image), QLatin1String(caption)), QLatin1String(caption), parent);
    b->setObjectName(QLatin1String(objectName));
    row->addWidget(b);
    return b;
}

// The line under a tab's grid that says what the current day's row needs.
QLabel* TANoteLabel(QWidget* page, const char* name)
{
    auto* note = new QLabel(page);
    note->setObjectName(QLatin1String(name));
    note->setWordWrap(true);
    // Plain text keeps Qt from reading markup into a note, so characters such as < appear as they
    // are.
    note->setTextFormat(Qt::PlainText);
    // Hidden while empty, so it takes no room in the layout; ShowNoteOf shows it when the current
    // row has a note.
    note->setVisible(false);
    return note;
}

} // namespace

// Builds the filter bar and the tabs, whose grids have no models yet. The models need a review's
// datasets and so wait for Load.
TfmTimeAttendance::TfmTimeAttendance(QWidget* owner, const IDataSnapBrokerPtr& broker)
    : QWidget(owner)
    , FBroker(broker)
{
    setObjectName(QStringLiteral("fmTimeAttendance"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QStringList boxes = kTAClockItems + kTAGPSItems;
    QList<bool> ticked;
    // One tick for each box, so the first filtering leaves out no clock status or GPS range.
    for (qsizetype i = 0; i < boxes.size(); ++i)
        ticked << true;
    FFilter = new TCloudFilterBar(kTALookups, boxes, ticked, this);
    FFilter->DateBox()->setChecked(true);
    FApply = FFilter->AddButton(QStringLiteral("btnApply"), QStringLiteral("Apply"), QStringLiteral("Edit.Refresh"));
    // There is nothing to filter before a review exists; Load enables the button once it has made
    // one.
    FApply->setEnabled(false);
    const auto [from, to] = TCloudFilterBar::WorkingMonth();
    FFilter->SetDateRange(from, to);
    layout->addWidget(FFilter);
    FLastUpdate = new QLabel(this);
    FLastUpdate->setObjectName(QStringLiteral("lbLastUpdate"));
    FLastUpdate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FLastUpdate->setContentsMargins(0, 0, 8, 0);
    layout->addWidget(FLastUpdate);
    FTabs = new QTabWidget(this);
    FTabs->setObjectName(QStringLiteral("pcTimeAttendance"));
    layout->addWidget(FTabs, 1);
    BuildLogTab();
    BuildOTTab();
    BuildLeaveTab();
    connect(FApply, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { btnApplyClick(); }); });
}

TfmTimeAttendance::~TfmTimeAttendance() = default;

void TfmTimeAttendance::BuildLogTab()
{
    FLogPage = new QWidget(FTabs);
    auto* layout = new QVBoxLayout(FLogPage);
    auto* buttons = new QHBoxLayout();
    QPushButton* edit = TAPageButton(FLogPage, buttons, "btnEditLog", "Edit", "Edit.EditDoc");
    QPushButton* map = TAPageButton(FLogPage, buttons, "btnMap", "Map", "Map.Location");
    buttons->addStretch(1);
    layout->addLayout(buttons);
    auto* split = new QSplitter(Qt::Vertical, FLogPage);
    FLogMaster = new TGridView(split);
    FLogMaster->setObjectName(QStringLiteral("gvLogMaster"));
    FLogDetails = new TGridView(split);
    FLogDetails->setObjectName(QStringLiteral("gvLogDetails"));
    // Spare height is shared 3 to 2 between the day rows and the pairs below them.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);
    FLogNote = TANoteLabel(FLogPage, "lbLogNote");
    layout->addWidget(FLogNote);
    FTabs->addTab(FLogPage, QStringLiteral("Log"));
    connect(edit, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { actEditLogExecute(); }); });
    connect(map, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { actShowMapExecute(); }); });
    // With this policy the table sends customContextMenuRequested instead of handling the right
    // click itself.
    FLogMaster->Table()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FLogMaster->Table(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu;
        menu.addAction(QStringLiteral("Edit"), this, [this] { TDialogs::Guard([this] { actEditLogExecute(); }); });
        // The signal of a scrolling view gives the point in viewport coordinates, hence the
        // mapping through the viewport and not the table. exec waits until the menu closes, so the
        // local menu outlives the choice made in it.
        menu.exec(FLogMaster->Table()->viewport()->mapToGlobal(at));
    });
}

void TfmTimeAttendance::BuildOTTab()
{
    FOTPage = new QWidget(FTabs);
    auto* layout = new QVBoxLayout(FOTPage);
    auto* buttons = new QHBoxLayout();
    QPushButton* edit = TAPageButton(FOTPage, buttons, "btnEditOT", "Edit", "Edit.EditDoc");
    QPushButton* log = TAPageButton(FOTPage, buttons, "btnOTShowLog", "Show Log", "Edit.Find");
    buttons->addStretch(1);
    layout->addLayout(buttons);
    auto* split = new QSplitter(Qt::Vertical, FOTPage);
    FOTMaster = new TGridView(split);
    FOTMaster->setObjectName(QStringLiteral("gvOTMaster"));
    TAEditingSwitch(FOTMaster);
    FOTDetails = new TGridView(split);
    FOTDetails->setObjectName(QStringLiteral("gvOTDetails"));
    layout->addWidget(split, 1);
    FOTNote = TANoteLabel(FOTPage, "lbOTNote");
    layout->addWidget(FOTNote);
    FTabs->addTab(FOTPage, QStringLiteral("OT"));
    connect(edit, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { actEditOTExecute(); }); });
    FOTMaster->Table()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FOTMaster->Table(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu;
        menu.addAction(QStringLiteral("Edit"), this, [this] { TDialogs::Guard([this] { actEditOTExecute(); }); });
        menu.exec(FOTMaster->Table()->viewport()->mapToGlobal(at));
    });
    connect(log, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { actOT_ShowLogExecute(); }); });
}

void TfmTimeAttendance::BuildLeaveTab()
{
    FLeavePage = new QWidget(FTabs);
    auto* layout = new QVBoxLayout(FLeavePage);
    auto* buttons = new QHBoxLayout();
    QPushButton* batch = TAPageButton(FLeavePage, buttons, "btnBatchEdit", "Batch Edit", "Edit.EditDoc");
    QPushButton* log = TAPageButton(FLeavePage, buttons, "btnLeaveShowLog", "Show Log", "Edit.Find");
    buttons->addStretch(1);
    layout->addLayout(buttons);
    FLeave = new TGridView(FLeavePage);
    FLeave->setObjectName(QStringLiteral("gvLeave"));
    // Several rows can be selected in this grid, which miBatchEditClick hands to the batch edit
    // dialog.
    FLeave->SetMultiSelect(true);
    TAEditingSwitch(FLeave);
    layout->addWidget(FLeave, 1);
    FTabs->addTab(FLeavePage, QStringLiteral("Leave"));
    connect(batch, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { miBatchEditClick(); }); });
    FLeave->Table()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FLeave->Table(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu;
        menu.addAction(QStringLiteral("Batch Edit"), this, [this] { TDialogs::Guard([this] { miBatchEditClick(); }); });
        menu.exec(FLeave->Table()->viewport()->mapToGlobal(at));
    });
    connect(log, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { actLeave_ShowLogExecute(); }); });
}

// Replaces the whole review with newly loaded data and ends by filtering it. If the date box is
// ticked, the dates are widened to whole months so that loaded days aren't hidden: with 1 to 30
// April shown, data from 28 March to 2 May makes it 1 March to 31 May. The closing day is the
// first of the last month, plus one month, less one day, which gives the right length for any
// month.
void TfmTimeAttendance::Load(const TTimeAttendanceReview::TDataSets& dataSets, const std::array<TDateTime, 2>& dates)
{
    // The new review carries on from the number the old one had reached, or from 0 at the first
    // load, so temporary keys don't start over with every load.
    const int64_t tempKey = FReview ? FReview->TempAutoKey() : 0;
    FReview = std::make_unique<TTimeAttendanceReview>(FBroker);
    FReview->SetTempAutoKey(tempKey);
    const std::vector<int64_t> unpaired = FReview->Load(dataSets, dates[0], dates[1]);

    // The models over the review's own rows, made anew with them; the old
    // ones go once every grid shows its new one.
    PostEditors();
    // The old pointers are taken here, before the Show methods overwrite the members. The array is
    // a local, so the old models are deleted when Load returns, after the grids have been given
    // their new ones. At a first load there are no old models to delete.
    const std::unique_ptr<TTAGridModel> oldModels[] = { std::unique_ptr<TTAGridModel>(FLogMasterModel),
        std::unique_ptr<TTAGridModel>(FLogDetailModel), std::unique_ptr<TTAGridModel>(FOTMasterModel),
        std::unique_ptr<TTAGridModel>(FOTDetailModel), std::unique_ptr<TTAGridModel>(FLeaveModel) };
    // Each master comes before its details. The detail methods connect to the master table's
    // selection model, and a Qt view gets a new selection model when its model is set, so a
    // connection made earlier would stay on the old one and row changes would go unnoticed.
    ShowLogMasterRows();
    ShowLogDetailRows();
    ShowOTMasterRows();
    ShowOTDetailRows();
    ShowLeaveRows();

    // Pairs missing a side are put right before anything is shown.
    if (!unpaired.empty())
        SolveMissingClock(unpaired);
    if (!FReview->MinDate().IsNull())
        FLastUpdate->setText(FormatResString(rc_TimeAttendanceUpdatedTo, { TPayrollClosedMonth::ShortDate(FReview->MinDate()) }));
    // Days synchronised before the dates shown (the month before the
    // working date's) are brought into them, from their month's first day.
    if (const TDateTime first = FReview->MinDate(); !first.IsNull() && FFilter->DateBox()->isChecked()
        && first.DateOnly() < FFilter->DateFrom().DateOnly())
        FFilter->SetDateRange(TDateTime::EncodeDate(first.Year(), first.Month(), 1), FFilter->DateTo());
    // And days synchronised after them (a later month's), to their month's
    // last day: the new days are never hidden by the dates.
    if (const TDateTime last = FReview->MaxDate(); !last.IsNull() && FFilter->DateBox()->isChecked()
        && last.DateOnly() > FFilter->DateTo().DateOnly())
        FFilter->SetDateRange(FFilter->DateFrom(), TDateTime::EncodeDate(last.Year(), last.Month(), 1).AddMonths(1).AddDays(-1));
    // The dates have their final range by now, so the filtering that follows already covers the
    // loaded days.
    FApply->setEnabled(true);
    btnApplyClick();
}

void TfmTimeAttendance::ShowLogMasterRows()
{
    FLogMasterModel = new TTAGridModel(FReview->LogMaster(), this);
    TGridColumn date = TAColumn("TransDate", "Date", true, true, 90);
    date.Footer = TGridFooterKind::Count;
    TGridColumn calKey = TAColumn("CalKey", "Calendar Key", false);
    // Kept hidden as a technical value: GetLogPairCoordinates reads it from the current row to
    // find the day's work times.
    calKey.Customisable = false;
    TGridColumns master { date, calKey, TAColumn("Employee", "Employee", false), TAColumn("Name", "Name", true, true, 150) };
    // The first entry spells out std::pair so that the list's type can be deduced; the others can
    // then be bare braces. The caption differs from the field name for HRGroup alone.
    for (const auto& [f, c] : { std::pair { "Branch", "Branch" }, { "Department", "Department" }, { "HRGroup", "HR Group" }, { "Category", "Category" },
             { "Project", "Project" }, { "Job", "Job" }, { "Task", "Task" } })
        master.push_back(TACodeColumn(f, c, false));
    master.push_back(TAColumn("TotalLateIn", "Total Late In", true, true, 105));
    master.push_back(TAColumn("TotalEarlyOut", "Total Early Out", true, true, 120));
    master.push_back(TAColumn("TotalWork", "Total Work Duration", false));
    master.push_back(TAColumn("TotalOT", "Total OT", true, true, 70));
    master.push_back(TAColumn("TotalBreakTime", "Total Break Time", false));
    master.push_back(TAColumn("Unmarked", "OT Not Marked", true, true, 110));
    TGridColumn dayType = TAChoiceColumn("DayType", "Day Type", TADayTypeChoices());
    dayType.Visible = false;
    master.push_back(dayType);
    master.push_back(TACodeColumn("Session", "Session Code", true, 110));
    master.push_back(TAColumn("ClockStatus", "Clock Status", true, true, 220));
    master.push_back(TAChoiceColumn("LocationStatus", "GPS Range", TAGPSChoices()));
    for (const auto& [f, c] : { std::pair { "NoClockInCount", "No Clock In Count" }, { "NoClockOutCount", "No Clock Out Count" },
             { "LateInCount", "Late In Count" }, { "EarlyOutCount", "Early Out Count" }, { "TravellerCount", "Traveller Count" },
             { "AbsentCount", "Absent Count" }, { "LeaveCount", "Leave Count" }, { "TimeOffCount", "Time Off Count" } }) {
        TGridColumn count = TAColumn(f, c, false);
        count.Customisable = false;
        master.push_back(count);
    }
    FLogMasterModel->SetColumns(std::move(master));
    // Nothing is typed into the day rows; clock times are changed in the dialog that
    // actEditLogExecute opens.
    FLogMasterModel->SetReadOnly(true);
    FLogMaster->SetModel(FLogMasterModel);
    FLogMaster->SetColumnsFitWidth(true);
}

void TfmTimeAttendance::ShowLogDetailRows()
{
    FLogDetailModel = new TTAGridModel(FReview->LogDetails(), this);
    const TGridColumn traveller = TACheckColumn("IsTraveller", "Traveller");
    const TGridColumn isOT = TACheckColumn("IsOT", "Is OT", true, true, 60);
    FLogDetailModel->SetColumns({ TAColumn("RecNo", "Rec No", false), TAColumn("TransDate", "Date", false), TAColumn("Employee", "Employee", false),
        TATimeColumn("ExpectedInTime", "Expected Clock In", false), TATimeColumn("ActualInTime", "Clock In (System)", false),
        TATimeColumn("AdjInTime", "Clock In"), TAColumn("LateIn", "Late In", true, true, 70), TAColumn("RemarkIn", "Remark (In)"),
        TATimeColumn("ExpectedOutTime", "Expected Clock Out", false), TATimeColumn("ActualOutTime", "Clock Out (System)", false),
        TATimeColumn("AdjOutTime", "Clock Out"), TAColumn("EarlyOut", "Early Out", true, true, 70), TAColumn("RemarkOut", "Remark (Out)"),
        TAColumn("WorkDuration", "Work Duration", false), TAColumn("OT", "OT", true, true, 60), TAColumn("BreakTime", "Break Time", false),
        TAChoiceColumn("LocationStatus", "GPS Range", TAGPSChoices()), traveller, isOT, TACheckColumn("InByManager", "Clock In By Manager", false),
        TACheckColumn("OutByManager", "Clock Out By Manager", false), TAColumn("AttachmentsIn", "Attachment (In)", true, true, 120),
        TAColumn("AttachmentsOut", "Attachment (Out)", true, true, 130), TAColumn("AttachmentsURLIn", "Attachment URL (In)", false),
        TAColumn("AttachmentsURLOut", "Attachment URL (Out)", false) });
    // The files of a clock in or out, in a pop-up of their cell.
    for (const auto& [field, in] : { std::pair { "AttachmentsIn", true }, std::pair { "AttachmentsOut", false } }) {
        // The columns are copied, one is changed, and the whole set is given back to the model.
        // ColumnOf has to find the field, since its result is used as an index; both names are
        // among the columns set just above.
        TGridColumns columns = FLogDetailModel->Columns();
        TGridColumn& c = columns[size_t(FLogDetailModel->ColumnOf(QLatin1String(field)))];
        // The cell must count as editable for its pop-up to open. The write handler set after this
        // loop keeps the value itself from changing.
        c.ReadOnly = false;
        // A plain copy, because lambdas can't capture a structured binding before C++20.
        const bool clockIn = in;
        c.Editor = NewAttachmentGridEditor(
            [this, clockIn](const QModelIndex& cell, std::vector<TAttachment>& items) {
                // The pair is identified by employee, day and system clock-in time, for the
                // clock-out files too; clockIn tells the review which side's files are wanted. The
                // names found are joined to the review's share link.
                const int row = cell.row();
                const QString employee = FLogDetailModel->Value(row, QStringLiteral("Employee")).AsString();
                for (const QString& name : FReview->AttachmentsOf(employee, FLogDetailModel->Value(row, QStringLiteral("TransDate")).AsDateTime(),
                         FLogDetailModel->Value(row, QStringLiteral("ActualInTime")).AsDateTime(), clockIn))
                    items.push_back(TAttachment::InSharedFolder(FReview->ShareLink(), name));
            },
            FReview->ShareLink());
        FLogDetailModel->SetColumns(std::move(columns));
    }
    // Refuses every write. The model can't simply be set read only as the OT details are, because
    // the attachment cells have to open their editors.
    FLogDetailModel->SetOnWrite([](int, const QString&, const TVariant&) { return false; });
    FLogDetails->SetModel(FLogDetailModel);
    FLogDetails->SetColumnsFitWidth(true);
    FLogDetails->SetFooterVisible(false);
    // Moving to another day refilters the pairs and updates the note. The connection is made at
    // each Load, because the selection model belongs to the model just set on the master grid.
    connect(FLogMaster->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        ShowDetailsOf(FLogMaster, FLogMasterModel, FLogDetailModel);
        ShowNoteOf(FLogMaster, FLogMasterModel, FLogNote);
    });
}

void TfmTimeAttendance::ShowOTMasterRows()
{
    FOTMasterModel = new TTAGridModel(FReview->OTMaster(), this);
    TGridColumn otDate = TAColumn("TransDate", "Date", true, true, 90);
    otDate.Footer = TGridFooterKind::Count;
    TGridColumns otMaster { otDate, TAColumn("PostDate", "Post Date", true, false, 100), TAColumn("Employee", "Employee", false),
        TAColumn("Name", "Name", true, true, 150) };
    for (const char* f : { "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" })
        otMaster.push_back(TACodeColumn(f, f, false));
    otMaster.push_back(TAChoiceColumn("DayType", "Day Type", TADayTypeChoices()));
    otMaster.push_back(TACodeColumn("Session", "Session", false));
    otMaster.push_back(TAChoiceColumn("Action", "Action", TATextChoices(TTAReviewAction::OTItems()), false));
    TGridColumn empty = TAColumn("EmptyCodeCount", "Empty Code Count", false);
    empty.Customisable = false;
    otMaster.push_back(empty);
    otMaster.push_back(TAColumn("Unmarked", "OT Not Marked", true, true, 110));
    FOTMasterModel->SetColumns(std::move(otMaster));
    // OTWrite stores accepted values through the review itself and returns false in every case, so
    // the model has nothing of its own to write.
    FOTMasterModel->SetOnWrite([this](int row, const QString& field, const TVariant& value) { return OTWrite(row, field, value); });
    // The column number isn't used, so a row's cells share one colour, which OTColour picks from
    // the row's action and its number of empty codes. With None the style is left as it came.
    FOTMasterModel->SetCellStyler([](const TGridModel& model, int row, int, TGridCellStyle& style) {
        switch (TTimeAttendanceReview::OTColour(model.Value(row, QStringLiteral("Action")).AsString(), model.Value(row, QStringLiteral("EmptyCodeCount")).AsInteger())) {
        case TTimeAttendanceReview::TOTColour::Red:
            style.Background = QColor(252, 164, 164);
            break;
        case TTimeAttendanceReview::TOTColour::Green:
            style.Background = QColor(137, 244, 180);
            break;
        case TTimeAttendanceReview::TOTColour::None:
            break;
        }
    });
    FOTMaster->SetModel(FOTMasterModel);
    FOTMaster->SetColumnsFitWidth(true);
}

void TfmTimeAttendance::ShowOTDetailRows()
{
    FOTDetailModel = new TTAGridModel(FReview->OTDetails(), this);
    TGridColumn recNo = TAColumn("RecNo", "RecNo", false);
    recNo.Customisable = false;
    FOTDetailModel->SetColumns({ TAColumn("TransDate", "Trans Date", false), TAColumn("Employee", "Employee", false), TAColumn("Remark", "Remark"),
        TAColumn("ScriptName", "Script"), TATimeColumn("StartTime", "Start Time"), TATimeColumn("EndTime", "End Time"),
        TAColumn("Duration", "Duration", true, true, 70), TAColumn("BreakTime", "Break Time", true, true, 80),
        TAColumn("Allowable", "Claimable (System)", false), TAColumn("AdjAllowable", "Claimable", true, true, 80),
        TACodeColumn("PICode", "OT Code", true, 80), recNo });
    // Overtime lines are changed in the dialog of actEditOTExecute, not in this grid.
    FOTDetailModel->SetReadOnly(true);
    FOTDetails->SetModel(FOTDetailModel);
    FOTDetails->SetColumnsFitWidth(true);
    FOTDetails->SetFooterVisible(false);
    connect(FOTMaster->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        ShowDetailsOf(FOTMaster, FOTMasterModel, FOTDetailModel);
        ShowNoteOf(FOTMaster, FOTMasterModel, FOTNote);
    });
}

void TfmTimeAttendance::ShowLeaveRows()
{
    FLeaveModel = new TTAGridModel(FReview->LeaveRows(), this);
    TGridColumn leaveDate = TAColumn("TransDate", "Date", true, true, 90);
    leaveDate.Footer = TGridFooterKind::Count;
    TGridColumns leave { leaveDate, TAColumn("PostDate", "Post Date", true, false, 100), TAColumn("Employee", "Employee", false),
        TAColumn("Name", "Name", true, true, 150) };
    for (const auto& [f, c] : { std::pair { "Branch", "Branch" }, { "Department", "Department" }, { "HRGroup", "HR Group" }, { "Category", "Category" },
             { "Project", "Project" }, { "Job", "Job" }, { "Task", "Task" }, { "Session", "Session" } })
        leave.push_back(TACodeColumn(f, c, false));
    leave.push_back(TAChoiceColumn("ClockStatus", "Clock Status", TATransTypeChoices()));
    leave.push_back(TAColumn("Remark", "Remark", true, false));
    leave.push_back(TAColumn("Script", "Script"));
    leave.push_back(TATimeColumn("StartTime", "Start Time"));
    leave.push_back(TATimeColumn("EndTime", "End Time"));
    leave.push_back(TAColumn("Duration", "Duration", true, true, 70));
    leave.push_back(TAColumn("Allowable", "Deductible (System)", false));
    leave.push_back(TAColumn("AdjAllowable", "Deductible", true, false, 80));
    leave.push_back(TACheckColumn("IsOT", "Is OT", false));
    leave.push_back(TAChoiceColumn("Action", "Action", TATextChoices(TTAReviewAction::LeaveItems()), false));
    TGridColumn leaveType = TAColumn("LeaveType", "Leave Type", true, false, 90);
    // The pick list of the types the row's action allows, with the
    // employee's balances, read afresh each time it opens.
    leaveType.Editor = NewLookupEditorFactory(QStringLiteral("ActionCode.LP"), TAppSession::Broker(), [this](ILookupProp& prop, const QModelIndex& cell) {
        // The cell's row counts the rows on show, whereas ActionCodeList needs the row number in
        // the dataset, hence SourceRow. The model is read from the member when the list opens, so
        // it is the current one. A lookup that doesn't take rows from a source is left as it is.
        if (auto* rows = dynamic_cast<ILookupProp_Rows*>(&prop); rows && FLeaveModel)
            rows->SetRowsSource([list = ActionCodeList(FLeaveModel->SourceRow(cell.row()))](const IDataSnapBroker& broker) { return list.Open(broker); });
    });
    leave.push_back(leaveType);
    FLeaveModel->SetColumns(std::move(leave));
    // The work is split in two: LeaveWrite checks a value and stores nothing, and LeaveWritten
    // does what follows from a value once it is in the row.
    FLeaveModel->SetOnWrite([this](int row, const QString& field, const TVariant& value) { return LeaveWrite(row, field, value); });
    FLeaveModel->SetOnWritten([this](int row, const QString& field) { LeaveWritten(row, field); });
    FLeave->SetModel(FLeaveModel);
    FLeave->SetColumnsFitWidth(true);
}

// Shows under a master row the detail rows with the same employee and day. With no current row it
// looks for an empty employee name and a null day, so the details of the previously chosen day
// don't stay on show.
void TfmTimeAttendance::ShowDetailsOf(TGridView* master, TTAGridModel* masterModel, TTAGridModel* details)
{
    const int row = master->CurrentRow();
    const QString employee = row >= 0 ? masterModel->Value(row, QStringLiteral("Employee")).AsString() : QString();
    // The time of day is dropped, because the filter compares whole days: 14 March 08:30 has to
    // match rows of 14 March.
    const TDateTime day = row >= 0 ? masterModel->Value(row, QStringLiteral("TransDate")).AsDateTime().DateOnly() : TDateTime();
    const IMemDataSetPtr rows = details->Rows();
    // The filter stays with the details model after this method returns, so it holds its own
    // copies of the dataset pointer, the employee and the day.
    details->SetRowFilter([rows, employee, day](int sourceRow) {
        // Testing a row moves the dataset's current record. Code that reads the same dataset after
        // a refresh has to set its record again first.
        rows->SetRecNo(sourceRow);
        return rows->FieldByName(QStringLiteral("Employee"))->AsString() == employee && rows->FieldByName(QStringLiteral("TransDate"))->AsDate() == day;
    });
    details->Refresh();
}

// Note is read from the row although no column shows it. An empty note, or no current row, hides
// the label.
void TfmTimeAttendance::ShowNoteOf(TGridView* master, TTAGridModel* model, QLabel* note)
{
    const int row = master->CurrentRow();
    const QString text = row >= 0 ? model->Value(row, QStringLiteral("Note")).AsString() : QString();
    note->setText(text);
    note->setVisible(!text.isEmpty());
}

// Brings the grids in line with the review's rows. The masters go first, since the details depend
// on which master row is current afterwards.
void TfmTimeAttendance::RefreshModels()
{
    for (TTAGridModel* m : { FLogMasterModel, FOTMasterModel, FLeaveModel })
        if (m)
            m->Refresh();
    // After a first load or an empty result no row is current. The first one is chosen, so that
    // the details and the note have a day to show.
    if (FLogMasterModel && FLogMasterModel->RowCount() > 0 && FLogMaster->CurrentRow() < 0)
        FLogMaster->SetCurrentRow(0);
    if (FOTMasterModel && FOTMasterModel->RowCount() > 0 && FOTMaster->CurrentRow() < 0)
        FOTMaster->SetCurrentRow(0);
    // Done here and not left to currentRowChanged alone: if row 0 stays current while filtering
    // puts another day in it, the selection model may report no change, and the details would
    // still be those of the old day.
    if (FLogMasterModel) {
        ShowDetailsOf(FLogMaster, FLogMasterModel, FLogDetailModel);
        ShowNoteOf(FLogMaster, FLogMasterModel, FLogNote);
    }
    if (FOTMasterModel) {
        ShowDetailsOf(FOTMaster, FOTMasterModel, FOTDetailModel);
        ShowNoteOf(FOTMaster, FOTMasterModel, FOTNote);
    }
}

// Turns the filter bar into a TTAReviewFilter and has the review apply it. Load and the edit
// actions call it too, so what they changed is filtered and shown in one way.
void TfmTimeAttendance::btnApplyClick()
{
    PostEditors();
    if (!FReview)
        return;
    // The nine lists go in the same order as the arguments of Match below: session, employee, then
    // branch to task. Two swapped here would compare, say, departments with branches.
    TFilterStrings filter(FFilter->Chosen("Session"), FFilter->Chosen("HR_Employee"), FFilter->Chosen("HR_Branch"), FFilter->Chosen("HR_Department"),
        FFilter->Chosen("HR_Group"), FFilter->Chosen("HR_Category"), FFilter->Chosen("HR_Project"), FFilter->Chosen("HR_Job"), FFilter->Chosen("HR_Task"));
    // Build runs before the filter is moved into the shared copy that Match is called on.
    filter.Build();
    TTAReviewFilter f;
    f.DateOn = FFilter->DateBox()->isChecked();
    f.From = FFilter->DateFrom();
    f.To = FFilter->DateTo();
    // The lambda shares ownership of the filter, which therefore lives as long as any copy of the
    // lambda and doesn't end with this method.
    auto shared = std::make_shared<TFilterStrings>(std::move(filter));
    f.Accept = [shared](const QString& session, const QString& employee, const TTAReviewEmployee& u) {
        return shared->Match(session, employee, u.Branch, u.Department, u.HRGroup, u.Category, u.Project, u.Job, u.Task);
    };
    // Box numbers follow kTAClockItems and then kTAGPSItems. "In Office" is GPS item 1, so its
    // state comes from box 7 + 1 = 8.
    for (int i = 0; i < 7; ++i)
        f.ClockStatus[size_t(i)] = FFilter->StatusBox(i)->isChecked();
    for (int i = 0; i < 4; ++i)
        f.GPS[size_t(i)] = FFilter->StatusBox(7 + i)->isChecked();
    FReview->Apply(f);
    RefreshModels();
}

// Takes over the result of an accepted pair editor. The edited pairs go into the review before the
// changed days are recalculated, so the totals rest on the new times. The temporary key comes back
// last, so the next editor starts from the number this one reached.
void TfmTimeAttendance::AfterPairEditor(TEF_TimeAttendance_Log& editor)
{
    // The flag is only ever raised here: an editor closed without changes doesn't clear one that
    // earlier edits set.
    if (editor.IsEdited())
        FReview->SetIsEdited(true);
    FReview->SetFilteredLogPairs(editor.Edit().LogPairRecords());
    FReview->Recalculate(editor.Edit().ModifiedDates());
    FReview->SetTempAutoKey(editor.Edit().TempAutoKey());
}

void TfmTimeAttendance::actEditLogExecute()
{
    PostEditors();
    if (!FReview)
        return;
    TEF_TimeAttendance_Log editor(this, FBroker, FReview->ClockRecords(), FReview->MaxDate(), FReview->TempAutoKey(), false);
    // The editor gets the pairs left by the filter, so what it offers depends on the last Apply.
    editor.SetLogPairRecords(FReview->FilteredLogPairs());
    if (TDialogs::Current()->ShowDialog(editor))
        AfterPairEditor(editor);
    // Runs after a cancel as well, so the grids match the filter bar's present settings either
    // way.
    btnApplyClick();
}

// Opens the pair editor on the pairs Load found to lack a side. It doesn't filter or refresh by
// itself; Load does that afterwards through btnApplyClick. The last constructor argument, true
// here and false in actEditLogExecute, is what tells the editor the two uses apart.
void TfmTimeAttendance::SolveMissingClock(const std::vector<int64_t>& calKeys)
{
    FReview->FillFilteredLogPairs(calKeys);
    TEF_TimeAttendance_Log editor(this, FBroker, FReview->ClockRecords(), FReview->MaxDate(), FReview->TempAutoKey(), true);
    editor.SetLogPairRecords(FReview->FilteredLogPairs());
    if (TDialogs::Current()->ShowDialog(editor))
        AfterPairEditor(editor);
    // The pairs were picked by calendar key and not by the filter, so they are cleared, after a
    // cancel too, before Load applies the filter.
    FReview->FilteredLogPairs()->EmptyDataSet();
}

void TfmTimeAttendance::actEditOTExecute()
{
    PostEditors();
    if (!FReview)
        return;
    TEF_TimeAttendance_Overtime editor(this);
    // The dialog starts from the filtered overtime records. They are handed back to the review
    // only when it is accepted, and the filter is applied again in either case.
    editor.SetOTRecords(FReview->FilteredOT());
    if (TDialogs::Current()->ShowDialog(editor)) {
        if (editor.IsEdited())
            FReview->SetIsEdited(true);
        FReview->ApplyOTEdits(editor.GetOTRecords());
    }
    btnApplyClick();
}

void TfmTimeAttendance::miBatchEditClick()
{
    PostEditors();
    // The model exists only after a Load, so this also covers a page that has no data yet.
    if (!FLeaveModel)
        return;
    TfmCorvaneBatchEdit dialog(this, FLeave, { QStringLiteral("Remark"), QStringLiteral("AdjAllowable") });
    TDialogs::Current()->ShowDialog(dialog);
}

// FReview isn't tested here. Both callers have first found a current row in one of the models, and
// those are made only after Load has created the review. The pairs come from LogPairs, not from
// the filtered set the pair editor works on.
void TfmTimeAttendance::ShowLog(const QString& employee, const QString& name, TDateTime day)
{
    TfmTimeAttendanceLog viewer(this, employee, name, day);
    viewer.SetValue(FReview->LogPairs(), FReview->PairRowsOf(employee, day));
    TDialogs::Current()->ShowDialog(viewer);
}

void TfmTimeAttendance::actOT_ShowLogExecute()
{
    PostEditors();
    // A missing model and a grid without a current row both end as -1, so one test covers the two.
    const int row = FOTMaster && FOTMasterModel ? FOTMaster->CurrentRow() : -1;
    if (row < 0)
        return;
    ShowLog(FOTMasterModel->Value(row, QStringLiteral("Employee")).AsString(), FOTMasterModel->Value(row, QStringLiteral("Name")).AsString(),
        FOTMasterModel->Value(row, QStringLiteral("TransDate")).AsDateTime());
}

void TfmTimeAttendance::actLeave_ShowLogExecute()
{
    PostEditors();
    const int row = FLeave && FLeaveModel ? FLeave->CurrentRow() : -1;
    if (row < 0)
        return;
    const int status = FLeaveModel->Value(row, QStringLiteral("ClockStatus")).AsInteger();
    // Absent and leave days have no clock pairs to show, so a message takes the place of an empty
    // log window. Other statuses go on to the log.
    if (status == TAClockLog::Absent || status == TAClockLog::Leave) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, FindResString("rc_NoLogsForSelectedRecord"));
        return;
    }
    ShowLog(FLeaveModel->Value(row, QStringLiteral("Employee")).AsString(), FLeaveModel->Value(row, QStringLiteral("Name")).AsString(),
        FLeaveModel->Value(row, QStringLiteral("TransDate")).AsDateTime());
}

void TfmTimeAttendance::actShowMapExecute()
{
    PostEditors();
    const int row = FLogMaster && FLogMasterModel ? FLogMaster->CurrentRow() : -1;
    if (row < 0)
        return;
    // Without a session broker the map is opened with an empty key.
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    // The map object asks for the key once, as it is made.
    const QString key = broker ? TMap(broker, TGeocoders::Current()).KeptAPIKey() : QString();
    TfmTimeAttendanceMap map(this, FReview.get(), key);
    // The callback is set before GetData is called. It reads the current row of the log grid, the
    // same row whose employee and day are passed here.
    map.SetOnGetItems([this](std::vector<TTimeAttendanceMap>& points) { GetLogPairCoordinates(points); },
        FLogMasterModel->Value(row, QStringLiteral("Employee")).AsString(), FLogMasterModel->Value(row, QStringLiteral("TransDate")).AsDateTime());
    map.ShowExpectedLocation();
    map.GetData();
    // The points are counted before the window is shown, so a day without any brings up a message
    // and no empty map.
    if (map.CoordinatesCount() > 0)
        TDialogs::Current()->ShowDialog(map);
    else
        TDialogs::Current()->ShowMessage(TQuestionKind::Information, FindResString("rc_NoRecordsForThisDay"));
}

// Fills points with the places recorded for the employee over the current day's span. It returns
// early, leaving points as it was, when there is no current row, no complete span, no broker or no
// company details.
void TfmTimeAttendance::GetLogPairCoordinates(std::vector<TTimeAttendanceMap>& points)
{
    const int row = FLogMaster->CurrentRow();
    if (row < 0)
        return;
    const QString employee = FLogMasterModel->Value(row, QStringLiteral("Employee")).AsString();
    const auto [workStart, workEnd] = FReview->WorkTimes(FLogMasterModel->Value(row, QStringLiteral("CalKey")).AsInt64());
    // The day's span: the first pair's clock in, the last one's clock out,
    // the calendar's work times where a pair has none.
    TDateTime start, end;
    const std::vector<int> rows = FReview->PairRowsOf(employee, FLogMasterModel->Value(row, QStringLiteral("TransDate")).AsDateTime());
    const IMemDataSetPtr& pairs = FReview->LogPairs();
    // With pairs 08:02 to 12:00 and 13:00 to an empty clock out, and work times 08:00 to 17:30,
    // the span is 08:02 to 17:30. This relies on PairRowsOf giving the rows in clock order.
    for (size_t i = 0; i < rows.size(); ++i) {
        pairs->SetRecNo(rows[i]);
        const TDateTime in = pairs->FieldByName(QStringLiteral("AdjInTime"))->AsDateTime();
        // Tests for a start not yet found, not for the first pair: if that pair has no clock in
        // and the calendar no start either, a later pair can still supply one.
        if (start.IsNull())
            start = in.IsNull() ? workStart : in;
        if (i + 1 == rows.size()) {
            const TDateTime out = pairs->FieldByName(QStringLiteral("AdjOutTime"))->AsDateTime();
            end = out.IsNull() ? workEnd : out;
        }
    }
    // A day without pairs never enters the loop, so the calendar's times make up the whole span.
    if (rows.empty()) {
        start = workStart;
        end = workEnd;
    }
    if (start.IsNull() || end.IsNull())
        return;
    // Cuts the end back to its full minute and adds 59,059 ms: 17:30:12 becomes 17:30:59.059.
    // Places recorded shortly after the clock out, in the same minute, are thus inside the span.
    end = TDateTime::FromMs(end.Ms() - end.TimeOfDayMs() % 60000 + 59 * 1000 + 59);
    int64_t companyID = 0;
    TCloudAddress address;
    if (!FBroker || !TProvider_CompanyInfo::Get(*FBroker, companyID, address))
        return;
    QString reply;
    TCloud_TimeAttendanceCoordinates_Download(address, companyID).Sync(employee, start, end, reply);
    // The review's time zone bias goes along with the reply, so the points can be set against the
    // review's own clock times.
    points = TTAMapPoints(reply.toUtf8(), FReview->TimeZoneBias());
}

// Handles an edit in the OT day grid. An accepted post date or action is stored by the review, so
// false is returned after success as well as after a refusal; it means that the model has nothing
// to write, not that the edit failed.
bool TfmTimeAttendance::OTWrite(int sourceRow, const QString& field, const TVariant& value)
{
    IMemDataSet& rows = *FReview->OTMaster();
    rows.SetRecNo(sourceRow);
    const QString employee = rows.FieldByName(QStringLiteral("Employee"))->AsString();
    // The day is checked before the field is looked at, so a day that may not be changed refuses
    // any edit. The text returned is the reason, and an empty one means the day is open.
    if (const QString posted = FReview->ValidateOTDay(sourceRow); !posted.isEmpty()) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Warning, posted);
        return false;
    }
    // Set again because the check works on the review's data and may have moved the current
    // record, and the dates read below must come from this row.
    rows.SetRecNo(sourceRow);
    if (field.compare(u"PostDate", Qt::CaseInsensitive) == 0) {
        const QString refusal = FReview->ValidatePostDate(employee, value.AsDateTime());
        if (!refusal.isEmpty()) {
            TDialogs::Current()->ShowMessage(TQuestionKind::Warning, refusal);
            return false;
        }
        FReview->SetOTPostDate(sourceRow, value.AsDateTime());
        AfterEdit(FOTMaster, [this] { FOTMasterModel->Refresh(); });
        return false;
    }
    // Post date and action are the two fields that can be changed in this grid.
    if (field.compare(u"Action", Qt::CaseInsensitive) != 0)
        return false;
    const QString refusal = FReview->ValidateAction(value.AsString(), employee, rows.FieldByName(QStringLiteral("TransDate"))->AsDateTime(),
        rows.FieldByName(QStringLiteral("PostDate"))->AsDateTime());
    if (!refusal.isEmpty()) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Warning, refusal);
        return false;
    }
    // Remembered before the action is set, since the full refresh can move the current row. The
    // place is restored by row number, and only if that many rows are left after the refresh.
    const int row = FOTMaster->CurrentRow();
    FReview->SetOTAction(sourceRow, value.AsString());
    AfterEdit(FOTMaster, [this, row] {
        RefreshModels();
        if (row >= 0 && row < FOTMasterModel->RowCount())
            FOTMaster->SetCurrentRow(row);
    });
    return false;
}

// Checks an edit in the Leave grid without storing anything; true lets the model write the value,
// after which LeaveWritten runs. Fields without a rule here, such as Remark, are accepted as
// typed. A negative AdjAllowable is refused without a message, while 0 is allowed.
bool TfmTimeAttendance::LeaveWrite(int sourceRow, const QString& field, const TVariant& value)
{
    IMemDataSet& rows = *FReview->LeaveRows();
    rows.SetRecNo(sourceRow);
    const QString employee = rows.FieldByName(QStringLiteral("Employee"))->AsString();
    QString refusal;
    if (field.compare(u"PostDate", Qt::CaseInsensitive) == 0)
        refusal = FReview->ValidatePostDate(employee, value.AsDateTime());
    else if (field.compare(u"Action", Qt::CaseInsensitive) == 0)
        refusal = FReview->ValidateAction(value.AsString(), employee, rows.FieldByName(QStringLiteral("TransDate"))->AsDateTime(),
            rows.FieldByName(QStringLiteral("PostDate"))->AsDateTime());
    else if (field.compare(u"AdjAllowable", Qt::CaseInsensitive) == 0 && value.AsInteger() < 0)
        return false;
    if (!refusal.isEmpty()) {
        TDialogs::Current()->ShowMessage(TQuestionKind::Warning, refusal);
        return false;
    }
    return true;
}

// Builds the leave type list for one row from three getters instead of three values. They read the
// row when the list asks for them, so an action changed in the meantime is taken into account.
TClauseFactory_ActionCode TfmTimeAttendance::ActionCodeList(int sourceRow) const
{
    const IMemDataSetPtr rows = FReview->LeaveRows();
    // Each getter sets the record itself, because the dataset is shared and something else may
    // have moved it since. The field name is kept as a bare pointer, which holds good because
    // string literals last as long as the program.
    const auto field = [rows, sourceRow](const char* name) {
        return [rows, sourceRow, name] {
            rows->SetRecNo(sourceRow);
            return rows->FieldByName(QLatin1String(name))->AsVariant();
        };
    };
    return TClauseFactory_ActionCode(field("Action"), field("Employee"), field("TransDate"));
}

// Does what follows from a value just stored in a leave row. The row is posted last, so that the
// deductible's effects and the new leave type go in with it.
void TfmTimeAttendance::LeaveWritten(int sourceRow, const QString& field)
{
    if (field.compare(u"AdjAllowable", Qt::CaseInsensitive) == 0)
        FReview->DeductibleChanged(sourceRow);
    if (field.compare(u"Action", Qt::CaseInsensitive) == 0) {
        // A new action takes the first leave type its pick list offers.
        const IMemDataSetPtr rows = FReview->LeaveRows();
        const QString code = FBroker ? ActionCodeList(sourceRow).FirstCode(*FBroker) : QString();
        // The lookup can leave the dataset on another record, so the row is set again before
        // writing. The code goes straight into the dataset and not through the model, so this
        // method isn't entered a second time for LeaveType. Without a broker the leave type
        // becomes empty.
        rows->SetRecNo(sourceRow);
        rows->SetValue(QStringLiteral("LeaveType"), code);
    }
    FReview->PostLeaveRow(sourceRow);
    AfterEdit(FLeave, [this] { FLeaveModel->Refresh(); });
}

// Refreshes at once, or after the present event if a cell editor is still open, since resetting
// the rows could remove the editor in the middle of its own write. A delayed refresh runs later,
// so it must capture by value and not refer to the caller's locals.
void TfmTimeAttendance::AfterEdit(TGridView* grid, std::function<void()> refresh)
{
    if (grid->Editing())
        QTimer::singleShot(0, this, std::move(refresh));
    else
        refresh();
}

// Commits what is being typed in any grid. Posting can run OTWrite or LeaveWrite, and so bring up
// a message or change rows, which is why callers do it before they read a current row or open a
// dialog.
void TfmTimeAttendance::PostEditors()
{
    for (TGridView* grid : { FLogMaster, FLogDetails, FOTMaster, FOTDetails, FLeave })
        if (grid)
            grid->PostEditor();
}
