#pragma once
// The payslip's data form: one row per employee of the run with the
// employee's organisation codes, every pay-item total and the statutory
// amounts, shown before the payslips are printed.

#include <QtCore/QHash>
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
    // Writes a remark ("Ref1" or "Ref2") of a row's employee: into the
    // processor's rows, so the payslip prints it, and into the employee's
    // record of the run. A failure to save raises; the rows keep the text.
    void UpdateRemarks(int row, const QString& field, const QString& text);

    TGridView* Grid() const { return FGrid; }
    const IDataProcessorPtr& DataProcessor() const { return FDataProcessor; }

private:
    QString RemarkKey(int row, const QString& field) const;
    TGridView* FGrid;
    TDataSetGridModel* FModel = nullptr;
    IDataProcessorPtr FDataProcessor;
    QHash<QString, QString> FRemarks; // the remark last handled, by employee and field
};
