/*
 * Shows downloaded claims as a master grid, one row per summary and month, over a detail grid of
 * that month's claims, and lets a clerk approve or reject either. Load takes the claims,
 * BuildSummary groups and calculates them, and RefreshGrid fills the master rows under the
 * filters, after which ShowDetail follows the current row. A decision in either grid is written to
 * the claims first, then recalculated and shown, and last sent to the cloud. Rows find their
 * summary and claim through index fields, so the grids must be refilled whenever the summaries are
 * rebuilt. FFilling keeps the page's own grid writes from being handled as decisions.
 */
#include "Cloud.PendingClaim.fm.h"

#include "Cloud.Report.Picker.h"

#include <QtGui/QAction>
#include <algorithm>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "Cloud.Approval.h"
#include "Cloud.Attachment.Service.h"
#include "Cloud.Attachment.fm.h"
#include "Cloud.Filter.h"
#include "Cloud.Page.h"
#include "Cloud.Pending.Claim.EF.h"
#include "Cloud.PendingClaim.Report.h"
#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Options.h"
#include "Report.Dialogs.h"
#include "Report.Window.h"
#include "Dialog.Service.h"
#include "Payroll.DefaultCode.h"
#include "DropDown.Edit.h"
#include "Grid.View.h"
#include "Lookup.Catalog.h"
#include "Lookup.Prop.h"
#include "Payroll.Cloud.Version.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.Reports.h"

namespace {

TFieldDef PendingClaimField(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    if (type == TFieldType::Decimal) {
        d.Precision = 18;
        d.Scale = 4;
    }
    return d;
}

// Columns start out read-only; the constructor opens the few that carry an editor.
TGridColumn PendingClaimColumn(const char* field, const char* caption, bool visible = true, TGridFooterKind footer = TGridFooterKind::None)
{
    TGridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Caption = QString::fromLatin1(caption);
    c.Visible = visible;
    c.ReadOnly = true;
    c.Footer = footer;
    return c;
}

// RefreshGrid asks the filter bar for the chosen values by the component names given here, so a
// name has to be changed in both places.
const std::vector<TCloudFilterLookup> kPendingClaimLookups = {
    { "Claim", "PR_Claim", "Claim.LP" },
    { "Employee", "HR_Employee", "Employee.LP" },
    { "Branch", "HR_Branch", "Branch.LP" },
    { "Department", "HR_Department", "Department.LP" },
    { "HR Group", "HR_Group", "Group.LP" },
    { "Category", "HR_Category", "Category.LP" },
    { "Project", "HR_Project", "Project.LP" },
    { "Job", "HR_Job", "Job.LP" },
    { "Task", "HR_Task", "Task.LP" },
};

// The "History" cell opens the month's chart as its drop-down.
class TClaimChartDelegate : public QStyledItemDelegate {
public:
    // Keeps a callback instead of figures, so the chart's data is fetched for the row that is
    // current when the chart asks for it.
    TClaimChartDelegate(TGetDataEvent data, QObject* parent) : QStyledItemDelegate(parent), FData(std::move(data)) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new TDropDownEdit(parent);
        editor->setObjectName(QStringLiteral("edHistory"));
        // The box only carries the drop-down; its text is not for typing.
        editor->Editor()->setReadOnly(true);
        new TClaimChart(editor, FData, CloudClaim::Approved, CloudClaim::Rejected);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* e = dynamic_cast<TDropDownEdit*>(editor))
            e->SetValue(index.data(Qt::DisplayRole).toString());
    }
    // Left empty because the inherited version would write the editor's value into the cell, and
    // the chart has nothing to store.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    TGetDataEvent FData;
};

QString PendingClaimText(const TVariant& v)
{
    return v.IsNull() ? QString() : v.AsString();
}

} // namespace

