#pragma once
// The contribution information report's data form: per employee the totals
// of fifteen pay-item kinds, headed by his name, and below them, for the
// employee the user stands on, how each total splits over the contribution
// kinds (EPF, SOCSO, PCB, EA, HRDF, OT, PCB (A), EIS).

#include <QtWidgets/QWidget>

#include "Report.Service.h"

class TDataSetGridModel;
class TGridView;

class TDF_PayrollContribInfo : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollContribInfo(QWidget* owner = nullptr);
    ~TDF_PayrollContribInfo() override;

    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;
    // Shows the split of the employee of a row of the main grid (in its
    // order); -1 or no employee empties it.
    void ShowDetail(int row);

    TGridView* Grid() const { return FMain; }
    TGridView* DetailGrid() const { return FDetail; }
    TDataSetGridModel* Model() const { return FMainModel; }
    TDataSetGridModel* DetailModel() const { return FDetailModel; }

private:
    TGridView* FMain;
    TGridView* FDetail;
    TDataSetGridModel* FMainModel = nullptr;
    TDataSetGridModel* FDetailModel = nullptr;
    IMemDataSetPtr FDetailRows;
    IDataProcessorPtr FDataProcessor;
};
