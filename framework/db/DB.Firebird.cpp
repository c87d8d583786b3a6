/*
 * Backs up, restores, opens and maintains Firebird databases, mostly through the engine's service
 * manager. Backup and Restore share one pattern: the work goes to a hidden copy, the copy is
 * checked, and it takes its real name as the last step, so a failure before that leaves the name
 * as it was. Records in a common folder name the hidden copies, and RemoveInterruptedCopies later
 * clears those whose writer has died. File locks tell a running writer from a dead one, which is
 * why descriptors here stay open until the work is over.
 */
#include "DB.Firebird.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DB.Firebird.Connection.h"
#include "DB.Firebird.CopyRecord.h"
#include "DB.Firebird.RestorePlace.h"
#include "DB.Firebird.Service.h"

using namespace Firebird;
using namespace fbimpl;

TDBConnectionParams TFBDatabase::ParamsOf(const IDBConnectionPtr& connection)
{
    if (const auto fb = std::dynamic_pointer_cast<TFBConnection>(connection))
        return fb->Session()->Params;
    // A connection that is not a TFBConnection has no session to ask, so the parameters are only
    // what its database name can be parsed into.
    return TDBConnectionParams::FromSettings(connection->DatabaseName());
}

// Changes only the parameters the session remembers; nothing is sent to the server. A later
// ParamsOf on the same connection returns the new password, and a connection of another kind is
// left alone without an error.
void TFBDatabase::KeepPassword(const IDBConnectionPtr& connection, const QString& password)
{
    if (const auto fb = std::dynamic_pointer_cast<TFBConnection>(connection))
        fb->Session()->Params.Password = password;
}

IDBConnectionPtr TFBDatabase::Open(const TDBConnectionParams& params)
{
    return Attach(params, false);
}

IDBConnectionPtr TFBDatabase::Create(const TDBConnectionParams& params)
{
    return Attach(params, true);
}

QString TFBDatabase::ValueSQL(const QString& expression)
{
    // SUSPEND hands the row out; without it the block would run and return no row. The expression
    // is pasted in as SQL text, and its value has to fit a BIGINT.
    return QStringLiteral("EXECUTE BLOCK RETURNS (V BIGINT) AS BEGIN V = %1; SUSPEND; END").arg(expression);
}

// Gives one row with a column for each expression, in list order. For the expressions 5 and 7 the
// block returns (V0 BIGINT, V1 BIGINT) and its body reads V0 = 5; V1 = 7; SUSPEND;
QString TFBDatabase::ValueSQL(const QStringList& expressions)
{
    QStringList outputs, sets;
    for (int i = 0; i < expressions.size(); ++i) {
        outputs << QStringLiteral("V%1 BIGINT").arg(i);
        sets << QStringLiteral("V%1 = %2;").arg(i).arg(expressions[i]);
    }
    // Both texts go in through a single arg call, so a percent mark followed by a digit inside an
    // expression is not taken for a place to fill.
    return QStringLiteral("EXECUTE BLOCK RETURNS (%1) AS BEGIN %2 SUSPEND; END").arg(outputs.join(QStringLiteral(", ")), sets.join(QLatin1Char(' ')));
}

// True means renamed, false means the new name is taken and nothing was changed; any other failure
// throws. Three ways are tried, from the strictest to the most widely supported.
bool TFBDatabase::RenameNoReplace(const QString& from, const QString& to)
{
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Only a taken name is a final answer here. Any other error, such as a file system that does
    // not know the flag, goes on to the hard link.
    if (errno == EEXIST)
        return false;
    // File systems without RENAME_NOREPLACE: a hard link fails on an existing name.
    if (::link(f.constData(), t.constData()) == 0) {
        ::unlink(f.constData());
        return true;
    }
    if (errno == EEXIST || QFileInfo::exists(to))
        return false;
    // Reached when the link failed for a reason other than a taken name, as it does for a folder,
    // which cannot be hard linked.
    if (::rename(f.constData(), t.constData()) != 0)
        throw EDBError(QStringLiteral("Cannot name the database %1: %2").arg(to, FBErrno()));
    return true;
}

// Calls the hook, if one is set, at the named points of a backup or restore and for each line the
// restoring engine writes. An exception from the hook travels up through the step that called it:
// at "backup written" it makes Backup discard its copy.
void TFBServiceSteps::Step(const QString& step)
{
    if (const auto& hook = FBStepHook())
        hook(step);
}

void TFBServiceSteps::Set(THook hook)
{
    FBStepHook() = std::move(hook);
}

