/*
 * Sets the database's own field definitions against the program's schema and keeps the names the
 * schema lacks; the broker form only finds the connection first.
 */
#include "HR.Added.Fields.h"

#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "Payroll.Schema.h"

QStringList HRDIY::AddedFields(const IDBConnectionPtr& connection, const QString& table)
{
    const TSchemaTable* described = TPayrollSchema::Schema().FindTable(table);
    // Without a description every field would count as added.
    if (!connection || !described)
        return {};
    QStringList fields;
    for (const auto& def : connection->GetFieldDefs(table.toUpper()))
        if (!described->FindColumn(def.Name))
            fields << def.Name;
    return fields;
}

QStringList HRDIY::AddedFieldsOf(const IDataSnapBrokerPtr& broker, const QString& table)
{
    return broker ? AddedFields(TDataSnapConnections::Of(*broker), table) : QStringList();
}
