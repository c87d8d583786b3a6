#pragma once
// The parameter forms of the summaries over several pay runs: the payroll
// summary (one column per pay item) and the work-unit summary (the work
// units of each item and, for users with the right, its amount). Each
// offers its report and the members that show one kind of item; the
// report chosen names the data form and the data processor of the run.

#include "Payroll.Report.PF.h"

class QCheckBox;
class QComboBox;

// One report of the "Report" list: its name (the message table's), its
// data form and data processor.
struct TPayrollSummaryReport {
    QString Name;
    QString DataForm;
    QString DataProcessor;
};

// Parameters, in order: the selections, "PRKey" (the runs chosen, a list),
// "GroupBy" and "SortBy" (the names ticked, in the list's order, separated
// by ";"), "ReportType" (the report's name), then the member's own.
class TPayrollSummaryPF : public TPayrollReportPF, public IReportSetupProvider {
    Q_OBJECT
public:
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    // "PRKey" of the opener (the run's key): that run is chosen.
    void VisitCatalogIntf(const TCatalog_ValuesPtr& values) override;
    // The setup of the report chosen in "Report".
    void OnGetReportSetup(IReportSetupPtr& setup) override;

    const std::vector<TPayrollSummaryReport>& Reports() const { return FReports; }
    QComboBox* Report() const { return FReport; }
    TMultiLookupEdit* Process() const { return FProcess; }
    QListWidget* GroupBy() const { return FGroupBy; }

protected:
    TPayrollSummaryPF(QWidget* owner, const QString& caption, const QString& formName, std::vector<TPayrollSummaryReport> reports,
        QString reportGroup);
    virtual void AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params) const = 0;
    // Beside the group-by list.
    void PlaceBesideGroups(const QString& label, QWidget* widget);
    void PlaceBesideGroups(const QString& label, QLayout* layout);

private:
    std::vector<TPayrollSummaryReport> FReports;
    QString FReportGroup;
    TMultiLookupEdit* FProcess;
    QComboBox* FReport;
    QListWidget* FGroupBy;
    QStringList FOpenedKeys;
};

class TPF_PayrollSummary : public TPayrollSummaryPF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_PayrollSummary(QWidget* owner = nullptr);
    QCheckBox* PayType(int index) const { return FPayTypes.at(size_t(index)); }
    static std::vector<TPayrollSummaryReport> SummaryReports();

protected:
    // "PayType": the values of the payment types ticked.
    void AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params) const override;

private:
    std::vector<QCheckBox*> FPayTypes;
};

// The work-unit summary's form, named as the drag-and-drop actions know it.
class TPF_PayrollSummary_Workunit : public TPayrollSummaryPF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_PayrollSummary_Workunit(QWidget* owner = nullptr);
    QCheckBox* ShowAmount() const { return FShowAmount; }
    static std::vector<TPayrollSummaryReport> WorkUnitReports();

protected:
    // "ShowAmount": the box, shown only to users who may see the amounts.
    void AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params) const override;

private:
    QCheckBox* FShowAmount;
};
