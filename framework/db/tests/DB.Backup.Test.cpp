// Backup and restore through the engine's services: a database that is open
// is copied with its committed rows (never its uncommitted ones), the backup
// lands in a local file whether the database is local or on a server, a
// restore goes through the engine that is to serve the copy, never over a
// database that exists, and a backup that is not whole is refused with
// nothing left of it. A program killed part-way through either (a second
// process of this program, ended at a step it reports) never leaves a
// database under the name asked for that is not whole, nor costs the
// earlier backup of a name; what it left goes at the next start.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>

#include <algorithm>

#include "App.Settings.h"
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

// A database with keys, indexes and rows enough for a restore's phases to
// show: its tables' data, then their indexes made and put in use.
void FBMakeKeyedRows(const IDBConnectionPtr& c, int rows = 3000)
{
    c->ExecuteDDL({ QStringLiteral("CREATE TABLE EMP (ID INTEGER NOT NULL PRIMARY KEY, CODE VARCHAR(20) NOT NULL, NAME VARCHAR(200))"),
        QStringLiteral("CREATE UNIQUE INDEX EMP_CODE ON EMP (CODE)"), QStringLiteral("CREATE INDEX EMP_NAME ON EMP (NAME)"),
        QStringLiteral("CREATE TABLE PAY (ID INTEGER NOT NULL PRIMARY KEY, EMP INTEGER NOT NULL, AMOUNT NUMERIC(18, 4))"),
        QStringLiteral("CREATE INDEX PAY_EMP ON PAY (EMP)") });
    c->Execute(QStringLiteral("EXECUTE BLOCK AS DECLARE I INT = 0; BEGIN WHILE (I < %1) DO BEGIN "
                              "INSERT INTO EMP VALUES (:I, 'E' || :I, LPAD('', 150, 'x') || :I); INSERT INTO PAY VALUES (:I, :I, :I * 1.5); "
                              "I = I + 1; END END")
                   .arg(rows));
}

// The rows of a restored database, and its indexes not in use: what a whole
// copy of FBMakeKeyedRows answers is "3000 3000 in use".
QString FBWhatItHolds(const TDBConnectionParams& params)
{
    const IDBConnectionPtr c = TFBDatabase::Open(params);
    const QString held = QStringLiteral("%1 %2 %3")
                             .arg(c->Open(QStringLiteral("SELECT COUNT(*) FROM EMP"))->Field(0)->AsInteger())
                             .arg(c->Open(QStringLiteral("SELECT COUNT(*) FROM PAY"))->Field(0)->AsInteger())
                             .arg(TFBDatabase::IndexesNotInUse(c).isEmpty() ? QStringLiteral("in use") : TFBDatabase::IndexesNotInUse(c).join(u','));
    c->Close();
    return held;
}

// The hidden files and folders in a folder (the leftovers of a backup or a
// restore), and the records of restores that run or were cut off.
QStringList FBHiddenIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Hidden | QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name).filter(QRegularExpression("^\\."));
}

// The settings file, and so the folder of the restores' records, of one test.
class TFBTestSettings {
public:
    explicit TFBTestSettings(const QString& file) { TAppSettings::SetFile(file); }
    ~TFBTestSettings() { TAppSettings::SetFile(QString()); }
};

// Through a server, the service a killed program started may still hold its
// hidden database a moment: the next start's removal is tried until the
// server lets go (or it gives up), as a program started again would meet it.
void FBRemoveWhatTheKilledRestoreLeft(const QString& records)
{
    for (int tries = 0; tries < 300 && !QDir(records).entryList(QDir::Files).isEmpty(); ++tries) {
        TFBDatabase::RemoveInterruptedCopies();
        if (!QDir(records).entryList(QDir::Files).isEmpty())
            QThread::msleep(50);
    }
}

struct TKilledRestore {
    const char* checks;
    const char* step;   // the restore's step the process ends at
    bool serverOnly;    // a step only a restore through a server takes
    bool leavesCompany; // the database under its name is whole then
};
void PrintTo(const TKilledRestore& c, std::ostream* os) { *os << c.checks; }
class FBKilledRestore : public ::testing::TestWithParam<TKilledRestore> {};

