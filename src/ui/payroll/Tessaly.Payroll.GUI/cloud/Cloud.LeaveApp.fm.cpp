/*
 * Lists leave applications in a grid where they are approved or rejected, with the log of the
 * current row below. Load keeps the applications and looks up their employees, then btnApplyClick
 * rebuilds FRows from those that pass the filter bar. Each row stores its application's position
 * in FLeaveApps, and AppOfRow follows that back when RowPosted writes an edit or ShowLogOf needs
 * the log key. FFilling is raised while the page itself changes cells, so that such changes are
 * not taken for the user's. Methods that pass rows around use data set rows (SourceRow), since
 * sorting gives the grid another order.
 */
#include "Cloud.LeaveApp.fm.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "Cloud.Approval.h"
#include "Cloud.Attachment.Service.h"
#include "Cloud.Attachment.fm.h"
#include "Cloud.Filter.h"
#include "Cloud.Page.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Options.h"
#include "Payroll.DefaultCode.h"
#include "Grid.View.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Cloud.Claim.h"
#include "Payroll.ResStr.Menu.h"
#include "Payroll.ResStr.Trans.h"

namespace {

TFieldDef LeaveAppField(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    // Size serves the string fields; only decimals get a precision and scale, here 18 digits with
    // 4 of them after the point.
    if (type == TFieldType::Decimal) {
        d.Precision = 18;
        d.Scale = 4;
    }
    return d;
}

TGridColumn LeaveAppColumn(const char* field, const char* caption, bool visible = true, bool readOnly = true, int width = 0)
{
    TGridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Caption = QString::fromLatin1(caption);
    c.Visible = visible;
    c.ReadOnly = readOnly;
    c.Width = width;
    return c;
}

// Each entry holds the label text, the object name of the edit and the lookup to open.
// btnApplyClick asks for the edits by the second text, so a name changed here must change there
// too, or that filter finds no edit and counts as nothing chosen.
const std::vector<TCloudFilterLookup> kLeaveAppLookups = {
    { "Leave", "LeaveType", "LeaveType.LP" },
    { "Employee", "HR_Employee", "Employee.LP" },
    { "Branch", "HR_Branch", "Branch.LP" },
    { "Department", "HR_Department", "Department.LP" },
    { "HR Group", "HR_Group", "Group.LP" },
    { "Category", "HR_Category", "Category.LP" },
    { "Project", "HR_Project", "Project.LP" },
    { "Job", "HR_Job", "Job.LP" },
    { "Task", "HR_Task", "Task.LP" },
};

QString LeaveStatusLabel(int status)
{
    // The description table is read for 0 to 6 only, and an entry in it may be null. Status 7, -1
    // or a null entry gives an empty text.
    return status >= 0 && status < 7 && c_Leave_Status_Desc[status] ? QString::fromLatin1(c_Leave_Status_Desc[status]) : QString();
}

} // namespace

