/*
 * Builds a dialog of two grids over one list of claims and carries edits in the lower grid back
 * into those claims. SetItems fills the upper grid and focuses a claim; FocusClaim leads to
 * ShowTrans, which fills the lower grid from that claim, and on to RefreshSummary, which
 * recalculates it for the three figures. An edit returns through the model's dataChanged signal to
 * TranEdited, which writes the transaction and refreshes the figures. Hidden ElementIndex fields
 * tie rows to array positions, and FFilling mutes both signal handlers while rows are refilled.
 */
#include "Claim.WF.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "DB.FieldDefs.h"
#include "DB.MemDataSet.h"
#include "Format.h"
#include "Grid.View.h"
#include "Options.h"
#include "Payroll.ResStr.Common.h"
#include "UI.Icons.h"

namespace {

// Set as metadata on the four money fields of the claims and on Amount, so the figures of both
// grids go by one format name.
const QString kClaimValueFormat = QStringLiteral("PayrollValueDisplayFormat");

// A limit the claim does not have reads "Unlimited", in blue.
class TClaimLimitGridModel : public TDataSetGridModel {
public:
    using TDataSetGridModel::TDataSetGridModel;

protected:
    // SetItems stores null for a limit the claim does not have, and that null is what becomes the
    // word here. A limit of zero is not null and goes to the base class like any other figure.
    QString SourceDisplayText(int sourceRow, int field, const TGridColumn& column) const override
    {
        if (IsLimit(column) && SourceValue(sourceRow, field).IsNull())
            return LoadResString(rc_UnlimitedAmount);
        return TDataSetGridModel::SourceDisplayText(sourceRow, field, column);
    }

public:
    // Public and static because the cell styler set in the dialog's constructor asks the same
    // question; text and colour thus agree on which columns are limits.
    static bool IsLimit(const TGridColumn& column)
    {
        return column.FieldName == QLatin1String("YearlyLimit") || column.FieldName == QLatin1String("MonthlyLimit");
    }
};

// Columns start read only; tranColumn in the constructor reopens the two that may be edited. The
// field name must be one that ClaimRows or TranRows adds, since it is the link between column and
// data.
TGridColumn ClaimColumn(const char* field, const char* caption, int width, bool visible = true)
{
    TGridColumn c;
    c.FieldName = QLatin1String(field);
    c.Caption = QLatin1String(caption);
    c.Width = width;
    c.Visible = visible;
    c.ReadOnly = true;
    return c;
}

// Only the layout is made here; SetItems adds the rows. ElementIndex holds the claim's position in
// FItems, so that a row leads back to its claim whatever row it is shown in.
IMemDataSetPtr ClaimRows()
{
    auto rows = TMemDataSet::New(QStringLiteral("Claims"));
    for (const char* f : { "Employee", "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task", "Code", "Description" })
        rows->AddField(NewFieldDef(QLatin1String(f), TFieldType::String, 160));
    for (const char* f : { "YearlyLimit", "MonthlyLimit", "YTD", "MTD" }) {
        rows->AddField(NewFieldDef(QLatin1String(f), TFieldType::Decimal, 18, 2));
        rows->SetFieldMetadata(QLatin1String(f), kClaimValueFormat);
    }
    rows->AddField(NewFieldDef(QStringLiteral("ElementIndex"), TFieldType::Integer));
    return rows;
}

// Rows come from ShowTrans, for one claim at a time. ElementIndex is here the position within that
// claim's own transactions, not within FItems.
IMemDataSetPtr TranRows()
{
    auto rows = TMemDataSet::New(QStringLiteral("PendingClaims"));
    rows->AddField(NewFieldDef(QStringLiteral("Selected"), TFieldType::Boolean));
    for (const char* f : { "EntryDate", "TransDate", "PostDate" })
        rows->AddField(NewFieldDef(QLatin1String(f), TFieldType::Date));
    for (const char* f : { "Project", "Job", "Task", "Description", "Ref1", "Ref2" })
        rows->AddField(NewFieldDef(QLatin1String(f), TFieldType::String, 160));
    rows->AddField(NewFieldDef(QStringLiteral("Amount"), TFieldType::Decimal, 18, 2));
    rows->SetFieldMetadata(QStringLiteral("Amount"), kClaimValueFormat);
    rows->AddField(NewFieldDef(QStringLiteral("ElementIndex"), TFieldType::Integer));
    return rows;
}

// The owner deletes the field as its Qt parent. It is read only because RefreshSummary alone
// supplies its text.
QLineEdit* ClaimFigure(QWidget* owner, const char* name)
{
    auto* edit = new QLineEdit(owner);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(130);
    return edit;
}

} // namespace

