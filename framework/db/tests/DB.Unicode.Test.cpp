// A database of an older character set brought to UTF8 in place, and a
// database file's properties set as a new one has them.

#include <gtest/gtest.h>

#include "DB.Schema.h"
#include "DB.Script.h"
#include "DB.TestDatabase.h"
#include "DB.Unicode.h"

namespace {

const QString kUnicodeSchema = QStringLiteral(
    "CREATE TABLE PEOPLE (ID INTEGER NOT NULL, NAME VARCHAR(20) CHARACTER SET UTF8, CITY CHAR(6) CHARACTER SET UTF8, NOTE VARCHAR(10) CHARACTER SET UTF8, "
    "PHOTO BLOB SUB_TYPE 0 SEGMENT SIZE 512, PRIMARY KEY (ID));\r\n"
    "CREATE UNIQUE INDEX PEOPLE_NAME ON PEOPLE (NAME);\r\n"
    "CREATE TABLE CODES (CODE VARCHAR(4) CHARACTER SET UTF8 NOT NULL, PRIMARY KEY (CODE));\r\n");

// A company of the old kind: the database's own character set Windows Latin
// 1, one column without a character set holding that code page's bytes.
void UnicodeOldDatabase(const IDBConnectionPtr& c)
{
    c->ExecuteDDL(QStringLiteral("ALTER DATABASE SET DEFAULT CHARACTER SET WIN1252"));
    c->ExecuteDDL({ QStringLiteral("CREATE TABLE PEOPLE (ID INTEGER NOT NULL, PHOTO BLOB SUB_TYPE 0 SEGMENT SIZE 512, NAME VARCHAR(20), CITY CHAR(6), "
                                   "NOTE VARCHAR(10) CHARACTER SET NONE, PRIMARY KEY (ID))"),
        QStringLiteral("CREATE UNIQUE INDEX PEOPLE_NAME ON PEOPLE (NAME)"), QStringLiteral("CREATE TABLE CODES (CODE VARCHAR(4) NOT NULL, PRIMARY KEY (CODE))") });
    c->Execute(QStringLiteral("INSERT INTO PEOPLE (ID, NAME, CITY, NOTE, PHOTO) VALUES (1, ?, ?, x'436166E9', x'00FF10')"),
        { QString::fromUtf8("Muñoz Ramírez"), QString::fromUtf8("Köln") });
    c->Execute(QStringLiteral("INSERT INTO PEOPLE (ID, NAME) VALUES (2, 'Ali')"));
    c->Execute(QStringLiteral("INSERT INTO CODES (CODE) VALUES ('A1')"));
}

QStringList UnicodePeople(const IDBConnectionPtr& c)
{
    QStringList rows;
    for (auto ds = c->Open(QStringLiteral("SELECT ID, NAME, CITY, NOTE, PHOTO FROM PEOPLE ORDER BY ID")); !ds->Eof(); ds->Next())
        rows << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(ds->Field(0)->AsString(), ds->Field(1)->AsString(), ds->Field(2)->AsString(), ds->Field(3)->AsString(),
                        QString::fromLatin1(ds->Field(4)->AsBytes().toHex()));
    return rows;
}

QString UnicodeDefaultCharSet(const IDBConnectionPtr& c)
{
    return c->Open(QStringLiteral("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE"))->Field(0)->AsString();
}

} // namespace

// Every text column becomes UTF8 with its text converted (a column without
// a character set read as Windows Latin 1), in the script's order, with its
// indexes; binary data stays as it was, and columns added later take UTF8.
TEST(DBUnicode, AnOlderCharacterSetBecomesUtf8WithItsText)
{
    TTestDatabase db;
    const auto& c = db.Connection;
    UnicodeOldDatabase(c);
    TDBUnicodeUpgrade::Run(c, kUnicodeSchema);
    EXPECT_EQ(UnicodePeople(c), (QStringList { QString::fromUtf8("1|Muñoz Ramírez|Köln|Café|00ff10"), QStringLiteral("2|Ali|||") }));
    EXPECT_EQ(UnicodeDefaultCharSet(c), QStringLiteral("UTF8"));
    // The tables stand as the script makes them.
    for (const auto& item : TDBScript::Parse(kUnicodeSchema))
        c->Execute(QString(item.Text).replace(QStringLiteral("PEOPLE"), QStringLiteral("WANTED")).replace(QStringLiteral("CODES"), QStringLiteral("WANTED2")));
    const TSchema read = TSchemaReader::Read(c);
    for (const char* pair : { "PEOPLE:WANTED", "CODES:WANTED2" }) {
        const QStringList names = QString::fromLatin1(pair).split(u':');
        const TSchemaTable* got = read.FindTable(names[0]);
        const TSchemaTable* want = read.FindTable(names[1]);
        ASSERT_TRUE(got && want) << pair;
        ASSERT_EQ(got->Columns.size(), want->Columns.size()) << pair;
        for (size_t i = 0; i < got->Columns.size(); ++i) {
            EXPECT_EQ(got->Columns[i].Name, want->Columns[i].Name) << pair;
            EXPECT_EQ(TSchemaDDL::ColumnType(got->Columns[i]), TSchemaDDL::ColumnType(want->Columns[i])) << pair << " " << got->Columns[i].Name.toStdString();
            EXPECT_EQ(got->Columns[i].Utf8, want->Columns[i].Utf8) << pair << " " << got->Columns[i].Name.toStdString();
        }
    }
    // The unique index came back.
    EXPECT_THROW(c->Execute(QStringLiteral("INSERT INTO PEOPLE (ID, NAME) VALUES (3, 'Ali')")), EDBError);
    c->ExecuteDDL(QStringLiteral("ALTER TABLE CODES ADD LATER VARCHAR(5)"));
    bool later = false;
    for (const auto& col : TSchemaReader::Read(c).FindTable(QStringLiteral("CODES"))->Columns)
        later = later || (col.Name == u"LATER" && col.Utf8);
    EXPECT_TRUE(later);
    // Nothing is left of the staging tables; a second run has nothing to do.
    EXPECT_FALSE(read.FindTable(QStringLiteral("UTF8$PEOPLE")));
    TDBUnicodeUpgrade::Run(c, kUnicodeSchema);
    EXPECT_EQ(UnicodePeople(c).size(), 2);
}

