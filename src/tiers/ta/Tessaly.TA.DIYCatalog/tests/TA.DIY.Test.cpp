// Time attendance's kinds of script and the delete check of its overtime
// rules, loaded from their package as at start-up, over a company made like
// the program makes one.

#include <gtest/gtest.h>

#include "DIY.Catalog.h"
#include "DIY.Scripts.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.OPF.h"
#include "Host.Names.h"
#include "Package.h"
#include "Payroll.Seed.h"

namespace {

class TADIYTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const QString& name : StartUpPackageNames())
            TPackage(name).Load();
    }
    void SetUp() override
    {
        Db = Seed.Db;
        Broker = TDataSnapBroker::New(Db, TDataSnapSession::Open(Db, "ADMIN"));
    }
    int64_t Count(const QString& sql, const TDBParams& params) { return Seed.Count(sql, params); }
    TPayrollSeed Seed;
    IDBConnectionPtr Db;
    IDataSnapBrokerPtr Broker;
};

// An overtime-rule script that work-OT rows name cannot be deleted, and the
// refusal names the first code; named by none, or of another kind, it goes.
TEST_F(TADIYTest, AnOvertimeRuleAWorkOTRowNamesIsNotDeleted)
{
    const struct {
        const char* Kind;
        bool Named; // rows of OT1 and OT2 name the script
        const char* Refusal; // empty: deleted
    } cases[] = {
        { "TA_OT_RULE", true, "The DIY calculation is used by work OT (OT1)." },
        { "TA_OT_RULE", false, "" },
        { "TA_LEAVE_RULE", true, "" },
        { "TA_REWARD", true, "" },
    };
    for (const char* code : { "OT1", "OT2" })
        Db->Execute(QStringLiteral("INSERT INTO TA_OT (AutoKey, Code, IsDefault, IsActive, RowVer) VALUES (?, ?, 0, 1, 1)"),
            { Db->NextValue(QStringLiteral("TA_OT")), QString::fromLatin1(code) });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Kind) + (c.Named ? " named" : ""));
        Db->Execute("DELETE FROM TA_OT_DTL");
        const QString guid = TDIYScripts::Create(Broker, QString::fromLatin1(c.Kind), "script", "begin end.");
        if (c.Named)
            for (const char* code : { "OT2", "OT1" })
                Db->Execute(QStringLiteral("INSERT INTO TA_OT_DTL (AutoKey, Code, DayType, OTPeriod, OTRule, RowVer) VALUES (?, ?, 3, 3, ?, 1)"),
                    { Db->NextValue(QStringLiteral("TA_OT_DTL")), QString::fromLatin1(code), guid });
        if (QString::fromLatin1(c.Refusal).isEmpty()) {
            EXPECT_TRUE(TDIYScripts::Delete(Broker, guid));
            EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_DIY WHERE GUID = ?", { guid }), 0);
        } else {
            try {
                TDIYScripts::Delete(Broker, guid);
                ADD_FAILURE() << "a used script was deleted";
            } catch (const EUserError& e) {
                EXPECT_EQ(e.Message().toStdString(), c.Refusal);
            }
            EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_DIY WHERE GUID = ?", { guid }), 1);
            EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_DIY_OBJECT WHERE GUID = ?", { guid }), 1);
        }
    }
}

// Only scripts are judged: an object of another DIYType filed under the
// overtime-rule kind goes while a row names its GUID.
TEST_F(TADIYTest, ObjectsOtherThanScriptsPassTheCheck)
{
    const QString guid = "{11111111-2222-3333-4444-555555555555}";
    Db->Execute(QStringLiteral("INSERT INTO TA_OT_DTL (AutoKey, Code, DayType, OTPeriod, OTRule, RowVer) VALUES (?, 'OT1', 3, 3, ?, 1)"),
        { Db->NextValue(QStringLiteral("TA_OT_DTL")), guid });
    TDIYScripts::File(Broker, "TA_OT_RULE", guid, 3);
    auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Multi, Broker, "System.DIY.Object.OPF");
    TDBParams byGuid;
    byGuid.Set("GUID", TVariant(guid));
    pf->Open(byGuid);
    ASSERT_EQ(pf->Records()->RecordCount(), 1);
    pf->Records()->First();
    pf->Records()->Delete();
    pf->Save();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SY_DIY_OBJECT WHERE GUID = ?", { guid }), 0);
}

// Each kind of attendance script is offered once, with its script property,
// in a group of its caption.
TEST_F(TADIYTest, CustomisationPointsOfTimeAttendance)
{
    const struct {
        const char* ID;
        const char* Caption;
    } points[] = {
        { "TA_OT_RULE", "Time Attendance OT Rule" },
        { "TA_LEAVE_RULE", "Time Attendance Leave Rule" },
        { "TA_REWARD", "Attendance Reward" },
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.ID);
        EXPECT_EQ(TAppDIYCatalog::IDs().count(QString::fromLatin1(p.ID)), 1);
        const TAppDIYPtr item = TAppDIYCatalog::Get(QString::fromLatin1(p.ID));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Caption().toStdString(), p.Caption);
        ASSERT_EQ(item->Properties().size(), 1u);
        EXPECT_NE(dynamic_cast<const TDIYProperty_Script*>(item->Properties()[0].get()), nullptr);
        EXPECT_EQ(TAppDIYGroup::GroupOf(QString::fromLatin1(p.ID)).toStdString(), p.Caption);
    }
}

} // namespace
