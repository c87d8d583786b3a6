/*
 * Each class inherits the constructors of TDataSnapClient and changes its behaviour only through
 * protected overrides, which the base class calls. DefaultServiceName supplies the key of the
 * server module, so that string, not the class name, ties a client to its server.
 * SetDataSetProperties is overridden only where a table has rate or money fields to format.
 */
#pragma once
// The client modules of the payroll master data: each names its server
// module; the frequency module binds its periods; the code tables show their
// rates and amounts by the program's display formats.

#include "DataSnap.Client.h"

// The display-metadata types the modules apply: the option that holds the
// format of a rate and of an amount of money.
inline const QString kMetadataRate = QStringLiteral("RateDisplayFormat");
// The pay-sheet modules build their format table from this constant and the one above, so changing
// either value also changes how pay sheets are shown.
inline const QString kMetadataPayrollValue = QStringLiteral("PayrollValueDisplayFormat");

// Nothing but the service key differs from the base class; the contribution, wages and type
// modules below follow the same pattern.
class TDSC_Profile : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Profile.DSM"); }
};

// The two dataset overrides work as a pair: DoCreateDataSets fills FDetail and SetupNestedDataSet
// binds it, so they must run in that order.
class TDSC_Frequency : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Frequency.DSM"); }
    void DoCreateDataSets() override;
    void SetupNestedDataSet() override;

private:
    // The periods dataset, set by DoCreateDataSets and used without a null check when it is bound.
    TNestedDataSetPtr FDetail;
};

class TDSC_Contribution : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Contribution.DSM"); }
};

class TDSC_Wages : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Wages.DSM"); }
};

// Formats its Rate field as a rate, as the deduction, overtime and commission modules do; each has
// its own override, so a change to one does not reach the others.
class TDSC_Allowance : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Allowance.DSM"); }
    void SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet) override;
};

class TDSC_Deduction : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Deduction.DSM"); }
    void SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet) override;
};

class TDSC_Overtime : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Overtime.DSM"); }
    void SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet) override;
};

// Its formatted field, BankCharge, is an amount of money, so it takes the payroll value format and
// not the rate format.
class TDSC_PaymentMethod : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.PaymentMethod.DSM"); }
    void SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet) override;
};

// Has two money fields to format, the yearly and the monthly limit.
class TDSC_Claim : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Claim.DSM"); }
    void SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet) override;
};

class TDSC_Commission : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Commission.DSM"); }
    void SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet) override;
};

class TDSC_Type_MY : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Payroll.Type.MY.DSM"); }
};
