/*
 * Covers the HRDF levy from parameters to print. The parameter form sends the month, selections
 * and grouping to a processor, and the data form shows the resulting table with a detail grid that
 * follows its current row. The summary form computes the levy, lists it by month and lets the rate
 * be edited. A changed rate goes through RateChanged, which stores it, computes that month again
 * and rebuilds the list, so the grid model is replaced after an accepted edit. Printing takes its
 * year and month from the current summary row.
 */
#include "HRDF.Forms.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "DataSnap.Session.h"
#include "DB.MemDataSet.h"
#include "Dialog.Service.h"
#include "Grid.CheckList.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Options.h"
#include "Payroll.AccessRight.h"
#include "Payroll.MY.HRDF.UI.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.Trans.BO.Intf.Records.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Dialogs.h"
#include "Report.Window.h"
#include "UI.Icons.h"

namespace {
// The grouping fields, in the list's order, with the texts shown.
const std::pair<const char*, const char*> kHRDFGroups[] = { { "Employee", "Employee" }, { "Branch", "Branch" }, { "Department", "Department" },
    { "HRGroup", "HR Group" }, { "Category", "Category" }, { "Project", "Project" }, { "Job", "Job" }, { "Task", "Task" } };

// Asks the session for the broker at each call and throws when there is none, so callers can
// dereference the result without a check of their own.
IDataSnapBrokerPtr HRDFBroker()
{
    const auto broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    return broker;
}

// The levy computed in the progress dialog, which tells its months.
void RunHRDFLevy(const std::function<void(const IDataSnapBroker&, IProgressSink&)>& compute)
{
    // Fetched before the dialog is run, so that with no company open the error comes without a
    // progress dialog. The local also holds the broker until the computation has ended.
    const IDataSnapBrokerPtr broker = HRDFBroker();
    TProgressTextDialog::Run(QStringLiteral("HRDF"), [&](IProgressSink& sink) { compute(*broker, sink); });
}
} // namespace

// ---------------------------------------------------------------- parameters

TPF_HRDF::TPF_HRDF(QWidget* owner)
    : TContribMonthPF(owner, QStringLiteral("Print HRDF"))
{
    AddSelections(QStringLiteral("HRGroup"), QStringLiteral("HR Group"));
    FIncludeZero = new QCheckBox(QStringLiteral("Include Zero HRDF"), this);
    FIncludeZero->setObjectName(QStringLiteral("cbIncludeZeroHRDF"));
    AddRow(QString(), FIncludeZero);
    FGroupBy = new TGridCheckList(this);
    FGroupBy->setObjectName(QStringLiteral("edGroup"));
    std::vector<TGridChoice> choices;
    // The value behind each entry is the field name and only the text is for reading: ticking "HR
    // Group" yields "HRGroup", the name the data form later compares with its columns.
    for (const auto& [name, text] : kHRDFGroups)
        choices.push_back({ TVariant(QLatin1String(name)), QLatin1String(text), {} });
    FGroupBy->SetChoices(choices);
    FGroupBy->SetCheckedValues({ TVariant(QStringLiteral("Employee")) });
    // As high as the four rows of selections beside it; the list scrolls.
    FGroupBy->setMaximumHeight(4 * 26);
    FGroupBy->setMinimumWidth(140);
    auto* label = new QLabel(QStringLiteral("Group By:"), this);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    FLayout->addWidget(label, 0, 6, Qt::AlignTop);
    FLayout->addWidget(FGroupBy, 0, 7, 4, 1);
}

std::vector<std::pair<QString, IValuePtr>> TPF_HRDF::GetDataParams()
{
    std::vector<std::pair<QString, IValuePtr>> params {
        { QStringLiteral("Year"), TValueInteger::New(Year()->value()) },
        { QStringLiteral("Month"), TValueInteger::New(Month()->value()) },
    };
    for (auto& p : SelectionParams())
        params.push_back(std::move(p));
    QStringList groups;
    for (const TVariant& v : FGroupBy->CheckedValues())
        groups << v.AsString();
    // The checked field names joined by semicolons serve as both grouping and sort order: with
    // Employee and Branch checked, both parameters carry the two names with one semicolon between
    // them.
    params.emplace_back(QStringLiteral("GroupBy"), TValueString::New(groups.join(u';')));
    params.emplace_back(QStringLiteral("SortBy"), TValueString::New(groups.join(u';')));
    params.emplace_back(QStringLiteral("IncludeZeroHRDF"), TValueBoolean::New(FIncludeZero->isChecked()));
    return params;
}

