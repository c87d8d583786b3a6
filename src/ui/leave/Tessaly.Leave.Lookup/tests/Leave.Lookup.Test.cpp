// The leave lookups in a company: active calendars, groups and types and
// the unpaid and paid-entitled filters, an employee's group's types, and
// the script lists that leave out generated scripts nobody changed.

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include "DB.TestDatabase.h"
#include "Leave.Script.CalcBF.h"
#include "Lookup.Catalog.h"
#include "Lookup.Names.h"
#include "Lookup.Testing.h"
#include "Offscreen.Kit.h"
#include "Payroll.Seed.h"

namespace {

// One company database, built once and shared by the tests of the suite. Rows a test inserts stay
// there for the tests that run after it, so a test that counts or compares must read its starting
// lists before it adds anything.
class LeaveLookupTest : public ::testing::Test {
protected:
    // The six types cover the combinations the filters tell apart: ZAL and ZMC are paid and
    // entitled, ZUL is unpaid, ZUE is unpaid yet entitled, ZTO is neither, and ZOLD is inactive.
    // ZMC alone is the default type.
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        Company = std::make_unique<TPayrollSeed>();
        auto& db = *Company->Db;
        // Types: code, active, entitled, unpaid.
        for (const auto& [code, active, entitle, unpaid] : { std::tuple { "ZAL", 1, 1, 0 }, std::tuple { "ZMC", 1, 1, 0 }, std::tuple { "ZUL", 1, 0, 1 },
                 std::tuple { "ZUE", 1, 1, 1 }, std::tuple { "ZTO", 1, 0, 0 }, std::tuple { "ZOLD", 0, 1, 0 } })
            db.Execute(QStringLiteral("INSERT INTO LV_TYPE (AutoKey, Code, Description, IsActive, IsDefault, IsEntitle, IsUnpaid, IsBF) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, 0)"),
                { db.NextValue(QStringLiteral("LV_TYPE")), code, code, active, QByteArray(code) == "ZMC" ? 1 : 0, entitle, unpaid });
        // Groups and calendars get the same three codes: ZG2 is the default, and the inactive
        // ZGOLD must stay out of both lists.
        for (const char* table : { "LV_GROUP", "LV_CALENDAR" })
            for (const auto& [code, active] : { std::pair { "ZG1", 1 }, std::pair { "ZG2", 1 }, std::pair { "ZGOLD", 0 } })
                db.Execute(QStringLiteral("INSERT INTO %1 (AutoKey, Code, Description, IsActive, IsDefault) VALUES (?, ?, ?, ?, ?)").arg(QLatin1String(table)),
                    { db.NextValue(QLatin1String(table)), code, code, active, QByteArray(code) == "ZG2" ? 1 : 0 });
        // ZOLD is put in the group although it is inactive, so that the employee's list can be
        // told from the list of active types.
        for (const char* type : { "ZAL", "ZOLD" })
            db.Execute(QStringLiteral("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType) VALUES (?, 'ZG1', ?)"),
                { db.NextValue(QStringLiteral("LV_GROUP_DTL")), type });
        // Two employees who differ in one thing: the update below gives E1 the group ZG1, while E2
        // gets none here.
        for (const char* e : { "E1", "E2" }) {
            TPayrollSeed::TEmployee emp;
            emp.Code = QString::fromLatin1(e);
            Company->Employee(emp);
        }
        db.Execute(QStringLiteral("UPDATE HR_EMP SET LeaveGroup = 'ZG1' WHERE Code = 'E1'"));
        // The new company's own rows stop being defaults; the lists below
        // are read for this test's codes (all beginning with Z).
        for (const char* table : { "LV_TYPE", "LV_GROUP", "LV_CALENDAR" })
            db.Execute(QStringLiteral("UPDATE %1 SET IsDefault = 0 WHERE Code NOT STARTING WITH 'Z'").arg(QLatin1String(table)));
    }
    // Frees the company with the suite instead of leaving the static pointer to do it at program
    // exit.
    static void TearDownTestSuite() { Company.reset(); }
    // A new broker and session for each call, all on the shared database, so a lookup sees rows a
    // test has just inserted.
    static IDataSnapBrokerPtr Broker()
    {
        return TDataSnapBroker::New(Company->Db, std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int> {}));
    }
    // The keys a lookup lists, sorted so that the expected lists do not depend on the order the
    // rows come in. The params are the lookup's positional parameters; the employee's code goes
    // first.
    static QStringList Listed(const char* key, TLookupParams params = {})
    {
        const auto prop = TLookupFactory::NewLP(QString::fromLatin1(key));
        prop->Params() = std::move(params);
        QStringList keys = LookupKeysOf(prop, Broker());
        keys.sort();
        // Script keys are GUIDs in braces, which the Z filter below would drop, so they are
        // returned whole. Tests of scripts therefore have to allow for the shipped ones.
        if (QByteArray(key).startsWith("Script."))
            return keys;
        return keys.filter(QRegularExpression(QStringLiteral("^Z")));
    }
    static inline std::unique_ptr<TPayrollSeed> Company;
};

