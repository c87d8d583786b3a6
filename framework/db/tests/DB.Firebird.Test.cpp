#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <chrono>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "App.Settings.h"
#include "DB.LaidOut.h"
#include "DB.Params.h"
#include "DB.ResStr.h"
#include "DB.TestDatabase.h"
#include "SQL.Clauses.h"

namespace {

class FirebirdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db = std::make_unique<TTestDatabase>();
        C = Db->Connection;
        C->ExecuteDDL("CREATE TABLE T_VALUES (ID INTEGER NOT NULL PRIMARY KEY, D2 DECIMAL(18,2), D4 DECIMAL(18,4), D8 DECIMAL(18,8), "
                      "N61 NUMERIC(6,1), SI SMALLINT, BI BIGINT, DT DATE, TM TIME, TS TIMESTAMP, CH CHAR(3) CHARACTER SET UTF8, "
                      "VC VARCHAR(20) CHARACTER SET UTF8, TX BLOB SUB_TYPE 1 SEGMENT SIZE 80 CHARACTER SET UTF8, "
                      "BN BLOB SUB_TYPE 0 SEGMENT SIZE 512)");
        C->ExecuteDDL("CREATE TABLE T_CODES (ID INTEGER NOT NULL PRIMARY KEY, CODE VARCHAR(20) CHARACTER SET UTF8 NOT NULL, "
                      "NAME VARCHAR(8000) CHARACTER SET UTF8)");
        C->ExecuteDDL("CREATE UNIQUE INDEX T_CODES_IDX ON T_CODES (CODE)");
        C->ExecuteDDL("CREATE GENERATOR T_CODES");
    }

    int Count(const QString& table)
    {
        return C->Open(QStringLiteral("SELECT COUNT(*) FROM ") + table)->Field(0)->AsInteger();
    }

    std::unique_ptr<TTestDatabase> Db;
    IDBConnectionPtr C;
};

// Every decimal keeps every digit in both directions, at the limits of its
// column: written from TBcd (and Currency where the value fits it), read back
// as TBcd, Currency and text.
TEST_F(FirebirdTest, DecimalsRoundTripExactlyAtTheirLimits)
{
    struct Case {
        const char* column;
        const char* value;
    } cases[] = {
        { "D2", "9999999999999999.99" }, { "D2", "-9999999999999999.99" }, { "D2", "0.01" }, { "D2", "-0.01" }, { "D2", "4.35" },
        { "D4", "99999999999999.9999" }, { "D4", "-99999999999999.9999" }, { "D4", "0.0001" },
        { "D8", "9999999999.99999999" }, { "D8", "-9999999999.99999999" }, { "D8", "0.00000001" }, { "D8", "1234567890.12345678" },
        { "N61", "99999.9" }, { "N61", "0.5" },
    };
    int id = 0;
    for (const auto& c : cases) {
        const TBcd v = TBcd::Parse(QString::fromLatin1(c.value));
        C->Execute(QStringLiteral("INSERT INTO T_VALUES (ID, %1) VALUES (?, ?)").arg(c.column), { ++id, v });
        auto ds = C->Open(QStringLiteral("SELECT %1 FROM T_VALUES WHERE ID = ?").arg(c.column), { id });
        ASSERT_FALSE(ds->Eof());
        const auto f = ds->Field(0);
        EXPECT_EQ(f->DataType(), TFieldType::Decimal);
        EXPECT_EQ(f->AsVariant().GetKind(), f->Def().Scale == 4 ? TVariant::Kind::Currency : TVariant::Kind::Bcd) << c.column;
        EXPECT_EQ(f->AsBcd(), v) << c.column << " " << c.value;
        EXPECT_EQ(f->AsBcd().Scale(), f->Def().Scale);
        EXPECT_EQ(f->AsBcd().ToString(true).toStdString(), TBcd::Parse(QString::fromLatin1(c.value)).ToString(true).toStdString());
        Currency cur;
        if (Currency::TryParse(QString::fromLatin1(c.value), cur)) {
            EXPECT_EQ(f->AsCurrency(), cur) << c.value;
            // And back again from Currency.
            C->Execute(QStringLiteral("UPDATE T_VALUES SET %1 = ? WHERE ID = ?").arg(c.column), { cur, id });
            EXPECT_EQ(C->Open(QStringLiteral("SELECT %1 FROM T_VALUES WHERE ID = ?").arg(c.column), { id })->Field(0)->AsCurrency(), cur);
        }
    }
    // Currency travels exactly through DECIMAL(18,4) up to the column's 18 digits.
    for (const Currency v : { Currency::FromRaw(999999999999999999), Currency::FromRaw(-999999999999999999), Currency::FromRaw(1),
             Currency::FromRaw(-1) }) {
        C->Execute("UPDATE T_VALUES SET D4 = ? WHERE ID = 1", { v });
        EXPECT_EQ(C->Open("SELECT D4 FROM T_VALUES WHERE ID = 1")->Field(0)->AsCurrency(), v);
    }
}

// A value with more decimals than its column keeps, or more digits than the
// column declares, or too large for it, is refused instead of rounded or
// stored, and nothing is written. The refusal names the column. (The database
// itself keeps any value its integer holds: 100000.0 in a DECIMAL(6,1).)
TEST_F(FirebirdTest, ValuesThatDoNotFitTheirColumnAreRefused)
{
    struct Case {
        const char* column;
        TVariant value;
    } cases[] = {
        { "D2", 1.005_cur },
        { "D2", TBcd::Parse(u"0.001") },
        { "D8", TBcd::Parse(u"0.000000001") },
        { "D2", TBcd::Parse(u"99999999999999999999.99") },
        { "N61", TBcd::Parse(u"100000.0") },
        { "N61", -100000 },
        { "N61", 100000.0_cur },
        { "D2", TBcd::Parse(u"10000000000000000") },
        { "D2", TBcd::Parse(u"-10000000000000000.00") },
        { "D4", Currency::Max() },
        { "D4", Currency::Min() },
        { "D4", TBcd::Parse(u"100000000000000") },
        { "D8", int64_t(10000000000) },
        { "SI", 40000 },
        { "D2", "12.3.4" },
        { "DT", "not a date" },
        { "VC", QString(21, u'x') },
        { "SI", QStringLiteral("1.5") },
    };
    for (const auto& c : cases) {
        const QString what = QStringLiteral("%1 %2").arg(c.column, c.value.AsString());
        try {
            C->Execute(QStringLiteral("INSERT INTO T_VALUES (ID, %1) VALUES (1, ?)").arg(c.column), { c.value });
            ADD_FAILURE() << "stored " << what.toStdString();
        } catch (const EDBError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Column T_VALUES.%1: ").arg(c.column))) << e.what();
        }
    }
    EXPECT_EQ(Count("T_VALUES"), 0);
    // Values that carry fewer decimals are exact at the column's scale.
    C->Execute("INSERT INTO T_VALUES (ID, D8, D2) VALUES (1, ?, ?)", { 12.5_cur, 7 });
    auto ds = C->Open("SELECT D8, D2 FROM T_VALUES");
    EXPECT_EQ(ds->Field(0)->AsBcd().ToString(), QStringLiteral("12.50000000"));
    EXPECT_EQ(ds->Field(1)->AsCurrency(), 7_cur);
    ds->Close();

    // Updates, conditions, qualified and quoted names, and built statements
    // name their columns; a value that goes into no column names its mark.
    C->ExecuteDDL("CREATE TABLE \"T_Quoted\" (\"Amount\" DECIMAL(6,2))");
    const TBcd tooLarge = TBcd::Parse(u"1000000");
    auto insert = std::make_shared<TSQLInsertClause>("T_VALUES");
    insert->AddValue("ID", TValueInteger::New(2)).AddValue("N61", SQLParam(tooLarge));
    struct Named {
        QString sql;
        TDBParams params;
        const char* names;
    } named[] = {
        { "UPDATE T_VALUES SET N61 = ? WHERE ID = 1", { tooLarge }, "Column T_VALUES.N61: " },
        { "UPDATE T_VALUES V SET V.D2 = :D2 WHERE V.ID = 1", TDBParams().Set("D2", TBcd::Parse(u"0.125")), "Column T_VALUES.D2: " },
        { "SELECT ID FROM T_VALUES WHERE ID = ? AND N61 BETWEEN ? AND ?", { 1, 0, tooLarge }, "Column T_VALUES.N61: " },
        { "SELECT C.ID FROM T_CODES C JOIN T_VALUES V ON V.ID = C.ID WHERE C.CODE = ?", { QString(21, u'x') }, "Column T_CODES.CODE: " },
        { "SELECT C.ID FROM T_CODES C, T_VALUES V WHERE V.ID = C.ID AND ? = D8", { TBcd::Parse(u"0.000000001") }, "Column T_VALUES.D8: " },
        { "INSERT INTO \"T_Quoted\" (\"Amount\") VALUES (?)", { 10000 }, "Column T_Quoted.Amount: " },
        { "SELECT ID FROM T_VALUES WHERE N61 + 1 = ?", { 1.25_cur }, "Parameter 1 of the statement: " },
        { "SELECT ID FROM T_VALUES WHERE ID = ? AND COALESCE(VC, '') = :Text", TDBParams { 1 }.Set("Text", QString(21, u'x')),
            "Parameter :Text of the statement: " },
    };
    for (const auto& n : named) {
        try {
            if (n.sql.startsWith(u"SELECT"))
                C->Open(n.sql, n.params);
            else
                C->Execute(n.sql, n.params);
            ADD_FAILURE() << "took the value: " << n.sql.toStdString();
        } catch (const EDBError& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromLatin1(n.names))) << n.sql.toStdString() << ": " << e.what();
        }
    }
    try {
        C->Execute(insert);
        ADD_FAILURE() << "took the value of a built statement";
    } catch (const EDBError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Column T_VALUES.N61: "))) << e.what();
    }
    EXPECT_EQ(Count("T_VALUES"), 1);
    EXPECT_EQ(C->Open("SELECT N61 FROM T_VALUES")->Field(0)->IsNull(), true);
}