// ---------------------------------------------------------------- data

TDF_HRDF::TDF_HRDF(QWidget* owner)
    : TContribDF(owner, QStringLiteral("HRDF"),
          { { "Employee", "Employee" }, { "Name", "Name" }, { "Branch", "Branch" }, { "Department", "Department" }, { "HR Group", "HRGroup" },
              { "Category", "Category" }, { "Project", "Project" }, { "Job", "Job" }, { "Task", "Task" },
              { "Remuneration", "Remuneration", true }, { "HRDF", "HRDF", true } },
          QString(), false)
{
    FDetail = new TGridView(this);
    FDetail->setObjectName(QStringLiteral("gvDetail"));
    FDetail->SetColumnsFitWidth(true);
    FDetail->setMaximumHeight(110);
    // The cast is not checked at run time, so the base form's layout has to remain a QVBoxLayout.
    // The detail grid goes to its end, below what the base has placed there.
    static_cast<QVBoxLayout*>(layout())->addWidget(FDetail);
}

TDF_HRDF::~TDF_HRDF()
{
    // The view is a child widget and is destroyed only after this body, so it has to let go of the
    // model before the model is deleted.
    FDetail->SetModel(nullptr);
    delete FDetailModel;
}

void TDF_HRDF::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    // The base runs first because the lines below work on its Model().
    TContribDF::Visit_DataProcessor(processor);
    // The columns follow the grouping the processor reports in SysGroupBy, not the ticks on the
    // parameter form. For "Branch;Job" the Branch and Job columns stay and the other seven of the
    // list below are hidden. Remuneration and HRDF are not in that list, so they are left as they
    // are.
    const QStringList groups = processor->GetParams().AsString(QStringLiteral("SysGroupBy")).split(u';', Qt::SkipEmptyParts);
    for (const char* field : { "Employee", "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" })
        if (const int c = Model()->ColumnOf(QLatin1String(field)); c >= 0)
            Model()->SetColumnVisible(c, groups.contains(QLatin1String(field), Qt::CaseInsensitive));
    // The detail model of an earlier processor is detached, deleted and set to null, in that
    // order. The null matters when the new processor has no "Detail" table: ShowDetailOf then
    // returns at once instead of using a deleted model.
    FDetail->SetModel(nullptr);
    delete FDetailModel;
    FDetailModel = nullptr;
    const IMemDataSetPtr detail = processor->GetDataItems().Find(QStringLiteral("Detail"));
    if (detail) {
        FDetailModel = new TDataSetGridModel(detail);
        FDetailModel->SetReadOnly(true);
        TGridColumns columns;
        for (const auto& [caption, field] : std::initializer_list<std::pair<const char*, const char*>> { { "Wages", "Wages" }, { "Allowance", "Allowance" },
                 { "Overtime", "Overtime" }, { "Commission", "Commission" }, { "Paid Leave", "PaidLeave" }, { "Director Fee", "DirectorFee" },
                 { "Bonus", "Bonus" }, { "Deduction", "Deduction" }, { "Unpaid Leave", "UnpaidLeave" }, { "Total", "Total" } }) {
            // An amount the table has no field for gets no column, so the detail grid can show
            // fewer than the ten listed here.
            if (!detail->FindField(QLatin1String(field)))
                continue;
            TGridColumn g;
            g.FieldName = QLatin1String(field);
            g.Caption = QLatin1String(caption);
            g.ReadOnly = true;
            g.DisplayFormat = TDisplayFormat::Amount();
            g.NullAsZero = true;
            columns.push_back(g);
        }
        FDetailModel->SetColumns(columns);
        FDetail->SetModel(FDetailModel);
    }
    connect(Grid()->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) { ShowDetailOf(current.isValid() ? current.row() : -1); });
    // The signal tells only of later moves, so the first row's detail is shown by hand. An empty
    // table passes -1, which leaves the detail grid without a model.
    ShowDetailOf(Model()->RowCount() > 0 ? 0 : -1);
}

