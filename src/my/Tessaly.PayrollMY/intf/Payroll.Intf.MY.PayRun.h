#pragma once
// What a pay run reaches the company database through, and what a posting
// hands back: the database broker and the dataset factory are thin views of
// one open connection, so that the pay-run products never hold a connection
// of their own; a posting is a payroll visitor that also keeps the statements
// writing its result, which its caller executes in order.

#include "DB.Intf.h"
#include "DB.LaidOut.h"
#include "Payroll.Intf.h"

// The run's database: execute a statement, or a statement list in list
// order; open a select as a dataset; the columns of a table; keys of a named
// series, one at a time or in a reserved block.
class IDBBroker : public virtual IInterface {
public:
    // The connection underneath, for the script hooks that read user scripts.
    virtual IDBConnectionPtr GetConnection() const = 0;
    // Rows changed.
    virtual int64_t Execute(const ISQLClausePtr& clause) = 0;
    // Every statement of the list, in list order, in the caller's transaction.
    virtual void Execute(const ISQLClausesPtr& list) = 0;
    // Where the connection lays rows out, its layouts; nothing: every row
    // goes as a statement.
    virtual IDBLaidOutInsertsPtr LaidOutInserts() const { return nullptr; }
    // Rows laid out by one of those layouts, in order, in the caller's
    // transaction.
    virtual void ExecuteLaidOut(const IDBInsertLayout& layout, const unsigned char* const* rows, size_t count)
    {
        LaidOutInserts()->ExecuteLaidOut(layout, rows, count);
    }
    virtual IDSPtr Open(const ISQLClausePtr& select, const TDBParams& params = {}) = 0;
    // The columns of a table in their order; none for an unknown name.
    virtual TFieldDefs GetFieldDefs(const QString& table) = 0;
    virtual int64_t NextValue(const QString& series) = 0;
    // Reserves count consecutive keys and answers the first.
    virtual int64_t Reserve(const QString& series, int count) = 0;
    // The first and last key of a reserved block; a series that hands out a
    // shorter block than asked answers a Last below First + count - 1.
    struct TKeyBlock {
        int64_t First = 0;
        int64_t Last = -1;
    };
    virtual TKeyBlock ReserveBlock(const QString& series, int count)
    {
        const int64_t first = Reserve(series, count);
        return { first, first + count - 1 };
    }
    // A block of each series, its count of keys, in the order asked.
    virtual std::vector<TKeyBlock> ReserveBlocks(const std::vector<std::pair<QString, int>>& blocks)
    {
        std::vector<TKeyBlock> reserved;
        for (const auto& [series, count] : blocks)
            reserved.push_back(ReserveBlock(series, count));
        return reserved;
    }
};
using IDBBrokerPtr = std::shared_ptr<IDBBroker>;

// Datasets over the run's broker (the past-year PCB reads an earlier year's
// figures through it).
class IDSFactory : public virtual IInterface {
public:
    virtual IDBBrokerPtr GetBroker() const = 0;
    virtual IDSPtr NewDS(const ISQLClausePtr& select, const TDBParams& params = {}) = 0;
};
using IDSFactoryPtr = std::shared_ptr<IDSFactory>;

// A payroll visitor that keeps the statements writing what it computed
// (a recalculation of one employee: the deletes of the old rows, then the
// inserts of the new ones).
class IPayroll_Posting : public virtual IInterface {
public:
    virtual ISQLClausesPtr GetSQLs() const = 0;
};
using IPayroll_PostingPtr = std::shared_ptr<IPayroll_Posting>;

// What a finished pay run reports besides its rows: the employees it was
// asked for that gave no employee row (no master row, or a wage type,
// contribution set or payment method that does not exist).
class IMY_PayRun_Report : public virtual IInterface {
public:
    virtual QStringList GetEmployeesNotLoaded() const = 0;
};
