#include "Export.Save.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <cerrno>
#include <cstring>

#include "Export.File.h"
#include "Export.ResStr.h"

namespace {

// Qt's reason when it has one; else what the file system shows, as Qt
// answers "Unknown error" for a rename over a folder or into a folder that
// went away.
QString ExportSaveReason(const QString& path, const QFileDevice& file)
{
    const QString qt = file.errorString();
    if (!qt.isEmpty() && qt != QLatin1String("Unknown error"))
        return qt;
    const QFileInfo target(path);
    if (target.isDir())
        return QStringLiteral("a folder of that name is in the way");
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable())
        return QStringLiteral("the folder %1 cannot be written").arg(QDir::toNativeSeparators(folder.filePath()));
    if (target.exists() && !target.isWritable())
        return QStringLiteral("the file there cannot be replaced");
    return errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("the file system refused it");
}

} // namespace

QString SaveExportFile(const QString& folder, const QString& fileName, const QByteArray& data)
{
    const QString path = QDir(folder).filePath(BareFileName(fileName));
    // QSaveFile writes beside the target and renames over it on commit; a
    // failed write or commit removes the temporary file.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        RaiseResString(rc_Export_FileNotSaved, {QDir::toNativeSeparators(path), ExportSaveReason(path, file)});
    // A small file stays in the buffer until the commit, whose flush does
    // not report a failed write: flush here, where a failure is seen.
    if (file.write(data) != data.size() || !file.flush()) {
        const QString reason = ExportSaveReason(path, file);
        file.cancelWriting(); // the destructor then removes the temporary file
        RaiseResString(rc_Export_FileNotSaved, {QDir::toNativeSeparators(path), reason});
    }
    if (!file.commit())
        RaiseResString(rc_Export_FileNotSaved, {QDir::toNativeSeparators(path), ExportSaveReason(path, file)});
    return path;
}
