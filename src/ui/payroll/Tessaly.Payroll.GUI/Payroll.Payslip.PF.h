#pragma once
// The payslip's parameter form: the pay run, the employees by their
// organisation codes, the payment types, the sort order and the message
// printed on every payslip.

#include <QtWidgets/QWidget>

#include "DragDrop.h"
#include "Report.Service.h"

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class TLookupEdit;
class TMultiLookupEdit;

// Rows dragged from the browse grids of employees, branches and the other
// organisation codes drop into the lookup of their kind.
class TPF_PayrollPayslip : public QWidget, public IReportParamForm, public IReportOpeningValues, public IDropTarget_SetLookupValue {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_PayrollPayslip(QWidget* owner = nullptr);

    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    // "PRKey" of the opener: the run the report starts on.
    void VisitCatalogIntf(const TCatalog_ValuesPtr& values) override;

    // The run chosen: the lookup's key, else the opener's; 0 for none.
    int64_t ProcessKey() const;
    void SetProcessKey(int64_t key);
    TMultiLookupEdit* Lookup(const QString& componentName) const;
    // The dropped codes join the lookup's selection (a name the form has no
    // lookup of is ignored).
    void SetLookupValue(const QString& lookupName, const QStringList& values) override;
    TDragDropTarget* DropTarget() const { return FDropTarget; }
    QListWidget* SortBy() const { return FSortBy; }
    QCheckBox* PayType(int index) const { return FPayTypes.at(size_t(index)); }
    QPlainTextEdit* Message() const { return FMessage; }

private:
    TLookupEdit* FProcess = nullptr;
    int64_t FOpenedKey = 0;
    std::vector<std::pair<QString, TMultiLookupEdit*>> FLookups; // parameter name, edit
    QListWidget* FSortBy;
    std::vector<QCheckBox*> FPayTypes;
    QPlainTextEdit* FMessage;
    TDragDropTarget* FDropTarget;
};
