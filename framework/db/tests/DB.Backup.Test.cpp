// Backup and restore through the engine's services: a database that is open
// is copied with its committed rows (never its uncommitted ones), the backup
// lands in a local file whether the database is local or on a server, and a
// restore never overwrites a file.

#include <gtest/gtest.h>

#include "DB.Firebird.h"
#include "DB.TestDatabase.h"

#include <fcntl.h>
#include <unistd.h>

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

// A backup cut short or damaged: the engine's own error, nothing left of
// the restore, and this program's standard input never read (the engine's
// prompt for the next volume reads the console and would wait for a key).
struct TDamagedBackup {
    const char* checks;
    double keep;       // the share of the backup kept, from its start
    int damageAt = -1; // a run of bytes overwritten from here
};
void PrintTo(const TDamagedBackup& c, std::ostream* os) { *os << c.checks; }
class FBDamagedBackup : public ::testing::TestWithParam<TDamagedBackup> {};

TEST_P(FBDamagedBackup, IsRefusedByTheEnginesOwnVerdictAndLeavesNothing)
{
    const TDamagedBackup& c = GetParam();
    QTemporaryDir dir;
    const QString backup = dir.filePath("whole.fbk");
    {
        TTestDatabase db;
        db.Connection->ExecuteDDL(QStringLiteral("CREATE TABLE T (ID INTEGER, NAME VARCHAR(200))"));
        db.Connection->Execute(QStringLiteral("EXECUTE BLOCK AS DECLARE I INT = 0; BEGIN WHILE (I < 5000) DO BEGIN "
                                              "INSERT INTO T VALUES (:I, LPAD('', 150, 'x') || :I); I = I + 1; END END"));
        TFBDatabase::Backup(db.Params(), backup);
    }
    QFile whole(backup);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QByteArray bytes = whole.readAll();
    whole.close();
    bytes.truncate(qsizetype(double(bytes.size()) * c.keep));
    if (c.damageAt >= 0)
        for (int i = c.damageAt; i < c.damageAt + 300 && i < bytes.size(); ++i)
            bytes[i] = char(0x55);
    const QString damaged = dir.filePath("damaged.fbk");
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();

    // Standard input is a pipe holding a line a prompt would take.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    ASSERT_EQ(::write(pipeFds[1], "\n", 1), 1);
    const int savedStdin = ::dup(0);
    ::dup2(pipeFds[0], 0);
    const QString target = dir.filePath("restored.fdb");
    QString message;
    try {
        TFBDatabase::Restore(damaged, TDBConnectionParams::FromSettings(target));
    } catch (const EDBError& e) {
        message = e.Message();
    }
    ::dup2(savedStdin, 0);
    ::close(savedStdin);
    ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    char left = 0;
    const ssize_t unread = ::read(pipeFds[0], &left, 1);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);

    EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot restore the database %1 from %2: ").arg(target, damaged))) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(unread, 1) << "the restore read standard input";
}

INSTANTIATE_TEST_SUITE_P(FBBackup, FBDamagedBackup,
    ::testing::Values(TDamagedBackup { "cut at 70 %", 0.70 }, TDamagedBackup { "cut at 85 %", 0.85 }, TDamagedBackup { "cut at 95 %", 0.95 },
        TDamagedBackup { "its description overwritten", 1.0, 100 }, TDamagedBackup { "its header alone", 0.001 }));

} // namespace
