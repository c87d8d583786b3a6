#include "Payroll.Yearly.PF.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>

#include "Payroll.Report.Groups.h"
#include "Payroll.Report.Params.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.ResStr.Reports.h"
#include "Payroll.MY.Processor.AddOn.h"

namespace {
// The report types in the order they are offered: the caption (or its
// message) and the name of its data form and processor.
struct TYearlyReportType {
    const char* Caption;
    const TResStr* Message;
    const char* Name;
};
const TYearlyReportType kYearlyReportTypes[] = {
    { "Yearly Wages", nullptr, "Wages" },
    { "Yearly Allowance", nullptr, "Allowance" },
    { "Yearly Overtime", nullptr, "Overtime" },
    { "Yearly Commission", nullptr, "Commission" },
    { "Yearly Claim", nullptr, "Claim" },
    { "Yearly Paid Leave", nullptr, "PaidLeave" },
    { "Yearly Bonus", nullptr, "Bonus" },
    { "Yearly Director", nullptr, "Director" },
    { "Yearly Advance Paid", nullptr, "AdvancePaid" },
    { nullptr, &rc_YearlyEmploymentLossCompensation, "Compensation" },
    { "Yearly Loan", nullptr, "Loan" },
    { "Yearly Deduction", nullptr, "Deduction" },
    { "Yearly CP38", nullptr, "CP38" },
    { "Yearly Unpaid Leave", nullptr, "UnpaidLeave" },
    { "Yearly Advance Deduct", nullptr, "AdvanceDeduct" },
    { "Yearly Tax Benefit", nullptr, "TaxBenefit" },
    { nullptr, &rc_YearlyOptionalTaxRelief, "TaxDeduction" },
    { "Yearly PCB", nullptr, "PCB" },
    { "Yearly Employee EPF", nullptr, "EPF.Employee" },
    { "Yearly Employer EPF", nullptr, "EPF.Employer" },
    { "Yearly Employee SOCSO", nullptr, "SOCSO.Employee" },
    { "Yearly Employer SOCSO", nullptr, "SOCSO.Employer" },
    { "Yearly Employee EIS", nullptr, "EIS.Employee" },
    { "Yearly Employer EIS", nullptr, "EIS.Employer" },
    { nullptr, &rc_YearlyGrossPay, "GrossPay" },
    { nullptr, &rc_YearlyGrossDeduct, "GrossDeduct" },
    { "Yearly Gross Net Pay", nullptr, "GrossNetPay" },
    { "Yearly Adjustment", nullptr, "Adjustment" },
    { "Yearly Net Pay", nullptr, "NetPay" },
    { "Yearly HRDF", nullptr, "HRDF" },
};

const std::vector<TPayrollReportItem> kYearlyGroupItems = { { "Employee", "Employee", true }, { "Branch", "Branch" },
    { "Department", "Department" }, { "HRGroup", "HR Group" }, { "Category", "Category" }, { "Project", "Project" }, { "Job", "Job" },
    { "Task", "Task" } };
} // namespace

