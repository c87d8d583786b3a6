#pragma once
// The payroll code tables and a month's pay sheets as JSON data providers.

#include "HR.DataProvider.h"

// A payroll code table: as an HR one, without its rates and amounts, its
// contribution bits as eight Booleans.
class TDataProvider_PR_Common : public TDataProvider_HR_Common {
protected:
    TProviderRowShape Shape() const override;
};

class TDataProvider_Allowance final : public TDataProvider_PR_Common {
public:
    QString ArrayName() const override { return QStringLiteral("allowances"); }
    QString TableName() const override { return QStringLiteral("PR_AL"); }
};
class TDataProvider_Overtime final : public TDataProvider_PR_Common {
public:
    QString ArrayName() const override { return QStringLiteral("overtimes"); }
    QString TableName() const override { return QStringLiteral("PR_OT"); }
};
class TDataProvider_Commission final : public TDataProvider_PR_Common {
public:
    QString ArrayName() const override { return QStringLiteral("commissions"); }
    QString TableName() const override { return QStringLiteral("PR_CO"); }
};
class TDataProvider_Claim final : public TDataProvider_PR_Common {
public:
    QString ArrayName() const override { return QStringLiteral("claims"); }
    QString TableName() const override { return QStringLiteral("PR_CL"); }
};
class TDataProvider_Deduction final : public TDataProvider_PR_Common {
public:
    QString ArrayName() const override { return QStringLiteral("deductions"); }
    QString TableName() const override { return QStringLiteral("PR_DE"); }
};

// "year", "month", "processes" (the month's runs) and "paysheets" (per run
// and employee the totals by pay-item type and the detail rows).
class TDataProvider_PaySheet final : public TDataProvider {
public:
    void CreateParams(std::vector<TDataProviderParam>& params) override;
    QString Get(const IDataSnapBrokerPtr& broker) override;
    QString AccessRight() const override;
};
