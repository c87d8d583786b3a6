#include "PendingPayrollListing.PF.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>

#include "Options.h"
#include "Payroll.Report.Groups.h"
#include "Payroll.Report.Params.h"
#include "Payroll.ResStr.Menu.h"
#include "Date.Edit.h"

namespace {
// The report types in the order they are offered: the text and the name of
// the kind's data form and processor (none: every kind).
const std::pair<const TResStr*, const char*> kPendingListingTypes[] = {
    { &rc_Pending_Payroll, nullptr },
    { &rc_Pending_Wages, "Wages" },
    { &rc_Pending_Allowance, "Allowance" },
    { &rc_Pending_Overtime, "Overtime" },
    { &rc_Pending_Commission, "Commission" },
    { &rc_Pending_Claim, "Claim" },
    { &rc_Pending_PaidLeave, "PaidLeave" },
    { &rc_Pending_Director, "Director" },
    { &rc_Pending_Bonus, "Bonus" },
    { &rc_Pending_AdvancePaid, "AdvancePaid" },
    { &rc_Pending_Compensation, "Compensation" },
    { &rc_Pending_Loan, "Loan" },
    { &rc_Pending_Deduction, "Deduction" },
    { &rc_Pending_CP38, "CP38" },
    { &rc_Pending_UnpaidLeave, "UnpaidLeave" },
    { &rc_Pending_AdvanceDeduct, "AdvanceDeduct" },
    { &rc_Pending_TaxBenefit, "TaxBenefit" },
    { &rc_Pending_OptionalTaxRelief, "TaxDeduction" },
};

const std::vector<TPayrollReportItem> kPendingListingSortItems = { { "PostDate", "Date" }, { "Employee", "Employee" },
    { "Name", "Employee Name" }, { "Branch", "Branch" }, { "Department", "Department" }, { "HRGroup", "HR Group" }, { "Category", "Category" },
    { "Project", "Project" }, { "Job", "Job" }, { "Task", "Task" } };
} // namespace

TPF_PendingPayrollListing::TPF_PendingPayrollListing(QWidget* owner)
    : QWidget(owner)
{
    setWindowTitle(QStringLiteral("Pending Payroll Listing"));
    QGridLayout* grid = NewPayrollReportGrid(this);
    // 1. The working date's month.
    FSelectDate = new QCheckBox(QStringLiteral("Date"), this);
    FSelectDate->setObjectName(QStringLiteral("edSelectDate"));
    FSelectDate->setChecked(true);
    const QDate month = PayrollReportWorkingMonth();
    FDateFrom = new TDateEdit(month, this);
    FDateFrom->setObjectName(QStringLiteral("edDateFrom"));
    FDateTo = new TDateEdit(month.addMonths(1).addDays(-1), this);
    FDateTo->setObjectName(QStringLiteral("edDateTo"));
    for (QDateEdit* e : { FDateFrom, FDateTo }) {
        e->setDisplayFormat(TDisplayFormat::Date());
        e->setCalendarPopup(true);
    }
    connect(FSelectDate, &QCheckBox::toggled, this, [this](bool on) {
        FDateFrom->setEnabled(on);
        FDateTo->setEnabled(on);
    });
    // 2. The sort list.
    FSort = NewPayrollReportList(this, QStringLiteral("edSort"), kPendingListingSortItems, false, 4);
    // 3. The eight selections.
    FLookups = std::make_unique<TPayrollReportLookups>(this);
    // 4.-5. The report types.
    FReportType = new QComboBox(this);
    FReportType->setObjectName(QStringLiteral("edReportType"));
    for (const auto& [text, name] : kPendingListingTypes) {
        const QString caption = LoadResString(*text);
        const QString kind = name ? QLatin1String(name) + u'.' : QString();
        FServices.Add(caption,
            TReportSetup::New(QString(), QStringLiteral("PendingPayrollListing.%1DF").arg(kind), QStringLiteral("PendingPayrollListing.%1DP").arg(kind),
                QLatin1String(rg_PendingPayrollListing)));
        FReportType->addItem(caption);
    }
    FReportType->setMaxVisibleItems(FReportType->count());
    FReportType->setCurrentIndex(0);

    const auto label = [this](const QString& text, bool top = false) { return NewPayrollReportLabel(this, text, top); };
    grid->addWidget(label(QStringLiteral("Report:")), 0, 0);
    grid->addWidget(FReportType, 0, 1);
    auto* dates = new QHBoxLayout();
    dates->addWidget(FDateFrom);
    dates->addWidget(new QLabel(QStringLiteral("to"), this));
    dates->addWidget(FDateTo);
    dates->addStretch(1);
    auto* dateBox = new QHBoxLayout();
    dateBox->addStretch(1);
    dateBox->addWidget(FSelectDate);
    grid->addLayout(dateBox, 0, 2);
    grid->addLayout(dates, 0, 3);
    FLookups->Place(*grid, 1, 0);
    grid->addWidget(label(QStringLiteral("Sort By:"), true), 5, 0);
    grid->addWidget(FSort, 5, 1, 1, 3, Qt::AlignLeft);
    // Compact at the top, whatever room the window gives.
    grid->setRowStretch(6, 1);
    setObjectName(QStringLiteral("PF_PendingPayrollListing"));
}

TPF_PendingPayrollListing::~TPF_PendingPayrollListing() = default;

void TPF_PendingPayrollListing::OnGetReportSetup(IReportSetupPtr& setup)
{
    if (const IReportSetupPtr chosen = ReportSetup(FReportType->currentText()))
        setup = chosen;
}

std::vector<std::pair<QString, IValuePtr>> TPF_PendingPayrollListing::GetDataParams()
{
    std::vector<std::pair<QString, IValuePtr>> params;
    params.emplace_back(QStringLiteral("SelectDate"), TValueBoolean::New(FSelectDate->isChecked()));
    params.emplace_back(QStringLiteral("DateFrom"), TValueDate::New(TDateTime::FromDate(FDateFrom->date())));
    params.emplace_back(QStringLiteral("DateTo"), TValueDate::New(TDateTime::FromDate(FDateTo->date())));
    for (auto& p : FLookups->Params())
        params.push_back(std::move(p));
    params.emplace_back(QStringLiteral("SortBy"), TValueString::New(PayrollReportListNames(*FSort, false)));
    params.emplace_back(QStringLiteral("ReportType"), TValueString::New(FReportType->currentText()));
    return params;
}

TMultiLookupEdit* TPF_PendingPayrollListing::Lookup(const QString& componentName) const
{
    return FLookups->Lookup(componentName);
}