TfmCloudLeaveApp::TfmCloudLeaveApp(QWidget* owner, IDataSnapBrokerPtr broker)
    : QWidget(owner)
    , FBroker(std::move(broker))
{
    setObjectName(QStringLiteral("fmCloudLeaveApp"));
    setWindowTitle(QStringLiteral("Leave App"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The order of the boxes matters: btnApplyClick takes them by position as statuses 6, 0, 1 and
    // 2. At the start Pending and Approved are ticked.
    FFilter = new TCloudFilterBar(kLeaveAppLookups, { QStringLiteral("Request"), QStringLiteral("Pending"), QStringLiteral("Approved"), QStringLiteral("Rejected") },
        { false, true, true, false }, this);
    FShowLog = FFilter->AddCheckBox(QStringLiteral("cbShowLeaveAppLog"), QStringLiteral("Show Leave App Log"));
    FApply = FFilter->AddButton(QStringLiteral("btnApply"), QStringLiteral("Apply"), QStringLiteral("Edit.Refresh"));
    const auto [from, to] = TCloudFilterBar::WorkingMonth();
    FFilter->SetDateRange(from, to);
    layout->addWidget(FFilter);

    FRows = TMemDataSet::New(QStringLiteral("LeaveApps"));
    FRows->AddFields({ LeaveAppField("Code", TFieldType::String, 30), LeaveAppField("Name", TFieldType::String, 100),
        LeaveAppField("Branch", TFieldType::String, 30), LeaveAppField("Department", TFieldType::String, 30),
        LeaveAppField("HRGroup", TFieldType::String, 30), LeaveAppField("Category", TFieldType::String, 30),
        LeaveAppField("Project", TFieldType::String, 30), LeaveAppField("Job", TFieldType::String, 30), LeaveAppField("Task", TFieldType::String, 30),
        LeaveAppField("LeaveDate", TFieldType::Date), LeaveAppField("LeaveFrom", TFieldType::Time), LeaveAppField("LeaveTo", TFieldType::Time),
        LeaveAppField("PostDate", TFieldType::Date), LeaveAppField("LeaveType", TFieldType::String, 30),
        LeaveAppField("Description", TFieldType::String, 200), LeaveAppField("LeaveDay", TFieldType::Decimal),
        LeaveAppField("Attachments", TFieldType::Integer), LeaveAppField("AttachmentURL", TFieldType::Memo),
        LeaveAppField("RejectReason", TFieldType::String, 200), LeaveAppField("Status", TFieldType::Integer),
        LeaveAppField("ElementIndex", TFieldType::Integer) });
    FModel = new TApprovalGridModel(FRows, this);
    // The lines below reach columns by number (2 to 8, 10, 11, 15, 16 and 19), so a column
    // inserted or moved here means renumbering them.
    TGridColumns columns { LeaveAppColumn("Code", "Code", true, true, 80), LeaveAppColumn("Name", "Name"),
        LeaveAppColumn("Branch", "Branch", false), LeaveAppColumn("Department", "Department", false), LeaveAppColumn("HRGroup", "HR Group", false),
        LeaveAppColumn("Category", "Category", false), LeaveAppColumn("Project", "Project", false), LeaveAppColumn("Job", "Job", false),
        LeaveAppColumn("Task", "Task", false), LeaveAppColumn("LeaveDate", "Date", true, true, 90), LeaveAppColumn("LeaveFrom", "From", false),
        LeaveAppColumn("LeaveTo", "To", false), LeaveAppColumn("PostDate", "Post Date", false, false),
        LeaveAppColumn("LeaveType", "Leave Type", true, true, 80), LeaveAppColumn("Description", "Description"),
        LeaveAppColumn("LeaveDay", "Day", true, true, 50), LeaveAppColumn("Attachments", "Attachments", true, true, 90),
        LeaveAppColumn("AttachmentURL", "Attachment URL"), LeaveAppColumn("RejectReason", "Reject Reason", true, false),
        LeaveAppColumn("Status", "Status", true, true, 170), LeaveAppColumn("ElementIndex", "Element Index", false) };
    columns[0].Footer = TGridFooterKind::Count;
    // Branch .. Task: a new company's default code shows as none.
    for (int i = 2; i <= 8; ++i)
        columns[i].Text = ShownCodeText;
    columns[10].DisplayFormat = columns[11].DisplayFormat = TDisplayFormat::Time();
    columns[15].DisplayFormat = QStringLiteral("0.##");
    columns.back().Customisable = false;
    // Gives the status numbers their texts in the grid. Statuses 4 and 5 get no choice, as
    // btnApplyClick lets no such row in.
    for (int s : { 0, 1, 2, 3, 6 })
        columns[19].Choices.push_back({ TVariant(s), LeaveStatusLabel(s), {} });
    // The attachment cell must be editable for its editor to open. The callback first makes the
    // clicked row current, because GetAttachments reads the current row and would otherwise return
    // another application's files.
    columns[16].ReadOnly = false;
    columns[16].Editor = NewAttachmentGridEditor([this](const QModelIndex& cell, std::vector<TAttachment>& items) {
        FGrid->SetCurrentRow(cell.row());
        items = GetAttachments();
    }, TCloudFilterBar::ShareBase());
    FModel->SetColumns(std::move(columns));

    auto* split = new QSplitter(Qt::Vertical, this);
    FGrid = new TGridView(split);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->SetModel(FModel);
    FGrid->SetHeaderAlignment(Qt::AlignCenter);
    FGrid->SetColumnsFitWidth(true);
    FLogRows = TMemDataSet::New(QStringLiteral("LeaveAppLogs"));
    FLogRows->AddFields({ LeaveAppField("PostDate", TFieldType::DateTime), LeaveAppField("Description", TFieldType::String, 200),
        LeaveAppField("Status", TFieldType::String, 200), LeaveAppField("Name", TFieldType::String, 100) });
    FLogModel = new TDataSetGridModel(FLogRows, this);
    FLogModel->SetColumns({ LeaveAppColumn("PostDate", "Post Date", true, true, 136), LeaveAppColumn("Description", "Description"),
        LeaveAppColumn("Status", "Status"), LeaveAppColumn("Name", "Name") });
    FLogModel->SetReadOnly(true);
    FLogGrid = new TGridView(split);
    FLogGrid->setObjectName(QStringLiteral("gv2"));
    FLogGrid->SetModel(FLogModel);
    FLogGrid->SetFooterVisible(false);
    FLogGrid->SetColumnsFitWidth(true);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);

    // The controller works on the RejectReason and Status columns by name and reports a decision
    // through SetOnPosted, which leads to RowPosted. OnGetOStatus tells it which status an undo
    // restores.
    TApproval_Controller::TOptions options;
    options.ColorApprove = QColor(137, 244, 180);
    options.ColorReject = QColor(252, 164, 164);
    options.ColorTextFocused = QColor(255, 255, 255);
    FApproval = new TApproval_Controller(this, FGrid, FModel, QStringLiteral("RejectReason"), QStringLiteral("Status"), options);
    FApproval->SetOnGetOStatus([this](int row) { return OnGetOStatus(row); })
        .SetButtonsOf([this](int row) {
            // Undecided rows (0 and 6) offer the Pending buttons, an approved row only Unapprove,
            // a rejected one only Unreject, and any other status none.
            const int s = FApproval->Status(row);
            return s == 0 || s == 6 ? TApprovalButtons::Pending
                : s == 1            ? TApprovalButtons::Unapprove
                : s == 2            ? TApprovalButtons::Unreject
                                    : TApprovalButtons::None;
        })
        .SetOnPosted([this](int row) { RowPosted(row); });
    // Typing a post date or a reject reason reaches the application here; decisions come through
    // SetOnPosted instead, so a change in the Status column is passed over.
    connect(FModel, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& topLeft, const QModelIndex&) {
        if (FFilling)
            return;
        const int column = topLeft.column();
        if (column == FModel->ColumnOf(QStringLiteral("PostDate")) || column == FModel->ColumnOf(QStringLiteral("RejectReason")))
            RowPosted(FModel->data(topLeft, TGridRole::SourceRow).toInt());
    });
    // This must follow SetModel on the grid, because a Qt view gets a new selection model with
    // each new model and a connection to the old one would go silent.
    connect(FGrid->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        ShowLogOf(current.isValid() ? FModel->data(current, TGridRole::SourceRow).toInt() : -1);
    });
    connect(FApply, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { btnApplyClick(); }); });
    connect(FShowLog, &QCheckBox::clicked, this, [this] { TDialogs::Guard([this] { acLoadLeaveAppLogExecute(); }); });
    connect(FFilter->DateBox(), &QCheckBox::toggled, this, [this](bool on) { SetDateRangeEnabled(on); });
    // Apply stays disabled until Load has brought applications to filter.
    FApply->setEnabled(false);
    // Without a broker the bias stays 0 and ShowLogOf shows the log times as they came.
    if (FBroker)
        FTimeZoneBias = CloudRows::TimeZoneBias(*FBroker);
}

