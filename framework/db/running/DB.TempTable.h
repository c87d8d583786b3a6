#pragma once
// The work tables one run (a pay run, a report) takes, by kind
// (DB.WorkTables.h): the company holds them; a run makes and drops none.
//
// A work table's rows are its connection's own, so the runs of several
// users share a table without meeting; two runs on one connection (a
// processor inside another's run, threads sharing it) take different
// instances of a kind: the process hands each instance out to one run of a
// connection at a time. A table is emptied as it is taken and as it is
// handed back. A copy of a TTempTable shares its tables with the original;
// what the last copy still holds goes back with it.
//
// The process keeps which tables are taken on which connection, so a table
// name handed in as a parameter can be checked before it reaches a
// statement.

#include <QtCore/QStringList>

#include "DB.Connection.h"
#include "DB.WorkTables.h"

class TTempTable {
public:
    explicit TTempTable(const QString& name = QString());

    const QString& Name() const;
    // A free instance of the kind on the connection, emptied; answers its
    // name. Every instance taken on the connection is a broken assumption.
    QString Take(const IDBConnectionPtr& connection, const TWorkTableKind& kind);
    // The tables taken, in the order taken.
    QStringList Names() const;
    // Empties every table taken, on the connection it was taken on, and
    // hands it back. A table that cannot be emptied (the connection ended)
    // is handed back all the same: the next run empties it as it takes it.
    // The first error goes up after.
    void ReleaseAll();

    // Whether a TTempTable of this process holds the table on this
    // connection now (names compare without regard to case).
    static bool IsIssued(const IDBConnectionPtr& connection, const QString& name);

private:
    struct State;
    std::shared_ptr<State> FState;
};