// A restore killed at each of its steps: the name asked for holds nothing
// (nothing a program could open as a database) or, once the copy was moved
// there whole, the whole copy; the next start removes whatever the restore
// left, and the next restore to that name is not blocked.
TEST_P(FBKilledRestore, LeavesNothingUnderTheNameButAWholeCopyAndTheNextStartClearsTheRest)
{
    const TKilledRestore& c = GetParam();
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("settings/Tessaly.ini"));
    const TFBTestSettings own(settings);
    const QString records = QDir(QFileInfo(settings).absolutePath()).filePath(QStringLiteral("restoring"));
    const QString backup = dir.filePath(QStringLiteral("company.fbk"));
    {
        TTestDatabase db;
        FBMakeKeyedRows(db.Connection);
        TFBDatabase::Backup(db.Params(), backup);
    }
    const QString targetFolder = dir.filePath(QStringLiteral("companies"));
    QDir().mkpath(targetFolder);
    const QString path = QDir(targetFolder).filePath(QStringLiteral("restored.fdb"));
    const TDBConnectionParams target = TTestServer::Throwaway(TTestServer::DatabaseName(path));

    QTemporaryDir childLocks;
    TTestChild child({ QStringLiteral("--kill-restore"), childLocks.path(), settings, backup, target.Database, QString::fromLatin1(c.step) });
    const int exit = child.Wait();
    const bool reached = !c.serverOnly || !TTestServer::Name().isEmpty();
    ASSERT_EQ(exit, reached ? -1 : 0) << child.Output().toStdString();
    const bool whole = !reached || c.leavesCompany;
    if (whole)
        EXPECT_EQ(FBWhatItHolds(target), QStringLiteral("3000 3000 in use"));
    else
        EXPECT_THROW(TFBDatabase::Open(target)->Close(), EDBError) << "a database under the name";
    // The next start: nothing of the restore is left beside the name, its
    // record goes, and only a whole copy stays.
    FBRemoveWhatTheKilledRestoreLeft(records);
    EXPECT_EQ(FBHiddenIn(targetFolder), QStringList());
    EXPECT_EQ(QDir(records).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QFileInfo::exists(path), whole);
    if (!whole) {
        TFBDatabase::Restore(backup, target);
        EXPECT_EQ(FBWhatItHolds(target), QStringLiteral("3000 3000 in use"));
        EXPECT_EQ(FBHiddenIn(targetFolder), QStringList());
    }
    // A local copy is its owner's alone; the server makes its files itself.
    if (TTestServer::Name().isEmpty()) {
        EXPECT_EQ(QFile::permissions(path) & QFileDevice::Permissions(0x7077), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

INSTANTIATE_TEST_SUITE_P(FBBackup, FBKilledRestore,
    ::testing::Values(TKilledRestore { "while the rows go in", "restoring data for table PAY", false, false },
        TKilledRestore { "while the indexes are made and put in use", "activating and creating deferred index", false, false },
        TKilledRestore { "once the engine is done", "restored", false, false },
        TKilledRestore { "once the copy is checked", "checked", false, false },
        TKilledRestore { "once the server wrote the copy as a shadow", "shadowed", true, false },
        TKilledRestore { "once the copy is under its name", "moved", true, true }));

// A backup of which an index cannot be put in use again (a unique index over
// rows that repeat a key: it was switched off when they went in) is refused
// with nothing left, where it used to open with the key not kept.
TEST(FBBackup, ARestoreWhoseKeysAreNotAllInUseIsRefusedAndLeavesNothing)
{
    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("company.fbk"));
    {
        TTestDatabase db;
        FBMakeKeyedRows(db.Connection, 10);
        db.Connection->ExecuteDDL(QStringLiteral("ALTER INDEX EMP_CODE INACTIVE"));
        db.Connection->Execute(QStringLiteral("INSERT INTO EMP VALUES (99, 'E1', 'the same code again')"));
        TFBDatabase::Backup(db.Params(), backup);
    }
    const QString path = dir.filePath(QStringLiteral("restored.fdb"));
    try {
        TFBDatabase::Restore(backup, TTestServer::Throwaway(TTestServer::DatabaseName(path)));
        ADD_FAILURE() << "restored with a key not in use";
    } catch (const EDBError& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("not in use: EMP_CODE"))) << e.Message().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(FBHiddenIn(dir.path()), QStringList());
}