TfmCloudLeaveApp::~TfmCloudLeaveApp() = default;

// The disabled box also has a second effect: btnApplyClick checks it and does not merge the log
// into the rows while a synchronisation runs.
void TfmCloudLeaveApp::SetSyncCloudInProgress(bool value) { FShowLog->setEnabled(!value); }

void TfmCloudLeaveApp::SetBtnApply_Enabled(bool value) { FApply->setEnabled(value); }

void TfmCloudLeaveApp::SetDateRangeEnabled(bool value)
{
    // The two date edits are found by the object names that TCloudFilterBar gives them; a name
    // that is not found is skipped.
    for (const char* name : { "edDateFrom", "edDateTo" })
        if (auto* w = FFilter->findChild<QWidget*>(QLatin1String(name)))
            w->setEnabled(value);
}

void TfmCloudLeaveApp::Load(const TLeaveApps& leaveApps)
{
    // The list is copied but its elements are pointers, so a decision made on this page changes
    // the application objects themselves.
    FLeaveApps = leaveApps;
    FEmployees.clear();
    bool anyApproved = false;
    QStringList codes;
    for (const auto& a : FLeaveApps) {
        // Status 5 counts as approved for the update button although its rows are never listed.
        anyApproved = anyApproved || a->Status() == 1 || a->Status() == 5;
        // Each employee gets a blank entry first and is asked for once: three applications of two
        // employees give two codes. The blank entry remains when there is no broker or the code is
        // not returned, and the row then has no name or department.
        if (!FEmployees.count(a->Code())) {
            FEmployees[a->Code()] = TEmployee();
            codes << a->Code();
        }
    }
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!codes.isEmpty() && broker)
        for (const auto& [code, e] : ReadCloudEmployees(*broker, codes))
            FEmployees[code] = TEmployee::Create(e.Name, e.Branch, e.Department, e.HRGroup, e.Category, e.Project, e.Job, e.Task);
    FApply->setEnabled(true);
    if (FOnUpdateButtonVisible)
        FOnUpdateButtonVisible(this, anyApproved);
    // Filling comes last, since both the filter and the rows read FEmployees.
    btnApplyClick();
}

