#include <gtest/gtest.h>

#include "DB.MemDataSet.h"
#include "DB.TempTable.h"
#include "DB.TestDatabase.h"
#include "SQL.Clauses.h"

namespace {

TFieldDef Def(const char* name, TFieldType type, int scale = 0, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Scale = scale;
    d.Precision = type == TFieldType::Decimal ? 18 : 0;
    d.Size = size;
    return d;
}

TEST(MemDataSet, RowsAreAppendedAndReadBackInTheirFieldKinds)
{
    auto ds = TMemDataSet::New("Main");
    ds->AddFields({ Def("Code", TFieldType::String, 0, 30), Def("Amount", TFieldType::Decimal, 2), Def("Rate", TFieldType::Decimal, 8),
        Def("PostDate", TFieldType::Date), Def("Start", TFieldType::Time), Def("Count", TFieldType::Integer) });
    EXPECT_TRUE(ds->IsEmpty());
    ds->Append();
    ds->SetValue("code", "E001");
    ds->SetValue("Amount", 1234.5_cur);
    ds->SetValue("Rate", TBcd::Parse(u"1.23456789"));
    ds->SetValue("PostDate", TDateTime::EncodeDateTime(2024, 1, 31, 23, 59, 59, 999));
    ds->SetValue("Start", TDateTime::EncodeDateTime(2024, 1, 31, 9, 0, 0));
    ds->SetValue("Count", "7");
    ds->Append();
    ds->SetValue("Code", "E002");

    // A value that would lose digits is refused; the row keeps its old value.
    EXPECT_THROW(ds->SetValue("Amount", 1.005_cur), EDBError);
    EXPECT_THROW(ds->SetValue("Count", "seven"), EDBError);
    EXPECT_THROW(ds->SetValue("NoSuchField", 1), EDBError);
    EXPECT_TRUE(ds->FieldByName("Amount")->IsNull());
    ds->SetValue("Amount", TBcd::Parse(u"3.1000"));

    EXPECT_EQ(ds->RecordCount(), 2);
    ds->First();
    EXPECT_EQ(ds->FieldByName("CODE")->AsString(), QStringLiteral("E001"));
    EXPECT_EQ(ds->FieldByName("Amount")->AsBcd().ToString(), QStringLiteral("1234.50"));
    EXPECT_EQ(ds->FieldByName("Rate")->AsBcd().ToString(), QStringLiteral("1.23456789"));
    EXPECT_EQ(ds->FieldByName("PostDate")->AsDateTime(), TDateTime::EncodeDate(2024, 1, 31));
    EXPECT_EQ(ds->FieldByName("Start")->AsDateTime(), TDateTime::FromMs(9 * 3600000));
    EXPECT_EQ(ds->FieldByName("Count")->AsInteger(), 7);
    ds->Next();
    EXPECT_EQ(ds->FieldByName("Amount")->AsCurrency(), 3.1_cur);
    ds->Next();
    EXPECT_TRUE(ds->Eof());
    EXPECT_THROW(ds->FieldByName("Code")->AsString(), EDBError);
    EXPECT_THROW(ds->AddField(Def("Late", TFieldType::Integer)), EDBError);
    EXPECT_THROW(TMemDataSet::New()->AddField(Def("X", TFieldType::Float)), EDBError);
    ds->Close();
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_EQ(ds->FieldCount(), 6);
}

// A master with a nested detail per row; the detail reads its master's
// request parameters.
TEST(MemDataSet, NestedDetailsBelongToTheirRow)
{
    auto master = TMemDataSet::New("Main");
    master->AddField(Def("Employee", TFieldType::String, 0, 30));
    auto tmpl = master->AddDetail("Items");
    tmpl->AddFields({ Def("PIType", TFieldType::FixedChar, 0, 2), Def("Amount", TFieldType::Decimal, 2) });
    master->Params().Set("PRKey", int64_t(42));

    for (int e = 1; e <= 2; ++e) {
        master->Append();
        master->SetValue("Employee", QStringLiteral("E%1").arg(e));
        auto items = master->Detail("Items");
        for (int i = 0; i < e; ++i) {
            items->Append();
            items->SetValue("PIType", "WA");
            items->SetValue("Amount", Currency::FromUnits(100 * e));
        }
    }
    master->First();
    EXPECT_EQ(master->Detail("Items")->RecordCount(), 1);
    master->Next();
    auto items = master->Detail("Items");
    EXPECT_EQ(items->RecordCount(), 2);
    EXPECT_EQ(items->FieldByName("Amount")->AsCurrency(), 200_cur);
    EXPECT_EQ(items->Params().Find("PRKey")->AsInt64(), 42);
    EXPECT_EQ(items->Master(), master);
    EXPECT_EQ(master->DetailTemplate("items")->FieldNames(), QStringList({ "PIType", "Amount" }));
    EXPECT_THROW(master->DetailTemplate("Employee"), EDBError);
    EXPECT_THROW(master->Detail("Employee"), EDBError);
    EXPECT_THROW(master->SetValue("Items", 1), EDBError);
}

// Rows inserted before the current one and deleted from the middle keep the
// others in order, each with its own detail.
// Rows of one employee are found by bucket however the code was keyed (case,
// trailing blanks) and wherever they stand, in dataset order; a change of the
// rows is seen by the next lookup.
TEST(MemDataSet, BucketsGroupRowsByTextWithoutCaseOrTrailingBlanks)
{
    auto ds = TMemDataSet::New("OT");
    ds->AddFields({ Def("Employee", TFieldType::String, 0, 30), Def("Amount", TFieldType::Decimal, 2) });
    const char* const codes[] = { "E001", "e002", "E001  ", "E003", "e001" };
    for (const char* code : codes) {
        ds->Append();
        ds->SetValue("Employee", QString::fromLatin1(code));
    }
    EXPECT_EQ(ds->Bucket("employee", "E001"), (std::vector<int> { 0, 2, 4 }));
    EXPECT_EQ(ds->Bucket("Employee", "E002 "), (std::vector<int> { 1 }));
    EXPECT_TRUE(ds->Bucket("Employee", "E009").empty());
    EXPECT_TRUE(ds->Bucket("Employee", "").empty());
    ds->SetRecNo(3);
    ds->SetValue("Employee", "E001");
    EXPECT_EQ(ds->Bucket("Employee", "E001"), (std::vector<int> { 0, 2, 3, 4 }));
    ds->SetRecNo(0);
    ds->Delete();
    EXPECT_EQ(ds->Bucket("Employee", "E001"), (std::vector<int> { 1, 2, 3 }));
    EXPECT_THROW(ds->Bucket("Missing", "E001"), EDBError);
}

// Locate finds the first row of a combination of fields, each value taken in
// its field's kind (an integer field found by 2 or by "2"); texts with their
// case unless asked otherwise; no match leaves the cursor where it was.
TEST(MemDataSet, LocateFindsTheFirstRowOfSeveralFields)
{
    auto ds = TMemDataSet::New("Scripts");
    ds->AddFields({ Def("LeaveGroup", TFieldType::String, 0, 20), Def("LeaveType", TFieldType::String, 0, 20),
        Def("AllowanceType", TFieldType::Integer), Def("CalcAmount", TFieldType::String, 0, 40) });
    const struct {
        const char *group, *type;
        int kind;
        const char* script;
    } rows[] = { { "G1", "AL", 1, "s1" }, { "G1", "MC", 2, "s2" }, { "G2", "AL", 2, "s3" }, { "G1", "MC", 3, "s4" } };
    for (const auto& r : rows) {
        ds->Append();
        ds->SetValue("LeaveGroup", QString::fromLatin1(r.group));
        ds->SetValue("LeaveType", QString::fromLatin1(r.type));
        ds->SetValue("AllowanceType", r.kind);
        ds->SetValue("CalcAmount", QString::fromLatin1(r.script));
    }
    ASSERT_TRUE(ds->Locate("LeaveGroup;LeaveType", { TVariant("G1"), TVariant("MC") }));
    EXPECT_EQ(ds->FieldByName("CalcAmount")->AsString(), "s2");
    ASSERT_TRUE(ds->Locate("AllowanceType", { TVariant(QStringLiteral("2")) }));
    EXPECT_EQ(ds->RecNo(), 1);
    ds->SetRecNo(3);
    EXPECT_FALSE(ds->Locate("LeaveGroup;LeaveType", { TVariant("g2"), TVariant("al") }));
    EXPECT_EQ(ds->RecNo(), 3);
    ASSERT_TRUE(ds->Locate("LeaveGroup;LeaveType", { TVariant("g2"), TVariant("al") }, true));
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_THROW(ds->Locate("LeaveGroup;LeaveType", { TVariant("G1") }), EDBError);
}

TEST(MemDataSet, RowsAreInsertedAndDeletedInPlace)
{
    auto ds = TMemDataSet::New("Main");
    ds->AddField(Def("Code", TFieldType::String, 0, 10));
    ds->AddDetail("Items")->AddField(Def("N", TFieldType::Integer));
    auto codes = [&] {
        QStringList r;
        for (ds->First(); !ds->Eof(); ds->Next())
            r << ds->FieldByName("Code")->AsString();
        return r.join(u',');
    };
    EXPECT_THROW(ds->Delete(), EDBError);
    ds->Insert(); // no current row: appended
    ds->SetValue("Code", "B");
    ds->Detail("Items")->Append();
    ds->First();
    ds->Insert();
    ds->SetValue("Code", "A");
    EXPECT_EQ(ds->RecNo(), 0);
    EXPECT_EQ(ds->Detail("Items")->RecordCount(), 0);
    ds->SetRecNo(ds->RecordCount());
    ds->Insert(); // past the last row: appended
    ds->SetValue("Code", "C");
    EXPECT_EQ(codes(), QStringLiteral("A,B,C"));

    ds->SetRecNo(1);
    ds->Delete();
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_EQ(ds->FieldByName("Code")->AsString(), QStringLiteral("C"));
    ds->Delete();
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(codes(), QStringLiteral("A"));
    ds->First();
    EXPECT_EQ(ds->Detail("Items")->RecordCount(), 0);
}

class DbDataSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        C = Db.Connection;
        C->ExecuteDDL("CREATE TABLE T_TRANS (AUTOKEY BIGINT NOT NULL PRIMARY KEY, EMPLOYEE VARCHAR(30) CHARACTER SET UTF8 NOT NULL, "
                      "AMOUNT DECIMAL(18,2), RATE DECIMAL(18,8), POSTDATE DATE)");
        C->Execute("INSERT INTO T_TRANS VALUES (1, 'E1', 10.25, 0.12345678, '2024-01-31')");
        C->Execute("INSERT INTO T_TRANS VALUES (2, 'E2', -5.10, NULL, NULL)");
    }
    TTestDatabase Db;
    IDBConnectionPtr C;
};