// The column each parameter mark is stored in or compared with, read from the
// statement's text: "T.C" (".C" when one of several tables has it), or
// nothing for a mark inside an expression.
TEST(SQLParamMarks, NameTheColumnOfEachMark)
{
    struct Case {
        const char* sql;
        QStringList columns;
        QStringList relations;
    } cases[] = {
        { "INSERT INTO PT_TRANS (AutoKey, Amount, PIType) VALUES (?, :Amount, ?)", { "PT_TRANS.AUTOKEY", "PT_TRANS.AMOUNT", "PT_TRANS.PITYPE" },
            { "PT_TRANS" } },
        { "INSERT INTO T (A, B, C, D) VALUES (?, COALESCE(?, 0), ? + 1, 'x?')", { "T.A", "", "" }, { "T" } },
        { "UPDATE OR INSERT INTO T (A, B) VALUES (?, ?) MATCHING (A)", { "T.A", "T.B" }, { "T" } },
        { "UPDATE T SET A = ?, B = UPPER(?), C = ? * 2 WHERE D BETWEEN ? AND ? AND E IN (?, ?) AND F NOT LIKE ?",
            { "T.A", "", "", "T.D", "T.D", "T.E", "T.E", "T.F" }, { "T" } },
        { "UPDATE PR_AL AL SET AL.Rate = ? WHERE AL.Code = ?", { "PR_AL.RATE", "PR_AL.CODE" }, { "PR_AL" } },
        { "SELECT E.Name FROM HR_EMP E JOIN PT_TRANS AS T ON T.Employee = E.Code WHERE T.Amount > ? AND ? = E.Code AND Name STARTING WITH ?",
            { "PT_TRANS.AMOUNT", "HR_EMP.CODE", ".NAME" }, { "HR_EMP", "PT_TRANS" } },
        { "SELECT COUNT(*) FROM T WHERE \"Mixed\" = ? /* A = ? */ -- B = ?\n AND (C = ?)", { "T.Mixed", "T.C" }, { "T" } },
        { "DELETE FROM T_CODES WHERE ID > ? AND -ID < ? AND ID + 1 = ? AND ? || CODE = ''", { "T_CODES.ID", "", "", "" }, { "T_CODES" } },
        { "SELECT ? FROM RDB$DATABASE WHERE EXTRACT(YEAR FROM CURRENT_DATE) = ?", { "", "" }, { "RDB$DATABASE" } },
    };
    for (const auto& c : cases) {
        const TSQLParamMarks m = TSQLParamMarks::Parse(QString::fromLatin1(c.sql));
        QStringList got;
        for (const auto& mark : m.Marks)
            got << (mark.Field.isEmpty() ? QString() : mark.Relation + u'.' + mark.Field);
        EXPECT_EQ(got, c.columns) << c.sql << "\n" << got.join(u',').toStdString();
        EXPECT_EQ(m.Relations, c.relations) << c.sql;
    }
}