TEST_F(LeaveLookupTest, ActiveRowsAndTheTypeFilters)
{
    // An empty Default means that no listed row is the default. That is so for the unpaid types:
    // ZMC holds the flag, but as a paid type it is filtered out, and the default is sought among
    // the listed rows.
    const struct {
        const char* Key;
        QStringList Codes;
        const char* Default;
    } cases[] = {
        { "Calendar.LP", { "ZG1", "ZG2" }, "ZG2" },
        { "LeaveGroup.LP", { "ZG1", "ZG2" }, "ZG2" },
        { "LeaveType.LP", { "ZAL", "ZMC", "ZTO", "ZUE", "ZUL" }, "ZMC" },
        { "LeaveType.UL.LP", { "ZUE", "ZUL" }, "" },   // unpaid, entitled or not
        { "LeaveType.PL.LP", { "ZAL", "ZMC" }, "ZMC" }, // paid and entitled
    };
    // Listed makes a lookup of its own, so a second one is made here for the default key and the
    // entry action.
    for (const auto& c : cases) {
        EXPECT_EQ(Listed(c.Key), c.Codes) << c.Key;
        const auto prop = TLookupFactory::NewLP(QString::fromLatin1(c.Key));
        EXPECT_EQ(TLookupProp::DefaultKey(*prop, prop->Rows(Broker())), QString::fromLatin1(c.Default)) << c.Key;
        EXPECT_TRUE(prop->EntryAction()) << c.Key;
    }
}

// The types of the employee's group, an inactive one too; nothing for an
// employee without a group or for no employee.
TEST_F(LeaveLookupTest, AnEmployeesLeaveTypes)
{
    // ZMC is active but not in ZG1, so it is missing here, while the inactive ZOLD is present.
    EXPECT_EQ(Listed("Employee.LeaveType.LP", { QStringLiteral("E1") }), QStringList({ "ZAL", "ZOLD" }));
    EXPECT_TRUE(Listed("Employee.LeaveType.LP", { QStringLiteral("E2") }).isEmpty());
    EXPECT_TRUE(Listed("Employee.LeaveType.LP", {}).isEmpty());
    // The quotes have to stay part of the code looked up. No employee has that code, so the list
    // is empty; as a piece of the SQL text the condition would hold for other rows.
    EXPECT_TRUE(Listed("Employee.LeaveType.LP", { QStringLiteral("E1' OR '1'='1") }).isEmpty());
    EXPECT_FALSE(TLookupFactory::NewLP(QStringLiteral("Employee.LeaveType.LP"))->EntryAction());
}

