/*
 * Lays out the parameter forms of the two summaries and turns what the user picks into the
 * parameters and the report setup of a run. The base constructor places the runs, the report, the
 * selections and the group list; each member's constructor then adds its own controls beside that
 * list. The opener's run arrives through VisitCatalogIntf and is kept as text, so that
 * GetDataParams can send it even when the run lookup could not be made. GetDataParams sends the
 * chosen report's text, while OnGetReportSetup uses its index.
 */
#include "Payroll.Summary.PF.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>

#include "App.Session.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Session.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Report.Templates.h"
#include "Payroll.ResStr.Reports.h"
#include "ResourceString.h"

namespace {
// The first of each pair is the name sent in "GroupBy" and "SortBy", the second its caption. The
// names must match the Group names of the data form's column table, or the ticked column stays
// hidden: "HRGroup" is sent although the list reads "Group".
const std::vector<std::pair<QString, QString>> kSummaryGroupItems = { { "Employee", "Employee" }, { "Branch", "Branch" },
    { "Department", "Department" }, { "HRGroup", "Group" }, { "Category", "Category" }, { "Project", "Project" }, { "Job", "Job" },
    { "Task", "Task" } };
// Caption and the value sent in "PayType". The boxes are made in this order, so PayType(0) is the
// "Cash" box, whose value is 1.
const std::pair<const char*, int> kSummaryPayTypes[] = { { "Cash", 1 }, { "Cheque", 2 }, { "Direct Transfer", 3 } };

// Name only refers to the message entry; its text is loaded when SummaryReportsOf runs.
struct TSummaryReportRow {
    const TResStr& Name;
    const char* DataForm;
    const char* DataProcessor;
};

std::vector<TPayrollSummaryReport> SummaryReportsOf(std::initializer_list<TSummaryReportRow> rows)
{
    std::vector<TPayrollSummaryReport> out;
    for (const auto& r : rows)
        out.push_back({ LoadResString(r.Name), QLatin1String(r.DataForm), QLatin1String(r.DataProcessor) });
    return out;
}
} // namespace

std::vector<TPayrollSummaryReport> TPF_PayrollSummary::SummaryReports()
{
    // The order is that of the "Report" box, and the first row is the report a new form starts on.
    return SummaryReportsOf({
        { rc_PayrollSummary, "Payroll.Summary2.DF", "Payroll.Summary2.DP" },
        { rc_WagesSummary, "Payroll.Summary2.Wages.DF", "Payroll.Summary2.Wages.DP" },
        { rc_AllowanceSummary, "Payroll.Summary2.Allowance.DF", "Payroll.Summary2.Allowance.DP" },
        { rc_OvertimeSummary, "Payroll.Summary2.Overtime.DF", "Payroll.Summary2.Overtime.DP" },
        { rc_CommissionSummary, "Payroll.Summary2.Commission.DF", "Payroll.Summary2.Commission.DP" },
        { rc_ClaimSummary, "Payroll.Summary2.Claim.DF", "Payroll.Summary2.Claim.DP" },
        { rc_PaidLeaveSummary, "Payroll.Summary2.PaidLeave.DF", "Payroll.Summary2.PaidLeave.DP" },
        { rc_DeductionSummary, "Payroll.Summary2.Deduction.DF", "Payroll.Summary2.Deduction.DP" },
        { rc_UnpaidLeaveSummary, "Payroll.Summary2.UnpaidLeave.DF", "Payroll.Summary2.UnpaidLeave.DP" },
        { rc_TaxBenefitSummary, "Payroll.Summary2.TaxBenefit.DF", "Payroll.Summary2.TaxBenefit.DP" },
        { rc_TaxDeductionSummary, "Payroll.Summary2.TaxDeduction.DF", "Payroll.Summary2.TaxDeduction.DP" },
        { rc_ContributionSummary, "Payroll.Summary2.Contribution.DF", "Payroll.Summary2.Contribution.DP" },
    });
}

