#pragma once
// The employees of a run, picked by a tick per row: the candidates of the
// service on the first page, and on the second, once "Show Resigned
// Employee" is ticked, those who resigned since a date before the period.
// A refresh ticks every candidate and none of the resigned. The selection
// is the candidates' codes ticked, then the resigned ones', each code once.

#include <QtWidgets/QWidget>

#include "Payroll.Processor.Employee.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QTabWidget;
class TGridModel;
class TGridView;

class TfmPayrollProcessorEmployee : public QWidget {
    Q_OBJECT
public:
    explicit TfmPayrollProcessorEmployee(QWidget* owner = nullptr);
    ~TfmPayrollProcessorEmployee() override;

    void SetService(IPayrollProcessor_EmployeePtr service) { FService = std::move(service); }
    void SetResignDateFrom(TDateTime date);
    void RefreshGrid();
    void RefreshGrid_Other();
    QStringList GetSelectedEmployees() const;
    void SetResignedEmployee_Visible(bool visible);
    int SelectedCount() const { return int(GetSelectedEmployees().size()); }

    TGridModel* Model() const { return FModel; }
    TGridModel* OtherModel() const { return FOtherModel; }
    QCheckBox* ShowResigned() const { return FShowResigned; }
    QTabWidget* Pages() const { return FPages; }
    bool ResignedShown() const;
    // The candidates with a bank account whose payment method writes no
    // bank file (cash or cheque), named with their method; hidden when
    // there are none.
    QLabel* NoBankFile() const { return FNoBankFile; }

private:
    void Fill(TGridModel* model, const IDSPtr& rows, bool resigned, bool ticked);
    void UpdateCount();

    IPayrollProcessor_EmployeePtr FService;
    QTabWidget* FPages = nullptr;
    TGridView* FGrid = nullptr;
    TGridView* FOtherGrid = nullptr;
    TGridModel* FModel = nullptr;
    TGridModel* FOtherModel = nullptr;
    QCheckBox* FSelectAll = nullptr;
    QCheckBox* FShowResigned = nullptr;
    QLabel* FResignLabel = nullptr;
    QDateEdit* FResignFrom = nullptr;
    QLabel* FCount = nullptr;
    QLabel* FNoBankFile = nullptr;
    bool FFilling = false;
};