TEST_F(FirebirdTest, DatesTimesTextsAndBlobsRoundTrip)
{
    const TDateTime date = TDateTime::EncodeDate(2024, 2, 29);
    const TDateTime old = TDateTime::EncodeDate(1858, 11, 17);
    const TDateTime stamp = TDateTime::EncodeDateTime(2023, 12, 31, 23, 59, 59, 999);
    const TDateTime time = TDateTime::FromMs(9 * 3600000 + 30 * 60000 + 15 * 1000 + 250);
    QByteArray binary;
    for (int i = 0; i < 100000; ++i)
        binary.append(char(i % 256));
    const QString memo = QStringLiteral("பணியாளர் 员工 ") + QString(70000, u'é');
    C->Execute("INSERT INTO T_VALUES (ID, DT, TM, TS, CH, VC, TX, BN, SI, BI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        { 1, date, time, stamp, "AB", QStringLiteral("员工 Siti"), memo, binary, -32768, int64_t(INT64_MAX) });
    C->Execute("INSERT INTO T_VALUES (ID, DT, TM) VALUES (?, ?, ?)", { 2, old, TDateTime() });

    auto ds = C->Open("SELECT * FROM T_VALUES ORDER BY ID");
    EXPECT_EQ(ds->FieldByName("dt")->AsDateTime(), date);
    EXPECT_EQ(ds->FieldByName("TM")->AsTime(), time);
    EXPECT_EQ(ds->FieldByName("TS")->AsDateTime(), stamp);
    EXPECT_EQ(ds->FieldByName("CH")->AsString(), QStringLiteral("AB")); // CHAR comes without its padding
    EXPECT_EQ(ds->FieldByName("VC")->AsString(), QStringLiteral("员工 Siti"));
    EXPECT_EQ(ds->FieldByName("TX")->AsString(), memo);
    EXPECT_EQ(ds->FieldByName("BN")->AsBytes(), binary);
    EXPECT_EQ(ds->FieldByName("SI")->AsInteger(), -32768);
    EXPECT_EQ(ds->FieldByName("BI")->AsInt64(), INT64_MAX);
    EXPECT_TRUE(ds->FieldByName("D2")->IsNull());
    EXPECT_EQ(ds->FieldByName("D2")->AsCurrency(), Currency());
    ds->Next();
    EXPECT_EQ(ds->FieldByName("DT")->AsDateTime(), old);
    // A time of 0 is midnight, not "no time".
    EXPECT_FALSE(ds->FieldByName("TM")->IsNull());
    EXPECT_EQ(ds->FieldByName("TM")->AsTime(), TDateTime());
    ds->Next();
    EXPECT_TRUE(ds->Eof());

    // A date of 0 means no date and is stored as NULL.
    C->Execute("UPDATE T_VALUES SET DT = ? WHERE ID = 1", { TDateTime() });
    EXPECT_TRUE(C->Open("SELECT DT FROM T_VALUES WHERE ID = 1")->Field(0)->IsNull());
}

// What the user can act on comes back in the system's words, the engine's
// own text kept beside for the log; anything else keeps the engine's text.
TEST_F(FirebirdTest, RefusalsTheUserCanActOnAreSaidInTheSystemsWords)
{
    C->ExecuteDDL("CREATE TABLE T_PARENT (CODE VARCHAR(10) CHARACTER SET UTF8 NOT NULL PRIMARY KEY)");
    C->ExecuteDDL("CREATE TABLE T_CHILD (ID INTEGER NOT NULL PRIMARY KEY, PARENT VARCHAR(10) CHARACTER SET UTF8 NOT NULL REFERENCES T_PARENT (CODE), "
                  "AUTOPOST SMALLINT NOT NULL)");
    C->Execute("INSERT INTO T_PARENT (CODE) VALUES ('P1')");
    C->Execute("INSERT INTO T_CHILD (ID, PARENT, AUTOPOST) VALUES (1, 'P1', 0)");
    C->Execute("INSERT INTO T_CODES (ID, CODE) VALUES (1, 'E001')");
    C->ExecuteDDL("ALTER TABLE T_CHILD ADD CONSTRAINT T_CHILD_POSITIVE CHECK (ID > 0)");
    const struct {
        const char* name;
        const char* sql;
        TDBParams params;
        QString message;
        const char* engineSays;
    } cases[] = {
        { "a code used already", "INSERT INTO T_CODES (ID, CODE) VALUES (2, ?)", { "E001" }, FormatResString(rc_DBDuplicateValue, { "Code \"E001\"" }),
            "T_CODES_IDX" },
        { "a key used already", "INSERT INTO T_PARENT (CODE) VALUES (?)", { "P1" }, FormatResString(rc_DBDuplicateValue, { "Code \"P1\"" }), "T_PARENT" },
        { "a value left out", "INSERT INTO T_CHILD (ID, PARENT) VALUES (2, ?)", { "P1" }, FormatResString(rc_DBValueRequired, { "Autopost" }),
            "AUTOPOST" },
        { "a reference to nothing", "INSERT INTO T_CHILD (ID, PARENT, AUTOPOST) VALUES (3, ?, 0)", { "P9" },
            FormatResString(rc_DBReferenceMissing, { "Parent \"P9\"" }), "FOREIGN KEY" },
        { "a row others use", "DELETE FROM T_PARENT WHERE CODE = ?", { "P1" }, FormatResString(rc_DBRecordInUse, { "T_CHILD" }), "FOREIGN KEY" },
        { "a rule of the table broken", "INSERT INTO T_CHILD (ID, PARENT, AUTOPOST) VALUES (-1, ?, 0)", { "P1" },
            FormatResString(rc_DBRuleRefused, { "T_CHILD" }), "T_CHILD_POSITIVE" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            C->Execute(QString::fromLatin1(c.sql), c.params);
            ADD_FAILURE() << "went through";
        } catch (const EDBError& e) {
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_TRUE(e.EngineText().contains(QLatin1String(c.engineSays))) << e.EngineText().toStdString();
        }
    }
    // A row another connection changed while this one waited for it.
    auto other = TFBDatabase::Open(Db->Params());
    auto held = other->StartTransaction();
    other->Execute("UPDATE T_CODES SET NAME = 'held' WHERE ID = 1");
    std::thread commitLater([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        held->Commit();
    });
    auto waiting = C->StartTransaction();
    try {
        C->Execute("UPDATE T_CODES SET NAME = 'mine' WHERE ID = 1");
        ADD_FAILURE() << "a row changed meanwhile was overwritten";
    } catch (const EDBError& e) {
        EXPECT_TRUE(e.IsLockConflict()) << e.what();
        EXPECT_EQ(e.Message(), LoadResString(rc_DBLockConflict));
        EXPECT_TRUE(e.EngineText().contains("update conflicts")) << e.EngineText().toStdString();
    }
    commitLater.join();
    waiting->Rollback();
    // A failure the user cannot act on keeps the engine's words.
    try {
        C->Open("SELECT NOSUCHCOLUMN FROM T_CODES");
        ADD_FAILURE();
    } catch (const EDBError& e) {
        EXPECT_TRUE(e.Message().contains("NOSUCHCOLUMN")) << e.what();
    }
}

// Hostile text goes in and comes out unchanged and runs nothing.
TEST_F(FirebirdTest, HostileTextIsOnlyData)
{
    const QString texts[] = {
        QStringLiteral("O'Brien"),
        QStringLiteral("'; DROP TABLE T_CODES; --"),
        QStringLiteral("\"; DELETE FROM T_CODES; /*"),
        QStringLiteral("?, :Name, ? -- marks"),
        QStringLiteral("陈小明"),
        QStringLiteral("சுப்பிரமணியம்"),
        QString(8000, u'W'),
        QString(8000, u'中'),
        QStringLiteral("tab\there\nnew line \\ back"),
    };
    int id = 0;
    for (const auto& t : texts) {
        ++id;
        C->Execute("INSERT INTO T_CODES (ID, CODE, NAME) VALUES (?, ?, ?)", { id, QString::number(id), t });
        auto ds = C->Open("SELECT NAME FROM T_CODES WHERE NAME = ?", { t });
        ASSERT_FALSE(ds->Eof()) << id;
        EXPECT_EQ(ds->Field(0)->AsString(), t);
    }
    EXPECT_EQ(Count("T_CODES"), id);
    // Through the builder as well.
    auto sel = TSQLSelectClause::New();
    sel->AddField("ID").AddFrom(std::make_shared<TSQLTableClause>("T_CODES C"));
    sel->SetWhere(std::make_shared<TSQLEqualsPredicate>("C.NAME", TValueString::New(texts[1])));
    EXPECT_EQ(C->Open(sel)->Field(0)->AsInteger(), 2);
    // Too long for its column: refused, nothing written.
    EXPECT_THROW(C->Execute("INSERT INTO T_CODES (ID, CODE) VALUES (?, ?)", { 99, QString(21, u'员') }), EDBError);
    EXPECT_EQ(Count("T_CODES"), id);
}

// A write that fails part-way leaves nothing behind: the batch runs in one
// transaction and the unique index refuses its last row.
TEST_F(FirebirdTest, AFailedWriteRollsBackEverythingItDid)
{
    C->Execute("INSERT INTO T_CODES (ID, CODE) VALUES (1, 'A')");
    try {
        auto t = C->StartTransaction();
        auto ins = C->Prepare("INSERT INTO T_CODES (ID, CODE) VALUES (?, ?)");
        for (int i = 2; i <= 10; ++i)
            ins->Execute({ i, QStringLiteral("B%1").arg(i) });
        ins->Execute({ 11, "A" });
        t->Commit();
        FAIL() << "the duplicate code was accepted";
    } catch (const EDBError& e) {
        EXPECT_TRUE(e.IsUniqueViolation()) << e.what();
    }
    EXPECT_FALSE(C->InTransaction());
    EXPECT_EQ(Count("T_CODES"), 1);

    // A single statement outside a transaction is its own write.
    EXPECT_THROW(C->Execute("INSERT INTO T_CODES (ID, CODE) VALUES (2, 'A')"), EDBError);
    EXPECT_EQ(Count("T_CODES"), 1);
}

// A transaction started inside another is a savepoint: its rollback undoes only
// its work; the outer one decides for the rest.
TEST_F(FirebirdTest, NestedTransactionsAreSavepoints)
{
    auto outer = C->StartTransaction();
    C->Execute("INSERT INTO T_CODES (ID, CODE) VALUES (1, 'A')");
    {
        auto inner = C->StartTransaction();
        C->Execute("INSERT INTO T_CODES (ID, CODE) VALUES (2, 'B')");
        // Reads inside the transaction see its own work.
        EXPECT_EQ(Count("T_CODES"), 2);
        inner->Rollback();
        EXPECT_FALSE(inner->IsActive());
    }
    {
        auto inner = C->StartTransaction();
        C->Execute("INSERT INTO T_CODES (ID, CODE) VALUES (3, 'C')");
        EXPECT_THROW(outer->Commit(), EDBError); // the inner one is still open
        inner->Commit();
    }
    {
        auto inner = C->StartTransaction();
        C->Execute("INSERT INTO T_CODES (ID, CODE) VALUES (4, 'D')");
        // Released without a decision: rolled back.
    }
    outer->Commit();
    EXPECT_FALSE(outer->IsActive());
    EXPECT_THROW(outer->Commit(), EDBError);
    auto ds = C->Open("SELECT LIST(CODE, ',') FROM (SELECT CODE FROM T_CODES ORDER BY CODE)");
    EXPECT_EQ(ds->Field(0)->AsString(), QStringLiteral("A,C"));

    // Rolling back the outer one undoes the committed inner one too.
    auto t = C->StartTransaction();
    auto inner = C->StartTransaction();
    C->Execute("INSERT INTO T_CODES (ID, CODE) VALUES (5, 'E')");
    inner->Commit();
    t->Rollback();
    EXPECT_EQ(Count("T_CODES"), 2);
}

TEST_F(FirebirdTest, ReservedKeysAreConsecutive)
{
    EXPECT_EQ(C->NextValue("T_CODES"), 1);
    const int64_t first = C->Reserve("T_CODES", 3);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(C->NextValue("T_CODES"), 5);
    EXPECT_THROW(C->Reserve("T_CODES", 0), EDBError);
    EXPECT_THROW(C->NextValue("T_CODES; DROP TABLE T_CODES"), ESQLError);
    EXPECT_THROW(C->NextValue("NO_SUCH_SERIES"), EDBError);
    // Keys are not part of the transaction: a rollback does not return them.
    {
        auto t = C->StartTransaction();
        EXPECT_EQ(C->NextValue("T_CODES"), 6);
        t->Rollback();
    }
    EXPECT_EQ(C->NextValue("T_CODES"), 7);

    // Blocks of several series at once: each its own first key; a series
    // that does not exist leaves every other untouched.
    C->ExecuteDDL("CREATE GENERATOR T_OTHER_KEYS");
    EXPECT_EQ(C->ReserveEach({ { "T_CODES", 4 }, { "T_OTHER_KEYS", 2 } }), (std::vector<int64_t> { 8, 1 }));
    EXPECT_EQ(C->ReserveEach({ { "T_OTHER_KEYS", 1 }, { "T_CODES", 2 } }), (std::vector<int64_t> { 3, 12 }));
    EXPECT_THROW(C->ReserveEach({ { "T_CODES", 5 }, { "NO_SUCH_SERIES", 1 } }), EDBError);
    EXPECT_THROW(C->ReserveEach({ { "T_CODES", 5 }, { "T_OTHER_KEYS", 0 } }), EDBError);
    EXPECT_TRUE(C->ReserveEach({}).empty());
    EXPECT_EQ(C->NextValue("T_CODES"), 14);
    EXPECT_EQ(C->Reserve("T_OTHER_KEYS", 7), 4);
    EXPECT_EQ(C->NextValue("T_OTHER_KEYS"), 11);
}

TEST_F(FirebirdTest, ParametersByPositionAndByName)
{
    C->Execute("INSERT INTO T_CODES (ID, CODE, NAME) VALUES (:Id, ?, :Name)", TDBParams { "X1" }.Set("id", 1).Set("NAME", "a ':x' text"));
    auto ds = C->Open("SELECT ID, NAME FROM T_CODES WHERE CODE = :Code AND ID = ? AND NAME <> '?:Code'", TDBParams { 1 }.Set("Code", "X1"));
    ASSERT_FALSE(ds->Eof());
    EXPECT_EQ(ds->FieldByName("NAME")->AsString(), QStringLiteral("a ':x' text"));
    EXPECT_THROW(C->Open("SELECT ID FROM T_CODES WHERE CODE = :Code"), EDBError);
    EXPECT_THROW(C->Open("SELECT ID FROM T_CODES WHERE CODE = ?"), EDBError);
    EXPECT_THROW(C->Open("SELECT ID FROM T_CODES WHERE CODE = ?", { "a", "b" }), EDBError);
    // A built statement takes named values beside its own.
    auto sel = TSQLSelectClause::New();
    sel->AddField("ID").AddFrom(std::make_shared<TSQLTableClause>("T_CODES"));
    sel->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>("CODE", ":Code"), std::make_shared<TSQLGreaterThanPredicate>("ID", TValueInteger::New(0)) }));
    EXPECT_EQ(C->Open(sel, TDBParams().Set("Code", "X1"))->Field(0)->AsInteger(), 1);
    EXPECT_THROW(C->Open(sel, TDBParams { 5 }), EDBError);
}

