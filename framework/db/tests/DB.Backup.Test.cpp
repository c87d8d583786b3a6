// Backup and restore through the engine's services: a database that is open
// is copied with its committed rows (never its uncommitted ones), the backup
// lands in a local file whether the database is local or on a server, a
// restore goes through the engine that is to serve the copy, never over a
// database that exists, and a backup that is not whole is refused with
// nothing left of it.

#include <gtest/gtest.h>

#include <QtCore/QDir>

#include <algorithm>

#include "DB.Firebird.h"
#include "DB.TestDatabase.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// The ids of this process's threads.
std::string ProcessThreads()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(u' ').toStdString();
}

// In-process, the engine runs a backup or a restore on a thread of its own,
// which reports the end before it has let go of the service: a program that
// ended right after the call could meet that thread inside the engine as the
// engine freed its memory, and crashed at exit. A call returns once its
// service's thread has ended.
TEST(FBServiceThread, ABackupOrRestoreReturnsWithItsEngineThreadEnded)
{
    TTestDatabase db;
    db.Connection->ExecuteDDL(QStringLiteral("CREATE TABLE T (ID INTEGER)"));
    db.Connection->Execute(QStringLiteral("INSERT INTO T VALUES (?)"), { 1 });
    QTemporaryDir dir;
    for (int round = 0; round < 5; ++round) {
        const QString backup = dir.filePath(QStringLiteral("copy%1.fbk").arg(round));
        const std::string beforeBackup = ProcessThreads();
        TFBDatabase::Backup(db.Params(), backup);
        EXPECT_EQ(ProcessThreads(), beforeBackup) << "backup " << round;
        const std::string beforeRestore = ProcessThreads();
        TFBDatabase::Restore(backup, TDBConnectionParams::FromSettings(dir.filePath(QStringLiteral("copy%1.fdb").arg(round))));
        EXPECT_EQ(ProcessThreads(), beforeRestore) << "restore " << round;
    }
}

TEST(FBBackup, CopiesAnOpenDatabaseWithItsCommittedRowsOnly)
{
    TTestDatabase db;
    db.Connection->ExecuteDDL(QStringLiteral("CREATE TABLE T (ID INTEGER, NAME VARCHAR(20))"));
    db.Connection->Execute(QStringLiteral("INSERT INTO T VALUES (?, ?)"), { 1, QStringLiteral("Siti") });
    auto pending = db.Connection->StartTransaction();
    db.Connection->Execute(QStringLiteral("INSERT INTO T VALUES (?, ?)"), { 2, QStringLiteral("uncommitted") });

    QTemporaryDir dir;
    const QString backup = dir.filePath("copy.fbk");
    std::vector<qint64> written, read;
    TFBDatabase::Backup(db.Params(), backup, [&](qint64 bytes) { written.push_back(bytes); });
    pending->Rollback();
    EXPECT_GT(QFileInfo(backup).size(), 0);

    // Through the server the copy is restored by the server, from here.
    const QString copy = TTestServer::DatabaseName(dir.filePath("copy.fdb"));
    TFBRestoreOptions options;
    options.Progress = [&](qint64 bytes) { read.push_back(bytes); };
    TFBDatabase::Restore(backup, TDBConnectionParams::FromSettings(copy), options);
    // The progress told rises to the backup's size, both ways.
    for (const auto* told : { &written, &read }) {
        ASSERT_FALSE(told->empty());
        EXPECT_TRUE(std::is_sorted(told->begin(), told->end()));
        EXPECT_EQ(told->back(), QFileInfo(backup).size());
    }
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
    db.Connection->ExecuteDDL(QStringLiteral("CREATE TABLE T (ID INTEGER)"));
    const QString backup = dir.filePath("b.fbk");
    TFBDatabase::Backup(db.Params(), backup);
    // Never over an existing file.
    QFile existing(dir.filePath("existing.fdb"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();
    EXPECT_THROW(TFBDatabase::Restore(backup, TDBConnectionParams::FromSettings(existing.fileName())), EDBError);
    EXPECT_EQ(QFileInfo(existing.fileName()).size(), 4);
    // Never over a database that exists, wherever it is served: the one
    // there keeps its rows.
    const QString twice = TTestServer::DatabaseName(dir.filePath("twice.fdb"));
    TFBDatabase::Restore(backup, TDBConnectionParams::FromSettings(twice));
    TFBDatabase::Open(TDBConnectionParams::FromSettings(twice))->Execute(QStringLiteral("INSERT INTO T VALUES (?)"), { 7 });
    EXPECT_THROW(TFBDatabase::Restore(backup, TDBConnectionParams::FromSettings(twice)), EDBError);
    EXPECT_EQ(TFBDatabase::Open(TDBConnectionParams::FromSettings(twice))->Open(QStringLiteral("SELECT ID FROM T"))->Field(0)->AsInteger(), 7);
}

TEST(FBBackup, ABackupThatIsNotWholeIsRefusedAndLeavesNothing)
{
    TTestDatabase db;
    db.Connection->ExecuteDDL(QStringLiteral("CREATE TABLE T (ID INTEGER, NAME VARCHAR(200))"));
    for (int i = 0; i < 2000; ++i)
        db.Connection->Execute(QStringLiteral("INSERT INTO T VALUES (?, ?)"), { i, QString(150, QChar(u'a' + i % 26)) });
    QTemporaryDir dir;
    const QString whole = dir.filePath("whole.fbk");
    TFBDatabase::Backup(db.Params(), whole);
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The backup ends in a block of padding; its last records come before.
    qsizetype end = bytes.size();
    while (end > 0 && bytes.at(end - 1) == '\0')
        --end;
    const struct {
        const char* Checks;
        QByteArray Backup;
    } cases[] = {
        { "cut at half", bytes.left(bytes.size() / 2) },
        { "cut at 85%", bytes.left(bytes.size() * 85 / 100) },
        { "cut at 95%", bytes.left(bytes.size() * 95 / 100) },
        { "its last records missing", bytes.left(end - 8) },
        { "not a backup at all", QByteArray(4096, 'x') },
    };
    for (const auto& c : cases) {
        const QString cut = dir.filePath(QStringLiteral("cut.fbk"));
        QFile out(cut);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.Backup);
        out.close();
        const QString target = dir.filePath(QStringLiteral("cut.fdb"));
        try {
            TFBDatabase::Restore(cut, TDBConnectionParams::FromSettings(TTestServer::DatabaseName(target)));
            ADD_FAILURE() << c.Checks << ": restored";
        } catch (const EDBError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains("not a complete backup")) << c.Checks << ": " << e.what();
        }
        EXPECT_FALSE(QFileInfo::exists(target)) << c.Checks;
    }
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