std::vector<TPayrollSummaryReport> TPF_PayrollSummary_Workunit::WorkUnitReports()
{
    return SummaryReportsOf({
        { rc_WorkUnitSummary, "WorkUnit.Summary.DF", "WorkUnit.Summary.DP" },
        { rc_WagesWorkUnitSummary, "WorkUnit.Summary.Wages.DF", "WorkUnit.Summary.Wages.DP" },
        { rc_AllowanceWorkUnitSummary, "WorkUnit.Summary.Allowance.DF", "WorkUnit.Summary.Allowance.DP" },
        { rc_OvertimeWorkUnitSummary, "WorkUnit.Summary.Overtime.DF", "WorkUnit.Summary.Overtime.DP" },
        { rc_CommissionWorkUnitSummary, "WorkUnit.Summary.Commission.DF", "WorkUnit.Summary.Commission.DP" },
        { rc_DeductionWorkUnitSummary, "WorkUnit.Summary.Deduction.DF", "WorkUnit.Summary.Deduction.DP" },
    });
}

TPayrollSummaryPF::TPayrollSummaryPF(QWidget* owner, const QString& caption, const QString& formName, std::vector<TPayrollSummaryReport> reports,
    QString reportGroup)
    : TPayrollReportPF(owner, caption, formName, true)
    , FReports(std::move(reports))
    , FReportGroup(std::move(reportGroup))
{
    // With no broker, or no lookup, the edit stays bare; the methods below ask FProcess->Form()
    // before they use it and otherwise work from FOpenedKeys.
    const auto broker = TAppSession::Broker();
    FProcess = new TMultiLookupEdit(this);
    FProcess->setObjectName(QStringLiteral("edProcess"));
    if (broker) {
        try {
            if (const auto lp = TLookupFactory::NewLP(QStringLiteral("Payroll.Process.LP")))
                FProcess->SetLookup(lp, broker);
        } catch (const std::exception&) {
            // Without the lookups' package the runs come from the opener.
        }
    }
    Grid()->addWidget(NewLabel(QStringLiteral("Process:")), 0, 0);
    Grid()->addWidget(FProcess, 0, 1);
    FReport = new QComboBox(this);
    FReport->setObjectName(QStringLiteral("edReport"));
    // Added in the order of FReports: OnGetReportSetup takes the box's index as the index into
    // that vector.
    for (const TPayrollSummaryReport& r : FReports)
        FReport->addItem(r.Name);
    FReport->setCurrentIndex(0);
    Grid()->addWidget(NewLabel(QStringLiteral("Report:")), 0, 2);
    Grid()->addWidget(FReport, 0, 3);
    // The selections take rows 1 to 4, which is why the group list and PlaceBesideGroups use row
    // 5.
    AddSelections(1);
    FGroupBy = NewCheckList(QStringLiteral("edGroup"), kSummaryGroupItems, { QStringLiteral("Employee") });
    Grid()->addWidget(NewLabel(QStringLiteral("Group By:"), true), 5, 0);
    Grid()->addWidget(FGroupBy, 5, 1);
}

// For a member's constructor, once the base has built the grid. There is one cell to give, so a
// second call would put its control on top of the first.
void TPayrollSummaryPF::PlaceBesideGroups(const QString& label, QWidget* widget)
{
    Grid()->addWidget(NewLabel(label, true), 5, 2);
    Grid()->addWidget(widget, 5, 3, Qt::AlignTop);
}

void TPayrollSummaryPF::PlaceBesideGroups(const QString& label, QLayout* layout)
{
    Grid()->addWidget(NewLabel(label, true), 5, 2);
    Grid()->addLayout(layout, 5, 3, Qt::AlignTop);
}

void TPayrollSummaryPF::VisitCatalogIntf(const TCatalog_ValuesPtr& values)
{
    if (!values || !values->Contains(QStringLiteral("PRKey")))
        return;
    const QString key = values->Get(QStringLiteral("PRKey"))->AsString();
    FOpenedKeys = { key };
    if (FProcess->Form()) {
        FProcess->Refresh();
        FProcess->SetValues(FOpenedKeys);
    }
}

