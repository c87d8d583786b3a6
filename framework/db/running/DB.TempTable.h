#pragma once
// The temporary tables of one run (a pay run, a report): each is created on
// demand under a generated name and dropped when the run ends.
//
// The tables are global temporary tables whose rows belong to the connection
// that wrote them, so runs of several users never see each other's rows.
// Their names are made here ("T_" and letters and digits), never taken from
// outside. A copy of a TTempTable shares its tables with the original.
//
// A name carries the attachment that made it ("T_C<attachment>_<random>_<n>",
// the attachment in base 36), so the start-up sweep can tell a table left by
// a program that died from one that a live user is working with. The process
// keeps which names it issued on which connection, so a table name handed in
// as a parameter can be checked before it reaches a statement.

#include <QtCore/QStringList>

#include "DB.Connection.h"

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

    // Whether a TTempTable of this process made the table on this connection
    // and has not dropped it yet (names compare without regard to case).
    static bool IsIssued(const IDBConnectionPtr& connection, const QString& name);
    // Drops the temporary tables of this system's naming whose attachment is
    // gone (left by a program that ended without dropping them), among the
    // tables the connection's user owns, whose attachments that user sees.
    // A table that cannot be dropped is left for the next sweep. Answers the
    // names dropped.
    static QStringList DropOrphans(const IDBConnectionPtr& connection);

private:
    struct State;
    std::shared_ptr<State> FState;
};