void TDF_HRDF::ShowDetailOf(int row)
{
    if (!FDetailModel)
        return;
    // No row of the master: nothing of the detail.
    if (row < 0 || row >= Model()->RowCount()) {
        FDetail->SetModel(nullptr);
        return;
    }
    // The grid's row is translated to the dataset's row, as the two can differ once the grid is
    // sorted or filtered. The master's cursor has to move before the refresh, so that the detail
    // is read for the new row.
    Model()->Rows()->SetRecNo(Model()->SourceRow(row));
    FDetailModel->Refresh();
    // Attached again only if an earlier call without a row had taken the model away.
    if (FDetail->Model() != FDetailModel)
        FDetail->SetModel(FDetailModel);
}

// ---------------------------------------------------------------- summary

TfmOpenHRDF::TfmOpenHRDF(QWidget* owner)
    : QWidget(owner)
{
    setWindowTitle(QStringLiteral("HRDF Summary"));
    auto* v = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout();
    auto* refresh = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("EDIT.REFRESH")), QStringLiteral("Refresh"), this);
    refresh->setObjectName(QStringLiteral("miRefresh"));
    auto* print = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("FILE.PRINT")), QStringLiteral("Print"), this);
    print->setObjectName(QStringLiteral("gvPrint"));
    bar->addWidget(refresh);
    bar->addWidget(print);
    bar->addStretch(1);
    v->addLayout(bar);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->SetColumnsFitWidth(true);
    v->addWidget(FGrid, 1);
    connect(refresh, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { RefreshGrid(); }); });
    connect(print, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { Print(); }); });
    resize(900, 600);
    // Done last, since the refresh fills the grid made above.
    TDialogs::Guard([this] { RefreshGrid(); });
}

TfmOpenHRDF::~TfmOpenHRDF()
{
    FGrid->SetModel(nullptr);
    delete FModel;
}

// Computes the levy first and then reads the summary, so the list shows the computed figures. Each
// call builds a new dataset and model, and pointers or row numbers taken from the old model must
// not be used afterwards.
void TfmOpenHRDF::RefreshGrid()
{
    RunHRDFLevy([](const IDataSnapBroker& broker, IProgressSink& sink) { ComputeHRDFLevy(broker, sink); });
    const IMemDataSetPtr rows = TMemDataSet::New(QStringLiteral("HRDF"));
    // The grid works on a copy in memory: a typed rate changes only this copy until RateChanged
    // stores it through the binding.
    rows->CopyFrom(*OpenHRDFSummary(*HRDFBroker()));
    rows->First();
    // The rates as read, kept in dataset order and not in grid order. RateChanged looks them up by
    // source row, to tell a real change and to put the old rate back.
    FStoredRates.clear();
    for (rows->First(); !rows->Eof(); rows->Next())
        FStoredRates.push_back(rows->FieldByName(QStringLiteral("Rate"))->AsVariant());
    rows->First();
    TGridColumns columns;
    const auto column = [&](const char* field, const char* caption, const QString& format, bool editable = false) {
        TGridColumn g;
        g.FieldName = QLatin1String(field);
        g.Caption = QLatin1String(caption);
        g.ReadOnly = !editable;
        g.DisplayFormat = format;
        columns.push_back(g);
    };
    column("PayYear", "Year", QStringLiteral("0"));
    column("PayMonth", "Month", QStringLiteral("0"));
    column("HRDF", "HRDF", TDisplayFormat::Amount());
    column("Headcount", "Headcount", QStringLiteral("0"));
    column("Remuneration", "Remuneration", TDisplayFormat::Amount());
    column("Rate", "Rate", QStringLiteral("0.00"), true);
    // The view releases the old model before it is deleted. On the first call there is none, and
    // deleting null does nothing.
    FGrid->SetModel(nullptr);
    delete FModel;
    FModel = new TDataSetGridModel(rows);
    FModel->SetColumns(columns);
    FGrid->SetModel(FModel);
    connect(FModel, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
        // A change can span several columns, so the test is whether the range includes Rate. With
        // Rate at column 5, a change of columns 2 to 3 is ignored and one of 4 to 5 is handled.
        const int rate = FModel->ColumnOf(QStringLiteral("Rate"));
        if (FReverting || topLeft.column() > rate || bottomRight.column() < rate)
            return;
        // Told after the edit has ended: the grid may be read anew.
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
            TDialogs::Guard([this, row] { RateChanged(row); });
    });
    if (FModel->RowCount() > 0)
        FGrid->SetCurrentRow(0);
}

