#pragma once
// Rows a writing transaction holds before it reads what it will write:
//   SELECT <key> FROM <table> WHERE <key> IN (?, ..., ?) ORDER BY <key> WITH LOCK
// with the keys bound, at most BlockSize of them a statement, in ascending
// order (the order of the key's index, text keys by their UTF-8 bytes), so
// that every writer taking the same rows takes them in one order and two of
// them never wait for each other. The statement fires no trigger and changes
// no column: a reader's row version stays as it read it.
//
// Another transaction holding one of the rows makes the statement wait for it
// (up to the write transaction's lock timeout); once the holder ends, the
// statement takes the version it committed (Firebird 3, read committed). A
// holder's commit reported as an update conflict instead makes the statement
// run once more in the same transaction; a second conflict, or the wait
// timing out, raises EDBError in the system's words. A writer that changes
// a held row without taking it first meets the update conflict after its
// wait: every writer of the rows takes them first.
//
// A connection that reaches a table through a view (a user of a served
// company restricted to some employees) takes its rows by a no-op update
// instead, which locks them as WITH LOCK does (a view takes no WITH LOCK):
//   UPDATE <table> SET <key> = <key> WHERE <key> IN (?, ..., ?) ORDER BY <key>
// the connection writing it to its view.

#include "DB.Connection.h"

// A connection that takes the rows of some tables by a no-op update.
class IDBLocksByUpdate {
public:
    virtual ~IDBLocksByUpdate() = default;
    virtual bool LocksByUpdate(const QString& table) const = 0;
};

class TDBRowLock {
public:
    static constexpr int BlockSize = 100;

    // The rows of the keys (nulls left out, each key once); inside the
    // caller's transaction, which holds them until it ends.
    static void Take(const IDBConnectionPtr& connection, const QString& table, const QString& keyField, std::vector<TVariant> keys);
    // The rows of the keys, or false at once when another transaction holds
    // one of them (the caller then ends its transaction, which lets go of
    // any it took): inside the caller's no-wait transaction (StartNoWait),
    // which holds them until it ends. Any other failure is raised. A run that
    // one user at a time may make holds its row so: a second is refused at once.
    static bool TryTake(const IDBConnectionPtr& connection, const QString& table, const QString& keyField, std::vector<TVariant> keys);
    // Whether the error, raised in a no-wait transaction, is a row another
    // transaction holds.
    static bool IsHeldElsewhere(const EDBError& e);
    // Every row of the table, in key order.
    static void TakeAll(const IDBConnectionPtr& connection, const QString& table, const QString& keyField);

    // The order rows are taken in: ascending, numbers as numbers, text by
    // its UTF-8 bytes (the binary collation of the key's column).
    static bool Before(const TVariant& a, const TVariant& b);

    // Whether the connection takes the table's rows by a no-op update.
    static bool ByUpdate(const IDBConnectionPtr& connection, const QString& table);
};
