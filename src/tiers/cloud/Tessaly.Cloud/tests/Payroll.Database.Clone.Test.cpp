// A copy of a company: taken from the open database through backup and
// restore, its links to the online services cleared before it takes its
// name, and nothing left behind when any step fails.

#include <gtest/gtest.h>

#include <QtCore/QDir>

#include "App.Database.Clone.h"
#include "DB.Firebird.h"
#include "DB.TestDatabase.h"
#include "Payroll.Database.Clone.h"
#include "Payroll.Seed.h"

namespace {

class PayrollDatabaseClone : public ::testing::Test {
protected:
    void SetUp() override
    {
        Seed.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET CompanyID = 4711, APIVer = 3, CloudToken = 's1.sealed'"));
        Seed.Db->Execute(QStringLiteral("INSERT INTO LV_APP (DocKey, Code, Cloud_AutoKey) VALUES (1, 'E1', 99)"));
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_CL (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, Cloud_AutoKey) "
                                        "VALUES (1, ?, ?, ?, 'E1', '----', '----', '----', '----', 98)"),
            { TDateTime::EncodeDate(2024, 1, 31), TDateTime::EncodeDate(2024, 1, 31), TDateTime::EncodeDate(2024, 1, 31) });
    }

    // The hidden files a copy makes beside its target.
    QStringList Leftovers() const { return QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden); }

    TPayrollSeed Seed;
    QTemporaryDir Folder;
};

TEST_F(PayrollDatabaseClone, TheCopyHasNoCloudLinksAndTheOriginalKeepsThem)
{
    const QString target = Folder.filePath("copy.fdb");
    TDatabaseClone::Copy(TDBConnectionParams::FromSettings(Seed.DatabaseName()), target);
    EXPECT_EQ(Leftovers(), QStringList { "copy.fdb" });

    auto copy = TFBDatabase::Open(TDBConnectionParams::FromSettings(target));
    for (const char* text : { "SELECT CompanyID FROM SY_PROFILE", "SELECT APIVer FROM SY_PROFILE", "SELECT Cloud_AutoKey FROM LV_APP",
             "SELECT Cloud_AutoKey FROM PT_CL", "SELECT CloudToken FROM SY_PROFILE" }) {
        const QString sql = QString::fromLatin1(text);
        auto ds = copy->Open(sql);
        ASSERT_FALSE(ds->Eof()) << sql.toStdString();
        EXPECT_TRUE(ds->Field(0)->IsNull()) << sql.toStdString();
        ds->Close();
        auto original = Seed.Db->Open(sql);
        EXPECT_FALSE(original->Field(0)->IsNull()) << sql.toStdString();
        original->Close();
    }
    auto employees = copy->Open(QStringLiteral("SELECT COUNT(*) FROM LV_APP"));
    EXPECT_EQ(employees->Field(0)->AsInt64(), 1);
    employees->Close();
    copy->Close();
}

// A controller that refuses: the copy is not made under its name.
class TFailingCloneController : public TInterfacedObject, public virtual IDatabaseCloneController {
public:
    void Execute(const TDBConnectionParams& copy) override
    {
        Saw = copy.Database;
        throw EDBError("the copy cannot be cut loose");
    }
    QString Saw;
};

TEST_F(PayrollDatabaseClone, AFailureLeavesNothingUnderTheTargetsName)
{
    const QString target = Folder.filePath("copy.fdb");
    auto failing = std::make_shared<TFailingCloneController>();
    TDatabaseCloneControllers::Register(failing);
    EXPECT_THROW(TDatabaseClone::Copy(TDBConnectionParams::FromSettings(Seed.DatabaseName()), target), EDBError);
    TDatabaseCloneControllers::UnRegister(failing);
    EXPECT_TRUE(failing->Saw.endsWith(".copying")) << failing->Saw.toStdString();
    EXPECT_TRUE(Leftovers().isEmpty()) << Leftovers().join(',').toStdString();

    // An existing target is never replaced.
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();
    EXPECT_THROW(TDatabaseClone::Copy(TDBConnectionParams::FromSettings(Seed.DatabaseName()), target), EDBError);
    EXPECT_EQ(QFileInfo(target).size(), 4);
    EXPECT_EQ(Leftovers(), QStringList { "copy.fdb" });
}

TEST(PayrollDatabaseCloneControllers, ThePayrollControllerIsRegistered)
{
    int payroll = 0;
    for (const auto& c : TDatabaseCloneControllers::Controllers())
        payroll += std::dynamic_pointer_cast<TDatabaseCloneController_Payroll>(c) != nullptr;
    EXPECT_EQ(payroll, 1);
}

} // namespace