std::vector<std::pair<QString, IValuePtr>> TPayrollSummaryPF::GetDataParams()
{
    std::vector<std::pair<QString, IValuePtr>> params;
    AddSelectionParams(params);
    // The runs chosen, else the opener's; a key that is no number is none.
    const QStringList keys = FProcess->Form() ? FProcess->Values() : FOpenedKeys;
    const IValueListPtr runs = TValueList::New();
    for (const QString& key : keys) {
        bool ok = false;
        // "15" goes in as 15; "15a" or an empty key leaves ok false and is passed over. With no
        // key left, "PRKey" is still sent, as an empty list.
        const qlonglong k = key.toLongLong(&ok);
        if (ok)
            runs->Add(TValueInt64::New(k));
    }
    params.emplace_back(QStringLiteral("PRKey"), runs);
    // One string serves both parameters, so dragging an item changes grouping and sorting
    // together: Branch dragged above Employee, both ticked, gives "Branch;Employee" for each.
    const QString groups = CheckedNames(FGroupBy);
    params.emplace_back(QStringLiteral("GroupBy"), TValueString::New(groups));
    params.emplace_back(QStringLiteral("SortBy"), TValueString::New(groups));
    params.emplace_back(QStringLiteral("ReportType"), TValueString::New(FReport->currentText()));
    AddOwnParams(params);
    return params;
}

void TPayrollSummaryPF::OnGetReportSetup(IReportSetupPtr& setup)
{
    const int i = FReport->currentIndex();
    if (i < 0 || i >= int(FReports.size()))
        return;
    // Read before setup is replaced: the parameter form's ID is the one thing carried over from
    // the old setup, and it is empty when there was none.
    const QString paramForm = setup ? setup->ParamFormID() : QString();
    setup = TReportSetup::New(paramForm, FReports[size_t(i)].DataForm, FReports[size_t(i)].DataProcessor, FReportGroup);
    // A summary is one document: its columns run on across its pages.
    setup->SetSplitField(QString());
}

TPF_PayrollSummary::TPF_PayrollSummary(QWidget* owner)
    : TPayrollSummaryPF(owner, QStringLiteral("Payroll Summary"), QStringLiteral("PF_PayrollSummary"), SummaryReports(),
          QString::fromUtf16(kPayrollSummaryReportGroup))
{
    auto* types = new QHBoxLayout();
    for (const auto& [caption, value] : kSummaryPayTypes) {
        auto* box = new QCheckBox(QLatin1String(caption), this);
        box->setProperty("PayType", value);
        types->addWidget(box);
        FPayTypes.push_back(box);
    }
    types->addStretch(1);
    PlaceBesideGroups(QStringLiteral("Payment Type:"), types);
}

void TPF_PayrollSummary::AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params) const
{
    // Cheque and Direct Transfer ticked give 2 and 3; with nothing ticked the list goes out empty.
    const IValueListPtr types = TValueList::New();
    for (QCheckBox* box : FPayTypes)
        if (box->isChecked())
            types->Add(TValueInteger::New(box->property("PayType").toInt()));
    params.emplace_back(QStringLiteral("PayType"), types);
}

TPF_PayrollSummary_Workunit::TPF_PayrollSummary_Workunit(QWidget* owner)
    : TPayrollSummaryPF(owner, QStringLiteral("Work Unit Summary"), QStringLiteral("PF_PayrollSummary_Workunit"), WorkUnitReports(),
          QString::fromUtf16(kWorkUnitSummaryReportGroup))
{
    FShowAmount = new QCheckBox(QStringLiteral("Show Amount"), this);
    FShowAmount->setObjectName(QStringLiteral("cbShowAmount"));
    PlaceBesideGroups(QString(), FShowAmount);
    // Without a session the right counts as missing and the box is hidden.
    const auto session = TAppSession::Current();
    const bool allowed = session && TAccessRight(session).HasRight(QString::fromUtf16(ar_Print_WorkUnit_Summary_ShowAmount));
    FShowAmount->setVisible(allowed);
}

// isHidden() tells whether the box itself was hidden by setVisible(false). isVisible() would also
// be false while the form is not on screen, and a tick would then be lost.
void TPF_PayrollSummary_Workunit::AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params) const
{
    // A user who may not see the amounts never asks for them.
    params.emplace_back(QStringLiteral("ShowAmount"), TValueBoolean::New(!FShowAmount->isHidden() && FShowAmount->isChecked()));
}
