#include <gtest/gtest.h>

#include "DB.TestDatabase.h"
#include "DataAccess.Items.h"

namespace {

class DataAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        C = Db.Connection;
        C->ExecuteDDL({ "CREATE TABLE PR_FR (AutoKey BIGINT NOT NULL PRIMARY KEY, Code VARCHAR(20) CHARACTER SET UTF8 NOT NULL, "
                        "Description VARCHAR(160) CHARACTER SET UTF8)",
            "CREATE TABLE PR_FR_DTL (AutoKey BIGINT NOT NULL PRIMARY KEY, Code VARCHAR(20) CHARACTER SET UTF8 NOT NULL, Seq INTEGER NOT NULL, "
            "UTDContrib DECIMAL(18,2))" });
        C->Execute("INSERT INTO PR_FR VALUES (1, 'M', 'Monthly')");
        C->Execute("INSERT INTO PR_FR VALUES (2, 'H', 'Half month')");
        C->Execute("INSERT INTO PR_FR_DTL VALUES (1, 'M', 1, 100)");
        C->Execute("INSERT INTO PR_FR_DTL VALUES (2, 'H', 1, 50)");
        C->Execute("INSERT INTO PR_FR_DTL VALUES (3, 'H', 2, 50)");
    }
    TTestDatabase Db;
    IDBConnectionPtr C;
};

// A master table with its detail linked by code, as a frequency and its
// periods are described.
TEST_F(DataAccessTest, TableItemsWithADetail)
{
    auto master = std::make_shared<TDataTable>("", "PR_FR");
    master->Add(std::make_shared<TDataTable>("FrequencyDetail", "PR_FR_DTL", "Code", "Code", TFieldType::String));
    ASSERT_EQ(master->Count(), 1);
    auto detail = IntfCast<IDataTable>(master->Find("frequencydetail"));
    EXPECT_EQ(detail->GetMasterField(), QStringLiteral("Code"));
    EXPECT_EQ(master->Find("Other"), nullptr);

    QStringList seen;
    auto rows = TDataAccess::Open(C, master);
    for (; !rows->Eof(); rows->Next()) {
        auto d = TDataAccess::Open(C, detail, rows->FieldByName(detail->GetMasterField())->AsVariant());
        Currency total;
        for (; !d->Eof(); d->Next())
            total += d->FieldByName("UTDContrib")->AsCurrency();
        seen << rows->FieldByName("Code")->AsString() + u'=' + total.ToString();
    }
    seen.sort();
    EXPECT_EQ(seen, QStringList({ "H=100", "M=100" }));

    // A detail read in the order of its columns, whatever order the rows
    // were stored in.
    C->Execute("INSERT INTO PR_FR_DTL VALUES (4, 'H', 0, 25)");
    auto ordered = std::make_shared<TDataTable>("FrequencyDetail", "PR_FR_DTL", "Code", "Code", TFieldType::String);
    ordered->SetOrderBy({ "Seq", "AutoKey" });
    QStringList seqs;
    for (auto d = TDataAccess::Open(C, ordered, QStringLiteral("H")); !d->Eof(); d->Next())
        seqs << d->FieldByName("Seq")->AsString();
    EXPECT_EQ(seqs, QStringList({ "0", "1", "2" }));
    EXPECT_THROW(ordered->SetOrderBy({ "Seq; DROP TABLE PR_FR" }), ESQLError);

    // A table read by one key field.
    auto keyed = std::make_shared<TDataTable>("", "PR_FR", "AutoKey", "", TFieldType::BigInt);
    EXPECT_EQ(TDataAccess::Open(C, keyed, int64_t(2))->FieldByName("Description")->AsString(), QStringLiteral("Half month"));
    EXPECT_TRUE(TDataAccess::Open(C, keyed, TVariant())->Eof());
    // An optional key reads the whole table when no key is given.
    keyed->SetKeyOptional(true);
    int all = 0;
    for (auto r = TDataAccess::Open(C, keyed, TVariant()); !r->Eof(); r->Next())
        ++all;
    EXPECT_EQ(all, 2);
    EXPECT_EQ(TDataAccess::Open(C, keyed, int64_t(1))->FieldByName("Description")->AsString(), QStringLiteral("Monthly"));
    EXPECT_THROW(TDataTable("", "PR_FR; DROP TABLE PR_FR"), ESQLError);
}

