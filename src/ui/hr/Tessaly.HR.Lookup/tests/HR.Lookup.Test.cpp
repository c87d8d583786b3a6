// The HR lookups in a company: active codes only with the default one
// pre-selected, the three employee lists, the new-entry action by right,
// and every key of the program's table served by the package.

#include <gtest/gtest.h>

#include "DB.TestDatabase.h"
#include "Lookup.Catalog.h"
#include "Lookup.Names.h"
#include "Lookup.Testing.h"
#include "Offscreen.Kit.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Seed.h"

namespace {

class HRLookupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        Company = std::make_unique<TPayrollSeed>();
        for (const char* e : { "E1", "E2", "E3", "E4" }) {
            TPayrollSeed::TEmployee emp;
            emp.Code = QString::fromLatin1(e);
            emp.Active = QByteArray(e) != "E2";
            Company->Employee(emp);
        }
        Company->Db->Execute(QStringLiteral("UPDATE HR_EMP SET IsTraveller = 1 WHERE Code IN ('E2', 'E3')"));
    }
    static void TearDownTestSuite() { Company.reset(); }
    static IDataSnapBrokerPtr Broker(QHash<QString, int> rights = {})
    {
        return TDataSnapBroker::New(Company->Db, std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), std::move(rights)));
    }
    static inline std::unique_ptr<TPayrollSeed> Company;
};

// Every code table: an inactive code is never offered, even when it is
// marked default; the default among the active ones is pre-selected.
TEST_F(HRLookupTest, CodeTablesListActiveCodesWithTheirDefault)
{
    const struct {
        const char* Key;
        const char* Table;
    } kinds[] = {
        { "Branch.LP", "HR_BRANCH" }, { "Category.LP", "HR_CATEGORY" }, { "Department.LP", "HR_DEPARTMENT" }, { "Group.LP", "HR_GROUP" },
        { "Job.LP", "HR_JOB" }, { "Project.LP", "HR_PROJECT" }, { "Race.LP", "HR_RACE" }, { "Task.LP", "HR_TASK" },
        { "History.Type.LP", "HR_HISTORY_TYPE" },
    };
    int64_t key = 9000;
    for (const auto& k : kinds) {
        const QString table = QString::fromLatin1(k.Table);
        for (const auto& [code, active, isDefault] : { std::tuple { "OLD", 0, 1 }, std::tuple { "A1", 1, 0 }, std::tuple { "B2", 1, 1 } })
            Company->Db->Execute(QStringLiteral("INSERT INTO %1 (AutoKey, Code, Description, IsActive, IsDefault) VALUES (?, ?, ?, ?, ?)").arg(table),
                { ++key, code, QStringLiteral("%1 %2").arg(table, QLatin1String(code)), active, isDefault });
        // A new company's placeholder code "----" is an active code like
        // any other; here it gives up being the default.
        Company->Db->Execute(QStringLiteral("UPDATE %1 SET IsDefault = 0 WHERE Code = '----'").arg(table));
        const auto prop = TLookupFactory::NewLP(QString::fromLatin1(k.Key));
        const auto rows = prop->Rows(Broker());
        QStringList listed = LookupKeysOf(*prop, rows);
        listed.sort();
        EXPECT_EQ(listed, QStringList({ "----", "A1", "B2" })) << k.Key;
        EXPECT_EQ(TLookupProp::DefaultKey(*prop, rows), "B2") << k.Key;
        EXPECT_EQ(prop->KeyField(), "Code");
        EXPECT_EQ(prop->View(), QString::fromLatin1(k.Key).replace(".LP", ".LF"));
    }
}

TEST_F(HRLookupTest, EmployeesAllActiveOrTravelling)
{
    const struct {
        const char* Key;
        QStringList Codes;
    } cases[] = {
        { "Employee.LP", { "E1", "E2", "E3", "E4" } },
        { "Employee.Active.LP", { "E1", "E3", "E4" } },
        { "Employee.Traveller.LP", { "E3" } },
    };
    for (const auto& c : cases) {
        const auto prop = TLookupFactory::NewLP(QString::fromLatin1(c.Key));
        const auto rows = prop->Rows(Broker());
        QStringList listed = LookupKeysOf(*prop, rows);
        listed.sort();
        EXPECT_EQ(listed, c.Codes) << c.Key;
        EXPECT_EQ(TLookupProp::DefaultKey(*prop, rows), "");
        EXPECT_EQ(prop->View(), "Employee.LF");
    }
    // The inactive employee is listed with his box unticked.
    const auto all = TLookupFactory::NewLP(QStringLiteral("Employee.LP"));
    EXPECT_FALSE(LookupFieldOf(*all, all->Rows(Broker()), QStringLiteral("E2"), QStringLiteral("IsActive")).AsBoolean());
}

// The new-entry action of a kind is offered to users holding that kind's
// maintenance right, and to nobody else.
TEST_F(HRLookupTest, NewEntriesOnlyWithTheKindsRight)
{
    const auto prev = TAction_Lookup_NewEntry::SetHandler([](const QString&, const QString& setup) { return setup; });
    const QString project = QString::fromUtf16(ar_Maintain_Project);
    const auto action = TLookupFactory::NewLP(QStringLiteral("Project.LP"))->EntryAction();
    ASSERT_TRUE(action);
    EXPECT_EQ(action->Setup(), "NewProject");
    EXPECT_TRUE(action->IsAvailable(Broker({ { project.toUpper(), 1 } })->GetSession()));
    EXPECT_FALSE(action->IsAvailable(Broker({ { QString::fromUtf16(ar_Maintain_Branch).toUpper(), 1 } })->GetSession()));
    EXPECT_FALSE(action->IsAvailable(Broker()->GetSession()));
    EXPECT_EQ(TLookupFactory::NewLP(QStringLiteral("Employee.Traveller.LP"))->EntryAction()->RightID(), QString::fromUtf16(ar_Maintain_Employee));
    TAction_Lookup_NewEntry::SetHandler(prev);
}

// Every HR key the program names is served by the package: no key of the
// table fails on first use.
TEST_F(HRLookupTest, ThePackageServesEveryKeyTheProgramNames)
{
    int served = 0;
    for (const auto& list : LookupNameLists())
        if (list.PackageFileName == QLatin1String("Tessaly.HR.Lookup.bpl"))
            served += ExpectLookupKeysServed(list.Names);
    EXPECT_EQ(served, 22);
}

} // namespace
