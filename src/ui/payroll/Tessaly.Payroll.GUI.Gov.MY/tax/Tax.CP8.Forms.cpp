/*
 * Shows a year's tax statement by month, then one month by employee and pay-item type. The year
 * form supplies the Year parameter, and the months grid is built from the processor's "Parameter"
 * and "Main" data sets. Double-clicking a month opens a report window with that year and month,
 * whose detail form lists the employees above a breakdown of the current one. Both forms create
 * their own grid models, so each takes the model off its grid before deleting it.
 */
#include "Tax.CP8.Forms.h"

#include <map>

#include <QtCore/QLocale>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include "Grid.Model.h"
#include "Grid.View.h"
#include "Options.h"
#include "Payroll.Report.Groups.h"
#include "Payroll.ResStr.Reports.h"
#include "Payroll.ResStr.Trans.h"
#include "Report.Window.h"
#include "Payroll.MY.Processor.AddOn.h"

namespace {
const QString kCP8DetailReport = QLatin1String(rg_Tax_CP8_Detail);

// The statement's columns by their letters with what each holds; the PCB
// and zakat deducted as amounts.
TGridColumn CP8Amount(const char* field)
{
    // Each entry holds a caption and whether the amount is shown through ContribDeductionText. B3
    // and B5 have that flag set; B1, B2 and B4 do not. The map is static, so it is built once, on
    // the first call.
    static const std::map<QString, std::pair<const char*, bool>> captions { { "B1", { "B1\nRemuneration", false } },
        { "B2", { "B2\nRemuneration (PCB)", false } }, { "B3", { "B3\nPCB deducted", true } }, { "B4", { "B4\nPCB remitted", false } },
        { "B5", { "B5\nZakat", true } } };
    TGridColumn c;
    c.FieldName = QLatin1String(field);
    const auto it = captions.find(c.FieldName);
    // A field that is not in the map still gets a usable column, headed by its own name and
    // without the deduction text.
    c.Caption = it == captions.end() ? c.FieldName : QString::fromUtf8(it->second.first);
    if (it != captions.end() && it->second.second)
        c.Text = ContribDeductionText();
    c.ReadOnly = true;
    c.DisplayFormat = TDisplayFormat::Amount();
    c.NullAsZero = true;
    c.Footer = TGridFooterKind::Sum;
    return c;
}

// The pay-item types as the breakdown names them.
std::vector<TGridChoice> CP8Types()
{
    // The table holds the address of each resource string, and the text is loaded anew on every
    // call. "WA" is thus the stored value and the text of rc_Wages what is shown for it.
    const std::pair<const char*, const TResStr*> types[] = { { "WA", &rc_Wages }, { "AL", &rc_Allowance }, { "OT", &rc_Overtime },
        { "CO", &rc_Commission }, { "PL", &rc_PaidLeave }, { "DT", &rc_DirectorFees }, { "BO", &rc_Bonus }, { "DE", &rc_Deduction },
        { "UL", &rc_UnpaidLeave }, { "TB", &rc_TaxBenefit }, { "PC", &rc_PCBNormal }, { "PA", &rc_PCBAdditional }, { "PB", &rc_PCBBonus },
        { "PD", &rc_PCBDirector }, { "ZA", &rc_Zakat }, { "RC", &rc_Compensation } };
    std::vector<TGridChoice> choices;
    for (const auto& [value, text] : types)
        choices.push_back({ TVariant(QString::fromLatin1(value)), LoadResString(*text), QIcon() });
    return choices;
}
} // namespace

// ---------------------------------------------------------------- parameters

