#pragma once
// The client modules of the HR code tables, the single employee detail
// tables and the loans: each names its server module; the loan binds its
// ledger and schedule and shows its amounts by the payroll's money format.

#include "DataSnap.Client.h"

class TDSC_Project : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("HR.Project.DSM"); }
};

class TDSC_Branch : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("HR.Branch.DSM"); }
};

class TDSC_Department : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("HR.Department.DSM"); }
};

class TDSC_Group : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("HR.Group.DSM"); }
};

class TDSC_Category : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("HR.Category.DSM"); }
};

class TDSC_Job : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("HR.Job.DSM"); }
};

class TDSC_Task : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("HR.Task.DSM"); }
};

class TDSC_Race : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("HR.Race.DSM"); }
};

class TDSC_Employee_AL : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("HR.Employee.AL.DSM"); }
};

class TDSC_Employee_DE : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("HR.Employee.DE.DSM"); }
};

class TDSC_Employee_TB : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("HR.Employee.TB.DSM"); }
};

class TDSC_History_Type : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("HR.History.Type.DSM"); }
};

class TDSC_Loan : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("HR.Loan.DSM"); }
    void DoCreateDataSets() override;
    void SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet) override;
    void SetupNestedDataSet() override;

private:
    TNestedDataSetPtr FTransaction;
    TNestedDataSetPtr FSchedule;
};
