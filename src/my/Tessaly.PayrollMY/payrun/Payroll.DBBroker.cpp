/*
 * Passes statements, queries and key requests on to one connection, and adds two things of its
 * own: query results are copied into memory before they are handed out, and field definitions are
 * cached by table.
 */
#include "Payroll.DBBroker.h"

#include "DB.MemDataSet.h"

TDBBroker::TDBBroker(IDBConnectionPtr aConnection)
    : FConnection(std::move(aConnection))
{
}

int64_t TDBBroker::Execute(const ISQLClausePtr& clause)
{
    return FConnection->Execute(clause);
}

void TDBBroker::Execute(const ISQLClausesPtr& list)
{
    FConnection->ExecuteAll(list);
}

IDSPtr TDBBroker::Open(const ISQLClausePtr& select, const TDBParams& params)
{
    const IDSPtr cursor = FConnection->Open(select, params);
    const IMemDataSetPtr ds = TMemDataSet::New();
    // Copying first lets the cursor be closed here, so the caller reads rows that no longer need
    // it open.
    ds->CopyFrom(*cursor);
    cursor->Close();
    ds->First();
    return ds;
}

TFieldDefs TDBBroker::GetFieldDefs(const QString& table)
{
    // The upper-cased name is the key, so pt_trans and PT_TRANS share one entry.
    const QString key = table.toUpper();
    auto it = FFieldDefs.find(key);
    if (it == FFieldDefs.end())
        it = FFieldDefs.insert(key, FConnection->GetFieldDefs(table));
    return it.value();
}

int64_t TDBBroker::NextValue(const QString& series)
{
    return FConnection->NextValue(series);
}

int64_t TDBBroker::Reserve(const QString& series, int count)
{
    return FConnection->Reserve(series, count);
}

std::vector<IDBBroker::TKeyBlock> TDBBroker::ReserveBlocks(const std::vector<std::pair<QString, int>>& blocks)
{
    const std::vector<int64_t> first = FConnection->ReserveEach(blocks);
    std::vector<TKeyBlock> reserved;
    // Both ends belong to the block: a first key of 101 and a count of 5 give 101 to 105.
    for (size_t i = 0; i < blocks.size(); ++i)
        reserved.push_back({ first[i], first[i] + blocks[i].second - 1 });
    return reserved;
}

void MeasurePayRunIndexes(const IDBConnectionPtr& connection)
{
    // A database error is dropped, so failing to refresh the index statistics does not stop the
    // caller.
    try {
        connection->ExecuteDDL(QStringList { QStringLiteral("SET STATISTICS INDEX PT_TRANS_INDEX1"),
            QStringLiteral("SET STATISTICS INDEX PT_TRANS_INDEX2"), QStringLiteral("SET STATISTICS INDEX PT_TRANS_INDEX3") });
    } catch (const EDBError&) {
    }
}
