#pragma once
// The server modules of the payroll master data: one per setup table, each
// composing the framework's rules over the data item of its entity.

#include "DataSnap.Module.h"

// The common rules of a payroll code table, in order: key, required texts,
// key from the table's series, IsDefault and IsActive as Booleans (in the
// module's order), the default flag, the code's references (the table's
// integrity document), the row version; then the module's own rules. Every
// signed-in user reads the codes (the entries, pay sheets and runs that name
// them do); writing them needs the table's right.
class TDSM_PayrollCode : public TDSPModule {
public:
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;

protected:
    virtual QString TableName() const = 0;
    virtual QString IntegrityName() const = 0;
    virtual QString AccessRight() const = 0;
    // The Boolean flags of step 4, in order.
    virtual QStringList Flags() const { return { QStringLiteral("IsDefault"), QStringLiteral("IsActive") }; }
    // Rules between the integrity rule and the row version.
    virtual void AddBeforeRowVersion(IDSPRules& rules) {}
    // Rules after the row version, then the module's further rules.
    virtual void AddBeforeAccessRight(IDSPRules& rules) {}
    virtual void AddFurther(IDSPRules& rules) {}
};

class TDSM_Frequency : public TDSM_PayrollCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Frequency.DI"); }
    void DoCreateServices(IDSPRules& rules) override;

protected:
    QString TableName() const override { return QStringLiteral("PR_FR"); }
    QString IntegrityName() const override { return QStringLiteral("D_PR_FREQUENCY"); }
    QString AccessRight() const override;
    void AddBeforeAccessRight(IDSPRules& rules) override;
};

class TDSM_Contribution : public TDSM_PayrollCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Contribution.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("PR_CONTRIB"); }
    QString IntegrityName() const override { return QStringLiteral("D_PR_CONTRIB"); }
    QString AccessRight() const override;
    QStringList Flags() const override;
    void AddFurther(IDSPRules& rules) override;
};

class TDSM_Allowance : public TDSM_PayrollCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Allowance.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("PR_AL"); }
    QString IntegrityName() const override { return QStringLiteral("D_PR_ALLOWANCE"); }
    QString AccessRight() const override;
    void AddFurther(IDSPRules& rules) override;
};

class TDSM_Deduction : public TDSM_PayrollCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Deduction.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("PR_DE"); }
    QString IntegrityName() const override { return QStringLiteral("D_PR_DEDUCTION"); }
    QString AccessRight() const override;
    void AddFurther(IDSPRules& rules) override;
};

class TDSM_Overtime : public TDSM_PayrollCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Overtime.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("PR_OT"); }
    QString IntegrityName() const override { return QStringLiteral("D_PR_OVERTIME"); }
    QString AccessRight() const override;
    void AddFurther(IDSPRules& rules) override;
};

class TDSM_PaymentMethod : public TDSM_PayrollCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.PaymentMethod.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("PR_PM"); }
    QString IntegrityName() const override { return QStringLiteral("D_PR_PAYMENTMETHOD"); }
    QString AccessRight() const override;
    QStringList Flags() const override { return { QStringLiteral("IsActive"), QStringLiteral("IsDefault") }; }
};

class TDSM_Claim : public TDSM_PayrollCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Claim.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("PR_CL"); }
    QString IntegrityName() const override { return QStringLiteral("D_PR_CLAIM"); }
    QString AccessRight() const override;
    void AddBeforeRowVersion(IDSPRules& rules) override;
    void AddFurther(IDSPRules& rules) override;
};

class TDSM_Commission : public TDSM_PayrollCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Commission.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("PR_CO"); }
    QString IntegrityName() const override { return QStringLiteral("D_PR_COMMISSION"); }
    QString AccessRight() const override;
    void AddFurther(IDSPRules& rules) override;
};

class TDSM_Wages : public TDSM_PayrollCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Wages.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("HR_WA"); }
    QString IntegrityName() const override { return QStringLiteral("D_HR_WAGES"); }
    QString AccessRight() const override;
    void AddBeforeAccessRight(IDSPRules& rules) override;
    void AddFurther(IDSPRules& rules) override;
};

// The company payroll profile over the system-profile item ("System.Profile.DI":
// every column of SY_PROFILE, keyed by AutoKey), which the module makes
// itself when no package serves that key.
// Every signed-in user reads it (every screen and report heads its pages
// with the company); writing it needs the company-profile right.
class TDSM_Profile : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("System.Profile.DI"); }
    IDataItemPtr NewDataItem() override;
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// The pay-item types: read only, nothing the client sends is written.
class TDSM_Type_MY : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("Payroll.Type.MY.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};
