/*
 * A grid of employees drives a tree of pay lines, whose twelve months and total show either as
 * amounts or as work units. Visit_DataProcessor keeps the processor, captions the months, binds
 * the grid to "Main" and shows the first employee. ShowEmployee then moves "Main" to the chosen
 * row and rebuilds the tree from "Detail" and "SubDetail", so the datasets' cursors are state the
 * methods share. A double click takes the column back through the two column maps to a month,
 * finds the payroll runs that hold a record for the current employee, and opens their pay sheets.
 * The column numbers, the maps and the field names "m1" to "m12" have to agree throughout.
 */
#include "Payroll.Yearly.Individual.DF.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "Format.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "MVP.h"
#include "Options.h"
#include "PaySheet.MVP.AddOn.h"
#include "Payroll.List.h"
#include "Payroll.ResStr.Reports.h"
#include "Payroll.ResStr.Trans.h"

namespace {
// Columns of the lines: the description, twelve amounts, twelve work
// units, the total and the total of the work units.
constexpr int kIndividualDesc = 0;
// Amounts lie in columns 1 to 12 and work units in 13 to 24, so March is at 3 and 15. The loops
// below write this as i and 12 + i; moving a column means changing both them and these constants.
constexpr int kIndividualTotal = 25;
constexpr int kIndividualTotalWorkUnit = 26;
constexpr int kIndividualColumnCount = 27;

// A group outside 0 to 4 gets an empty caption; ShowEmployee still adds its header row, with no
// text.
QString IndividualGroupCaption(int group)
{
    switch (group) {
    case 0:
        return LoadResString(rc_PIGroup_Earning);
    case 1:
        return LoadResString(rc_PIGroup_Deduction);
    case 2:
        return LoadResString(rc_PIGroup_Tax);
    case 3:
        return LoadResString(rc_PIGroup_Employer);
    case 4:
        return LoadResString(rc_PIGroup_NetPay);
    default:
        return QString();
    }
}

// A missing or null field gives a blank cell, so a month without a value differs from one that
// holds zero.
QString IndividualAmountText(const IDSFieldPtr& f, const char* formatKey)
{
    if (!f || f->IsNull())
        return QString();
    const QString pattern = TAppOptions::Current()->GetDisplayFormat(QLatin1String(formatKey));
    const TVariant v = f->AsVariant();
    // With no pattern set under the key, the amount format serves, for work units as well.
    const QString format = pattern.isEmpty() ? TDisplayFormat::Amount() : pattern;
    // A Bcd value is formatted from its own exact form instead of going through currency first.
    if (v.GetKind() == TVariant::Kind::Bcd)
        return FormatFloat(format, v.AsBcd().ToExact());
    return FormatFloat(format, Exact(v.AsCurrency()));
}

// A line's amounts and work units from a row of "Detail" or "SubDetail".
void IndividualFill(QTreeWidgetItem& item, IMemDataSet& row)
{
    // For i = 3, "m3" goes to column 3 and "m3w" to column 15. Column 0 is left to the caller,
    // which takes the description from the row itself.
    for (int i = 1; i <= 12; ++i) {
        item.setText(i, IndividualAmountText(row.FindField(QStringLiteral("m%1").arg(i)), "PayrollValueDisplayFormat"));
        item.setText(12 + i, IndividualAmountText(row.FindField(QStringLiteral("m%1w").arg(i)), "WorkUnitDisplayFormat"));
    }
    item.setText(kIndividualTotal, IndividualAmountText(row.FindField(QStringLiteral("Total")), "PayrollValueDisplayFormat"));
    item.setText(kIndividualTotalWorkUnit, IndividualAmountText(row.FindField(QStringLiteral("TotalWorkUnit")), "WorkUnitDisplayFormat"));
    for (int c = 1; c < kIndividualColumnCount; ++c)
        item.setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

// Keeps a pay sheet's presenter as long as its window stands.
class TIndividualPresenterHolder : public QObject {
public:
    // The parent is the pay sheet's window: Qt deletes the holder along with it, and that releases
    // this reference to the presenter.
    TIndividualPresenterHolder(IMVPPresenterPtr presenter, QObject* parent)
        : QObject(parent)
        , FPresenter(std::move(presenter))
    {
    }

private:
    IMVPPresenterPtr FPresenter;
};
} // namespace

TDF_PayrollYearly_Individual::TDF_PayrollYearly_Individual(QWidget* owner)
    : QWidget(owner)
{
    setWindowTitle(QStringLiteral("Payroll Yearly Individual Pay"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FSplitter = new QSplitter(Qt::Horizontal, this);
    FEmployees = new TGridView(FSplitter);
    FEmployees->setObjectName(QStringLiteral("gv"));
    FEmployees->SetColumnsFitWidth(true);
    auto* right = new QWidget(FSplitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    FShowWorkUnit = new QCheckBox(QStringLiteral("Show Work Unit"), right);
    FShowWorkUnit->setObjectName(QStringLiteral("cbShowWorkUnit"));
    rightLayout->addWidget(FShowWorkUnit);
    FLines = new QTreeWidget(right);
    FLines->setObjectName(QStringLiteral("gvMainRestricted"));
    FLines->setColumnCount(kIndividualColumnCount);
    QStringList headers { QStringLiteral("Desc") };
    for (int i = 1; i <= 12; ++i)
        headers << QString::number(i);
    for (int i = 1; i <= 12; ++i)
        headers << QStringLiteral("w%1").arg(i);
    headers << QStringLiteral("Total") << QStringLiteral("Total Work Unit");
    FLines->setHeaderLabels(headers);
    // The rows must stay in the order ShowEmployee adds them, since a group's header is tied to
    // its lines by position alone.
    FLines->setSortingEnabled(false);
    FLines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FLines->setUniformRowHeights(true);
    rightLayout->addWidget(FLines);
    // The order of these two calls sets the indexes used next: 0 is the employees, which keep
    // their width when the form grows, and 1 the lines, which take the extra space.
    FSplitter->addWidget(FEmployees);
    FSplitter->addWidget(right);
    FSplitter->setStretchFactor(0, 0);
    FSplitter->setStretchFactor(1, 1);
    // The names take what they need; the months the rest.
    FSplitter->setSizes({ 200, 1080 });
    layout->addWidget(FSplitter);
    // Both maps use the same key for a month: "m3" gives 3 in one and 15 in the other. It is also
    // the month's field name in "Header" and "Month", so a column of either kind leads back to its
    // month.
    for (int i = 1; i <= 12; ++i) {
        FColumns.insert(QStringLiteral("m%1").arg(i), i);
        FWorkUnitColumns.insert(QStringLiteral("m%1").arg(i), 12 + i);
    }
    FColumns.insert(QStringLiteral("Total"), kIndividualTotal);
    FWorkUnitColumns.insert(QStringLiteral("Total"), kIndividualTotalWorkUnit);
    // Has to follow the filling of the maps, which it walks. The check box starts unticked and
    // sends no signal for that, so the first state is set by hand.
    ShowWorkUnits(false);
    connect(FShowWorkUnit, &QCheckBox::toggled, this, [this](bool on) { ShowWorkUnits(on); });
    // The clicked item is ignored: the column and the current employee decide what opens, so a
    // double click on a group header works like one on a line.
    connect(FLines, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int column) { TDialogs::Guard([&] { DrillDown(column); }); });
}

// The grid is a child widget and is destroyed after this body has run, so it must let go of the
// model before the model is deleted.
TDF_PayrollYearly_Individual::~TDF_PayrollYearly_Individual()
{
    FEmployees->SetModel(nullptr);
    delete FEmployeeModel;
}

// Gives -1 for an unknown key; "m3" gives 3, or 15 with workUnits.
int TDF_PayrollYearly_Individual::ColumnOf(const QString& key, bool workUnits) const
{
    return (workUnits ? FWorkUnitColumns : FColumns).value(key, -1);
}

// Swaps the two sets of columns, totals included. The description is in neither map and so stays
// in view.
void TDF_PayrollYearly_Individual::ShowWorkUnits(bool on)
{
    for (const int c : FColumns)
        FLines->setColumnHidden(c, on);
    for (const int c : FWorkUnitColumns)
        FLines->setColumnHidden(c, !on);
}

void TDF_PayrollYearly_Individual::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    FDataProcessor = processor;
    TDataItems& items = processor->GetDataItems();
    // 2. The months' captions.
    if (const IMemDataSetPtr header = items.Find(QStringLiteral("Header"))) {
        // If "Header" is empty or lacks a month's field, the captions concerned stay as they are.
        header->First();
        for (int i = 1; i <= 12; ++i) {
            const IDSFieldPtr f = header->Eof() ? nullptr : header->FindField(QStringLiteral("m%1").arg(i));
            if (!f)
                continue;
            const QString caption = f->AsString();
            FLines->headerItem()->setText(FColumns.value(QStringLiteral("m%1").arg(i)), caption);
            FLines->headerItem()->setText(FWorkUnitColumns.value(QStringLiteral("m%1").arg(i)), FormatResString(rc_WorkUnitColumn, { caption }));
        }
    }
    // 3. The employees.
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    TGridColumns columns;
    const std::pair<const char*, const char*> shown[] = { { "Employee", "Code" }, { "Name", "Name" }, { "Branch", "Branch" },
        { "Department", "Department" }, { "HR Group", "HRGroup" }, { "Category", "Category" } };
    for (const auto& [caption, field] : shown) {
        // A field that "Main" lacks gets no column. Of those present, Name alone starts visible
        // and carries the count of employees in its footer.
        if (!main->FindField(QLatin1String(field)))
            continue;
        TGridColumn c;
        c.FieldName = QLatin1String(field);
        c.Caption = QLatin1String(caption);
        c.ReadOnly = true;
        c.Visible = QByteArray(field) == "Name";
        c.Footer = c.Visible ? TGridFooterKind::Count : TGridFooterKind::None;
        columns.push_back(c);
    }
    // A later run replaces the model, and the grid is detached first for the same reason as in the
    // destructor.
    FEmployees->SetModel(nullptr);
    delete FEmployeeModel;
    FEmployeeModel = new TDataSetGridModel(main);
    FEmployeeModel->SetReadOnly(true);
    FEmployeeModel->SetColumns(columns);
    FEmployees->SetModel(FEmployeeModel);
    // Qt gives a view a new selection model with a new model, so this connection must be made
    // after SetModel and again on each visit.
    connect(FEmployees->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) { ShowEmployee(current.isValid() ? current.row() : -1); });
    // 4. A merged report has one row, of all employees: no list to choose
    // from.
    bool merged = false;
    // The list stays visible unless a "Parameter" row says the report is merged.
    if (const IMemDataSetPtr parameter = items.Find(QStringLiteral("Parameter"))) {
        parameter->First();
        if (!parameter->Eof())
            if (const IDSFieldPtr f = parameter->FindField(QStringLiteral("MergeReport")))
                merged = f->AsBoolean();
    }
    FEmployees->setVisible(!merged);
    if (FEmployeeModel->RowCount() > 0) {
        FEmployees->SetCurrentRow(0);
        // Called directly so that the lines are filled whether or not setting the current row
        // signals a change; a second call merely rebuilds the same tree.
        ShowEmployee(0);
    } else
        ShowEmployee(-1);
}

// Takes a row of the grid's model, not a record number of "Main"; SourceRow translates it. The
// tree is cleared before the checks, so -1 or a row out of range leaves it empty.
void TDF_PayrollYearly_Individual::ShowEmployee(int row)
{
    FLines->clear();
    if (!FDataProcessor || !FEmployeeModel || row < 0 || row >= FEmployeeModel->RowCount())
        return;
    TDataItems& items = FDataProcessor->GetDataItems();
    // Must come before "Detail" is read: no filter by employee is applied here, so the loop relies
    // on "Detail" following the current record of "Main".
    items.Get(QStringLiteral("Main"))->SetRecNo(FEmployeeModel->SourceRow(row));
    const IMemDataSetPtr detail = items.Get(QStringLiteral("Detail"));
    const IMemDataSetPtr subDetail = items.Find(QStringLiteral("SubDetail"));
    FLines->setUpdatesEnabled(false);
    // No group is -1, so the first line gets a header. A line is compared just with the one before
    // it, which needs "Detail" ordered by group: 0, 0, 1 gives two headers, but 0, 1, 0 would give
    // three.
    int group = -1;
    QFont bold = FLines->font();
    bold.setBold(true);
    bold.setPointSize(9);
    for (detail->First(); !detail->Eof(); detail->Next()) {
        const int lineGroup = detail->FieldByName(QStringLiteral("PIGroup"))->AsInteger();
        if (lineGroup != group) {
            group = lineGroup;
            auto* header = new QTreeWidgetItem(FLines);
            header->setText(kIndividualDesc, IndividualGroupCaption(group));
            header->setData(kIndividualDesc, Qt::UserRole, true); // IsHeader
            header->setFont(kIndividualDesc, bold);
        }
        // The line is a sibling of its group's header, not a child; just the "SubDetail" rows are
        // nested, under their line.
        auto* line = new QTreeWidgetItem(FLines);
        line->setText(kIndividualDesc, detail->FieldByName(QStringLiteral("Description"))->AsString());
        IndividualFill(*line, *detail);
        // "SubDetail" is read afresh while "Detail" stands on this line, and is likewise relied on
        // to follow it.
        if (subDetail)
            for (subDetail->First(); !subDetail->Eof(); subDetail->Next()) {
                auto* code = new QTreeWidgetItem(line);
                code->setText(kIndividualDesc, subDetail->FieldByName(QStringLiteral("Description"))->AsString());
                IndividualFill(*code, *subDetail);
            }
    }
    FLines->expandAll();
    FLines->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FLines->setUpdatesEnabled(true);
}

// Empty when no valid row is current; a code of blanks alone is trimmed to empty too, and RunsOf
// then finds nothing.
QString TDF_PayrollYearly_Individual::CurrentEmployee() const
{
    if (!FEmployeeModel)
        return QString();
    const int row = FEmployees->CurrentRow();
    if (row < 0 || row >= FEmployeeModel->RowCount())
        return QString();
    return FEmployeeModel->Value(row, QStringLiteral("Code")).AsString().trimmed();
}

// Finds the runs of the column's month that hold a record for the current employee, as pairs of
// run key and description. The description and the totals have no month, so they give an empty
// result, as does a month without a period.
std::vector<std::pair<int64_t, QString>> TDF_PayrollYearly_Individual::RunsOf(int column) const
{
    std::vector<std::pair<int64_t, QString>> runs;
    if (!FDataProcessor || column == kIndividualDesc || column == kIndividualTotal || column == kIndividualTotalWorkUnit)
        return runs;
    // A reverse lookup, which gives an empty key when the column is not in the map: 15 is missing
    // from the amounts and is then found among the work units as "m3".
    QString key = FColumns.key(column);
    if (key.isEmpty())
        key = FWorkUnitColumns.key(column);
    const IMemDataSetPtr months = FDataProcessor->GetDataItems().Find(QStringLiteral("Month"));
    const QString employee = CurrentEmployee();
    if (key.isEmpty() || !months || employee.isEmpty())
        return runs;
    months->First();
    const IDSFieldPtr f = months->Eof() ? nullptr : months->FindField(key);
    if (!f || f->IsNull())
        return runs;
    // The period is year times 100 plus month: 202403 splits into year 2024 and month 3.
    const int period = f->AsInteger();
    // The month's runs, then those that paid him: both through the
    // payroll tier.
    const auto broker = TAppSession::Broker();
    if (!broker)
        return runs;
    TDBParams params;
    params.Set(QStringLiteral("PayYear"), TVariant(period / 100));
    params.Set(QStringLiteral("PayMonth"), TVariant(period % 100));
    const IMemDataSetPtr period_runs = TPayrollList::Read(broker, QStringLiteral("Payroll.Process.Period.OPF"), params);
    for (period_runs->First(); !period_runs->Eof(); period_runs->Next()) {
        const int64_t prKey = period_runs->FieldByName(QStringLiteral("PRKey"))->AsInt64();
        // Each run is asked for this employee's record, one load per run; a run that returns no
        // rows is left out.
        const IBOBindingPtr info = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("Payroll.Info.OPF"));
        if (!info)
            break;
        info->Params().Set(QStringLiteral("PRKey"), TVariant(prKey));
        info->Params().Set(QStringLiteral("Employee"), TVariant(employee));
        const IBOPtr record = info->Load();
        if (record && !record->DataStore()->Rows()->IsEmpty())
            runs.emplace_back(prKey, period_runs->FieldByName(QStringLiteral("Description1"))->AsString());
    }
    return runs;
}

