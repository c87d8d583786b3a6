/*
 * Copies the service's employee lists into two in-memory grids and turns their ticked rows into
 * one list of codes. Fill writes a dataset into the rows behind a grid model, the user can edit
 * only the tick there, and GetSelectedEmployees reads the ticks back through the models. FFilling
 * is the flag the signal handlers share: while it is up, changes the code itself makes to rows,
 * the date or "Select all" start no recount and no reload. SetService has to come before a
 * refresh, since without a service a refresh just empties the grids.
 */
#include "Payroll.Processor.Employee.fm.h"

#include <QtCore/QSet>
#include <algorithm>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "DB.FieldDefs.h"
#include "DB.MemDataSet.h"
#include "Grid.View.h"
#include "Date.Edit.h"
#include "Options.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.Reports.h"

namespace {

// Used twice: as the fields of the in-memory rows and as the names looked up in the service's
// dataset, so a name added here has to exist in that dataset too.
const char* const kSelectionColumns[] = { "Code", "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" };
// Paired with kSelectionColumns by index, as "HRGroup" with "HR Group". The loop in SelectionModel
// runs to the size of the names array, so a name added there needs its caption at the same place
// here.
const char* const kSelectionCaptions[] = { "Code", "Name", "Branch", "Department", "HR Group", "Category", "Project", "Job", "Task" };

// The page's rows live in a TMemDataSet under the model, so ticks stay on the client. The resigned
// page gets ResignDate twice over, as a field of the rows and as a column of the grid.
TGridModel* SelectionModel(QObject* owner, bool resigned)
{
    auto rows = TMemDataSet::New(resigned ? QStringLiteral("Resigned") : QStringLiteral("Employees"));
    rows->AddField(NewFieldDef(QStringLiteral("Selected"), TFieldType::Boolean));
    for (const char* f : kSelectionColumns)
        rows->AddField(NewFieldDef(QLatin1String(f), TFieldType::String, 160));
    if (resigned)
        rows->AddField(NewFieldDef(QStringLiteral("ResignDate"), TFieldType::Date));
    auto* model = new TDataSetGridModel(rows, owner);
    TGridColumns columns;
    TGridColumn tick;
    tick.FieldName = QStringLiteral("Selected");
    tick.Caption = QStringLiteral(" ");
    tick.Width = 28;
    columns.push_back(tick);
    for (size_t i = 0; i < std::size(kSelectionColumns); ++i) {
        TGridColumn c;
        c.FieldName = QLatin1String(kSelectionColumns[i]);
        c.Caption = QLatin1String(kSelectionCaptions[i]);
        c.ReadOnly = true;
        // Index 0 is Code and index 1 is Name. These two show, at 80 and 180 wide; the other seven
        // are there but hidden, with a width of 90.
        c.Visible = i < 2;
        c.Width = i == 0 ? 80 : (i == 1 ? 180 : 90);
        c.FitText = i == 1;
        if (i == 0)
            c.Footer = TGridFooterKind::Count;
        columns.push_back(c);
    }
    if (resigned) {
        TGridColumn c;
        c.FieldName = QStringLiteral("ResignDate");
        c.Caption = QStringLiteral("Resign Date");
        c.ReadOnly = true;
        c.Width = 100;
        columns.push_back(c);
    }
    model->SetColumns(columns);
    return model;
}

} // namespace

