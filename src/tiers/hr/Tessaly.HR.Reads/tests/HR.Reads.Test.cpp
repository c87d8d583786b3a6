/*
 * Runs the HR read functions against a seeded database as two different users. One session sees
 * the whole of HR_EMP; the other has the same rights but reads HR_EMP through a view that holds
 * E01 alone. Each test builds its brokers on the fixture's database, so a difference between the
 * two results comes from the view. E02 is the employee whose absence shows that a read went
 * through it.
 */
#include <gtest/gtest.h>

#include "App.Clock.h"
#include "HR.Employee.Columns.h"
#include "HR.Reads.h"
#include "Payroll.Seed.h"
#include "SQL.Intf.h"

namespace {

class HRReads : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Born on 16 March, one day after the date the column test asks for, so the expected age
        // tells a difference of years from completed years.
        Seed.Employee({ .Code = QStringLiteral("E01"), .DOB = TDateTime::EncodeDate(1990, 3, 16), .JoinDate = TDateTime::EncodeDate(2020, 1, 15) });
        Seed.Employee({ .Code = QStringLiteral("E02"), .DOB = TDateTime::EncodeDate(1980, 1, 1), .JoinDate = TDateTime::EncodeDate(2010, 1, 1) });
        Seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = 'Name of ' || Code"));
        Seed.Db->Execute(QStringLiteral("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsActive) VALUES (901, 'KL', 'Branch KL', 1)"));
        Seed.Db->Execute(QStringLiteral("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsActive) VALUES (902, 'JB', 'Branch JB', 1)"));
        Seed.Db->Execute(QStringLiteral("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsActive) VALUES (903, 'PG', 'Branch PG', 0)"));
        // The view has to exist before a restricted session reads, because that session's relation
        // map names it in place of HR_EMP.
        Seed.Db->ExecuteDDL(QStringLiteral("CREATE VIEW V_READS_E01 AS SELECT * FROM HR_EMP WHERE Code = 'E01'"));
    }
    IDataSnapBrokerPtr Clerk() const { return TDataSnapBroker::New(Seed.Db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true)); }
    // Every right, and only E01.
    IDataSnapBrokerPtr Restricted() const
    {
        auto session = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int>(), true);
        TSQLRelationMap views;
        views.Add(QStringLiteral("HR_EMP"), QStringLiteral("V_READS_E01"));
        session->SetViews(views);
        return TDataSnapBroker::New(Seed.Db, session);
    }

    TPayrollSeed Seed;
};

} // namespace

TEST_F(HRReads, ActiveCodesByCodeAndNamesOfTheEmployeesTheUserSees)
{
    const auto branches = ReadActiveHRCodes(*Clerk(), THRCodeTable::Branch);
    QStringList listed;
    for (const THRCode& b : branches)
        listed << b.Code + u'=' + b.Description;
    EXPECT_EQ(listed, (QStringList { "----=Default Branch", "JB=Branch JB", "KL=Branch KL" })) << "the inactive PG left out";

    const auto all = ReadEmployeeNames(*Clerk());
    EXPECT_EQ(all.at(QStringLiteral("E02")), QStringLiteral("Name of E02"));
    const auto mine = ReadEmployeeNames(*Restricted());
    EXPECT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine.count(QStringLiteral("E01")), 1u);
    // An employee outside the user's view gives an empty name, not an error.
    EXPECT_EQ(ReadEmployeeName(*Restricted(), QStringLiteral("E02")), QString());
    EXPECT_EQ(ReadEmployeeName(*Clerk(), QStringLiteral("E02")), QStringLiteral("Name of E02"));
}

TEST_F(HRReads, TheListsComputedColumnsAreReadThroughTheUsersViews)
{
    // As of the day asked, whatever the computer's day.
    TAppClockOverride clock(TDateTime::EncodeDate(2027, 1, 1));
    // Taken from the overridden clock's year, 2027, the ages would be 37 and 47.
    const TDateTime asOf = TDateTime::EncodeDate(2024, 3, 15);
    const auto ages = THREmployeeColumnValues(Clerk(), asOf).Ages();
    // 2024 - 1990 = 34, although the birthday is still a day away; completed years would give 33.
    EXPECT_EQ(ages.at(QStringLiteral("E01")), 34);
    EXPECT_EQ(ages.at(QStringLiteral("E02")), 44);
    // From 1 January 2010 to 15 March 2024 are 14 years and 2 whole months: 14 + 2/12 = 14.1667.
    EXPECT_EQ(THREmployeeColumnValues(Clerk(), asOf).ServiceYears().at(QStringLiteral("E02")), Currency::Parse(QStringLiteral("14.1667")));
    const auto restricted = THREmployeeColumnValues(Restricted(), asOf);
    EXPECT_EQ(restricted.Ages().count(QStringLiteral("E02")), 0u);
    EXPECT_EQ(restricted.TaxCategories().count(QStringLiteral("E02")), 0u);
    EXPECT_EQ(restricted.TaxCategoryOf(QStringLiteral("E02")), QString());
    EXPECT_FALSE(restricted.TaxCategoryOf(QStringLiteral("E01")).isEmpty());
}
