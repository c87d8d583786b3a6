/*
 * Unpacks an archive into a folder within limits, and builds archives in memory. Extract goes over
 * the entries twice: the first pass checks count, names and declared sizes without writing, the
 * second inflates, counts the real bytes and removes its files if anything raises. TZipWriter
 * gathers entries through AddBytes, where AddFile ends too, and ToBytes turns them into an archive
 * without changing them. Both sides share SafeEntryName, so the writer takes no name that
 * Extract's name check would refuse.
 */
#include "App.Zip.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <zip.h>

#include "App.ResStr.h"
#include "Errors.h"
#include "ResourceString.h"

bool TZipArchive::SafeEntryName(const QString& name)
{
    // A backslash is refused because Windows reads it as a separator, which the split on '/' below
    // would not see.
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(QChar(0)))
        return false;
    if (name.size() >= 2 && name[1] == u':')
        return false;
    // Only a whole part counts: "a/../b" is refused, while "a..b/c" passes.
    for (const QString& part : name.split(u'/'))
        if (part == u"..")
            return false;
    return true;
}

namespace {

// Closes the archive however Extract ends, a raise included; zip_discard drops it without writing
// anything back.
struct TZipHandle {
    zip_t* Archive = nullptr;
    ~TZipHandle()
    {
        if (Archive)
            zip_discard(Archive);
    }
};

[[noreturn]] void RefuseZipSize(const TZipLimits& limits)
{
    RaiseResString(rc_ZipTooLarge, { QString::number(limits.MaxBytes), QString::number(limits.MaxEntries) });
}

} // namespace

QStringList TZipArchive::Extract(const QString& zipFile, const QString& folder, const TZipLimits& limits)
{
    int error = 0;
    TZipHandle zip;
    zip.Archive = zip_open(QFile::encodeName(zipFile).constData(), ZIP_RDONLY, &error);
    if (!zip.Archive)
        RaiseResString(rc_ZipNotAnArchive, { zipFile });
    const zip_int64_t count = zip_get_num_entries(zip.Archive, 0);
    // The limit itself is allowed: with the default, 10000 entries pass and 10001 are refused.
    if (count > limits.MaxEntries)
        RefuseZipSize(limits);
    // Every name and declared size is checked before the first byte is written.
    qint64 declared = 0;
    std::vector<std::pair<zip_uint64_t, QString>> entries;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip.Archive, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            RaiseResString(rc_ZipNotAnArchive, { zipFile });
        const QString name = QString::fromUtf8(st.name);
        if (!SafeEntryName(name))
            RaiseResString(rc_ZipUnsafeEntry, { name });
        // An entry that declares no size adds nothing here; its bytes are counted once they are
        // inflated.
        if (st.valid & ZIP_STAT_SIZE)
            declared += qint64(st.size);
        if (declared > limits.MaxBytes)
            RefuseZipSize(limits);
        entries.push_back({ zip_uint64_t(i), name });
    }
    const QDir dir(folder);
    QStringList written;
    // Runs across all files, not per entry: under the default 512 MiB, two files of 300 MiB each
    // are stopped within the second.
    qint64 total = 0;
    const auto removeWritten = [&] {
        for (const QString& name : written)
            QFile::remove(dir.filePath(name));
    };
    try {
        for (const auto& [index, name] : entries) {
            if (name.endsWith(u'/')) {
                dir.mkpath(name);
                continue;
            }
            const QString path = dir.filePath(name);
            // An archive need not list its folders as entries, so the parent is made for each
            // file.
            dir.mkpath(QFileInfo(path).path());
            zip_file_t* in = zip_fopen_index(zip.Archive, index, 0);
            if (!in)
                RaiseResString(rc_ZipNotAnArchive, { zipFile });
            QFile out(path);
            // NewOnly refuses a file that already exists, so an entry repeated in the archive
            // cannot overwrite the first.
            if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                zip_fclose(in);
                RaiseResString(rc_ZipUnsafeEntry, { name });
            }
            // Listed only once this call has created it: a file that stood there before is not
            // removed on failure, while a half-written one is.
            written << name;
            char buffer[65536];
            zip_int64_t n;
            bool failed = false, tooLarge = false;
            while ((n = zip_fread(in, buffer, sizeof buffer)) > 0) {
                // A declared size may lie: the bytes inflated count.
                total += n;
                if (total > limits.MaxBytes) {
                    tooLarge = true;
                    break;
                }
                if (out.write(buffer, n) != n) {
                    failed = true;
                    break;
                }
            }
            // zip_fread answers -1 for damaged data, which ends the loop just as the end of the
            // entry does.
            failed = failed || n < 0;
            // Nothing closes this handle by itself, so both errors are raised only after it.
            zip_fclose(in);
            out.close();
            if (tooLarge)
                RefuseZipSize(limits);
            if (failed)
                RaiseResString(rc_ZipNotAnArchive, { zipFile });
        }
    } catch (...) {
        removeWritten();
        throw;
    }
    return written;
}

