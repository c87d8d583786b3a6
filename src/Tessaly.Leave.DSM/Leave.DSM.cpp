/*
 * Gives the leave code tables one shared server module: how their rows are read and which rules
 * guard their writes. A derived module supplies the table name, and the data item and the rules
 * are built from it.
 */
#include "Leave.DSM.h"

#include "DataAccess.Items.h"
#include "DataSnap.StdRules.h"
#include "Integrity.Resource.h"

IDataItemPtr TDSM_LeaveCode::NewDataItem()
{
    auto item = std::make_shared<TDataTable>(QString(), TableName(), QStringLiteral("Code"), QString(), TFieldType::String);
    // With the key optional, a read may leave out "Code" and get the whole table, sorted by code.
    item->SetKeyOptional(true);
    item->SetOrderBy({ QStringLiteral("Code") });
    return item;
}

void TDSM_LeaveCode::DoCreateServices(IDSPRules& rules)
{
    const QString table = TableName();
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>(QString(), table));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), table, QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), QStringLiteral("IsDefault")));
    rules.Add(std::make_shared<TDSPRule_SmallIntToBool>(QString(), QStringLiteral("IsActive")));
    rules.Add(std::make_shared<TDSPRule_IsDefault>(QString(), table, QStringLiteral("AutoKey")));
    // The resource name is built from the table, so LV_GROUP looks up "D_LV_GROUP"; a new table
    // needs a document of that name.
    rules.Add(std::make_shared<TDSPRule_CascadeUpdateIntegrity>(QString(), TIntegrityResource::Document(QStringLiteral("D_") + table)));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), table));
}