// A whole table read by the parameters of a request: those that name a
// filter field select, others are not read; none selects every row. A
// request is never pasted into the statement.
TEST_F(DataAccessTest, TableItemsSelectedByTheirFilterFields)
{
    auto table = std::make_shared<TDataTable>("", "PR_FR");
    table->SetFilterFields({ "Code", "AutoKey" });
    const auto codes = [&](const TDBParams& params) {
        QStringList out;
        for (auto rows = TDataAccess::Open(C, IDataTablePtr(table), params); !rows->Eof(); rows->Next())
            out << rows->FieldByName("Code")->AsString();
        out.sort();
        return out.join(u',');
    };
    const struct {
        TDBParams Params;
        const char* Codes;
    } cases[] = {
        { TDBParams(), "H,M" },
        { TDBParams().Set("Code", "M"), "M" },
        { TDBParams().Set("code", "H").Set("AutoKey", int64_t(2)), "H" },
        { TDBParams().Set("Code", "H").Set("AutoKey", int64_t(1)), "" },
        { TDBParams().Set("Description", "Monthly"), "H,M" },
        { TDBParams().Set("Code", "M' OR '1' = '1"), "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(codes(c.Params), QString::fromLatin1(c.Codes)) << c.Codes;

    // Without filter fields a request reads what it always read.
    auto keyed = std::make_shared<TDataTable>("", "PR_FR", "AutoKey", "", TFieldType::BigInt);
    EXPECT_TRUE(TDataAccess::Open(C, IDataTablePtr(keyed), TDBParams())->Eof());
    EXPECT_EQ(TDataAccess::Open(C, IDataTablePtr(keyed), TDBParams().Set("AutoKey", int64_t(1)))->FieldByName("Code")->AsString(), "M");
    EXPECT_THROW(table->SetFilterFields({ "Code; DROP TABLE PR_FR" }), ESQLError);
}

TEST_F(DataAccessTest, QueryItemsKeepTheirStatement)
{
    auto s = TSQLSelectClause::New();
    s->AddField("B.Seq").AddField("B.UTDContrib").AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>("PR_FR A"),
        std::make_shared<TSQLTableClause>("PR_FR_DTL B"), std::make_shared<TSQLEqualsPredicate>("A.Code", "B.Code")));
    s->SetWhere(std::make_shared<TSQLEqualsPredicate>("A.Code", ":Code"));
    s->AddOrderBy("B.Seq");
    auto q = std::make_shared<TDataQuery>("", s);
    EXPECT_EQ(q->GetSelect(), s);
    auto ds = TDataAccess::Open(C, q, TDBParams().Set("Code", "H"));
    int n = 0;
    for (; !ds->Eof(); ds->Next())
        ++n;
    EXPECT_EQ(n, 2);
    EXPECT_THROW(TDataAccess::Open(C, q), EDBError); // :Code has no value
}

// An item that makes its own dataset: fields from the database's metadata,
// rows for the request's parameter, a nested detail reading the master's
// parameters.
class TDI_Periods : public TDataItem_DataSet {
public:
    TDI_Periods()
        : TDataItem_DataSet("Main")
    {
    }
    void DefineFieldDefs(const IDBConnectionPtr& c, const IMemDataSetPtr& ds) override
    {
        ds->AddFields(c->GetFieldDefs("PR_FR"));
        auto detail = ds->AddDetail("Periods");
        detail->AddFields(c->GetFieldDefs("PR_FR_DTL"));
    }
    void DefineData(const IDBConnectionPtr& c, const IMemDataSetPtr& ds) override
    {
        auto rows = c->Open("SELECT * FROM PR_FR WHERE Code = :Code", ds->Params());
        for (; !rows->Eof(); rows->Next()) {
            ds->AppendFrom(*rows);
            auto detail = ds->Detail("Periods");
            auto d = c->Open("SELECT * FROM PR_FR_DTL WHERE Code = :Code ORDER BY Seq", detail->Params());
            detail->CopyFrom(*d);
        }
    }
};

