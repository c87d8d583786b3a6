#include <gtest/gtest.h>

#include "DB.Schema.h"
#include "DB.TestDatabase.h"

namespace {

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
    TSchemaColumn plain = Col("ApiKey", TSchemaType::VarChar, 64);
    plain.Utf8 = false;
    t.Columns.push_back(plain);
    s.Tables.push_back(t);
    s.Indexes.push_back({ "PR_SAMPLE_IDX", "PR_Sample", true, { "Code" } });
    s.Indexes.push_back({ "PR_SAMPLE_IDX2", "PR_Sample", false, { "Kind", "Day" } });
    s.Views.push_back({ "V_SAMPLE", { "AUTOKEY", "CODE", "POSITION" }, "SELECT AutoKey, Code, \"POSITION\" FROM PR_Sample WHERE RowVer >= 0" });
    s.Generators = QStringList { "PR_Sample", "PR_SAMPLE_X" };
    return s;
}

// A described schema becomes the database's schema, read back from the
// database's own catalogue; a reserved word as a column name is quoted.
TEST(Schema, DescriptionAppliedAndReadBack)
{
    TTestDatabase db;
    const TSchema described = Sample();
    EXPECT_EQ(TSchemaDDL::CreateTable(described.Tables[0]).left(61).toStdString(),
        "CREATE TABLE PR_Sample (AutoKey BIGINT NOT NULL, Code VARCHAR");
    EXPECT_TRUE(TSchemaDDL::CreateTable(described.Tables[0]).contains(QStringLiteral("\"POSITION\" INTEGER")));
    EXPECT_TRUE(TSchemaDDL::CreateTable(described.Tables[0]).contains(QStringLiteral("ApiKey VARCHAR(64),")));
    TSchemaDDL::Apply(db.Connection, described);

    const TSchema read = TSchemaReader::Read(db.Connection);
    EXPECT_EQ(TSchemaReader::Differences(described, read), QStringList());
    ASSERT_EQ(read.Tables.size(), 1u);
    EXPECT_EQ(read.Tables[0].Columns[2].Name, QStringLiteral("POSITION"));
    EXPECT_EQ(read.Tables[0].PrimaryKey, QStringLiteral("AUTOKEY"));

    // A departure is named.
    TSchema other = described;
    other.Tables[0].Columns[3].Scale = 2;
    other.Indexes[1].Unique = true;
    other.Generators << "PT_TRANS_GP";
    other.Views[0].Select.replace(QStringLiteral(">= 0"), QStringLiteral("> 0"));
    const QStringList diff = TSchemaReader::Differences(other, read);
    EXPECT_EQ(diff.size(), 4) << diff.join(u'\n').toStdString();
    EXPECT_TRUE(diff.join(u'\n').contains(QStringLiteral("view V_SAMPLE selects SELECT AutoKey, Code, \"POSITION\" FROM PR_Sample WHERE RowVer >= 0")));
    EXPECT_TRUE(diff.join(u'\n').contains(QStringLiteral("PR_Sample.Rate: DECIMAL(18,8), described DECIMAL(18,2)")));
}

TEST(Schema, KeyOfATableMustBeARequiredColumn)
{
    TSchemaTable t;
    t.Name = "T";
    t.PrimaryKey = "Id";
    t.Columns = { Col("Id", TSchemaType::Integer) };
    EXPECT_THROW(TSchemaDDL::CreateTable(t), EDBError);
    EXPECT_THROW(TSchemaDDL::Identifier("BAD NAME"), ESQLError);
    EXPECT_EQ(TSchemaDDL::Identifier("Value"), QStringLiteral("\"VALUE\""));
    EXPECT_EQ(TSchemaDDL::Identifier("Amount"), QStringLiteral("Amount"));
}

} // namespace