TfmCloudPendingClaim::TfmCloudPendingClaim(QWidget* owner, const IDataSnapBrokerPtr& broker)
    : QWidget(owner)
    , FBroker(broker)
{
    setObjectName(QStringLiteral("fmCloudPendingClaim"));
    setWindowTitle(QStringLiteral("Pending Claim"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The order of the statuses matters: RefreshGrid reads the boxes by number, 0 for pending, 1
    // for approved and 2 for rejected. Rejected claims start out hidden.
    FFilter = new TCloudFilterBar(kPendingClaimLookups, { QStringLiteral("Pending"), QStringLiteral("Approved"), QStringLiteral("Rejected") },
        { true, true, false }, this);
    FApply = FFilter->AddButton(QStringLiteral("btnApply"), QStringLiteral("Apply"), QStringLiteral("Edit.Refresh"));
    FPrint = FFilter->AddButton(QStringLiteral("btnPrint"), QStringLiteral("Print"), QStringLiteral("File.Print"));
    const auto [from, to] = TCloudFilterBar::WorkingMonth();
    FFilter->SetDateRange(from, to);
    layout->addWidget(FFilter);

    FMasterRows = TMemDataSet::New(QStringLiteral("Summaries"));
    // Mth and ElementIndex lead from a row back to its summary and month. Decision holds the
    // status as a number, while Status holds the letter shown by the button column.
    FMasterRows->AddFields({ PendingClaimField("Year", TFieldType::Integer), PendingClaimField("Mth", TFieldType::Integer),
        PendingClaimField("Employee", TFieldType::String, 30), PendingClaimField("Name", TFieldType::String, 100),
        PendingClaimField("Branch", TFieldType::String, 30), PendingClaimField("Department", TFieldType::String, 30),
        PendingClaimField("HRGroup", TFieldType::String, 30), PendingClaimField("Category", TFieldType::String, 30),
        PendingClaimField("Project", TFieldType::String, 30), PendingClaimField("Job", TFieldType::String, 30),
        PendingClaimField("Task", TFieldType::String, 30), PendingClaimField("Email", TFieldType::String, 200),
        PendingClaimField("ClaimCode", TFieldType::String, 20), PendingClaimField("ClaimName", TFieldType::String, 100),
        PendingClaimField("TotalAmt", TFieldType::Decimal),
        PendingClaimField("BillCount", TFieldType::Integer), PendingClaimField("YTD", TFieldType::Decimal),
        PendingClaimField("ExceedMthlyLimit", TFieldType::Decimal), PendingClaimField("MthlyLimit", TFieldType::Decimal),
        PendingClaimField("ExceedYearlyLimit", TFieldType::Decimal), PendingClaimField("YearlyLimit", TFieldType::Decimal),
        PendingClaimField("ApprovedCount", TFieldType::Integer), PendingClaimField("ApprovedAmt", TFieldType::Decimal),
        PendingClaimField("UnapprovedCount", TFieldType::Integer), PendingClaimField("RejectedAmt", TFieldType::Decimal),
        PendingClaimField("History", TFieldType::String, 20), PendingClaimField("Status", TFieldType::String, 10),
        PendingClaimField("Decision", TFieldType::Integer), PendingClaimField("ElementIndex", TFieldType::Integer),
        PendingClaimField("RejectReason", TFieldType::String, 10) });
    FMasterModel = new TApprovalGridModel(FMasterRows, this);
    TGridColumns master { PendingClaimColumn("Year", "Year"), PendingClaimColumn("Mth", "Mth"), PendingClaimColumn("Employee", "Employee", false),
        PendingClaimColumn("Name", "Name"), PendingClaimColumn("Branch", "Branch", false), PendingClaimColumn("Department", "Department", false),
        PendingClaimColumn("HRGroup", "HR Group", false), PendingClaimColumn("Category", "Category", false),
        PendingClaimColumn("Project", "Project", false), PendingClaimColumn("Job", "Job", false), PendingClaimColumn("Task", "Task", false),
        PendingClaimColumn("Email", "Email", false), PendingClaimColumn("ClaimCode", "Claim Code", true, TGridFooterKind::Count),
        PendingClaimColumn("TotalAmt", "Total Amt"), PendingClaimColumn("BillCount", "Bill Count"), PendingClaimColumn("YTD", "YTD"),
        PendingClaimColumn("ExceedMthlyLimit", "Exceed Mthly Limit", true, TGridFooterKind::Sum), PendingClaimColumn("MthlyLimit", "Mthly Limit"),
        PendingClaimColumn("ExceedYearlyLimit", "Exceed Yearly Limit", true, TGridFooterKind::Sum), PendingClaimColumn("YearlyLimit", "Yearly Limit"),
        PendingClaimColumn("ApprovedCount", "Approved Count", false), PendingClaimColumn("ApprovedAmt", "Approved Amt", true, TGridFooterKind::Sum),
        PendingClaimColumn("UnapprovedCount", "Unapproved Count", false), PendingClaimColumn("RejectedAmt", "Rejected Amt", true, TGridFooterKind::Sum),
        PendingClaimColumn("History", "History"), PendingClaimColumn("Status", ""), PendingClaimColumn("ElementIndex", "Element Index", false),
        PendingClaimColumn("Decision", "Decision", false), PendingClaimColumn("RejectReason", "Reject Reason", false) };
    // The numbers up to the rotation below count the list as written above, where 11 is the email.
    master[11].Customisable = false;
    // Branch .. Task: a new company's default code shows as none.
    for (int i = 4; i <= 10; ++i)
        master[i].Text = ShownCodeText;
    // The last three columns, 26 to 28, are the element index, the decision and the reject reason,
    // which serve the code and are not offered to the clerk.
    for (size_t i = master.size() - 3; i < master.size(); ++i)
        master[i].Customisable = false;
    // Amount columns are picked by name, so a new one ending in "Amt" or containing "Limit" gets
    // the format, and with it the wider column, by itself.
    for (TGridColumn& c : master)
        if (c.FieldName.endsWith(QLatin1String("Amt")) || c.FieldName.contains(QLatin1String("Limit")) || c.FieldName == QLatin1String("YTD"))
            c.DisplayFormat = TDisplayFormat::Amount();
    // The history has to be writable for its editor to open, though nothing is ever written back
    // by it.
    master[24].ReadOnly = false;
    master[24].Editor = TGridEditorFactory_Proc::New(
        [this](const TGridColumn&, QObject* parent) { return new TClaimChartDelegate([this](int status) { return GetChartData(status); }, parent); });
    // Has to follow the loop that sets the amount format, since the width is chosen by it: 120 for
    // amounts, 70 for the rest. The single widths below then replace these defaults.
    for (TGridColumn& c : master) {
        if (c.FieldName == QLatin1String("Year") || c.FieldName == QLatin1String("Mth") || c.FieldName.endsWith(QLatin1String("Count")))
            c.DisplayFormat = QStringLiteral("0");
        c.Width = c.DisplayFormat == TDisplayFormat::Amount() ? 120 : 70;
    }
    master[3].Width = 170;
    master[16].Width = master[18].Width = 150;
    master[12].Width = 90;
    master[24].Width = 60;
    master[25].Width = 170;
    // The decision sits after the claim code, so that its buttons are in
    // sight on a screen too narrow for every figure.
    std::rotate(master.begin() + 13, master.begin() + 25, master.begin() + 26);
    // The claim type's words beside its code.
    TGridColumn claimName = PendingClaimColumn("ClaimName", "Claim");
    claimName.Width = 140;
    // The rotation moved Status from 25 to 13, and this insert puts the claim's name before it, at
    // 13, right after the code at 12. The history has thereby gone from 24 to 26, which is why
    // later code finds columns by name.
    master.insert(master.begin() + 13, claimName);
    FMasterModel->SetColumns(std::move(master));
    // The names are read once, when the page is created. Without a broker the map stays empty and
    // the claim's name column is blank.
    if (broker) {
        const ILookupPropPtr types = TLookupFactory::NewLP(QStringLiteral("Claim.LP"));
        const IMemDataSetPtr rows = types->Rows(broker);
        const IDSFieldPtr description = rows->FindField(QStringLiteral("Description"));
        // Codes are trimmed here and again when RefreshGrid looks them up, so padding cannot make
        // them miss. A lookup without a description field is skipped altogether.
        for (rows->First(); description && !rows->Eof(); rows->Next())
            FClaimNames.insert(rows->FieldByName(types->KeyField())->AsString().trimmed(), description->AsString());
    }
    FMasterModel->SetCellEditable([this](int, int column) { return column == FMasterModel->ColumnOf(QStringLiteral("History")); });

    FDetailRows = TMemDataSet::New(QStringLiteral("Claims"));
    // ElementIndex is the claim's position within its month, which differs from the row number as
    // soon as the filters hide a claim before it.
    FDetailRows->AddFields({ PendingClaimField("AutoKey", TFieldType::BigInt), PendingClaimField("PostDate", TFieldType::Date),
        PendingClaimField("Description", TFieldType::String, 200), PendingClaimField("Ref1", TFieldType::String, 100),
        PendingClaimField("Ref2", TFieldType::String, 100), PendingClaimField("Amount", TFieldType::Decimal), PendingClaimField("Note", TFieldType::Memo),
        PendingClaimField("Attachments", TFieldType::Integer), PendingClaimField("AttachmentURL", TFieldType::Memo),
        PendingClaimField("RejectReason", TFieldType::String, 200), PendingClaimField("Status", TFieldType::Integer),
        PendingClaimField("ElementIndex", TFieldType::Integer) });
    FDetailModel = new TApprovalGridModel(FDetailRows, this);
    TGridColumns detail { PendingClaimColumn("AutoKey", "AutoKey", false), PendingClaimColumn("PostDate", "Post Date"),
        PendingClaimColumn("Description", "Description"), PendingClaimColumn("Ref1", "Ref1", false), PendingClaimColumn("Ref2", "Ref2", false),
        PendingClaimColumn("Amount", "Amount"), PendingClaimColumn("Note", "Note", false), PendingClaimColumn("Attachments", "Attachments"),
        PendingClaimColumn("AttachmentURL", "Attachment URL"), PendingClaimColumn("RejectReason", "Reject Reason"), PendingClaimColumn("Status", ""),
        PendingClaimColumn("ElementIndex", "Element Index", false) };
    detail[5].DisplayFormat = TDisplayFormat::Amount();
    detail[9].ReadOnly = false;
    // FDetailApproval is created further down, so the lambda reads it only when an editor is made;
    // no delegate may be asked for before then.
    detail[9].Editor = TGridEditorFactory_Proc::New([this](const TGridColumn& column, QObject* parent) {
        return FDetailApproval->ReasonEditor()->CreateDelegate(column, parent);
    });
    detail[10].Width = 180;
    detail[7].ReadOnly = false;
    // GetAttachments works on the current detail row, so the row of the clicked cell is made
    // current first.
    detail[7].Editor = NewAttachmentGridEditor([this](const QModelIndex& cell, std::vector<TAttachment>& items) {
        FDetail->SetCurrentRow(cell.row());
        items = GetAttachments();
    }, TCloudFilterBar::ShareBase());
    FDetailModel->SetColumns(std::move(detail));

    auto* split = new QSplitter(Qt::Vertical, this);
    FMaster = new TGridView(split);
    FMaster->setObjectName(QStringLiteral("gvMaster"));
    FMaster->SetModel(FMasterModel);
    FDetail = new TGridView(split);
    FDetail->setObjectName(QStringLiteral("gvDetail"));
    FDetail->SetModel(FDetailModel);
    FDetail->SetColumnsFitWidth(true);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);

    TApproval_Controller::TOptions masterOptions;
    masterOptions.ColorApprove = QColor(187, 214, 255);
    masterOptions.ColorReject = QColor(252, 164, 164);
    masterOptions.ColorTextFocused = QColor(18, 0, 192);
    masterOptions.ButtonField = QStringLiteral("Status");
    // The controller keeps a row's verdict in Decision and draws its buttons in Status. In the
    // detail grid below, Status itself holds the number.
    FMasterApproval = new TApproval_Controller(this, FMaster, FMasterModel, QStringLiteral("RejectReason"), QStringLiteral("Decision"), masterOptions);
    // MasterDecided throws when the cloud refuses a claim, so it runs inside the guard like the
    // other handlers.
    FMasterApproval->SetOnPosted([this](int row) { TDialogs::Guard([&] { MasterDecided(row); }); });
    // The controller colours the rows; the history link is blue.
    FMasterModel->SetCellStyler([this](const TGridModel& m, int row, int column, TGridCellStyle& style) {
        // The same colours are given in masterOptions above; change both together.
        const int decision = m.Value(row, QStringLiteral("Decision")).AsInteger();
        if (column == m.ColumnOf(QStringLiteral("History")))
            style.Foreground = QColor(0, 0, 255);
        // The button column leaves here before any row colour is set.
        if (column == m.ColumnOf(QStringLiteral("Status")))
            return;
        if (decision == CloudClaim::Approved)
            style.Background = QColor(187, 214, 255);
        else if (decision == CloudClaim::Rejected)
            style.Background = QColor(252, 164, 164);
        // Comes after the blue of the history link and replaces it on the current row once that
        // row is decided.
        if (decision != CloudClaim::Pending && FMaster->CurrentRow() == row)
            style.Foreground = QColor(18, 0, 192);
    });
    TApproval_Controller::TOptions detailOptions;
    detailOptions.ColorApprove = QColor(219, 233, 255);
    detailOptions.ColorReject = QColor(249, 202, 202);
    detailOptions.ColorTextFocused = QColor(18, 0, 192);
    detailOptions.UnapproveImage = QStringLiteral("Cloud.Detail.Unapproved");
    detailOptions.UnrejectImage = QStringLiteral("Cloud.Detail.Unreject");
    detailOptions.ApplyImage = QStringLiteral("Cloud.ApplyChanges");
    FDetailApproval = new TApproval_Controller(this, FDetail, FDetailModel, QStringLiteral("RejectReason"), QStringLiteral("Status"), detailOptions);
    FDetailApproval->SetOnPosted([this](int row) { TDialogs::Guard([&] { DetailPosted(row); }); });
    // Must come after SetModel, because a Qt view gets a new selection model with each model it is
    // given, and a connection to the old one would be lost.
    connect(FMaster->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ShowDetail(); });
    connect(FApply, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { RefreshGrid(); }); });
    connect(FPrint, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { btnPrintClick(); }); });
    auto* edit = new QAction(QStringLiteral("Edit"), FMaster->Table());
    edit->setObjectName(QStringLiteral("acEdit"));
    connect(edit, &QAction::triggered, this, [this] { TDialogs::Guard([this] { acEditExecute(); }); });
    FMaster->Table()->addAction(edit);
    // With this policy Qt builds the table's context menu from its actions, so "Edit" appears on a
    // right click.
    FMaster->Table()->setContextMenuPolicy(Qt::ActionsContextMenu);
    // There is nothing to filter until Load has brought claims.
    FApply->setEnabled(false);
}