void TfmCloudLeaveApp::btnApplyClick()
{
    // The nine value lists go in the same order as the arguments of Match below; swapping two here
    // would test, say, branches against departments.
    TFilterStrings filter(FFilter->Chosen("LeaveType"), FFilter->Chosen("HR_Employee"), FFilter->Chosen("HR_Branch"), FFilter->Chosen("HR_Department"),
        FFilter->Chosen("HR_Group"), FFilter->Chosen("HR_Category"), FFilter->Chosen("HR_Project"), FFilter->Chosen("HR_Job"),
        FFilter->Chosen("HR_Task"));
    filter.Build();
    const bool byDate = FFilter->DateBox()->isChecked();
    const TDateTime from = FFilter->DateFrom(), to = FFilter->DateTo();
    // Maps an application status to the box that shows it. A status missing here, such as 3, 4 or
    // 5, is left out whatever is ticked.
    const std::map<int, QCheckBox*> statusBoxes { { 6, FFilter->StatusBox(0) }, { 0, FFilter->StatusBox(1) }, { 1, FFilter->StatusBox(2) },
        { 2, FFilter->StatusBox(3) } };
    // Raised until the rows are refreshed and sorted, so that the dataChanged handler does not
    // post half-built rows into the applications.
    FFilling = true;
    FRows->EmptyDataSet();
    for (size_t i = 0; i < FLeaveApps.size(); ++i) {
        const Cloud::TLeaveApp& a = *FLeaveApps[i];
        const TEmployee& e = FEmployees[a.Code()];
        if (!filter.Match(a.LeaveType(), a.Code(), e.Branch, e.Department, e.HRGroup, e.Category, e.Project, e.Job, e.Task))
            continue;
        // Both ends count, and the time of day is cut off first: leave on the 31st at 14:00 still
        // falls within a range ending on the 31st, which is held as midnight.
        if (byDate && (a.LeaveDate().DateOnly() < from || a.LeaveDate().DateOnly() > to))
            continue;
        const auto box = statusBoxes.find(a.Status());
        if (box == statusBoxes.end() || !box->second->isChecked())
            continue;
        // ElementIndex below takes i, the position in the full list and not among the shown rows.
        // If the first application is filtered out, the first row appended carries 1.
        FRows->Append();
        const auto set = [&](const char* f, const TVariant& v) { FRows->SetValue(QLatin1String(f), v); };
        set("Code", a.Code());
        set("Name", e.Name);
        set("Branch", e.Branch);
        set("Department", e.Department);
        set("HRGroup", e.HRGroup);
        set("Category", e.Category);
        set("Project", e.Project);
        set("Job", e.Job);
        set("Task", e.Task);
        set("LeaveDate", a.LeaveDate().DateOnly());
        // The times are filled only as a pair; with just one of them known both cells stay null.
        if (a.LeaveFrom() && a.LeaveTo()) {
            set("LeaveFrom", *a.LeaveFrom());
            set("LeaveTo", *a.LeaveTo());
        }
        // A missing post date stays a null cell, which is what RowPosted and ApplyUpdates test
        // for.
        if (!a.PostDate().IsNull())
            set("PostDate", a.PostDate().DateOnly());
        set("LeaveType", a.LeaveType());
        set("Description", a.Description());
        set("LeaveDay", a.LeaveDay());
        set("Attachments", a.AttachmentCount());
        set("AttachmentURL", a.AttachmentURLs().join(QStringLiteral("\r\n")));
        set("RejectReason", a.RejectReason());
        set("Status", a.Status());
        set("ElementIndex", int(i));
        FRows->Post();
    }
    FModel->Refresh();
    // Newest leave first; each Apply returns to this order, whatever the user had sorted by.
    FModel->SortBy(FModel->ColumnOf(QStringLiteral("LeaveDate")), Qt::DescendingOrder);
    FFilling = false;
    FApproval->RefreshButtons();
    // The rows are new, so the reasons from the log held since the last hand-over are put in
    // again.
    if (FShowLog->isEnabled() && FHasLog)
        LoadLeaveAppLog(nullptr);
    // The row numbers have changed with the refill, so the log below is looked up afresh; -1
    // empties it when no row is current.
    ShowLogOf(FGrid->CurrentRow() >= 0 ? FModel->data(FModel->index(FGrid->CurrentRow(), 0), TGridRole::SourceRow).toInt() : -1);
}