// Fields defined from a table's metadata or copied with a query's rows keep the
// database's types and every digit.
TEST_F(DbDataSetTest, DefinedFromMetadataAndFilledFromAQuery)
{
    auto ds = TMemDataSet::New("Trans");
    ds->AddFields(C->GetFieldDefs("T_TRANS"));
    EXPECT_EQ(ds->FieldByName("Rate")->Def().Scale, 8);
    auto q = C->Open("SELECT * FROM T_TRANS ORDER BY AUTOKEY");
    ds->CopyFrom(*q);
    ASSERT_EQ(ds->RecordCount(), 2);
    ds->First();
    EXPECT_EQ(ds->FieldByName("AMOUNT")->AsCurrency(), 10.25_cur);
    EXPECT_EQ(ds->FieldByName("RATE")->AsBcd().ToString(), QStringLiteral("0.12345678"));
    EXPECT_EQ(ds->FieldByName("POSTDATE")->AsDateTime(), TDateTime::EncodeDate(2024, 1, 31));
    ds->Next();
    EXPECT_TRUE(ds->FieldByName("RATE")->IsNull());

    auto fromQuery = TMemDataSet::New();
    auto q2 = C->Open("SELECT EMPLOYEE, SUM(AMOUNT) AS TOTAL FROM T_TRANS GROUP BY EMPLOYEE");
    fromQuery->CopyFrom(*q2);
    EXPECT_EQ(fromQuery->FieldNames(), QStringList({ "EMPLOYEE", "TOTAL" }));
    EXPECT_EQ(fromQuery->FieldByName("TOTAL")->Def().DataType, TFieldType::Decimal);
    EXPECT_EQ(fromQuery->RecordCount(), 2);
}