// The engine streams the backup to this process, which writes it to a hidden file next to the
// target and renames that over the target at the end. An earlier backup of the same name therefore
// stays whole until the new one is complete.
void TFBDatabase::Backup(const TDBConnectionParams& params, const QString& backupFile, const TFBProgress& progress)
{
    const QFileInfo target(QFileInfo(backupFile).absoluteFilePath());
    // Hidden files left by dead backups to this same target are cleared first. One that another
    // process still holds is a backup in progress and is left alone.
    for (const QString& dead : FBHiddenSiblings(target, "backup"))
        if (QFileInfo(dead).isFile() && FBNobodyHolds(dead))
            QFile::remove(dead);
    // Its owner's from the first byte, and held while it is written.
    const QString hidden = FBHiddenSibling(target.filePath(), "backup");
    const QByteArray hiddenPath = QFile::encodeName(hidden);
    // O_EXCL makes the open fail if the hidden name already exists, so two backups can never write
    // into one file.
    const int fd = ::open(hiddenPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw EDBError(QStringLiteral("Cannot write the backup %1: %2").arg(backupFile, FBErrno()));
    ::flock(fd, LOCK_EX);
    // Its record, so that what a program killed part-way leaves (every wage
    // of the company) goes at the next start.
    std::unique_ptr<TFBCopyRecord> record;
    try {
        record = std::make_unique<TFBCopyRecord>(hidden);
    } catch (...) {
        ::unlink(hiddenPath.constData());
        ::close(fd);
        throw;
    }
    QFile out;
    // QFile must not close the descriptor: the lock lives as long as the descriptor is open, and
    // fsync needs it after the writing.
    out.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    // The order matters: the file is unlinked while its lock is still held, and the record goes
    // last. A process killed in between leaves a record that still leads to the file.
    const auto discard = [&] {
        out.close();
        ::unlink(hiddenPath.constData());
        ::close(fd);
        record->Gone();
    };
    try {
        qint64 written = 0;
        Guard(
            [&] {
                TFBService service(params);
                service.Run(
                    isc_action_svc_backup,
                    [&](ThrowStatusWrapper& st, IXpbBuilder* b) {
                        b->insertString(&st, isc_spb_dbname, service.Database().toUtf8().constData());
                        // The backup comes through the service itself, so a server's
                        // backup is written here by this program, not on the server.
                        b->insertString(&st, isc_spb_bkp_file, "stdout");
                    },
                    isc_info_svc_to_eof,
                    [&](const char* data, unsigned length) {
                        if (out.write(data, length) != qint64(length))
                            throw EDBError(QStringLiteral("Cannot write the backup %1: %2").arg(backupFile, out.errorString()));
                        // The running total goes to the progress callback and also tells, after
                        // the run, whether anything came at all.
                        written += length;
                        if (progress)
                            progress(written);
                    });
            },
            QStringLiteral("Cannot back up the database %1").arg(params.Database));
        // flush moves what QFile still buffers into the descriptor, so it has to come before
        // fsync, which sees only what has reached the kernel.
        if (!out.flush() || written == 0)
            throw EDBError(QStringLiteral("Cannot back up the database %1: the backup is empty").arg(params.Database));
        // The bytes are forced to disk before the rename. Otherwise a power failure could leave
        // the final name on an incomplete file, with the earlier backup already replaced.
        if (::fsync(fd) != 0)
            throw EDBError(QStringLiteral("Cannot write the backup %1: %2").arg(backupFile, FBErrno()));
        TFBServiceSteps::Step(QStringLiteral("backup written"));
        // Replaces an earlier backup of the name in one step.
        if (::rename(hiddenPath.constData(), QFile::encodeName(target.filePath()).constData()) != 0)
            throw EDBError(QStringLiteral("Cannot write the backup %1: %2").arg(backupFile, FBErrno()));
    } catch (...) {
        discard();
        throw;
    }
    // The rename has used up the hidden name. If the process dies just before this line,
    // RemoveInterruptedCopies finds no such file and simply drops the record.
    record->Gone();
    out.close();
    ::close(fd);
}

QStringList TFBDatabase::IndexesNotInUse(const IDBConnectionPtr& connection)
{
    QStringList names;
    for (const auto& [name, inUse] : FBUserIndexes(connection))
        if (!inUse)
            names << name;
    return names;
}

// Runs in four stages: refuse a target that exists, let the engine restore into a hidden database,
// check indexes and the caller's conditions there, then take the real name. Each failure handler
// after the restore has begun discards the hidden database before it throws.
void TFBDatabase::Restore(const QString& backupFile, const TDBConnectionParams& params, const TFBRestoreOptions& options)
{
    if (params.IsEmbedded() && QFileInfo::exists(params.Database))
        throw EDBError(QStringLiteral("Cannot restore into %1: the file already exists").arg(params.Database));
    // A server's database is looked for first: never restored over.
    if (!params.IsEmbedded()) {
        bool exists = false;
        try {
            // Closed at once, so that the probe leaves no attachment behind.
            TFBDatabase::Open(params)->Close();
            exists = true;
        } catch (const std::exception&) {
        }
        if (exists)
            throw EDBError(QStringLiteral("Cannot restore into %1: the database already exists").arg(params.Database));
    }
    QFile in(backupFile);
    if (!QFileInfo(backupFile).isFile() || !in.open(QIODevice::ReadOnly))
        throw EDBError(QStringLiteral("Cannot restore from %1: the file does not exist").arg(backupFile));
    TFBRestorePlace place(params);
    const TDBConnectionParams& hidden = place.Hidden();
    // The engine's own verdict: an error it raises or writes, and the line
    // it writes last when everything is in place; and the indexes it made.
    QString failure;
    bool finished = false;
    int indexesMade = 0;
    try {
        Guard(
            [&] {
                TFBService service(hidden);
                // The backup goes to the engine through the service, from
                // this program: a server restores a file it cannot see, and
                // the engine never asks a terminal for the rest of a backup
                // that ends too soon.
                const QString target = service.Database();
                // Position in the backup file last reported. The engine writes many lines without
                // reading further, and Progress is called only when the position has moved.
                qint64 told = 0;
                service.Run(
                    isc_action_svc_restore,
                    [&](ThrowStatusWrapper& st, IXpbBuilder* b) {
                        b->insertString(&st, isc_spb_bkp_file, "stdin");
                        b->insertString(&st, isc_spb_dbname, target.toUtf8().constData());
                        // A shadow the backup's database had is not made again
                        // (it would write a copy wherever that one was).
                        b->insertInt(&st, isc_spb_options,
                            isc_spb_res_create | isc_spb_res_no_shadow
                                | (options.InactiveIndexes || options.IndexesAfterCheck ? isc_spb_res_deactivate_idx : 0));
                        // Without verbose output the engine would not write the lines read below:
                        // the closing line would never be seen and every restore would count as
                        // unfinished.
                        b->insertTag(&st, isc_spb_verbose);
                    },
                    isc_info_svc_line,
                    [&](const char* data, unsigned length) {
                        const QString line = QString::fromUtf8(data, int(length)).trimmed();
                        // Only the first error is kept, since later ones tend to follow from it.
                        // The 6 is the length of "ERROR:", so "gbak: ERROR: bad block" leaves "bad
                        // block".
                        if (line.contains(QLatin1String("ERROR:")) && failure.isEmpty())
                            failure = line.mid(line.indexOf(QLatin1String("ERROR:")) + 6).trimmed();
                        if (line.contains(QLatin1String("finishing, closing, and going home")))
                            finished = true;
                        // Counts the indexes the engine says it is making; checkIndexes later
                        // compares this with those really present in the restored database.
                        if (line.contains(QLatin1String("restoring index ")))
                            ++indexesMade;
                        if (options.Line)
                            options.Line(line);
                        if (options.Progress && in.pos() != told)
                            options.Progress(told = in.pos());
                        TFBServiceSteps::Step(line);
                    },
                    &in);
            },
            QStringLiteral("Cannot restore the database %1").arg(params.Database));
    } catch (const EDBError& e) {
        place.Discard();
        // The engine's first line says what was wrong; the rest is its
        // "exiting before completion".
        const QString why = (e.EngineText().isEmpty() ? e.Message() : e.EngineText()).section(u'\n', 0, 0).trimmed();
        throw EDBError(QStringLiteral("Cannot restore the database %1 from %2: it is not a complete backup, or the engine could not read it; "
                                      "nothing was restored (%3)")
                           .arg(params.Database, backupFile, why),
            e.SQLCode(), e.ErrorCodes(), e.EngineText());
    }
    // The service can end without raising an error and still have failed. Three signs are checked:
    // an error line, a missing closing line, and for an embedded database a file that is not
    // there.
    if (!failure.isEmpty() || !finished || (params.IsEmbedded() && !QFileInfo::exists(hidden.Database))) {
        place.Discard();
        throw EDBError(QStringLiteral("Cannot restore the database %1 from %2: it is not a complete backup; nothing was restored (%3)")
                           .arg(params.Database, backupFile, failure.isEmpty() ? QStringLiteral("the restore did not finish") : failure));
    }
    TFBServiceSteps::Step(QStringLiteral("restored"));
    // Every index the backup holds is there and in use (the engine goes on
    // past one it cannot make, a unique index over rows that repeat a key),
    // and the caller's check holds, before the database takes its name.
    {
        const IDBConnectionPtr c = TFBDatabase::Open(hidden);
        // Every index is there (inUse: and in use).
        const auto checkIndexes = [&](bool inUse) {
            // Read afresh on each call, because the caller's check and the activation below change
            // the list. With 12 indexes announced and 11 found, the message says "11 of 12 made".
            const auto indexes = FBUserIndexes(c);
            QStringList notInUse;
            for (const auto& [name, active] : indexes)
                if (!active && inUse)
                    notInUse << name;
            if (!notInUse.isEmpty() || int(indexes.size()) < indexesMade)
                throw EDBError(QStringLiteral("Cannot restore the database %1 from %2: its keys and indexes could not all be made again (%3); "
                                              "nothing was restored")
                                   .arg(params.Database, backupFile,
                                       notInUse.isEmpty() ? QStringLiteral("%1 of %2 made").arg(indexes.size()).arg(indexesMade)
                                                          : QStringLiteral("not in use: %1").arg(notInUse.join(QStringLiteral(", ")))));
        };
        try {
            // Indexes the caller wants inactive are not checked. With IndexesAfterCheck they were
            // restored inactive on purpose, so at this point only their number is compared.
            if (!options.InactiveIndexes)
                checkIndexes(!options.IndexesAfterCheck);
            // Runs before the indexes are activated, so it can still put right the rows that would
            // keep a unique index from being made.
            if (options.Check)
                options.Check(c);
            if (options.IndexesAfterCheck) {
                // What the check left, put in use in two turns (a foreign
                // key's waits for the key it refers to); one that cannot be
                // (a unique one over repeated values) stays inactive and
                // refuses the restore. What the check removed is not looked
                // for again.
                for (int turn = 0; turn < 2; ++turn)
                    for (const auto& [name, inUse] : FBUserIndexes(c))
                        if (!inUse)
                            try {
                                // A quote inside a quoted name is written twice: A"B becomes
                                // "A""B". A failure is passed over here because the second turn
                                // may succeed, and checkIndexes afterwards judges the final state.
                                c->ExecuteDDL(QStringLiteral("ALTER INDEX \"%1\" ACTIVE").arg(QString(name).replace(u'"', QStringLiteral("\"\""))));
                            } catch (const EDBError&) {
                            }
                // Zero switches off the comparison of numbers, so an index the check dropped on
                // purpose does not refuse the restore; only indexes present but inactive still do.
                indexesMade = 0;
                checkIndexes(true);
            }
        } catch (...) {
            // The connection is closed before the discard, which would otherwise have to remove a
            // database this process is still attached to.
            c->Close();
            place.Discard();
            throw;
        }
        // Closed before Take, so that this attachment is not on the database when it gets its
        // final name.
        c->Close();
    }
    TFBServiceSteps::Step(QStringLiteral("checked"));
    try {
        place.Take();
    } catch (...) {
        place.Discard();
        throw;
    }
}

// Goes through the record files, each holding the path or name of one hidden copy, and returns the
// copies that are gone afterwards. A copy that could not be removed keeps its record, so the next
// call tries again.
QStringList TFBDatabase::RemoveInterruptedCopies()
{
    QStringList removed;
    const QDir folder(FBRestoreRecordFolder());
    for (const QString& record : folder.entryList(QDir::Files | QDir::Hidden)) {
        const QString path = folder.filePath(record);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A restore that runs holds its record.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            // The lock is asked for without waiting, so a long restore in another process cannot
            // hold up this sweep.
            continue;
        }
        QFile file;
        QString hidden;
        if (file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            hidden = QString::fromUtf8(file.read(4096)).trimmed();
        file.close();
        // Stays true for a record whose text matches neither kind of hidden name: the record
        // itself is removed, and what it names is not touched.
        bool gone = true;
        if (FBIsRestoreHiddenName(hidden)) {
            TDBConnectionParams params = TDBConnectionParams::FromSettings(hidden);
            if (params.IsEmbedded()) {
                if (QFileInfo(hidden).isDir() && FBNobodyHolds(hidden))
                    FBRemoveRestoreFolder(hidden);
                // Asked of the disk and not taken from the removal, so a copy that had already
                // vanished counts as gone and one still held does not.
                gone = !QFileInfo::exists(hidden);
            } else {
                gone = FBDropDatabase(params);
            }
            if (gone)
                removed << hidden;
        } else if (FBIsBackupHiddenName(hidden)) {
            if (QFileInfo(hidden).isFile() && FBNobodyHolds(hidden))
                QFile::remove(hidden);
            gone = !QFileInfo::exists(hidden);
            if (gone)
                removed << hidden;
        }
        // The record is unlinked while its lock is still held; closing the descriptor then
        // releases the lock.
        if (gone)
            ::unlink(QFile::encodeName(path).constData());
        ::close(fd);
    }
    return removed;
}

// Sets page buffers, sweep interval and write mode in three service runs. A failure stops the loop
// and throws, and properties set before it stay set.
void TFBDatabase::ResetProperties(const TDBConnectionParams& params)
{
    // A new database leaves the page cache (0: the engine's setting) and the
    // sweep interval as the engine gives them. The service takes one
    // property at a time.
    constexpr int kDefaultSweepInterval = 20000;
    // The write mode travels as a single byte, hence insertBytes with length 1. The lambda below
    // refers to this variable, which outlives the loop that uses it.
    const unsigned char mode = params.ForcedWrites ? isc_spb_prp_wm_sync : isc_spb_prp_wm_async;
    const std::function<void(ThrowStatusWrapper&, IXpbBuilder*)> properties[] = {
        [](ThrowStatusWrapper& st, IXpbBuilder* b) { b->insertInt(&st, isc_spb_prp_page_buffers, 0); },
        [](ThrowStatusWrapper& st, IXpbBuilder* b) { b->insertInt(&st, isc_spb_prp_sweep_interval, kDefaultSweepInterval); },
        [&mode](ThrowStatusWrapper& st, IXpbBuilder* b) { b->insertBytes(&st, isc_spb_prp_write_mode, &mode, 1); },
    };
    for (const auto& property : properties)
        Guard(
            [&] {
                TFBService service(params);
                service.Run(
                    isc_action_svc_properties,
                    [&](ThrowStatusWrapper& st, IXpbBuilder* b) {
                        b->insertString(&st, isc_spb_dbname, service.Database().toUtf8().constData());
                        property(st, b);
                    },
                    isc_info_svc_line, [](const char*, unsigned) {});
            },
            QStringLiteral("Cannot set the properties of the database %1").arg(params.Database));
}

// Works with the account in "as", which needs the right to create users. The administrator tag is
// sent only when asked for; leaving it out makes an ordinary user.
void TFBDatabase::AddServiceUser(const TDBConnectionParams& as, const QString& name, const QString& password, bool administrator)
{
    Guard(
        [&] {
            TFBService service(as);
            service.Run(
                isc_action_svc_add_user,
                [&](ThrowStatusWrapper& st, IXpbBuilder* b) {
                    b->insertString(&st, isc_spb_dbname, service.Database().toUtf8().constData());
                    b->insertString(&st, isc_spb_sec_username, name.toUtf8().constData());
                    b->insertString(&st, isc_spb_sec_password, password.toUtf8().constData());
                    if (administrator)
                        b->insertInt(&st, isc_spb_sec_admin, 1);
                },
                isc_info_svc_line, [](const char*, unsigned) {});
        },
        QStringLiteral("Cannot make the user %1 of %2").arg(name, as.Database));
}

// Picks the runtime folder when it is an absolute path to an existing folder, else the temporary
// one. That one is shared between accounts, so the name ends in the user id: for user 1000 in
// "-1000".
QString TFBDatabase::EmbeddedLockFolder(const QString& runtimeDir, const QString& tempDir)
{
    const QString dir = !runtimeDir.isEmpty() && QDir::isAbsolutePath(runtimeDir) && QFileInfo(runtimeDir).isDir()
        ? QDir(runtimeDir).filePath(QStringLiteral("tessaly-firebird"))
        : QDir(tempDir).filePath(QStringLiteral("tessaly-firebird-%1").arg(::getuid()));
    const QByteArray native = QFile::encodeName(dir);
    // An existing folder is no error here, since it is usually the one made last time; the checks
    // below decide whether it can be used.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw EDBError(QStringLiteral("The database engine's lock folder %1 cannot be made: %2").arg(dir, QString::fromLocal8Bit(std::strerror(errno))));
    struct stat st {};
    // lstat: a symbolic link planted under this name is not followed.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        throw EDBError(QStringLiteral("The database engine's lock folder %1 belongs to another account or is not a folder: remove it, "
                                      "or name a folder of your own in FIREBIRD_LOCK.").arg(dir));
    // Ours: whatever mode it was left with, only its owner may enter it.
    if ((st.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        throw EDBError(QStringLiteral("The database engine's lock folder %1 cannot be made private: %2").arg(dir, QString::fromLocal8Bit(std::strerror(errno))));
    return dir;
}

