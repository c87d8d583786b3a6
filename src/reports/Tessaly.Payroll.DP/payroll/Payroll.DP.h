#pragma once
// The listings of the payroll setup tables and the display options that
// every payroll report template formats its numbers with.

#include "DP.Base.h"

class TDP_Wages : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("HR_WA"); }
};

class TDP_Allowance : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("PR_AL"); }
};

class TDP_Deduction : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("PR_DE"); }
};

class TDP_Overtime : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("PR_OT"); }
};

// Each frequency with its periods: "Detail" (PR_FR_DTL) follows "Main" by Code.
class TDP_Frequency : public TDP_Table {
public:
    TDBReach Reach() const override;
    QString GetTableName() const override { return QStringLiteral("PR_FR"); }

protected:
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};

class TDP_Contribution : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("PR_CONTRIB"); }
};

// Each payment method with its bank: "Bank" (the bank list of "HR.Bank.DP")
// follows "Main" from its Bank to the bank's Code.
class TDP_PaymentMethod : public TDP_Table {
public:
    TDBReach Reach() const override;
    QString GetTableName() const override { return QStringLiteral("PR_PM"); }

protected:
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    // Held for the life of this processor: "Bank" is its dataset.
    IDataProcessorPtr FBanks;
};

class TDP_Claim : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("PR_CL"); }
};

class TDP_Commission : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("PR_CO"); }
};

// "Option": one row of the numeric display options of the company.
class TDP_App : public TDBDataProcessor {
protected:
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};

// What a screen's own print carries beside the rows it hands over: the
// company profile ("Profile"), the display options ("Option") and the user
// who prints ("User": one row, "Code" from the parameter "User").
class TDP_SystemProfile : public TDP_App {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
