/*
 * Sums one pay run by payment type and method and opens the payment report of a line.
 * VisitCatalogIntf takes the run's key and fills the grid ungrouped; after that Apply calls
 * Calculate again with the grouping chosen. Calculate copies the rows read into FRows, which the
 * grid shows through FModel, and unhides the column of the grouping in use. A click in the Report
 * column goes to OpenReport, which picks the report by pay type and takes its parameters from the
 * same row. PaymentSummaryGroups drives the list, the fields, the columns and the parameters, so a
 * grouping is added there and not here.
 */
#include "Payment.Summary.PF.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "DataSnap.Session.h"
#include "DB.MemDataSet.h"
#include "Dialog.Service.h"
#include "Form.Host.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lookup.Texts.h"
#include "Payroll.Payment.Summary.Read.h"
#include "Payroll.ResStr.Reports.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Window.h"
#include "ResourceString.h"

namespace {

// Decimal fields get 18 digits with 4 after the point; for the other types the size alone is set.
TFieldDef PaymentSummaryField(const char* name, TFieldType type, int size = 0)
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

TGridColumn PaymentSummaryColumn(const char* field, const char* caption, int width, TGridFooterKind footer = TGridFooterKind::None)
{
    TGridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Caption = QString::fromLatin1(caption);
    c.Width = width;
    c.ReadOnly = true;
    c.Footer = footer;
    return c;
}

} // namespace

TPF_PaymentSummary::TPF_PaymentSummary(QWidget* owner)
    : QWidget(owner)
{
    setWindowTitle(QStringLiteral("Payment Summary"));
    setObjectName(QStringLiteral("PF_PaymentSummary"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* bar = new QHBoxLayout();
    FGroupBy = new QCheckBox(QStringLiteral("Group By"), this);
    FGroupBy->setObjectName(QStringLiteral("cbGroupBy"));
    FGroupByList = new QComboBox(this);
    FGroupByList->setObjectName(QStringLiteral("edGroupBy"));
    for (const TPaymentSummaryGroup& g : PaymentSummaryGroups())
        FGroupByList->addItem(QLatin1String(g.Name));
    // Adding the first item to a combo box selects it, so the selection is taken away again: while
    // Group By is unticked the list shows no grouping.
    FGroupByList->setCurrentIndex(-1);
    FGroupByList->setEnabled(false);
    FGroupByList->setMinimumWidth(160);
    FApply = new QPushButton(QStringLiteral("Apply"), this);
    FApply->setObjectName(QStringLiteral("btnApply"));
    bar->addWidget(FGroupBy);
    bar->addWidget(FGroupByList);
    bar->addWidget(FApply);
    bar->addStretch(1);
    layout->addLayout(bar);

    FRows = TMemDataSet::New(QStringLiteral("PaymentSummary"));
    TFieldDefs defs { PaymentSummaryField("PayType", TFieldType::Integer), PaymentSummaryField("PaymentMethod", TFieldType::String, 20) };
    // The row set has a field for every grouping from the start, and so has the grid a column. A
    // change of grouping then only shows and hides columns and never rebuilds the fields.
    for (const TPaymentSummaryGroup& g : PaymentSummaryGroups())
        defs.push_back(PaymentSummaryField(g.Name, TFieldType::String, 30));
    defs.push_back(PaymentSummaryField("TotalAmount", TFieldType::Decimal));
    defs.push_back(PaymentSummaryField("EmployeeCount", TFieldType::Integer));
    defs.push_back(PaymentSummaryField("Report", TFieldType::String, 60));
    FRows->AddFields(defs);
    FRows->SetFieldMetadata(QStringLiteral("TotalAmount"), QStringLiteral("Payroll.Value"));

    TGridColumns columns;
    TGridColumn payType = PaymentSummaryColumn("PayType", "Payment Type", 130, TGridFooterKind::Count);
    payType.Choices = { { TVariant(1), QStringLiteral("Cash"), {} }, { TVariant(2), QStringLiteral("Cheque"), {} },
        { TVariant(3), QStringLiteral("Direct Transfer"), {} } };
    columns.push_back(payType);
    // A method by its description, the company's default one too ("----"
    // is no name a clerk knows it by).
    TGridColumn method = PaymentSummaryColumn("PaymentMethod", "Payment Method", 160);
    // The function keeps its own copy of the lookup pointer, because it is called whenever a cell
    // is drawn, long after this constructor has returned. When no lookup is available, Text is
    // left unset.
    if (const TLookupTextsPtr methods = TLookupTexts::Of(QStringLiteral("PaymentMethod.LP"), TAppSession::Broker()))
        method.Text = [methods](const TVariant& code) { return methods->Text(code.AsString()); };
    columns.push_back(method);
    for (const TPaymentSummaryGroup& g : PaymentSummaryGroups()) {
        TGridColumn c = PaymentSummaryColumn(g.Name, g.Caption, 120);
        // Hidden until Calculate is asked for this grouping.
        c.Visible = false;
        columns.push_back(c);
    }
    columns.push_back(PaymentSummaryColumn("TotalAmount", "Total Amount", 140, TGridFooterKind::Sum));
    TGridColumn count = PaymentSummaryColumn("EmployeeCount", "Employee Count", 130, TGridFooterKind::Sum);
    count.DisplayFormat = QStringLiteral("#");
    columns.push_back(count);
    columns.push_back(PaymentSummaryColumn("Report", "Report", 180));
    FModel = new TDataSetGridModel(FRows, this);
    FModel->SetColumns(std::move(columns));
    FModel->SetReadOnly(true);
    // The report's name reads as a link.
    FModel->SetCellStyler([](const TGridModel& m, int, int column, TGridCellStyle& style) {
        if (column == m.ColumnOf(QStringLiteral("Report")))
            style.Foreground = QColor(0, 0, 238);
    });
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gv"));
    FGrid->SetModel(FModel);
    layout->addWidget(FGrid, 1);

    // clicked is raised by the user's click and not by setChecked, so code that ticks the box
    // itself has to call GroupByClicked to bring the list in line.
    connect(FGroupBy, &QCheckBox::clicked, this, [this] { GroupByClicked(); });
    connect(FApply, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { ApplyClicked(); }); });
    connect(FGrid->Table(), &QTableView::clicked, this, [this](const QModelIndex& cell) {
        if (cell.column() == FModel->ColumnOf(QStringLiteral("Report")))
            TDialogs::Guard([&] { OpenReport(cell.row()); });
    });
    // The link's hand.
    FGrid->Table()->setMouseTracking(true);
    // The table raises entered only while mouse tracking is on, which is why it is switched on
    // just above. A Report cell without text keeps the arrow, since there is nothing to open.
    connect(FGrid->Table(), &QTableView::entered, this, [this](const QModelIndex& cell) {
        const bool link = cell.column() == FModel->ColumnOf(QStringLiteral("Report")) && !FModel->DisplayText(cell.row(), cell.column()).isEmpty();
        FGrid->Table()->viewport()->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });
}