// The run's temporary tables: generated names, rows private to the connection,
// gone after the run.
TEST_F(DbDataSetTest, TemporaryTablesOfARun)
{
    TTempTable temp("Payroll");
    auto clause = temp.NewClause();
    clause->AddString("Code", 30, true).AddDecimal("Amount", 18, 2);
    clause->SetPrimaryKey({ "Code" });
    auto t = C->StartTransaction();
    const QString emp = temp.Add(C, clause);
    auto clause2 = temp.NewClause();
    clause2->AddInt64("TransKey", true).AddString("PIType", 2);
    const QString pending = TTempTable(temp).Add(C, clause2, { "PIType" });
    EXPECT_TRUE(emp.startsWith(QStringLiteral("T_")));
    EXPECT_NE(emp, pending);
    EXPECT_EQ(temp.Names(), QStringList({ emp, pending }));

    auto ins = std::make_shared<TSQLInsertClause>(emp);
    ins->AddValue("Code", TValueString::New("E1")).AddValue("Amount", SQLParam(1.5_cur));
    C->Execute(ins);
    C->Execute(QStringLiteral("INSERT INTO %1 (Code) SELECT EMPLOYEE FROM T_TRANS WHERE EMPLOYEE <> 'E1'").arg(emp));
    t->Commit();
    auto sel = TSQLSelectClause::New();
    sel->AddField("A.Code").AddField("B.AMOUNT").AddFrom(std::make_shared<TSQLInnerJoinClause>(
        std::make_shared<TSQLTableClause>("%s A", QStringList { emp }), std::make_shared<TSQLTableClause>("T_TRANS B"),
        std::make_shared<TSQLEqualsPredicate>("A.Code", "B.EMPLOYEE")));
    sel->AddOrderBy("A.Code");
    auto ds = C->Open(sel);
    EXPECT_EQ(ds->Field(0)->AsString(), QStringLiteral("E1"));
    ds->Next();
    EXPECT_EQ(ds->Field(1)->AsCurrency(), -5.1_cur);
    ds->Close();

    // Another connection sees the table but not this connection's rows.
    auto other = TFBDatabase::Open(Db.Params());
    EXPECT_EQ(other->Open(QStringLiteral("SELECT COUNT(*) FROM ") + emp)->Field(0)->AsInteger(), 0);
    other->Close();

    temp.DropAll(C);
    EXPECT_TRUE(temp.Names().isEmpty());
    EXPECT_TRUE(C->GetFieldDefs(emp).empty());
    EXPECT_TRUE(C->GetFieldDefs(pending).empty());
}

} // namespace
