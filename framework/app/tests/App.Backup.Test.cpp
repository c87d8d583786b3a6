// Backing the open company up and restoring a backup as a user of it: only
// the holder of each right does either, and a restore makes a new company of
// a backup of one (its registry records the company's version), never of a
// backup of something else, with nothing left when it is refused.

#include <gtest/gtest.h>

#include <QtCore/QDir>

#include "App.Backup.h"
#include "App.Users.h"
#include "DB.TestDatabase.h"
#include "DataSnap.AccessRight.h"
#include "Progress.h"
#include "App.Shell.ResStr.h"
#include "DataSnap.ResStr.h"

namespace {

// A database as a company keeps its registry; without the version row it is
// none.
void AppBackupRegistry(const IDBConnectionPtr& c, bool versionRow)
{
    c->ExecuteDDL(QStringLiteral("CREATE TABLE SY_REGISTRY (RName VARCHAR(60) NOT NULL PRIMARY KEY, RType INTEGER, RValue VARCHAR(200), RowVer INTEGER)"));
    c->Execute(QStringLiteral("INSERT INTO SY_REGISTRY VALUES ('db.application', 1, 'Tessaly', 0)"));
    if (versionRow)
        c->Execute(QStringLiteral("INSERT INTO SY_REGISTRY VALUES ('db.version', 3, '130', 0)"));
}

IDataSnapBrokerPtr AppBackupUser(const IDBConnectionPtr& c, const QStringList& rights)
{
    QHash<QString, int> held;
    for (const QString& right : rights)
        held.insert(right.toUpper(), kAccessActionBasic);
    return TDataSnapBroker::New(c, std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), held));
}

QString AppBackupRefusal(const std::function<void()>& what)
{
    try {
        what();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

TEST(AppBackup, OnlyTheHolderOfEachRightBacksUpOrRestoresAndOnlyACompanyIsRestored)
{
    TTestDatabase company(QStringLiteral("company.fdb"));
    AppBackupRegistry(company.Connection, true);
    TTestDatabase other(QStringLiteral("other.fdb"));
    AppBackupRegistry(other.Connection, false);
    QTemporaryDir dir;
    TProgressTextSink progress;
    const QString backup = dir.filePath(QStringLiteral("company.fbk"));
    const QString target = TTestServer::DatabaseName(dir.filePath(QStringLiteral("restored.fdb")));
    const auto nobody = AppBackupUser(company.Connection, {});
    const auto backsUp = AppBackupUser(company.Connection, { TAppUsers::BackupRight() });
    const auto both = AppBackupUser(company.Connection, { TAppUsers::BackupRight(), TAppUsers::RestoreRight() });
    const auto caption = [](const QString& right) { return FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(right) }); };

    EXPECT_EQ(AppBackupRefusal([&] { TAppBackup::Backup(*nobody, backup, progress); }), caption(TAppUsers::BackupRight()));
    EXPECT_FALSE(QFileInfo::exists(backup));
    ASSERT_GT(TAppBackup::Backup(*backsUp, backup, progress), 0);
    // Backing up is not restoring: the restore is refused before anything is made.
    EXPECT_EQ(AppBackupRefusal([&] { TAppBackup::Restore(*backsUp, backup, target, progress, {}); }), caption(TAppUsers::RestoreRight()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { "company.fbk" });

    // A backup of a database whose registry records no version is no company's.
    const QString otherBackup = dir.filePath(QStringLiteral("other.fbk"));
    TAppBackup::Backup(*AppBackupUser(other.Connection, { TAppUsers::BackupRight() }), otherBackup, progress);
    EXPECT_EQ(AppBackupRefusal([&] { TAppBackup::Restore(*both, otherBackup, target, progress, {}); }), FormatResString(rc_RestoreNotACompany, { otherBackup }));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), (QStringList { "company.fbk", "other.fbk" }));

    TAppBackup::Restore(*both, backup, target, progress, {});
    const IDBConnectionPtr restored = TFBDatabase::Open(TTestServer::Throwaway(target));
    EXPECT_EQ(restored->Open(QStringLiteral("SELECT RValue FROM SY_REGISTRY WHERE RName = 'db.version'"))->Field(0)->AsString(), QStringLiteral("130"));
    restored->Close();
    // Never over the company open now, nor over one that exists.
    EXPECT_EQ(AppBackupRefusal([&] { TAppBackup::Restore(*both, backup, company.Name(), progress, {}); }),
        FormatResString(rc_RestoreOverOpenCompany, { company.Name() }));
    EXPECT_FALSE(AppBackupRefusal([&] { TAppBackup::Restore(*both, backup, target, progress, {}); }).isEmpty());
}

} // namespace
