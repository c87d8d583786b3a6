// Backup and restore through the engine's services: a database that is open
// is copied with its committed rows (never its uncommitted ones), the backup
// lands in a local file whether the database is local or on a server, and a
// restore never overwrites a file.

#include <gtest/gtest.h>

#include "DB.Firebird.h"
#include "DB.TestDatabase.h"

namespace {

TEST(FBBackup, CopiesAnOpenDatabaseWithItsCommittedRowsOnly)
{
    TTestDatabase db;
    db.Connection->ExecuteDDL(QStringLiteral("CREATE TABLE T (ID INTEGER, NAME VARCHAR(20))"));
    db.Connection->Execute(QStringLiteral("INSERT INTO T VALUES (?, ?)"), { 1, QStringLiteral("Siti") });
    auto pending = db.Connection->StartTransaction();
    db.Connection->Execute(QStringLiteral("INSERT INTO T VALUES (?, ?)"), { 2, QStringLiteral("uncommitted") });

    QTemporaryDir dir;
    const QString backup = dir.filePath("copy.fbk");
    TFBDatabase::Backup(db.Params(), backup);
    pending->Rollback();
    EXPECT_GT(QFileInfo(backup).size(), 0);

    const QString copy = dir.filePath("copy.fdb");
    TFBDatabase::Restore(backup, TDBConnectionParams::FromSettings(copy));
    auto restored = TFBDatabase::Open(TDBConnectionParams::FromSettings(copy));
    auto ds = restored->Open(QStringLiteral("SELECT ID, NAME FROM T"));
    ASSERT_FALSE(ds->Eof());
    EXPECT_EQ(ds->Field(0)->AsInteger(), 1);
    EXPECT_EQ(ds->Field(1)->AsString(), "Siti");
    ds->Next();
    EXPECT_TRUE(ds->Eof());
    ds->Close();
    restored->Close();
}

TEST(FBBackup, RefusesWhatItCannotDo)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.fdb");
    EXPECT_THROW(TFBDatabase::Backup(TDBConnectionParams::FromSettings(TTestServer::DatabaseName(missing)), dir.filePath("m.fbk")), EDBError);
    EXPECT_THROW(TFBDatabase::Restore(dir.filePath("none.fbk"), TDBConnectionParams::FromSettings(dir.filePath("x.fdb"))), EDBError);

    TTestDatabase db;
    const QString backup = dir.filePath("b.fbk");
    TFBDatabase::Backup(db.Params(), backup);
    // Never over an existing file, never onto a server.
    QFile existing(dir.filePath("existing.fdb"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();
    EXPECT_THROW(TFBDatabase::Restore(backup, TDBConnectionParams::FromSettings(existing.fileName())), EDBError);
    EXPECT_EQ(QFileInfo(existing.fileName()).size(), 4);
    EXPECT_THROW(TFBDatabase::Restore(backup, TDBConnectionParams::FromSettings("localhost:" + dir.filePath("s.fdb"))), EDBError);
}

} // namespace
