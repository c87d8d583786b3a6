#include "App.Backup.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "App.Shell.ResStr.h"
#include "App.Users.h"
#include "DB.Firebird.h"
#include "DataSnap.AccessRight.h"
#include "Progress.h"

namespace {

// The database as one spelling: a file by its absolute path, a server's by
// its name as typed.
QString BackupSameName(const QString& database)
{
    TDBConnectionParams p;
    p.Database = database.trimmed();
    if (!p.IsEmbedded())
        return p.Database.toLower();
    const QFileInfo file(p.Database);
    return file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
}

// The bytes the company's pages take: what a backup of it stays under.
qint64 BackupCompanySize(const IDBConnectionPtr& connection)
{
    try {
        const IDSPtr row = connection->Open(QStringLiteral("SELECT MON$PAGES * MON$PAGE_SIZE FROM MON$DATABASE"));
        return row->Eof() ? 0 : row->Field(0)->AsInt64();
    } catch (const std::exception&) {
        return 0;
    }
}

// A progress text at most every megabyte, so the window keeps up.
class TBackupTeller {
public:
    TBackupTeller(IProgressSink& sink, const TResStr& text, qint64 total)
        : FSink(sink)
        , FText(text)
        , FTotal(total)
    {
    }
    void operator()(qint64 bytes)
    {
        if (bytes < FNext)
            return;
        FNext = bytes + 1024 * 1024;
        FSink.SetText(FormatResString(FText, { TAppBackup::SizeText(bytes), TAppBackup::SizeText(FTotal) }));
    }

private:
    IProgressSink& FSink;
    const TResStr& FText;
    qint64 FTotal;
    qint64 FNext = 0;
};

} // namespace

QString TAppBackup::SizeText(qint64 bytes)
{
    return QStringLiteral("%1 MB").arg(double(bytes) / (1024.0 * 1024.0), 0, 'f', 1);
}

qint64 TAppBackup::Backup(const IDataSnapBroker& broker, const QString& backupFile, IProgressSink& progress)
{
    const TDataSnapSessionPtr session = broker.GetSession();
    if (!session || !TAccessRight(session).HasRight(TAppUsers::BackupRight()))
        RaiseAccessDenied(TAppUsers::BackupRight());
    const IDBConnectionPtr connection = broker.GetConnection();
    const TDBConnectionParams params = TDBConnectionParams::FromSettings(connection->DatabaseName());
    TProgressScope scope(progress, FormatResString(rc_BackupCaption, { connection->DatabaseName() }));
    TBackupTeller tell(progress, rc_BackupProgress, BackupCompanySize(connection));
    // Made its owner's before a byte is in it.
    QFile made(backupFile);
    if (made.open(QIODevice::WriteOnly | QIODevice::Truncate))
        made.close();
    QFile::setPermissions(backupFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    try {
        TFBDatabase::Backup(params, backupFile, [&](qint64 bytes) { tell(bytes); });
    } catch (...) {
        QFile::remove(backupFile);
        throw;
    }
    QFile::setPermissions(backupFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return QFileInfo(backupFile).size();
}

void TAppBackup::Restore(const QString& backupFile, const QString& database, const QString& openCompany, IProgressSink& progress)
{
    if (!openCompany.isEmpty() && BackupSameName(database) == BackupSameName(openCompany))
        RaiseResString(rc_RestoreOverOpenCompany, { database });
    TDBConnectionParams params = TDBConnectionParams::FromSettings(database.trimmed());
    if (params.IsEmbedded() && QFileInfo::exists(params.Database))
        RaiseResString(rc_RestoreTargetExists, { database });
    TProgressScope scope(progress, FormatResString(rc_RestoreCaption, { backupFile }));
    TBackupTeller tell(progress, rc_RestoreProgress, QFileInfo(backupFile).size());
    TFBRestoreOptions options;
    options.Progress = [&](qint64 bytes) { tell(bytes); };
    TFBDatabase::Restore(backupFile, params, options);
}
