#include "DB.TempTable.h"

#include <QtCore/QUuid>

#include "SQL.Clauses.h"

struct TTempTable::State {
    QString Name;
    QString Stem;
    QStringList Tables;
    int Next = 0;
};

TTempTable::TTempTable(const QString& name)
    : FState(std::make_shared<State>())
{
    FState->Name = name;
    // 12 hexadecimal digits make the names of concurrent runs distinct.
    FState->Stem = QStringLiteral("T_") + QUuid::createUuid().toString(QUuid::Id128).left(12).toUpper() + u'_';
}

const QString& TTempTable::Name() const
{
    return FState->Name;
}

ISQLCreateTableClausePtr TTempTable::NewClause() const
{
    return std::make_shared<TSQLCreateTableClause>();
}

QString TTempTable::Add(const IDBConnectionPtr& connection, const ISQLCreateTableClausePtr& clause, const QStringList& indexFields)
{
    TESSALY_ASSERT(connection && clause, "Temporary table needs a connection and a definition");
    const QString table = FState->Stem + QString::number(++FState->Next);
    clause->SetTable(table);
    clause->SetTemporary(true);
    const TSQLStatement s = RenderSQL(clause);
    TESSALY_ASSERT(s.Params.empty(), "A table definition has no values");
    connection->ExecuteDDL(s.Text);
    FState->Tables << table;
    if (!indexFields.isEmpty()) {
        for (const auto& f : indexFields)
            CheckSQLIdentifier(f);
        connection->ExecuteDDL(QStringLiteral("CREATE INDEX %1_I ON %1 (%2)").arg(table, indexFields.join(QStringLiteral(", "))));
    }
    return table;
}

QStringList TTempTable::Names() const
{
    return FState->Tables;
}

void TTempTable::DropAll(const IDBConnectionPtr& connection)
{
    std::optional<EDBError> first;
    while (!FState->Tables.isEmpty()) {
        const QString t = FState->Tables.takeLast();
        try {
            connection->ExecuteDDL(QStringLiteral("DROP TABLE ") + t);
        } catch (const EDBError& e) {
            if (!first)
                first = e;
        }
    }
    if (first)
        throw *first;
}
