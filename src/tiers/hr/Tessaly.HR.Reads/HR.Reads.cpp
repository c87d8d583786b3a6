/*
 * Builds each select from clause objects, opens it on the broker's read connection and copies the
 * rows into plain values. Results are taken by position, so the order of the AddField calls must
 * match the Field indexes in the loops.
 */
#include "HR.Reads.h"

#include "DB.Connection.h"
#include "DataSnap.Connections.h"
#include "SQL.Clauses.h"
#include "Values.h"

namespace {

QString HRCodeTableName(THRCodeTable table)
{
    switch (table) {
    case THRCodeTable::Branch:
        return QStringLiteral("HR_BRANCH");
    case THRCodeTable::Department:
        return QStringLiteral("HR_DEPARTMENT");
    case THRCodeTable::HistoryType:
        return QStringLiteral("HR_HISTORY_TYPE");
    }
    // Reached only by a value outside the three enumerators; a new code table needs its own case
    // above.
    TESSALY_ASSERT(false, "An HR code table without its table");
    return QString();
}

} // namespace

std::vector<THRCode> ReadActiveHRCodes(const IDataSnapBroker& broker, THRCodeTable table)
{
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("Code")).AddField(QStringLiteral("Description")).AddFrom(std::make_shared<TSQLTableClause>(HRCodeTableName(table)));
    // Inactive codes are dropped by the database, so callers never receive them.
    select->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("IsActive"), TValueInteger::New(1)));
    select->AddOrderBy(QStringLiteral("Code"));
    std::vector<THRCode> codes;
    for (auto rows = DataSnapReadConnection(broker)->Open(select); !rows->Eof(); rows->Next())
        codes.push_back({ rows->Field(0)->AsString(), rows->Field(1)->AsString() });
    return codes;
}

std::map<QString, QString> ReadEmployeeNames(const IDataSnapBroker& broker)
{
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("Code")).AddField(QStringLiteral("Name")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP")));
    std::map<QString, QString> names;
    // Should a code come twice, the later row's name replaces the earlier one.
    for (auto rows = DataSnapReadConnection(broker)->Open(select); !rows->Eof(); rows->Next())
        names[rows->Field(0)->AsString()] = rows->Field(1)->AsString();
    return names;
}

QString ReadEmployeeName(const IDataSnapBroker& broker, const QString& code)
{
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("Name")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP")));
    select->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("Code"), TValueString::New(code)));
    const auto rows = DataSnapReadConnection(broker)->Open(select);
    // Eof straight after opening means no row matched. Testing it first keeps Field(0) from being
    // read without a row; an empty result can also mean a stored name that is empty.
    return rows->Eof() ? QString() : rows->Field(0)->AsString();
}
