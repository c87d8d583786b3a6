/*
 * Shows a report's totals per employee in an upper grid and, for the row the user stands on, their
 * split in a lower one. Visit_DataProcessor keeps the processor, builds the columns of both grids
 * and ties the upper grid's current row to ShowDetail. ShowDetail moves the processor's Main
 * record and copies the Detail rows then in view to FDetailRows, the set behind the lower grid.
 * Until a processor has been visited there is no such set, and ShowDetail does nothing.
 */
#include "Payroll.Contrib.Info.DF.h"

#include <QtWidgets/QSplitter>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "DB.MemDataSet.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Payroll.Report.DF.h"

namespace {
// Long captions whole (the grids scroll sideways rather than cut them).
void ContribInfoWideCaptions(TGridColumns& columns)
{
    // A title of 12 characters or fewer keeps its width: "Advance Paid" (12) is left alone, while
    // "Director Fees" (13) gets one and a half times its text's width.
    for (TGridColumn& c : columns)
        if (c.Visible && c.Title().size() > 12)
            c.Width = PayrollReportTextWidth({ c.Title() }) * 3 / 2;
}

// The fifteen totals, caption and field, shown by both grids.
const std::pair<const char*, const char*> kContribInfoAmounts[] = { { "Wages", "Wages" }, { "Allowance", "Allowance" },
    { "Overtime", "Overtime" }, { "Commission", "Commission" }, { "Claim", "Claim" }, { "Paid Leave", "PaidLeave" },
    { "Director Fees", "Director" }, { "Bonus", "Bonus" }, { "Advance Paid", "AdvancePaid" },
    { "Employment Loss Compensation", "Compensation" }, { "Loan", "Loan" }, { "Deduction", "Deduction" }, { "CP38", "CP38" },
    { "Unpaid Leave", "UnpaidLeave" }, { "Advance Deduct", "AdvanceDeduct" } };
} // namespace

TDF_PayrollContribInfo::TDF_PayrollContribInfo(QWidget* owner)
    : QWidget(owner)
{
    setWindowTitle(QStringLiteral("Contribution Info"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    FMain = new TGridView(splitter);
    FMain->setObjectName(QStringLiteral("gvRestrictedMain"));
    FMain->SetMultiSelect(true);
    FDetail = new TGridView(splitter);
    FDetail->setObjectName(QStringLiteral("gvRestrictedDetail"));
    splitter->addWidget(FMain);
    splitter->addWidget(FDetail);
    // Height is shared three parts to two, so about 300 and 200 pixels of 500.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter);
}

TDF_PayrollContribInfo::~TDF_PayrollContribInfo()
{
    // The grids are child widgets and outlive this body, so they let go of their models before
    // these are deleted.
    FMain->SetModel(nullptr);
    FDetail->SetModel(nullptr);
    delete FMainModel;
    delete FDetailModel;
}

void TDF_PayrollContribInfo::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    FDataProcessor = processor;
    TDataItems& items = processor->GetDataItems();
    const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
    // 1.-4. The main rows, headed by the employee's name, his code hidden;
    // every total summed but the compensation for loss of employment.
    std::vector<TPayrollReportColumn> given { { "Employee", "Employee", false } };
    for (const auto& [caption, field] : kContribInfoAmounts)
        given.push_back({ caption, field, true, QByteArray(field) == "Compensation" ? TGridFooterKind::None : TGridFooterKind::Sum });
    TGridColumns columns = PayrollReportColumns(*main, given);
    TGridColumn name = PayrollReportNameColumn(PayrollReportEmployeeNames(items));
    name.Footer = TGridFooterKind::Count;
    columns.insert(columns.begin(), name);
    ContribInfoWideCaptions(columns);
    PayrollReportShowRows(*FMain, FMainModel, main, std::move(columns));
    // Connected only after the rows are shown: a Qt view gets a new selection model with each
    // model set on it, and a connection made to an earlier one would not follow.
    connect(FMain->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) { ShowDetail(current.isValid() ? current.row() : -1); });

    // The split's rows are copied for the employee stood on: the
    // processor's stay linked to its main rows.
    const IMemDataSetPtr detail = items.Get(QStringLiteral("Detail"));
    // The copy takes Detail's field definitions, so that AppendFrom can carry whole rows over
    // later. It is still empty when the columns are built from it.
    FDetailRows = TMemDataSet::New(QStringLiteral("Detail"));
    FDetailRows->AddFields(detail->FieldDefs());
    std::vector<TPayrollReportColumn> detailGiven { { "Contribution", "ContribAttr", true, TGridFooterKind::Count } };
    for (const auto& [caption, field] : kContribInfoAmounts)
        detailGiven.push_back({ caption, field });
    detailGiven.push_back({ "Total", "Total" });
    TGridColumns detailColumns = PayrollReportColumns(*FDetailRows, detailGiven);
    for (TGridColumn& c : detailColumns)
        if (c.FieldName == QLatin1String("ContribAttr"))
            c.Choices = PayrollContribChoices(QStringLiteral("PCB (A)"));
    ContribInfoWideCaptions(detailColumns);
    PayrollReportShowRows(*FDetail, FDetailModel, FDetailRows, std::move(detailColumns));
    // The first employee's split is filled directly rather than left to a row change signal; with
    // no main rows, -1 leaves the lower grid empty.
    ShowDetail(FMainModel->RowCount() > 0 ? 0 : -1);
    if (FMainModel->RowCount() > 0)
        FMain->SetCurrentRow(0);
}

void TDF_PayrollContribInfo::ShowDetail(int row)
{
    // The row signal is connected before FDetailRows is first created, so a row change may arrive
    // with nothing to fill yet.
    if (!FDetailRows)
        return;
    // Emptied before the row is checked, so that an invalid row clears the previous employee's
    // split instead of leaving it on show.
    FDetailRows->EmptyDataSet();
    if (FDataProcessor && FMainModel && row >= 0 && row < FMainModel->RowCount()) {
        TDataItems& items = FDataProcessor->GetDataItems();
        const IMemDataSetPtr main = items.Get(QStringLiteral("Main"));
        // The grid's row is turned into Main's own record first, as the two orders can differ.
        // Standing on that record is what narrows the linked Detail to one employee: the loop
        // below has no filter of its own, and without this step would copy the split of whichever
        // record Main last stood on.
        main->SetRecNo(FMainModel->SourceRow(row));
        const IMemDataSetPtr detail = items.Get(QStringLiteral("Detail"));
        for (detail->First(); !detail->Eof(); detail->Next()) {
            FDetailRows->AppendFrom(*detail);
            FDetailRows->Post();
        }
    }
    // The rows were changed beneath the model, so it is refreshed in either case, filled or
    // emptied.
    FDetailModel->Refresh();
}