TEST_F(FirebirdTest, DataSetsReadForwardAndAgain)
{
    for (int i = 1; i <= 3; ++i)
        C->Execute("INSERT INTO T_CODES (ID, CODE) VALUES (?, ?)", { i, QStringLiteral("C%1").arg(i) });
    auto ds = C->Open("SELECT ID, CODE AS Alias_Code FROM T_CODES ORDER BY ID");
    EXPECT_FALSE(ds->IsEmpty());
    EXPECT_EQ(ds->FieldNames(), QStringList({ "ID", "ALIAS_CODE" }));
    EXPECT_EQ(ds->FieldByName("alias_code")->AsString(), QStringLiteral("C1"));
    EXPECT_EQ(ds->FindField("NOPE"), nullptr);
    EXPECT_THROW(ds->FieldByName("NOPE"), EDBError);
    int n = 0;
    for (; !ds->Eof(); ds->Next())
        ++n;
    EXPECT_EQ(n, 3);
    EXPECT_THROW(ds->Field(0)->AsInteger(), EDBError); // no current row
    ds->First();
    EXPECT_EQ(ds->Field(0)->AsInteger(), 1);
    ds->Close();
    EXPECT_TRUE(ds->Eof());
    EXPECT_TRUE(ds->IsEmpty());

    auto none = C->Open("SELECT ID FROM T_CODES WHERE ID < 0");
    EXPECT_TRUE(none->IsEmpty());
    EXPECT_TRUE(none->Eof());

    // Two cursors over one statement text at once.
    auto a = C->Open("SELECT ID FROM T_CODES ORDER BY ID");
    auto b = C->Open("SELECT ID FROM T_CODES ORDER BY ID");
    a->Next();
    EXPECT_EQ(a->Field(0)->AsInteger(), 2);
    EXPECT_EQ(b->Field(0)->AsInteger(), 1);
    // A closed dataset reads again while another one reads the same text.
    a->Close();
    auto c = C->Open("SELECT ID FROM T_CODES ORDER BY ID");
    a->First();
    a->Next();
    EXPECT_EQ(a->Field(0)->AsInteger(), 2);
    EXPECT_EQ(c->Field(0)->AsInteger(), 1);

    // A dataset read inside a transaction ends with it.
    auto t = C->StartTransaction();
    auto inside = C->Open("SELECT ID FROM T_CODES");
    t->Commit();
    EXPECT_TRUE(inside->Eof());
}

TEST_F(FirebirdTest, ColumnMetadataOfATable)
{
    const TFieldDefs defs = C->GetFieldDefs("t_values");
    ASSERT_EQ(defs.size(), 14u);
    struct Expect {
        const char* name;
        TFieldType type;
        int size, precision, scale;
        bool required;
    } expected[] = {
        { "ID", TFieldType::Integer, 0, 9, 0, true },
        { "D2", TFieldType::Decimal, 0, 18, 2, false },
        { "D4", TFieldType::Decimal, 0, 18, 4, false },
        { "D8", TFieldType::Decimal, 0, 18, 8, false },
        { "N61", TFieldType::Decimal, 0, 6, 1, false },
        { "SI", TFieldType::SmallInt, 0, 4, 0, false },
        { "BI", TFieldType::BigInt, 0, 18, 0, false },
        { "DT", TFieldType::Date, 0, 0, 0, false },
        { "TM", TFieldType::Time, 0, 0, 0, false },
        { "TS", TFieldType::DateTime, 0, 0, 0, false },
        { "CH", TFieldType::FixedChar, 3, 0, 0, false },
        { "VC", TFieldType::String, 20, 0, 0, false },
        { "TX", TFieldType::Memo, 0, 0, 0, false },
        { "BN", TFieldType::Blob, 0, 0, 0, false },
    };
    for (size_t i = 0; i < defs.size(); ++i) {
        const auto& e = expected[i];
        EXPECT_EQ(defs[i].Name.toStdString(), e.name);
        EXPECT_EQ(defs[i].DataType, e.type) << e.name;
        EXPECT_EQ(defs[i].Size, e.size) << e.name;
        EXPECT_EQ(defs[i].Precision, e.precision) << e.name;
        EXPECT_EQ(defs[i].Scale, e.scale) << e.name;
        EXPECT_EQ(defs[i].Required, e.required) << e.name;
    }
    EXPECT_TRUE(C->GetFieldDefs("NO_SUCH_TABLE").empty());
    // The columns of a query describe themselves the same way.
    auto ds = C->Open("SELECT D8, VC, CH FROM T_VALUES");
    EXPECT_EQ(ds->Field(0)->Def().Scale, 8);
    EXPECT_EQ(ds->Field(1)->Def().Size, 20);
    EXPECT_EQ(ds->Field(2)->DataType(), TFieldType::FixedChar);
}