TfmCloudPendingClaim::~TfmCloudPendingClaim() = default;

// Takes over the claims and puts each in an allocation of its own, so that its address holds while
// summaries, grids and the edit dialog refer to it by pointer.
void TfmCloudPendingClaim::Load(TClaimTrans claims)
{
    // The former summaries still refer to the claims freed here, so nothing may read them before
    // BuildSummary has replaced them.
    FClaims.clear();
    for (TClaimTran& c : claims)
        FClaims.push_back(std::make_unique<TClaimTran>(std::move(c)));
    BuildSummary();
    FApply->setEnabled(true);
    RefreshGrid();
}

// Replaces all summaries, which makes the indexes held by the master rows stale; every caller
// therefore goes on to RefreshGrid.
void TfmCloudPendingClaim::BuildSummary()
{
    FSummaries.clear();
    std::vector<TClaimTran*> claims;
    for (const auto& c : FClaims)
        claims.push_back(c.get());
    FSummaries = TClaimSummaryBuilder::Build(claims);
    std::vector<TClaimSummary*> all;
    for (const auto& s : FSummaries)
        all.push_back(s.get());
    // The loader comes before the calculator, so that the figures are worked out with the loaded
    // data. Without a broker they rest on the claims alone.
    if (FBroker)
        TLoader_ClaimSummary(*FBroker).Execute(all);
    for (TClaimSummary* s : all)
        TClaimSummaryCalculator::Calculate(*s);
}

