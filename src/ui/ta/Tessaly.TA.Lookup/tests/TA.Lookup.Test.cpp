// The attendance lookups in a company: active sessions and overtime codes
// even where an inactive one is the default, the overtime-rule scripts
// without the generated rules nobody changed, the other script kinds
// whole, and the action codes from the statement the screen sets.

#include <gtest/gtest.h>

#include "DB.TestDatabase.h"
#include "DataSnap.Connections.h"
#include "Lookup.Catalog.h"
#include "Lookup.Names.h"
#include "Lookup.Testing.h"
#include "Offscreen.Kit.h"
#include "Payroll.Seed.h"
#include "TA.OTRule.h"

namespace {

class TALookupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        Company = std::make_unique<TPayrollSeed>();
        auto& db = *Company->Db;
        for (const char* table : { "TA_SESSION", "TA_OT" }) {
            // The new company's placeholder code "----" gives up being the default.
            db.Execute(QStringLiteral("UPDATE %1 SET IsDefault = 0").arg(QLatin1String(table)));
            for (const auto& [code, active, isDefault] : { std::tuple { "OLD", 0, 1 }, std::tuple { "DAY", 1, 0 }, std::tuple { "NIGHT", 1, 0 } })
                db.Execute(QStringLiteral("INSERT INTO %1 (AutoKey, Code, Description, IsActive, IsDefault) VALUES (?, ?, ?, ?, ?)").arg(QLatin1String(table)),
                    { db.NextValue(QLatin1String(table)), code, code, active, isDefault });
        }
    }
    static void TearDownTestSuite() { Company.reset(); }
    static IDataSnapBrokerPtr Broker()
    {
        return TDataSnapBroker::New(Company->Db, std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int> {}));
    }
    static QStringList Listed(const ILookupPropPtr& prop)
    {
        QStringList keys = LookupKeysOf(prop, Broker());
        keys.sort();
        return keys;
    }
    static QStringList Listed(const char* key) { return Listed(TLookupFactory::NewLP(QString::fromLatin1(key))); }
    static inline std::unique_ptr<TPayrollSeed> Company;
};

// Inactive rows are never listed, even the one marked default (so there is
// none to pre-select).
TEST_F(TALookupTest, ActiveSessionsAndOvertimeCodes)
{
    for (const char* key : { "WorkSession.LP", "WorkOT.LP" }) {
        EXPECT_EQ(Listed(key), QStringList({ "----", "DAY", "NIGHT" })) << key;
        const auto prop = TLookupFactory::NewLP(QString::fromLatin1(key));
        EXPECT_EQ(TLookupProp::DefaultKey(*prop, prop->Rows(Broker())), "") << key;
        EXPECT_TRUE(prop->EntryAction()) << key;
    }
    EXPECT_EQ(TLookupFactory::NewLP(QStringLiteral("WorkOT.LP"))->EntryAction()->Setup(), "NewWorkOT");
}

TEST_F(TALookupTest, OvertimeRulesLeaveOutUnchangedGeneratedRules)
{
    auto& db = Company->Db;
    // The shipped rules a new company keeps are offered with its own.
    const QStringList shippedRules = Listed("Script.LP.OTRule"), shippedLeaveRules = Listed("Script.LP.LeaveRule"),
                      shippedRewards = Listed("Script.LP.AttendanceReward");
    EXPECT_EQ(shippedRules.size(), 3);
    EXPECT_EQ(shippedLeaveRules.size(), 3);
    EXPECT_EQ(shippedRewards, QStringList({ "{1383812B-3E30-4178-80F2-F557084B96E3}" }));
    const auto with = [](QStringList list, const QStringList& more) {
        list << more;
        list.sort();
        return list;
    };
    auto params = std::make_shared<TScriptParams_OTRule_Tier>();
    params->SetOTStart(TDateTime::EncodeDateTime(1899, 12, 30, 19, 0, 0));
    params->SetMaxOT1(120);
    const QString generated = TWorkOTRule_Script::GetScript(params);
    const QString untouched = LookupTestScript(db, QStringLiteral("Tier"), generated, QStringLiteral("TA_OT_RULE"));
    QString editedText = generated;
    editedText.replace(QStringLiteral("end."), QStringLiteral("  { by hand }\r\nend."));
    const QString edited = LookupTestScript(db, QStringLiteral("Tier edited"), editedText, QStringLiteral("TA_OT_RULE"));
    const QString hand = LookupTestScript(db, QStringLiteral("Own rule"), QStringLiteral("begin end."), QStringLiteral("TA_OT_RULE"));
    LookupTestScript(db, QStringLiteral("Linked"), QStringLiteral("begin end."), QStringLiteral("TA_OT_RULE"), TVariant(int64_t(2)));
    const QString leaveRule = LookupTestScript(db, QStringLiteral("Leave rule"), generated, QStringLiteral("TA_LEAVE_RULE"));
    const QString reward = LookupTestScript(db, QStringLiteral("Reward"), QStringLiteral("begin end."), QStringLiteral("TA_REWARD"));

    EXPECT_EQ(Listed("Script.LP.OTRule"), with(shippedRules, { edited, hand }));
    EXPECT_FALSE(Listed("Script.LP.OTRule").contains(untouched));
    EXPECT_EQ(Listed("Script.LP.LeaveRule"), with(shippedLeaveRules, { leaveRule })); // their base lists every script of the kind
    EXPECT_EQ(Listed("Script.LP.AttendanceReward"), with(shippedRewards, { reward }));
}

// The action codes list what the screen's rows source reads, asked again
// each time; before the screen gives one, nothing; never a new entry.
TEST_F(TALookupTest, ActionCodesFromTheScreensRowsSource)
{
    const auto prop = TLookupFactory::NewLP(QStringLiteral("ActionCode.LP"));
    EXPECT_TRUE(prop->Rows(Broker())->IsEmpty());
    EXPECT_FALSE(prop->EntryAction());
    const auto rows = Supports<ILookupProp_Rows>(prop);
    ASSERT_TRUE(rows);
    QString code = QStringLiteral("NIGHT");
    rows->SetRowsSource([&code](const IDataSnapBroker& broker) {
        return DataSnapReadConnection(broker)->Open(QStringLiteral("SELECT Code, Description, IsDefault FROM TA_SESSION WHERE Code = ?"), { code });
    });
    EXPECT_EQ(LookupKeysOf(prop, Broker()), QStringList({ "NIGHT" }));
    code = QStringLiteral("NOSUCH");
    EXPECT_TRUE(LookupKeysOf(prop, Broker()).isEmpty());
    EXPECT_EQ(prop->View(), "ActionCode.LF");
}

TEST_F(TALookupTest, ThePackageServesEveryKeyTheProgramNames)
{
    int served = 0;
    for (const auto& list : LookupNameLists())
        if (list.PackageFileName == QLatin1String("Tessaly.TA.Lookup.bpl"))
            served += ExpectLookupKeysServed(list.Names);
    EXPECT_EQ(served, 9);
    // The action-code form's amounts show in the leave-day format; its
    // default mark is kept out of the column chooser.
    std::unique_ptr<TLookupForm> form(TLookupFactory::NewLF(QStringLiteral("ActionCode.LF"), nullptr));
    EXPECT_EQ(form->Columns()[2].DisplayFormat, "0.00");
    EXPECT_FALSE(form->Columns().back().Customisable);
}

} // namespace
