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

// The navigator's rows carry the employee's columns as the company defines
// them, one the company added too, Code and Name spelt as the navigator
// names them, and the one-character mark last.
TEST(LeaveReads, TheNavigatorCarriesEveryEmployeeColumnAndTheMark)
{
    TPayrollSeed seed;
    seed.Db->ExecuteDDL(QStringLiteral("ALTER TABLE HR_EMP ADD X_SHOE_SIZE VARCHAR(4)"));
    const auto clerk = TDataSnapBroker::New(seed.Db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true));
    const TFieldDefs columns = ReadLeaveNavigatorColumns(*clerk);
    QStringList names;
    for (const auto& c : columns)
        names << c.Name;
    EXPECT_EQ(names.count(QStringLiteral("Code")), 1) << names.join(u',').toStdString();
    EXPECT_EQ(names.count(QStringLiteral("Name")), 1) << names.join(u',').toStdString();
    EXPECT_FALSE(names.contains(QStringLiteral("CODE"), Qt::CaseSensitive));
    const auto shoe = std::find_if(columns.begin(), columns.end(), [](const TFieldDef& c) { return c.Name.compare(QLatin1String("X_SHOE_SIZE"), Qt::CaseInsensitive) == 0; });
    ASSERT_NE(shoe, columns.end());
    EXPECT_EQ(shoe->Size, 4);
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns.back().Name, QStringLiteral("Attr"));
    EXPECT_EQ(columns.back().DataType, TFieldType::String);
    EXPECT_EQ(columns.back().Size, 1);
    EXPECT_EQ(names.count(QStringLiteral("Attr")), 1);
}

// The leave window reads its lists again when what it shows may have
// changed: a write of applications, entitlements or employees through the
// broker's connection moves its own entry, a write of another table none.
TEST(LeaveReads, TheChangeCountsFollowApplicationsEntitlementsAndEmployees)
{
    TPayrollSeed seed;
    const auto clerk = TDataSnapBroker::New(seed.Db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true));
    struct TCase {
        const char* Write;
        std::array<bool, 3> Moves; // applications, entitlements, employees
    };
    const TCase cases[] = {
        { "DELETE FROM LV_APP WHERE Code = 'NOBODY'", { true, false, false } },
        { "DELETE FROM LV_ENTITLE WHERE Code = 'NOBODY'", { false, true, false } },
        { "UPDATE HR_EMP SET Name = Name WHERE Code = 'NOBODY'", { false, false, true } },
        { "DELETE FROM PT_EA WHERE Employee = 'NOBODY'", { false, false, false } },
        { "DELETE FROM LV_TYPE WHERE Code = 'NOBODY'", { false, false, false } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Write);
        const auto before = ReadLeaveChangeCounts(*clerk);
        ASSERT_EQ(before.size(), 3u);
        for (const auto& count : before)
            ASSERT_TRUE(count.has_value());
        seed.Db->Execute(QString::fromLatin1(c.Write));
        const auto after = ReadLeaveChangeCounts(*clerk);
        ASSERT_EQ(after.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(after[i] != before[i], c.Moves[i]) << "entry " << i;
    }
}