// Each grid gets its model, and each model its columns, before any signal is connected. The dialog
// opens empty: rows and figures appear with SetItems.
TWF_Claim::TWF_Claim(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("WF_Claim"));
    setWindowTitle(QStringLiteral("Claims Exceed Limit"));
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("Splitter"));

    auto* top = new QWidget(splitter);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    auto* hint = new QLabel(QStringLiteral("> Select employee expenses type..."), top);
    hint->setObjectName(QStringLiteral("lbHintEmployee"));
    topLayout->addWidget(hint);
    FClaimGrid = new TGridView(top);
    FClaimGrid->setObjectName(QStringLiteral("gv"));
    // Both models are kept as TGridModel pointers but created as TDataSetGridModel or a class
    // derived from it; the static_casts in SetItems and ShowTrans depend on that.
    FClaimModel = new TClaimLimitGridModel(ClaimRows(), this);
    FClaimModel->SetColumns({ ClaimColumn("Employee", "Employee", 80, false), ClaimColumn("Name", "Name", 190), ClaimColumn("Branch", "Branch", 80, false),
        ClaimColumn("Department", "Department", 80, false), ClaimColumn("HRGroup", "HR Group", 80, false), ClaimColumn("Category", "Category", 80, false),
        ClaimColumn("Project", "Project", 80, false), ClaimColumn("Job", "Job", 80, false), ClaimColumn("Task", "Task", 80, false),
        ClaimColumn("Code", "Code", 90), ClaimColumn("Description", "Description", 150), ClaimColumn("YearlyLimit", "Yearly Limit", 100),
        ClaimColumn("MonthlyLimit", "Monthly Limit", 100), ClaimColumn("YTD", "YTD Claimed", 100), ClaimColumn("MTD", "MTD Claimed", 100),
        ClaimColumn("ElementIndex", "Element Index", 50, false) });
    // Tests the same null that SourceDisplayText turns into words, so the blue falls on exactly
    // the cells that read as unlimited.
    FClaimModel->SetCellStyler([](const TGridModel& m, int row, int column, TGridCellStyle& style) {
        if (TClaimLimitGridModel::IsLimit(m.Column(column)) && m.Value(row, column).IsNull())
            style.Foreground = QColor(Qt::blue);
    });
    FClaimModel->SetReadOnly(true);
    FClaimGrid->SetModel(FClaimModel);
    topLayout->addWidget(FClaimGrid);

    auto* bottom = new QWidget(splitter);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    auto* hint2 = new QLabel(QStringLiteral("...then tick which pending claim transaction to commit. May amend the amount if needed."), bottom);
    hint2->setObjectName(QStringLiteral("lbHintTran"));
    bottomLayout->addWidget(hint2);
    FTranCaption = new QLabel(QStringLiteral("Pending Claims"), bottom);
    FTranCaption->setObjectName(QStringLiteral("lbPendingClaims"));
    QFont bold = FTranCaption->font();
    bold.setBold(true);
    FTranCaption->setFont(bold);
    bottomLayout->addWidget(FTranCaption);
    FTranGrid = new TGridView(bottom);
    FTranGrid->setObjectName(QStringLiteral("gvTran"));
    FTranModel = new TDataSetGridModel(TranRows(), this);
    // Wraps ClaimColumn and turns its read-only default around on request. Selected and Amount are
    // the two columns that ask for it, and TranEdited copies back just these two.
    auto tranColumn = [](const char* field, const char* caption, int width, bool visible = true, bool editable = false) {
        TGridColumn c = ClaimColumn(field, caption, width, visible);
        c.ReadOnly = !editable;
        return c;
    };
    TGridColumns tranColumns { tranColumn("Selected", " ", 28, true, true), tranColumn("EntryDate", "Entry Date", 90, false),
        tranColumn("TransDate", "Trans Date", 90, false), tranColumn("PostDate", "Post Date", 90), tranColumn("Project", "Project", 80, false),
        tranColumn("Job", "Job", 80, false), tranColumn("Task", "Task", 80, false), tranColumn("Description", "Description", 220),
        tranColumn("Ref1", "Ref 1", 100), tranColumn("Ref2", "Ref 2", 100), tranColumn("Amount", "Amount", 110, true, true),
        tranColumn("ElementIndex", "Element Index", 50, false) };
    // Footers are set by position: counting from 0, column 3 is PostDate and column 10 is Amount.
    // A column inserted before either one shifts these numbers. Both columns are visible, so their
    // footers have a place to show.
    tranColumns[3].Footer = TGridFooterKind::Count;
    tranColumns[10].Footer = TGridFooterKind::Sum;
    FTranModel->SetColumns(tranColumns);
    FTranGrid->SetModel(FTranModel);
    bottomLayout->addWidget(FTranGrid);
    layout->addWidget(splitter, 1);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnSummary"));
    // A plain child widget does not paint its palette's Window colour by itself; without this the
    // tint set below would not be seen.
    panel->setAutoFillBackground(true);
    QPalette tint = panel->palette();
    tint.setColor(QPalette::Window, QColor(166, 255, 199));
    panel->setPalette(tint);
    auto* figures = new QHBoxLayout(panel);
    // Adds caption, field and gap to the row, so the order of the calls below is the order from
    // left to right.
    auto figure = [&](const char* caption, QLineEdit* edit) {
        auto* label = new QLabel(QLatin1String(caption), panel);
        label->setBuddy(edit);
        figures->addWidget(label);
        figures->addWidget(edit);
        figures->addSpacing(12);
    };
    FMthExAmt = ClaimFigure(panel, "edMthExAmt");
    FYrExAmt = ClaimFigure(panel, "edYrExAmt");
    FTotalAmt = ClaimFigure(panel, "edTotalAmt");
    QFont strong = FTotalAmt->font();
    strong.setBold(true);
    FTotalAmt->setFont(strong);
    figure("Monthly Exceed:", FMthExAmt);
    figure("Yearly Exceed:", FYrExAmt);
    figure("TOTAL AMOUNT", FTotalAmt);
    figures->addStretch(1);
    auto* buttons = new QDialogButtonBox(panel);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setIcon(TUIIcons::ThemeIcon(QStringLiteral("Dialog.OK")));
    auto* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setIcon(TUIIcons::ThemeIcon(QStringLiteral("Edit.CancelDoc")));
    // Accepting and rejecting merely close the dialog with their result. Ticks and amounts have
    // gone into the claims at each edit, so nothing is left to copy here.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    figures->addWidget(buttons);
    layout->addWidget(panel);

    // Qt gives a view a new selection model when its model is set, so this connection has to
    // follow SetModel above. Losing the current row focuses -1, which empties the lower grid and
    // the figures.
    connect(FClaimGrid->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (!FFilling)
            FocusClaim(current.isValid() ? FClaimModel->Value(current.row(), QStringLiteral("ElementIndex")).AsInteger() : -1);
    });
    // Carries edits made in the grid as well as those of SetTranSelected and SetTranAmount. While
    // ShowTrans refills the rows, FFilling keeps half-written rows from being copied into the
    // claim.
    connect(FTranModel, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        if (FFilling)
            return;
        // Both ends of the range are included: a change from row 2 to row 4 handles three rows.
        for (int row = from.row(); row <= to.row(); ++row)
            TranEdited(row);
    });
    resize(980, 560);
    setMinimumSize(760, 440);
}

