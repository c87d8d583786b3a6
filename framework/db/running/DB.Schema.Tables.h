#pragma once
// What a database's tables hold that would run an expression of the
// database's own as its rows are read or written, read from the engine's
// catalogue alone (no row is read, nothing the database defines is
// evaluated): a column computed by an expression, a column on a domain the
// database defines (whose check and default apply to it), a check or a
// default on a column or on the domain it stands on, an index on an
// expression (computed at every write, and by a restore that makes it). A
// schema makes none of them. Besides, a table the schema describes that is
// no table of rows of its own (a view, a file's rows, a temporary table)
// runs whatever stands behind it when it is read.
//
// What can go without a value of a row goes: a computed column the schema
// does not describe (it holds no values), a domain (the column keeps its
// values and takes the type it had), a check or a default, an index on an
// expression. A computed column the schema describes (its values are no
// longer there) and a described table that is none stay, and the caller
// refuses the database.

#include <QtCore/QStringList>
#include <vector>

#include "DB.Connection.h"

struct TSchema;

struct TSchemaTableCode {
    // "computed column", "domain", "check", "default", "index",
    // "not a table".
    QString Kind;
    QString Table;
    QString Column;
    // The domain's or the index's name.
    QString Object;
    // The column's own type as a definition writes it, for a column on a
    // domain of the database's; whether the column's domain is one the
    // database defines by name (not the one the engine makes a column).
    QString Type;
    bool NamedDomain = false;
    // A column or table the schema describes.
    bool Described = false;

    // "computed column HR_EMP.BONUS", "domain D_NAME of HR_EMP.NAME",
    // "check of HR_EMP.NAME", "default of HR_EMP.WAGES", "index HR_EMP_X on
    // HR_EMP", "SY_REGISTRY, which is a view".
    QString Text() const;
    bool operator==(const TSchemaTableCode&) const = default;
};

class TSchemaTables {
public:
    // Every table of the database, the schema's and others (the engine's
    // own and its security tables aside).
    static std::vector<TSchemaTableCode> Find(const IDBConnectionPtr& connection, const TSchema& described);
    // Removes what can go, each change committed on its own; answers what
    // stays.
    static std::vector<TSchemaTableCode> Remove(const IDBConnectionPtr& connection, const std::vector<TSchemaTableCode>& found);
    // "computed column HR_EMP.BONUS, default of HR_EMP.WAGES".
    static QString Names(const std::vector<TSchemaTableCode>& found);
};
