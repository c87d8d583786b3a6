#pragma once
// The payslip's parameter form: the pay run, the employees by their
// organisation codes, the payment types, the sort order and the message
// printed on every payslip.

#include "Payroll.Report.PF.h"

class QCheckBox;
class QPlainTextEdit;

// Rows dragged from the browse grids of employees, branches and the other
// organisation codes drop into the lookup of their kind.
class TPF_PayrollPayslip : public TPayrollRunReportPF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_PayrollPayslip(QWidget* owner = nullptr);

    QCheckBox* PayType(int index) const { return FPayTypes.at(size_t(index)); }
    QPlainTextEdit* Message() const { return FMessage; }

protected:
    // "Message", then "PayType": the values of the payment types ticked.
    void AddOwnParams(std::vector<std::pair<QString, IValuePtr>>& params) const override;

private:
    std::vector<QCheckBox*> FPayTypes;
    QPlainTextEdit* FMessage;
};
