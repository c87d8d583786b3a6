#pragma once
// The rows an apply takes before any of its rules runs: the write rules name
// them (TDSPRule_Write::DoLock) for every row of the delta, the apply takes
// them in one step (TDBRowLock), table by table in the order the tables were
// first named, each table's rows in key order. A module whose writes must
// come after another table's row (a pay month before its employees) names
// that row first; every module naming the same tables in the same order,
// two applies never wait for each other.

#include "DB.Connection.h"

class TDataSnapSession;

class TDSPLocks {
public:
    // The row of the table whose key field holds the value (a null names
    // nothing).
    void Add(const QString& table, const QString& keyField, const TVariant& key);
    bool IsEmpty() const { return FTables.empty(); }
    // Takes every row named, inside the apply's transaction.
    void Take(const IDBConnectionPtr& connection) const;
    // Refuses the apply of a user restricted to some employees when a row
    // named of HR_EMP is not one of the employees of his view
    // (rc_EmployeeOutsideRestriction, naming the first by code), whether
    // the company has such an employee or not: the refusal reads alike for
    // every code outside, so it tells him nothing of which codes are taken.
    // Every write of an employee's pay names his row, so this holds for all
    // of them.
    void RefuseOutsideRestriction(const IDBConnectionPtr& connection, const TDataSnapSession* session) const;

    // Of the employee codes given, those of employees of the company outside
    // the session's restriction, in code order (each once); none for a
    // session that may see every employee. A code the company lacks is not
    // among them.
    static QStringList EmployeesOutside(const IDBConnectionPtr& connection, const TDataSnapSession* session, std::vector<TVariant> codes);

private:
    struct TTable {
        QString Table, KeyField;
        std::vector<TVariant> Keys;
    };
    std::vector<TTable> FTables;
};