// A conversion cut off after the rows went to their staging table and the
// old table was dropped goes on from there.
TEST(DBUnicode, AConversionCutOffGoesOnWhereItStopped)
{
    TTestDatabase db;
    const auto& c = db.Connection;
    UnicodeOldDatabase(c);
    c->ExecuteDDL(QStringLiteral("CREATE TABLE \"UTF8$PEOPLE\" (ID INTEGER NOT NULL, NAME VARCHAR(20) CHARACTER SET UTF8, CITY CHAR(6) CHARACTER SET UTF8, "
                                 "NOTE VARCHAR(10) CHARACTER SET UTF8, PHOTO BLOB SUB_TYPE 0 SEGMENT SIZE 512, PRIMARY KEY (ID))"));
    c->Execute(QStringLiteral("INSERT INTO \"UTF8$PEOPLE\" (ID, NAME, CITY, NOTE, PHOTO) SELECT ID, NAME, CITY, CAST(NOTE AS VARCHAR(10) CHARACTER SET WIN1252), PHOTO FROM PEOPLE"));
    c->ExecuteDDL(QStringLiteral("DROP TABLE PEOPLE"));
    TDBUnicodeUpgrade::Run(c, kUnicodeSchema);
    EXPECT_EQ(UnicodePeople(c), (QStringList { QString::fromUtf8("1|Muñoz Ramírez|Köln|Café|00ff10"), QStringLiteral("2|Ali|||") }));
}

// A table that lacks a column of the schema, or has one more, is refused
// before any row moves, and leaves nothing made.
TEST(DBUnicode, ATableOfOtherColumnsIsRefusedWithNothingChanged)
{
    for (const char* change : { "ALTER TABLE PEOPLE DROP NOTE", "ALTER TABLE PEOPLE ADD EXTRA INTEGER" }) {
        TTestDatabase db;
        const auto& c = db.Connection;
        UnicodeOldDatabase(c);
        c->ExecuteDDL(QString::fromLatin1(change));
        const TSchema before = TSchemaReader::Read(c);
        try {
            TDBUnicodeUpgrade::Run(c, kUnicodeSchema);
            ADD_FAILURE() << "converted after " << change;
        } catch (const EDBError& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String("PEOPLE"))) << e.what();
        }
        EXPECT_EQ(TSchemaReader::Differences(before, TSchemaReader::Read(c)), QStringList()) << change;
        EXPECT_EQ(UnicodeDefaultCharSet(c), QStringLiteral("WIN1252"));
    }
}

// Page cache, sweep interval and forced writes as a new database made with
// the parameters has them, on a database that is open.
TEST(DBProperties, AreResetAsANewDatabaseHasThem)
{
    TTestDatabase db;
    TDBConnectionParams params = db.Params();
    params.ForcedWrites = true;
    TFBDatabase::ResetProperties(params);
    db.Connection->Close();
    const auto c = TFBDatabase::Open(params);
    auto row = c->Open(QStringLiteral("SELECT MON$PAGE_BUFFERS, MON$SWEEP_INTERVAL, MON$FORCED_WRITES FROM MON$DATABASE"));
    const int defaultBuffers = row->Field(0)->AsInteger();
    EXPECT_EQ(row->Field(1)->AsInteger(), 20000);
    EXPECT_EQ(row->Field(2)->AsInteger(), 1);
    row->Close();
    params.ForcedWrites = false;
    TFBDatabase::ResetProperties(params);
    const auto again = TFBDatabase::Open(params);
    row = again->Open(QStringLiteral("SELECT MON$PAGE_BUFFERS, MON$FORCED_WRITES FROM MON$DATABASE"));
    EXPECT_EQ(row->Field(0)->AsInteger(), defaultBuffers);
    EXPECT_EQ(row->Field(1)->AsInteger(), 0);
    row->Close();
    again->Close();
    c->Close();
}
