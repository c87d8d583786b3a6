#pragma once
// A database schema as data: tables with their columns in order, one-column
// primary keys, indexes, views and key series. The description turns into
// Firebird definitions (TSchemaDDL), and the schema of an open database reads
// back into the same form (TSchemaReader), so the two can be compared; the
// code a database holds (triggers, procedures, functions, packages, checks)
// reads back too, and what a schema does not make can be removed
// (TSchemaForeign).

#include <QtCore/QStringList>
#include <functional>
#include <vector>

#include "DB.Connection.h"

enum class TSchemaType { SmallInt, Integer, BigInt, Decimal, Date, Time, TimeStamp, Char, VarChar, Blob };

struct TSchemaColumn {
    QString Name;
    TSchemaType Type = TSchemaType::Integer;
    int Length = 0;    // characters of CHAR and VARCHAR
    int Precision = 0; // digits of DECIMAL
    int Scale = 0;     // decimals of DECIMAL
    bool NotNull = false;
    // Text columns name their character set (UTF8); false leaves the
    // database's default.
    bool Utf8 = true;
};

struct TSchemaTable {
    QString Name;
    std::vector<TSchemaColumn> Columns;
    QString PrimaryKey; // one column
    // Whose rows they are, where they are an employee's: the column holding
    // his code; or, for the lines of such a row, the master table and the
    // column (Link) holding the master's key. The tables a user restricted
    // to some employees reaches only through his views, and the database
    // refuses him another's row of.
    QString EmployeeColumn;
    QString MasterTable;
    QString MasterLink;

    const TSchemaColumn* FindColumn(const QString& name) const;
};

struct TSchemaIndex {
    QString Name;
    QString Table;
    bool Unique = false;
    QStringList Columns;
};

struct TSchemaView {
    QString Name;
    QStringList Columns;
    QString Select; // the view's query over its columns, in order
    // The column holding the employee's code, where its rows are an
    // employee's (as a table's).
    QString EmployeeColumn;
};

// Code a database would run, by kind ("trigger", "procedure", "function",
// "external function", "package", "check"; a view stands as "view" where
// it is to be removed) and name as the catalogue keeps it; a trigger's or a
// check's table.
struct TSchemaCode {
    QString Kind;
    QString Name;
    QString Table;

    // "trigger T_HR_EMP_BI on HR_EMP", "procedure P_WRITE".
    QString Text() const;
    bool operator==(const TSchemaCode&) const = default;
};

struct TSchema {
    std::vector<TSchemaTable> Tables;
    std::vector<TSchemaIndex> Indexes;
    std::vector<TSchemaView> Views;
    QStringList Generators;
    std::vector<TSchemaCode> Code;

    const TSchemaTable* FindTable(const QString& name) const;
};

// Whether the lists name the same, in the same order, without regard to case
// (as the catalogue keeps names in capitals).
bool SchemaSameNames(const QStringList& a, const QStringList& b);

// Firebird definitions of a schema.
class TSchemaDDL {
public:
    // A name as a statement writes it: as it stands, or in double quotes
    // (upper case, as Firebird keeps unquoted names) where it is a reserved
    // word of Firebird 3.
    static QString Identifier(const QString& name);
    static bool IsReservedWord(const QString& name);

    static QString ColumnType(const TSchemaColumn& column);
    static QString CreateTable(const TSchemaTable& table);
    static QString CreateIndex(const TSchemaIndex& index);
    static QString CreateView(const TSchemaView& view);
    static QString CreateGenerator(const QString& name);

    // Creates every table and key series, then the indexes, then the views
    // (each group in one transaction).
    static void Apply(const IDBConnectionPtr& connection, const TSchema& schema);
};

// The user tables, indexes (other than the primary keys'), views, key
// series and code of an open database, names in upper case as the database
// keeps them. Temporary tables are left out, and so are the engine's own
// triggers of the checks (a check stands as one "check").
class TSchemaReader {
public:
    static TSchema Read(const IDBConnectionPtr& connection);
    // The code alone (Read's Code).
    static std::vector<TSchemaCode> ReadCode(const IDBConnectionPtr& connection);
    // The columns of the table's primary key, in order (none: it has none).
    static QStringList ReadPrimaryKey(const IDBConnectionPtr& connection, const QString& table);
    // Where a database's schema (as read) departs from its description, one
    // line per difference; names compare without regard to case. A column
    // described without a character set may have any. A view's query
    // compares as written, whatever its spacing. A view or code the
    // description lacks is named ("trigger T on HR_EMP is not described").
    static QStringList Differences(const TSchema& described, const TSchema& read);
};

// What a database holds that its schema does not make: every piece of code
// and every view the description lacks that the caller does not keep (keep:
// an object of the database's own making, such as a user's restricted view
// or a trigger its server's users are held by; a view stands as kind
// "view"), and every domain of its own that no column stands on (kind
// "domain"; a column's domain is TSchemaTables'). Removing them drops each
// in a transaction of its own, in turns, so that what another depends on
// goes after it (a view over a procedure, a procedure calling another, a
// function a domain's check calls); what the database refuses to drop
// (code a kept view or a table's column still calls) is answered. Names are
// the catalogue's, quoted as they stand wherever a statement names them.
class TSchemaForeign {
public:
    using TKeep = std::function<bool(const TSchemaCode& object)>;
    static std::vector<TSchemaCode> Find(const IDBConnectionPtr& connection, const TSchema& described, const TKeep& keep = {});
    // Answers what is still there.
    static std::vector<TSchemaCode> Remove(const IDBConnectionPtr& connection, const std::vector<TSchemaCode>& objects);
    // "trigger T on HR_EMP, procedure P".
    static QString Names(const std::vector<TSchemaCode>& objects);
};
