#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include "App.DBF.Writer.h"
#include "App.DBF.h"
#include "App.ResStr.h"
#include "Currency.h"
#include "DateTime.h"
#include "ResourceString.h"

namespace {

TDBFWriter DBFTestTable()
{
    TDBFWriter w({ { "EMPNO", 'C', 10 }, { "NAME", 'C', 20 }, { "BRATE", 'N', 10, 2 }, { "NUM_CHILD", 'N', 4, 1 }, { "DBIRTH", 'D', 8 },
                     { "ACTIVE", 'L', 1 }, { "BASIC", 'Y', 8 }, { "CHILD", 'I', 4 } },
        0x03);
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
    const TDBFTable t = TDBFTable::ReadFrom(dir.path(), QStringLiteral("pmast"));
    ASSERT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.Text(0, "empno"), QStringLiteral("E001      "));
    EXPECT_EQ(t.Value(0, "BRATE").AsCurrency(), Currency::Parse(u"3500.50"));
    EXPECT_EQ(t.Value(0, "NUM_CHILD").AsCurrency(), Currency::Parse(u"2.9"));
    EXPECT_EQ(t.Value(0, "DBIRTH").AsDateTime(), TDateTime::EncodeDate(1985, 6, 15));
    EXPECT_TRUE(t.Value(0, "ACTIVE").AsBoolean());
    EXPECT_EQ(t.Value(0, "BASIC").AsCurrency(), Currency::Parse(u"1234.5678"));
    EXPECT_EQ(t.Value(0, "CHILD").AsInteger(), 3);
    EXPECT_EQ(t.Text(1, "EMPNO").trimmed(), QStringLiteral("E003"));
    EXPECT_EQ(t.Text(1, "NAME"), QStringLiteral("José                "));
    EXPECT_EQ(t.Value(1, "DBIRTH").AsDateTime(), TDateTime());
    EXPECT_EQ(t.Value(1, "BRATE").AsCurrency(), Currency::FromUnits(-20));
    EXPECT_EQ(t.Value(1, "BASIC").AsCurrency(), Currency::FromUnits(-1));
    EXPECT_TRUE(t.HasField("num_child"));
    EXPECT_FALSE(t.HasField("aw_eis"));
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
        EXPECT_EQ(e.Message(), FormatResString(rc_DBFMissingColumn, { "ok", "aw_eis" }));
    }
}

#include <QtCore/QDate>
#include <QtCore/QVariant>

#include "App.ClientDataSet.Writer.h"
#include "App.ClientDataSet.h"

TEST(AppClientDataSet, ReadsThePacketsFieldsByNameWithMoneyExact)
{
    TClientDataSetWriter w({ { "Code", 20, TPacketFieldType::AnsiText }, { "Amount", 8, TPacketFieldType::Float }, { "EPF", 2, TPacketFieldType::Boolean },
        { "Since", 4, TPacketFieldType::Date }, { "Note", 40, TPacketFieldType::WideText }, { "Count", 4, TPacketFieldType::Int32 } });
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
    EXPECT_TRUE(p.Value(0, "Missing").IsNull());
    // Cut short, or not a packet at all.
    for (const QByteArray& bad : { w.Bytes().left(w.Bytes().size() - 3), QByteArray("plain text, not a packet") }) {
        try {
            TClientDataSetPacket::Read(bad, QStringLiteral("BANK.ECPDetail"));
            ADD_FAILURE();
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), FormatResString(rc_PacketNotADataSet, { "BANK.ECPDetail" }));
        }
    }
}
