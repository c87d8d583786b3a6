#include <gtest/gtest.h>

#include "Leave.Reads.h"
#include "Payroll.Seed.h"
#include "SQL.Intf.h"

namespace {

QStringList LeaveReadsCodes(const IDSPtr& rows)
{
    QStringList codes;
    for (; !rows->Eof(); rows->Next())
        codes << rows->FieldByName(QStringLiteral("Code"))->AsString();
    return codes;
}

} // namespace

// The types of the employee's group by code, an inactive one too, whatever
// order they were made in; none for an employee the user does not see, nor
// for a code that is no employee's.
TEST(LeaveReads, AnEmployeesLeaveTypesAreHisGroupsForWhoeverSeesHim)
{
    TPayrollSeed seed;
    auto& db = *seed.Db;
    for (const auto& [code, active] : { std::pair { "ZOLD", 0 }, std::pair { "ZMC", 1 }, std::pair { "ZAL", 1 } })
        db.Execute(QStringLiteral("INSERT INTO LV_TYPE (AutoKey, Code, Description, IsActive, IsDefault, IsEntitle, IsUnpaid, IsBF) VALUES (?, ?, ?, ?, 0, 1, 0, 0)"),
            { db.NextValue(QStringLiteral("LV_TYPE")), code, code, active });
    db.Execute(QStringLiteral("INSERT INTO LV_GROUP (AutoKey, Code, Description, IsActive, IsDefault) VALUES (?, 'ZG1', 'ZG1', 1, 0)"), { db.NextValue(QStringLiteral("LV_GROUP")) });
    for (const char* type : { "ZOLD", "ZAL" })
        db.Execute(QStringLiteral("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType) VALUES (?, 'ZG1', ?)"), { db.NextValue(QStringLiteral("LV_GROUP_DTL")), type });
    for (const char* e : { "E1", "E2" })
        seed.Employee({ .Code = QString::fromLatin1(e) });
    db.Execute(QStringLiteral("UPDATE HR_EMP SET LeaveGroup = 'ZG1'"));
    const auto clerk = TDataSnapBroker::New(seed.Db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true));
    EXPECT_EQ(LeaveReadsCodes(ReadEmployeeLeaveTypes(*clerk, QStringLiteral("E1"))), (QStringList { "ZAL", "ZOLD" }));
    EXPECT_TRUE(LeaveReadsCodes(ReadEmployeeLeaveTypes(*clerk, QStringLiteral("E1' OR '1'='1"))).isEmpty());

    db.ExecuteDDL(QStringLiteral("CREATE VIEW V_LEAVE_READS_E2 AS SELECT * FROM HR_EMP WHERE Code = 'E2'"));
    auto session = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int>(), true);
    TSQLRelationMap views;
    views.Add(QStringLiteral("HR_EMP"), QStringLiteral("V_LEAVE_READS_E2"));
    session->SetViews(views);
    const auto restricted = TDataSnapBroker::New(seed.Db, session);
    EXPECT_TRUE(LeaveReadsCodes(ReadEmployeeLeaveTypes(*restricted, QStringLiteral("E1"))).isEmpty());
    EXPECT_EQ(LeaveReadsCodes(ReadEmployeeLeaveTypes(*restricted, QStringLiteral("E2"))), (QStringList { "ZAL", "ZOLD" }));
}
