/*
 * Checks the import's way in and out of archives and its reading of delimited text. Zip cases go
 * through TZipArchive::Extract or TZipWriter, with libzip called directly on the opposite side, so
 * that a mistake shared by the two classes cannot hide itself. Text cases go through
 * TDelimitedText, first for the fields and line numbers it yields, then for the messages it gives
 * when the text is malformed. Refusals are expected as EUserError, and the tests also check what
 * is left behind: an empty output folder, or a writer with its entries unchanged.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <zip.h>

#include "App.DataImport.h"
#include "App.ResStr.h"
#include "App.Zip.h"
#include "ResourceString.h"

namespace {

// Writes a zip of the entries (name, bytes) with libzip itself, names as given.
void WriteImportZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& entries)
{
    // Names are passed on unchecked, since TZipWriter would refuse the ones several cases need.
    // The ASSERT macros leave only this helper, so the calling test carries on after a failure
    // here.
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, bytes] : entries) {
        // libzip reads the buffer only in zip_close and, with the last argument of
        // zip_source_buffer set to 1, releases it with free. It therefore needs its own malloc
        // block and not the memory of the QByteArray. The extra byte keeps the request above zero
        // for an empty entry.
        void* copy = malloc(size_t(bytes.size()) + 1);
        memcpy(copy, bytes.constData(), size_t(bytes.size()));
        zip_source_t* src = zip_source_buffer(z, copy, zip_uint64_t(bytes.size()), 1);
        ASSERT_GE(zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8), 0) << name.toStdString();
    }
    // This is the step that writes the file; until it succeeds there is no archive to extract.
    ASSERT_EQ(zip_close(z), 0);
}

struct TZipCase {
    const char* checks;
    std::vector<std::pair<QString, QByteArray>> entries;
    TZipLimits limits;
    QStringList written; // empty: refused
    // Null means the extraction must succeed. The test branches on this pointer, and compares the
    // written list only when it is null.
    const TResStr* refusal;
};
void PrintTo(const TZipCase& c, std::ostream* os) { *os << c.checks; }

class ZipExtract : public ::testing::TestWithParam<TZipCase> {};

// Takes the byte limit first and the entry limit second.
TZipLimits SmallZipLimits(qint64 bytes, int entries) { return { bytes, entries }; }

} // namespace

TEST_P(ZipExtract, WritesOnlySafeEntriesInsideTheFolder)
{
    QTemporaryDir dir;
    const QString zipFile = dir.filePath("in.zip");
    WriteImportZip(zipFile, GetParam().entries);
    // The target lies one level below the temporary folder, so an entry such as ../evil.txt would
    // land beside it, where the check for evil.txt can see it.
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    if (GetParam().refusal) {
        try {
            TZipArchive::Extract(zipFile, out, GetParam().limits);
            FAIL() << "extracted a refused archive";
        } catch (const EUserError& e) {
            // Compares only the text ahead of the first placeholder, so one expectation serves
            // whatever entry name or figure the message goes on to give.
            EXPECT_TRUE(e.Message().startsWith(LoadResString(*GetParam().refusal).section(u'%', 0, 0))) << e.what();
        }
        // Nothing may remain, not even good entries: in the "a .. part" case a.csv comes before
        // the refused name and must be absent as well.
        EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("evil.txt")));
        return;
    }
    EXPECT_EQ(TZipArchive::Extract(zipFile, out, GetParam().limits), GetParam().written);
    for (const auto& [name, bytes] : GetParam().entries) {
        if (name.endsWith(u'/'))
            continue;
        QFile f(QDir(out).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(f.readAll(), bytes);
    }
}

// Each limit case breaks one limit only. Three entries of one byte are far below 1000 bytes but
// over the 2 allowed, while the single entry of 4194304 zeros is within 10 entries but over
// 1048576 bytes. Zeros deflate to very little, so the size of the zip file cannot reveal this.
// Cases with {} use the default limits of TZipLimits.
INSTANTIATE_TEST_SUITE_P(AppImport, ZipExtract,
    ::testing::Values(
        TZipCase { "files and a sub-folder, bytes kept", { { "a.csv", "x,y\n1,2\n" }, { "sub/b.hash", "00" } }, {}, { "a.csv", "sub/b.hash" }, nullptr },
        TZipCase { "a .. part is refused", { { "a.csv", "1" }, { "../evil.txt", "x" } }, {}, {}, &rc_ZipUnsafeEntry },
        TZipCase { "a .. inside a path is refused", { { "sub/../../evil.txt", "x" } }, {}, {}, &rc_ZipUnsafeEntry },
        TZipCase { "an absolute name is refused", { { "/tmp/evil.txt", "x" } }, {}, {}, &rc_ZipUnsafeEntry },
        TZipCase { "a backslash or drive letter is refused", { { "C:\\evil.txt", "x" } }, {}, {}, &rc_ZipUnsafeEntry },
        TZipCase { "more entries than allowed", { { "a", "1" }, { "b", "2" }, { "c", "3" } }, SmallZipLimits(1000, 2), {}, &rc_ZipTooLarge },
        TZipCase { "a bomb: few compressed bytes, too many unpacked", { { "zeros.bin", QByteArray(4 * 1024 * 1024, '\0') } }, SmallZipLimits(1024 * 1024, 10), {},
            &rc_ZipTooLarge }));

TEST(AppImport, AFileThatIsNoArchiveIsRefusedByName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("not.zip");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // Starts with the two letters a real zip starts with, so looking at those alone is not enough
    // to accept a file.
    f.write("PK but not really");
    f.close();
    try {
        TZipArchive::Extract(path, dir.path());
        FAIL();
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_ZipNotAnArchive, { path }));
    }
}

namespace {

// What an archive written in memory holds, read back with libzip itself:
// the entries in order with their compression and bytes.
struct TZipEntryRead {
    QString Name;
    int Method = -1;
    QByteArray Data;
};
std::vector<TZipEntryRead> ReadZipBytes(const QByteArray& bytes)
{
    std::vector<TZipEntryRead> entries;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with the caller, so they must outlive the open archive. A temporary
    // passed as the argument does, as it lives to the end of the calling expression.
    zip_source_t* src = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t* z = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!z) {
        // The failure is recorded here because the empty list returned next would satisfy a caller
        // that expects an archive without entries.
        ADD_FAILURE() << "not an archive: " << zip_error_strerror(&error);
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        // st.size is the unpacked size, so the buffer is made large enough for the read that
        // follows.
        TZipEntryRead e { QString::fromUtf8(st.name), int(st.comp_method), QByteArray(qsizetype(st.size), 0) };
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        zip_fread(f, e.Data.data(), st.size);
        zip_fclose(f);
        entries.push_back(e);
    }
    zip_close(z);
    return entries;
}

} // namespace

TEST(ZipWriter, WritesTheEntriesInOrderDeflatedUnderTheirBareNames)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("second.json");
    {
        // The inner scope closes the file, and so flushes it, before AddFile reads it by path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("{\"description\":\"Gaji Januari \u00e9\"}").toUtf8());
    }
    TZipWriter zip;
    const QByteArray first(4000, 'a'); // compresses well: Deflate is seen in the sizes too
    zip.AddBytes(QStringLiteral("00001.json"), first);
    zip.AddFile(QStringLiteral("00002.json"), path);
    const QByteArray bytes = zip.ToBytes();
    // The 4000 bytes of the first entry would exceed this bound by themselves if they were stored
    // unpacked.
    EXPECT_LT(bytes.size(), 1000);
    const auto entries = ReadZipBytes(bytes);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Name, "00001.json");
    EXPECT_EQ(entries[0].Method, ZIP_CM_DEFLATE);
    EXPECT_EQ(entries[0].Data, first);
    // The entry has the name given to AddFile, not second.json, the name of the file on disk.
    EXPECT_EQ(entries[1].Name, "00002.json");
    EXPECT_EQ(entries[1].Method, ZIP_CM_DEFLATE);
    EXPECT_EQ(QString::fromUtf8(entries[1].Data), QStringLiteral("{\"description\":\"Gaji Januari \u00e9\"}"));
    // What the extraction reads back is the same archive.
    const QString zipPath = dir.filePath("out.zip");
    {
        QFile f(zipPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir out;
    EXPECT_EQ(TZipArchive::Extract(zipPath, out.path()), (QStringList { "00001.json", "00002.json" }));
}

TEST(ZipWriter, RefusesNamesOutsideItsFolderTwiceGivenAndFilesNotRead)
{
    TZipWriter zip;
    // Added first so that the second a.json in the list below is refused as a duplicate; that name
    // is valid in itself.
    zip.AddBytes(QStringLiteral("a.json"), "1");
    for (const char* name : { "../a.json", "/etc/a", "c:a", "dir/", "a\\b", "a.json", "" }) {
        try {
            zip.AddBytes(QString::fromLatin1(name), "x");
            ADD_FAILURE() << name << " was taken";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), FormatResString(rc_ZipEntryRefused, { QString::fromLatin1(name) })) << name;
        }
    }
    QTemporaryDir dir;
    // A missing file is reported when it is added, not later when the archive is built.
    EXPECT_THROW(zip.AddFile(QStringLiteral("b.json"), dir.filePath("missing.json")), EUserError);
    // Neither the refused names nor the missing file leave a trace, so a caller may catch the
    // error and go on with the same writer.
    EXPECT_EQ(zip.EntryNames(), QStringList { "a.json" });
    EXPECT_EQ(ReadZipBytes(zip.ToBytes()).size(), 1u);
    // An empty archive is still one.
    EXPECT_TRUE(ReadZipBytes(TZipWriter().ToBytes()).empty());
}

namespace {

struct TSplitCase {
    const char* checks;
    QString line;
    QChar delimiter, quote;
    QStringList fields;
};
void PrintTo(const TSplitCase& c, std::ostream* os) { *os << c.checks; }
class DelimitedSplit : public ::testing::TestWithParam<TSplitCase> {};

} // namespace

TEST_P(DelimitedSplit, SplitsStrictlyAtTheDelimiter)
{
    const auto records = TDelimitedText::Records(GetParam().line, GetParam().delimiter, GetParam().quote, QStringLiteral("t.csv"));
    // Stops the test before records[0] is read from an empty result.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Fields, GetParam().fields);
}

// Delimiters are never merged or dropped: the three commas of ",a,," make four fields, and two
// blanks between a and b make an empty one. Inside quotes a doubled quote stands for one, so "Lim,
// ""Jr""" reads as Lim, "Jr". The apostrophe in O'Neil is plain text there because that case
// quotes with the double quote.
INSTANTIATE_TEST_SUITE_P(AppImport, DelimitedSplit,
    ::testing::Values(TSplitCase { "plain commas, blanks kept", QStringLiteral("E001, Ali ,12.50"), u',', u'"', { "E001", " Ali ", "12.50" } },
        TSplitCase { "a quoted field holds the delimiter and a doubled quote", QStringLiteral("\"Lim, \"\"Jr\"\"\",2"), u',', u'"', { "Lim, \"Jr\"", "2" } },
        TSplitCase { "empty fields, also the last", QStringLiteral(",a,,"), u',', u'"', { "", "a", "", "" } },
        TSplitCase { "a quote inside a field is text", QStringLiteral("O'Neil;5"), u';', u'"', { "O'Neil", "5" } },
        TSplitCase { "the single quote as delimiter of text", QStringLiteral("'a\tb'\tc"), u'\t', u'\'', { "a\tb", "c" } },
        TSplitCase { "blank as separator: every blank splits", QStringLiteral("a  b"), u' ', u'"', { "a", "", "b" } },
        TSplitCase { "a quoted field holds line breaks", QStringLiteral("\"12 Jalan Satu\r\nTaman Dua\",50450"), u',', u'"',
            { "12 Jalan Satu\r\nTaman Dua", "50450" } },
        TSplitCase { "non-ASCII text kept", QStringLiteral("Jos\u00E9,\u9648"), u',', u'"', { "Jos\u00E9", "\u9648" } }));

TEST(AppImport, RecordsKnowTheLineTheyStartOnAndEmptyLinesAreNone)
{
    const auto records = TDelimitedText::Records(QStringLiteral("h1,h2\r\n\"a\nb\",2\r\n\r\n3,4\r\n"), u',', u'"', QStringLiteral("t.csv"));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].Fields, (QStringList { "h1", "h2" }));
    EXPECT_EQ(records[1].Fields, (QStringList { "a\nb", "2" }));
    EXPECT_EQ(records[2].Fields, (QStringList { "3", "4" }));
    EXPECT_EQ(records[0].Line, 1);
    EXPECT_EQ(records[1].Line, 2);
    EXPECT_EQ(records[2].Line, 5);
    EXPECT_TRUE(TDelimitedText::Records(QString(), u',', u'"', QStringLiteral("t.csv")).empty());
}

namespace {

// The refusal holds the complete message, so the source name and line number are checked along
// with the kind of error.
struct TDelimitedRefusal {
    const char* checks;
    QString text;
    QChar delimiter;
    QString refusal;
};
void PrintTo(const TDelimitedRefusal& c, std::ostream* os) { *os << c.checks; }
class DelimitedRefused : public ::testing::TestWithParam<TDelimitedRefusal> {};

} // namespace

// Text that is not delimited text is refused, never read half-way.
TEST_P(DelimitedRefused, NamesTheSourceAndTheLine)
{
    try {
        TDelimitedText::Records(GetParam().text, GetParam().delimiter, u'"', QStringLiteral("pending.wages.csv"));
        FAIL() << "read";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message().toStdString(), GetParam().refusal.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(AppImport, DelimitedRefused,
    ::testing::Values(TDelimitedRefusal { "a quote left open", QStringLiteral("h1,h2\n1,\"abc\n2,3\n"), u',',
                          FormatResString(rc_ImportQuoteNotClosed, { "pending.wages.csv", 2 }) },
        TDelimitedRefusal { "a quote inside a field not quoted", QStringLiteral("h1,h2\n1,2\n3,5\" screen\n"), u',',
            FormatResString(rc_ImportNotDelimited, { "pending.wages.csv", 3 }) },
        TDelimitedRefusal { "text after a closing quote", QStringLiteral("h1,h2\n\"a\"b,2\n"), u',', FormatResString(rc_ImportNotDelimited, { "pending.wages.csv", 2 }) },
        TDelimitedRefusal { "a separator outside ASCII", QStringLiteral("a\u00A7b"), QChar(0x00A7), FormatResString(rc_ImportSeparatorNotAscii, { QStringLiteral("\u00A7") }) }));

TEST(AppImport, TextThatIsNotUtf8IsRefusedWithItsLine)
{
    // The leading byte order mark is dropped, as it would otherwise become part of the first
    // heading, while the line breaks stay as they are.
    EXPECT_EQ(TDelimitedText::Utf8(QByteArray("\xEF\xBB\xBFh\r\nJos\xC3\xA9\r\n"), QStringLiteral("a.csv")), QStringLiteral("h\r\nJos\u00E9\r\n"));
    try {
        // Windows-1252 text: "Jos\xE9" is no UTF-8.
        TDelimitedText::Utf8(QByteArray("h1,h2\r\nE001,Ali\r\nE002,Jos\xE9\r\n"), QStringLiteral("a.csv"));
        FAIL() << "read";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_ImportNotUtf8, { "a.csv", 3 }));
    }
}
