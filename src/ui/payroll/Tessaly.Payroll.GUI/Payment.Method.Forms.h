#pragma once
// The browse and entry forms of the payment methods: how net pay is paid
// out (cash, cheque or direct transfer), from which bank account, with which
// bank charge and net-pay rounding. The list shows a bank by its alias,
// obsolete banks included.

#include "Payroll.Master.Forms.h"

class TBF_PaymentMethod final : public TPayrollMasterBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_PaymentMethod(QWidget* owner = nullptr);

protected:
    void ShapeColumn(TGridColumn& column) override;
};

class TEF_PaymentMethod final : public TPayrollMasterEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_PaymentMethod(QWidget* owner = nullptr);
};
