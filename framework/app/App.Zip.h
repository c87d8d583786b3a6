#pragma once
// Extracting a zip archive that came from outside. Every entry's name is
// checked before anything is written: an absolute name, a drive letter, a
// backslash or a ".." part is refused, as is an archive whose entries are
// more than the limit allows or that unpacks (as declared, and as actually
// inflated) to more bytes than the limit. Entries go only into the folder
// given, which the caller makes fresh; a refused archive leaves nothing in it.

#include <QtCore/QStringList>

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