void TZipWriter::AddBytes(const QString& entryName, const QByteArray& data)
{
    // A trailing '/' marks a folder, which could not carry these bytes.
    if (!TZipArchive::SafeEntryName(entryName) || entryName.endsWith(u'/'))
        RaiseResString(rc_ZipEntryRefused, { entryName });
    for (const auto& e : FEntries)
        if (e.first == entryName)
            RaiseResString(rc_ZipEntryRefused, { entryName });
    FEntries.emplace_back(entryName, data);
}

void TZipWriter::AddFile(const QString& entryName, const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        RaiseResString(rc_ZipFileNotRead, { path, f.errorString() });
    const QByteArray data = f.readAll();
    // readAll has no failure result of its own; without this check a file read halfway would be
    // packed as if whole.
    if (f.error() != QFileDevice::NoError)
        RaiseResString(rc_ZipFileNotRead, { path, f.errorString() });
    AddBytes(entryName, data);
}

QStringList TZipWriter::EntryNames() const
{
    QStringList names;
    for (const auto& e : FEntries)
        names << e.first;
    return names;
}

namespace {
[[noreturn]] void RaiseZipWrite(zip_error_t* error)
{
    // The text is copied out first, because zip_error_fini may free the string it points to.
    const QString text = QString::fromUtf8(zip_error_strerror(error));
    zip_error_fini(error);
    RaiseResString(rc_ZipNotWritten, { text });
}
} // namespace

QByteArray TZipWriter::ToBytes() const
{
    // libzip removes an archive left without entries; an empty one is its
    // end record alone.
    if (FEntries.empty())
        return QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        RaiseZipWrite(&error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        // A failed open leaves the source with the caller; a successful one hands it to the
        // archive.
        zip_source_free(buffer);
        RaiseZipWrite(&error);
    }
    // The archive is written into the buffer when it closes; the buffer is
    // kept past that to be read.
    zip_source_keep(buffer);
    // The error is taken over before zip_discard destroys the archive that holds it. The discard
    // gives up the archive's hold on the buffer, and zip_source_free the one zip_source_keep
    // added. Usable only while the archive is open.
    const auto fail = [&]() {
        zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)), zip_error_code_system(zip_get_error(archive)));
        zip_discard(archive);
        zip_source_free(buffer);
        RaiseZipWrite(&error);
    };
    for (const auto& [name, data] : FEntries) {
        // The final 0 leaves the bytes with FEntries: libzip neither copies nor frees them and
        // reads them at zip_close, so the entries must stay untouched until then.
        zip_source_t* entry = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        if (!entry)
            fail();
        const QByteArray utf8 = name.toUtf8();
        const zip_int64_t index = zip_file_add(archive, utf8.constData(), entry, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive owns the entry's source only once zip_file_add succeeds.
            zip_source_free(entry);
            fail();
        }
        if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) != 0)
            fail();
    }
    // A failed zip_close leaves the archive open, so fail can still discard it.
    if (zip_close(archive) != 0)
        fail();
    QByteArray bytes;
    zip_stat_t st;
    zip_stat_init(&st);
    // The archive is gone from here on, so errors are set directly and only the kept buffer is
    // released.
    if (zip_source_stat(buffer, &st) != 0 || zip_source_open(buffer) != 0) {
        zip_error_set(&error, ZIP_ER_READ, 0);
        zip_source_free(buffer);
        RaiseZipWrite(&error);
    }
    bytes.resize(qsizetype(st.size));
    const zip_int64_t read = zip_source_read(buffer, bytes.data(), st.size);
    zip_source_close(buffer);
    zip_source_free(buffer);
    if (read != zip_int64_t(st.size)) {
        zip_error_set(&error, ZIP_ER_READ, 0);
        RaiseZipWrite(&error);
    }
    zip_error_fini(&error);
    return bytes;
}
