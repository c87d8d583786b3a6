/*
 * Opens one company database for the whole test program and lends it to the attendance suites.
 * Google Test runs the environment's SetUp before the first test; it creates the database in a
 * temporary folder and compares each listed script with the program's own text. Test bodies then
 * share the connection through Company and look up scripts with ScriptGuid, until TearDown closes
 * it.
 */
#include "TA.TestCase.h"

#include <QtCore/QTemporaryDir>

#include "Payroll.DB.h"
#include "Script.Provider.h"
#include "Script.Resource.h"

namespace {

const char* const kTemplates[] = {"TA.OTRule.ClockTime.pas", "TA.OTRule.Tier.pas", "TA.OTRule.OTRateByFixedHrs.pas",
    "TA.LeaveRule.FlexiLunchTime.pas", "TA.LeaveRule.FlexiWorkingHour.pas", "TA.LeaveRule.Traveller.pas",
    "Attendance.Reward.OT2H.Meal.pas"};

class TTA_TestCompany : public ::testing::Environment {
public:
    void SetUp() override
    {
        FDir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(FDir->isValid());
        // A throwaway company: its commits need not wait for the disk.
        TDBConnectionParams params = TDBConnectionParams::FromSettings(FDir->filePath(QStringLiteral("company.fdb")));
        params.ForcedWrites = false;
        Db = TPayrollDB::Create(params);
        // A new company keeps every shipped template under its index GUID.
        for (const char* name : kTemplates) {
            const TScriptTemplateInfo* info = TScriptResource::FindByName(QString::fromLatin1(name));
            ASSERT_TRUE(info != nullptr && TScriptResource::Exists(info->Name))
                << "Tessaly - Time Attendance Tests: the shipped template " << name << " is not in the program";
            ASSERT_EQ(TScriptProvider::Get(*Db, info->Guid).Text, TScriptResource::Text(info->Name))
                << "Tessaly - Time Attendance Tests: a new company does not keep " << name;
        }
    }
    void TearDown() override
    {
        // TearDown runs even when a check in SetUp failed, so Db may still be null here.
        if (Db)
            Db->Close();
        // The connection goes before the folder, because destroying the QTemporaryDir deletes the
        // database file inside it.
        Db.reset();
        FDir.reset();
    }

    static IDBConnectionPtr Db;

private:
    std::unique_ptr<QTemporaryDir> FDir;
};
IDBConnectionPtr TTA_TestCompany::Db;

// Google Test takes ownership of the environment and deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment* const kCompany = ::testing::AddGlobalTestEnvironment(new TTA_TestCompany);

} // namespace

IDBConnectionPtr TATestCase::Company()
{
    // Db is set only in SetUp, so a call made while statics are initialised stops here.
    TESSALY_ASSERT(TTA_TestCompany::Db != nullptr, "the attendance suites' company is not open");
    return TTA_TestCompany::Db;
}

QString TATestCase::ScriptGuid(const char* templateName)
{
    const TScriptTemplateInfo* info = TScriptResource::FindByName(QString::fromLatin1(templateName));
    TESSALY_ASSERT(info != nullptr, "an attendance template the suites run is not shipped");
    return info->Guid;
}

TESSALY_VERIFICATION_PACKAGE("Tessaly - Time Attendance Tests");