TWF_Claim::~TWF_Claim() = default;

// The one place where FFocus is checked against the list: -1, or an index past the end such as 3
// with three claims, gives null. Callers must test for it. The claim stays owned by FItems.
TClaim* TWF_Claim::Focused() const
{
    return FFocus >= 0 && FFocus < int(FItems.size()) ? FItems[size_t(FFocus)].get() : nullptr;
}

// Replaces the whole list and takes over its claims, whose entries must not be null as each is
// dereferenced. FFocus still holds the old index until FocusClaim is called at the end, so
// FFilling has to cover the refill in between.
void TWF_Claim::SetItems(TClaimArray items)
{
    FItems = std::move(items);
    FFilling = true;
    const auto rows = static_cast<TDataSetGridModel*>(FClaimModel)->Rows();
    rows->EmptyDataSet();
    for (size_t i = 0; i < FItems.size(); ++i) {
        const TClaim& c = *FItems[i];
        rows->Append();
        const std::pair<const char*, QString> texts[] = { { "Employee", c.Employee() }, { "Name", c.Name() }, { "Branch", c.Branch() },
            { "Department", c.Department() }, { "HRGroup", c.HRGroup() }, { "Category", c.Category() }, { "Project", c.Project() },
            { "Job", c.Job() }, { "Task", c.Task() }, { "Code", c.Code() }, { "Description", c.Description() } };
        for (const auto& [field, text] : texts)
            rows->SetValue(QLatin1String(field), TVariant(text));
        // An unlimited claim gets a null instead of a number, which keeps it apart from a real
        // limit of zero and drives both the wording and the blue.
        rows->SetValue(QStringLiteral("YearlyLimit"), c.YearlyUnlimited() ? TVariant() : TVariant(c._YearlyLimit()));
        rows->SetValue(QStringLiteral("MonthlyLimit"), c.MonthlyUnlimited() ? TVariant() : TVariant(c.MonthlyLimit()));
        rows->SetValue(QStringLiteral("YTD"), TVariant(c.YTD()));
        rows->SetValue(QStringLiteral("MTD"), TVariant(c.MTD()));
        // The selection handler reads this back to find the claim, so it must be the index in
        // FItems and not a row number of the grid.
        rows->SetValue(QStringLiteral("ElementIndex"), TVariant(int(i)));
        rows->Post();
    }
    // The rows were written straight into the dataset, so the model is refreshed once they are all
    // posted. FFilling stays on until then to ignore any row change this causes.
    FClaimModel->Refresh();
    FFilling = false;
    // Called directly and not left to the selection signal, so that an empty list also clears the
    // lower grid, caption and figures. With claims present, selecting row 0 afterwards brings the
    // grid's highlight in line.
    FocusClaim(FItems.empty() ? -1 : 0);
    if (!FItems.empty())
        FClaimGrid->Table()->selectRow(0);
}