// Returns the windows it opened: none if the month has no runs for the employee or the choice is
// cancelled. A single run opens without asking.
std::vector<QWidget*> TDF_PayrollYearly_Individual::DrillDown(int column)
{
    std::vector<QWidget*> opened;
    const auto runs = RunsOf(column);
    if (runs.empty())
        return opened;
    std::vector<std::pair<int64_t, QString>> taken;
    if (runs.size() == 1)
        taken = runs;
    else {
        QDialog dialog(this);
        dialog.setObjectName(QStringLiteral("fmSelectPayroll"));
        dialog.setWindowTitle(QStringLiteral("Select Payroll"));
        auto* layout = new QVBoxLayout(&dialog);
        auto* list = new QListWidget(&dialog);
        list->setObjectName(QStringLiteral("lbPayroll"));
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        for (const auto& [key, description] : runs) {
            auto* item = new QListWidgetItem(description, list);
            item->setForeground(Qt::blue);
            item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(key));
        }
        layout->addWidget(list);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(buttons);
        if (!TDialogs::Current()->ShowDialog(dialog))
            return opened;
        // The list was filled in the order of runs and is not sorted, so row i is runs[i].
        // Accepting with nothing selected opens nothing.
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected())
                taken.push_back(runs[size_t(i)]);
    }
    const QString employee = CurrentEmployee();
    const QString name = FEmployeeModel->Value(FEmployees->CurrentRow(), QStringLiteral("Name")).AsString();
    const IMemDataSetPtr months = FDataProcessor->GetDataItems().Get(QStringLiteral("Month"));
    QString key = FColumns.key(column);
    if (key.isEmpty())
        key = FWorkUnitColumns.key(column);
    // RunsOf returned runs, so "Month" is known to have a row and a value under this key; 202403
    // gives the year 2024.
    months->First();
    const int year = months->FieldByName(key)->AsInteger() / 100;
    for (const auto& [prKey, description] : taken) {
        const IMVPPresenterPtr sheet = TPaySheetFactory::New(year, prKey, employee);
        QWidget* form = sheet && sheet->GetView() ? sheet->GetView()->GetWidget() : nullptr;
        // A run whose sheet or view cannot be had is skipped, and the others still open.
        if (!form)
            continue;
        form->setWindowTitle(FormatResString(rc_DrillDownPaySheet, { name, employee, description }));
        form->resize(650, 600);
        // The local reference to the presenter ends with this pass of the loop; the holder keeps
        // one for as long as the window exists.
        new TIndividualPresenterHolder(sheet, form);
        // The name joins run and employee, as in "PaySheet.57.E01", so sheets of different runs
        // have different names. The employee is put in last, so a percent sign in the code is not
        // taken for a placeholder.
        opened.push_back(TAppDocuments::Show(QStringLiteral("PaySheet.%1.%2").arg(prKey).arg(employee), form));
    }
    return opened;
}
