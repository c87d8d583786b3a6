#pragma once
// The temporary tables of one run (a pay run, a report): each is created on
// demand under a generated name and dropped when the run ends.
//
// The tables are global temporary tables whose rows belong to the connection
// that wrote them, so runs of several users never see each other's rows.
// Their names are made here ("T_" and letters and digits), never taken from
// outside. A copy of a TTempTable shares its tables with the original.

#include <QtCore/QStringList>

#include "DB.Intf.h"

class TTempTable {
public:
    explicit TTempTable(const QString& name = QString());

    const QString& Name() const;
    // An empty table definition to fill with columns.
    ISQLCreateTableClausePtr NewClause() const;
    // Creates the table (with an index over indexFields when given) and
    // answers its generated name.
    QString Add(const IDBConnectionPtr& connection, const ISQLCreateTableClausePtr& clause, const QStringList& indexFields = QStringList());
    // The generated names, in the order created.
    QStringList Names() const;
    // Drops every table of the run.
    void DropAll(const IDBConnectionPtr& connection);

private:
    struct State;
    std::shared_ptr<State> FState;
};
