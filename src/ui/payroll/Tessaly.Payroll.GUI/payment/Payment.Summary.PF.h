#pragma once
// The payment summary of one pay run: the net pay going out by payment type
// and payment method, split by one grouping of the employees when asked,
// with each line's payment report (coinage, cheque listing, bank credit)
// one click away. A transfer employee whose net pay is not positive is paid
// nothing and is left out of the transfer lines; cash and cheque lines count
// every employee of the run.

#include <QtWidgets/QWidget>

#include "DB.Intf.h"
#include "Report.Service.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class TDataSetGridModel;
class TGridView;
class TReportWindow;

class TPF_PaymentSummary : public QWidget, public IReportOpeningValues {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_PaymentSummary(QWidget* owner = nullptr);

    // "PRKey" of the opener: the run shown, summed without a grouping.
    void VisitCatalogIntf(const TCatalog_ValuesPtr& values) override;
    int64_t PRKey() const { return FPRKey; }

    // The lines of the run, grouped by the name ("Branch", "Department",
    // "HRGroup", "Category", "Project", "Job", "Task"; empty: none), and the
    // grouping's column shown alone.
    void Calculate(const QString& groupName);

    // What the controls do for the user.
    void ApplyClicked();
    void GroupByClicked();
    // Opens the report of a line (in the grid's order); nothing for a pay
    // type without one. Answers the window opened.
    TReportWindow* OpenReport(int row);
    // The report a pay type opens ("" for none).
    static QString ReportName(int payType);
    // The parameters a line's report runs with: the run, the line's payment
    // method and its first grouping value, a one-value list under the
    // report's name of that grouping ("Group" for the HR group).
    TCatalog_ValuesPtr ReportParams(int row) const;

    QCheckBox* GroupBy() const { return FGroupBy; }
    QComboBox* GroupByList() const { return FGroupByList; }
    QPushButton* Apply() const { return FApply; }
    TGridView* Grid() const { return FGrid; }
    TDataSetGridModel* Model() const { return FModel; }

private:
    int64_t FPRKey = 0;
    QCheckBox* FGroupBy;
    QComboBox* FGroupByList;
    QPushButton* FApply;
    IMemDataSetPtr FRows;
    TDataSetGridModel* FModel;
    TGridView* FGrid;
};
