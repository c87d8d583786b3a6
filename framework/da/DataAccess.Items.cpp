#include "DataAccess.Items.h"

TDataTable::TDataTable(const QString& name, const QString& table)
    : TDataItem(name)
    , FTable(CheckSQLIdentifier(table))
{
}

TDataTable::TDataTable(const QString& name, const QString& table, const QString& linkField, const QString& masterField, TFieldType linkFieldType)
    : TDataItem(name)
    , FTable(CheckSQLIdentifier(table))
    , FLinkField(CheckSQLIdentifier(linkField))
    , FMasterField(masterField.isEmpty() ? QString() : CheckSQLIdentifier(masterField))
    , FLinkType(linkFieldType)
{
}

void TDataTable::SetFilterFields(const QStringList& fields)
{
    FFilterFields.clear();
    for (const auto& f : fields)
        FFilterFields << CheckSQLIdentifier(f);
}

void TDataTable::SetOrderBy(const QStringList& columns)
{
    QStringList checked;
    for (const auto& c : columns)
        checked << CheckSQLIdentifier(c);
    FOrderBy = checked;
}

TDataQuery::TDataQuery(const QString& name, ISQLSelectClausePtr select, TDBParams params)
    : TDataItem(name)
    , FSelect(std::move(select))
    , FParams(std::move(params))
{
    TESSALY_ASSERT(FSelect, "Data query without a statement");
}

IDSPtr TDataAccess::Open(const IDBConnectionPtr& connection, const IDataTablePtr& table, const TVariant& linkValue)
{
    auto s = TSQLSelectClause::New();
    s->AddAllFields().AddFrom(std::make_shared<TSQLTableClause>(table->GetTableName()));
    if (!table->GetLinkField().isEmpty() && !(table->GetKeyOptional() && linkValue.IsNull()))
        s->SetWhere(std::make_shared<TSQLEqualsPredicate>(table->GetLinkField(), SQLParam(linkValue)));
    for (const auto& c : table->GetOrderBy())
        s->AddOrderBy(c);
    return connection->Open(s);
}

IDSPtr TDataAccess::Open(const IDBConnectionPtr& connection, const IDataTablePtr& table, const TDBParams& params)
{
    const QStringList filters = table->GetFilterFields();
    if (filters.isEmpty()) {
        const QString link = table->GetLinkField();
        return Open(connection, table, !link.isEmpty() && params.Find(link) ? *params.Find(link) : TVariant());
    }
    auto s = TSQLSelectClause::New();
    s->AddAllFields().AddFrom(std::make_shared<TSQLTableClause>(table->GetTableName()));
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    bool any = false;
    for (const auto& f : filters)
        if (const TVariant* v = params.Find(f)) {
            where->Add(std::make_shared<TSQLEqualsPredicate>(f, SQLParam(*v)));
            any = true;
        }
    if (any)
        s->SetWhere(where);
    for (const auto& c : table->GetOrderBy())
        s->AddOrderBy(c);
    return connection->Open(s);
}

IDSPtr TDataAccess::Open(const IDBConnectionPtr& connection, const IDataQueryPtr& query, const TDBParams& params)
{
    TDBParams named = query->GetParams();
    for (const auto& n : params.Names())
        named.Set(n, *params.Find(n));
    return connection->Open(query->GetSelect(), named);
}

IMemDataSetPtr TDataAccess::Fill(const IDBConnectionPtr& connection, const IDataItem_DataSetPtr& item, const TDBParams& params)
{
    auto ds = TMemDataSet::New(item->GetName());
    if (auto own = std::dynamic_pointer_cast<TDataItem_DataSet>(item))
        for (const auto& n : own->GetParams().Names())
            ds->Params().Set(n, *own->GetParams().Find(n));
    for (const auto& n : params.Names())
        ds->Params().Set(n, *params.Find(n));
    item->DefineFieldDefs(connection, ds);
    item->DefineData(connection, ds);
    ds->First();
    return ds;
}