Cloud::TLeaveApp* TfmCloudLeaveApp::AppOfRow(int sourceRow) const
{
    // Goes from the data set row to the model row and reads ElementIndex there. The result is null
    // when the model does not have the row or the index lies outside FLeaveApps, so callers check
    // it. The object belongs to the list, and the pointer should not be kept past the next Load.
    const int row = FModel->RowOfSource(sourceRow);
    if (row < 0)
        return nullptr;
    const int index = FModel->Value(row, QStringLiteral("ElementIndex")).AsInteger();
    return index >= 0 && index < int(FLeaveApps.size()) ? FLeaveApps[size_t(index)].get() : nullptr;
}

void TfmCloudLeaveApp::LoadLeaveAppLog(const TLeaveAppLogs* logs)
{
    // A null argument reuses the log already held, and does nothing if none was ever handed over.
    // An empty log still counts as handed over.
    if (logs) {
        FLeaveAppsLog = *logs;
        FHasLog = true;
    }
    if (!FHasLog)
        return;
    // A rejection last in the log gives its rejected row the log's reason.
    FFilling = true;
    for (int row = 0; row < FModel->rowCount(); ++row) {
        const int sourceRow = FModel->data(FModel->index(row, 0), TGridRole::SourceRow).toInt();
        Cloud::TLeaveApp* a = AppOfRow(sourceRow);
        if (!a)
            continue;
        // Logs are keyed by the application's Cloud_AutoKey, not by its row or position.
        const auto it = FLeaveAppsLog.find(a->Cloud_AutoKey());
        if (it == FLeaveAppsLog.end() || it->second.empty())
            continue;
        const TLeaveAppLog& last = it->second.back();
        // Both must say rejected: the last log entry and the application as it stands. A rejection
        // undone on this page, or one followed by another entry in the log, keeps its own reason.
        if (last.Status == 2 && a->Status() == 2) {
            a->SetoRejectReason(last.Description);
            a->SetRejectReason(last.Description);
            // FFilling matters here: without it this write would reach RowPosted, which signals a
            // change to the update button or, for a user without the right, shows the refusal.
            FModel->SetValue(row, FModel->ColumnOf(QStringLiteral("RejectReason")), TVariant(last.Description));
        }
    }
    FFilling = false;
    ShowLogOf(FGrid->CurrentRow() >= 0 ? FModel->data(FModel->index(FGrid->CurrentRow(), 0), TGridRole::SourceRow).toInt() : -1);
}

