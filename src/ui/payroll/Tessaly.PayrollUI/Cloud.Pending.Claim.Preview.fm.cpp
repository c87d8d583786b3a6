/*
 * Shows claims in a grid over an in-memory dataset and hands back the ones whose tick is set. The
 * constructor lays out the fields, the columns and the buttons; Load then copies the claims and
 * writes a row for each, and GetSelectedClaimTrans walks those rows back to the copied claims. A
 * row and its claim are tied by ElementIndex, not by the row's place on screen, so sorting cannot
 * mismatch them. The dialog stores nothing itself: OK and Cancel just close it with a result.
 */
#include "Cloud.Pending.Claim.Preview.fm.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include "App.Session.h"
#include "DB.FieldDefs.h"
#include "DB.MemDataSet.h"
#include "Grid.View.h"
#include "UI.Icons.h"

namespace {

// The ticks follow the service's status: only a pending claim's may change.
class TPreviewGridModel : public TDataSetGridModel {
public:
    using TDataSetGridModel::TDataSetGridModel;
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = TDataSetGridModel::flags(index);
        // The base flags stand, less editing and checking for a cell that may not be ticked, which
        // takes in all columns but Checked.
        if (index.isValid() && !Tickable(index))
            f &= ~(Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        return f;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // The rule of flags() is applied again here, since setData can be called without asking
        // for the flags first. False tells the caller that nothing was changed.
        return Tickable(index) && TDataSetGridModel::setData(index, value, role);
    }

private:
    bool Tickable(const QModelIndex& index) const
    {
        // Status is read by field name from the same row, so it works though its column is hidden.
        // With status 0 the Checked cell passes and the Amount cell does not; with status 5
        // neither does.
        return Column(index.column()).FieldName == QLatin1String("Checked")
            && TfmCloudPendingClaimPreview::CanTick(Value(index.row(), QStringLiteral("Status")).AsInteger());
    }
};

// The constructor makes a field of each name and Load fills them by position from its org array,
// so a name added or moved here needs the same change there.
const char* const kPreviewEmployeeColumns[] = { "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" };

// Turns a null into an empty string, so the text cells filled through it hold text and not null.
TVariant PreviewText(const TVariant& v) { return v.IsNull() ? TVariant(QString()) : TVariant(v.AsString()); }

} // namespace

TfmCloudPendingClaimPreview::TfmCloudPendingClaimPreview(QWidget* owner, IDataSnapBrokerPtr broker)
    : QDialog(owner)
    , FBroker(broker ? std::move(broker) : TAppSession::Broker())
{
    setObjectName(QStringLiteral("fmCloudPendingClaimPreview"));
    setWindowTitle(QStringLiteral("Cloud - Pending Claim"));

    FRows = TMemDataSet::New(QStringLiteral("CloudPendingClaim"));
    FRows->AddField(NewFieldDef(QStringLiteral("Checked"), TFieldType::Boolean));
    FRows->AddField(NewFieldDef(QStringLiteral("PostDate"), TFieldType::DateTime));
    FRows->AddField(NewFieldDef(QStringLiteral("Employee"), TFieldType::String, 30));
    FRows->AddField(NewFieldDef(QStringLiteral("Name"), TFieldType::String, 160));
    for (const char* c : kPreviewEmployeeColumns)
        FRows->AddField(NewFieldDef(QLatin1String(c), TFieldType::String, 30));
    FRows->AddField(NewFieldDef(QStringLiteral("Code"), TFieldType::String, 20));
    FRows->AddField(NewFieldDef(QStringLiteral("Description"), TFieldType::String, 160));
    FRows->AddField(NewFieldDef(QStringLiteral("Ref1"), TFieldType::String, 60));
    FRows->AddField(NewFieldDef(QStringLiteral("Ref2"), TFieldType::String, 60));
    FRows->AddField(NewFieldDef(QStringLiteral("Amount"), TFieldType::Decimal, 18, 2));
    // These last two fields serve the code, not the user: Status decides whether the tick may
    // change, and ElementIndex is the claim's position in FClaimTrans.
    FRows->AddField(NewFieldDef(QStringLiteral("Status"), TFieldType::Integer));
    FRows->AddField(NewFieldDef(QStringLiteral("ElementIndex"), TFieldType::Integer));
    FRows->SetFieldMetadata(QStringLiteral("Amount"), QStringLiteral("PayrollValueDisplayFormat"));

    auto* layout = new QVBoxLayout(this);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FModel = new TPreviewGridModel(FRows, this);
    auto column = [](const char* field, const char* caption, int width, bool visible = true) {
        TGridColumn c;
        c.FieldName = QLatin1String(field);
        c.Caption = QLatin1String(caption);
        c.Width = width;
        c.Visible = visible;
        // Only the tick column is left writable; the model then narrows that further, row by row,
        // by status.
        c.ReadOnly = c.FieldName != QLatin1String("Checked");
        return c;
    };
    TGridColumns columns { column("Checked", " ", 28), column("PostDate", "Post Date", 130), column("Employee", "Employee", 75),
        column("Name", "Name", 210), column("Branch", "Branch", 90, false), column("Department", "Department", 90, false),
        column("HRGroup", "HR Group", 90, false), column("Category", "Category", 90, false), column("Project", "Project", 90, false),
        column("Job", "Job", 90, false), column("Task", "Task", 90, false), column("Code", "Code", 80), column("Description", "Description", 160),
        column("Ref1", "Ref 1", 80, false), column("Ref2", "Ref 2", 80, false), column("Amount", "Amount", 90), column("Status", "Status", 60, false),
        column("ElementIndex", "Element Index", 60, false) };
    // Positions count from 0 in the list above: 1 is Post Date, 15 Amount, 16 Status and 17
    // Element Index. A column put in before them shifts these numbers.
    columns[1].Footer = TGridFooterKind::Count;
    columns[15].Footer = TGridFooterKind::Sum;
    columns[16].Customisable = false;
    columns[17].Customisable = false;
    FModel->SetColumns(columns);
    FGrid->SetModel(FModel);
    layout->addWidget(FGrid, 1);

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setIcon(TUIIcons::ThemeIcon(QStringLiteral("Dialog.OK")));
    auto* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setIcon(TUIIcons::ThemeIcon(QStringLiteral("Edit.CancelDoc")));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(860, 360);
    setMinimumSize(585, 258);
}