TTaxYearPF::TTaxYearPF(QWidget* owner, const QString& caption)
    : QWidget(owner)
{
    setWindowTitle(caption);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 4, 4, 4);
    g->setColumnStretch(2, 1);
    FYear = new QSpinBox(this);
    FYear->setObjectName(QStringLiteral("edYear"));
    // Set before the value, since a new QSpinBox ends at 99 and would clamp the working year to
    // that.
    FYear->setRange(TPayrollProcessorFactory::FirstPayYear, TPayrollProcessorFactory::LastPayYear);
    FYear->setMinimumWidth(90);
    FYear->setValue(TAppSession::WorkingDate().ToDate().year());
    auto* label = new QLabel(QStringLiteral("Year:"), this);
    label->setObjectName(QStringLiteral("lbYear"));
    g->addWidget(label, 0, 0, Qt::AlignRight);
    g->addWidget(FYear, 0, 1, Qt::AlignLeft);
}

std::vector<std::pair<QString, IValuePtr>> TTaxYearPF::GetDataParams()
{
    return { { QStringLiteral("Year"), TValueInteger::New(FYear->value()) } };
}

TPF_Tax_CP8::TPF_Tax_CP8(QWidget* owner)
    : TTaxYearPF(owner, QStringLiteral("Income Tax CP 8"))
{
    setObjectName(QStringLiteral("PF_Tax_CP8"));
}

// ---------------------------------------------------------------- months

TDF_Tax_CP8::TDF_Tax_CP8(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("DF_Tax_CP8"));
    setWindowTitle(QStringLiteral("Income Tax CP 8"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gvMain"));
    FGrid->SetColumnsFitWidth(true);
    v->addWidget(FGrid, 1);
    auto* hint = new QLabel(QStringLiteral("Double-click a month to see it by employee."), this);
    hint->setContentsMargins(6, 2, 6, 4);
    v->addWidget(hint);
    // The signal belongs to the table view and not to the model, so this one connection goes on
    // working each time Visit_DataProcessor puts in a new model.
    connect(FGrid->Table(), &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex& index) { TDialogs::Guard([this, index] { OpenMonth(index.row()); }); });
}

TDF_Tax_CP8::~TDF_Tax_CP8()
{
    // The grid is a child widget and is destroyed only after this body, in the QWidget destructor,
    // so it must let go of the model first.
    FGrid->SetModel(nullptr);
    delete FModel;
}

void TDF_Tax_CP8::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    FGrid->SetModel(nullptr);
    delete FModel;
    // Cleared at once because the lookups below may raise: a stale pointer would be deleted a
    // second time by the destructor, and OpenMonth would read through it.
    FModel = nullptr;
    TDataItems& items = processor->GetDataItems();
    const IMemDataSetPtr parameter = items.Get(QStringLiteral("Parameter"));
    parameter->First();
    // The year is taken from the processor's result and kept, so that a month opened later belongs
    // to the year on display.
    FYear = parameter->FieldByName(QStringLiteral("Year"))->AsInteger();
    TGridColumns columns;
    TGridColumn month;
    month.FieldName = QStringLiteral("Mth");
    month.Caption = QStringLiteral("Month");
    month.ReadOnly = true;
    // Only the display is a name, in English whatever the system's language: the value 3 shows as
    // March. OpenMonth can therefore still read the cell as a number.
    for (int m = 1; m <= 12; ++m)
        month.Choices.push_back({ TVariant(m), QLocale(QLocale::English).standaloneMonthName(m), QIcon() });
    columns.push_back(month);
    for (const char* b : { "B1", "B2", "B3", "B4", "B5" })
        columns.push_back(CP8Amount(b));
    // The receipt number is set up by hand because CP8Amount would give it an amount format and a
    // summed footer.
    TGridColumn b6;
    b6.FieldName = QStringLiteral("B6");
    b6.Caption = QStringLiteral("B6\nReceipt No.");
    b6.ReadOnly = true;
    columns.push_back(b6);
    FModel = new TDataSetGridModel(items.Get(QStringLiteral("Main")));
    FModel->SetReadOnly(true);
    FModel->SetColumns(columns);
    FGrid->SetModel(FModel);
}

