/*
 * Copies a database by backup and restore, then lets registered controllers adjust the copy before
 * it takes its final name. The target is checked before any work starts, and both working files
 * belong to a guard object that deletes them on every way out. Controllers run one after another
 * on the restored file, so each sees what the earlier ones committed.
 */
#include "App.Database.Clone.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>
#include <algorithm>

#include "DB.Connection.h"
#include "DB.Firebird.h"

namespace {
std::vector<IDatabaseCloneControllerPtr>& CloneControllers()
{
    // Built at first use, so a registration made during static initialisation already finds the
    // list.
    static std::vector<IDatabaseCloneControllerPtr> controllers;
    return controllers;
}

// Removes its files unless released, so that a failure leaves nothing.
class TCloneLeftovers {
public:
    explicit TCloneLeftovers(QStringList files)
        : FFiles(std::move(files))
    {
    }
    ~TCloneLeftovers()
    {
        for (const QString& f : FFiles)
            QFile::remove(f);
    }
    TCloneLeftovers(const TCloneLeftovers&) = delete;
    TCloneLeftovers& operator=(const TCloneLeftovers&) = delete;

private:
    QStringList FFiles;
};
} // namespace

void TDatabaseCloneControllers::Register(const IDatabaseCloneControllerPtr& controller)
{
    CloneControllers().push_back(controller);
}

void TDatabaseCloneControllers::UnRegister(const IDatabaseCloneControllerPtr& controller)
{
    auto& c = CloneControllers();
    // Compares pointers: only the very object that was registered is removed, and an unknown one
    // changes nothing.
    c.erase(std::remove(c.begin(), c.end(), controller), c.end());
}

std::vector<IDatabaseCloneControllerPtr> TDatabaseCloneControllers::Controllers()
{
    return CloneControllers();
}

void TDatabaseClone::Copy(const TDBConnectionParams& source, const QString& target)
{
    const QFileInfo targetInfo(target);
    if (targetInfo.exists())
        throw EDBError(QStringLiteral("Cannot copy the database to %1: the file already exists").arg(target));
    const QDir folder = targetInfo.absoluteDir();
    if (!folder.exists())
        throw EDBError(QStringLiteral("Cannot copy the database to %1: the folder does not exist").arg(target));
    // Twelve hex digits of a random UUID keep two copies to one target from sharing working files.
    const QString stamp = QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QString backup = folder.filePath(QStringLiteral(".%1.%2.backup").arg(targetInfo.fileName(), stamp));
    const QString restored = folder.filePath(QStringLiteral(".%1.%2.copying").arg(targetInfo.fileName(), stamp));
    TCloneLeftovers leftovers({ backup, restored });

    TFBDatabase::Backup(source, backup);
    TDBConnectionParams copy = source;
    copy.Database = restored;
    TFBDatabase::Restore(backup, copy);
    for (const auto& controller : TDatabaseCloneControllers::Controllers())
        controller->Execute(copy);
    // Checked again because the target may have appeared during the backup and restore. After the
    // rename the guard finds only the backup left to delete.
    if (QFileInfo::exists(target) || !QFile::rename(restored, target))
        throw EDBError(QStringLiteral("Cannot copy the database to %1: the copy cannot be put under that name").arg(target));
}