TfmCloudPendingClaimPreview::~TfmCloudPendingClaimPreview() = default;

void TfmCloudPendingClaimPreview::Load(const TClaimTrans& claims)
{
    QStringList codes;
    for (const auto& c : claims)
        codes << c.Employee;
    // The read comes before the members are touched: if it throws, the earlier claims and their
    // rows are both still in place and still match.
    std::map<QString, TCloudEmployee> employees = ReadCloudEmployees(*FBroker, codes);
    // The rows below index into this copy, so the copy and the rows must be replaced together.
    FClaimTrans = claims;

    FRows->EmptyDataSet();
    for (size_t i = 0; i < FClaimTrans.size(); ++i) {
        const TClaimTran& c = FClaimTrans[i];
        // The subscript adds an empty entry for a code the read did not return, so that claim
        // still gets its row, with the name and organisation blank. This is why the map is not
        // const.
        const TCloudEmployee& e = employees[c.Employee];
        FRows->Append();
        FRows->SetValue(QStringLiteral("Checked"), TVariant(c.Status == CloudClaim::PendingCommit));
        FRows->SetValue(QStringLiteral("PostDate"), TVariant(c.PostDate));
        FRows->SetValue(QStringLiteral("Employee"), TVariant(c.Employee));
        FRows->SetValue(QStringLiteral("Name"), TVariant(e.Name));
        // Same order as kPreviewEmployeeColumns: at k = 2 the value is e.HRGroup and the field is
        // "HRGroup".
        const QString org[] = { e.Branch, e.Department, e.HRGroup, e.Category, e.Project, e.Job, e.Task };
        for (size_t k = 0; k < std::size(kPreviewEmployeeColumns); ++k)
            FRows->SetValue(QLatin1String(kPreviewEmployeeColumns[k]), TVariant(org[k]));
        FRows->SetValue(QStringLiteral("Code"), PreviewText(c.PICode));
        FRows->SetValue(QStringLiteral("Description"), PreviewText(c.Description));
        FRows->SetValue(QStringLiteral("Ref1"), PreviewText(c.Ref1));
        FRows->SetValue(QStringLiteral("Ref2"), PreviewText(c.Ref2));
        FRows->SetValue(QStringLiteral("Amount"), TVariant(c.Amount));
        FRows->SetValue(QStringLiteral("Status"), TVariant(c.Status));
        FRows->SetValue(QStringLiteral("ElementIndex"), TVariant(int(i)));
        FRows->Post();
    }
    // The rows went straight into the dataset and not through the model, so the model is refreshed
    // before it sorts, latest post date first.
    FModel->Refresh();
    FModel->SortBy(FModel->ColumnOf(QStringLiteral("PostDate")), Qt::DescendingOrder);
}

TClaimTrans TfmCloudPendingClaimPreview::GetSelectedClaimTrans() const
{
    TClaimTrans selected;
    // Although the method is const, the walk moves the dataset's cursor and leaves it at the end.
    // If rows 0 and 2 of three are ticked, claims 0 and 2 are copied out; with no ticks the result
    // is empty.
    for (FRows->First(); !FRows->Eof(); FRows->Next())
        if (FRows->FieldByName(QStringLiteral("Checked"))->AsBoolean())
            selected.push_back(FClaimTrans.at(size_t(FRows->FieldByName(QStringLiteral("ElementIndex"))->AsInteger())));
    return selected;
}