// Tests a claim against the filters as last applied, not against the boxes as they stand now. Both
// ends of the date range count as inside, and a status other than the three known ones is never
// shown.
bool TfmCloudPendingClaim::Shows(const TClaimTran& claim) const
{
    if (FByDate && (claim.PostDate < FFrom || claim.PostDate > FTo))
        return false;
    switch (claim.Status) {
    case CloudClaim::Pending: return FPending;
    case CloudClaim::Approved: return FApproved;
    case CloudClaim::Rejected: return FRejected;
    default: return false;
    }
}

void TfmCloudPendingClaim::RefreshGrid()
{
    // The lookups are passed in the same order as the summary's fields in the Match call below:
    // claim, employee, branch, department, group, category, project, job, task.
    TFilterStrings filter(FFilter->Chosen("PR_Claim"), FFilter->Chosen("HR_Employee"), FFilter->Chosen("HR_Branch"), FFilter->Chosen("HR_Department"),
        FFilter->Chosen("HR_Group"), FFilter->Chosen("HR_Category"), FFilter->Chosen("HR_Project"), FFilter->Chosen("HR_Job"),
        FFilter->Chosen("HR_Task"));
    filter.Build();
    // The settings are copied into fields because the detail grid and the print also use them
    // later; boxes changed since then have no effect until the next "Apply".
    FByDate = FFilter->DateBox()->isChecked();
    FFrom = FFilter->DateFrom();
    // Moves the end to the last millisecond of its day: 31 January 00:00 plus 86,400,000 less 1
    // gives 23:59:59.999, so a claim posted that afternoon still falls within the range.
    FTo = TDateTime::FromMs(FFilter->DateTo().Ms() + TDateTime::MsPerDay - 1);
    FPending = FFilter->StatusBox(0)->isChecked();
    FApproved = FFilter->StatusBox(1)->isChecked();
    FRejected = FFilter->StatusBox(2)->isChecked();
    FFilling = true;
    FMasterRows->EmptyDataSet();
    for (size_t si = 0; si < FSummaries.size(); ++si) {
        const TEmpClaim& e = FSummaries[si]->EmpClaim();
        if (!filter.Match(e.Code, e.Employee, e.Branch, e.Department, e.HRGroup, e.Category, e.Project, e.Job, e.Task))
            continue;
        for (int m = 12; m >= 1; --m) {
            const TClaimSummaryItem& item = FSummaries[si]->GetItems(m);
            // One claim that passes the filters is enough for the month to be listed.
            bool any = false;
            for (int t = 0; t < item.TranCount() && !any; ++t)
                any = Shows(*item.Trans(t));
            if (!any)
                continue;
            // The totals cover the whole month, hidden claims included: with three claims of which
            // one passes the filters, the bill count is still 3.
            FMasterRows->Append();
            const auto set = [&](const char* f, const TVariant& v) { FMasterRows->SetValue(QLatin1String(f), v); };
            set("Year", e.Year);
            set("Mth", m);
            set("Employee", e.Employee);
            set("Name", e.Name);
            set("Branch", e.Branch);
            set("Department", e.Department);
            set("HRGroup", e.HRGroup);
            set("Category", e.Category);
            set("Project", e.Project);
            set("Job", e.Job);
            set("Task", e.Task);
            set("Email", e.Email);
            set("ClaimCode", e.Code);
            set("ClaimName", FClaimNames.value(e.Code.trimmed()));
            set("TotalAmt", item.TotalAmount());
            set("BillCount", item.TranCount());
            // An unlimited claim leaves its limit null, which keeps it apart from a limit of zero.
            if (!e.MonthlyUnlimited)
                set("MthlyLimit", e.MonthlyLimit);
            if (!e.YearlyUnlimited)
                set("YearlyLimit", e.YearlyLimit);
            set("History", LoadResString(rc_Chart));
            set("ElementIndex", int(si));
            FMasterRows->Post();
        }
    }
    FMasterModel->Refresh();
    FFilling = false;
    // Fills the calculated columns, which the loop above leaves empty.
    UpdateMasterGrid();
    if (FMasterModel->rowCount() > 0 && FMaster->CurrentRow() < 0)
        FMaster->SetCurrentRow(0);
    // Called outright, since the current row may keep its number while its contents are new, and
    // then no row change would be signalled.
    ShowDetail();
}