// Takes any index: one out of range counts as no claim, because Focused checks it. The current row
// of the upper grid is not moved from here.
void TWF_Claim::FocusClaim(int index)
{
    FFocus = index;
    ShowTrans();
}

// Rebuilds the lower grid from the claim, discarding the rows of the one before; nothing is lost,
// since TranEdited has already stored its edits. Without a focused claim the grid stays empty
// under the plain caption.
void TWF_Claim::ShowTrans()
{
    FFilling = true;
    const auto rows = static_cast<TDataSetGridModel*>(FTranModel)->Rows();
    rows->EmptyDataSet();
    FTranCaption->setText(QStringLiteral("Pending Claims"));
    if (TClaim* c = Focused()) {
        // Both texts go into one arg call, which replaces the two places in a single pass; a "%2"
        // within a name is therefore left alone.
        FTranCaption->setText(QStringLiteral("%1 - %2").arg(c->Name(), c->Description()));
        for (int i = 0; i < c->TranCount(); ++i) {
            const TTran& t = c->Trans(i);
            rows->Append();
            rows->SetValue(QStringLiteral("Selected"), TVariant(t.Selected()));
            rows->SetValue(QStringLiteral("EntryDate"), TVariant(t.EntryDate()));
            rows->SetValue(QStringLiteral("TransDate"), TVariant(t.TransDate()));
            rows->SetValue(QStringLiteral("PostDate"), TVariant(t.PostDate()));
            const std::pair<const char*, QString> texts[] = { { "Project", t.Project() }, { "Job", t.Job() }, { "Task", t.Task() },
                { "Description", t.Description() }, { "Ref1", t.Ref1() }, { "Ref2", t.Ref2() } };
            for (const auto& [field, text] : texts)
                rows->SetValue(QLatin1String(field), TVariant(text));
            rows->SetValue(QStringLiteral("Amount"), TVariant(t.Amount()));
            // Rows are added in the claim's order, so this also equals the source row that
            // SetTranSelected and SetTranAmount look up.
            rows->SetValue(QStringLiteral("ElementIndex"), TVariant(i));
            rows->Post();
        }
    }
    FTranModel->Refresh();
    // Cleared after the refresh, so that the next change the user makes is taken as an edit again.
    FFilling = false;
    RefreshSummary();
}

