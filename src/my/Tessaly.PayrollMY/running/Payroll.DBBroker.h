#pragma once
// The database broker of a pay run over one open connection: statements run
// on the connection (in the caller's transaction when one is active),
// selects are read at once into in-memory datasets (so a run reads each
// employee's rows by bucket and never holds a cursor open), the columns of a
// table are read once per broker, and keys come from the connection's series.

#include <QtCore/QHash>

#include "DB.Connection.h"
#include "Payroll.Intf.MY.PayRun.h"

class TDBBroker : public TInterfacedObject, public virtual IDBBroker {
public:
    explicit TDBBroker(IDBConnectionPtr aConnection);
    static IDBBrokerPtr New(const IDBConnectionPtr& aConnection) { return std::make_shared<TDBBroker>(aConnection); }

    IDBConnectionPtr GetConnection() const override { return FConnection; }
    int64_t Execute(const ISQLClausePtr& clause) override;
    void Execute(const ISQLClausesPtr& list) override;
    IDBLaidOutInsertsPtr LaidOutInserts() const override { return Supports<IDBLaidOutInserts>(FConnection); }
    void ExecuteLaidOut(const IDBInsertLayout& layout, const unsigned char* const* rows, size_t count) override
    {
        Supports<IDBLaidOutInserts>(FConnection)->ExecuteLaidOut(layout, rows, count);
    }
    // An in-memory copy of every row of the select, on its first row.
    IDSPtr Open(const ISQLClausePtr& select, const TDBParams& params = {}) override;
    TFieldDefs GetFieldDefs(const QString& table) override;
    int64_t NextValue(const QString& series) override;
    int64_t Reserve(const QString& series, int count) override;
    // All at once on the connection.
    std::vector<TKeyBlock> ReserveBlocks(const std::vector<std::pair<QString, int>>& blocks) override;

private:
    IDBConnectionPtr FConnection;
    QHash<QString, TFieldDefs> FFieldDefs;
};

// Firebird keeps the selectivity an index had when it was last measured, and
// a company's indexes were measured when its tables were empty: with those
// figures the optimizer reads one employee's year to date by walking a whole
// entry table. Whatever commits a pay run measures the PT_TRANS indexes again
// afterwards. Only the plans depend on it, so a refusal (a server user
// without the right to do it) is ignored.
void MeasurePayRunIndexes(const IDBConnectionPtr& connection);

class TDSFactory_DBBroker : public TInterfacedObject, public virtual IDSFactory {
public:
    explicit TDSFactory_DBBroker(IDBBrokerPtr aBroker)
        : FBroker(std::move(aBroker))
    {
    }
    IDBBrokerPtr GetBroker() const override { return FBroker; }
    IDSPtr NewDS(const ISQLClausePtr& select, const TDBParams& params = {}) override { return FBroker->Open(select, params); }

private:
    IDBBrokerPtr FBroker;
};
