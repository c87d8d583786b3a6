#pragma once
// The work tables of runs (a pay run, a report): global temporary tables the
// company holds once, declared by kind, never made by a run. A kind is a name
// and its definition for the company as it stands (sized by the company's
// columns); its tables are "T_<kind>_1" to "T_<kind>_<instances>", ON COMMIT
// PRESERVE ROWS: a run's rows outlive the commits between its steps (a key
// table's rows are committed before the reads; a report's snapshot is
// renewed), and they are the connection's own, so one table serves the runs
// of every user at once. Runs on one connection take different instances
// (TTempTable).
//
// Every user reads and writes his own rows of every work table: the tables
// are granted to PUBLIC (SELECT, INSERT, UPDATE, DELETE), which shows no
// user another's rows, lets him make nothing and costs a user's following
// nothing.
//
// A kind belongs to one list (TWorkTableList), which the keeper reads: it
// makes every table of the list as declared, makes again one whose
// definition the catalogue holds otherwise (columns, types, sizes, key,
// index, kind of table), and removes every other table named "T_...". A kind
// is declared once, as a namespace-scope object of the list's library, which
// the list takes as it is constructed:
//
//   const TWorkTableKind PayRunPending { PayrollWorkTables(), "PAY_PENDING",
//       [](TWorkTableDef& t, const IDBConnectionPtr& c) { t.AddInt64("TransKey", true); ... } };
//
// A key table (the codes of a list, NewKeyTable) is of a kind that names its
// key column: Keys finds it by that column.

#include <QtCore/QStringList>
#include <functional>
#include <vector>

#include "DB.Connection.h"
#include "DB.Schema.h"

// A work table's definition: its columns in order, its key, one index.
class TWorkTableDef {
public:
    TWorkTableDef& AddString(const QString& column, int length, bool required = false);
    TWorkTableDef& AddDecimal(const QString& column, int precision, int scale, bool required = false);
    TWorkTableDef& AddInteger(const QString& column, bool required = false);
    TWorkTableDef& AddInt64(const QString& column, bool required = false);
    TWorkTableDef& AddDate(const QString& column, bool required = false);
    // Its columns are made required.
    TWorkTableDef& SetPrimaryKey(const QStringList& columns);
    TWorkTableDef& SetIndex(const QStringList& columns);

    const std::vector<TSchemaColumn>& Columns() const { return FColumns; }
    const QStringList& PrimaryKey() const { return FKey; }
    const QStringList& Index() const { return FIndex; }
    const TSchemaColumn* Find(const QString& column) const;

    // The statement that makes the table, and the one that makes its index
    // (none without one), named "<table>_I".
    QString CreateTable(const QString& table) const;
    QString CreateIndex(const QString& table) const;

private:
    TWorkTableDef& Add(TSchemaColumn column);
    std::vector<TSchemaColumn> FColumns;
    QStringList FKey;
    QStringList FIndex;
};

class TWorkTableList;

class TWorkTableKind {
public:
    using TDefine = std::function<void(TWorkTableDef& table, const IDBConnectionPtr& connection)>;
    // A run's own and one more (a run of the kind inside it, or beside it).
    static constexpr int kInstances = 2;
    // The longest name whose tables and index keep to the engine's names.
    static constexpr int kLongestName = 24;

    TWorkTableKind(TWorkTableList& list, const char* name, TDefine define, int instances = kInstances);
    // A kind of key tables: one required key column (keyColumn), the key.
    TWorkTableKind(TWorkTableList& list, const char* name, const char* keyColumn, TDefine define, int instances = kInstances);
    TWorkTableKind(const TWorkTableKind&) = delete;
    TWorkTableKind& operator=(const TWorkTableKind&) = delete;

    const QString& Name() const { return FName; }
    int Instances() const { return FInstances; }
    const QString& KeyColumn() const { return FKeyColumn; }
    TWorkTableDef Define(const IDBConnectionPtr& connection) const;
    // "T_<name>_<instance>", instance from 1.
    QString Table(int instance) const;

private:
    QString FName;
    QString FKeyColumn;
    TDefine FDefine;
    int FInstances;
};

class TWorkTableList {
public:
    TWorkTableList();
    TWorkTableList(const TWorkTableList&) = delete;
    TWorkTableList& operator=(const TWorkTableList&) = delete;

    // In the order declared.
    const std::vector<const TWorkTableKind*>& Kinds() const { return FKinds; }
    // Every table of every kind.
    QStringList Names() const;
    const TWorkTableKind* Find(const QString& name) const;

    // The kind of key tables of the column, among every list of the process
    // (a program holds one); nothing when none is declared.
    static const TWorkTableKind* Keys(const QString& keyColumn);
    // Whether a list of the process declares the table (any case).
    static bool Declares(const QString& table);

private:
    friend class TWorkTableKind;
    void Add(const TWorkTableKind& kind);
    std::vector<const TWorkTableKind*> FKinds;
};

// The keeper of a company's work tables.
class TWorkTables {
public:
    // Makes every table of the list that the company lacks or holds
    // otherwise than declared (such a one dropped first), shares each that
    // is not shared with every user, and drops every
    // other table named "T_..." (an earlier build's work tables quietly;
    // what else it drops is answered, "table T_X"; one another connection
    // uses stays for a later keeping). The drops, the tables and their
    // indexes commit in a transaction each. A work table another connection
    // uses cannot be made again: after the engine's wait for it, its
    // EDBError (IsObjectInUse) goes up.
    static QStringList Keep(const IDBConnectionPtr& connection, const TWorkTableList& list);
    // The tables of the list the company lacks, holds otherwise than
    // declared or shares with no user: for one who may not make them.
    static QStringList Differing(const IDBConnectionPtr& connection, const TWorkTableList& list);
    // Whether a grant to PUBLIC of the privilege ("S", "I", "U", "D") on the
    // object, of the whole table, is the keeper's share of a work table.
    static bool IsShareGrant(const QString& object, QChar privilege);
    // The work tables of the process's lists that the company holds, as
    // the catalogue names them.
    static QStringList Names(const IDBConnectionPtr& connection);
};