// Copies tick and amount together, whichever of them changed, and finds the transaction by
// ElementIndex, not by row. The reference makes the change in the claim itself.
void TWF_Claim::TranEdited(int row)
{
    TClaim* c = Focused();
    if (!c || row < 0 || row >= FTranModel->RowCount())
        return;
    TTran& t = c->Trans(FTranModel->Value(row, QStringLiteral("ElementIndex")).AsInteger());
    t.SetSelected(FTranModel->Value(row, QStringLiteral("Selected")).AsBoolean());
    const TVariant amount = FTranModel->Value(row, QStringLiteral("Amount"));
    // An emptied amount cell is null and is stored as a default Currency value instead of being
    // converted.
    t.SetAmount(amount.IsNull() ? Currency() : amount.AsCurrency());
    RefreshSummary();
}

// The number is the transaction's position in the focused claim; RowOfSource turns it into the row
// shown. Setting the value through the model takes the same path as a tick by the user, so claim
// and figures follow.
void TWF_Claim::SetTranSelected(int tran, bool selected)
{
    const int row = FTranModel->RowOfSource(tran);
    FTranModel->SetValue(row, FTranModel->ColumnOf(QStringLiteral("Selected")), TVariant(selected));
}

// Works as SetTranSelected does, for the amount: position to shown row, then through the model to
// TranEdited.
void TWF_Claim::SetTranAmount(int tran, Currency amount)
{
    const int row = FTranModel->RowOfSource(tran);
    FTranModel->SetValue(row, FTranModel->ColumnOf(QStringLiteral("Amount")), TVariant(amount));
}

// The calculation leaves its results in the claim, so it has to run before the three figures are
// read. It starts from the claim's own pay year and end date. With no claim the fields are blank,
// not zero.
void TWF_Claim::RefreshSummary()
{
    TClaim* c = Focused();
    if (!c) {
        FTotalAmt->clear();
        FMthExAmt->clear();
        FYrExAmt->clear();
        return;
    }
    TClaimCalculator(c->PayYear(), c->DateTo()).Calculate(*c);
    FTotalAmt->setText(FormatFloat(TDisplayFormat::Amount(), Exact(c->TotalAmountOfMonth())));
    FMthExAmt->setText(FormatFloat(TDisplayFormat::Amount(), Exact(c->_MonthlyExceedAmount())));
    FYrExAmt->setText(FormatFloat(TDisplayFormat::Amount(), Exact(c->_YearlyExceedAmount())));
}

// These return the formatted text on screen, so they are empty while no claim is in focus.
QString TWF_Claim::TotalText() const { return FTotalAmt->text(); }
QString TWF_Claim::MonthlyExceedText() const { return FMthExAmt->text(); }
QString TWF_Claim::YearlyExceedText() const { return FYrExAmt->text(); }
QString TWF_Claim::TranCaption() const { return FTranCaption->text(); }
