/*
 * Collects a report's parameters: the pay runs, the organisation lookups and the sort order. A run
 * handed over by the opener arrives in VisitCatalogIntf, which keeps it in FOpened and also
 * selects it in FProcess when that lookup has its form. GetDataParams later reads the runs from
 * FProcess or, without a form, from FOpened. Calls that name a lookup are passed on to FLookups.
 */
#include "Payroll.Contrib.Info.PF.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>

#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Payroll.Report.Params.h"

namespace {
const std::vector<TPayrollReportItem> kContribInfoSortItems = { { "Employee", "Employee" }, { "Name", "Employee Name" }, { "Branch", "Branch" },
    { "Department", "Department" }, { "HRGroup", "HR Group" }, { "Category", "Category" } };
} // namespace

TPF_PayrollContribInfo::TPF_PayrollContribInfo(QWidget* owner)
    : QWidget(owner)
{
    setWindowTitle(QStringLiteral("Print Contribution Info"));
    QGridLayout* grid = NewPayrollReportGrid(this);
    FProcess = new TMultiLookupEdit(this);
    FProcess->setObjectName(QStringLiteral("edProcess"));
    if (const auto broker = TAppSession::Broker()) {
        try {
            FProcess->SetLookup(TLookupFactory::NewLP(QStringLiteral("Payroll.Process.LP")), broker);
        } catch (const std::exception&) {
            // Without the lookup's package the opener's run stands.
        }
    }
    FLookups = std::make_unique<TPayrollReportLookups>(this);
    FSortBy = NewPayrollReportList(this, QStringLiteral("edSort"), kContribInfoSortItems, true, 2);
    const auto label = [this](const QString& text, bool top = false) { return NewPayrollReportLabel(this, text, top); };
    grid->addWidget(label(QStringLiteral("Process:")), 0, 0);
    grid->addWidget(FProcess, 0, 1, 1, 3);
    // The lookups are placed from row 1 and the sort list stands on row 5, so they have rows 1 to
    // 4 between the two.
    FLookups->Place(*grid, 1, 0);
    grid->addWidget(label(QStringLiteral("Sort By:"), true), 5, 0);
    grid->addWidget(FSortBy, 5, 1, 1, 3, Qt::AlignLeft);
    // Compact at the top, whatever room the window gives.
    grid->setRowStretch(6, 1);
    setObjectName(QStringLiteral("PF_PayrollContribInfo"));
    FDropTarget = new TDragDropTarget(this);
}

// Defined here and not in the header, where TPayrollReportLookups is only declared: the unique_ptr
// needs the complete type to delete it.
TPF_PayrollContribInfo::~TPF_PayrollContribInfo() = default;

void TPF_PayrollContribInfo::VisitCatalogIntf(const TCatalog_ValuesPtr& values)
{
    // Without a PRKey the runs chosen so far stay as they are.
    if (!values || !values->Contains(QStringLiteral("PRKey")))
        return;
    FOpened = { QString::number(values->Get(QStringLiteral("PRKey"))->AsVariant().AsInt64()) };
    if (FProcess->Form()) {
        FProcess->Refresh();
        FProcess->SetValues(FOpened);
    }
}

std::vector<std::pair<QString, IValuePtr>> TPF_PayrollContribInfo::GetDataParams()
{
    std::vector<std::pair<QString, IValuePtr>> params;
    const IValueListPtr runs = TValueList::New();
    // Once the lookup has its form, its values alone count, even when the user has cleared them;
    // FOpened is no fallback then. Opened from run 42 without a form, the list holds the one
    // string "42". With no run chosen, PRKey is still passed, as an empty list.
    for (const QString& key : FProcess->Form() ? FProcess->Values() : FOpened)
        runs->Add(TValueString::New(key));
    params.emplace_back(QStringLiteral("PRKey"), runs);
    for (auto& p : FLookups->Params())
        params.push_back(std::move(p));
    params.emplace_back(QStringLiteral("SortBy"), TValueString::New(PayrollReportListNames(*FSortBy, true)));
    return params;
}

TMultiLookupEdit* TPF_PayrollContribInfo::Lookup(const QString& componentName) const
{
    return FLookups->Lookup(componentName);
}

void TPF_PayrollContribInfo::SetLookupValue(const QString& lookupName, const QStringList& values)
{
    FLookups->SetLookupValue(lookupName, values);
}
