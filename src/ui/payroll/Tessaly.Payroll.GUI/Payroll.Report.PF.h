#pragma once
// What the parameter forms of the payroll reports share: the eight
// selections of employees by their organisation codes, check lists whose
// order the user drags, the drop of browse rows into the selections, and,
// for the reports of one pay run (payslips, cheques, coinage, bank credits),
// the run, the payment method and the sort order.
//
// The forms are compact, so that the page below gets the room: the run
// beside the member's own controls, the eight selections in two columns,
// the order list beside what else the member asks for.

#include <QtWidgets/QWidget>

#include "DragDrop.h"
#include "Report.Service.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QListWidget;
class TLookupEdit;
class TMultiLookupEdit;

class TPayrollReportPF : public QWidget, public IReportParamForm, public IReportOpeningValues, public IDropTarget_SetLookupValue {
    Q_OBJECT
public:
    TMultiLookupEdit* Lookup(const QString& componentName) const;
    // The dropped codes join the lookup's selection (a name the form has no
    // lookup of is ignored).
    void SetLookupValue(const QString& lookupName, const QStringList& values) override;
    // Nothing for a form that takes no drops.
    TDragDropTarget* DropTarget() const { return FDropTarget; }

    // The names of a check list's ticked items, in the list's order,
    // separated by ";".
    static QString CheckedNames(const QListWidget* list);

protected:
    // formName: the class without its leading T, the name the drag-and-drop
    // actions give the form.
    TPayrollReportPF(QWidget* owner, const QString& caption, const QString& formName, bool dropTarget);

    QGridLayout* Grid() const { return FGrid; }
    QLabel* NewLabel(const QString& text, bool top = false);
    // The eight selections in rows first .. first + 3.
    void AddSelections(int firstRow);
    // One parameter per selection, its codes as a list.
    void AddSelectionParams(std::vector<std::pair<QString, IValuePtr>>& params) const;
    // A list of ticked items (name, caption) whose order the user drags,
    // every item in sight in columns of three.
    QListWidget* NewCheckList(const QString& objectName, const std::vector<std::pair<QString, QString>>& items, const QStringList& checked);

private:
    QGridLayout* FGrid;
    std::vector<std::pair<QString, TMultiLookupEdit*>> FLookups; // parameter name, edit
    TDragDropTarget* FDropTarget = nullptr;
};

// A report of one pay run. Parameters, in order: the selections, "PRKey"
// (0 for none), "PaymentMethod" (where the form asks for one), "SortBy",
// then the member's own.
class TPayrollRunReportPF : public TPayrollReportPF {
    Q_OBJECT
public:
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    // "PRKey" of the opener: the run the report starts on.
    void VisitCatalogIntf(const TCatalog_ValuesPtr& values) override;

    // The run chosen: the lookup's key, else the opener's; 0 for none.
    int64_t ProcessKey() const;
    void SetProcessKey(int64_t key);
    TLookupEdit* Process() const { return FProcess; }
    // Nothing on a form without one.
    TLookupEdit* PaymentMethod() const { return FPaymentMethod; }
    QListWidget* SortBy() const { return FSortBy; }

protected:
    // paymentMethodLP: the lookup of the methods the report pays through;
    // none for a report of every method.
    TPayrollRunReportPF(QWidget* owner, const QString& caption, const QString& formName, const char* paymentMethodLP, bool dropTarget);
    virtual void AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params) const { (void)params; }
    // Where a member puts its controls: beside the run, beside the order.
    void PlaceBesideProcess(const QString& label, QWidget* widget);
    void PlaceBesideProcess(const QString& label, QLayout* layout);
    void PlaceBesideSort(const QString& label, QWidget* widget);

private:
    TLookupEdit* FProcess = nullptr;
    TLookupEdit* FPaymentMethod = nullptr;
    int64_t FOpenedKey = 0;
    QListWidget* FSortBy;
};

// The cheques of a run for a cheque payment method.
class TPF_PayrollCheque : public TPayrollRunReportPF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_PayrollCheque(QWidget* owner = nullptr);
};

// The notes and coins of a run's cash payments.
class TPF_PayrollCoinage : public TPayrollRunReportPF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_PayrollCoinage(QWidget* owner = nullptr);
};

// The bank credits of a run for a transfer payment method; "Net Pay > 0"
// leaves out the employees with nothing to credit.
class TPF_CreditBank : public TPayrollRunReportPF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_CreditBank(QWidget* owner = nullptr);
    QCheckBox* NetPayGreaterThanZero() const { return FNetPay; }

protected:
    void AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params) const override;

private:
    QCheckBox* FNetPay;
};