TPF_PayrollYearly::TPF_PayrollYearly(QWidget* owner)
    : QWidget(owner)
{
    setWindowTitle(QStringLiteral("Payroll Yearly Report"));
    QGridLayout* grid = NewPayrollReportGrid(this);
    const auto label = [this](const QString& text, bool top = false) { return NewPayrollReportLabel(this, text, top); };
    // 1. The grouping list.
    FGroupBy = NewPayrollReportList(this, QStringLiteral("edGroupSort"), kYearlyGroupItems, true);
    // 2. The eight selections.
    FLookups = std::make_unique<TPayrollReportLookups>(this);
    // 3.-4. One setup per type, offered in the order they are added.
    FReportType = new QComboBox(this);
    FReportType->setObjectName(QStringLiteral("edReportType"));
    for (const auto& t : kYearlyReportTypes) {
        const QString caption = t.Caption ? QLatin1String(t.Caption) : LoadResString(*t.Message);
        const QString name = QLatin1String(t.Name);
        FServiceList.Add(caption,
            TReportSetup::New(QString(), QStringLiteral("Payroll.Yearly.%1.DF").arg(name), QStringLiteral("Payroll.Yearly.%1.DP").arg(name),
                QLatin1String(rg_Payroll_Yearly)));
        FReportType->addItem(caption);
    }
    FReportType->setMaxVisibleItems(FReportType->count());
    FReportType->setCurrentIndex(0);
    FYear = new QSpinBox(this);
    FYear->setObjectName(QStringLiteral("edYear"));
    FYear->setRange(TPayrollProcessorFactory::FirstPayYear, TPayrollProcessorFactory::LastPayYear);
    FYear->setValue(PayrollReportWorkingYear());
    FMonth = new QSpinBox(this);
    FMonth->setObjectName(QStringLiteral("edMonth"));
    FMonth->setRange(1, 12);
    FMonth->setValue(12);
    FExcludeAdvance = new QCheckBox(QStringLiteral("Exclude Advance"), this);
    FExcludeAdvance->setObjectName(QStringLiteral("edExcludeAdvance"));

    grid->addWidget(label(QStringLiteral("Report:")), 0, 0);
    grid->addWidget(FReportType, 0, 1);
    auto* period = new QHBoxLayout();
    period->addWidget(FYear);
    period->addSpacing(8);
    period->addWidget(new QLabel(QStringLiteral("Month:"), this));
    period->addWidget(FMonth);
    period->addSpacing(12);
    period->addWidget(FExcludeAdvance);
    period->addStretch(1);
    grid->addWidget(label(QStringLiteral("Year:")), 0, 2);
    grid->addLayout(period, 0, 3);
    FLookups->Place(*grid, 1, 0);
    grid->addWidget(label(QStringLiteral("Group By:"), true), 5, 0);
    grid->addWidget(FGroupBy, 5, 1, 1, 3, Qt::AlignLeft);
    // Compact at the top, whatever room the window gives.
    grid->setRowStretch(6, 1);
    connect(FReportType, &QComboBox::currentIndexChanged, this, [this] { ReportTypeChanged(); });
    ReportTypeChanged();
    // 5. The drag-and-drop actions name the form after its class without
    // the leading T.
    setObjectName(QStringLiteral("PF_PayrollYearly"));
    FDropTarget = new TDragDropTarget(this);
}

TPF_PayrollYearly::~TPF_PayrollYearly() = default;

bool TPF_PayrollYearly::TakesExcludeAdvance() const
{
    const QString text = FReportType->currentText();
    return text == LoadResString(rc_YearlyGrossPay) || text == LoadResString(rc_YearlyGrossDeduct);
}

void TPF_PayrollYearly::ReportTypeChanged()
{
    FExcludeAdvance->setVisible(TakesExcludeAdvance());
}

void TPF_PayrollYearly::OnGetReportSetup(IReportSetupPtr& setup)
{
    if (const IReportSetupPtr chosen = ReportSetup(FReportType->currentText()))
        setup = chosen;
}

void TPF_PayrollYearly::VisitCatalogIntf(const TCatalog_ValuesPtr& values)
{
    PayrollReportOpeningYear(*FYear, values);
}

std::vector<std::pair<QString, IValuePtr>> TPF_PayrollYearly::GetDataParams()
{
    std::vector<std::pair<QString, IValuePtr>> params = FLookups->Params();
    params.emplace_back(QStringLiteral("Year"), TValueInteger::New(FYear->value()));
    params.emplace_back(QStringLiteral("Month"), TValueInteger::New(FMonth->value()));
    params.emplace_back(QStringLiteral("ReportType"), TValueString::New(FReportType->currentText()));
    params.emplace_back(QStringLiteral("GroupBy"), TValueString::New(PayrollReportListNames(*FGroupBy, true)));
    params.emplace_back(QStringLiteral("SortBy"), TValueString::New(PayrollReportListNames(*FGroupBy, false)));
    if (TakesExcludeAdvance())
        params.emplace_back(QStringLiteral("ExcludeAdvance"), TValueBoolean::New(FExcludeAdvance->isChecked()));
    return params;
}

TMultiLookupEdit* TPF_PayrollYearly::Lookup(const QString& componentName) const
{
    return FLookups->Lookup(componentName);
}

void TPF_PayrollYearly::SetLookupValue(const QString& lookupName, const QStringList& values)
{
    FLookups->SetLookupValue(lookupName, values);
}