// The connection keeps what it answered of a table's columns; a definition
// it runs, through ExecuteDDL or as a statement (a view made with Execute),
// makes it ask again, and a table it found no columns of is asked again.
TEST_F(FirebirdTest, ColumnDefinitionsFollowTheDefinitionsTheConnectionRuns)
{
    const auto names = [&](const char* table) {
        QStringList r;
        for (const auto& d : C->GetFieldDefs(QString::fromLatin1(table)))
            r << d.Name;
        return r.join(u',');
    };
    EXPECT_EQ(names("T_LATER"), "");
    C->ExecuteDDL("CREATE TABLE T_LATER (A INTEGER)");
    EXPECT_EQ(names("t_later"), "A");
    C->ExecuteDDL("ALTER TABLE T_LATER ADD B VARCHAR(5)");
    EXPECT_EQ(names("T_LATER"), "A,B");
    C->Execute("CREATE VIEW V_LATER AS SELECT A FROM T_LATER");
    EXPECT_EQ(names("V_LATER"), "A");
    C->Execute("DROP VIEW V_LATER");
    C->Execute("  create view V_LATER AS SELECT B, A FROM T_LATER");
    EXPECT_EQ(names("V_LATER"), "B,A");
    // A copy handed out is the caller's to change.
    TFieldDefs defs = C->GetFieldDefs("T_LATER");
    defs[0].Name = "CHANGED";
    EXPECT_EQ(names("T_LATER"), "A,B");
}

// What was read of a table may be kept while its count stands: every
// statement that may have changed its rows through this connection moves
// it (a write naming it in any spelling, a statement naming no table, a
// rollback, a definition); reads and writes of other tables leave it.
TEST_F(FirebirdTest, ATablesChangeCountMovesWithWhatMayChangeItsRows)
{
    C->ExecuteDDL("CREATE TABLE T_OTHER (ID INTEGER)");
    C->Execute("INSERT INTO T_CODES (ID, CODE) VALUES (1, 'A')");
    const auto list = [](std::initializer_list<ISQLClausePtr> clauses) {
        auto l = TSQLClauses::New();
        for (const auto& c : clauses)
            l->Add(c);
        return l;
    };
    const auto other = [](int id) -> ISQLClausePtr {
        auto insert = std::make_shared<TSQLInsertClause>(QStringLiteral("T_OTHER"));
        insert->AddParam(QStringLiteral("ID"), id);
        return insert;
    };
    const auto codes = [](int id) -> ISQLClausePtr {
        auto insert = std::make_shared<TSQLInsertClause>(QStringLiteral("T_CODES"));
        insert->AddParam(QStringLiteral("ID"), id).AddParam(QStringLiteral("CODE"), QStringLiteral("C%1").arg(id));
        return insert;
    };
    struct TCase {
        const char* Step;
        std::function<void()> Run;
        bool Moves;
    };
    const TCase cases[] = {
        { "select", [&] { C->Open("SELECT * FROM T_CODES")->Eof(); }, false },
        { "select through a prepared statement", [&] { C->Prepare("SELECT CODE FROM T_CODES WHERE ID = ?")->Open({ 1 })->Eof(); }, false },
        { "generator", [&] { C->NextValue("T_CODES"); }, false },
        { "insert into another table", [&] { C->Execute("INSERT INTO T_OTHER (ID) VALUES (1)"); }, false },
        { "update of another table", [&] { C->Execute("update t_other set ID = 2"); }, false },
        { "insert", [&] { C->Execute("INSERT INTO T_CODES (ID, CODE) VALUES (2, 'B')"); }, true },
        { "update in lower case", [&] { C->Execute("  update t_codes set CODE = 'C' WHERE ID = 2"); }, true },
        { "quoted name", [&] { C->Execute("UPDATE \"T_CODES\" SET CODE = 'D' WHERE ID = 2"); }, true },
        { "update or insert", [&] { C->Execute("UPDATE OR INSERT INTO T_CODES (ID, CODE) VALUES (3, 'E') MATCHING (ID)"); }, true },
        { "delete", [&] { C->Execute("DELETE FROM T_CODES WHERE ID = 3"); }, true },
        { "prepared insert", [&] { C->Prepare("INSERT INTO T_CODES (ID, CODE) VALUES (?, ?)")->Execute({ 4, "F" }); }, true },
        { "clause", [&] {
             auto del = std::make_shared<TSQLDeleteClause>(QStringLiteral("T_CODES"));
             del->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("ID"), TValueInteger::New(4)));
             C->Execute(del);
         }, true },
        { "a block naming no table", [&] { C->Execute("EXECUTE BLOCK AS BEGIN UPDATE T_OTHER SET ID = 3; END"); }, true },
        { "a failed write of another table", [&] { EXPECT_THROW(C->Execute("INSERT INTO T_OTHER (ID) VALUES ('x')"), EDBError); }, true },
        { "rollback of a write to another table", [&] {
             auto tx = C->StartTransaction();
             C->Execute("INSERT INTO T_OTHER (ID) VALUES (5)");
             tx->Rollback();
         }, true },
        { "definition", [&] { C->ExecuteDDL("CREATE TABLE T_THIRD (ID INTEGER)"); }, true },
        { "a list of inserts into another table", [&] { C->ExecuteAll(list({ other(10), other(11), other(12) })); }, false },
        { "a list of an update of another table", [&] { C->ExecuteAll(list({ std::make_shared<TSQLTextClause>("UPDATE T_OTHER SET ID = 6") })); }, false },
        { "a list of inserts", [&] { C->ExecuteAll(list({ other(13), codes(20), codes(21) })); }, true },
        { "a list of a written-out insert", [&] { C->ExecuteAll(list({ std::make_shared<TSQLTextClause>("INSERT INTO T_CODES (ID, CODE) VALUES (22, 'L')") })); }, true },
        { "a list with a block", [&] { C->ExecuteAll(list({ other(14), std::make_shared<TSQLTextClause>("EXECUTE BLOCK AS BEGIN UPDATE T_OTHER SET ID = 4; END") })); }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Step);
        const auto before = C->ChangeCount("t_codes");
        ASSERT_TRUE(before.has_value());
        c.Run();
        EXPECT_EQ(C->ChangeCount("T_CODES") != before, c.Moves);
    }
    // A view's rows change with its tables, which the count cannot follow.
    C->Execute("CREATE VIEW V_CODES AS SELECT CODE FROM T_CODES");
    EXPECT_FALSE(C->ChangeCount("V_CODES").has_value());
    EXPECT_FALSE(C->ChangeCount("NO_SUCH_TABLE").has_value());
}

// A column another connection adds (another user's program) is not known
// here at once, but the definitions are read again after a short while.
TEST_F(FirebirdTest, ColumnDefinitionsFollowAnotherConnectionsDefinitionsAfterAWhile)
{
    C->ExecuteDDL("CREATE TABLE T_SHARED (A INTEGER)");
    const auto names = [&] {
        QStringList r;
        for (const auto& d : C->GetFieldDefs("T_SHARED"))
            r << d.Name;
        return r.join(u',');
    };
    EXPECT_EQ(names(), "A");
    auto other = TFBDatabase::Open(Db->Params());
    other->ExecuteDDL("ALTER TABLE T_SHARED ADD B INTEGER");
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(names(), "A,B");
    other->Close();
}