// Builds both pages first and connects the signals after, so nothing set up along the way reaches
// a handler. No employee is read here: the grids stay empty until RefreshGrid.
TfmPayrollProcessorEmployee::TfmPayrollProcessorEmployee(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmPayrollProcessorEmployee"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FPages = new QTabWidget(this);
    FPages->setObjectName(QStringLiteral("pcEmployee"));
    layout->addWidget(FPages);

    auto* main = new QWidget(FPages);
    auto* mainLayout = new QVBoxLayout(main);
    FSelectAll = new QCheckBox(QStringLiteral("Select all"), main);
    FSelectAll->setObjectName(QStringLiteral("cbSelectAll"));
    mainLayout->addWidget(FSelectAll);
    FGrid = new TGridView(main);
    FGrid->setObjectName(QStringLiteral("gv"));
    FModel = SelectionModel(this, false);
    FGrid->SetModel(FModel);
    mainLayout->addWidget(FGrid, 1);
    FCount = new QLabel(main);
    FCount->setObjectName(QStringLiteral("lbSelectedCount"));
    mainLayout->addWidget(FCount);
    FNoBankFile = new QLabel(main);
    FNoBankFile->setObjectName(QStringLiteral("lbNoBankFile"));
    FNoBankFile->setWordWrap(true);
    FNoBankFile->setStyleSheet(QStringLiteral("QLabel { color: #a33a00; }"));
    FNoBankFile->hide();
    mainLayout->addWidget(FNoBankFile);
    FPages->addTab(main, QStringLiteral("Employee"));

    auto* other = new QWidget(FPages);
    auto* otherLayout = new QVBoxLayout(other);
    FShowResigned = new QCheckBox(QStringLiteral("Show Resigned Employee"), other);
    FShowResigned->setObjectName(QStringLiteral("cbShowResignedEmployee"));
    otherLayout->addWidget(FShowResigned);
    auto* dateRow = new QHBoxLayout;
    FResignLabel = new QLabel(QStringLiteral("Resign Date From"), other);
    FResignFrom = new TDateEdit(other);
    FResignFrom->setObjectName(QStringLiteral("edResignDF"));
    FResignFrom->setCalendarPopup(true);
    FResignFrom->setDisplayFormat(TDisplayFormat::Date());
    FResignLabel->setBuddy(FResignFrom);
    dateRow->addWidget(FResignLabel);
    dateRow->addWidget(FResignFrom);
    dateRow->addStretch(1);
    otherLayout->addLayout(dateRow);
    FOtherGrid = new TGridView(other);
    FOtherGrid->setObjectName(QStringLiteral("gvOther"));
    FOtherModel = SelectionModel(this, true);
    FOtherGrid->SetModel(FOtherModel);
    otherLayout->addWidget(FOtherGrid, 1);
    FPages->addTab(other, QStringLiteral("Other"));
    // Agrees with FShowResigned, which starts unticked; the box reports only changes, so the first
    // state has to be set by hand.
    SetResignedEmployee_Visible(false);

    // Showing the grid reads the resigned anew for the date now in FResignFrom, and they come in
    // unticked.
    connect(FShowResigned, &QCheckBox::toggled, this, [this](bool on) {
        SetResignedEmployee_Visible(on);
        if (on)
            RefreshGrid_Other();
    });
    // SetResignDateFrom changes the date with FFilling up and does its own refresh; without this
    // test the list would be read twice.
    connect(FResignFrom, &QDateEdit::dateChanged, this, [this] {
        if (!FFilling && FService)
            RefreshGrid_Other();
    });
    connect(FSelectAll, &QCheckBox::toggled, this, [this](bool on) {
        if (FFilling)
            return;
        // Every row ticked in the rows themselves and the grid read once: a
        // tick a row, each counted afresh, grows with the square of the
        // employees.
        FFilling = true;
        // The cast holds because SelectionModel makes both models as TDataSetGridModel.
        const auto rows = static_cast<TDataSetGridModel*>(FModel)->Rows();
        for (int row = 0; row < rows->RecordCount(); ++row) {
            rows->SetRecNo(row);
            rows->Edit();
            rows->SetValue(QStringLiteral("Selected"), TVariant(on));
            rows->Post();
        }
        // The rows were changed beneath the model, so it has to read them again. The flag is still
        // up here, which leaves the one count to the call after it is lowered.
        FModel->Refresh();
        FFilling = false;
        UpdateCount();
    });
    // Both models recount, because the number shown covers the ticks of the two pages together.
    for (TGridModel* m : { FModel, FOtherModel })
        connect(m, &QAbstractItemModel::dataChanged, this, [this] {
            if (!FFilling)
                UpdateCount();
        });
    UpdateCount();
}

TfmPayrollProcessorEmployee::~TfmPayrollProcessorEmployee() = default;

void TfmPayrollProcessorEmployee::SetResignedEmployee_Visible(bool visible)
{
    FResignLabel->setVisible(visible);
    FResignFrom->setVisible(visible);
    FOtherGrid->setVisible(visible);
}

// isHidden tells whether the grid itself was hidden. isVisible would also be false while the other
// tab is in front or the window is not yet shown.
bool TfmPayrollProcessorEmployee::ResignedShown() const { return !FOtherGrid->isHidden(); }

// Moves the date quietly, then reads the resigned at most once, and only when their box is ticked.
void TfmPayrollProcessorEmployee::SetResignDateFrom(TDateTime date)
{
    FFilling = true;
    FResignFrom->setDate(date.ToDate());
    FFilling = false;
    if (FService && FShowResigned->isChecked())
        RefreshGrid_Other();
}