// Takes a row number of the data set and gives null when the model has no such row or its index
// lies outside the summaries. The month is left untouched if the row is not found, so callers set
// it to 0 beforehand.
TClaimSummary* TfmCloudPendingClaim::SummaryOfMaster(int sourceRow, int* month) const
{
    const int row = FMasterModel->RowOfSource(sourceRow);
    if (row < 0)
        return nullptr;
    const int index = FMasterModel->Value(row, QStringLiteral("ElementIndex")).AsInteger();
    if (month)
        *month = FMasterModel->Value(row, QStringLiteral("Mth")).AsInteger();
    return index >= 0 && index < int(FSummaries.size()) ? FSummaries[size_t(index)].get() : nullptr;
}

// Gives the data set's number of the current row, or -1 when no row is current.
int TfmCloudPendingClaim::FocusedMaster() const
{
    const int row = FMaster->CurrentRow();
    return row < 0 ? -1 : FMasterModel->data(FMasterModel->index(row, 0), TGridRole::SourceRow).toInt();
}

// Goes through the current master row, so it is right only while the detail grid shows that row's
// month. If the filters leave claims 0 and 2, the second detail row holds index 2 and yields the
// third claim.
TClaimTran* TfmCloudPendingClaim::ClaimOfDetail(int sourceRow) const
{
    int month = 0;
    TClaimSummary* s = SummaryOfMaster(FocusedMaster(), &month);
    const int row = FDetailModel->RowOfSource(sourceRow);
    if (!s || row < 0)
        return nullptr;
    const int index = FDetailModel->Value(row, QStringLiteral("ElementIndex")).AsInteger();
    const TClaimSummaryItem& item = s->GetItems(month);
    return index >= 0 && index < item.TranCount() ? item.Trans(index) : nullptr;
}

