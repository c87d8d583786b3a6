/*
 * Lists the scripts filed under one kind by joining them to their filing rows, then filtering in
 * two stages. The statement keeps the kind's scripts without a sub-type, and IsOffered then judges
 * each remaining one by its text. Only the GUID and description reach the caller's dataset.
 */
#include "Lookup.Script.h"

#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "SQL.Clauses.h"
#include "Values.h"

IMemDataSetPtr TLP_SY_Script::DS(const IDataSnapBrokerPtr& broker)
{
    auto rows = TMemDataSet::New(QStringLiteral("Lookup"));
    // The fields are added before the connection is tested, so even an empty result has both
    // columns.
    rows->AddField(TextField(QStringLiteral("GUID"), 38));
    rows->AddField(TextField(QStringLiteral("Description"), 200));
    if (!broker || !TDataSnapConnections::Of(*broker))
        return rows;

    auto select = TSQLSelectClause::New();
    // Data is read only for IsOffered and is not copied into the rows.
    select->AddField(QStringLiteral("A.GUID")).AddField(QStringLiteral("A.Description")).AddField(QStringLiteral("A.Data"));
    // An inner join: a script with no filing row in SY_DIY_OBJECT is not listed.
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("SY_DIY A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("SY_DIY_OBJECT B")),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.GUID"), TSQLOperand(QStringLiteral("B.GUID")))));
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.ObjectID"), TValueString::New(ScriptType())));
    where->Add(std::make_shared<TSQLNullPredicate>(QStringLiteral("B.SubType")));
    select->SetWhere(where);
    // The user picks a script by its description.
    select->AddOrderBy(QStringLiteral("A.Description")).AddOrderBy(QStringLiteral("A.GUID"));

    const IDSPtr read = TDataSnapConnections::Of(*broker)->Open(select);
    for (read->First(); !read->Eof(); read->Next()) {
        const QString text = QString::fromUtf8(read->FieldByName(QStringLiteral("Data"))->AsBytes());
        if (!IsOffered(text))
            continue;
        rows->Append();
        rows->SetValue(QStringLiteral("GUID"), read->FieldByName(QStringLiteral("GUID"))->AsString());
        rows->SetValue(QStringLiteral("Description"), read->FieldByName(QStringLiteral("Description"))->AsString());
        rows->Post();
    }
    read->Close();
    // Appending leaves the cursor on the last row added, so it is put back to the start.
    rows->First();
    return rows;
}