TReportWindow* TDF_Tax_CP8::OpenMonth(int row)
{
    // Returns null before any data has been loaded and for a row outside the grid, including the
    // -1 that an invalid model index gives.
    if (!FModel || row < 0 || row >= FModel->RowCount())
        return nullptr;
    // The month is read from the row's Mth value and not worked out from the row's position, so it
    // holds for any order or number of rows.
    const int month = FModel->Value(row, FModel->ColumnOf(QStringLiteral("Mth"))).AsInteger();
    const auto params = TCatalog_Values::New();
    params->Add(QStringLiteral("Year"), TValueInteger::New(FYear));
    params->Add(QStringLiteral("Month"), TValueInteger::New(month));
    return TReportWindow::NewReportWindow(kCP8DetailReport,
        TReportSetup::New(QString(), QStringLiteral("Tax.CP8.Detail.DF"), QStringLiteral("Tax.CP8.Detail.DP"), kCP8DetailReport), params, nullptr, true);
}

// ---------------------------------------------------------------- one month

TDF_Tax_CP8_Detail::TDF_Tax_CP8_Detail(QWidget* owner)
    : TContribDF(owner, QStringLiteral("Tax CP8 Detail"),
          { { "Employee", "Employee", false, false }, { "B1", "B1", true }, { "B2", "B2", true }, { "B3", "B3", true }, { "B5", "B5", true } },
          QStringLiteral("Employee"), false)
{
    setObjectName(QStringLiteral("DF_Tax_CP8_Detail"));
    FDetail = new TGridView(this);
    FDetail->setObjectName(QStringLiteral("gvRestrictedDetail"));
    FDetail->SetColumnsFitWidth(true);
    FDetail->setMinimumHeight(220);
    // The layout is the one the base constructor has already made; adding to it puts the breakdown
    // after the main grid's part.
    layout()->addWidget(FDetail);
    // The smallest the breakdown can be read at.
    setMinimumSize(640, 480);
}

TDF_Tax_CP8_Detail::~TDF_Tax_CP8_Detail()
{
    // This runs before the base class is torn down, so the breakdown's model is gone while the
    // base's own members still stand.
    FDetail->SetModel(nullptr);
    delete FDetailModel;
}

void TDF_Tax_CP8_Detail::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    // The old breakdown is taken down before the base moves on to the new processor, because its
    // model reads a data set of the old one.
    ShowDetailOf(-1);
    TContribDF::Visit_DataProcessor(processor);
    if (!Model())
        return;
    // Connected after the base has loaded, because a Qt view gets a new selection model whenever
    // its model is set; a connection made earlier would listen to the old one.
    connect(Grid()->Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) { ShowDetailOf(current.isValid() ? current.row() : -1); });
    // The signal reports only later changes, so the row that is current after loading is shown by
    // hand. With no employees, -1 leaves the breakdown empty.
    ShowDetailOf(Model()->RowCount() > 0 ? Grid()->CurrentRow() : -1);
}

// Rebuilds the breakdown from nothing on each call. The old model goes first, so -1, a row out of
// range or a missing "Detail" data set all end with an empty grid.
void TDF_Tax_CP8_Detail::ShowDetailOf(int row)
{
    FDetail->SetModel(nullptr);
    delete FDetailModel;
    FDetailModel = nullptr;
    const IMemDataSetPtr detail = DataProcessor() ? DataProcessor()->GetDataItems().Find(QStringLiteral("Detail")) : nullptr;
    if (!detail || row < 0 || !Model() || row >= Model()->RowCount())
        return;
    // The types follow the employee row the main rows stand on.
    Model()->Rows()->SetRecNo(Model()->SourceRow(row));
    // Created only after the main rows have moved to the employee, so the model starts out on that
    // employee's types and not on those of the row before.
    FDetailModel = new TDataSetGridModel(detail);
    TGridColumns columns;
    TGridColumn type;
    type.FieldName = QStringLiteral("PIType");
    type.Caption = QStringLiteral("Type");
    type.ReadOnly = true;
    type.Choices = CP8Types();
    columns.push_back(type);
    for (const char* b : { "B1", "B2", "B3", "B5" })
        columns.push_back(CP8Amount(b));
    FDetailModel->SetColumns(columns);
    FDetailModel->SetReadOnly(true);
    FDetail->SetModel(FDetailModel);
}
