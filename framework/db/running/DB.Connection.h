#pragma once
// The database layer's running side: a connection to an open company
// database, its transactions, prepared statements and key series. The data
// side (tiers, reports, loaders, the framework's data areas) includes this
// header; a screen never does (Tessaly.Layers.Test): it asks its module's
// data layer for rows by meaning.

#include "DB.Intf.h"

// A transaction held by the caller. Started while another is active, it is a
// savepoint inside it: its rollback undoes only its own work and its commit
// keeps the work for the outer transaction to commit. One that is neither
// committed nor rolled back is rolled back when released, so a write that
// throws leaves nothing behind.
class IDBTransaction : public virtual IInterface {
public:
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    virtual bool IsActive() const = 0;
};

// A statement prepared once and run many times with new values.
class IDBStatement : public virtual IInterface {
public:
    virtual QString SQL() const = 0;
    // Rows changed.
    virtual int64_t Execute(const TDBParams& params = {}) = 0;
    virtual IDSPtr Open(const TDBParams& params = {}) = 0;
};

// Key series (generators): the next value of a named series, or a block of
// consecutive values taken at once. Series names are identifiers of the
// system's own code.
class IDBAutoInc : public virtual IInterface {
public:
    virtual int64_t NextValue(const QString& series) = 0;
    // Reserves count consecutive values and answers the first.
    virtual int64_t Reserve(const QString& series, int count) = 0;
    // Reserves a block of each series, its count of values, and answers each
    // block's first value (a database may take them all at once).
    virtual std::vector<int64_t> ReserveEach(const std::vector<std::pair<QString, int>>& blocks)
    {
        std::vector<int64_t> first;
        for (const auto& [series, count] : blocks)
            first.push_back(Reserve(series, count));
        return first;
    }
};

// An open company database. A connection serves one thread at a time; threads
// that work in parallel open connections of their own.
//
// Writes (Execute) run in the caller's transaction when one is active;
// otherwise each Execute is a transaction of its own, committed when the
// statement succeeds and rolled back when it fails. Reads (Open) inside the
// caller's transaction see its uncommitted work; outside one they read
// committed data.
class IDBConnection : public virtual IDBAutoInc {
public:
    virtual QString DatabaseName() const = 0;
    virtual bool Connected() const = 0;
    virtual void Close() = 0;

    virtual IDBTransactionPtr StartTransaction() = 0;
    // A transaction whose statements all read the database as it stood when
    // it started (a report whose statements must agree while others commit
    // meanwhile); it writes and waits like StartTransaction. Started inside
    // another transaction it is a savepoint of that one and reads as it does.
    virtual IDBTransactionPtr StartSnapshot() = 0;
    // A write transaction that never waits: a statement meeting a row
    // another transaction holds fails at once (EDBError, a lock conflict),
    // for a caller that tells the user who holds it instead of waiting.
    // Started inside another transaction it is a savepoint of that one and
    // waits as it does.
    virtual IDBTransactionPtr StartNoWait() = 0;
    virtual bool InTransaction() const = 0;

    virtual IDBStatementPtr Prepare(const QString& sql) = 0;
    virtual int64_t Execute(const QString& sql, const TDBParams& params = {}) = 0;
    // The clause's values are its positional parameters; params may add named ones.
    virtual int64_t Execute(const ISQLClausePtr& clause, const TDBParams& params = {}) = 0;
    virtual IDSPtr Open(const QString& sql, const TDBParams& params = {}) = 0;
    virtual IDSPtr Open(const ISQLClausePtr& clause, const TDBParams& params = {}) = 0;
    // Data definition runs and commits on its own (the database needs a
    // committed definition before it can be used).
    virtual void ExecuteDDL(const QString& sql) = 0;
    // Several definitions in one transaction: all of them or none.
    virtual void ExecuteDDL(const QStringList& statements) = 0;

    // The columns of a table or view in their order; an unknown name gives none.
    virtual TFieldDefs GetFieldDefs(const QString& table) = 0;

    // A count that moves whenever a statement run through this connection
    // may have changed the table's rows (a write naming the table; any
    // statement whose table the connection cannot tell, a definition, a
    // rollback), so that what was read of the table can be kept while it
    // stands still. Writes through other connections do not move it.
    // Nothing for a view, an unknown name, or a connection that does not
    // count. A connection the server ended answers the count as it stands,
    // asking the server nothing: nothing changes through it any more.
    virtual std::optional<uint64_t> ChangeCount(const QString& table)
    {
        (void)table;
        return std::nullopt;
    }

    // Every statement of the list in its order, in the caller's transaction
    // (without one, the whole list is one transaction of its own), not
    // asking how many rows each changed. A connection may send a run of
    // inserts of one text ("INSERT INTO t (...) VALUES (?, ...)") in blocks
    // of rows, one round trip a block; a failing row fails the list.
    virtual void ExecuteAll(const ISQLClausesPtr& list)
    {
        const bool own = !InTransaction();
        const IDBTransactionPtr tx = own ? StartTransaction() : nullptr;
        for (int i = 0; i < list->Count(); ++i)
            Execute(list->Get(i));
        if (tx)
            tx->Commit();
    }
};
