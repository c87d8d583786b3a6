/*
 * Answers three questions of the leave screens through a broker: a joined select of leave types,
 * the columns of HR_EMP with a mark added, and a change count per table. The select needs a read
 * connection and may come back null; the other two go through the broker's connections object.
 * Nothing is kept between calls.
 */
#include "Leave.Reads.h"

#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "SQL.Clauses.h"
#include "Values.h"

IDSPtr ReadEmployeeLeaveTypes(const IDataSnapBroker& broker, const QString& employee)
{
    const auto on = [](const char* left, const char* right) {
        return std::make_shared<TSQLEqualsPredicate>(QString::fromLatin1(left), TSQLOperand(QString::fromLatin1(right)));
    };
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("C.Code")).AddField(QStringLiteral("C.Description")).AddField(QStringLiteral("C.IsDefault"));
    // Employee to group lines to types, by inner joins: an empty LeaveGroup matches no line, so
    // the result has no rows.
    ISQLClausePtr from = std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("LV_GROUP_DTL B")), on("A.LeaveGroup", "B.Code"));
    from = std::make_shared<TSQLInnerJoinClause>(from, std::make_shared<TSQLTableClause>(QStringLiteral("LV_TYPE C")), on("B.LeaveType", "C.Code"));
    s->AddFrom(from);
    s->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), TValueString::New(employee)));
    // The list a lookup shows, by code.
    s->AddOrderBy(QStringLiteral("C.Code"));
    const IDBConnectionPtr c = DataSnapReadConnection(broker);
    // Without a connection the result is a null pointer, not an empty dataset, so test it before
    // calling Eof.
    return c ? c->Open(s) : nullptr;
}

TFieldDefs ReadLeaveNavigatorColumns(const IDataSnapBroker& broker)
{
    // The definitions are the table's, the same for every user.
    TFieldDefs columns = TDataSnapConnections::Of(broker)->GetFieldDefs(QStringLiteral("HR_EMP"));
    // Only the spelling changes: a column reported as CODE becomes Code, in its own place.
    for (auto& column : columns)
        for (const char* own : { "Code", "Name" })
            if (column.Name.compare(QLatin1String(own), Qt::CaseInsensitive) == 0)
                column.Name = QLatin1String(own);
    columns.push_back({ QStringLiteral("Attr"), TFieldType::String, 1 });
    return columns;
}

std::vector<std::optional<uint64_t>> ReadLeaveChangeCounts(const IDataSnapBroker& broker)
{
    std::vector<std::optional<uint64_t>> counts;
    // Callers tell the entries apart by position, so this order must stay.
    for (const char* table : { "LV_APP", "LV_ENTITLE", "HR_EMP" })
        counts.push_back(TDataSnapConnections::Of(broker)->ChangeCount(QLatin1String(table)));
    return counts;
}
