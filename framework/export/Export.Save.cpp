#include "Export.Save.h"

#include <QtCore/QDir>
#include <QtCore/QSaveFile>

#include "Export.File.h"
#include "Export.ResStr.h"

QString SaveExportFile(const QString& folder, const QString& fileName, const QByteArray& data)
{
    const QString path = QDir(folder).filePath(BareFileName(fileName));
    // QSaveFile writes beside the target and renames over it on commit; a
    // failed write or commit removes the temporary file.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        RaiseResString(rc_Export_FileNotSaved, {QDir::toNativeSeparators(path), file.errorString()});
    if (file.write(data) != data.size()) {
        const QString reason = file.errorString();
        file.cancelWriting(); // the destructor then removes the temporary file
        RaiseResString(rc_Export_FileNotSaved, {QDir::toNativeSeparators(path), reason});
    }
    if (!file.commit())
        RaiseResString(rc_Export_FileNotSaved, {QDir::toNativeSeparators(path), file.errorString()});
    return path;
}