// The caller's check of the restored database refuses it: nothing is left.
TEST(FBBackup, TheCallersCheckRefusesTheCopyBeforeItTakesItsName)
{
    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("company.fbk"));
    {
        TTestDatabase db;
        FBMakeKeyedRows(db.Connection, 10);
        TFBDatabase::Backup(db.Params(), backup);
    }
    const QString path = dir.filePath(QStringLiteral("restored.fdb"));
    TFBRestoreOptions options;
    int seen = -1;
    options.Check = [&](const IDBConnectionPtr& restored) {
        seen = restored->Open(QStringLiteral("SELECT COUNT(*) FROM EMP"))->Field(0)->AsInteger();
        throw EDBError(QStringLiteral("not this one"));
    };
    EXPECT_THROW(TFBDatabase::Restore(backup, TTestServer::Throwaway(TTestServer::DatabaseName(path)), options), EDBError);
    EXPECT_EQ(seen, 10);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(FBHiddenIn(dir.path()), QStringList());
}

struct TKilledBackup {
    const char* checks;
    const char* step; // "progress": at the first bytes written; else a step's name
};
void PrintTo(const TKilledBackup& c, std::ostream* os) { *os << c.checks; }
class FBKilledBackup : public ::testing::TestWithParam<TKilledBackup> {};

// A backup killed part-way, over an earlier good backup of the same name:
// the earlier one stays byte for byte and restores; the next start removes
// what the killed one left (every row of the company), by its record, and
// the next backup of the name replaces the earlier one.
TEST_P(FBKilledBackup, LeavesTheEarlierBackupOfTheNameAsItWas)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("settings/Tessaly.ini"));
    const TFBTestSettings own(settings);
    const QString records = QDir(QFileInfo(settings).absolutePath()).filePath(QStringLiteral("restoring"));
    TTestDatabase db;
    FBMakeKeyedRows(db.Connection);
    const QString backup = dir.filePath(QStringLiteral("company.fbk"));
    TFBDatabase::Backup(db.Params(), backup);
    QFile earlier(backup);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray bytes = earlier.readAll();
    earlier.close();
    db.Connection->Execute(QStringLiteral("INSERT INTO EMP VALUES (5000, 'NEW', 'after the first backup')"));
    db.Connection->Close();

    QTemporaryDir childLocks;
    TTestChild child({ QStringLiteral("--kill-backup"), childLocks.path(), db.Name(), backup, QString::fromLatin1(GetParam().step), settings });
    ASSERT_EQ(child.Wait(), -1) << child.Output().toStdString();
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_TRUE(earlier.readAll() == bytes) << "the earlier backup changed";
    earlier.close();
    const QStringList left = FBHiddenIn(dir.path()).filter(QStringLiteral(".backup"));
    ASSERT_EQ(left.size(), 1);
    ASSERT_EQ(QDir(records).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(TFBDatabase::RemoveInterruptedCopies(), QStringList { dir.filePath(left[0]) });
    EXPECT_EQ(FBHiddenIn(dir.path()).filter(QStringLiteral(".backup")), QStringList());
    EXPECT_EQ(QDir(records).entryList(QDir::Files), QStringList());
    const TDBConnectionParams copy = TTestServer::Throwaway(TTestServer::DatabaseName(dir.filePath(QStringLiteral("copy.fdb"))));
    TFBDatabase::Restore(backup, copy);
    EXPECT_EQ(FBWhatItHolds(copy), QStringLiteral("3000 3000 in use"));

    TFBDatabase::Backup(db.Params(), backup);
    EXPECT_EQ(FBHiddenIn(dir.path()), QStringList());
    EXPECT_EQ(QFile::permissions(backup) & QFileDevice::Permissions(0x7077), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const TDBConnectionParams again = TTestServer::Throwaway(TTestServer::DatabaseName(dir.filePath(QStringLiteral("again.fdb"))));
    TFBDatabase::Restore(backup, again);
    EXPECT_EQ(FBWhatItHolds(again), QStringLiteral("3001 3000 in use"));
}

INSTANTIATE_TEST_SUITE_P(FBBackup, FBKilledBackup,
    ::testing::Values(TKilledBackup { "as its first bytes are written", "progress" }, TKilledBackup { "whole and on the disk, before it takes the name", "backup written" }));


} // namespace
