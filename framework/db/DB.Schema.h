#pragma once
// A database schema as data: tables with their columns in order, one-column
// primary keys, indexes, views and key series. The description turns into
// Firebird definitions (TSchemaDDL), and the schema of an open database reads
// back into the same form (TSchemaReader), so the two can be compared.

#include <QtCore/QStringList>
#include <vector>

#include "DB.Intf.h"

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
};

struct TSchema {
    std::vector<TSchemaTable> Tables;
    std::vector<TSchemaIndex> Indexes;
    std::vector<TSchemaView> Views;
    QStringList Generators;

    const TSchemaTable* FindTable(const QString& name) const;
};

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

// The user tables, indexes (other than the primary keys'), views and key
// series of an open database, names in upper case as the database keeps them.
// Temporary tables are left out.
class TSchemaReader {
public:
    static TSchema Read(const IDBConnectionPtr& connection);
    // Where a database's schema (as read) departs from its description, one
    // line per difference; names compare without regard to case. A column
    // described without a character set may have any. A view's query
    // compares as written, whatever its spacing.
    static QStringList Differences(const TSchema& described, const TSchema& read);
};