TEST_F(FirebirdTest, FloatingPointColumnsAreRefused)
{
    C->ExecuteDDL("CREATE TABLE T_FLOAT (X DOUBLE PRECISION)");
    EXPECT_THROW(C->Execute("INSERT INTO T_FLOAT VALUES (?)", { 1 }), EDBError);
    C->Execute("INSERT INTO T_FLOAT VALUES (1.5)");
    auto ds = C->Open("SELECT X FROM T_FLOAT");
    EXPECT_EQ(ds->Field(0)->DataType(), TFieldType::Float);
    EXPECT_THROW(ds->Field(0)->AsString(), EDBError);
    EXPECT_THROW(ds->Field(0)->AsCurrency(), EDBError);
}

TEST_F(FirebirdTest, PreparedStatementsRunManyTimes)
{
    auto ins = C->Prepare("INSERT INTO T_CODES (ID, CODE) VALUES (?, ?)");
    for (int i = 1; i <= 50; ++i)
        EXPECT_EQ(ins->Execute({ i, QString::number(i) }), 1);
    auto sel = C->Prepare("SELECT COUNT(*) FROM T_CODES WHERE ID <= ?");
    EXPECT_EQ(sel->Open({ 10 })->Field(0)->AsInteger(), 10);
    auto held = sel->Open({ 20 });
    EXPECT_EQ(sel->Open({ 30 })->Field(0)->AsInteger(), 30);
    EXPECT_EQ(held->Field(0)->AsInteger(), 20);
    EXPECT_EQ(C->Execute("DELETE FROM T_CODES WHERE ID > ?", { 40 }), 10);
    EXPECT_THROW(ins->Open({ 1, "x" }), EDBError);
    EXPECT_THROW(C->Execute("SELECT * FROM T_CODES"), EDBError);
    EXPECT_THROW(C->Execute("INSERT INTO NO_TABLE VALUES (1)"), EDBError);
    C->Close();
    EXPECT_FALSE(C->Connected());
    EXPECT_THROW(ins->Execute({ 99, "x" }), EDBError);
    EXPECT_THROW(C->Open("SELECT 1 FROM RDB$DATABASE"), EDBError);
}

// A list goes in its order however its inserts are grouped into blocks
// (through a server; embedded, rows go one at a time):
// runs of one shape of every length around a block's size, an update that
// sees only the rows before it, a shape with a blob (rows one at a time),
// every kind of value read back as written. A block is compiled once and
// writes every shorter run after it: the runs of 2, 3, 31 and 63 rows each
// need a larger one than before, and nothing after them does.
TEST_F(FirebirdTest, AListOfStatementsIsWrittenInOrderWithRunsOfInsertsInBlocks)
{
    const auto shape = std::make_shared<const TSQLInsertShape>(
        "T_VALUES", QStringList { "ID", "D2", "D4", "N61", "SI", "BI", "DT", "TM", "TS", "CH", "VC" });
    const auto blobShape = std::make_shared<const TSQLInsertShape>("T_VALUES", QStringList { "ID", "TX" });
    auto row = [&](int id) {
        auto i = TSQLInsertClause::New(shape);
        i->AddParam(id).AddParam(Currency::FromRaw(id * 100 + 100)).AddParam(Currency::FromRaw(-id)).AddParam(TBcd::Parse(u"12.5"));
        i->AddParam(id % 300).AddParam(int64_t(id) * 1000000007).AddParam(TDateTime::EncodeDate(2024, 3, 1 + id % 28));
        i->AddParam(TDateTime::FromMs(int64_t(id % 86400) * 1000)).AddParam(TDateTime::EncodeDateTime(2024, 1, 1 + id / 1440, id / 60 % 24, id % 60, 0));
        i->AddParam(QStringLiteral("é%1").arg(id % 10)).AddParam(QStringLiteral("ジ%1").arg(id));
        return i;
    };
    const int runs[] = { 1, 2, 3, 31, 63, 64, 65, 130, 1 };
    const auto list = TSQLClauses::New();
    int id = 0;
    std::vector<int> seenUpTo;
    for (const int n : runs) {
        for (int k = 0; k < n; ++k)
            list->Add(row(++id));
        // Marks every row written so far: a row of a later run must not be.
        auto update = std::make_shared<TSQLUpdateClause>("T_VALUES");
        update->AddValue("SI", TValueInteger::New(-1));
        update->SetWhere(std::make_shared<TSQLLessThanOrEqualsPredicate>("ID", TValueInteger::New(id)));
        list->Add(update);
        seenUpTo.push_back(id);
    }
    for (int k = 0; k < 3; ++k) {
        auto b = TSQLInsertClause::New(blobShape);
        b->AddParam(++id).AddParam(QString(5000 + k, u'b'));
        list->Add(b);
    }
    const int total = id;
    C->ExecuteAll(list);
    EXPECT_FALSE(C->InTransaction());
    ASSERT_EQ(Count("T_VALUES"), total);
    auto ds = C->Open("SELECT ID, D2, D4, N61, SI, BI, DT, TM, TS, CH, VC, TX FROM T_VALUES ORDER BY ID");
    for (int i = 1; i <= total; ++i, ds->Next()) {
        ASSERT_FALSE(ds->Eof());
        ASSERT_EQ(ds->Field(0)->AsInteger(), i);
        if (i > total - 3) {
            EXPECT_EQ(ds->Field(11)->AsString().size(), 5000 + (i - (total - 2)));
            continue;
        }
        const auto expected = row(i);
        const TSQLStatement s = RenderSQL(expected);
        for (int c = 1; c <= 10; ++c) {
            if (c == 4)
                continue; // SI: marked by the updates
            EXPECT_EQ(ds->Field(c)->AsString(), TVariant(s.Params[size_t(c)]).AsString()) << "row " << i << " column " << c;
        }
        EXPECT_EQ(ds->Field(4)->AsInteger(), -1) << "row " << i;
    }
    // Each update saw exactly the rows before it: the next run's first row
    // was written after it, so the last update is the only one that reached it.
    EXPECT_EQ(C->Open("SELECT COUNT(*) FROM T_VALUES WHERE SI = -1")->Field(0)->AsInteger(), seenUpTo.back());
    if (!TTestServer::Name().isEmpty()) {
        EXPECT_EQ(C->Open("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION "
                          "AND MON$SQL_TEXT STARTING WITH 'EXECUTE BLOCK (P0 '")
                      ->Field(0)
                      ->AsInteger(),
            4);
    }
}

