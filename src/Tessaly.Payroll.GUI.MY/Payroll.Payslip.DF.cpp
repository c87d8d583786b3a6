/*
 * Shows the payslip run's "Main" data set in a read-only grid. The constructor builds an empty
 * grid; each visit by a data processor then picks the columns the data set has, builds a new model
 * on it and swaps that for the previous one. The grid belongs to the widget through Qt's parent
 * link, while the model is deleted by hand, so the grid has to let go of it first.
 */
#include "Payroll.Payslip.DF.h"

#include <QtWidgets/QVBoxLayout>

#include "Grid.Model.h"
#include "Grid.View.h"

namespace {
// Caption and field of each column, in display order.
const std::pair<const char*, const char*> kPayslipDFColumns[] = {
    { "Employee", "Employee" },
    { "Branch", "Branch" },
    { "Department", "Department" },
    { "HRGroup", "HRGroup" },
    { "Category", "Category" },
    { "Project", "Project" },
    { "Job", "Job" },
    { "Task", "Task" },
    { "Ref1", "Ref1" },
    { "Ref2", "Ref2" },
    { "Wages", "Wages" },
    { "Allowance", "Allowance" },
    { "Overtime", "Overtime" },
    { "Commission", "Commission" },
    { "Claim", "Claim" },
    { "Paid Leave", "PaidLeave" },
    { "Director Fee", "Director" },
    { "Bonus", "Bonus" },
    { "Advance Paid", "AdvancePaid" },
    { "Employment Loss Compensation", "Compensation" },
    { "Loan", "Loan" },
    { "Deduction", "Deduction" },
    { "CP38", "CP38" },
    { "Unpaid Leave", "UnpaidLeave" },
    { "Advance Deduct", "AdvanceDeduct" },
    { "Tax Benefit", "TaxBenefit" },
    { "Optional Tax Relief", "TaxDeduction" },
    { "Employee EPF", "EmployeeEPF" },
    { "EPF Normal", "EPFNormal" },
    { "EPF Additional", "EPFAdditional" },
    { "EPF Bonus", "EPFBonus" },
    { "EPF Director", "EPFDirector" },
    { "Employer EPF", "EmployerEPF" },
    { "Employee SOCSO", "EmployeeSOCSO" },
    { "Employer SOCSO", "EmployerSOCSO" },
    { "PCB", "PCB" },
    { "PCB Normal", "PCBNormal" },
    { "PCB Additional", "PCBAdditional" },
    { "PCB Bonus", "PCBBonus" },
    { "PCB Director", "PCBDirector" },
    { "Employee EIS", "EmployeeEIS" },
    { "Employer EIS", "EmployerEIS" },
    { "HRDF", "HRDF" },
    { "Gross Pay", "GrossPay" },
    { "Gross Deduction", "GrossDeduction" },
    { "Gross Net Pay", "GrossNetPay" },
    { "Adjustment", "Adjustment" },
    { "Net Pay", "NetPay" },
};
} // namespace

// No model is set here, so the grid has no columns or rows until the first visit.
TDF_PayrollPayslip::TDF_PayrollPayslip(QWidget* owner)
    : QWidget(owner)
{
    setWindowTitle(QStringLiteral("Payroll Payslip"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gvRestricted"));
    layout->addWidget(FGrid);
}

TDF_PayrollPayslip::~TDF_PayrollPayslip()
{
    // The grid is a child widget and is destroyed only after this body, by the base class;
    // detaching it first keeps it from pointing at a deleted model.
    FGrid->SetModel(nullptr);
    delete FModel;
}

void TDF_PayrollPayslip::Visit_DataProcessor(const IDataProcessorPtr& processor)
{
    // The processor must not be null: it is used at once to fetch the data set.
    FDataProcessor = processor;
    const IMemDataSetPtr main = processor->GetDataItems().Get(QStringLiteral("Main"));
    TGridColumns columns;
    // Rows are headed by the employee's name (from the run's employee
    // records); the code column is hidden once data is there.
    for (const auto& [caption, field] : kPayslipDFColumns) {
        // A column whose field the data set lacks is left out, and the rest keep the order of the
        // table. The check also comes before FieldByName below, which is then asked only for
        // fields that exist.
        if (!main->FindField(QLatin1String(field)))
            continue;
        TGridColumn c;
        c.FieldName = QLatin1String(field);
        c.Caption = QLatin1String(caption);
        const QString f = c.FieldName;
        // Employee starts hidden but stays customisable; Ref1 and Ref2 are hidden and not
        // customisable.
        c.Visible = f != QLatin1String("Employee") && f != QLatin1String("Ref1") && f != QLatin1String("Ref2");
        c.Customisable = f != QLatin1String("Ref1") && f != QLatin1String("Ref2");
        c.ReadOnly = true;
        // Only decimal fields get the amount format; codes and other types keep the column's
        // default.
        if (main->FieldByName(f)->DataType() == TFieldType::Decimal)
            c.DisplayFormat = QStringLiteral(",0.00;-,0.00");
        columns.push_back(c);
    }
    // On a repeated visit the grid still shows the old model, so it is detached before the delete.
    // On the first visit FModel is null and the delete does nothing.
    FGrid->SetModel(nullptr);
    delete FModel;
    FModel = new TDataSetGridModel(main);
    // The columns are set before the grid receives the model, so it is attached with its columns
    // complete.
    FModel->SetColumns(columns);
    FGrid->SetModel(FModel);
}
