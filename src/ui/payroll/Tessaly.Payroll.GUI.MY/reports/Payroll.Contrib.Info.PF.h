#pragma once
// The contribution information report's parameter form: the pay runs
// (none: every run), the employees by their organisation codes and the
// ticked sort order.

#include <QtWidgets/QWidget>

#include "DragDrop.h"
#include "Report.Service.h"

class QListWidget;
class TMultiLookupEdit;
class TPayrollReportLookups;

class TPF_PayrollContribInfo : public QWidget, public IReportParamForm, public IReportOpeningValues, public IDropTarget_SetLookupValue {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_PayrollContribInfo(QWidget* owner = nullptr);
    ~TPF_PayrollContribInfo() override;

    // PRKey (the runs chosen), Employee to Task, SortBy (the ticked names in
    // order).
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    // "PRKey" of the opener: the run chosen.
    void VisitCatalogIntf(const TCatalog_ValuesPtr& values) override;
    void SetLookupValue(const QString& lookupName, const QStringList& values) override;

    TMultiLookupEdit* Process() const { return FProcess; }
    QListWidget* SortBy() const { return FSortBy; }
    TMultiLookupEdit* Lookup(const QString& componentName) const;

private:
    TMultiLookupEdit* FProcess;
    QStringList FOpened; // the opener's runs, where the lookup has no rows
    QListWidget* FSortBy;
    std::unique_ptr<TPayrollReportLookups> FLookups;
    TDragDropTarget* FDropTarget;
};
