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
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, bytes] : entries) {
        void* copy = malloc(size_t(bytes.size()) + 1);
        memcpy(copy, bytes.constData(), size_t(bytes.size()));
        zip_source_t* src = zip_source_buffer(z, copy, zip_uint64_t(bytes.size()), 1);
        ASSERT_GE(zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8), 0) << name.toStdString();
    }
    ASSERT_EQ(zip_close(z), 0);
}

struct TZipCase {
    const char* checks;
    std::vector<std::pair<QString, QByteArray>> entries;
    TZipLimits limits;
    QStringList written; // empty: refused
    const TResStr* refusal;
};
void PrintTo(const TZipCase& c, std::ostream* os) { *os << c.checks; }

class ZipExtract : public ::testing::TestWithParam<TZipCase> {};

TZipLimits SmallZipLimits(qint64 bytes, int entries) { return { bytes, entries }; }

} // namespace

TEST_P(ZipExtract, WritesOnlySafeEntriesInsideTheFolder)
{
    QTemporaryDir dir;
    const QString zipFile = dir.filePath("in.zip");
    WriteImportZip(zipFile, GetParam().entries);
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    if (GetParam().refusal) {
        try {
            TZipArchive::Extract(zipFile, out, GetParam().limits);
            FAIL() << "extracted a refused archive";
        } catch (const EUserError& e) {
            EXPECT_TRUE(e.Message().startsWith(LoadResString(*GetParam().refusal).section(u'%', 0, 0))) << e.what();
        }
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
    EXPECT_EQ(TDelimitedText::SplitLine(GetParam().line, GetParam().delimiter, GetParam().quote), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(AppImport, DelimitedSplit,
    ::testing::Values(TSplitCase { "plain commas, blanks kept", QStringLiteral("E001, Ali ,12.50"), u',', u'"', { "E001", " Ali ", "12.50" } },
        TSplitCase { "a quoted field holds the delimiter and a doubled quote", QStringLiteral("\"Lim, \"\"Jr\"\"\",2"), u',', u'"', { "Lim, \"Jr\"", "2" } },
        TSplitCase { "empty fields, also the last", QStringLiteral(",a,,"), u',', u'"', { "", "a", "", "" } },
        TSplitCase { "a quote inside a field is text", QStringLiteral("O'Neil;5"), u';', u'"', { "O'Neil", "5" } },
        TSplitCase { "the single quote as delimiter of text", QStringLiteral("'a\tb'\tc"), u'\t', u'\'', { "a\tb", "c" } },
        TSplitCase { "blank as separator: every blank splits", QStringLiteral("a  b"), u' ', u'"', { "a", "", "b" } }));

TEST(AppImport, LinesDropTheLastLineBreakAndCarriageReturns)
{
    EXPECT_EQ(TDelimitedText::Lines(QStringLiteral("h1,h2\r\n1,2\r\n")), (QStringList { "h1,h2", "1,2" }));
    EXPECT_EQ(TDelimitedText::Lines(QStringLiteral("h\n\n1")), (QStringList { "h", "", "1" }));
}
