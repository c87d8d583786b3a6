#pragma once
// The bindings of the pay-run request and of tax receipts; the run headers,
// removals and other run documents are bound beside the pay items
// (Payroll.Trans.OPF.h).

#include "Payroll.OPF.h"

class TOPF_PayrollProcessor : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Processor.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Processor.DSC"); }
};

class TOPF_Tax_Receipt : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Tax.Receipt.BO"); }
    QString DSCKey() const override { return QStringLiteral("Tax.Receipt.DSC"); }
};