// A generated carry-forward script with its stamp intact belongs to its
// group line and is not offered; once edited by hand it is. Scripts filed
// with a sub-type never are. The entitlement processors list every script
// of their kind. The shipped scripts a new company keeps are offered with
// the company's own.
TEST_F(LeaveLookupTest, ScriptListsLeaveOutUnchangedGeneratedScripts)
{
    // The shipped lists are read before any insert, because the later checks expect exactly these
    // keys plus the ones added here.
    auto& db = Company->Db;
    const auto shipped = [](const char* key) { return Listed(key); };
    const QStringList shippedBF = shipped("Script.LP.LeaveCalcBF"), shippedAmount = shipped("Script.LP.LeaveCalcAmount"),
                      shippedPolicy = shipped("Script.LP.LeaveEntitlement.Policy"), shippedProcessor = shipped("Script.LP.LeaveEntitlement.Processor");
    EXPECT_EQ(shippedBF, QStringList({ "{B03AD403-74DE-4358-9875-21887DB58FA8}" }));
    EXPECT_EQ(shippedAmount, QStringList({ "{04D830F1-4578-4C99-9E61-8B15BF66B70A}", "{071681B0-49FF-434B-A65E-E43C58F57836}" }));
    EXPECT_EQ(shippedPolicy.size(), 3);
    EXPECT_EQ(shippedProcessor.size(), 4);
    // Takes the list by value, so the shipped list stays as read, and sorts the result because
    // Listed returns sorted keys.
    const auto with = [](QStringList list, const QStringList& more) {
        list << more;
        list.sort();
        return list;
    };
    // The generator's own output from default parameters, used untouched for the stamped script
    // and as the base of the edited one.
    const QString generated = TLeaveCalcBFScript::GetScript(std::make_shared<TScriptParams_CalcBF>());
    const QString stamped = LookupTestScript(db, QStringLiteral("Generated"), generated, QStringLiteral("LV_CALC_BF"));
    // A comment before "end." is enough of a change: the script would still do the same, but its
    // text no longer agrees with the stamp it carries.
    QString editedText = generated;
    editedText.replace(QStringLiteral("end."), QStringLiteral("  { changed by hand }\r\nend."));
    const QString edited = LookupTestScript(db, QStringLiteral("Edited"), editedText, QStringLiteral("LV_CALC_BF"));
    const QString hand = LookupTestScript(db, QStringLiteral("Hand written"), QStringLiteral("begin end."), QStringLiteral("LV_CALC_BF"));
    // The last argument files this script with a sub-type. Its key is not kept, since the exact
    // comparison of the list below already fails if it turns up.
    LookupTestScript(db, QStringLiteral("Linked"), QStringLiteral("begin end."), QStringLiteral("LV_CALC_BF"), TVariant(int64_t(1)));
    const QString amount = LookupTestScript(db, QStringLiteral("Amount"), QStringLiteral("begin end."), QStringLiteral("LV_CALC_AMOUNT"));
    // The same unchanged generated text as above, filed as a processor: this kind does not leave
    // it out, so the kind and not the text decides.
    const QString processorStamped = LookupTestScript(db, QStringLiteral("Processor"), generated, QStringLiteral("LV_ENTITLE_PROCESSOR"));

    EXPECT_EQ(Listed("Script.LP.LeaveCalcBF"), with(shippedBF, { edited, hand }));
    // Already implied by the comparison above; stated by itself so that a failure names the rule
    // that broke.
    EXPECT_FALSE(Listed("Script.LP.LeaveCalcBF").contains(stamped));
    EXPECT_EQ(Listed("Script.LP.LeaveCalcAmount"), with(shippedAmount, { amount }));
    // None of the scripts added is of this kind, so the list must be the shipped one: a script
    // must not leak from one kind into another.
    EXPECT_EQ(Listed("Script.LP.LeaveEntitlement.Policy"), shippedPolicy);
    EXPECT_EQ(Listed("Script.LP.LeaveEntitlement.Processor"), with(shippedProcessor, { processorStamped }));

    const auto prop = TLookupFactory::NewLP(QStringLiteral("Script.LP.LeaveCalcBF"));
    EXPECT_EQ(prop->KeyField(), "GUID");
    EXPECT_EQ(prop->ListField(), "Description");
    EXPECT_EQ(prop->DefaultField(), "");
    EXPECT_EQ(prop->View(), "Script.LF");
    EXPECT_FALSE(prop->EntryAction());
}

// Goes through the keys the program names for this package, so a key without a registered lookup
// or form shows up here and not when a screen asks for it.
TEST_F(LeaveLookupTest, ThePackageServesEveryKeyTheProgramNames)
{
    int served = 0;
    for (const auto& list : LookupNameLists())
        if (list.PackageFileName == QLatin1String("Tessaly.Leave.Lookup.bpl"))
            served += ExpectLookupKeysServed(list.Names);
    // The total guards the loop itself: if no list matched the package name, nothing would be
    // checked and the test would still pass. Thirteen equals the ten concrete lookups and three
    // forms the package header declares, so a new one changes this number.
    EXPECT_EQ(served, 13);
}

} // namespace