// Reads from where the dataset stands to its end. With no dataset the target is emptied and stays
// empty.
void TfmPayrollProcessorEmployee::Fill(TGridModel* model, const IDSPtr& rows, bool resigned, bool ticked)
{
    FFilling = true;
    const auto target = static_cast<TDataSetGridModel*>(model)->Rows();
    target->EmptyDataSet();
    // Who has a bank account and a method of cash or cheque: no bank file
    // will pay him. By method, in the order listed.
    struct TNoBankFile {
        QString Method, Way;
        QStringList Names;
    };
    std::vector<TNoBankFile> noBankFile;
    int noBankFileCount = 0;
    for (; rows && !rows->Eof(); rows->Next()) {
        const IDSFieldPtr account = rows->FindField(QStringLiteral("BankAccNo"));
        const IDSFieldPtr payType = rows->FindField(QStringLiteral("PayType"));
        // Looks at candidates only. The two fields are optional, and a row without them, without
        // an account or without a pay type is passed over, as is pay type 3. Of the rest, 2 is
        // worded as cheque and every other value as cash.
        if (!resigned && account && payType && !account->AsString().trimmed().isEmpty() && !payType->IsNull() && payType->AsInteger() != 3) {
            const IDSFieldPtr method = rows->FindField(QStringLiteral("PaymentMethodName"));
            const QString name = method ? method->AsString().trimmed() : QString();
            const QString way = LoadResString(payType->AsInteger() == 2 ? rc_NoBankFileCheque : rc_NoBankFileCash);
            // Groups are told apart by method name and way together, so one name used for both
            // cash and cheque gives two groups. The list is searched from the start, which keeps
            // the groups in the order they first came up.
            auto group = std::find_if(noBankFile.begin(), noBankFile.end(), [&](const TNoBankFile& g) { return g.Method == name && g.Way == way; });
            // An insert may move the vector's storage, so the iterator it returns has to replace
            // the one from the search.
            if (group == noBankFile.end())
                group = noBankFile.insert(noBankFile.end(), { name, way, {} });
            group->Names << rows->FieldByName(QStringLiteral("Name"))->AsString().trimmed();
            ++noBankFileCount;
        }
        target->Append();
        target->SetValue(QStringLiteral("Selected"), TVariant(ticked));
        for (const char* f : kSelectionColumns) {
            const auto field = rows->FieldByName(QLatin1String(f));
            // A null becomes an empty text, so the cells of the grid hold strings throughout.
            target->SetValue(QLatin1String(f), TVariant(field->IsNull() ? QString() : field->AsString()));
        }
        if (resigned)
            target->SetValue(QStringLiteral("ResignDate"), rows->FieldByName(QStringLiteral("ResignDate"))->AsVariant());
        target->Post();
    }
    model->Refresh();
    FFilling = false;
    // A fill of the resigned leaves the message alone. RefreshGrid fills them right after the
    // candidates and would otherwise wipe what was just said.
    if (!resigned) {
        QStringList said;
        for (const TNoBankFile& g : noBankFile) {
            // Ten names a method at most: a whole office is told so.
            QString who = g.Names.mid(0, 10).join(QStringLiteral(", "));
            // With 13 names the first ten are listed and 3 is given as the number of the others.
            if (g.Names.size() > 10)
                who = FormatResString(rc_CreditBank_AndMore, { who, int(g.Names.size()) - 10 });
            said << FormatResString(rc_NoBankFileByMethod, { who, g.Method, g.Way });
        }
        FNoBankFile->setText(noBankFileCount == 1 ? FormatResString(rc_NoBankFileOne, { said.join(QStringLiteral("; ")) })
                : noBankFileCount > 1             ? FormatResString(rc_NoBankFileMany, { noBankFileCount, said.join(QStringLiteral("; ")) })
                                                  : QString());
        FNoBankFile->setVisible(noBankFileCount > 0);
    }
    UpdateCount();
}

void TfmPayrollProcessorEmployee::RefreshGrid()
{
    Fill(FModel, FService ? FService->GetDS() : nullptr, false, true);
    // Without the flag the toggled handler would write the tick into every row a second time.
    FFilling = true;
    FSelectAll->setChecked(FModel->RowCount() > 0);
    FFilling = false;
    RefreshGrid_Other();
}

// Reads the resigned also while their grid is hidden, and unticks them all.
void TfmPayrollProcessorEmployee::RefreshGrid_Other()
{
    Fill(FOtherModel, FService ? FService->GetResignedEmployeeDS(TDateTime::FromDate(FResignFrom->date())) : nullptr, true, false);
}

// The list keeps the order and the set finds repeats. An employee ticked on both pages stands
// once, at the place of the candidate.
QStringList TfmPayrollProcessorEmployee::GetSelectedEmployees() const
{
    QStringList codes;
    QSet<QString> seen;
    for (TGridModel* m : { FModel, FOtherModel })
        for (int row = 0; row < m->RowCount(); ++row)
            if (m->Value(row, QStringLiteral("Selected")).AsBoolean()) {
                const QString code = m->Value(row, QStringLiteral("Code")).AsString();
                if (!seen.contains(code)) {
                    seen.insert(code);
                    codes << code;
                }
            }
    return codes;
}

void TfmPayrollProcessorEmployee::UpdateCount()
{
    FCount->setText(QStringLiteral("Selected: %1").arg(GetSelectedEmployees().size()));
    // "Select all" shows whether every candidate is ticked; a row unticked
    // clears it without unticking the others.
    bool all = FModel->RowCount() > 0;
    for (int row = 0; all && row < FModel->RowCount(); ++row)
        all = FModel->Value(row, QStringLiteral("Selected")).AsBoolean();
    // Puts back the value it found, not false, so a caller that has the flag up keeps it. The flag
    // stops the box's handler from ticking or unticking all the rows.
    const bool filling = std::exchange(FFilling, true);
    FSelectAll->setChecked(all);
    FFilling = filling;
}
