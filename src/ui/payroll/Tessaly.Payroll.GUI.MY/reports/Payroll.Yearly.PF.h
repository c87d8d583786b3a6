#pragma once
// The yearly payroll report's parameter form: which of the thirty figures,
// the twelve months ending with a year and month, the employees by their
// organisation codes, and the grouping (ticked) and order of the rows. Each
// report type is a setup of its own data form and processor; the form
// hands the chosen one to the run. "Exclude Advance" is offered only for
// gross pay and gross deduction, the only figures an advance is part of.

#include <QtWidgets/QWidget>

#include "DragDrop.h"
#include "Payroll.Report.Params.h"
#include "Report.Service.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QSpinBox;
class TMultiLookupEdit;

class TPF_PayrollYearly : public QWidget,
                          public IReportParamForm,
                          public IReportOpeningValues,
                          public IReportSetupProvider,
                          public IDropTarget_SetLookupValue {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_PayrollYearly(QWidget* owner = nullptr);
    ~TPF_PayrollYearly() override;

    // "Year" of the opener sets the year; else "PRKey" the pay year of that
    // run.
    void VisitCatalogIntf(const TCatalog_ValuesPtr& values) override;
    void OnGetReportSetup(IReportSetupPtr& setup) override;
    // Employee to Task, Year, Month, ReportType, GroupBy (the ticked names
    // in order), SortBy (every name in order), ExcludeAdvance (only to the
    // two processors that take it: the others refuse a name they lack).
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    void SetLookupValue(const QString& lookupName, const QStringList& values) override;

    // The report types' captions in order, and the setup of one (nothing
    // for a caption the form has no type of).
    QStringList ReportTypes() const { return FServiceList.Captions(); }
    IReportSetupPtr ReportSetup(const QString& caption) const { return FServiceList.Setup(caption); }

    QComboBox* ReportType() const { return FReportType; }
    QSpinBox* Year() const { return FYear; }
    QSpinBox* Month() const { return FMonth; }
    QListWidget* GroupBy() const { return FGroupBy; }
    QCheckBox* ExcludeAdvance() const { return FExcludeAdvance; }
    TMultiLookupEdit* Lookup(const QString& componentName) const;

private:
    void ReportTypeChanged();
    bool TakesExcludeAdvance() const;

    TPayrollReportTypes FServiceList;
    QComboBox* FReportType;
    QSpinBox* FYear;
    QSpinBox* FMonth;
    QListWidget* FGroupBy;
    QCheckBox* FExcludeAdvance;
    std::unique_ptr<TPayrollReportLookups> FLookups;
    TDragDropTarget* FDropTarget;
};