// Takes one edited rate through confirmation, storing and a new computation. Declining the
// question or failing to store puts the old rate back in the cell.
void TfmOpenHRDF::RateChanged(int row)
{
    const int rate = FModel->ColumnOf(QStringLiteral("Rate"));
    const int source = FModel->SourceRow(row);
    const TVariant typed = FModel->Value(row, rate);
    const TVariant stored = FStoredRates.at(size_t(source));
    // Compared as currency values and not as text, so typing the same rate again asks nothing and
    // stores nothing.
    if (typed.AsCurrency() == stored.AsCurrency())
        return;
    const auto revert = [&] {
        // The flag makes the dataChanged handler ignore this write, which restores a value and is
        // no edit by the user.
        FReverting = true;
        FModel->SetValue(row, rate, stored);
        FReverting = false;
    };
    if (!TQuestions::Confirm(TQuestionKind::Warning, LoadResString(rc_EditHRDFRate))) {
        revert();
        return;
    }
    // Key, year and month are copied out of the model now, because RefreshGrid at the end deletes
    // it.
    const int64_t autoKey = FModel->Value(row, QStringLiteral("AutoKey")).AsInt64();
    const int year = FModel->Value(row, QStringLiteral("PayYear")).AsInteger();
    const int month = FModel->Value(row, QStringLiteral("PayMonth")).AsInteger();
    // Stored marked first: should the computation fail, the next listing
    // or report computes the month at the new rate.
    try {
        const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Single, HRDFBroker(), QStringLiteral("Payroll.HRDF.OPF"));
        const IBOPtr levy = binding->Load();
        // The rows are loaded afresh, so the month is found by its key and not by its position in
        // the grid. Locate also makes it the current row, which the record below then writes to. A
        // month deleted meanwhile ends in the error, and the catch restores the cell.
        if (!levy->DataStore()->Rows()->Locate(QStringLiteral("AutoKey"), { TVariant(autoKey) }))
            throw EUserError(QStringLiteral("The HRDF month %1/%2 is no longer there").arg(month).arg(year));
        const auto record = IntfCast<IBO_PT_HRDF>(levy);
        record->SetRate(typed.AsCurrency());
        record->SetStatus(1);
        binding->Save();
    } catch (...) {
        // Refused (a user without the right, a row changed meanwhile): the
        // cell shows what is stored.
        revert();
        throw;
    }
    // Runs only after the save has succeeded, and for this one month. The refresh that follows
    // reads the new levy into the list.
    RunHRDFLevy([&](const IDataSnapBroker& broker, IProgressSink& sink) { ComputeHRDFLevy(broker, sink, year, month); });
    RefreshGrid();
}

TCatalog_ValuesPtr TfmOpenHRDF::PrintParams() const
{
    const int row = FGrid->CurrentRow();
    // Without a model or a current row there is no month to take, so an error is raised before a
    // report window is opened.
    if (!FModel || row < 0)
        throw EUserError(QStringLiteral("Choose the month to print"));
    const auto p = TCatalog_Values::New();
    p->Add(QStringLiteral("Year"), TValueInteger::New(FModel->Value(row, QStringLiteral("PayYear")).AsInteger()));
    p->Add(QStringLiteral("Month"), TValueInteger::New(FModel->Value(row, QStringLiteral("PayMonth")).AsInteger()));
    return p;
}

void TfmOpenHRDF::Print()
{
    TReportWindow::NewReportWindow(QString::fromUtf16(ar_Print_HRDF), TSetup_Payroll::NewReport_HRDF(), PrintParams());
}