TEST_F(DataAccessTest, DataSetItemsFillTheirDataSet)
{
    auto ds = TDataAccess::Fill(C, std::make_shared<TDI_Periods>(), TDBParams().Set("Code", "H"));
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->Name(), QStringLiteral("Main"));
    EXPECT_EQ(ds->FieldByName("Description")->AsString(), QStringLiteral("Half month"));
    auto periods = ds->Detail("Periods");
    ASSERT_EQ(periods->RecordCount(), 2);
    periods->First();
    EXPECT_EQ(periods->FieldByName("UTDContrib")->AsCurrency(), 50_cur);
}

// A dataset item that writes one row per value of the request's "Code"
// parameter as seen from where it is nested, and the rows of its level.
class TDI_Echo : public TDataItem_DataSet {
public:
    TDI_Echo(const QString& name, int rows)
        : TDataItem_DataSet(name)
        , FRows(rows)
    {
    }
    void DefineFieldDefs(const IDBConnectionPtr&, const IMemDataSetPtr& ds) override
    {
        // Fields named after the request: a template that lost the
        // parameters would define another field.
        TFieldDef f;
        f.Name = QStringLiteral("F_") + ds->Params().Find("Code")->AsString();
        f.DataType = TFieldType::Integer;
        ds->AddField(f);
    }
    void DefineData(const IDBConnectionPtr&, const IMemDataSetPtr& ds) override
    {
        for (int i = 0; i < FRows; ++i) {
            ds->Append();
            ds->SetValue(0, i);
        }
    }

private:
    int FRows;
};

// Groups of details under a master, two levels deep: every level is filled
// under every row of its master with the request's parameters.
TEST_F(DataAccessTest, NestedDataSetItemsFillUnderEveryMasterRow)
{
    auto root = std::make_shared<TDI_Echo>("Main", 2);
    auto group = std::make_shared<TDI_Echo>("G", 1);
    group->Add(std::make_shared<TDI_Echo>("D1", 3));
    group->Add(std::make_shared<TDI_Echo>("D2", 0));
    root->Add(group);
    auto ds = TDataAccess::Fill(C, root, TDBParams().Set("Code", "H"));
    ASSERT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->FieldNames(), (QStringList { "F_H", "G" }));
    for (ds->First(); !ds->Eof(); ds->Next()) {
        auto g = ds->Detail("G");
        ASSERT_EQ(g->RecordCount(), 1);
        EXPECT_EQ(g->FieldNames(), (QStringList { "F_H", "D1", "D2" }));
        EXPECT_EQ(g->Detail("D1")->RecordCount(), 3);
        EXPECT_EQ(g->Detail("D1")->FieldNames(), QStringList { "F_H" });
        EXPECT_EQ(g->Detail("D2")->RecordCount(), 0);
    }
}

TEST(DataItem, ValidFieldNamesFromTexts)
{
    const struct {
        const char* text;
        const char* name;
    } cases[] = { { "TD.1234", "TD_1234" }, { "1ST", "_1ST" }, { "", "_" }, { "Tax Relief (A)", "Tax_Relief__A_" }, { "ok_Name9", "ok_Name9" } };
    for (const auto& c : cases)
        EXPECT_EQ(TDataItem::DoValidate(QString::fromLatin1(c.text)).toStdString(), c.name);
    EXPECT_EQ(TDataItem::DoValidate("a-b", u'X'), QStringLiteral("aXb"));
}

} // namespace
