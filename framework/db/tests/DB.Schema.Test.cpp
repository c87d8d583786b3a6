/*
 * Builds schema descriptions by hand, applies them to throwaway Firebird databases and checks what
 * is read back, compared, found and removed. The database tests share one pattern: Sample() is
 * applied with TSchemaDDL::Apply, the test then alters either the description or the database, and
 * the reader or the finders must name exactly that change. Two of them go on to remove what was
 * found, so they add their own objects after Apply, call Find before Remove, and check what Remove
 * hands back as left. The last test needs no database, as it looks only at the DDL text and the
 * errors raised while making it. Tests share no state, since each one makes its own database and
 * description.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DB.Schema.h"
#include "DB.Schema.Tables.h"
#include "DB.TestDatabase.h"

namespace {

// Arguments are positional, so a decimal has to pass the length and notNull before its precision:
// Col("Rate", TSchemaType::Decimal, 0, false, 18, 8) gives DECIMAL(18,8). Utf8 is not set here and
// keeps the default of TSchemaColumn; a caller that wants another value changes it on the result.
TSchemaColumn Col(const char* name, TSchemaType type, int length = 0, bool notNull = false, int precision = 0, int scale = 0)
{
    TSchemaColumn c;
    c.Name = QString::fromLatin1(name);
    c.Type = type;
    c.Length = length;
    c.NotNull = notNull;
    c.Precision = precision;
    c.Scale = scale;
    return c;
}

// The tests reach into this description by position: Columns[2] is Position, Columns[3] is Rate,
// Indexes[1] is the index that is not unique and Views[0] is V_SAMPLE. Add new columns, indexes or
// views at the end, or those tests will look at the wrong member.
TSchema Sample()
{
    TSchema s;
    TSchemaTable t;
    t.Name = "PR_Sample";
    t.PrimaryKey = "AutoKey";
    t.Columns = { Col("AutoKey", TSchemaType::BigInt, 0, true), Col("Code", TSchemaType::VarChar, 20, true),
        Col("Position", TSchemaType::Integer), Col("Rate", TSchemaType::Decimal, 0, false, 18, 8),
        Col("Kind", TSchemaType::Char, 2), Col("Start", TSchemaType::Time), Col("Stamp", TSchemaType::TimeStamp),
        Col("Day", TSchemaType::Date), Col("Flag", TSchemaType::SmallInt), Col("Data", TSchemaType::Blob), Col("RowVer", TSchemaType::Integer) };
    // The one column with Utf8 turned off. Its DDL must then be a bare VARCHAR(64) with no
    // character set after it, which the first test checks by looking for the comma directly behind
    // the type.
    TSchemaColumn plain = Col("ApiKey", TSchemaType::VarChar, 64);
    plain.Utf8 = false;
    t.Columns.push_back(plain);
    s.Tables.push_back(t);
    s.Indexes.push_back({ "PR_SAMPLE_IDX", "PR_Sample", true, { "Code" } });
    s.Indexes.push_back({ "PR_SAMPLE_IDX2", "PR_Sample", false, { "Kind", "Day" } });
    // POSITION is quoted in the select because it is a reserved word. The text ">= 0" is also what
    // the first test replaces to make the view differ, so changing it here would leave that
    // replacement without effect.
    s.Views.push_back({ "V_SAMPLE", { "AUTOKEY", "CODE", "POSITION" }, "SELECT AutoKey, Code, \"POSITION\" FROM PR_Sample WHERE RowVer >= 0", {} });
    s.Generators = QStringList { "PR_Sample", "PR_SAMPLE_X" };
    return s;
}

// A described schema becomes the database's schema, read back from the
// database's own catalogue; a reserved word as a column name is quoted.
TEST(Schema, DescriptionAppliedAndReadBack)
{
    TTestDatabase db;
    const TSchema described = Sample();
    // The first 61 characters end right after "Code VARCHAR", so the check covers the table name
    // as written, the key's type and its NOT NULL, but not the length or character set of Code.
    EXPECT_EQ(TSchemaDDL::CreateTable(described.Tables[0]).left(61).toStdString(),
        "CREATE TABLE PR_Sample (AutoKey BIGINT NOT NULL, Code VARCHAR");
    EXPECT_TRUE(TSchemaDDL::CreateTable(described.Tables[0]).contains(QStringLiteral("\"POSITION\" INTEGER")));
    EXPECT_TRUE(TSchemaDDL::CreateTable(described.Tables[0]).contains(QStringLiteral("ApiKey VARCHAR(64),")));
    TSchemaDDL::Apply(db.Connection, described);

    const TSchema read = TSchemaReader::Read(db.Connection);
    // The description says Position and AutoKey while the catalogue gives POSITION and AUTOKEY, as
    // the checks below show. An empty list here therefore also proves that names are compared
    // without regard to case.
    EXPECT_EQ(TSchemaReader::Differences(described, read), QStringList());
    // This has to be an ASSERT, as the next lines index Tables[0] and would read past the end of
    // an empty list.
    ASSERT_EQ(read.Tables.size(), 1u);
    EXPECT_EQ(read.Tables[0].Columns[2].Name, QStringLiteral("POSITION"));
    EXPECT_EQ(read.Tables[0].PrimaryKey, QStringLiteral("AUTOKEY"));

    // A departure is named.
    TSchema other = described;
    // Four separate edits follow, to a column's scale, an index's uniqueness, the generators and a
    // view's select, and each must give one line, hence the size of 4 below.
    other.Tables[0].Columns[3].Scale = 2;
    other.Indexes[1].Unique = true;
    other.Generators << "PT_TRANS_GP";
    other.Views[0].Select.replace(QStringLiteral(">= 0"), QStringLiteral("> 0"));
    const QStringList diff = TSchemaReader::Differences(other, read);
    EXPECT_EQ(diff.size(), 4) << diff.join(u'\n').toStdString();
    // The line quotes the select the database holds, with ">= 0", and not the edited description
    // with "> 0".
    EXPECT_TRUE(diff.join(u'\n').contains(QStringLiteral("view V_SAMPLE selects SELECT AutoKey, Code, \"POSITION\" FROM PR_Sample WHERE RowVer >= 0")));
    // The type found in the database comes first and the described one after it: 18,8 was applied,
    // 18,2 is the edit made above.
    EXPECT_TRUE(diff.join(u'\n').contains(QStringLiteral("PR_Sample.Rate: DECIMAL(18,8), described DECIMAL(18,2)")));
}

// The code a database holds: each kind read back by name, named by the
// comparison, and removed in the order its dependencies allow, whatever its
// name holds, with the domains of its own no column stands on; a view the
// caller keeps stays, and so does the code it calls, which is answered.
TEST(Schema, CodeTheSchemaDoesNotMakeIsNamedAndRemoved)
{
    TTestDatabase db;
    const TSchema described = Sample();
    TSchemaDDL::Apply(db.Connection, described);
    // The statements run from top to bottom, so an entry may only use what stands above it:
    // P_OUTER calls P_INNER, D_LEFT and CK_RATE call F_ONE, and P_TYPED takes a D_PARAM. The code
    // beside each one is its kind, its name and, for a trigger or a check, its table. An empty
    // code marks a statement that adds nothing to the expected list: the package body belongs to
    // PK, and V_KEEP is the view the caller keeps.
    const struct {
        const char* ddl;
        TSchemaCode code;
    } made[] = {
        { "CREATE PROCEDURE P_INNER AS BEGIN END", { "procedure", "P_INNER", "" } },
        { "CREATE PROCEDURE P_OUTER AS BEGIN EXECUTE PROCEDURE P_INNER; END", { "procedure", "P_OUTER", "" } },
        { "CREATE FUNCTION F_ONE RETURNS INTEGER AS BEGIN RETURN 1; END", { "function", "F_ONE", "" } },
        { "CREATE FUNCTION F_KEPT RETURNS INTEGER AS BEGIN RETURN 2; END", { "function", "F_KEPT", "" } },
        // A domain no column stands on (a removal cut off after it moved the
        // column off it), its check calling code; one a procedure's
        // parameter stands on.
        { "CREATE DOMAIN D_LEFT INTEGER CHECK (VALUE <> F_ONE())", { "domain", "D_LEFT", "" } },
        { "CREATE DOMAIN D_PARAM VARCHAR(10)", { "domain", "D_PARAM", "" } },
        { "CREATE PROCEDURE P_TYPED (X D_PARAM) AS BEGIN END", { "procedure", "P_TYPED", "" } },
        { "DECLARE EXTERNAL FUNCTION F_LIB INTEGER RETURNS INTEGER BY VALUE ENTRY_POINT 'abs' MODULE_NAME 'ib_udf'", { "external function", "F_LIB", "" } },
        { "CREATE PACKAGE PK AS BEGIN PROCEDURE PP; END", { "package", "PK", "" } },
        { "CREATE PACKAGE BODY PK AS BEGIN PROCEDURE PP AS BEGIN END END", {} },
        { "CREATE TRIGGER T_CONNECT ON CONNECT AS BEGIN EXECUTE PROCEDURE P_OUTER; END", { "trigger", "T_CONNECT", "" } },
        { "CREATE TRIGGER \"it's \"\"odd\"\"\" FOR PR_Sample BEFORE INSERT OR UPDATE AS BEGIN NEW.Code = 'x'; END", { "trigger", "it's \"odd\"", "PR_SAMPLE" } },
        { "ALTER TABLE PR_Sample ADD CONSTRAINT CK_RATE CHECK (Rate > F_ONE())", { "check", "CK_RATE", "PR_SAMPLE" } },
        { "CREATE VIEW V_OVER AS SELECT X FROM (SELECT F_ONE() AS X FROM RDB$DATABASE)", { "view", "V_OVER", "" } },
        { "CREATE VIEW V_KEEP AS SELECT AutoKey FROM PR_Sample", {} },
    };
    std::vector<TSchemaCode> foreign;
    for (const auto& m : made) {
        db.Connection->ExecuteDDL(QString::fromLatin1(m.ddl));
        if (!m.code.Name.isEmpty())
            foreign.push_back(m.code);
    }
    // Takes its list by value and sorts the copy, so that lists can be compared whatever order
    // they came in, while found itself still goes to Remove in the order Find gave it.
    const auto sorted = [](std::vector<TSchemaCode> list) {
        std::sort(list.begin(), list.end(), [](const TSchemaCode& a, const TSchemaCode& b) { return a.Text() < b.Text(); });
        return list;
    };
    const TSchema read = TSchemaReader::Read(db.Connection);
    std::vector<TSchemaCode> code = foreign;
    // The reader's Code list carries neither views nor domains, so they are taken out of the
    // expectation here. Find does report them, which is why the later comparison uses the whole of
    // foreign.
    std::erase_if(code, [](const TSchemaCode& c) { return c.Kind == u"view" || c.Kind == u"domain"; });
    EXPECT_EQ(TSchemaForeign::Names(sorted(read.Code)), TSchemaForeign::Names(sorted(code)));
    const QStringList diff = TSchemaReader::Differences(described, read);
    // Each text must equal a whole line of the list, not just part of one. V_KEEP is among them
    // because Differences knows nothing of what a caller keeps.
    for (const char* line : { "trigger it's \"odd\" on PR_SAMPLE is not described", "procedure P_OUTER is not described", "package PK is not described",
             "external function F_LIB is not described", "check CK_RATE on PR_SAMPLE is not described", "view V_OVER is not described",
             "view V_KEEP is not described" })
        EXPECT_TRUE(diff.contains(QString::fromLatin1(line))) << line << "\n" << diff.join(u'\n').toStdString();

    // Code the caller keeps is not found.
    const std::vector<TSchemaCode> triggerKept = TSchemaForeign::Find(
        db.Connection, described, [](const TSchemaCode& o) { return o.Kind == u"view" ? o.Name == u"V_KEEP" : o.Kind == u"trigger"; });
    // The filter answers true for what is to be kept. Of the 13 entries in foreign two are
    // triggers, so 11 must be found: 11 + 2 = 13. V_KEEP was never in foreign and does not count.
    EXPECT_EQ(triggerKept.size() + size_t(std::count_if(foreign.begin(), foreign.end(), [](const TSchemaCode& o) { return o.Kind == u"trigger"; })),
        foreign.size());
    EXPECT_TRUE(std::none_of(triggerKept.begin(), triggerKept.end(), [](const TSchemaCode& o) { return o.Kind == u"trigger"; }));

    // F_KEPT stays with the view that calls it.
    db.Connection->ExecuteDDL(QStringLiteral("RECREATE VIEW V_KEEP AS SELECT AutoKey, F_KEPT() AS K FROM PR_Sample"));
    // Only the view is kept by this filter, not the function it calls. Find therefore still lists
    // F_KEPT, and it is Remove that has to leave it in place and return it.
    const auto keep = [](const TSchemaCode& o) { return o.Kind == u"view" && o.Name == u"V_KEEP"; };
    const std::vector<TSchemaCode> found = TSchemaForeign::Find(db.Connection, described, keep);
    EXPECT_EQ(TSchemaForeign::Names(sorted(found)), TSchemaForeign::Names(sorted(foreign)));
    const std::vector<TSchemaCode> left = TSchemaForeign::Remove(db.Connection, found);
    EXPECT_EQ(TSchemaForeign::Names(left), QStringLiteral("function F_KEPT"));
    EXPECT_EQ(TSchemaForeign::Names(TSchemaReader::ReadCode(db.Connection)), QStringLiteral("function F_KEPT"));
    // The schema's own view and the kept one are there; the table takes a
    // row its trigger and its check would have changed or refused.
    EXPECT_EQ(TSchemaReader::Differences(described, TSchemaReader::Read(db.Connection)),
        (QStringList { "view V_KEEP is not described", "function F_KEPT is not described" }));
    // With CK_RATE still there this row would be refused, as F_ONE() gives 1 and 0 > 1 is false.
    // With the trigger still there Code would read 'x' in place of 'A'.
    db.Connection->Execute(QStringLiteral("INSERT INTO PR_Sample (AutoKey, Code, Rate) VALUES (1, 'A', 0)"));
    EXPECT_EQ(db.Connection->Open(QStringLiteral("SELECT Code FROM PR_Sample"))->Field(0)->AsString(), QStringLiteral("A"));
}

// What a table holds that would run the database's own code as its rows are
// read or written is found from the catalogue alone, and nothing of it runs
// as it is found and removed (the code it calls steps a series at every
// call): each kind named, what holds no value of a row removed, the column's
// values and type kept; a described column computed by code and a described
// table that is a view stay for the caller to refuse.
TEST(Schema, CodeInTheTablesIsFoundFromTheCatalogueAndRemovedWithoutRunning)
{
    TTestDatabase db;
    TSchema described = Sample();
    TSchemaTable other;
    other.Name = "PR_Other";
    other.PrimaryKey = "AutoKey";
    other.Columns = { Col("AutoKey", TSchemaType::BigInt, 0, true) };
    described.Tables.push_back(other);
    TSchema made = described;
    // PR_Other is described but not created, which leaves its name free for the view that one of
    // the cases below makes under it.
    made.Tables.pop_back();
    TSchemaDDL::Apply(db.Connection, made);
    db.Connection->Execute(QStringLiteral("INSERT INTO PR_Sample (AutoKey, Code, \"POSITION\", Rate, Flag) VALUES (1, 'A', 7, 1.5, 0)"));
    // F_HIT returns its argument unchanged and steps S_HITS by one as a side effect, so the
    // sequence counts the calls. Firebird does not undo a sequence step on rollback, so a call
    // made in work that was rolled back would show as well.
    db.Connection->ExecuteDDL({ QStringLiteral("CREATE SEQUENCE S_HITS"),
        QStringLiteral("CREATE FUNCTION F_HIT (X INTEGER) RETURNS INTEGER AS DECLARE N BIGINT; BEGIN N = GEN_ID(S_HITS, 1); RETURN X; END") });
    // Gives the domain a column stands on. For a column declared with a plain type that is one the
    // engine made, with a name starting with RDB$ that cannot be known beforehand, so the cases
    // that alter such a domain have to ask for it. The name must be passed in capitals, as the
    // catalogue holds it.
    const auto domainOf = [&](const char* column) {
        return db.Connection
            ->Open(QStringLiteral("SELECT TRIM(RDB$FIELD_SOURCE) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PR_SAMPLE' AND RDB$FIELD_NAME = ?"),
                { QString::fromLatin1(column) })
            ->Field(0)
            ->AsString();
    };
    // Named is the text Find must give for the case, and Stays tells whether Remove must hand it
    // back. The whole table is filled in before any of its DDL runs, so domainOf answers with the
    // domains Apply left behind.
    const struct {
        const char* Checks;
        QStringList Ddl;
        QString Named;
        bool Stays;
    } cases[] = {
        { "a computed column the schema lacks holds no value: it goes", { "ALTER TABLE PR_Sample ADD Bonus COMPUTED BY (F_HIT(\"POSITION\"))" },
            "computed column PR_SAMPLE.BONUS", false },
        { "a column the schema describes, computed by code, has lost its values: it stays",
            { "ALTER TABLE PR_Sample DROP Stamp", "ALTER TABLE PR_Sample ADD Stamp COMPUTED BY (F_HIT(1))" }, "computed column PR_SAMPLE.STAMP", true },
        { "a domain of the database's, its check calling code: the column takes its own type again",
            { "CREATE DOMAIN D_CODE VARCHAR(20) CHARACTER SET UTF8 CHECK (F_HIT(1) = 1)", "ALTER TABLE PR_Sample ALTER Code TYPE D_CODE" },
            "domain D_CODE of PR_SAMPLE.CODE", false },
        { "a check added to the domain the engine made for a column",
            { QStringLiteral("ALTER DOMAIN %1 ADD CHECK (F_HIT(VALUE) >= 0)").arg(domainOf("POSITION")) }, "check of PR_SAMPLE.POSITION", false },
        { "a default on a column", { "ALTER TABLE PR_Sample ALTER Rate SET DEFAULT 99" }, "default of PR_SAMPLE.RATE", false },
        { "a default on the domain the engine made for a column", { QStringLiteral("ALTER DOMAIN %1 SET DEFAULT 1").arg(domainOf("FLAG")) },
            "default of PR_SAMPLE.FLAG", false },
        { "an index on an expression calling code", { "CREATE INDEX PR_SAMPLE_X ON PR_Sample COMPUTED BY (F_HIT(\"POSITION\"))" },
            "index PR_SAMPLE_X on PR_SAMPLE", false },
        { "a table the schema describes that is a view", { "CREATE VIEW PR_Other (AutoKey) AS SELECT F_HIT(1) FROM RDB$DATABASE" },
            "PR_OTHER, which is a view", true },
    };
    QStringList named, stays;
    // All cases are put into the same database before anything is judged, so one Find and one
    // Remove have to deal with them together, and a new case must not disturb the columns used by
    // the others.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Checks);
        db.Connection->ExecuteDDL(c.Ddl);
        named << c.Named;
        if (c.Stays)
            stays << c.Named;
    }
    // A step of 0 reads the sequence without moving it, so asking for the count does not change
    // it.
    const auto hits = [&] { return db.Connection->Open(TFBDatabase::ValueSQL(QStringLiteral("GEN_ID(S_HITS, 0)")))->Field(0)->AsInt64(); };
    // Read after the DDL above, so calls the engine may have made while the objects were created
    // are not held against Find and Remove.
    const int64_t before = hits();
    const std::vector<TSchemaTableCode> found = TSchemaTables::Find(db.Connection, described);
    QStringList foundNames;
    for (const TSchemaTableCode& f : found)
        foundNames << f.Text();
    foundNames.sort();
    named.sort();
    EXPECT_EQ(foundNames.join(u'\n').toStdString(), named.join(u'\n').toStdString());
    const std::vector<TSchemaTableCode> left = TSchemaTables::Remove(db.Connection, found);
    QStringList leftNames;
    for (const TSchemaTableCode& f : left)
        leftNames << f.Text();
    leftNames.sort();
    stays.sort();
    EXPECT_EQ(leftNames.join(u'\n').toStdString(), stays.join(u'\n').toStdString());
    EXPECT_EQ(hits(), before) << "the code ran as it was judged";
    // A second search finds just what was left. Neither side is sorted here, so the order must
    // agree too.
    EXPECT_EQ(TSchemaTables::Names(TSchemaTables::Find(db.Connection, described)), TSchemaTables::Names(left));
    // The row keeps its values, the code column its type; a write runs no
    // check and takes no default.
    db.Connection->Execute(QStringLiteral("INSERT INTO PR_Sample (AutoKey, Code, \"POSITION\") VALUES (2, 'B', -1)"));
    // This insert would have called F_HIT through the check of D_CODE, the check on POSITION and
    // the expression index, so an unchanged count shows that all three are gone.
    EXPECT_EQ(hits(), before);
    // Stamp is not selected, because it is still computed by F_HIT.
    const IDSPtr row = db.Connection->Open(QStringLiteral("SELECT Code, \"POSITION\", Rate, Flag FROM PR_Sample WHERE AutoKey = 2"));
    EXPECT_EQ(row->Field(0)->AsString(), QStringLiteral("B"));
    EXPECT_TRUE(row->Field(2)->IsNull());
    EXPECT_TRUE(row->Field(3)->IsNull());
    EXPECT_EQ(db.Connection->Open(QStringLiteral("SELECT Code FROM PR_Sample WHERE AutoKey = 1"))->Field(0)->AsString(), QStringLiteral("A"));
    // Code stands on a domain made by the engine again; D_CODE would give "D_CO" here.
    EXPECT_EQ(domainOf("CODE").left(4), QStringLiteral("RDB$"));
    const TSchema read = TSchemaReader::Read(db.Connection);
    const QStringList differences = TSchemaReader::Differences(made, read);
    // Only Code is looked for, as the computed Stamp and the view PR_OTHER are still in the
    // database at this point.
    EXPECT_FALSE(differences.join(u'\n').contains(QStringLiteral("Code"))) << differences.join(u'\n').toStdString();
}

// Id is named as the key but is left nullable by Col's default, and CreateTable must throw instead
// of writing DDL for it.
TEST(Schema, KeyOfATableMustBeARequiredColumn)
{
    TSchemaTable t;
    t.Name = "T";
    t.PrimaryKey = "Id";
    t.Columns = { Col("Id", TSchemaType::Integer) };
    EXPECT_THROW(TSchemaDDL::CreateTable(t), EDBError);
    EXPECT_THROW(TSchemaDDL::Identifier("BAD NAME"), ESQLError);
    // A reserved word comes back quoted and in capitals, since Firebird takes quoted names
    // literally and stores unquoted ones in capitals. Other names keep the case they were written
    // in.
    EXPECT_EQ(TSchemaDDL::Identifier("Value"), QStringLiteral("\"VALUE\""));
    EXPECT_EQ(TSchemaDDL::Identifier("Amount"), QStringLiteral("Amount"));
}

} // namespace
