/*
 * Turns datasets into JSON objects and builds the selects that the providers read. The schema
 * decides which columns ProviderSelectAll asks for, and a TProviderRowShape decides how
 * ProviderRowJson writes each one. Both selects go through the broker's read connection.
 */
#include "Payroll.DataProvider.Common.h"

#include "DataSnap.Connections.h"
#include "Payroll.Schema.h"
#include "SQL.Clauses.h"

TJsonObject ProviderRowJson(const IDS& row, const TProviderRowShape& shape)
{
    // The position is the bit number: epf is bit 0 and eis bit 7, so reordering the names would
    // change what stored values mean.
    static const char* const kContribMembers[] = { "epf", "socso", "pcb", "ea", "hrdf", "ot", "pa", "eis" };
    TJsonObject o = TJsonObject::object();
    for (int i = 0; i < row.FieldCount(); ++i) {
        const IDSFieldPtr f = row.Field(i);
        const QString name = f->Def().Name.toLower();
        if (shape.Excluded.contains(name))
            continue;
        const std::string member = JsonUtf8(name);
        if (shape.Booleans.contains(name))
            o[member] = !f->IsNull() && f->AsInteger() == 1;
        else if (shape.Contrib.contains(name)) {
            // The column's own name is not written, only the eight members. For example 135 is 1 +
            // 2 + 4 + 128, which makes epf, socso, pcb and eis true and the other four false; null
            // makes all eight false.
            const int bits = f->IsNull() ? 0 : f->AsInteger();
            for (int b = 0; b < 8; ++b)
                o[kContribMembers[b]] = (bits & (1 << b)) != 0;
        } else
            o[member] = TDataSetToJSON_SingleRecord::DefaultValue(*f, 0);
    }
    return o;
}

QStringList ProviderColumns(const QString& table, const QStringList& excluded)
{
    const TSchemaTable* t = TPayrollSchema::Schema().FindTable(table);
    TESSALY_ASSERT(t, "A provider's table the schema lacks");
    QStringList columns;
    for (const auto& c : t->Columns)
        if (!excluded.contains(c.Name.toLower()))
            columns << c.Name;
    return columns;
}

IDSPtr ProviderSelectAll(const IDataSnapBrokerPtr& broker, const QString& table, const QStringList& excluded)
{
    auto select = TSQLSelectClause::New();
    for (const QString& c : ProviderColumns(table, excluded))
        select->AddField(c);
    select->AddFrom(std::make_shared<TSQLTableClause>(table));
    // Rows in the order they were made, the same text for the same data
    // however the database has stored them.
    if (const TSchemaTable* t = TPayrollSchema::Schema().FindTable(table); t && !t->PrimaryKey.isEmpty())
        select->AddOrderBy(t->PrimaryKey);
    return DataSnapReadConnection(*broker)->Open(select);
}

// Constants follow the columns, so they do not shift the columns' positions. The select asks for
// no row order, unlike ProviderSelectAll.
IDSPtr ProviderSelect(const IDataSnapBrokerPtr& broker, const QString& relation, const QStringList& columns, const ISQLClausePtr& where,
    const std::vector<TProviderColumn>& constants)
{
    auto select = TSQLSelectClause::New();
    for (const QString& c : columns)
        select->AddField(c);
    for (const auto& [value, alias] : constants)
        select->AddField(value, alias);
    select->AddFrom(std::make_shared<TSQLTableClause>(relation));
    if (where)
        select->SetWhere(where);
    return DataSnapReadConnection(*broker)->Open(select);
}

QString ProviderText(const TJsonObject& root)
{
    return JsonQString(root.dump());
}
