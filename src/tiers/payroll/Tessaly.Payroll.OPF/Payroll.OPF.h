#pragma once
// The persistence bindings of the payroll master data: per key, the business
// object, the client module and the nested details.

#include "DataSnap.OPF.h"

// A master-data binding: a business-object key, a client-module key and
// the nested details (dataset name, business-object key), in order.
class TOPF_PayrollMaster : public TDataSnapOPF {
public:
    IBOPFPtr New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker) override;

protected:
    virtual QString BOKey() const = 0;
    virtual QString DSCKey() const = 0;
    virtual std::vector<std::pair<QString, QString>> NestedDetails() const { return {}; }
};

class TOPF_Payroll_Profile : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Profile.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Profile.DSC"); }
};

class TOPF_Payroll_Frequency : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Frequency.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Frequency.DSC"); }
    std::vector<std::pair<QString, QString>> NestedDetails() const override
    {
        return { { QStringLiteral("FrequencyDetail"), QStringLiteral("Payroll.Frequency.Detail.BO") } };
    }
};

class TOPF_Payroll_Contribution : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Contribution.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Contribution.DSC"); }
};

class TOPF_Payroll_PaymentMethod : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.PaymentMethod.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.PaymentMethod.DSC"); }
};

class TOPF_Payroll_Wages : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Wages.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Wages.DSC"); }
};

class TOPF_Payroll_Overtime : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Overtime.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Overtime.DSC"); }
};

class TOPF_Payroll_Allowance : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Allowance.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Allowance.DSC"); }
};

class TOPF_Payroll_Deduction : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Deduction.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Deduction.DSC"); }
};

class TOPF_Payroll_Commission : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Commission.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Commission.DSC"); }
};

class TOPF_Payroll_Claim : public TOPF_PayrollMaster {
protected:
    QString BOKey() const override { return QStringLiteral("Payroll.Claim.BO"); }
    QString DSCKey() const override { return QStringLiteral("Payroll.Claim.DSC"); }
};
