#pragma once
// The yearly individual report's data form: the employees on the left (not
// shown for a merged report), and for the one stood on his lines of the
// twelve months under their pay-item groups (Earning, Deduction, Tax,
// Employer, Net Pay), each with the codes it sums below it; amounts, or
// with "Show Work Unit" the work units. A double click on a month opens
// the pay sheet of that month's run; with several runs the user chooses
// them from "Select Payroll".

#include <QtCore/QHash>
#include <QtWidgets/QWidget>

#include "Report.Service.h"

class QCheckBox;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSetGridModel;
class TGridView;

class TDF_PayrollYearly_Individual : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollYearly_Individual(QWidget* owner = nullptr);
    ~TDF_PayrollYearly_Individual() override;

    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    // Fills the lines of the employee of a row of the employee grid (in its
    // order); -1 empties them.
    void ShowEmployee(int row);
    // Amounts, or work units.
    void ShowWorkUnits(bool on);

    // The runs of a column's month in which the employee stood on was paid:
    // key and description (none for a column that is not a month's).
    std::vector<std::pair<int64_t, QString>> RunsOf(int column) const;
    // What a double click on a column does: the pay sheets of its month's
    // run, or of the runs chosen from "Select Payroll". Answers the windows
    // opened.
    std::vector<QWidget*> DrillDown(int column);

    TGridView* Employees() const { return FEmployees; }
    QTreeWidget* Lines() const { return FLines; }
    QCheckBox* ShowWorkUnit() const { return FShowWorkUnit; }
    // The column of the lines under "m1".."m12", "Total" (amounts or work
    // units); -1 for none.
    int ColumnOf(const QString& key, bool workUnits = false) const;

private:
    QString CurrentEmployee() const;
    TGridView* FEmployees;
    TDataSetGridModel* FEmployeeModel = nullptr;
    QSplitter* FSplitter;
    QCheckBox* FShowWorkUnit;
    QTreeWidget* FLines;
    QHash<QString, int> FColumns;
    QHash<QString, int> FWorkUnitColumns;
    IDataProcessorPtr FDataProcessor;
};