// Without a PRKey the call changes nothing, and the run shown before stays. With one, the sums
// start ungrouped even if Group By is ticked; the tick takes effect at the next Apply.
void TPF_PaymentSummary::VisitCatalogIntf(const TCatalog_ValuesPtr& values)
{
    if (!values || !values->Contains(QStringLiteral("PRKey")))
        return;
    FPRKey = values->Get(QStringLiteral("PRKey"))->AsVariant().AsInt64();
    Calculate(QString());
}

// The numbers are those of the Payment Type column: 1 cash, 2 cheque, 3 direct transfer. They have
// to agree with the switch in OpenReport, or a line would name one report and open another.
QString TPF_PaymentSummary::ReportName(int payType)
{
    switch (payType) {
    case 1:
        return LoadResString(rc_CoinageReport);
    case 2:
        return LoadResString(rc_ChequeListingReport);
    case 3:
        return LoadResString(rc_CreditBankReport);
    default:
        return QString();
    }
}

// Empties the rows before reading, so without a broker the grid ends up empty instead of keeping
// the last run's lines.
void TPF_PaymentSummary::Calculate(const QString& groupName)
{
    FRows->EmptyDataSet();
    if (const IDataSnapBrokerPtr broker = TAppSession::Broker()) {
        // Through the user's views: a user restricted to some employees sums
        // his employees only.
        const IDSPtr rows = ReadPaymentSummary(*broker, FPRKey, groupName);
        for (; !rows->Eof(); rows->Next()) {
            FRows->Append();
            // A line without a pay type counts as 0, for which ReportName gives no text. The null
            // itself still goes into the PayType field, so the grid does not show a made-up type.
            const int payType = rows->FieldByName(QStringLiteral("PayType"))->AsVariant().IsNull()
                ? 0
                : rows->FieldByName(QStringLiteral("PayType"))->AsInteger();
            FRows->SetValue(QStringLiteral("PayType"), rows->FieldByName(QStringLiteral("PayType"))->AsVariant());
            FRows->SetValue(QStringLiteral("PaymentMethod"), rows->FieldByName(QStringLiteral("PaymentMethod"))->AsVariant());
            for (const TPaymentSummaryGroup& g : PaymentSummaryGroups())
                FRows->SetValue(QLatin1String(g.Name), rows->FieldByName(QLatin1String(g.Name))->AsVariant());
            FRows->SetValue(QStringLiteral("TotalAmount"), rows->FieldByName(QStringLiteral("TotalAmount"))->AsVariant());
            FRows->SetValue(QStringLiteral("EmployeeCount"), TVariant(int(rows->FieldByName(QStringLiteral("EmployeeCount"))->AsInt64())));
            const QString report = ReportName(payType);
            // A line without a report holds null, not an empty text; its Report cell has nothing
            // to click.
            FRows->SetValue(QStringLiteral("Report"), report.isEmpty() ? TVariant() : TVariant(report));
            FRows->Post();
        }
    }
    FModel->Refresh();
    // At most the one column whose name equals groupName is shown. An empty name matches none, so
    // an ungrouped summary hides them all.
    for (const TPaymentSummaryGroup& g : PaymentSummaryGroups())
        FModel->SetColumnVisible(FModel->ColumnOf(QLatin1String(g.Name)), groupName == QLatin1String(g.Name));
}