// Refills the detail grid for the current master row with the claims that pass the filters; with
// no current row it ends up empty.
void TfmCloudPendingClaim::ShowDetail()
{
    FFilling = true;
    FDetailRows->EmptyDataSet();
    int month = 0;
    if (const TClaimSummary* s = SummaryOfMaster(FocusedMaster(), &month)) {
        const TClaimSummaryItem& item = s->GetItems(month);
        for (int t = 0; t < item.TranCount(); ++t) {
            const TClaimTran& c = *item.Trans(t);
            if (!Shows(c))
                continue;
            FDetailRows->Append();
            const auto set = [&](const char* f, const TVariant& v) { FDetailRows->SetValue(QLatin1String(f), v); };
            set("AutoKey", c.AutoKey);
            set("PostDate", c.PostDate.DateOnly());
            set("Description", PendingClaimText(c.Description));
            set("Ref1", PendingClaimText(c.Ref1));
            set("Ref2", PendingClaimText(c.Ref2));
            set("Amount", c.Amount);
            set("Note", QString::fromUtf8(c.Note));
            set("Attachments", c.AttachmentCount());
            set("AttachmentURL", c.AttachmentURLs.join(QStringLiteral("\r\n")));
            set("RejectReason", PendingClaimText(c.RejectReason));
            set("Status", c.Status);
            set("ElementIndex", t);
            FDetailRows->Post();
        }
    }
    FDetailModel->Refresh();
    FFilling = false;
    // The rows were replaced, so the buttons that belong to them have to be renewed too.
    FDetailApproval->RefreshButtons();
}

// Rewrites the calculated cells in place instead of refilling the rows, so a decision does not
// add, drop or reorder months.
void TfmCloudPendingClaim::UpdateMasterGrid()
{
    FFilling = true;
    for (int row = 0; row < FMasterModel->rowCount(); ++row) {
        int month = 0;
        const TClaimSummary* s = SummaryOfMaster(FMasterModel->data(FMasterModel->index(row, 0), TGridRole::SourceRow).toInt(), &month);
        if (!s)
            continue;
        const TClaimSummaryItem& item = s->GetItems(month);
        const auto set = [&](const char* f, const TVariant& v) { FMasterModel->SetValue(row, FMasterModel->ColumnOf(QLatin1String(f)), v); };
        set("YTD", item.YTD);
        set("ApprovedCount", item.ApprovedCount());
        set("ApprovedAmt", item.ApprovedAmount());
        set("UnapprovedCount", item.RejectedCount());
        set("RejectedAmt", item.RejectedAmount());
        set("ExceedYearlyLimit", item.ExceedYearlyLimit);
        set("ExceedMthlyLimit", item.ExceedMonthlyLimit);
        // Judged over the whole month, hidden claims included. Three approved out of three give
        // "A"; two approved and one pending give "Null" with a pending decision; "P" needs a month
        // with nothing decided. A month without claims would count as approved, but RefreshGrid
        // lists none.
        const bool allApproved = item.ApprovedCount() == item.TranCount();
        const bool allRejected = item.RejectedCount() == item.TranCount();
        const bool none = item.ApprovedCount() == 0 && item.RejectedCount() == 0;
        set("Status", allApproved ? QStringLiteral("A") : allRejected ? QStringLiteral("R") : none ? QStringLiteral("P") : QStringLiteral("Null"));
        set("Decision", allApproved ? CloudClaim::Approved : allRejected ? CloudClaim::Rejected : CloudClaim::Pending);
    }
    FFilling = false;
    FMasterApproval->RefreshButtons();
}

// Applies a decision on a month to each of its claims in the detail grid, then sends those claims
// together.
void TfmCloudPendingClaim::MasterDecided(int sourceRow)
{
    if (FFilling)
        return;
    const int row = FMasterModel->RowOfSource(sourceRow);
    int month = 0;
    TClaimSummary* s = SummaryOfMaster(sourceRow, &month);
    if (!s || row < 0)
        return;
    // Read before UpdateMasterGrid runs, as that sets Decision anew from the claims. Approving a
    // month with a hidden rejected claim, for instance, turns the cell back to pending.
    const int decision = FMasterModel->Value(row, QStringLiteral("Decision")).AsInteger();
    const QString email = FMasterModel->Value(row, QStringLiteral("Email")).AsString();
    // ClaimOfDetail depends on the current master row, so the decided row must be current and its
    // claims listed before the loop starts.
    FMaster->SetCurrentRow(row);
    ShowDetail();
    // Only the claims the filters list under the month are decided.
    std::vector<TClaimTran*> decided;
    for (int r = 0; r < FDetailModel->rowCount(); ++r) {
        TClaimTran* c = ClaimOfDetail(FDetailModel->data(FDetailModel->index(r, 0), TGridRole::SourceRow).toInt());
        if (!c)
            continue;
        c->Status = decision;
        c->Description = FDetailModel->Value(r, QStringLiteral("Description"));
        c->RejectReason = FDetailModel->Value(r, QStringLiteral("RejectReason"));
        // Points to the claim and not to its grid row, so the list stays good when the detail grid
        // is refilled below.
        decided.push_back(c);
    }
    // The figures must be recalculated before the master grid reads them.
    TClaimSummaryCalculator::Calculate(*s);
    UpdateMasterGrid();
    // Lists the claims again under their new status. Those whose status box is not ticked drop
    // out, as rejected ones do with the boxes as first set.
    ShowDetail();
    // Sending comes last, so the grids already show the decision and keep it if the cloud reports
    // an error.
    Send(decided, email);
}

