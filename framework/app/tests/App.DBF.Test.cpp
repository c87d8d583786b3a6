/*
 * Builds small tables and data packets, reads them back through TDBFTable and
 * TClientDataSetPacket, and compares the values or the exact refusal text. Well-formed tables come
 * from TDBFWriter, while RawDBF lays out a header byte by byte so that its figures can contradict
 * the data behind them. Those header cases share one parameterised test, which writes the bytes to
 * a file, reads it and matches the EUserError message. Tests that need files make their own
 * temporary folder, so they do not depend on each other or on the order they run in.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QStringDecoder>
#include <QtCore/QTemporaryDir>
#include <functional>

#include "App.DBF.Writer.h"
#include "App.DBF.h"
#include "App.ResStr.h"
#include "Currency.h"
#include "DateTime.h"
#include "ResourceString.h"

namespace {

// Holds three records with the middle one marked deleted. A reader therefore reports 2 records and
// finds E003 at index 1, while the truncation refusal still speaks of the 3 that were written.
TDBFWriter DBFTestTable()
{
    TDBFWriter w({ { "EMPNO", 'C', 10 }, { "NAME", 'C', 20 }, { "BRATE", 'N', 10, 2 }, { "NUM_CHILD", 'N', 4, 1 }, { "DBIRTH", 'D', 8 },
                     { "ACTIVE", 'L', 1 }, { "BASIC", 'Y', 8 }, { "CHILD", 'I', 4 } },
        0x03);
    // The raw money integer carries four implied decimals: 12345678 is expected back as 1234.5678,
    // and the -10000 of E003 as -1.
    w.Add({ "E001", "Ali bin Abu", "3500.50", "2.9", "19850615", "T", TDBFWriter::Money(12345678), TDBFWriter::Int(3) });
    w.Add({ "E002", "Gone", "1", "0", "", "F", TDBFWriter::Money(0), TDBFWriter::Int(0) }, true);
    // Code-page text (é in windows-1252), a blank date, blanks kept.
    w.Add({ "E003", "Jos\xE9  ", "-20", "", "        ", "F", TDBFWriter::Money(-10000), TDBFWriter::Int(-1) });
    return w;
}

} // namespace

TEST(AppDBF, ReadsLiveRecordsWithTheirValuesAsFoxProGivesThem)
{
    QTemporaryDir dir;
    DBFTestTable().Save(dir.filePath("PMAST.DBF"));
    // The name is given in lower case and without extension although the file is PMAST.DBF, so the
    // lookup in the folder must ignore case even where the file system does not.
    const TDBFTable t = TDBFTable::ReadFrom(dir.path(), QStringLiteral("pmast"));
    ASSERT_EQ(t.RecordCount(), 2);
    // Text keeps the blanks that fill the column: four characters plus six blanks for a width of
    // 10. Callers that want the bare code trim it themselves, as the E003 check does.
    EXPECT_EQ(t.Text(0, "empno"), QStringLiteral("E001      "));
    EXPECT_EQ(t.Value(0, "BRATE").AsCurrency(), Currency::Parse(u"3500.50"));
    EXPECT_EQ(t.Value(0, "NUM_CHILD").AsCurrency(), Currency::Parse(u"2.9"));
    EXPECT_EQ(t.Value(0, "DBIRTH").AsDateTime(), TDateTime::EncodeDate(1985, 6, 15));
    EXPECT_TRUE(t.Value(0, "ACTIVE").AsBoolean());
    EXPECT_EQ(t.Value(0, "BASIC").AsCurrency(), Currency::Parse(u"1234.5678"));
    EXPECT_EQ(t.Value(0, "CHILD").AsInteger(), 3);
    EXPECT_EQ(t.Text(1, "EMPNO").trimmed(), QStringLiteral("E003"));
    EXPECT_EQ(t.Text(1, "NAME"), QStringLiteral("José                "));
    // Eight blanks in a date column read as the empty TDateTime and are not an error.
    EXPECT_EQ(t.Value(1, "DBIRTH").AsDateTime(), TDateTime());
    EXPECT_EQ(t.Value(1, "BRATE").AsCurrency(), Currency::FromUnits(-20));
    EXPECT_EQ(t.Value(1, "BASIC").AsCurrency(), Currency::FromUnits(-1));
    EXPECT_TRUE(t.HasField("num_child"));
    EXPECT_FALSE(t.HasField("aw_eis"));
}

TEST(AppDBF, EachTextIsDecodedAsThoughAlone)
{
    // A GBK table whose first column ends inside a character: what that
    // leaves unfinished is not the start of the next value read.
    QTemporaryDir dir;
    TDBFWriter w({ { "A", 'C', 3 }, { "B", 'C', 2 } }, 0x4D);
    // C4 E3 is one whole character and the second C4 only the first half of another. A decoder
    // that kept that half would pair it with the BA of column B and spoil the value there.
    w.Add({ "\xC4\xE3\xC4", "\xBA\xC3" });
    w.Add({ "\xBA\xC3\xBA", "ab" });
    w.Save(dir.filePath("t.dbf"));
    const TDBFTable t = TDBFTable::Read(dir.filePath("t.dbf"));
    // A new decoder for each call means nothing carries over, which makes this the reference for
    // every read below.
    const auto alone = [](const QByteArray& bytes) {
        QStringDecoder d("GBK");
        return QString(d(bytes));
    };
    // Pins the reference to a known character first; without this, a decoder that cannot do GBK
    // would leave the comparisons below without meaning.
    ASSERT_EQ(alone("\xBA\xC3"), QStringLiteral("\u597D"));
    // The last entry goes back to record 0 after record 1 was read, so a value must not depend on
    // which one was read before it.
    const struct {
        int Record;
        const char* Column;
        QByteArray Bytes;
    } reads[] = { { 0, "a", "\xC4\xE3\xC4" }, { 0, "b", "\xBA\xC3" }, { 1, "A", "\xBA\xC3\xBA" }, { 1, "B", "ab" }, { 0, "B", "\xBA\xC3" } };
    for (const auto& r : reads)
        EXPECT_EQ(t.Text(r.Record, QString::fromLatin1(r.Column)), alone(r.Bytes)) << r.Record << r.Column;
}

TEST(AppDBF, BadFilesAreRefusedByName)
{
    QTemporaryDir dir;
    const QString cut = dir.filePath("cut.dbf");
    DBFTestTable().Save(cut, 40);
    const QString junk = dir.filePath("junk.dbf");
    QFile f(junk);
    f.open(QIODevice::WriteOnly);
    f.write("not a table at all, just text that is long enough");
    f.close();
    // The first message names 3 records because the deleted one is counted too, unlike in
    // RecordCount.
    const struct {
        QString path;
        QString expected;
    } cases[] = {
        { cut, FormatResString(rc_DBFTruncated, { cut, "3" }) },
        { junk, FormatResString(rc_DBFNotATable, { junk }) },
    };
    for (const auto& c : cases) {
        try {
            TDBFTable::Read(c.path);
            // ADD_FAILURE lets the loop go on to the next file, where FAIL would leave the whole
            // test.
            ADD_FAILURE() << c.path.toStdString();
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), c.expected);
        }
    }
    try {
        TDBFTable::ReadFrom(dir.path(), QStringLiteral("branch"));
        FAIL();
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_DBFMissingTable, { dir.path(), "branch" }));
    }
    DBFTestTable().Save(dir.filePath("ok.dbf"));
    try {
        TDBFTable::Read(dir.filePath("ok.dbf")).Value(0, QStringLiteral("aw_eis"));
        FAIL();
    } catch (const EUserError& e) {
        // The refusal names the table by its file name without folder or extension, here "ok".
        EXPECT_EQ(e.Message(), FormatResString(rc_DBFMissingColumn, { "ok", "aw_eis" }));
    }
}

namespace {

// A table's bytes as a crafted or damaged file holds them: the header with
// its columns' widths and the width it gives its records, then the data.
QByteArray RawDBF(const std::vector<int>& widths, quint32 records, int recordLength, qint64 dataBytes)
{
    // 32 fixed bytes, 32 for each column and one end mark, so one column gives 65. The length must
    // fit the two bytes written below: 2046 columns give 65505, and one more would give 65537 and
    // wrap.
    const int headerLength = 32 + 32 * int(widths.size()) + 1;
    QByteArray b(headerLength, '\0');
    b[0] = char(0x03);
    // Numbers are stored low byte first: 200000 is 0x00030D40 and becomes 40 0D 03 00.
    for (int i = 0; i < 4; ++i)
        b[4 + i] = char((records >> (8 * i)) & 0xFF);
    b[8] = char(headerLength & 0xFF);
    b[9] = char((headerLength >> 8) & 0xFF);
    b[10] = char(recordLength & 0xFF);
    b[11] = char((recordLength >> 8) & 0xFF);
    for (size_t i = 0; i < widths.size(); ++i) {
        const int at = 32 + 32 * int(i);
        // Columns are named F0, F1 and so on, which is how a refusal can name the second column as
        // F1. The zero fill of the buffer ends the name.
        const QByteArray name = "F" + QByteArray::number(qulonglong(i));
        for (int k = 0; k < name.size(); ++k)
            b[at + k] = name[k];
        b[at + 11] = 'C';
        // The width has a single byte, so the cases must keep to 0 to 255.
        b[at + 16] = char(widths[i]);
    }
    b[headerLength - 1] = '\x0D';
    // A blank in the first byte of a record marks it as live, so blank data is a run of undeleted
    // records.
    return b + QByteArray(dataBytes, ' ');
}

struct TBadDBFHeader {
    const char* checks;
    QByteArray bytes;
    // A function and not a text, because the path is part of the message and exists only once the
    // test has made its folder.
    std::function<QString(const QString& path)> refusal;
};
// GoogleTest finds this by argument type and prints the short description in place of the raw
// bytes.
void PrintTo(const TBadDBFHeader& c, std::ostream* os) { *os << c.checks; }
class AppDBFHeader : public ::testing::TestWithParam<TBadDBFHeader> {};

QString BadHeader(const QString& path, const QString& why) { return FormatResString(rc_DBFBadHeader, { path, why }); }

} // namespace

// The header is checked against the file and plain limits before anything
// is kept: a small crafted file never takes more memory than its bytes.
TEST_P(AppDBFHeader, ThatDoesNotFitItsFileIsRefusedPlainly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("crafted.dbf");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(GetParam().bytes);
    // Closing flushes the buffered bytes; the reader opens the file by path and would otherwise
    // find it short.
    f.close();
    try {
        TDBFTable::Read(path);
        FAIL() << "read";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message().toStdString(), GetParam().refusal(path).toStdString());
    }
}

// A record is one deletion byte plus the column widths, so { 10 } needs 11 and { 10, 0, 5 } needs
// 16. The other figures are kept consistent so that the intended check is the one that answers: 2
// records of 11 bytes fill 22, leaving 500 over, and 110 bytes hold 10 records where the header
// names 200000. The first case has empty columns as well, so the column count must be checked
// before the widths.
INSTANTIATE_TEST_SUITE_P(AppDBF, AppDBFHeader,
    ::testing::Values(
        TBadDBFHeader { "2,046 columns without a width over 200,000 records of one byte", RawDBF(std::vector<int>(2046, 0), 200000, 1, 200000),
            [](const QString& p) { return BadHeader(p, FormatResString(rc_DBFTooManyColumns, { 2046, 255 })); } },
        TBadDBFHeader { "one column of 256 too many", RawDBF(std::vector<int>(256, 1), 1, 257, 257),
            [](const QString& p) { return BadHeader(p, FormatResString(rc_DBFTooManyColumns, { 256, 255 })); } },
        TBadDBFHeader { "a column without a width", RawDBF({ 10, 0, 5 }, 100, 16, 1600),
            [](const QString& p) { return BadHeader(p, FormatResString(rc_DBFEmptyColumn, { "F1" })); } },
        TBadDBFHeader { "records wider than their columns", RawDBF({ 10 }, 10, 20, 200),
            [](const QString& p) { return BadHeader(p, FormatResString(rc_DBFWidthMismatch, { 20, 11 })); } },
        TBadDBFHeader { "more data than its records", RawDBF({ 10 }, 2, 11, 22 + 500),
            [](const QString& p) { return BadHeader(p, FormatResString(rc_DBFTooLong, { "500", "2" })); } },
        TBadDBFHeader { "fewer records than it names", RawDBF({ 10 }, 200000, 11, 110),
            [](const QString& p) { return FormatResString(rc_DBFTruncated, { p, "200000" }); } }));

#include <QtCore/QDate>
#include <QtCore/QVariant>

#include "App.ClientDataSet.Writer.h"
#include "App.ClientDataSet.h"

TEST(AppClientDataSet, ReadsThePacketsFieldsByNameWithMoneyExact)
{
    TClientDataSetWriter w({ { "Code", 20, TPacketFieldType::AnsiText }, { "Amount", 8, TPacketFieldType::Float }, { "EPF", 2, TPacketFieldType::Boolean },
        { "Since", 4, TPacketFieldType::Date }, { "Note", 40, TPacketFieldType::WideText }, { "Count", 4, TPacketFieldType::Int32 } });
    // The amount goes into a floating-point field, and neither 150.10 nor 0.3 has an exact binary
    // form. Reading must round to the decimals of Currency for the equality below to hold.
    w.Add({ "TRANSPORT", "150.10", true, QDate(2024, 2, 29), QStringLiteral("Jalan \u00E9"), 3 });
    w.Add({ "MEAL", "0.3", false, QVariant(), QVariant(), -1 });
    const TClientDataSetPacket p = TClientDataSetPacket::Read(w.Bytes(), QStringLiteral("EMPLOYEE.Allowance"));
    ASSERT_EQ(p.RecordCount(), 2);
    EXPECT_EQ(p.Value(0, "code").AsString(), QStringLiteral("TRANSPORT"));
    EXPECT_EQ(p.Value(0, "Amount").AsCurrency(), Currency::Parse(u"150.10"));
    EXPECT_EQ(p.Value(1, "Amount").AsCurrency(), Currency::Parse(u"0.3"));
    EXPECT_TRUE(p.Value(0, "EPF").AsBoolean());
    EXPECT_EQ(p.Value(0, "Since").AsDateTime(), TDateTime::EncodeDate(2024, 2, 29));
    EXPECT_TRUE(p.Value(1, "Since").IsNull());
    EXPECT_EQ(p.Value(0, "Note").AsString(), QStringLiteral("Jalan \u00E9"));
    EXPECT_EQ(p.Value(1, "Count").AsInteger(), -1);
    // An unknown field reads as null here, whereas TDBFTable refuses an unknown column.
    EXPECT_TRUE(p.Value(0, "Missing").IsNull());
    // Cut short, or not a packet at all.
    for (const QByteArray& bad : { w.Bytes().left(w.Bytes().size() - 3), QByteArray("plain text, not a packet") }) {
        try {
            // Both kinds of bad bytes give the same message, which names the source passed in,
            // since a packet has no file path.
            TClientDataSetPacket::Read(bad, QStringLiteral("BANK.ECPDetail"));
            ADD_FAILURE();
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), FormatResString(rc_PacketNotADataSet, { "BANK.ECPDetail" }));
        }
    }
}