void TfmCloudLeaveApp::ShowLogOf(int sourceRow)
{
    // Emptied before anything is looked up, so that -1, an unticked box or an application without
    // a log leaves an empty grid.
    FLogRows->EmptyDataSet();
    const Cloud::TLeaveApp* a = sourceRow >= 0 && FHasLog && FShowLog->isChecked() ? AppOfRow(sourceRow) : nullptr;
    const auto it = a ? FLeaveAppsLog.find(a->Cloud_AutoKey()) : FLeaveAppsLog.end();
    if (it != FLeaveAppsLog.end()) {
        bool first = true;
        for (const TLeaveAppLog& l : it->second) {
            // The first entry reads as the creation whatever its status. A log with statuses 0, 2,
            // 0 gives "Created By", "Rejected By" and "Reverted to Pending By", each followed by
            // the name, or by ADMIN when that is empty.
            const QString statusText = first ? QStringLiteral("Created By")
                : l.Status == 0               ? QStringLiteral("Reverted to Pending By")
                                              : QStringLiteral("%1 By").arg(LeaveStatusLabel(l.Status));
            first = false;
            const QString name = l.Name.isEmpty() ? QStringLiteral("ADMIN") : l.Name;
            FLogRows->Append();
            // The bias is in minutes and the time in milliseconds, hence 60000: a bias of 480
            // turns 01:00 into 09:00. The cast makes the product 64 bits wide.
            FLogRows->SetValue(QStringLiteral("PostDate"), TVariant(TDateTime::FromMs(l.PostDate.Ms() + int64_t(FTimeZoneBias) * 60000)));
            FLogRows->SetValue(QStringLiteral("Description"), TVariant(l.Description));
            FLogRows->SetValue(QStringLiteral("Status"), TVariant(QStringLiteral("%1 %2").arg(statusText, name)));
            FLogRows->SetValue(QStringLiteral("Name"), TVariant(name));
            FLogRows->Post();
        }
    }
    FLogModel->Refresh();
}

void TfmCloudLeaveApp::ResetLeaveAppLog()
{
    // With FFilling up the cleared cells do not go through RowPosted, so the applications'
    // RejectReason is not overwritten with blanks. FLeaveAppsLog is kept too, and ticking the box
    // again can bring the reasons back.
    FFilling = true;
    for (int row = 0; row < FModel->rowCount(); ++row) {
        if (Cloud::TLeaveApp* a = AppOfRow(FModel->data(FModel->index(row, 0), TGridRole::SourceRow).toInt()))
            a->SetoRejectReason(QString());
        FModel->SetValue(row, FModel->ColumnOf(QStringLiteral("RejectReason")), TVariant(QString()));
    }
    FFilling = false;
    ShowLogOf(-1);
}

void TfmCloudLeaveApp::acLoadLeaveAppLogExecute()
{
    const bool ticked = FShowLog->isChecked();
    // The listener hears of the tick before the empty-grid check, so the choice gets through even
    // when no row is shown.
    if (FOnIncludeLeaveAppLog)
        FOnIncludeLeaveAppLog(this, ticked);
    if (FModel->rowCount() == 0)
        return;
    if (ticked)
        LoadLeaveAppLog(nullptr);
    else if (!FLeaveAppsLog.empty())
        ResetLeaveAppLog();
}

int TfmCloudLeaveApp::OnGetOStatus(int sourceRow) const
{
    const Cloud::TLeaveApp* a = AppOfRow(sourceRow);
    // Only 0 and 6 are given back as they are. An application fetched as approved (1) goes back to
    // 0, and so does a row without an application.
    return a && (a->oStatus() == 0 || a->oStatus() == 6) ? a->oStatus() : 0;
}

