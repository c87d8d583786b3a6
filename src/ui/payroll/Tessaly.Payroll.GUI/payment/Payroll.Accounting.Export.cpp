/*
 * Turns a run's documents into JSON files in a temporary folder and packs them into one zip, whose
 * proposed name is made fit for a file.
 */
#include "Payroll.Accounting.Export.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include "App.Zip.h"
#include "Errors.h"
#include "Export.ResStr.h"
#include "Export.Save.h"
#include "ResourceString.h"

namespace Accounting {

QString AccountingZipName(const QString& companyName, const QString& description)
{
    // Both texts go in with one arg call, so a "%2" inside a company name is not filled in. "A/B"
    // and "Run: 3" give "A-B - Run- 3.zip".
    QString name = QStringLiteral("%1 - %2.zip").arg(companyName, description);
    for (QChar& c : name)
        if (c.unicode() < 32 || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'-';
    return name;
}

QString SaveDocsZip(const QString& zipPath, const std::vector<TDocPtr>& docs)
{
    // The folder and its files are removed when the function ends, by a throw too.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/T_XXXXXX"));
    if (!folder.isValid())
        throw EUserError(QStringLiteral("A temporary folder for the documents could not be made: %1").arg(folder.errorString()));
    TZipWriter zip;
    int number = 0;
    for (const TDocPtr& doc : docs) {
        const QString name = QStringLiteral("%1.json").arg(++number, 5, 10, QLatin1Char('0'));
        const QString path = folder.filePath(name);
        const QByteArray json = DocToJson(*doc);
        QFile f(path);
        // The write is buffered, so flush is tested as well: a full disk may show only there.
        if (!f.open(QIODevice::WriteOnly) || f.write(json) != json.size() || !f.flush())
            RaiseResString(rc_Export_FileNotSaved, { QDir::toNativeSeparators(path), f.errorString() });
        f.close();
        zip.AddFile(name, path);
    }
    const QFileInfo target(zipPath);
    return SaveExportFile(target.absolutePath(), target.fileName(), zip.ToBytes());
}

} // namespace Accounting
