// Leave's kinds of script and the delete check of its scripts, loaded from
// their package as at start-up, over a company made like the program makes
// one.

#include <gtest/gtest.h>

#include "DIY.Catalog.h"
#include "DIY.Scripts.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.OPF.h"
#include "Host.Names.h"
#include "Package.h"
#include "Payroll.Seed.h"

namespace {

class LeaveDIYTest : public ::testing::Test {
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

// A leave script that a group's line names in the column of its kind cannot
// be deleted, and the refusal names the first such group; named in another
// kind's column, or by no group, it goes.
TEST_F(LeaveDIYTest, AScriptALeaveGroupNamesIsNotDeleted)
{
    const struct {
        const char* Kind;
        const char* Column; // the line's column naming the script, or none
        const char* Refusal; // empty: deleted
    } cases[] = {
        { "LV_ENTITLE_POLICY", "GetEntitlePolicy", "The DIY calculation is used by leave group (G1)." },
        { "LV_ENTITLE_PROCESSOR", "CalcEntitle", "The DIY calculation is used by leave group (G1)." },
        { "LV_CALC_AMOUNT", "CalcAmount", "The DIY calculation is used by leave group (G1)." },
        { "LV_CALC_BF", "CalcBF", "The DIY calculation is used by leave group (G1)." },
        { "LV_CALC_BF", "CalcAmount", "" },
        { "LV_ENTITLE_PROCESSOR", nullptr, "" },
        { "PR_BO_WAGES", "CalcEntitle", "" }, // not a leave script
    };
    Db->Execute("INSERT INTO LV_GROUP (AutoKey, Code, IsDefault, IsActive, RowVer) VALUES (900, 'G1', 0, 1, 1)");
    Db->Execute("INSERT INTO LV_GROUP (AutoKey, Code, IsDefault, IsActive, RowVer) VALUES (901, 'G2', 0, 1, 1)");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Kind) + " " + (c.Column ? c.Column : "-"));
        Db->Execute("DELETE FROM LV_GROUP_DTL WHERE Code IN ('G1', 'G2')");
        const QString guid = TDIYScripts::Create(Broker, QString::fromLatin1(c.Kind), "script", "begin end.");
        if (c.Column) {
            const QString column = QString::fromLatin1(c.Column);
            for (const auto& [key, group] : { std::pair { 910, "G2" }, std::pair { 911, "G1" } })
                Db->Execute(QStringLiteral("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, %1, RowVer) VALUES (?, ?, 'AL', ?, 1)").arg(column),
                    { key, QString::fromLatin1(group), guid });
        }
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

// The check judges scripts only: an object of another DIYType filed under a
// leave kind goes even while a group's line names its GUID.
TEST_F(LeaveDIYTest, ObjectsOtherThanScriptsPassTheCheck)
{
    const QString guid = "{11111111-2222-3333-4444-555555555555}";
    Db->Execute("UPDATE LV_GROUP_DTL SET CalcBF = ? WHERE LeaveType = 'AL'", { guid });
    TDIYScripts::File(Broker, "LV_CALC_BF", guid, 3);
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

// Each kind of leave script is offered once, with its script property, in a
// group of its caption.
TEST_F(LeaveDIYTest, CustomisationPointsOfLeave)
{
    const struct {
        const char* ID;
        const char* Caption;
    } points[] = {
        { "LV_ENTITLE_POLICY", "Leave Entitlement Policy" },
        { "LV_ENTITLE_PROCESSOR", "Leave Entitlement Processor" },
        { "LV_CALC_AMOUNT", "Leave Calculate Amount" },
        { "LV_CALC_BF", "Leave Calculate BF" },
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
