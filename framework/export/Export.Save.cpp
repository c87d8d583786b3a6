#include "Export.Save.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryFile>
#include <filesystem>
#include <memory>
#include <cerrno>
#include <cstring>

#include "Errors.h"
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
    // Wages and identity numbers: the owner's alone, from the first byte
    // (QSaveFile would take an earlier file's mode, or the account's mask).
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString reason = ExportSaveReason(path, file);
        file.cancelWriting();
        RaiseResString(rc_Export_FileNotSaved, {QDir::toNativeSeparators(path), reason});
    }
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

namespace {

bool ExportSaveRename(const QString& from, const QString& to)
{
    std::error_code error;
    // Replaces a file of the name in one step, as QFile::rename does not.
    std::filesystem::rename(std::filesystem::path(from.toStdString()), std::filesystem::path(to.toStdString()), error);
    if (error)
        errno = error.value();
    return !error;
}

} // namespace

QStringList SaveExportFiles(const QString& folder, const std::vector<TExportFile>& files)
{
    const QDir dir(folder);
    QStringList paths;
    for (const TExportFile& file : files) {
        const QString path = dir.filePath(BareFileName(file.FileName));
        TESSALY_ASSERT(!paths.contains(path), "The files of one save have names of their own");
        paths << path;
    }
    // Every file whole under a name of its own beside its target; the
    // temporary files go with the set when any of them fails.
    std::vector<std::unique_ptr<QTemporaryFile>> written;
    for (size_t i = 0; i < files.size(); ++i) {
        const QString& path = paths[qsizetype(i)];
        // Its owner's alone, as QTemporaryFile makes it (mode 0600).
        auto file = std::make_unique<QTemporaryFile>(dir.filePath(QStringLiteral(".%1.XXXXXX").arg(QFileInfo(path).fileName())));
        if (!file->open())
            RaiseResString(rc_Export_FileNotSaved, {QDir::toNativeSeparators(path), ExportSaveReason(path, *file)});
        const QByteArray& data = files[i].Data;
        if (file->write(data) != data.size() || !file->flush())
            RaiseResString(rc_Export_FileNotSaved, {QDir::toNativeSeparators(path), ExportSaveReason(path, *file)});
        file->close();
        written.push_back(std::move(file));
    }
    // The earlier files of the names step aside, so that a name that cannot
    // be taken puts them back.
    struct TTaken {
        QString Path;
        QString Earlier; // where the earlier file waits; empty: none
    };
    std::vector<TTaken> taken;
    const auto undo = [&] {
        for (auto t = taken.rbegin(); t != taken.rend(); ++t) {
            QFile::remove(t->Path);
            if (!t->Earlier.isEmpty())
                ExportSaveRename(t->Earlier, t->Path);
        }
    };
    for (size_t i = 0; i < files.size(); ++i) {
        const QString& path = paths[qsizetype(i)];
        TTaken t { path, QString() };
        if (QFileInfo(path).isFile()) {
            QTemporaryFile aside(dir.filePath(QStringLiteral(".%1.XXXXXX").arg(QFileInfo(path).fileName())));
            if (aside.open()) {
                t.Earlier = aside.fileName();
                aside.close();
                aside.setAutoRemove(false);
            }
            if (t.Earlier.isEmpty() || !ExportSaveRename(path, t.Earlier)) {
                QFile::remove(t.Earlier);
                const QString reason = ExportSaveReason(path, *written[i]);
                undo();
                RaiseResString(rc_Export_FileNotSaved, {QDir::toNativeSeparators(path), reason});
            }
        }
        if (!ExportSaveRename(written[i]->fileName(), path)) {
            const QString reason = ExportSaveReason(path, *written[i]);
            if (!t.Earlier.isEmpty())
                ExportSaveRename(t.Earlier, path);
            undo();
            RaiseResString(rc_Export_FileNotSaved, {QDir::toNativeSeparators(path), reason});
        }
        written[i]->setAutoRemove(false); // it is the file now
        taken.push_back(t);
    }
    for (const TTaken& t : taken)
        if (!t.Earlier.isEmpty())
            QFile::remove(t.Earlier);
    return paths;
}
