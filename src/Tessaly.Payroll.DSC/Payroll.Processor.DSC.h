#pragma once
// The client modules of the pay-run request, the run headers, removing and
// computing runs again, and the documents of runs and the year end (the
// transaction listing, tax receipts, opening balances, the HRDF
// records). Each names its server module; the receipts and opening balances
// show their amounts as money.

#include "DataSnap.Client.h"

class TDataSnapClient_PayrollProcessor : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Processor.DSM"); }
};

class TDataSnapClient_Process : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Process.DSM"); }
};

class TDataSnapClient_Process_Default : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Process.Default.DSM"); }
};

class TDataSnapClient_LastProcess : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.LastProcess.DSM"); }
};

class TDataSnapClient_Payroll_Trans : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.DSM"); }
};

class TDataSnapClient_Delete_Payroll : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Delete.DSM"); }
};

class TDataSnapClient_Delete_Single_Employee : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Delete.Single.Employee.DSM"); }
};

class TDataSnapClient_Reset_Single_Employee : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Reset.Single.Employee.DSM"); }
};

class TDataSnapClient_Tax_Receipt : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Tax.Receipt.DSM"); }
    void SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet) override;
};

// The six balances and every tax-item column the server lists ("TA_Fields",
// "TD_Fields": Base64 text of name=id lines) show as money.
class TDataSnapClient_OpeningPayrollTrans : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Trans.Opening.DSM"); }
    void SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet) override;
};

class TDataSnapClient_HRDF : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.HRDF.DSM"); }
};