// Handles a decision on a single claim. Unlike MasterDecided it does not refill the detail grid,
// so the claim stays in sight even when its new status is filtered out.
void TfmCloudPendingClaim::DetailPosted(int sourceRow)
{
    if (FFilling)
        return;
    const int row = FDetailModel->RowOfSource(sourceRow);
    TClaimTran* c = ClaimOfDetail(sourceRow);
    int month = 0;
    TClaimSummary* s = SummaryOfMaster(FocusedMaster(), &month);
    if (!c || !s || row < 0)
        return;
    c->Status = FDetailModel->Value(row, QStringLiteral("Status")).AsInteger();
    c->RejectReason = FDetailModel->Value(row, QStringLiteral("RejectReason"));
    c->Description = FDetailModel->Value(row, QStringLiteral("Description"));
    // The address comes from the summary, since a detail row carries none.
    const QString email = s->EmpClaim().Email;
    TClaimSummaryCalculator::Calculate(*s);
    UpdateMasterGrid();
    Send({ c }, email);
}

// Reports the start and then either the error or the completion to the status handler, if one is
// set. The exception is passed on, so the caller learns of the failure as well.
void TfmCloudPendingClaim::Send(const std::vector<TClaimTran*>& claims, const QString& email)
{
    if (FOnUpdateStatus)
        FOnUpdateStatus(this, LoadResString(rc_SyncClaimTran));
    try {
        SyncToCloud(claims, email);
    } catch (const std::exception& e) {
        if (FOnUpdateStatus)
            FOnUpdateStatus(this, QString::fromUtf8(e.what()));
        throw;
    }
    if (FOnUpdateStatus)
        FOnUpdateStatus(this, LoadResString(rc_SyncClaimTranCompleted));
}

// Tries each claim even if an earlier one failed, and only then throws. With five claims of which
// the second and fourth fail, the other three are sent and the message of the second is reported.
void TfmCloudPendingClaim::SyncToCloud(const std::vector<TClaimTran*>& claims, const QString& email)
{
    int64_t companyID = 0;
    TCloudAddress address;
    // The company's address is fetched once for the whole batch; without it nothing is sent.
    if (!FBroker || !TProvider_CompanyInfo::Get(*FBroker, companyID, address))
        throw EUserError(FormatResString(rc_UnableToSyncPendingClaim, { QString() }).trimmed());
    const TCloud_ClaimTran_Put put(address, companyID);
    QStringList errors;
    for (TClaimTran* c : claims) {
        try {
            put.Sync(*c, email);
        } catch (const std::exception& e) {
            errors << QString::fromUtf8(e.what());
        }
    }
    if (!errors.isEmpty())
        throw EUserError(errors.first());
}

// Gives twelve monthly amounts that end with the current master row's month, for one status. The
// claims on the page are added to what the loader brings, and the filters play no part.
std::vector<TChartData> TfmCloudPendingClaim::GetChartData(int status) const
{
    const int source = FocusedMaster();
    int month = 0;
    const TClaimSummary* s = SummaryOfMaster(source, &month);
    if (!s)
        return {};
    const TEmpClaim& e = s->EmpClaim();
    std::vector<int> periods;
    // A period is year times 100 plus month. For March 2024 the list runs from 202304 to 202403,
    // oldest first.
    for (int back = 11; back >= 0; --back) {
        const QDate d = QDate(e.Year, month, 1).addMonths(-back);
        periods.push_back(d.year() * 100 + d.month());
    }
    std::vector<TChartData> out;
    // Only approved amounts are loaded; any other status starts from zero.
    if (status == CloudClaim::Approved && FBroker)
        out = TLoader_ChartData(*FBroker).Execute(e.Employee, e.Code, periods);
    // Twelve months can reach into the year before, which has a summary of its own, so the
    // employee's summaries for this claim code are gathered by year.
    std::map<int, const TClaimSummary*> byYear;
    for (const auto& other : FSummaries)
        if (other->EmpClaim().Employee == e.Employee && other->EmpClaim().Code == e.Code)
            byYear[other->EmpClaim().Year] = other.get();
    for (size_t i = 0; i < periods.size(); ++i) {
        // Fills up with zero months where the loader gave fewer: ten loaded leave two to add. The
        // loaded months must be in the order of periods, as they are matched by position.
        if (out.size() <= i)
            out.push_back(TChartData::Create(periods[i] / 100, periods[i] % 100, Currency()));
        const auto it = byYear.find(periods[i] / 100);
        if (it == byYear.end())
            continue;
        // 202304 divides into year 2023, used for the lookup above, and month 4.
        const TClaimSummaryItem& item = it->second->GetItems(periods[i] % 100);
        for (int t = 0; t < item.TranCount(); ++t)
            if (item.Trans(t)->Status == status)
                out[i].AddAmount(item.Trans(t)->Amount);
    }
    return out;
}