// The list was filled with the groups' own names, so its text can be passed on as it stands.
// Ticking the box or picking another grouping recalculates nothing until this runs.
void TPF_PaymentSummary::ApplyClicked()
{
    Calculate(FGroupBy->isChecked() ? FGroupByList->currentText() : QString());
}

// Ticking selects the first grouping, so Apply has a name to work with; unticking clears the
// selection again.
void TPF_PaymentSummary::GroupByClicked()
{
    FGroupByList->setEnabled(FGroupBy->isChecked());
    FGroupByList->setCurrentIndex(FGroupBy->isChecked() ? 0 : -1);
}

// Takes the run from the form and the rest from the row. On a line grouped by branch with the
// value "HQ" the result is PRKey, PaymentMethod and a list holding "HQ" under the branch's Param
// name.
TCatalog_ValuesPtr TPF_PaymentSummary::ReportParams(int row) const
{
    const TCatalog_ValuesPtr params = TCatalog_Values::New();
    params->Add(QStringLiteral("PRKey"), TValueInt64::New(FPRKey));
    params->Add(QStringLiteral("PaymentMethod"), TValueString::New(FModel->Value(row, QStringLiteral("PaymentMethod")).AsString()));
    for (const TPaymentSummaryGroup& g : PaymentSummaryGroups()) {
        const TVariant value = FModel->Value(row, QLatin1String(g.Name));
        // Groupings that hold no value are passed over, and the first one with a value ends the
        // loop, so a report gets one grouping at the most.
        if (value.IsNull())
            continue;
        const IValueListPtr list = TValueList::New();
        list->Add(TValueString::New(value.AsString()));
        params->Add(QLatin1String(g.Param), list);
        break;
    }
    return params;
}

// Answers null, and opens nothing, for a row outside the grid or a pay type other than 1, 2 or 3;
// a missing pay type is read as 0 and falls there too.
TReportWindow* TPF_PaymentSummary::OpenReport(int row)
{
    if (row < 0 || row >= FModel->RowCount())
        return nullptr;
    IReportSetupPtr setup;
    switch (FModel->Value(row, QStringLiteral("PayType")).IsNull() ? 0 : FModel->Value(row, QStringLiteral("PayType")).AsInteger()) {
    case 1:
        setup = TSetup_Payroll::NewReport_Payroll_Coinage();
        break;
    case 2:
        setup = TSetup_Payroll::NewReport_Payroll_Cheque();
        break;
    case 3:
        setup = TSetup_Payroll::NewReport_Payroll_Credit();
        break;
    default:
        return nullptr;
    }
    // The line's values are the parameters: the report opens without its
    // parameter form and runs at once.
    const IReportSetupPtr direct = TReportSetup::New(QString(), setup->DataFormID(), setup->DataProcessorID(), setup->ReportID());
    const TCatalog_ValuesPtr params = ReportParams(row);
    // The window's id is made from everything that tells this line from another. Processor X, run
    // 12, method M1 and branch HQ give "X.12.M1.Branch.HQ", so the same report for another branch
    // has an id of its own.
    QStringList id { setup->DataProcessorID(), QString::number(FPRKey), params->AsString(QStringLiteral("PaymentMethod")) };
    // A parameter's name is used to find the grid column too. "Group" is the exception, as the
    // column is called HRGroup; a new grouping whose Param differs from its Name needs the same
    // treatment.
    for (const QString& name : params->Names())
        if (name != QLatin1String("PRKey") && name != QLatin1String("PaymentMethod"))
            id << name << FModel->DisplayText(row, FModel->ColumnOf(name == QLatin1String("Group") ? QStringLiteral("HRGroup") : name));
    return TReportWindow::NewReportWindow(id.join(u'.'), direct, params, TAppDocuments::Current(), true);
}
