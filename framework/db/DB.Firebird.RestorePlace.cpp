#include "DB.Firebird.RestorePlace.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DB.Firebird.Connection.h"

using namespace Firebird;

namespace fbimpl {

bool FBDropDatabase(const TDBConnectionParams& params)
{
    if (params.IsEmbedded()) {
        QFile::remove(params.Database);
        return true;
    }
    TDBConnectionParams own = params;
    own.NoDatabaseTriggers = true;
    try {
        const IDBConnectionPtr made = TFBDatabase::Open(own);
        if (auto fb = std::dynamic_pointer_cast<TFBConnection>(made))
            fb->Drop();
        return true;
    } catch (const EDBError& e) {
        // The server has no such file, or one that is no database (a restore
        // killed before the engine wrote its first page): nothing is left
        // that can be removed from here.
        constexpr int64_t kIOError = 335544344, kBadDatabaseFormat = 335544323;
        const auto has = [&](int64_t code) { return std::find(e.ErrorCodes().begin(), e.ErrorCodes().end(), code) != e.ErrorCodes().end(); };
        return (has(kIOError) && e.EngineText().contains(QLatin1String("open"), Qt::CaseInsensitive)) || has(kBadDatabaseFormat);
    }
}

TFBRestorePlace::TFBRestorePlace(const TDBConnectionParams& target)
    : FTarget(target)
    , FHidden(target)
{
    FHidden.NoDatabaseTriggers = true;
    if (target.IsEmbedded()) {
        const QFileInfo file(QFileInfo(target.Database).absoluteFilePath());
        FTarget.Database = file.filePath();
        for (const QString& dead : FBHiddenSiblings(file, "restoring"))
            if (QFileInfo(dead).isDir() && FBNobodyHolds(dead))
                FBRemoveRestoreFolder(dead);
        FFolder = FBHiddenSibling(file.filePath(), "restoring");
        const QByteArray folder = QFile::encodeName(FFolder);
        if (::mkdir(folder.constData(), 0700) != 0)
            throw EDBError(QStringLiteral("Cannot restore into %1: %2").arg(target.Database, FBErrno()));
        FFolderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (FFolderFd >= 0)
            ::flock(FFolderFd, LOCK_EX);
        FHidden.Database = QDir(FFolder).filePath(file.fileName());
        try {
            FRecord = std::make_unique<TFBCopyRecord>(FFolder);
        } catch (...) {
            FBRemoveRestoreFolder(FFolder);
            ::close(FFolderFd);
            throw;
        }
        return;
    }
    // The server's own path: "host:/srv/acme.fdb" (an alias names no
    // folder for the hidden database to go in).
    const QString name = target.Database.trimmed();
    const qsizetype colon = name.indexOf(u':');
    FServerPath = name.mid(colon + 1);
    if (name.contains(QLatin1String("://")) || (!FServerPath.contains(u'/') && !FServerPath.contains(u'\\')))
        throw EDBError(QStringLiteral("Cannot restore into %1: name the new database by its path on the server (host:/folder/company.fdb)").arg(name));
    // The path goes into the server's statement as a text: it holds
    // no quote, nor anything but a printable character.
    for (const QChar ch : FServerPath)
        if (ch == u'\'' || !ch.isPrint())
            throw EDBError(QStringLiteral("Cannot restore into %1: a database's path on a server holds no quote and no control character").arg(name));
    FHidden.Database = name.left(colon + 1) + FBHiddenSibling(FServerPath, "restoring");
    FRecord = std::make_unique<TFBCopyRecord>(FHidden.Database);
}

TFBRestorePlace::~TFBRestorePlace()
{
    if (!FTaken)
        Discard();
    if (FFolderFd >= 0)
        ::close(FFolderFd);
}

void TFBRestorePlace::Discard()
{
    if (FTaken)
        return;
    FTaken = true;
    if (FTarget.IsEmbedded()) {
        FBRemoveRestoreFolder(FFolder);
        FRecord->Gone();
    } else if (FBDropDatabase(FHidden)) {
        FRecord->Gone();
    }
}

void TFBRestorePlace::Take()
{
    if (FTarget.IsEmbedded()) {
        QFile::setPermissions(FHidden.Database, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!TFBDatabase::RenameNoReplace(FHidden.Database, FTarget.Database))
            throw EDBError(QStringLiteral("Cannot restore into %1: the file already exists").arg(FTarget.Database));
        FTaken = true;
        FBRemoveRestoreFolder(FFolder);
        FRecord->Gone();
        return;
    }
    // The server writes the copy under its name as a shadow, which it
    // will not open as a database (a program killed now leaves a file
    // that cannot be taken for a company; dropping the hidden database
    // removes it), and sets it free once it is whole.
    {
        const IDBConnectionPtr c = TFBDatabase::Open(FHidden);
        try {
            c->ExecuteDDL(QStringLiteral("CREATE SHADOW 1 '%1'").arg(FServerPath));
        } catch (const EDBError& e) {
            c->Close();
            throw EDBError(QStringLiteral("Cannot restore into %1: the server cannot write the database there (%2)")
                               .arg(FTarget.Database, e.EngineText().isEmpty() ? e.Message() : e.EngineText().section(u'\n', 0, 0)),
                e.SQLCode(), e.ErrorCodes(), e.EngineText());
        }
        TFBServiceSteps::Step(QStringLiteral("shadowed"));
        c->ExecuteDDL(QStringLiteral("DROP SHADOW 1 PRESERVE FILE"));
        c->Close();
    }
    FTaken = true;
    TFBServiceSteps::Step(QStringLiteral("moved"));
    // The hidden database goes; one that cannot be dropped now waits,
    // with its record, for the next start.
    if (FBDropDatabase(FHidden))
        FRecord->Gone();
}

std::vector<std::pair<QString, bool>> FBUserIndexes(const IDBConnectionPtr& connection)
{
    std::vector<std::pair<QString, bool>> indexes;
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME), COALESCE(RDB$INDEX_INACTIVE, 0) FROM RDB$INDICES "
                                                     "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY RDB$INDEX_NAME"));
         !ds->Eof(); ds->Next())
        indexes.emplace_back(ds->Field(0)->AsString(), ds->Field(1)->AsInteger() == 0);
    return indexes;
}

} // namespace fbimpl