bool TfmCloudLeaveApp::MayDecide() const
{
    const auto session = TAppSession::Current();
    // Nobody signed in means no right to decide.
    return session && session->HasRight(QString::fromUtf16(ar_Manage_Cloud_LeaveApp));
}

void TfmCloudLeaveApp::RowPosted(int sourceRow)
{
    Cloud::TLeaveApp* a = AppOfRow(sourceRow);
    const int row = FModel->RowOfSource(sourceRow);
    if (!a || row < 0)
        return;
    if (!MayDecide()) {
        // The row goes back to what the application holds.
        FFilling = true;
        // Restored under FFilling, since writing the reason would otherwise raise dataChanged and
        // run this refusal again for the same row.
        FModel->SetValue(row, FModel->ColumnOf(QStringLiteral("Status")), TVariant(a->Status()));
        FModel->SetValue(row, FModel->ColumnOf(QStringLiteral("RejectReason")), TVariant(a->RejectReason()));
        FFilling = false;
        // The status cell has gone back, so the row's buttons must be worked out again.
        FApproval->RefreshButtons();
        TDialogs::Current()->ShowMessage(TQuestionKind::Error, FormatResString(rc_AccessDenied, { LoadResString(rc_Manage_Cloud_LeaveApp) }));
        return;
    }
    const TVariant postDate = FModel->Value(row, QStringLiteral("PostDate"));
    // A blank post date stops here, before any setter runs, so the application keeps its date,
    // reason and status. The cell gets the application's own date back if it has one.
    if (postDate.IsNull()) {
        FFilling = true;
        if (!a->PostDate().IsNull())
            FModel->SetValue(row, FModel->ColumnOf(QStringLiteral("PostDate")), TVariant(a->PostDate().DateOnly()));
        FFilling = false;
        TDialogs::Current()->ShowMessage(TQuestionKind::Error, LoadResString(rc_PostDateCannotLeaveBlank));
        return;
    }
    // All three values are written together, whichever cell changed, so the application matches
    // the row after each post.
    a->SetPostDate(postDate.AsDateTime());
    a->SetRejectReason(FModel->Value(row, QStringLiteral("RejectReason")).AsString());
    a->SetStatus(FModel->Value(row, QStringLiteral("Status")).AsInteger());
    if (FOnUpdateButtonVisible)
        FOnUpdateButtonVisible(this, true);
}

bool TfmCloudLeaveApp::ApplyUpdates()
{
    // An open cell editor hands its text to the row first.
    if (QWidget* focus = FGrid->Table()->focusWidget())
        focus->clearFocus();
    FGrid->Table()->setCurrentIndex(FGrid->Table()->currentIndex());
    // Looks at the rows now in the grid; applications filtered out are not checked.
    for (int row = 0; row < FModel->rowCount(); ++row)
        if (FModel->Value(row, QStringLiteral("PostDate")).IsNull()) {
            const Cloud::TLeaveApp* a = AppOfRow(FModel->data(FModel->index(row, 0), TGridRole::SourceRow).toInt());
            // A blank date matters only where the status differs from the fetched one. Fetched as
            // 0 and now 1 without a date stops with the message; still at 0, it passes.
            if (a && a->Status() != a->oStatus()) {
                TDialogs::Current()->ShowMessage(TQuestionKind::Error, LoadResString(rc_PostDateCannotLeaveBlank));
                return false;
            }
        }
    return true;
}

std::vector<TAttachment> TfmCloudLeaveApp::GetAttachments() const
{
    std::vector<TAttachment> items;
    const int row = FGrid->CurrentRow();
    if (row < 0)
        return items;
    const Cloud::TLeaveApp* a = AppOfRow(FModel->data(FModel->index(row, 0), TGridRole::SourceRow).toInt());
    if (!a)
        return items;
    const QStringList names = a->AttachmentsToStringArray();
    // Names and URLs are paired by position and the shorter list sets the end: three names with
    // two URLs give two attachments.
    for (int i = 0; i < names.size() && i < a->AttachmentURLs().size(); ++i)
        items.push_back(TAttachment::Create(names.at(i), a->AttachmentURLs().at(i)));
    return items;
}
