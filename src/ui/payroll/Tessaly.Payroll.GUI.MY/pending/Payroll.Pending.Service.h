#pragma once
// How many pending pay items there are (entries no pay run has taken, by
// the rule of the pending kinds, TPendingKinds), for the pending-payroll
// screens: per kind for a month, per month of a year, per year, and for
// one kind per month of a year, per year, or in all. Each service holds its
// question's arguments and answers afresh at every GetMemDS, one query per
// kind; the months and years are those of the entries' posting dates. The
// counts are the payroll tier's list "Payroll.Pending.Count.OPF" (a row per
// kind and posting month), summed as each question asks.

#include <QtCore/QHash>

#include "DB.Intf.h"
#include "DataSnap.Session.h"
#include "DB.MemDataSet.h"
#include "Intf.h"

class IPendingPayroll_Service : public virtual IInterface {
public:
    static constexpr const char* IID = "{3FB9CB17-9D0F-4317-B923-00AE4A8395E8}";
    virtual IMemDataSetPtr GetMemDS() = 0;
};
using IPendingPayroll_ServicePtr = std::shared_ptr<IPendingPayroll_Service>;

class TPendingPayroll_Service : public TInterfacedObject, public virtual IPendingPayroll_Service {
public:
    explicit TPendingPayroll_Service(IDataSnapBrokerPtr broker)
        : FBroker(std::move(broker))
    {
    }
    IMemDataSetPtr GetMemDS() override { return DefineMemDS(); }
    // Item code to pending table, the seventeen kinds.
    static QHash<QString, QString> PayrollTables();

protected:
    virtual IMemDataSetPtr DefineMemDS();
    // The counts by kind and posting month (PIType, PYear, PMonth,
    // TransCount), of one kind, year or month where given (not null).
    IMemDataSetPtr Counts(const QString& piType, const TVariant& year = TVariant(), const TVariant& month = TVariant()) const;
    // A code the kinds lack is refused before any query.
    static void RequireCode(const QString& code);

    IDataSnapBrokerPtr FBroker;
};

// "PIType", "TransCount": a row per kind, for a month of a year.
class TPendingPayroll_MonthYear_Service final : public TPendingPayroll_Service {
public:
    TPendingPayroll_MonthYear_Service(IDataSnapBrokerPtr broker, int month, int year);
    IMemDataSetPtr GetMemDS() override;

protected:
    IMemDataSetPtr DefineMemDS() override;

private:
    int FMonth, FYear;
};

// "Month", "TransCount": twelve rows, the kinds together.
class TPendingPayroll_Year_Service final : public TPendingPayroll_Service {
public:
    TPendingPayroll_Year_Service(IDataSnapBrokerPtr broker, int year);
    IMemDataSetPtr GetMemDS() override;

protected:
    IMemDataSetPtr DefineMemDS() override;

private:
    int FYear;
};

// "Year", "TransCount": a row per year with pending items, by Year.
class TPendingPayroll_All_Service final : public TPendingPayroll_Service {
public:
    using TPendingPayroll_Service::TPendingPayroll_Service;
    IMemDataSetPtr GetMemDS() override;

protected:
    IMemDataSetPtr DefineMemDS() override;
};

// "Month", "TransCount": twelve rows of one kind.
class TPendingPayroll_PIType_Year_Service final : public TPendingPayroll_Service {
public:
    TPendingPayroll_PIType_Year_Service(IDataSnapBrokerPtr broker, QString piType, int year);
    IMemDataSetPtr GetMemDS() override;

protected:
    IMemDataSetPtr DefineMemDS() override;

private:
    QString FPIType;
    int FYear;
};

// "PYear", "TransCount": the query's rows for one kind.
class TPendingPayroll_PIType_All_Service final : public TPendingPayroll_Service {
public:
    TPendingPayroll_PIType_All_Service(IDataSnapBrokerPtr broker, QString piType);
    IMemDataSetPtr GetMemDS() override;

private:
    QString FPIType;
};

// "PIType", "TransCount": a row per kind, whenever posted.
class TPendingPayroll_PIType_Service final : public TPendingPayroll_Service {
public:
    using TPendingPayroll_Service::TPendingPayroll_Service;
    IMemDataSetPtr GetMemDS() override;

protected:
    IMemDataSetPtr DefineMemDS() override;
};
