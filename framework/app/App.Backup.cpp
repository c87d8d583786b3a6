#include "App.Backup.h"

#include <QtCore/QFileInfo>

#include "App.Shell.ResStr.h"
#include "App.Users.h"
#include "DataSnap.Connections.h"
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

QStringList TAppBackup::RemoveInterruptedCopies()
{
    return TFBDatabase::RemoveInterruptedCopies();
}

QString TAppBackup::SizeText(qint64 bytes)
{
    return QStringLiteral("%1 MB").arg(double(bytes) / (1024.0 * 1024.0), 0, 'f', 1);
}

qint64 TAppBackup::Backup(const IDataSnapBroker& broker, const QString& backupFile, IProgressSink& progress)
{
    const TDataSnapSessionPtr session = broker.GetSession();
    if (!session || !TAccessRight(session).HasRight(TAppUsers::BackupRight()))
        RaiseAccessDenied(TAppUsers::BackupRight());
    const IDBConnectionPtr connection = TDataSnapConnections::Of(broker);
    const TDBConnectionParams params = TFBDatabase::ParamsOf(connection);
    TProgressScope scope(progress, FormatResString(rc_BackupCaption, { connection->DatabaseName() }));
    TBackupTeller tell(progress, rc_BackupProgress, BackupCompanySize(connection));
    TFBDatabase::Backup(params, backupFile, [&](qint64 bytes) { tell(bytes); });
    return QFileInfo(backupFile).size();
}

QStringList TAppBackup::Restore(const IDataSnapBroker& broker, const QString& backupFile, const QString& database, IProgressSink& progress,
    const TCompanyCheck& company)
{
    const TDataSnapSessionPtr session = broker.GetSession();
    if (!session || !TAccessRight(session).HasRight(TAppUsers::RestoreRight()))
        RaiseAccessDenied(TAppUsers::RestoreRight());
    const IDBConnectionPtr open = TDataSnapConnections::Of(broker);
    if (open && BackupSameName(database) == BackupSameName(open->DatabaseName()))
        RaiseResString(rc_RestoreOverOpenCompany, { database });
    TDBConnectionParams params = TDBConnectionParams::FromSettings(database.trimmed());
    if (params.IsEmbedded() && QFileInfo::exists(params.Database))
        RaiseResString(rc_RestoreTargetExists, { database });
    TProgressScope scope(progress, FormatResString(rc_RestoreCaption, { backupFile }));
    TBackupTeller tell(progress, rc_RestoreProgress, QFileInfo(backupFile).size());
    QStringList removed;
    TFBRestoreOptions options;
    options.Progress = [&](qint64 bytes) { tell(bytes); };
    // An index on an expression would run the backup's code as the engine
    // makes it: none is made before the company's check has judged it.
    options.IndexesAfterCheck = true;
    options.Check = [&](const IDBConnectionPtr& restored) {
        // The company's own check first: it reads nothing of the backup's
        // rows before it has judged what reading them would run.
        if (company)
            removed = company(restored, database.trimmed());
        // A company records its schema's version in its registry: a backup
        // of anything else is no company.
        bool recorded = false;
        if (!restored->GetFieldDefs(QStringLiteral("SY_REGISTRY")).empty())
            recorded = !restored->Open(QStringLiteral("SELECT RName FROM SY_REGISTRY WHERE RName = ?"), { QStringLiteral("db.version") })->Eof();
        if (!recorded)
            RaiseResString(rc_RestoreNotACompany, { backupFile });
    };
    TFBDatabase::Restore(backupFile, params, options);
    return removed;
}
