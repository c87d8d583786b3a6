/*
 * Builds the parameter panel of the yearly report and turns its widgets into named values. The
 * constructor creates and places the widgets; VisitCatalogIntf lets the opener preset the year,
 * and SetLookupValue passes values on to the shared lookup group. GetDataParams reads the widgets
 * when it is called, so it returns what the form shows at that moment.
 */
#include "Payroll.Yearly.Individual.PF.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>

#include "Payroll.Report.Params.h"
#include "Payroll.MY.Processor.AddOn.h"

namespace {
const std::vector<TPayrollReportItem> kIndividualSortItems = { { "Code", "Employee" }, { "Name", "Employee Name" }, { "Branch", "Branch" },
    { "Department", "Department" }, { "HRGroup", "HR Group" }, { "Category", "Category" } };
} // namespace

TPF_PayrollYearly_Individual::TPF_PayrollYearly_Individual(QWidget* owner)
    : QWidget(owner)
{
    setWindowTitle(QStringLiteral("Payroll Yearly Individual Report"));
    QGridLayout* grid = NewPayrollReportGrid(this);
    FYear = new QSpinBox(this);
    FYear->setObjectName(QStringLiteral("edYear"));
    FYear->setRange(TPayrollProcessorFactory::FirstPayYear, TPayrollProcessorFactory::LastPayYear);
    // The range has to be set first: a new spin box ends at 99 and would cut a year down to that.
    FYear->setValue(PayrollReportWorkingYear());
    FMonth = new QSpinBox(this);
    FMonth->setObjectName(QStringLiteral("edMonth"));
    FMonth->setRange(1, 12);
    // With 12 the twelve months ending here are the calendar year, January to December; 3 would
    // begin with April of the year before.
    FMonth->setValue(12);
    FMergeReport = new QCheckBox(QStringLiteral("Merge Report"), this);
    FMergeReport->setObjectName(QStringLiteral("edMergeReport"));
    FLookups = std::make_unique<TPayrollReportLookups>(this);
    FSortBy = NewPayrollReportList(this, QStringLiteral("edSort"), kIndividualSortItems, true, 2);
    const auto label = [this](const QString& text, bool top = false) { return NewPayrollReportLabel(this, text, top); };
    grid->addWidget(label(QStringLiteral("Year:")), 0, 0);
    auto* period = new QHBoxLayout();
    period->addWidget(FYear);
    period->addSpacing(8);
    period->addWidget(new QLabel(QStringLiteral("Month:"), this));
    period->addWidget(FMonth);
    period->addSpacing(12);
    period->addWidget(FMergeReport);
    period->addStretch(1);
    grid->addLayout(period, 0, 1, 1, 3);
    // The lookups start at row 1 and the sort list sits at row 5, so rows 1 to 4 are theirs; a
    // taller lookup group needs the rows below moved.
    FLookups->Place(*grid, 1, 0);
    grid->addWidget(label(QStringLiteral("Sort By:"), true), 5, 0);
    grid->addWidget(FSortBy, 5, 1, 1, 3, Qt::AlignLeft);
    // Compact at the top, whatever room the window gives.
    grid->setRowStretch(6, 1);
    setObjectName(QStringLiteral("PF_PayrollYearly_Individual"));
    FDropTarget = new TDragDropTarget(this);
}

// Defined here because the unique_ptr must see the whole of TPayrollReportLookups to delete it,
// and the header only declares that class.
TPF_PayrollYearly_Individual::~TPF_PayrollYearly_Individual() = default;

void TPF_PayrollYearly_Individual::VisitCatalogIntf(const TCatalog_ValuesPtr& values)
{
    PayrollReportOpeningYear(*FYear, values);
}

std::vector<std::pair<QString, IValuePtr>> TPF_PayrollYearly_Individual::GetDataParams()
{
    // The lookups' parameters come first and the form's own four are appended. The names are plain
    // strings, so a renamed one must be changed where it is read as well.
    std::vector<std::pair<QString, IValuePtr>> params = FLookups->Params();
    params.emplace_back(QStringLiteral("Year"), TValueInteger::New(FYear->value()));
    params.emplace_back(QStringLiteral("Month"), TValueInteger::New(FMonth->value()));
    params.emplace_back(QStringLiteral("SortBy"), TValueString::New(PayrollReportListNames(*FSortBy, true)));
    params.emplace_back(QStringLiteral("MergeReport"), TValueBoolean::New(FMergeReport->isChecked()));
    return params;
}

TMultiLookupEdit* TPF_PayrollYearly_Individual::Lookup(const QString& componentName) const
{
    return FLookups->Lookup(componentName);
}

void TPF_PayrollYearly_Individual::SetLookupValue(const QString& lookupName, const QStringList& values)
{
    FLookups->SetLookupValue(lookupName, values);
}
