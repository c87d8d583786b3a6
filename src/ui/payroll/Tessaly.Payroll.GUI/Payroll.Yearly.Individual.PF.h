#pragma once
// The yearly individual report's parameter form: the twelve months ending
// with a year and month, one listing per employee or one merged over all,
// the employees by their organisation codes and the ticked sort order.

#include <QtWidgets/QWidget>

#include "DragDrop.h"
#include "Report.Service.h"

class QCheckBox;
class QListWidget;
class QSpinBox;
class TMultiLookupEdit;
class TPayrollReportLookups;

class TPF_PayrollYearly_Individual : public QWidget, public IReportParamForm, public IReportOpeningValues, public IDropTarget_SetLookupValue {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_PayrollYearly_Individual(QWidget* owner = nullptr);
    ~TPF_PayrollYearly_Individual() override;

    // Employee to Task, Year, Month, SortBy (the ticked names in order),
    // MergeReport.
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    // "Year" of the opener sets the year; else "PRKey" the pay year of that
    // run.
    void VisitCatalogIntf(const TCatalog_ValuesPtr& values) override;
    void SetLookupValue(const QString& lookupName, const QStringList& values) override;

    QSpinBox* Year() const { return FYear; }
    QSpinBox* Month() const { return FMonth; }
    QCheckBox* MergeReport() const { return FMergeReport; }
    QListWidget* SortBy() const { return FSortBy; }
    TMultiLookupEdit* Lookup(const QString& componentName) const;

private:
    QSpinBox* FYear;
    QSpinBox* FMonth;
    QCheckBox* FMergeReport;
    QListWidget* FSortBy;
    std::unique_ptr<TPayrollReportLookups> FLookups;
    TDragDropTarget* FDropTarget;
};
