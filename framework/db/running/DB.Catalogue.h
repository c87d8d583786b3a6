#pragma once
// What a database opened from outside (another program's backup, restored)
// holds, read from its own catalogue: the stored code that could run when
// it is read (triggers of the database and of its tables, views, which may
// call the rest, packages, procedures and functions, external ones
// included; the engine's own checks of constraints run only on writes and
// are left alone), whether a relation is a base table, and a table's rows.
// Names are the catalogue's; a name is quoted wherever it is written.

#include <vector>

#include "DB.Connection.h"

struct TDBStoredCode {
    QString Kind; // "trigger", "view", "package", "procedure", "function"
    QString Name;
    bool External = false; // a function of an outside library
    QString Text() const { return Kind + u' ' + Name; }
};

// The stored code of the database, in the order of the kinds above.
std::vector<TDBStoredCode> DBStoredCode(const IDBConnectionPtr& connection);
// Drops the object; raises EDBError while another object still needs it.
void DBDropStoredCode(const IDBConnectionPtr& connection, const TDBStoredCode& code);
// Whether the relation is a base table: not a view, not a table whose rows
// are another file's (an external table), not a temporary one.
bool DBIsBaseTable(const IDBConnectionPtr& connection, const QString& table);
// Every row of the table, every column, in the order the file keeps them.
IDSPtr DBTableRows(const IDBConnectionPtr& connection, const QString& table);
