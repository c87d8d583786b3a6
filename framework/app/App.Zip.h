#pragma once
// Zip archives: the checked extraction of one that came from outside, and
// the writing of one in memory.
//
// Extracting a zip archive that came from outside. Every entry's name is
// checked before anything is written: an absolute name, a drive letter, a
// backslash or a ".." part is refused, as is an archive whose entries are
// more than the limit allows or that unpacks (as declared, and as actually
// inflated) to more bytes than the limit. Entries go only into the folder
// given, which the caller makes fresh; a refused archive leaves nothing in it.

#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <deque>

struct TZipLimits {
    qint64 MaxBytes = qint64(512) * 1024 * 1024;
    int MaxEntries = 10000;
};

class TZipArchive {
public:
    // The files written, as names relative to the folder, in the archive's
    // order. Raises EUserError for a file that is no archive or is refused.
    static QStringList Extract(const QString& zipFile, const QString& folder, const TZipLimits& limits = {});
    // Whether an entry's name stays inside the folder it is extracted to.
    static bool SafeEntryName(const QString& name);
};

// An archive built in memory, its entries in the order added, each
// compressed with Deflate and named in UTF-8. The caller puts the bytes on
// the disk (SaveExportFile), so a failed write never leaves half an archive
// under the real name.
class TZipWriter {
public:
    // A name that would leave the archive's folder (SafeEntryName) or is
    // given twice raises EUserError before anything is added.
    void AddBytes(const QString& entryName, const QByteArray& data);
    // The file's bytes as they are now; a file that cannot be read raises
    // EUserError naming it.
    void AddFile(const QString& entryName, const QString& path);
    QStringList EntryNames() const;
    // The archive.
    QByteArray ToBytes() const;

private:
    std::deque<std::pair<QString, QByteArray>> FEntries;
};
