#pragma once
// The employees and the HR code tables as JSON data providers.

#include "Payroll.DataProvider.Common.h"

// "employees": every employee the user may see, each with the arrays
// "allowance", "deduction", "child", "history" and "manager"; the wages
// only for a user with "Show Employee Wages".
class TDataProvider_Employee final : public TDataProvider {
public:
    QString Get(const IDataSnapBrokerPtr& broker) override;
    QString AccessRight() const override;
};

// A code table: every row into the array the subclass names.
class TDataProvider_HR_Common : public TDataProvider {
public:
    QString Get(const IDataSnapBrokerPtr& broker) override;
    virtual QString ArrayName() const = 0;
    virtual QString TableName() const = 0;

protected:
    virtual TProviderRowShape Shape() const;
};

class TDataProvider_Branch final : public TDataProvider_HR_Common {
public:
    QString ArrayName() const override { return QStringLiteral("branches"); }
    QString TableName() const override { return QStringLiteral("HR_BRANCH"); }
};
class TDataProvider_Department final : public TDataProvider_HR_Common {
public:
    QString ArrayName() const override { return QStringLiteral("departments"); }
    QString TableName() const override { return QStringLiteral("HR_DEPARTMENT"); }
};
class TDataProvider_Group final : public TDataProvider_HR_Common {
public:
    QString ArrayName() const override { return QStringLiteral("hrgroups"); }
    QString TableName() const override { return QStringLiteral("HR_GROUP"); }
};
class TDataProvider_Category final : public TDataProvider_HR_Common {
public:
    QString ArrayName() const override { return QStringLiteral("categories"); }
    QString TableName() const override { return QStringLiteral("HR_CATEGORY"); }
};
class TDataProvider_Project final : public TDataProvider_HR_Common {
public:
    QString ArrayName() const override { return QStringLiteral("projects"); }
    QString TableName() const override { return QStringLiteral("HR_PROJECT"); }
};
class TDataProvider_Job final : public TDataProvider_HR_Common {
public:
    QString ArrayName() const override { return QStringLiteral("jobs"); }
    QString TableName() const override { return QStringLiteral("HR_Job"); }
};
class TDataProvider_Task final : public TDataProvider_HR_Common {
public:
    QString ArrayName() const override { return QStringLiteral("tasks"); }
    QString TableName() const override { return QStringLiteral("HR_TASK"); }
};
class TDataProvider_Wages final : public TDataProvider_HR_Common {
public:
    QString ArrayName() const override { return QStringLiteral("wages"); }
    QString TableName() const override { return QStringLiteral("HR_WA"); }
};
