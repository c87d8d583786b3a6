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

namespace {

// The fields of the dataset items nested in an item, one detail field each,
// defined on the templates before any row exists. A template has no master
// row, so it gets the request's parameters to define its fields with.
void DataAccessDefineNested(const IDBConnectionPtr& connection, const IDataItemPtr& item, const IMemDataSetPtr& ds)
{
    for (int i = 0; i < item->Count(); ++i) {
        const IDataItemPtr child = item->GetItem(i);
        const auto filled = Supports<IDataItem_DataSet>(child);
        if (!filled)
            continue;
        const IMemDataSetPtr tmpl = ds->AddDetail(child->GetName());
        tmpl->Params() = ds->Params();
        filled->DefineFieldDefs(connection, tmpl);
        DataAccessDefineNested(connection, child, tmpl);
    }
}

// The rows of the nested items under every row of the dataset; a nested
// dataset reads the request's parameters through its master.
void DataAccessFillNested(const IDBConnectionPtr& connection, const IDataItemPtr& item, const IMemDataSetPtr& ds)
{
    for (ds->First(); !ds->Eof(); ds->Next())
        for (int i = 0; i < item->Count(); ++i) {
            const IDataItemPtr child = item->GetItem(i);
            const auto filled = Supports<IDataItem_DataSet>(child);
            if (!filled)
                continue;
            const IMemDataSetPtr rows = ds->Detail(child->GetName());
            filled->DefineData(connection, rows);
            DataAccessFillNested(connection, child, rows);
        }
    ds->First();
}

} // namespace

IMemDataSetPtr TDataAccess::Fill(const IDBConnectionPtr& connection, const IDataItem_DataSetPtr& item, const TDBParams& params)
{
    auto ds = TMemDataSet::New(item->GetName());
    if (auto own = std::dynamic_pointer_cast<TDataItem_DataSet>(item))
        for (const auto& n : own->GetParams().Names())
            ds->Params().Set(n, *own->GetParams().Find(n));
    for (const auto& n : params.Names())
        ds->Params().Set(n, *params.Find(n));
    item->DefineFieldDefs(connection, ds);
    DataAccessDefineNested(connection, item, ds);
    item->DefineData(connection, ds);
    DataAccessFillNested(connection, item, ds);
    return ds;
}