// Describes the attachments of the current detail row's claim; the list is empty when there is no
// such row or claim.
std::vector<TAttachment> TfmCloudPendingClaim::GetAttachments() const
{
    std::vector<TAttachment> items;
    const int row = FDetail->CurrentRow();
    const TClaimTran* c = row < 0 ? nullptr : ClaimOfDetail(FDetailModel->data(FDetailModel->index(row, 0), TGridRole::SourceRow).toInt());
    if (!c)
        return items;
    const QStringList names = c->AttachmentsToStringArray();
    // Names and addresses belong together by position, and the shorter list sets the end: three
    // names with two addresses give two attachments.
    for (int i = 0; i < names.size() && i < c->AttachmentURLs.size(); ++i)
        items.push_back(TAttachment::Create(names.at(i), c->AttachmentURLs.at(i)));
    return items;
}

// Lists the summaries behind the master rows in grid order, each once. A summary with rows for
// January and March would otherwise come twice, and the edit dialog would show its claims twice.
std::vector<TClaimSummary*> TfmCloudPendingClaim::GetSummaries() const
{
    std::vector<TClaimSummary*> out;
    for (int row = 0; row < FMasterModel->rowCount(); ++row) {
        TClaimSummary* s = SummaryOfMaster(FMasterModel->data(FMasterModel->index(row, 0), TGridRole::SourceRow).toInt());
        if (s && std::find(out.begin(), out.end(), s) == out.end())
            out.push_back(s);
    }
    return out;
}

// The dialog works directly on the page's summaries, so they may be rebuilt only after it has
// closed. A changed code or date can move a claim to another summary or month, which is why
// refilling the grids alone would not do.
void TfmCloudPendingClaim::acEditExecute()
{
    TEF_CloudPendingClaim dialog(nullptr, FBroker);
    dialog.SetSummaries(GetSummaries());
    if (TDialogs::Current()->ShowDialog(dialog)) {
        BuildSummary();
        RefreshGrid();
    }
}

// Gives one print row per master row, in grid order, with the claims that pass the filters. The
// claims are passed as pointers, so they must not be reloaded while the rows are in use.
std::vector<TCloudClaimPrintRow> TfmCloudPendingClaim::PrintRows() const
{
    std::vector<TCloudClaimPrintRow> rows;
    for (int row = 0; row < FMasterModel->rowCount(); ++row) {
        int month = 0;
        const TClaimSummary* s = SummaryOfMaster(FMasterModel->data(FMasterModel->index(row, 0), TGridRole::SourceRow).toInt(), &month);
        if (!s)
            continue;
        const auto text = [&](const char* f) { return FMasterModel->Value(row, QLatin1String(f)).AsString(); };
        TCloudClaimPrintRow r;
        r.Employee = text("Employee");
        r.Name = text("Name");
        r.Branch = text("Branch");
        r.Department = text("Department");
        r.HRGroup = text("HRGroup");
        r.Category = text("Category");
        r.Project = text("Project");
        r.Job = text("Job");
        r.Task = text("Task");
        r.Code = text("ClaimCode");
        // The limits and the year to date are taken as variants, so an unlimited claim reaches the
        // print as null and not as zero.
        r.MonthlyLimit = FMasterModel->Value(row, QStringLiteral("MthlyLimit"));
        r.YearlyLimit = FMasterModel->Value(row, QStringLiteral("YearlyLimit"));
        r.YTD = FMasterModel->Value(row, QStringLiteral("YTD"));
        const TClaimSummaryItem& item = s->GetItems(month);
        for (int t = 0; t < item.TranCount(); ++t)
            if (Shows(*item.Trans(t)))
                r.Claims.push_back(item.Trans(t));
        rows.push_back(std::move(r));
    }
    return rows;
}

// Returns null without opening a window when there is no broker or the choice of listing is
// cancelled.
TReportPreview* TfmCloudPendingClaim::btnPrintClick()
{
    if (!FBroker)
        return nullptr;
    // The listing chosen among the group's, by the captions a clerk reads.
    const QString group = QString::fromUtf16(kCloudClaimReportGroup);
    const QStringList names = TReportTemplates::Names(group);
    // With a single listing there is nothing to choose and the first is taken.
    int chosen = 0;
    if (names.size() > 1) {
        chosen = ChooseReportTemplate(group);
        if (chosen < 0)
            return nullptr;
    }
    const auto session = TAppSession::Current();
    const IDataProcessorPtr dp = TCloudClaimPrint::Run(*FBroker, PrintRows(), session ? session->User() : QString());
    // Gives an empty name if the group lists no templates; the group's main template is then used
    // below.
    const QString name = names.value(chosen);
    // Grouped listings need the rows of a group next to each other, so the order goes with the
    // template chosen. An empty order leaves the rows as the grid has them.
    if (const QString order = TCloudClaimPrint::SortOf(name); !order.isEmpty())
        dp->GetDataItems().Get(QStringLiteral("Main"))->Sort(order);
    auto* preview = new TReportPreview();
    // The window frees itself when closed, so the returned pointer is good only until then.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setObjectName(QStringLiteral("PendingClaimPreview"));
    preview->setWindowTitle(QStringLiteral("Pending Claim"));
    preview->SetReport(name.isEmpty() ? TReportTemplates::Get(group) : TReportTemplates::Get(group, name), dp);
    preview->resize(1000, 760);
    preview->show();
    return preview;
}
