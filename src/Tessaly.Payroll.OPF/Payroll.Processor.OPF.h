#pragma once
// The bindings of the pay-run request, the run headers, removing and
// computing runs again, and the documents of runs and the year end.

#include "Payroll.OPF.h"

class TOPF_PayrollProcessor : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Processor.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Processor.DSC"); }
};

class TOPF_PT_Process : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Process.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Process.Default.DSC"); }
};

class TOPF_LastProcess : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Process.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.LastProcess.DSC"); }
};

class TOPF_Delete_Payroll : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Delete.Payroll.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Delete.DSC"); }
};

class TOPF_Delete_Single_Employee : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Delete.Single.Employee.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Delete.Single.Employee.DSC"); }
};

class TOPF_Reset_Single_Employee : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Reset.Single.Employee.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Reset.Single.Employee.DSC"); }
};

class TOPF_Payroll_Trans : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.DSC"); }
};

class TOPF_OpeningPayrollTrans : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Trans.Opening.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Trans.Opening.DSC"); }
};

class TOPF_HRDF : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.HRDF.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.HRDF.DSC"); }
};

class TOPF_Tax_Receipt : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Tax.Receipt.BO"); }
    QString DSCKey() const override { return QStringLiteral("Tax.Receipt.DSC"); }
};
