#pragma once
// The server modules of the HR code tables and the read-only modules over
// single employee detail tables.

#include "DataSnap.Module.h"

// The rules of an HR code table, in order: key, required texts, key from the
// table's series, IsDefault then IsActive as Booleans, the default flag, the
// code's references (the table's integrity document "D_" + table), the row
// version, the display formats of its decimals where the table asks for
// them; then the module's own rules. Every signed-in user reads the codes
// (the employee entry, lookups and imports name them); writing them needs
// the table's right.
class TDSM_HRCode : public TDSPModule {
public:
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;

protected:
    virtual QString TableName() const = 0;
    // The right to maintain the table.
    virtual QString AccessRight() const = 0;
    virtual bool DataFormat() const { return true; }
    virtual void AddFurther(IDSPRules&) {}
};

class TDSM_Branch : public TDSM_HRCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("HR.Branch.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("HR_BRANCH"); }
    QString AccessRight() const override;
    // The branch's location as one coordinate "GeoCoordinate".
    void AddFurther(IDSPRules& rules) override;
};

class TDSM_Department : public TDSM_HRCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("HR.Department.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("HR_DEPARTMENT"); }
    QString AccessRight() const override;
};

class TDSM_Group : public TDSM_HRCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("HR.Group.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("HR_GROUP"); }
    QString AccessRight() const override;
};

class TDSM_Category : public TDSM_HRCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("HR.Category.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("HR_CATEGORY"); }
    QString AccessRight() const override;
};

// Projects are guarded like the other code tables, by the right to maintain
// them: a module open to every user would let anyone rename the project that
// pay items are booked to.
class TDSM_Project : public TDSM_HRCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("HR.Project.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("HR_PROJECT"); }
    QString AccessRight() const override;
};

class TDSM_Job : public TDSM_HRCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("HR.Job.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("HR_JOB"); }
    QString AccessRight() const override;
};

class TDSM_Task : public TDSM_HRCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("HR.Task.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("HR_TASK"); }
    QString AccessRight() const override;
};

class TDSM_Race : public TDSM_HRCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("HR.Race.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("HR_RACE"); }
    QString AccessRight() const override;
};

class TDSM_History_Type : public TDSM_HRCode {
public:
    QString GetDataAccessName() const override { return QStringLiteral("HR.History.Type.DI"); }

protected:
    QString TableName() const override { return QStringLiteral("HR_HISTORY_TYPE"); }
    QString AccessRight() const override;
    bool DataFormat() const override { return false; }
};

// An employee's fixed allowances or deductions of one item code, as the
// payroll objects read them ("Code" and "PICode"): the contribution switches
// as Booleans; nothing sent back is written. Read by whoever keeps the
// employee or enters his items of the kind, pending or in a run.
class TDSM_Employee_AL : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("HR.Employee.AL.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

class TDSM_Employee_DE : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("HR.Employee.DE.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// An employee's fixed tax benefits: bit 4 of ContribAttr as "PCB"; nothing
// sent back is written.
class TDSM_Employee_TB : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("HR.Employee.TB.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};
