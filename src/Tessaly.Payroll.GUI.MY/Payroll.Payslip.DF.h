#pragma once
// The payslip's data form: one row per employee of the run with the
// employee's organisation codes, every pay-item total and the statutory
// amounts, shown before the payslips are printed.

#include <QtWidgets/QWidget>

#include "Report.Service.h"

class TDataSetGridModel;
class TGridView;

class TDF_PayrollPayslip : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_PayrollPayslip(QWidget* owner = nullptr);
    ~TDF_PayrollPayslip() override;

    // Reloads the grid from the processor's "Main"; may come again.
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;

    TGridView* Grid() const { return FGrid; }
    const IDataProcessorPtr& DataProcessor() const { return FDataProcessor; }

private:
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
    IDataProcessorPtr FDataProcessor;
};
