#pragma once
// The employee master listing, the list of banks and the listings of the HR
// code tables.

#include "DP.Base.h"

// "HR.Employee.DP": every column of the chosen employees with their age and,
// where none is stored, their derived PCB category; their fixed items,
// children, history, manager scopes, claim limits and tax benefits, the banks
// and the countries, each linked to "Main". "Code" lists the employees;
// "Details" false makes "Main" alone (a summary prints only the listing).
class TDP_Employee : public TDBDataProcessor {
public:
    // The record (the listing is of it) and its rows of every kind.
    TDBReach Reach() const override;
    std::vector<TReachFor> ReachFor() const override;

protected:
    QString EmployeeListParam() const override { return QStringLiteral("Code"); }
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    // The rows of the table (A) of the chosen employees (B): every column, or
    // those named.
    ISQLSelectClausePtr GetSQL(const QString& table, const QStringList& columns = {}) const;

private:
    QString FJoinTable;
    QString T_Employee;
    QString T_Emp;
};

// "HR.Bank.DP": the banks the payroll knows, those that no longer exist too.
class TDP_Bank : public TDBDataProcessor {
protected:
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};

class TDP_Branch : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("HR_BRANCH"); }
};
class TDP_Department : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("HR_DEPARTMENT"); }
};
class TDP_Group : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("HR_GROUP"); }
};
class TDP_Category : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("HR_CATEGORY"); }
};
class TDP_Project : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("HR_PROJECT"); }
};
class TDP_Job : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("HR_JOB"); }
};
class TDP_Task : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("HR_TASK"); }
};
class TDP_Race : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("HR_RACE"); }
};
class TDP_History_Type : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("HR_HISTORY_TYPE"); }
};