// Rows laid out on other threads and keyed afterwards are written as their
// statements would write them, in the caller's transaction, and move the
// table's change count (through a server in blocks of rows, 200 rows going
// as three blocks of 64 and the last 8 through the same block); a value the statement would refuse is
// refused by the layout too, and an insert a message cannot carry (a blob, a
// select) has no layout.
TEST_F(FirebirdTest, RowsLaidOutOnOtherThreadsAreWrittenAsTheirStatementsWouldBe)
{
    const auto shape = std::make_shared<const TSQLInsertShape>(
        "T_VALUES", QStringList { "ID", "D2", "D4", "N61", "SI", "BI", "DT", "TM", "TS", "CH", "VC" });
    auto row = [&](int id, int value) {
        auto i = TSQLInsertClause::New(shape);
        i->AddParam(id).AddParam(Currency::FromRaw(value * 100 + 100)).AddParam(Currency::FromRaw(-value)).AddParam(TBcd::Parse(u"12.5"));
        i->AddParam(value % 300).AddParam(int64_t(value) * 1000000007).AddParam(TDateTime::EncodeDate(2024, 3, 1 + value % 28));
        i->AddParam(TDateTime::FromMs(int64_t(value % 86400) * 1000)).AddParam(TDateTime::EncodeDateTime(2024, 1, 1, value / 60 % 24, value % 60, 0));
        i->AddParam(QStringLiteral("é%1").arg(value % 10)).AddParam(QStringLiteral("ジ%1").arg(value));
        return i;
    };
    const auto laidOut = Supports<IDBLaidOutInserts>(C);
    ASSERT_TRUE(laidOut);
    const IDBInsertLayoutPtr layout = laidOut->InsertLayout(RenderSQL(row(0, 1)));
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->Table(), u"T_VALUES");
    EXPECT_EQ(layout->Mark("id"), 0);
    EXPECT_EQ(layout->Mark("VC"), 10);
    EXPECT_EQ(layout->Mark("TX"), -1);
    EXPECT_EQ(layout->Length() % 8, 0u);

    // Packed on two threads, each its own rows; every other row with
    // nulls in place of its texts and dates.
    constexpr int kRows = 200;
    std::vector<std::vector<unsigned char>> packed(kRows);
    auto rowOf = [&](int id, int i) {
        auto r = row(id, i + 1);
        if (i % 2) {
            r->SetValue("VC", TValueString::New(QString()));
            r->SetValue("DT", TValueDate::New(TDateTime()));
        }
        return r;
    };
    std::vector<QString> failures(2);
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([&, t] {
            for (int i = t; i < kRows; i += 2)
                if (!layout->Encode(RenderSQL(rowOf(0, i)).Params, packed[size_t(i)]))
                    failures[size_t(t)] = QStringLiteral("row %1 refused").arg(i + 1);
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(failures, std::vector<QString>(2));
    std::vector<std::vector<uint64_t>> messages(kRows, std::vector<uint64_t>(layout->Length() / 8, 0xA5A5A5A5A5A5A5A5));
    std::vector<const unsigned char*> rows;
    for (int i = 0; i < kRows; ++i) {
        auto* message = reinterpret_cast<unsigned char*>(messages[size_t(i)].data());
        EXPECT_EQ(layout->Unpack(packed[size_t(i)].data(), message), packed[size_t(i)].size());
        EXPECT_LT(packed[size_t(i)].size(), layout->Length() / 2);
        layout->SetKey(message, 0, 1000 + i);
        rows.push_back(message);
    }
    EXPECT_THROW(layout->SetKey(reinterpret_cast<unsigned char*>(messages[0].data()), 0, int64_t(1) << 40), EDBError);
    const auto changes = C->ChangeCount("T_VALUES");
    const IDBTransactionPtr tx = C->StartTransaction();
    laidOut->ExecuteLaidOut(*layout, rows.data(), rows.size());
    EXPECT_EQ(Count("T_VALUES"), kRows);
    tx->Rollback();
    EXPECT_EQ(Count("T_VALUES"), 0);
    laidOut->ExecuteLaidOut(*layout, rows.data(), rows.size());
    EXPECT_NE(C->ChangeCount("T_VALUES"), changes);
    auto ds = C->Open("SELECT ID, D2, D4, N61, SI, BI, DT, TM, TS, CH, VC FROM T_VALUES ORDER BY ID");
    for (int i = 0; i < kRows; ++i, ds->Next()) {
        ASSERT_FALSE(ds->Eof());
        const TSQLStatement s = RenderSQL(rowOf(1000 + i, i));
        EXPECT_EQ(ds->Field(6)->IsNull(), i % 2 == 1) << "row " << i;
        for (int c = 0; c <= 10; ++c)
            if (c != 6 || i % 2 == 0) {
                EXPECT_EQ(ds->Field(c)->AsString(), TVariant(s.Params[size_t(c)]).AsString()) << "row " << i << " column " << c;
            }
    }

    // Refused where the statement refuses, which says why.
    std::vector<unsigned char> refusedRow;
    const std::function<void(TSQLInsertClause&)> refused[] = { [](TSQLInsertClause& i) { i.SetValue("D2", TValueBCD::New(TBcd::Parse(u"0.001"))); },
        [](TSQLInsertClause& i) { i.SetValue("VC", TValueString::New(QString(21, u'x'))); } };
    for (const auto& bad : refused) {
        const auto r = row(5000, 1);
        bad(*r);
        EXPECT_FALSE(layout->Encode(RenderSQL(r).Params, refusedRow));
        EXPECT_TRUE(refusedRow.empty());
        EXPECT_THROW(C->Execute(r), EDBError);
    }
    const auto blobShape = std::make_shared<const TSQLInsertShape>("T_VALUES", QStringList { "ID", "TX" });
    auto blob = TSQLInsertClause::New(blobShape);
    blob->AddParam(1).AddParam(QStringLiteral("text"));
    EXPECT_FALSE(laidOut->InsertLayout(RenderSQL(blob)));
    EXPECT_FALSE(laidOut->InsertLayout({ QStringLiteral("INSERT INTO T_CODES (ID, CODE) SELECT ID, ? FROM T_VALUES"), { TVariant(QStringLiteral("x")) } }));
}

// A row that fails fails the list: a value the column cannot take is refused
// naming the column (also inside a block), a duplicate key is a unique
// violation, and nothing of the list stays, in its own transaction or in
// the caller's rolled back.
TEST_F(FirebirdTest, AFailingRowOfAListFailsAllOfIt)
{
    const auto shape = std::make_shared<const TSQLInsertShape>("T_CODES", QStringList { "ID", "CODE" });
    auto listWith = [&](int bad, const QString& badCode) {
        const auto list = TSQLClauses::New();
        for (int i = 1; i <= 100; ++i) {
            auto r = TSQLInsertClause::New(shape);
            r->AddParam(i).AddParam(i == bad ? badCode : QStringLiteral("C%1").arg(i));
            list->Add(r);
        }
        return list;
    };
    struct Case {
        int bad;
        QString code;
        bool unique;
    } cases[] = {
        { 1, QString(21, u'x'), false }, { 40, QString(21, u'x'), false }, { 100, QString(21, u'x'), false },
        { 30, QStringLiteral("C7"), true }, { 99, QStringLiteral("C98"), true },
    };
    for (const Case& c : cases) {
        for (const bool callers : { false, true }) {
            const QString what = QStringLiteral("row %1, %2").arg(c.bad).arg(callers ? "caller's transaction" : "own transaction");
            try {
                const IDBTransactionPtr tx = callers ? C->StartTransaction() : nullptr;
                C->ExecuteAll(listWith(c.bad, c.code));
                ADD_FAILURE() << "the list was written: " << what.toStdString();
            } catch (const EDBError& e) {
                if (c.unique)
                    EXPECT_TRUE(e.IsUniqueViolation()) << what.toStdString() << ": " << e.what();
                else
                    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Column T_CODES.CODE: "))) << what.toStdString() << ": " << e.what();
            }
            EXPECT_FALSE(C->InTransaction());
            EXPECT_EQ(Count("T_CODES"), 0) << what.toStdString();
        }
    }
    // The same connection writes a sound list afterwards.
    C->ExecuteAll(listWith(0, QString()));
    EXPECT_EQ(Count("T_CODES"), 100);
}

TEST(FirebirdFiles, MissingForeignAndExistingFilesGiveClearErrors)
{
    TTestDatabase db;
    db.Connection->Close();
    const QString missing = TTestServer::DatabaseName(db.Folder() + QStringLiteral("/missing.fdb"));
    const QString junk = TTestServer::DatabaseName(db.Folder() + QStringLiteral("/junk.fdb"));
    {
        QFile f(db.Folder() + QStringLiteral("/junk.fdb"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(200000, 'x'));
    }
    const QString empty = TTestServer::DatabaseName(db.Folder() + QStringLiteral("/empty.fdb"));
    QFile(db.Folder() + QStringLiteral("/empty.fdb")).open(QIODevice::WriteOnly);

    for (const QString& path : { missing, junk, empty, TTestServer::DatabaseName(db.Folder()) }) {
        try {
            TFBDatabase::Open(TDBConnectionParams::FromSettings(path));
            ADD_FAILURE() << "opened " << path.toStdString();
        } catch (const EDBError& e) {
            EXPECT_TRUE(e.Message().contains(path)) << e.what();
        }
    }
    try {
        TFBDatabase::Create(TDBConnectionParams::FromSettings(junk));
        ADD_FAILURE() << "overwrote a file";
    } catch (const EDBError& e) {
        EXPECT_TRUE(e.Message().contains(junk)) << e.what();
    }
    EXPECT_EQ(QFile(db.Folder() + QStringLiteral("/junk.fdb")).size(), 200000);
    // The real database still opens.
    EXPECT_TRUE(TFBDatabase::Open(db.Params())->Connected());
}

// A company file keeps every commit on the disk; only a throwaway database
// made with the switch off may leave it to the system's cache.
TEST(FirebirdFiles, ForcedWritesStayOnUnlessSwitchedOff)
{
    QTemporaryDir dir;
    for (const bool forced : { true, false }) {
        TDBConnectionParams p = TDBConnectionParams::FromSettings(
            TTestServer::DatabaseName(dir.filePath(forced ? QStringLiteral("company.fdb") : QStringLiteral("throwaway.fdb"))));
        if (!forced)
            p.ForcedWrites = false;
        auto c = TFBDatabase::Create(p);
        auto q = c->Open("SELECT MON$FORCED_WRITES FROM MON$DATABASE");
        ASSERT_FALSE(q->Eof());
        EXPECT_EQ(q->Field(0)->AsInteger(), forced ? 1 : 0) << (forced ? "default" : "switched off");
        q->Close();
        c->Close();
        // The switch is the file's: it holds when the database is opened again.
        c = TFBDatabase::Open(TDBConnectionParams::FromSettings(p.Database));
        q = c->Open("SELECT MON$FORCED_WRITES FROM MON$DATABASE");
        EXPECT_EQ(q->Field(0)->AsInteger(), forced ? 1 : 0);
    }
}

// A company file opened in-process by one program is locked against every
// other program; the second one is told so in plain words and pointed to the
// server, not given the engine's lock error.
TEST(FirebirdFiles, AFileOpenInAnotherProgramIsRefusedPlainly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("company.fdb"));
    auto held = TFBDatabase::Create(TDBConnectionParams::FromSettings(path));

    TTestChild other({ QStringLiteral("--open-database"), path });
    EXPECT_EQ(other.Wait(), 3) << other.Output().toStdString();
    const QString message = other.Output();
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("open in another program"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Firebird server"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("host:/path"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("engine instance"))) << message.toStdString();

    // Once the first program lets go, the other one opens it.
    held->Close();
    TTestChild later({ QStringLiteral("--open-database"), path });
    EXPECT_EQ(later.Wait(), 0) << later.Output().toStdString();
}

// The embedded engine's lock folder is this user's alone, or nothing.
TEST(FirebirdFiles, TheLockFolderIsTheUsersOwnOrRefused)
{
    const auto mode = [](const QString& path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    QTemporaryDir runtime, temp;
    const QString inTemp = temp.filePath(QStringLiteral("tessaly-firebird-%1").arg(::getuid()));

    // The runtime folder first; made private.
    EXPECT_EQ(TFBDatabase::EmbeddedLockFolder(runtime.path(), temp.path()), runtime.filePath("tessaly-firebird"));
    EXPECT_EQ(mode(runtime.filePath("tessaly-firebird")), 0700);
    // Without one (or a relative or missing one), the temporary folder.
    for (const QString& none : { QString(), QStringLiteral("run/user"), temp.filePath("missing") })
        EXPECT_EQ(TFBDatabase::EmbeddedLockFolder(none, temp.path()), inTemp);
    EXPECT_EQ(mode(inTemp), 0700);
    // An own folder left open is closed again.
    ::chmod(QFile::encodeName(inTemp).constData(), 0777);
    EXPECT_EQ(TFBDatabase::EmbeddedLockFolder(QString(), temp.path()), inTemp);
    EXPECT_EQ(mode(inTemp), 0700);

    // A symbolic link planted under the name is refused, its target untouched.
    QDir(inTemp).removeRecursively();
    QTemporaryDir elsewhere;
    ::chmod(QFile::encodeName(elsewhere.path()).constData(), 0755);
    ASSERT_TRUE(QFile::link(elsewhere.path(), inTemp));
    EXPECT_THROW(TFBDatabase::EmbeddedLockFolder(QString(), temp.path()), EDBError);
    EXPECT_EQ(mode(elsewhere.path()), 0755);
    QFile::remove(inTemp);
    // A file under the name is no folder.
    QFile(inTemp).open(QIODevice::WriteOnly);
    try {
        TFBDatabase::EmbeddedLockFolder(QString(), temp.path());
        ADD_FAILURE() << "a file taken as the lock folder";
    } catch (const EDBError& e) {
        EXPECT_TRUE(e.Message().contains(inTemp)) << e.what();
    }
    QFile::remove(inTemp);
    // Another account's folder (only root can make one here).
    if (::geteuid() == 0) {
        ASSERT_TRUE(QDir().mkdir(inTemp));
        ASSERT_EQ(::chown(QFile::encodeName(inTemp).constData(), 4242, 4242), 0);
        EXPECT_THROW(TFBDatabase::EmbeddedLockFolder(QString(), temp.path()), EDBError);
    }
}

TEST(FirebirdSettings, ServerAndEmbeddedNames)
{
    struct {
        const char* name;
        bool embedded;
    } cases[] = {
        { "/data/acme.fdb", true },
        { "acme.fdb", true },
        { "/data/odd:name.fdb", true },
        { "server:/data/acme.fdb", false },
        { "server/3051:/data/acme.fdb", false },
        { "10.0.0.5:C:/data/acme.fdb", false },
        { "inet://server/data/acme.fdb", false },
    };
    for (const auto& c : cases) {
        TDBConnectionParams p;
        p.Database = QString::fromLatin1(c.name);
        EXPECT_EQ(p.IsEmbedded(), c.embedded) << c.name;
    }
    EXPECT_EQ(TDBConnectionParams::DefaultSetting("UserName"), QStringLiteral("TESSALY"));
    EXPECT_TRUE(TDBConnectionParams::DefaultSetting("Password").isEmpty());
    // The run's own account (a test server's) comes back afterwards.
    const auto keep = [](const char* name) { return std::make_pair(qEnvironmentVariableIsSet(name), qgetenv(name)); };
    const auto user = keep("TESSALY_DB_USER"), password = keep("TESSALY_DB_PASSWORD");
    qputenv("TESSALY_DB_USER", "PAYROLL");
    qputenv("TESSALY_DB_PASSWORD", "from-environment");
    const auto p = TDBConnectionParams::FromSettings("/x.fdb");
    for (const auto& [name, was] : { std::make_pair("TESSALY_DB_USER", user), std::make_pair("TESSALY_DB_PASSWORD", password) }) {
        if (was.first)
            qputenv(name, was.second);
        else
            qunsetenv(name);
    }
    EXPECT_EQ(p.UserName, QStringLiteral("PAYROLL"));
    EXPECT_EQ(p.Password, QStringLiteral("from-environment"));
}

} // namespace

// The program run as a second process: "--open-database <path>" opens the
// database and answers 0, or writes the refusal and answers 3;
// "--kill-restore <locks> <settings> <backup> <database> <step>" restores the
// backup and ends at the first step that holds the text; "--kill-backup
// <locks> <database> <file> <step> <settings>" backs the database up and ends at the
// step ("progress": at the first bytes written). Both are killed inside the
// engine: they keep its lock files in a folder of their own (<locks>), so
// that what they leave held blocks nobody.
int main(int argc, char** argv)
{
    if (argc == 7 && std::string_view(argv[1]) == "--kill-restore") {
        qputenv("FIREBIRD_LOCK", argv[2]);
        ++argv;
        TAppSettings::SetFile(QString::fromUtf8(argv[2]));
        const QString at = QString::fromUtf8(argv[5]);
        TFBServiceSteps::Set([at](const QString& step) {
            if (step.contains(at))
                ::raise(SIGKILL);
        });
        TFBDatabase::Restore(QString::fromUtf8(argv[3]), TTestServer::Throwaway(QString::fromUtf8(argv[4])));
        return 0;
    }
    if (argc == 7 && std::string_view(argv[1]) == "--kill-backup") {
        qputenv("FIREBIRD_LOCK", argv[2]);
        ++argv;
        TAppSettings::SetFile(QString::fromUtf8(argv[5]));
        const QString at = QString::fromUtf8(argv[4]);
        TFBServiceSteps::Set([at](const QString& step) {
            if (step == at)
                ::raise(SIGKILL);
        });
        TFBDatabase::Backup(TTestServer::Throwaway(QString::fromUtf8(argv[2])), QString::fromUtf8(argv[3]), [&](qint64) {
            if (at == u"progress")
                ::raise(SIGKILL);
        });
        return 0;
    }
    if (argc == 3 && std::string_view(argv[1]) == "--open-database") {
        try {
            TFBDatabase::Open(TDBConnectionParams::FromSettings(QString::fromUtf8(argv[2])))->Close();
            return 0;
        } catch (const std::exception& e) {
            std::fputs(e.what(), stdout);
            return 3;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
