#include <gtest/gtest.h>
#include <malloc.h>
#include <limits>
#include <optional>

#include "DB.MemDataSet.Copy.h"
#include "DB.MemDataSet.h"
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

// Fields are found by name whatever its case, letters beyond ASCII too; a
// name given twice is refused whatever its case.
TEST(MemDataSet, FieldsAreFoundByNameInAnyCase)
{
    auto ds = TMemDataSet::New("Main");
    TFieldDef wide = Def("x", TFieldType::String, 0, 10);
    wide.Name = QStringLiteral("Ärger");
    ds->AddFields({ Def("Code", TFieldType::String, 0, 30), Def("CodeX", TFieldType::Integer), wide });
    EXPECT_EQ(ds->FindField("code"), ds->Field(0));
    EXPECT_EQ(ds->FindField("CODE"), ds->Field(0));
    EXPECT_EQ(ds->FindField("codex"), ds->Field(1));
    EXPECT_EQ(ds->FindField(QStringLiteral("äRGER")), ds->Field(2));
    EXPECT_EQ(ds->FindField("Cod"), nullptr);
    EXPECT_EQ(ds->FindField(""), nullptr);
    EXPECT_THROW(ds->AddField(Def("cODE", TFieldType::Integer)), EDBError);
    EXPECT_EQ(ds->FieldCount(), 3);
    // Only letters fold: signs beside them in the character table do not
    // ('[' and '{', '@' and '`'), and a letter beyond ASCII that folds to a
    // plain one finds it (the Kelvin sign, a k).
    ds->AddFields({ Def("Seq_1[", TFieldType::Integer), Def("@Rank", TFieldType::Integer) });
    EXPECT_EQ(ds->FindField("SEQ_1["), ds->Field(3));
    EXPECT_EQ(ds->FindField("seq_1{"), nullptr);
    EXPECT_EQ(ds->FindField("`rank"), nullptr);
    EXPECT_EQ(ds->FindField(QStringLiteral("@RAN\u212A")), ds->Field(4));
}

// The name index on its own, over names that share their length and the
// letters its slots are hashed on, enough of them to grow it several times:
// each asked name with the position it must find.
struct TFieldNameCase {
    const char* Checks;
    QString Asked;
    int Expected;
};

class FieldNameIndexFinds : public ::testing::TestWithParam<TFieldNameCase> {
protected:
    static TFieldNameIndex Built()
    {
        TFieldNameIndex index;
        const QStringList names { QStringLiteral("TotalLateIn"), QStringLiteral("TotalWorkIn"), QStringLiteral("DiffIn1"), QStringLiteral("DiffIn2"),
            QStringLiteral("St\u00C4rke"), QStringLiteral("@RAN\u212A"), QStringLiteral("Seq_1["),
            QStringLiteral("AllowanceTyp\u00C9") };
        for (int i = 0; i < names.size(); ++i)
            EXPECT_TRUE(index.Insert(names[i], i));
        for (int i = 0; i < 200; ++i)
            EXPECT_TRUE(index.Insert(QStringLiteral("F%1x").arg(i, 3, 10, QLatin1Char('0')), 100 + i));
        return index;
    }
};

TEST_P(FieldNameIndexFinds, TheFirstPositionOfTheNameInAnyCase)
{
    const TFieldNameIndex index = Built();
    EXPECT_EQ(index.Find(GetParam().Asked), GetParam().Expected) << GetParam().Checks;
    const TFieldNameIndex copy = index;
    EXPECT_EQ(copy.Find(GetParam().Asked), GetParam().Expected) << GetParam().Checks << " (a copy)";
}

INSTANTIATE_TEST_SUITE_P(MemDataSet, FieldNameIndexFinds,
    ::testing::Values(TFieldNameCase { "as given", QStringLiteral("TotalWorkIn"), 1 },
        TFieldNameCase { "same length and hashed letters, other middle", QStringLiteral("totallatein"), 0 },
        TFieldNameCase { "last letter tells two names apart", QStringLiteral("DIFFIN2"), 3 },
        TFieldNameCase { "a letter beyond ASCII where the hash does not look", QStringLiteral("st\u00E4RKE"), 4 },
        TFieldNameCase { "one letter short, a letter beyond ASCII in it", QStringLiteral("st\u00E4rk"), -1 },
        TFieldNameCase { "a letter beyond ASCII after eight plain ones", QStringLiteral("ALLOWANCETYP\u00E9"), 7 },
        TFieldNameCase { "a letter beyond ASCII that folds to a plain one", QStringLiteral("@rank"), 5 },
        TFieldNameCase { "signs do not fold", QStringLiteral("seq_1{"), -1 },
        TFieldNameCase { "after the index grew", QStringLiteral("f199X"), 299 },
        TFieldNameCase { "one letter short", QStringLiteral("F19x"), -1 },
        TFieldNameCase { "empty", QString(), -1 }));

// A name given again in another case keeps its first position; assigned, the
// last position wins; emptied, nothing is found and names go in afresh.
TEST(MemDataSet, FieldNameIndexKeepsTheFirstAndAssignsTheLast)
{
    TFieldNameIndex index;
    EXPECT_EQ(index.Find(QStringLiteral("Code")), -1);
    EXPECT_TRUE(index.Insert(QStringLiteral("Code"), 0));
    EXPECT_FALSE(index.Insert(QStringLiteral("CODE"), 1));
    EXPECT_EQ(index.Find(QStringLiteral("code")), 0);
    index.Assign(QStringLiteral("cOdE"), 2);
    index.Assign(QStringLiteral("Rate"), 3);
    EXPECT_EQ(index.Find(QStringLiteral("Code")), 2);
    EXPECT_EQ(index.Find(QStringLiteral("RATE")), 3);
    EXPECT_TRUE(index.Contains(QStringLiteral("rate")));
    index.Clear();
    EXPECT_FALSE(index.Contains(QStringLiteral("Code")));
    EXPECT_TRUE(index.Insert(QStringLiteral("code"), 5));
    EXPECT_EQ(index.Find(QStringLiteral("CODE")), 5);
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

// Two levels of details: every row's detail has its template's fields (kinds,
// names in any case, its own detail fields) and rows and details of its own;
// a field asked twice is the same object, and one kept past its dataset
// refuses to read.
TEST(MemDataSet, DetailsOfDetailsTakeTheTemplatesFieldsAndEachRowItsOwn)
{
    auto master = TMemDataSet::New("Main");
    master->AddField(Def("Employee", TFieldType::String, 0, 30));
    auto items = master->AddDetail("Items");
    items->AddField(Def("Amount", TFieldType::Decimal, 2));
    items->AddDetail("Parts")->AddField(Def("Seq", TFieldType::Integer));
    items->AddField(Def("Note", TFieldType::String, 0, 10));

    for (int e = 1; e <= 2; ++e) {
        master->Append();
        master->SetValue("Employee", QStringLiteral("E%1").arg(e));
        auto rows = master->Detail("Items");
        for (int i = 1; i <= e; ++i) {
            rows->Append();
            rows->SetValue("amount", Currency::FromUnits(10 * e + i));
            auto parts = rows->Detail("PARTS");
            for (int p = 0; p < i; ++p) {
                parts->Append();
                parts->SetValue("Seq", 100 * e + 10 * i + p);
            }
        }
    }
    master->First();
    master->Next();
    auto rows = master->Detail("Items");
    ASSERT_EQ(rows->RecordCount(), 2);
    EXPECT_EQ(rows->FieldNames(), QStringList({ "Amount", "Parts", "Note" }));
    EXPECT_EQ(rows->Field(0)->DataType(), TFieldType::Decimal);
    EXPECT_EQ(rows->FindField("NOTE"), rows->Field(2));
    EXPECT_EQ(rows->FieldByName("Amount"), rows->FieldByName("amount"));
    EXPECT_THROW(rows->AddField(Def("note", TFieldType::Integer)), EDBError);
    EXPECT_THROW(rows->Field(3), EDBError);
    EXPECT_EQ(rows->DetailTemplate("Parts")->FieldNames(), QStringList({ "Seq" }));
    rows->First();
    EXPECT_EQ(rows->Detail("Parts")->RecordCount(), 1);
    rows->Next();
    EXPECT_EQ(rows->FieldByName("Amount")->AsCurrency(), 22_cur);
    auto parts = rows->Detail("Parts");
    EXPECT_EQ(parts->Master(), rows);
    ASSERT_EQ(parts->RecordCount(), 2);
    parts->First();
    parts->Next();
    EXPECT_EQ(parts->FieldByName("Seq")->AsInteger(), 221);
    // The first employee's rows are his own.
    master->First();
    EXPECT_EQ(master->Detail("Items")->RecordCount(), 1);
    master->Detail("Items")->First();
    EXPECT_EQ(master->Detail("Items")->Detail("Parts")->FieldByName("Seq")->AsInteger(), 110);

    IDSFieldPtr kept;
    {
        auto other = TMemDataSet::New("Other");
        other->AddDetail("Items")->AddField(Def("N", TFieldType::Integer));
        other->Append();
        other->Detail("Items")->Append();
        kept = other->Detail("Items")->FieldByName("N");
    }
    EXPECT_THROW(kept->AsVariant(), EDBError);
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

// Clock records of several employees, appended out of order.
IMemDataSetPtr ClockRows()
{
    auto ds = TMemDataSet::New("Log");
    ds->AddFields({ Def("Employee", TFieldType::String, 0, 30), Def("TransDate", TFieldType::Date), Def("AdjTransDate", TFieldType::DateTime),
        Def("Duration", TFieldType::Integer), Def("Key", TFieldType::BigInt) });
    const struct {
        const char* employee;
        int day, hour;
        int duration;
    } rows[] = { { "E2", 2, 8, 10 }, { "E1", 2, 18, 9 }, { "E1", 1, 8, 100 }, { "E1 ", 2, 8, 9 }, { "e1", 1, 9, 30 }, { nullptr, 1, 7, 5 },
        { "E1", 1, 8, 60 } };
    int key = 0;
    for (const auto& r : rows) {
        ds->Append();
        if (r.employee)
            ds->SetValue("Employee", QString::fromLatin1(r.employee));
        ds->SetValue("TransDate", TDateTime::EncodeDate(2024, 3, r.day));
        ds->SetValue("AdjTransDate", TDateTime::EncodeDateTime(2024, 3, r.day, r.hour, 0, 0));
        ds->SetValue("Duration", r.duration);
        ds->SetValue("Key", ++key);
    }
    return ds;
}

QList<int64_t> Keys(const IMemDataSetPtr& ds)
{
    QList<int64_t> keys;
    for (ds->First(); !ds->Eof(); ds->Next())
        keys << ds->FieldByName("Key")->AsInt64();
    return keys;
}

// Sorting compares every field in its kind (integers as numbers, nulls
// first, texts with their case and without trailing blanks) and keeps the
// order of rows that compare equal.
TEST(MemDataSet, SortOrdersRowsByTypedFieldsAndKeepsTies)
{
    auto ds = ClockRows();
    ds->Sort("TransDate;Employee;AdjTransDate");
    EXPECT_EQ(Keys(ds), (QList<int64_t> { 6, 3, 7, 5, 4, 2, 1 }));
    ds->Sort("Duration");
    EXPECT_EQ(ds->RecNo(), 0);
    EXPECT_EQ(Keys(ds), (QList<int64_t> { 6, 4, 2, 1, 5, 7, 3 }));
    // The indexes follow the new places of the rows.
    EXPECT_EQ(ds->Bucket("Employee", "E1"), (std::vector<int> { 1, 2, 4, 5, 6 }));
    ds->Append();
    ds->SetValue("Key", 8);
    EXPECT_EQ(Keys(ds).back(), 8);
    EXPECT_THROW(ds->Sort("Duration;Missing"), EDBError);
}

// A filter is typed: a date term given a date-time compares the date, an
// integer term given text compares the number; codes compare with their case
// and without trailing blanks. While it is on, counting, row numbers and
// moving keep to the rows it shows; rows appended meanwhile join it.
TEST(MemDataSet, FilterShowsTheRowsOfTypedTerms)
{
    auto ds = ClockRows();
    ds->SetFilter(TMemFilter().Equal("Employee", "E1").Equal("TransDate", TDateTime::EncodeDateTime(2024, 3, 1, 23, 59, 59)));
    EXPECT_TRUE(ds->Filtered());
    EXPECT_EQ(Keys(ds), (QList<int64_t> { 3, 7 }));
    EXPECT_EQ(ds->RecordCount(), 2);
    ds->SetRecNo(1);
    EXPECT_EQ(ds->FieldByName("Key")->AsInt64(), 7);
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_THROW(ds->SetRecNo(3), EDBError);

    ds->SetFilter(TMemFilter().Equal("Employee", "E1").AtLeast("Duration", "60").OrderBy("Duration"));
    EXPECT_EQ(Keys(ds), (QList<int64_t> { 7, 3 }));
    ds->SetFilter(TMemFilter().Greater("Duration", 9).Less("AdjTransDate", TDateTime::EncodeDateTime(2024, 3, 2, 0, 0, 0)));
    EXPECT_EQ(Keys(ds), (QList<int64_t> { 3, 5, 7 }));
    ds->SetFilter(TMemFilter().Equal("Employee", TVariant()));
    EXPECT_EQ(Keys(ds), (QList<int64_t> { 6 }));
    ds->SetFilter(TMemFilter().AtMost("Employee", TVariant()));
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_TRUE(ds->Eof());

    ds->SetFilter(TMemFilter().Equal("Employee", "E2"));
    ds->Append();
    ds->SetValue("Key", 8);
    ds->SetValue("Duration", 1);
    EXPECT_EQ(Keys(ds), (QList<int64_t> { 1, 8 }));
    EXPECT_THROW(ds->Bucket("Employee", "E2"), EDBError);
    ASSERT_TRUE(ds->Locate("Duration", { TVariant(1) }));
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_FALSE(ds->Locate("Duration", { TVariant(100) })); // a row the filter hides
    ds->ClearFilter();
    EXPECT_FALSE(ds->Filtered());
    EXPECT_EQ(ds->FieldByName("Key")->AsInt64(), 8);
    EXPECT_EQ(ds->RecordCount(), 8);
    EXPECT_THROW(ds->SetFilter(TMemFilter().Equal("Missing", 1)), EDBError);
    EXPECT_THROW(ds->SetFilter(TMemFilter().Equal("Duration", "ten")), EDBError);
}

// A key view shows the rows of one key in the order of the remaining
// fields: one employee's clock records in time order.
TEST(MemDataSet, KeyViewShowsOneKeysRowsInOrder)
{
    auto ds = ClockRows();
    ds->SetKeyView("Employee;AdjTransDate", { TVariant("E1") });
    EXPECT_EQ(Keys(ds), (QList<int64_t> { 3, 7, 4, 2 }));
    ds->SetKeyView("Employee;TransDate;Key", { TVariant("E1"), TVariant(TDateTime::EncodeDate(2024, 3, 2)) });
    EXPECT_EQ(Keys(ds), (QList<int64_t> { 2, 4 }));
    ds->SetKeyView("Employee;AdjTransDate", { TVariant("E9") });
    EXPECT_EQ(ds->RecordCount(), 0);
    EXPECT_THROW(ds->SetKeyView("Employee", { TVariant("E1"), TVariant(1) }), EDBError);
}

// A detail linked to a master looks up only the rows of the master's current
// row, also when the master moved after the detail was last read: a value
// found under the other master row is not found, and the detail stays on
// the first row of its master.
TEST(MemDataSet, LocateOnALinkedDetailKeepsToTheMastersRow)
{
    auto master = TMemDataSet::New("Employees");
    master->AddField(Def("Code", TFieldType::String, 0, 30));
    for (const char* code : { "E1", "E2" }) {
        master->Append();
        master->SetValue("Code", QString::fromLatin1(code));
    }
    // E1 shows the keys 3, 7, 4, 2 (durations 100, 60, 9, 9); E2 the key 1
    // (duration 10).
    auto detail = ClockRows();
    detail->SetMasterLink(master, "Code", "Employee;AdjTransDate");
    struct TCase {
        int MasterRow;
        int Duration;
        bool Found;
        int64_t Key; // the detail's row afterwards
    };
    const TCase cases[] = {
        { 1, 100, false, 1 }, // only under E1
        { 1, 10, true, 1 },
        { 0, 10, false, 3 }, // only under E2
        { 0, 9, true, 4 }, // the first of E1's two in the detail's order
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "master row " << c.MasterRow << ", duration " << c.Duration);
        // The detail is read at the other master row, on its last row.
        master->SetRecNo(1 - c.MasterRow);
        detail->SetRecNo(detail->RecordCount() - 1);
        master->SetRecNo(c.MasterRow);
        EXPECT_EQ(detail->Locate("Duration", { TVariant(c.Duration) }), c.Found);
        EXPECT_EQ(detail->FieldByName("Key")->AsInt64(), c.Key);
        EXPECT_EQ(detail->FieldByName("Employee")->AsString().trimmed(), master->FieldByName("Code")->AsString());
    }
}

// A linked detail's position is that of its master's current row: after the
// master moves, the detail reports the first row it now shows, not the place
// it had among the other master row's rows.
TEST(MemDataSet, RecNoOfALinkedDetailFollowsItsMaster)
{
    auto master = TMemDataSet::New("Employees");
    master->AddField(Def("Code", TFieldType::String, 0, 30));
    for (const char* code : { "E1", "E2" }) {
        master->Append();
        master->SetValue("Code", QString::fromLatin1(code));
    }
    auto detail = ClockRows();
    detail->SetMasterLink(master, "Code", "Employee;AdjTransDate");
    master->SetRecNo(0);
    detail->SetRecNo(detail->RecordCount() - 1);
    ASSERT_EQ(detail->RecNo(), 3);
    master->SetRecNo(1);
    EXPECT_EQ(detail->RecNo(), 0);
    EXPECT_EQ(detail->FieldByName("Key")->AsInt64(), 1);
    EXPECT_EQ(detail->RecordCount(), 1);
}

// A detail shows the rows of its master's key as the key stands when the
// detail is read: a key edited in place on the same master row, one of
// another kind with the same text (a number against a text field), and no
// key at all.
TEST(MemDataSet, LinkedDetailFollowsTheMastersKeyAsItStands)
{
    auto master = TMemDataSet::New("Runs");
    master->AddFields({ Def("PRKey", TFieldType::BigInt), Def("Rate", TFieldType::Decimal, 2) });
    master->Append();
    master->SetValue(0, TVariant(int64_t(1)));
    master->SetValue(1, TVariant(TBcd::FromUnscaled(150, 2)));
    auto detail = TMemDataSet::New("Lines");
    detail->AddFields({ Def("Run", TFieldType::String, 0, 10), Def("Rate", TFieldType::Decimal, 2), Def("Line", TFieldType::Integer) });
    const struct {
        const char* Run;
        int64_t RateCents;
    } lines[] = { { "1", 150 }, { "1", 150 }, { "2", 150 }, { "2", 200 } };
    for (int i = 0; i < int(std::size(lines)); ++i) {
        detail->Append();
        detail->SetValue(0, QString::fromLatin1(lines[i].Run));
        detail->SetValue(1, TVariant(TBcd::FromUnscaled(lines[i].RateCents, 2)));
        detail->SetValue(2, i);
    }
    detail->SetMasterLink(master, "PRKey;Rate", "Run;Rate");
    const auto shown = [&] {
        QList<int> r;
        for (detail->First(); !detail->Eof(); detail->Next())
            r << detail->FieldByName("Line")->AsInteger();
        return r;
    };
    struct TStep {
        const char* What;
        TVariant PRKey;
        TVariant Rate;
        QList<int> Lines;
    };
    const TStep steps[] = {
        { "as made", TVariant(int64_t(1)), TVariant(TBcd::FromUnscaled(150, 2)), { 0, 1 } },
        { "key edited in place", TVariant(int64_t(2)), TVariant(TBcd::FromUnscaled(150, 2)), { 2 } },
        { "rate edited in place", TVariant(int64_t(2)), TVariant(TBcd::FromUnscaled(200, 2)), { 3 } },
        { "no key", TVariant(), TVariant(TBcd::FromUnscaled(200, 2)), {} },
        { "back to the first", TVariant(int64_t(1)), TVariant(TBcd::FromUnscaled(150, 2)), { 0, 1 } },
    };
    for (const TStep& step : steps) {
        master->SetValue(0, step.PRKey);
        master->SetValue(1, step.Rate);
        EXPECT_EQ(shown(), step.Lines) << step.What;
    }
}

// Rows inserted and deleted while a filter is on keep its rows and the
// dataset's own in step.
TEST(MemDataSet, InsertAndDeleteUnderAFilter)
{
    auto ds = ClockRows();
    ds->SetFilter(TMemFilter().Equal("Employee", "E1"));
    EXPECT_EQ(Keys(ds), (QList<int64_t> { 2, 3, 4, 7 }));
    ds->SetRecNo(1);
    ds->Insert();
    ds->SetValue("Key", 9);
    EXPECT_EQ(Keys(ds), (QList<int64_t> { 2, 9, 3, 4, 7 }));
    ds->SetRecNo(3);
    ds->Delete();
    EXPECT_EQ(ds->FieldByName("Key")->AsInt64(), 7);
    EXPECT_EQ(Keys(ds), (QList<int64_t> { 2, 9, 3, 7 }));
    ds->ClearFilter();
    EXPECT_EQ(Keys(ds), (QList<int64_t> { 1, 2, 9, 3, 5, 6, 7 }));
}

// Edits and appends keep the indexes current: after any sequence of them a
// lookup answers what a walk over the rows answers.
TEST(MemDataSet, IndexesFollowEditsAndAppends)
{
    auto ds = ClockRows();
    const QString codes[] = { "E1", "E2", "e1", "E1 ", "E3" };
    uint32_t seed = 7;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int step = 0; step < 400; ++step) {
        if (next(5) == 0) {
            ds->Append();
            ds->SetValue("Key", 100 + step);
        } else {
            ds->SetRecNo(int(next(uint32_t(ds->RecordCount()))));
        }
        ds->SetValue("Employee", codes[next(5)]);
        ds->SetValue("TransDate", TDateTime::EncodeDate(2024, 3, 1 + int(next(3))));
        for (const char* code : { "E1", "E2", "E3" }) {
            std::vector<int> walked;
            int firstOfDay = -1;
            for (int row = 0; row < ds->RecordCount(); ++row) {
                ds->SetRecNo(row);
                const QString e = ds->FieldByName("Employee")->AsString().trimmed().toUpper();
                if (e == QLatin1String(code))
                    walked.push_back(row);
                if (firstOfDay < 0 && ds->FieldByName("Employee")->AsString().trimmed() == QLatin1String(code)
                    && ds->FieldByName("TransDate")->AsDateTime() == TDateTime::EncodeDate(2024, 3, 2))
                    firstOfDay = row;
            }
            ASSERT_EQ(ds->Bucket("Employee", code), walked) << "step " << step;
            const bool found = ds->Locate("Employee;TransDate", { TVariant(code), TVariant(TDateTime::EncodeDate(2024, 3, 2)) });
            ASSERT_EQ(found, firstOfDay >= 0) << "step " << step;
            if (found) {
                ASSERT_EQ(ds->RecNo(), firstOfDay) << "step " << step;
            }
        }
        // A delete drops the indexes; those built after it follow edits again.
        if (step % 97 == 96 && ds->RecordCount() > 1) {
            ds->SetRecNo(0);
            ds->Delete();
        }
    }
    ds->SetRecNo(0);
    ds->SetValue("Employee", "E9");
    ASSERT_EQ(ds->Bucket("Employee", "E9"), std::vector<int> { 0 });
    ds->SetValue("Key", 1);
    ds->SetValue("Employee", "E8");
    EXPECT_TRUE(ds->Bucket("Employee", "E9").empty());
    EXPECT_EQ(ds->Bucket("Employee", "E8"), std::vector<int> { 0 });
}

// A client edits loaded rows: the log tells each row's state and the values
// it was read with, so the changes can be sent back and the rest undone.
TEST(MemDataSet, ChangeLogKeepsRowStatesAndOldValues)
{
    auto ds = TMemDataSet::New("Main");
    ds->AddFields({ Def("Code", TFieldType::String, 0, 10), Def("Rate", TFieldType::Decimal, 2) });
    ds->AddDetail("Detail")->AddFields({ Def("Seq", TFieldType::Integer) });
    for (const char* code : { "A1", "B1", "C1" }) {
        ds->Append();
        ds->SetValue("Code", code);
        ds->Detail("Detail")->Append();
        ds->Detail("Detail")->SetValue("Seq", 1);
    }
    ds->SetLogChanges(true);
    ds->MergeChangeLog();
    EXPECT_FALSE(ds->HasChanges());

    ds->First(); // A1: edited twice, old value is the one read
    ds->Edit();
    ds->SetValue("Code", "A2");
    ds->SetValue("Code", "A3");
    ds->Post();
    EXPECT_EQ(ds->UpdateStatus(), TUpdateStatus::Modified);
    EXPECT_EQ(ds->OldValue("Code").AsString(), "A1");
    ds->Next(); // B1: deleted after an edit, kept with the values read
    ds->SetValue("Code", "B9");
    ds->Delete();
    EXPECT_EQ(ds->FieldByName("Code")->AsString(), "C1");
    EXPECT_EQ(ds->UpdateStatus(), TUpdateStatus::Unmodified);
    ds->Detail("Detail")->Append(); // C1 itself unchanged, its detail not
    EXPECT_EQ(ds->Detail("Detail")->UpdateStatus(), TUpdateStatus::Inserted);
    ds->Append();
    EXPECT_TRUE(ds->OldValue("Code").IsNull());
    ds->SetValue("Code", "D1");
    ds->Post();

    ASSERT_EQ(ds->DeletedCount(), 1);
    EXPECT_EQ(ds->DeletedValue(0, "Code").AsString(), "B1");
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_TRUE(ds->HasChanges());

    ds->CancelUpdates(); // read order first, the deleted row at the end
    QStringList codes;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        codes << ds->FieldByName("Code")->AsString();
        EXPECT_EQ(ds->Detail("Detail")->RecordCount(), 1);
    }
    EXPECT_EQ(codes.join(','), "A1,C1,B1");
    EXPECT_FALSE(ds->HasChanges());
}

// Reverting one row leaves the other rows' changes as they are.
TEST(MemDataSet, RevertUndoesTheChangesOfTheCurrentRowAlone)
{
    auto ds = TMemDataSet::New("Main");
    ds->AddFields({ Def("Code", TFieldType::String, 0, 10) });
    ds->AddDetail("Detail")->AddFields({ Def("Seq", TFieldType::Integer) });
    for (const char* code : { "A1", "B1" }) {
        ds->Append();
        ds->SetValue("Code", code);
    }
    ds->SetLogChanges(true);
    ds->MergeChangeLog();

    ds->First();
    ds->SetValue("Code", "A2"); // kept
    ds->Next();
    ds->SetValue("Code", "B2"); // reverted, with the row its detail gained
    ds->Detail("Detail")->Append();
    ds->Detail("Detail")->SetValue("Seq", 1);
    ds->RevertRecord();
    EXPECT_EQ(ds->FieldByName("Code")->AsString(), "B1");
    EXPECT_EQ(ds->UpdateStatus(), TUpdateStatus::Unmodified);
    EXPECT_EQ(ds->Detail("Detail")->RecordCount(), 0);
    EXPECT_TRUE(ds->Locate("Code", { TVariant("B1") })); // indexes follow the revert

    ds->Append(); // a row added goes, and the last row becomes current
    ds->SetValue("Code", "C1");
    ds->Post();
    ds->RevertRecord();
    EXPECT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->DeletedCount(), 0);
    EXPECT_EQ(ds->FieldByName("Code")->AsString(), "B1");

    ds->Edit(); // an open edit is dropped with what the row held before it
    ds->SetValue("Code", "B3");
    ds->RevertRecord();
    EXPECT_EQ(ds->FieldByName("Code")->AsString(), "B1");

    ds->First();
    EXPECT_EQ(ds->FieldByName("Code")->AsString(), "A2");
    EXPECT_EQ(ds->UpdateStatus(), TUpdateStatus::Modified);
    EXPECT_TRUE(ds->HasChanges());
}

TEST(MemDataSet, CancelUndoesOneEditOrTheRowJustAdded)
{
    auto ds = TMemDataSet::New("Main");
    ds->AddFields({ Def("Code", TFieldType::String, 0, 10) });
    ds->Append();
    ds->SetValue("Code", "A1");
    ds->SetLogChanges(true);
    ds->MergeChangeLog();

    ds->First();
    ds->Edit();
    ds->SetValue("Code", "X");
    ds->Cancel();
    EXPECT_EQ(ds->FieldByName("Code")->AsString(), "A1");
    EXPECT_EQ(ds->UpdateStatus(), TUpdateStatus::Unmodified);
    EXPECT_TRUE(ds->Locate("Code", { TVariant("A1") })); // indexes follow the undo

    ds->Append();
    ds->SetValue("Code", "B1");
    ds->Cancel();
    EXPECT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->DeletedCount(), 0); // a row never sent leaves no delete behind
    EXPECT_FALSE(ds->HasChanges());

    // Without the log nothing is kept: a filled dataset stays as it was.
    auto plain = TMemDataSet::New("Plain");
    plain->AddFields({ Def("Code", TFieldType::String, 0, 10) });
    plain->Append();
    plain->SetValue("Code", "A1");
    plain->Delete();
    EXPECT_EQ(plain->DeletedCount(), 0);
    EXPECT_FALSE(plain->HasChanges());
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

// A dataset of any width reads back what was written: rows of a few
// fields and rows wide enough to keep only the fields that hold a value
// behave alike in writes out of field order, a value set back to null,
// edits undone, sorting and lookups.
class MemDataSetWidth : public ::testing::TestWithParam<int> {
protected:
    // Fields F0..F<width-1>, integers; three rows filled at the far end
    // first, then at the start, so the fields arrive out of order.
    IMemDataSetPtr Filled()
    {
        const int width = GetParam();
        auto ds = TMemDataSet::New("Wide");
        for (int f = 0; f < width; ++f)
            ds->AddField(Def(QStringLiteral("F%1").arg(f).toLatin1().constData(), TFieldType::Integer));
        for (int r : { 3, 1, 2 }) {
            ds->Append();
            ds->SetValue(width - 1, r * 100);
            ds->SetValue(0, r);
            ds->SetValue(width / 2, r * 10);
            ds->Post();
        }
        return ds;
    }
    // Every non-null field of the current row as "field=value".
    static QString RowText(const IMemDataSetPtr& ds)
    {
        QStringList cells;
        for (int f = 0; f < ds->FieldCount(); ++f)
            if (!ds->Field(f)->IsNull())
                cells << QStringLiteral("%1=%2").arg(f).arg(ds->Field(f)->AsInteger());
        return cells.join(u' ');
    }
};

TEST_P(MemDataSetWidth, ValuesReadBackWhateverTheWidth)
{
    const int last = GetParam() - 1, mid = GetParam() / 2;
    auto ds = Filled();
    ds->First();
    EXPECT_EQ(RowText(ds), QStringLiteral("0=3 %1=30 %2=300").arg(mid).arg(last)) << "fields written out of order";
    ds->SetValue(mid, TVariant());
    ds->SetValue(mid, TVariant());
    EXPECT_EQ(RowText(ds), QStringLiteral("0=3 %1=300").arg(last)) << "a value set back to null reads as null";
    ds->SetValue(mid, 31);
    EXPECT_EQ(ds->Field(mid)->AsInteger(), 31);

    ds->SetLogChanges(true);
    ds->MergeChangeLog();
    ds->Next();
    ds->Edit();
    ds->SetValue(last, TVariant());
    ds->SetValue(1, 7);
    ds->Cancel();
    EXPECT_EQ(RowText(ds), QStringLiteral("0=1 %1=10 %2=100").arg(mid).arg(last)) << "a cancelled edit leaves the row as it was";
    ds->SetValue(last, TVariant());
    EXPECT_EQ(ds->OldValue(QStringLiteral("F%1").arg(last)).AsInteger(), 100);
    ds->RevertRecord();
    EXPECT_EQ(ds->Field(last)->AsInteger(), 100) << "a reverted row takes its old values again";
    ds->SetLogChanges(false);

    ds->Sort(QStringLiteral("F%1").arg(last));
    QStringList order;
    for (ds->First(); !ds->Eof(); ds->Next())
        order << ds->Field(0)->AsString();
    EXPECT_EQ(order.join(u','), QStringLiteral("1,2,3"));
    ASSERT_TRUE(ds->Locate(QStringLiteral("F%1").arg(mid), { 20 }));
    EXPECT_EQ(ds->Field(0)->AsInteger(), 2);
    EXPECT_FALSE(ds->Locate(QStringLiteral("F%1").arg(mid), { 99 }));
}

INSTANTIATE_TEST_SUITE_P(Widths, MemDataSetWidth, ::testing::Values(3, 64, 65, 800));

// A summary's cross table is some 800 columns wide with a few dozen filled
// in a row, and a listing of every employee reads dozens of empty columns:
// a thousand such rows must cost about what their values need, not a slot
// for every empty field (800 empty slots a row are some 30 MB for a
// thousand rows, 60 are some 2 MB).
TEST(MemDataSet, EmptyFieldsOfARowCostNothing)
{
    struct TCase {
        int Fields, Every;
        size_t MostBytes;
    };
    for (const TCase c : { TCase { 800, 40, size_t(3) << 20 }, TCase { 60, 12, size_t(1) << 20 } }) {
        auto ds = TMemDataSet::New("Rows");
        for (int f = 0; f < c.Fields; ++f)
            ds->AddField(Def(QStringLiteral("C%1").arg(f).toLatin1().constData(), TFieldType::Decimal, 4));
        const size_t before = mallinfo2().uordblks;
        for (int r = 0; r < 1000; ++r) {
            ds->Append();
            for (int f = 0; f < c.Fields; f += c.Every)
                ds->SetValue(f, Currency::FromUnits(r + f));
            ds->Post();
        }
        const size_t grown = mallinfo2().uordblks - before;
        EXPECT_LT(grown, c.MostBytes) << grown << " bytes for 1,000 rows of " << c.Fields << " fields";
        const int last = (c.Fields - 1) / c.Every * c.Every;
        ds->SetRecNo(998);
        EXPECT_EQ(ds->Field(last)->AsCurrency(), Currency::FromUnits(998 + last));
        EXPECT_TRUE(ds->Field(last - 1)->IsNull());
    }
}

// A payslip holds an item line for every line of every employee it prints,
// each linked to its employee: a row costs its values and a small header, and
// the index of the link keys every employee by the row's own text, not by a
// copy of it (with a header of 96 bytes a row and a copied key a bucket,
// 1.3 MB for these 4,000 rows of 3,000 employees; 0.9 MB without).
TEST(MemDataSet, LinkedLinesCostTheirValuesAndOneKeyAnEmployee)
{
    auto ds = TMemDataSet::New("Lines");
    ds->AddField(Def("Employee", TFieldType::String, 0, 30));
    ds->AddField(Def("Code", TFieldType::String, 0, 20));
    ds->AddField(Def("Amount", TFieldType::Decimal, 4));
    const QString meal = QStringLiteral("MEAL");
    std::vector<QString> codes;
    for (int e = 0; e < 3000; ++e)
        codes.push_back(QStringLiteral("E%1").arg(e, 5, 10, QLatin1Char('0')));
    // Large blocks (the rows' array) are mapped apart from the heap.
    const auto inUse = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    const size_t before = inUse();
    for (int r = 0; r < 4000; ++r) {
        ds->Append();
        ds->SetValue(0, codes[size_t(r * 3 / 4)]);
        ds->SetValue(1, meal);
        ds->SetValue(2, Currency::FromUnits(r));
        ds->Post();
    }
    ds->SetKeyView("Employee", { codes[3] });
    const size_t grown = inUse() - before;
    EXPECT_LT(grown, size_t(1) << 20) << grown << " bytes for 4,000 lines and their index";
    ASSERT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->FieldByName("Amount")->AsCurrency(), Currency::FromUnits(4));
}

// Keys of one field and of two: a null, the empty text, and texts that start
// with the character a null is keyed by each find their own rows only.
TEST(MemDataSet, NullEmptyAndNulTextsAreKeysApart)
{
    const QString nul(QChar(0));
    const TVariant keys[] = { TVariant(), TVariant(QString()), TVariant(QStringLiteral("")), TVariant(nul), TVariant(nul + nul), TVariant(nul + u'A'),
        TVariant(QStringLiteral("|")), TVariant(QStringLiteral("A")) };
    auto ds = TMemDataSet::New("Keys");
    ds->AddField(Def("K", TFieldType::String, 0, 10));
    ds->AddField(Def("L", TFieldType::String, 0, 10));
    ds->AddField(Def("Row", TFieldType::Integer));
    int row = 0;
    for (const TVariant& k : keys) {
        ds->Append();
        ds->SetValue(0, k);
        ds->SetValue(1, k);
        ds->SetValue(2, row++);
        ds->Post();
    }
    // The empty text and a text never set read alike: one key, rows 1 and 2.
    const std::vector<int> expected[] = { { 0 }, { 1, 2 }, { 1, 2 }, { 3 }, { 4 }, { 5 }, { 6 }, { 7 } };
    for (size_t i = 0; i < std::size(keys); ++i) {
        for (const char* fields : { "K;Row", "K;L;Row" }) {
            const bool two = QByteArray(fields).count(';') == 2;
            ds->SetKeyView(QString::fromLatin1(fields), two ? std::vector<TVariant> { keys[i], keys[i] } : std::vector<TVariant> { keys[i] });
            std::vector<int> rows;
            for (ds->First(); !ds->Eof(); ds->Next())
                rows.push_back(ds->FieldByName("Row")->AsInteger());
            EXPECT_EQ(rows, expected[i]) << "key " << i << " over " << fields;
        }
        ds->ClearFilter();
        const bool found = ds->Locate("K", { keys[i] });
        EXPECT_TRUE(found) << "key " << i;
        if (found) {
            EXPECT_EQ(ds->FieldByName("Row")->AsInteger(), expected[i].front()) << "key " << i;
        }
    }
    ds->ClearFilter();
}

// A payslip's sums by pay-item type are zero for most types of most
// employees: a field that implies zero keeps no slot for it in a row, and
// still reads zero (never null) wherever a row is read: the field, a sort,
// a key lookup, the change log, a copy and a stream of the rows.
TEST(MemDataSet, AnImpliedZeroIsReadEverywhereAndHeldAsNothing)
{
    const auto sums = [](int fields) {
        auto ds = TMemDataSet::New("Sums");
        ds->AddField(Def("Employee", TFieldType::String, 0, 10));
        for (int f = 1; f <= fields; ++f) {
            ds->AddField(Def(QStringLiteral("S%1").arg(f).toLatin1().constData(), TFieldType::Decimal, 2));
            ds->SetImpliedValue(f, TVariant(Currency()));
        }
        return ds;
    };
    // 1,000 rows of sums, a sum every Every not zero: holding every slot of
    // a row costs some 1.2 MB (38 sums) or 1.1 MB (34 sums); a row keeps
    // only its values wherever that takes less room, even at half of them.
    struct TCase {
        int Sums, Every;
        size_t LimitKB;
    };
    for (const TCase& c : { TCase { 38, 10, 500 }, TCase { 34, 2, 1000 } }) {
        SCOPED_TRACE(c.Sums);
        auto ds = sums(c.Sums);
        const size_t before = mallinfo2().uordblks;
        for (int r = 0; r < 1000; ++r) {
            ds->Append();
            ds->SetValue(0, QStringLiteral("E%1").arg(r));
            for (int f = 1; f <= c.Sums; ++f)
                ds->SetValue(f, f % c.Every == 1 ? Currency::FromUnits(r + f) : Currency());
            ds->Post();
        }
        const size_t grown = mallinfo2().uordblks - before;
        EXPECT_LT(grown, c.LimitKB << 10) << grown << " bytes for 1,000 rows of " << c.Sums << " sums";
        ds->SetRecNo(7);
        EXPECT_FALSE(ds->Field(2)->IsNull());
        EXPECT_EQ(ds->Field(2)->AsCurrency(), Currency());
        EXPECT_EQ(ds->Field(11)->AsCurrency(), Currency::FromUnits(18));
    }

    auto ds = sums(2);
    const std::pair<const char*, int> rows[] = { { "A", 5 }, { "B", 0 }, { "C", -3 }, { "D", 0 } };
    for (const auto& [code, amount] : rows) {
        ds->Append();
        ds->SetValue(0, QString::fromLatin1(code));
        ds->SetValue(1, Currency::FromUnits(amount));
        ds->Post();
    }
    // Null set, or never set, reads as the zero a field holding it reads.
    ds->SetRecNo(3);
    ds->SetValue(2, TVariant());
    const IMemDataSetPtr held = TMemDataSet::New("Held");
    held->AddField(Def("S", TFieldType::Decimal, 2));
    held->Append();
    held->SetValue(0, Currency());
    held->Post();
    for (ds->First(); !ds->Eof(); ds->Next()) {
        EXPECT_FALSE(ds->Field(2)->IsNull());
        EXPECT_TRUE(ds->Field(2)->AsVariant() == held->Field(0)->AsVariant());
        EXPECT_EQ(ds->Field(2)->AsString(), held->Field(0)->AsString());
    }
    EXPECT_EQ(ds->Bucket("S1", "0").size(), size_t(2));
    ASSERT_TRUE(ds->Locate("S1", { TVariant(Currency()) }));
    EXPECT_EQ(ds->Field(0)->AsString(), "B");
    ds->Sort("S1;Employee");
    QStringList order;
    for (ds->First(); !ds->Eof(); ds->Next())
        order << ds->Field(0)->AsString();
    EXPECT_EQ(order, (QStringList { "C", "B", "D", "A" }));

    // An edit to zero and back: the old value of a zero reads zero.
    ds->SetLogChanges(true);
    ASSERT_TRUE(ds->Locate("Employee", { TVariant(QStringLiteral("B")) }));
    ds->Edit();
    ds->SetValue(1, Currency::FromUnits(9));
    ds->Post();
    EXPECT_EQ(ds->OldValue("S1").AsCurrency(), Currency());
    EXPECT_FALSE(ds->OldValue("S1").IsNull());
    ds->CancelUpdates();
    ds->SetLogChanges(false);

    // A copy and a stream of the rows hold the zeros as figures, the very
    // values a dataset that held them would read.
    const IMemDataSetPtr copy = TMemDataSet::New("Copy");
    copy->CopyFrom(*ds);
    const IMemDataSetPtr loaded = TMemDataSetStream::Load(TMemDataSetStream::Save(*ds));
    for (const IMemDataSetPtr& other : { copy, loaded }) {
        ASSERT_EQ(other->RecordCount(), 4);
        ds->First();
        for (other->First(); !other->Eof(); other->Next(), ds->Next())
            for (int f = 1; f <= 2; ++f) {
                EXPECT_FALSE(other->Field(f)->IsNull());
                EXPECT_TRUE(other->Field(f)->AsVariant() == ds->Field(f)->AsVariant()) << other->Field(0)->AsString().toStdString();
                EXPECT_EQ(other->Field(f)->AsString(), ds->Field(f)->AsString());
            }
    }

    // Named once the rows are there, it would change what they read.
    EXPECT_THROW(ds->SetImpliedValue(1, TVariant(Currency())), EDBError);
}

// An audit table's months imply zero yet tell a month without a figure
// (null) from a zero: a field that keeps its nulls reads each value as set,
// through the field, a sort, a key lookup, the change log, a copy and a
// stream, while its zeros still cost nothing.
TEST(MemDataSet, AFieldKeepingItsNullsReadsThemApartFromItsImpliedZero)
{
    const auto months = [] {
        auto ds = TMemDataSet::New("Months");
        ds->AddField(Def("Row", TFieldType::String, 0, 10));
        for (int f = 1; f <= 12; ++f) {
            ds->AddField(Def(QStringLiteral("m%1").arg(f).toLatin1().constData(), TFieldType::Decimal, 2));
            ds->SetImpliedValue(f, TVariant(Currency()), true);
        }
        return ds;
    };
    // Set to (A) 5, (B) zero, (C) null, (D) nothing; each reads as set, D as zero.
    const struct {
        const char* Row;
        std::optional<TVariant> Set;
        const char* Reads;
    } cases[] = {
        { "A", TVariant(Currency::FromUnits(5)), "5.00" },
        { "B", TVariant(Currency()), "0.00" },
        { "C", TVariant(), "null" },
        { "D", std::nullopt, "0.00" },
    };
    auto ds = months();
    for (const auto& c : cases) {
        ds->Append();
        ds->SetValue(0, QString::fromLatin1(c.Row));
        if (c.Set)
            ds->SetValue(1, *c.Set);
        ds->Post();
    }
    const auto read = [](IMemDataSet& rows) {
        QStringList texts;
        for (rows.First(); !rows.Eof(); rows.Next())
            texts << rows.Field(0)->AsString() + u' '
                    + (rows.Field(1)->IsNull() ? QStringLiteral("null") : rows.Field(1)->AsCurrency().ToString(2));
        return texts.join(QStringLiteral(", ")).toStdString();
    };
    EXPECT_EQ(read(*ds), "A 5.00, B 0.00, C null, D 0.00");
    EXPECT_EQ(ds->Bucket("m1", "0").size(), size_t(2));
    ASSERT_TRUE(ds->Locate("m1", { TVariant() }));
    EXPECT_EQ(ds->Field(0)->AsString(), "C");
    ds->Sort("m1;Row");
    EXPECT_EQ(read(*ds), "C null, B 0.00, D 0.00, A 5.00");

    // A null edited to zero and back, and a zero to null: the old values.
    ds->SetLogChanges(true);
    ds->First();
    ds->Edit();
    ds->SetValue(1, Currency());
    ds->Post();
    EXPECT_TRUE(ds->OldValue("m1").IsNull());
    ds->Next();
    ds->Edit();
    ds->SetValue(1, TVariant());
    ds->Post();
    EXPECT_FALSE(ds->OldValue("m1").IsNull());
    EXPECT_EQ(read(*ds), "C 0.00, B null, D 0.00, A 5.00");
    ds->CancelUpdates();
    ds->SetLogChanges(false);
    ds->Sort("Row");
    EXPECT_EQ(read(*ds), "A 5.00, B 0.00, C null, D 0.00");

    const IMemDataSetPtr copy = TMemDataSet::New("Copy");
    copy->CopyFrom(*ds);
    EXPECT_EQ(read(*copy), read(*ds));
    EXPECT_EQ(read(*TMemDataSetStream::Load(TMemDataSetStream::Save(*ds))), read(*ds));

    // 1,000 rows of a figure and eleven zeros: some 560 KB without
    // the implied zero.
    auto many = months();
    const size_t before = mallinfo2().uordblks;
    for (int r = 0; r < 1000; ++r) {
        many->Append();
        many->SetValue(0, QStringLiteral("R%1").arg(r));
        for (int f = 1; f <= 12; ++f)
            many->SetValue(f, f == 1 ? TVariant(Currency::FromUnits(r)) : TVariant(Currency()));
        many->Post();
    }
    const size_t grown = mallinfo2().uordblks - before;
    EXPECT_LT(grown, size_t(300) << 10) << grown << " bytes for 1,000 rows of 12 months";

    // Null is no value to imply, and a byte field has none to keep.
    auto blob = TMemDataSet::New("Blob");
    blob->AddField(Def("B", TFieldType::Blob));
    blob->AddField(Def("S", TFieldType::Decimal, 2));
    EXPECT_THROW(blob->SetImpliedValue(0, TVariant(QByteArray("x")), true), EDBError);
    EXPECT_THROW(blob->SetImpliedValue(1, TVariant(), true), EDBError);
}

// A section or a listing copied for a report: each column mostly one value
// (zeros, "----", the run's date) costs nothing where a row holds it, and the
// copy reads as its source does, field by field: a column with a null keeps
// the null, a text stays a text, a column of bytes is copied as it is; a
// null or the common value set afterwards reads as set.
TEST(MemDataSet, ACopyImplyingCommonValuesReadsAsItsSourceNullForNull)
{
    auto source = TMemDataSet::New("Source");
    source->AddField(Def("Employee", TFieldType::String, 0, 10));
    source->AddField(Def("Rate", TFieldType::Decimal, 8));
    for (int f = 1; f <= 30; ++f)
        source->AddField(Def(QStringLiteral("C%1").arg(f).toLatin1().constData(), TFieldType::Decimal, 8));
    source->AddField(Def("Days", TFieldType::Integer));
    source->AddField(Def("Project", TFieldType::String, 0, 20));
    source->AddField(Def("PostDate", TFieldType::Date));
    source->AddField(Def("Photo", TFieldType::Blob));
    const TDateTime runDate = TDateTime::EncodeDate(2024, 3, 31);
    for (int r = 0; r < 1000; ++r) {
        source->Append();
        source->SetValue(0, QStringLiteral("E%1").arg(r));
        // Rate: null in one row, zero in most.
        source->SetValue(1, r == 7 ? TVariant() : TVariant(TBcd::FromUnscaled(r % 5 == 0 ? 150000000 : 0, 8)));
        for (int f = 1; f <= 30; ++f)
            source->SetValue(1 + f, TBcd::FromUnscaled(f == r % 30 + 1 ? 50000000 : 0, 8));
        source->SetValue(32, r % 3);
        // "----" in most rows, another code in some, null in one.
        source->SetValue(33, r == 11 ? TVariant() : TVariant(r % 7 == 0 ? QStringLiteral("P%1").arg(r) : QStringLiteral("----")));
        source->SetValue(34, r % 100 == 0 ? TDateTime::EncodeDate(2024, 3, 15) : runDate);
        source->SetValue(35, r % 2 ? TVariant(QByteArray("\x89PNG")) : TVariant());
        source->Post();
    }
    const size_t before = mallinfo2().uordblks;
    const IMemDataSetPtr copy = CopyImplyingCommonValues(*source, "Copy");
    const size_t grown = mallinfo2().uordblks - before;
    // Every slot held, as in the source: some 1.1 MB.
    EXPECT_LT(grown, size_t(600) << 10) << grown << " bytes for 1,000 rows of 30 figures mostly zero";
    EXPECT_EQ(copy->Name(), "Copy");
    ASSERT_EQ(copy->RecordCount(), 1000);
    int rows = 0;
    for (source->First(), copy->First(); !source->Eof(); source->Next(), copy->Next(), ++rows)
        for (int f = 0; f < source->FieldCount(); ++f) {
            ASSERT_EQ(copy->Field(f)->IsNull(), source->Field(f)->IsNull()) << "row " << rows << " field " << f;
            ASSERT_EQ(copy->Field(f)->AsString(), source->Field(f)->AsString()) << "row " << rows << " field " << f;
        }
    copy->SetRecNo(7);
    EXPECT_TRUE(copy->FieldByName("Rate")->IsNull());
    copy->SetRecNo(8);
    EXPECT_FALSE(copy->FieldByName("Rate")->IsNull());
    copy->SetRecNo(11);
    EXPECT_TRUE(copy->FieldByName("Project")->IsNull());
    copy->SetRecNo(14);
    EXPECT_EQ(copy->FieldByName("Project")->AsString(), "P14");
    // Set afterwards: null where the column's common value is implied, and
    // that value where the row held another.
    copy->Edit();
    copy->SetValue("PostDate", TVariant());
    copy->SetValue("Project", QStringLiteral("----"));
    copy->Post();
    EXPECT_TRUE(copy->FieldByName("PostDate")->IsNull());
    EXPECT_EQ(copy->FieldByName("Project")->AsString(), "----");
    copy->SetRecNo(15);
    EXPECT_EQ(copy->FieldByName("PostDate")->AsDateTime(), runDate);
    EXPECT_EQ(copy->FieldByName("Photo")->AsBytes(), QByteArray("\x89PNG"));
}

// The same value: kind, value and, for a decimal, its scale (1.50 and 1.5
// are equal values but print apart).
bool Same(const TVariant& a, const TVariant& b)
{
    if (a.GetKind() != b.GetKind() || !(a == b))
        return false;
    return a.GetKind() != TVariant::Kind::Bcd || a.Get<TBcd>()->Scale() == b.Get<TBcd>()->Scale();
}

// A filled row packs its amounts, counts, dates, flags and nulls in 8 bytes
// each and keeps texts, bytes and wide decimals after them: every kind at the
// edges of its 8 bytes reads back the same from the packed row, from a copy
// that outlives it, and after each field is set in place over another kind;
// a field a packed row has no slot for unpacks it.
TEST(MemDataSet, APackedRowReadsEveryValueAsItWasSet)
{
    const std::vector<TVariant> values = {
        TVariant(),
        TVariant(false),
        TVariant(true),
        TVariant(0),
        TVariant(std::numeric_limits<int32_t>::min()),
        TVariant(-1),
        TVariant(std::numeric_limits<int64_t>::min()),
        TVariant(int64_t(-2)),
        TVariant(Currency::FromRaw(std::numeric_limits<int64_t>::max())),
        TVariant(Currency::FromRaw(-1)),
        TVariant(Currency()),
        TVariant(TDateTime::FromMs(-TDateTime::MsPerDay)),
        TVariant(TDateTime::EncodeDateTime(2024, 2, 29, 23, 59, 59, 999)),
        TVariant(TBcd::Parse(u"-12.50")),
        TVariant(TBcd::FromUnscaled(-1, TBcd::MaxScale)),
        TVariant(TBcd::FromUnscaled(std::numeric_limits<int64_t>::min(), 2)),
        TVariant(TBcd::FromUnscaled(int128_t(1) << 70, 2)),
        TVariant(TBcd::Parse(u"0.00000000")),
        TVariant(QByteArray()),
        TVariant(QByteArray("\0x", 2)),
        TVariant(QString()),
        TVariant(QStringLiteral("E001 ")),
        // Texts of their own blocks pack as the block; an empty one, one with
        // a NUL inside, one cut at its front and one past 65,535 characters
        // (kept as values) read back whole.
        TVariant(QString::fromUtf8("E001")),
        TVariant(QString::fromUtf8("Allowance \xe2\x80\x94 meal")),
        TVariant(QString(0, Qt::Uninitialized)),
        TVariant(QString::fromUtf16(u"A\0B", 3)),
        TVariant(QString::fromUtf8("xxCODE").remove(0, 2)),
        TVariant(QString(70000, u'x')),
    };
    const size_t n = values.size();
    const auto check = [&](const TRowValues& row, const std::vector<size_t>& fieldOf, size_t shift, const char* what) {
        for (size_t i = 0; i < n; ++i) {
            const TVariant& want = values[(i + shift) % n];
            EXPECT_TRUE(Same(row[fieldOf[i]], want)) << what << ": value " << (i + shift) % n << " in field " << fieldOf[i];
            EXPECT_TRUE(Same(*row.Ref(fieldOf[i]), want)) << what << ": value " << (i + shift) % n << " by reference";
        }
    };
    // A row of few fields (every value) and wide ones (values with their
    // fields): numbered under 256 (a byte a number) and past it (four).
    struct TCase {
        size_t Width, Step;
    };
    for (const TCase c : { TCase { n, 1 }, TCase { 100, 3 }, TCase { 1000, 13 } }) {
        SCOPED_TRACE(c.Width);
        std::vector<size_t> fieldOf;
        for (size_t i = 0; i < n; ++i)
            fieldOf.push_back(i * c.Step);
        auto row = std::make_unique<TRowValues>(c.Width);
        for (size_t i = 0; i < n; ++i)
            row->Set(fieldOf[i], values[i]);
        row->Compact();
        ASSERT_TRUE(row->Packed());
        check(*row, fieldOf, 0, "packed");
        if (c.Step > 1) {
            EXPECT_TRUE((*row)[1].IsNull() && (*row)[c.Width - 1].IsNull() && (*row)[500].IsNull());
        }

        TRowValues copy = *row;
        row.reset();
        EXPECT_TRUE(copy.Packed());
        check(copy, fieldOf, 0, "copy");
        // Each field takes the next value, of another kind (a null too): in
        // place, or where a packed slot takes a text or a wide row a field it
        // held no slot for by unpacking the row; packed again when compacted.
        for (size_t shift = 1; shift <= n; ++shift) {
            for (size_t i = 0; i < n; ++i)
                copy.Set(fieldOf[i], values[(i + shift) % n]);
            check(copy, fieldOf, shift % n, "set");
            copy.Compact();
            ASSERT_TRUE(copy.Packed());
            check(copy, fieldOf, shift % n, "set and compacted");
        }
        TRowValues moved = std::move(copy);
        check(moved, fieldOf, 0, "moved");
        if (c.Step > 1) {
            moved.Set(1, TVariant(Currency::FromUnits(7)));
            EXPECT_FALSE(moved.Packed());
            EXPECT_TRUE(Same(moved[1], TVariant(Currency::FromUnits(7))));
            check(moved, fieldOf, 0, "unpacked");
            moved.Compact();
            EXPECT_TRUE(moved.Packed());
            EXPECT_TRUE(Same(moved[1], TVariant(Currency::FromUnits(7))));
            check(moved, fieldOf, 0, "packed again");
        }
    }
}

// A packed row's text shares the characters it was set with, as a copy of
// the text would: each slot holds one share, given back when the slot takes
// another value, when a copy or the row goes, and a change of the text made
// afterwards is not seen by the row. A column of texts repeated down its
// rows then costs a slot a row, the characters held once.
TEST(MemDataSet, APackedTextSharesItsCharactersAndGivesThemBack)
{
    const auto shared = [](const QString& text) { return text.data_ptr().isShared(); };
    QString code = QString::fromUtf8("E001");
    QString other = QString::fromUtf8("Meal allowance");
    {
        TRowValues row(3);
        row.Set(0, code);
        row.Set(1, code);
        row.Set(2, other);
        row.Compact();
        ASSERT_TRUE(row.Packed());
        EXPECT_TRUE(shared(code) && shared(other));
        EXPECT_EQ(row[0].Get<QString>()->constData(), code.constData());
        {
            TRowValues copy = row;
            row.Set(2, TVariant(7));
            EXPECT_TRUE(shared(other)) << "the copy still holds it";
            copy.Set(2, TVariant());
        }
        EXPECT_FALSE(shared(other)) << "no slot holds it any more";
        // In place, then by unpacking the row for bytes that do not pack.
        row.Set(1, other);
        row.Set(0, TVariant(QByteArray("x")));
        EXPECT_FALSE(shared(code));
        EXPECT_TRUE(shared(other));
        EXPECT_EQ(row[2].AsInt64(), 7);
        row.Set(1, code);
        row.Compact();
        ASSERT_TRUE(row.Packed());
        EXPECT_FALSE(shared(other));
        code[0] = u'X';
        EXPECT_EQ(*row.Ref(1)->Get<QString>(), "E001") << "a change after the text was set";
        EXPECT_FALSE(shared(code));
        row.Set(2, code);
        EXPECT_TRUE(shared(code));
    }
    EXPECT_FALSE(shared(code)) << "the row gave its share back";
    EXPECT_EQ(code, "X001");

    // 1,000 rows of ten codes and descriptions that repeat down the column,
    // as an employee's item lines hold them: 41 bytes a text when each was
    // kept as a value (some 430 KB), 9 packed.
    auto ds = TMemDataSet::New("Lines");
    for (int f = 0; f < 10; ++f)
        ds->AddField(Def(QStringLiteral("T%1").arg(f).toLatin1().constData(), TFieldType::String, 0, 40));
    std::vector<QString> texts;
    for (int t = 0; t < 10; ++t)
        texts.push_back(QStringLiteral("Code %1").arg(t));
    const size_t before = mallinfo2().uordblks;
    for (int r = 0; r < 1000; ++r) {
        ds->Append();
        for (int f = 0; f < 10; ++f)
            ds->SetValue(f, texts[size_t((r + f) % 10)]);
    }
    ds->First();
    const size_t grown = mallinfo2().uordblks - before;
    EXPECT_LT(grown, size_t(200) << 10) << grown << " bytes for 1,000 rows of 10 shared texts";
    ds->SetRecNo(998);
    EXPECT_EQ(ds->FieldByName("T3")->AsString(), "Code 1");
}

// A form's month rows: an employee's code and a few dozen amounts, most not
// zero. Kept packed, a figure costs 9 bytes rather than 32 (1,000 rows of 22
// values were some 850 KB; 433 KB packed while a held field's number took
// four bytes, 345 KB with one), and the rows read as set through every way in:
// a field's null, implied zero and zero apart, a sort, a lookup, a filter, a
// stream, a copy, an edit and its old value restored.
TEST(MemDataSet, RowsOfAmountsArePackedAndReadAsSetEveryWay)
{
    const auto months = [](int amounts) {
        auto ds = TMemDataSet::New("Months");
        ds->AddFields({ Def("Employee", TFieldType::String, 0, 10), Def("Month", TFieldType::Integer), Def("Paid", TFieldType::Date),
            Def("Flag", TFieldType::Boolean), Def("K", TFieldType::Decimal, 2) });
        ds->SetImpliedValue(4, TVariant(Currency()), true);
        for (int f = 1; f <= amounts; ++f) {
            ds->AddField(Def(QStringLiteral("A%1").arg(f).toLatin1().constData(), TFieldType::Decimal, 2));
            ds->SetImpliedValue(4 + f, TVariant(Currency()));
        }
        return ds;
    };
    {
        auto ds = months(30);
        const size_t before = mallinfo2().uordblks;
        for (int r = 0; r < 1000; ++r) {
            ds->Append();
            ds->SetValue(0, QStringLiteral("E%1").arg(r));
            ds->SetValue(1, r % 12 + 1);
            for (int f = 1; f <= 30; ++f)
                ds->SetValue(4 + f, f <= 20 ? Currency::FromRaw(int64_t(r) * 10000 + f * 100) : Currency());
        }
        const size_t grown = mallinfo2().uordblks - before;
        EXPECT_LT(grown, size_t(400) << 10) << grown << " bytes for 1,000 rows of 22 values";
        ds->SetRecNo(999);
        EXPECT_EQ(ds->FieldByName("A20")->AsBcd().ToString(), "999.20");
        EXPECT_EQ(ds->FieldByName("A21")->AsBcd().ToString(), "0.00");
        EXPECT_FALSE(ds->FieldByName("K")->IsNull()); // never set: its implied zero
    }

    auto ds = months(2);
    struct TRow {
        const char* Code;
        int Month;
        TVariant Paid, Flag, K, A1, A2;
    };
    const TVariant none;
    const TRow rows[] = {
        { "A", 1, TDateTime::EncodeDate(2024, 1, 31), true, none, Currency::FromUnits(5), Currency() },
        { "B", 2, TDateTime::EncodeDate(2024, 2, 29), false, Currency(), TBcd::Parse(u"-3.25"), TBcd::Parse(u"1.50") },
        { "C", 3, none, none, TBcd::Parse(u"7.10"), Currency(), Currency::FromUnits(2) },
        { "D", 4, TDateTime::EncodeDate(2024, 4, 30), true, none, Currency::FromUnits(12), none },
    };
    for (const TRow& r : rows) {
        ds->Append();
        ds->SetValue(0, QString::fromLatin1(r.Code));
        ds->SetValue(1, r.Month);
        ds->SetValue(2, r.Paid);
        ds->SetValue(3, r.Flag);
        ds->SetValue(4, r.K);
        ds->SetValue(5, r.A1);
        ds->SetValue(6, r.A2);
    }
    // What each row reads, field by field: null, or the text of its value.
    const auto read = [](IDS& d) {
        QStringList out;
        for (d.First(); !d.Eof(); d.Next()) {
            QStringList row;
            for (int f = 0; f < d.FieldCount(); ++f)
                row << (d.Field(f)->IsNull()                                ? QStringLiteral("null")
                           : d.Field(f)->DataType() == TFieldType::Decimal ? d.Field(f)->AsBcd().ToString()
                                                                           : d.Field(f)->AsString());
            out << row.join(u' ');
        }
        return out.join(u'\n');
    };
    const QString asSet = read(*ds);
    EXPECT_EQ(asSet,
        "A 1 2024-01-31 True null 5.00 0.00\n"
        "B 2 2024-02-29 False 0.00 -3.25 1.50\n"
        "C 3 null null 7.10 0.00 2.00\n"
        "D 4 2024-04-30 True null 12.00 0.00");

    const auto order = [&](const QString& fields) {
        ds->Sort(fields);
        QStringList codes;
        for (ds->First(); !ds->Eof(); ds->Next())
            codes << ds->Field(0)->AsString();
        return codes.join(u',');
    };
    EXPECT_EQ(order("A1"), "B,C,A,D");
    EXPECT_EQ(order("K;Employee"), "A,D,B,C");
    EXPECT_EQ(order("Flag;Paid"), "C,B,A,D");
    EXPECT_EQ(order("Employee"), "A,B,C,D");

    struct TFind {
        const char* Field;
        TVariant Key;
        const char* Code; // nothing: no row
    };
    for (const TFind& f : { TFind { "A1", Currency::FromUnits(5), "A" }, TFind { "K", Currency(), "B" }, TFind { "K", none, "A" },
             TFind { "A2", Currency(), "A" }, TFind { "A2", none, nullptr }, TFind { "Flag", false, "B" }, TFind { "Flag", none, "C" },
             TFind { "Paid", TDateTime::EncodeDate(2024, 4, 30), "D" }, TFind { "Month", 3, "C" } }) {
        SCOPED_TRACE(f.Field);
        ds->First();
        EXPECT_EQ(ds->Locate(QString::fromLatin1(f.Field), { f.Key }), f.Code != nullptr);
        if (f.Code) {
            EXPECT_EQ(ds->Field(0)->AsString(), QString::fromLatin1(f.Code));
        }
    }
    ds->SetFilter(TMemFilter().AtLeast("A1", Currency()).Less("A2", Currency::FromUnits(2)));
    QStringList shown;
    for (ds->First(); !ds->Eof(); ds->Next())
        shown << ds->Field(0)->AsString();
    EXPECT_EQ(shown.join(u','), "A,D");
    ds->ClearFilter();

    const IMemDataSetPtr copy = TMemDataSet::New("Copy");
    copy->CopyFrom(*ds);
    const IMemDataSetPtr loaded = TMemDataSetStream::Load(TMemDataSetStream::Save(*ds));
    EXPECT_EQ(read(*copy), asSet);
    EXPECT_EQ(read(*loaded), asSet);

    // Edits over every kind a field can turn to: a value to its implied zero
    // (held as nothing) and to null, a kept null to a zero and a value.
    ds->SetLogChanges(true);
    ds->MergeChangeLog();
    ASSERT_TRUE(ds->Locate("Employee", { TVariant("B") }));
    ds->Edit();
    ds->SetValue("A1", Currency());
    ds->SetValue("A2", TVariant());
    ds->SetValue("K", TVariant());
    ds->SetValue("Flag", true);
    ds->SetValue("Paid", TVariant());
    ds->Post();
    ASSERT_TRUE(ds->Locate("Employee", { TVariant("A") }));
    ds->Edit();
    ds->SetValue("K", Currency());
    ds->SetValue("A2", TBcd::Parse(u"0.01"));
    ds->Post();
    EXPECT_EQ(read(*ds),
        "A 1 2024-01-31 True 0.00 5.00 0.01\n"
        "B 2 null True null 0.00 0.00\n"
        "C 3 null null 7.10 0.00 2.00\n"
        "D 4 2024-04-30 True null 12.00 0.00");
    ASSERT_TRUE(ds->Locate("Employee", { TVariant("B") }));
    EXPECT_EQ(ds->OldValue("A1").AsBcd().ToString(), "-3.25");
    EXPECT_EQ(ds->OldValue("K").AsBcd().ToString(), "0.00");
    EXPECT_FALSE(ds->OldValue("K").IsNull());
    EXPECT_FALSE(ds->OldValue("Flag").AsBoolean());
    EXPECT_FALSE(ds->OldValue("Flag").IsNull());
    EXPECT_TRUE(ds->Locate("K", { none }) && ds->Field(0)->AsString() == "B");
    ds->RevertRecord();
    ds->CancelUpdates();
    EXPECT_EQ(read(*ds), asSet);
    EXPECT_TRUE(ds->Locate("K", { Currency() }) && ds->Field(0)->AsString() == "B");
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

// A listing of every employee repeats its codes down a column, and item
// lines take turns with a few codes: a copy keeps a text equal to one of the
// last few of its column once (20 columns of "----" over 1,000 rows read from
// the database were some 1.4 MB, each text its own), and a text that differs
// is its own; rows appended one by one from the source (to be completed
// before they are posted) keep them so too.
TEST_F(DbDataSetTest, ACopyKeepsATextRepeatedDownAColumnOnce)
{
    struct TCase {
        const char* Column; // the text of every column but C3, by row I
        bool InTurn; // MEAL, TRAVEL, PHONE by I modulo 3, else "----"
        const char* Checks;
    };
    const TCase cases[] = {
        { "CAST('----' AS VARCHAR(10))", false, "the same text down the column" },
        { "CAST(CASE MOD(I, 3) WHEN 0 THEN 'MEAL' WHEN 1 THEN 'TRAVEL' ELSE 'PHONE' END AS VARCHAR(10))", true, "three codes in turn" },
    };
    for (const TCase& c : cases)
        for (const bool rowByRow : { false, true }) {
            SCOPED_TRACE(rowByRow ? "appended row by row" : "copied whole");
            QStringList columns;
            for (int f = 0; f < 20; ++f)
                columns << (f == 3 ? QStringLiteral("CASE WHEN I = 500 THEN CAST('E0500' AS VARCHAR(10)) ELSE CAST('----' AS VARCHAR(10)) END AS C3")
                                   : QStringLiteral("%1 AS C%2").arg(QLatin1String(c.Column)).arg(f));
            const IDSPtr rows = C->Open(QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 FROM RDB$DATABASE UNION ALL SELECT I + 1 FROM N WHERE I < 1000) "
                                                       "SELECT I, %1 FROM N")
                                            .arg(columns.join(QStringLiteral(", "))),
                {});
            auto copy = TMemDataSet::New("Copy");
            copy->AddFields(rows->FieldDefs());
            const size_t before = mallinfo2().uordblks;
            if (rowByRow)
                for (rows->First(); !rows->Eof(); rows->Next()) {
                    copy->AppendFrom(*rows);
                    copy->Post();
                }
            else
                copy->CopyFrom(*rows);
            const size_t grown = mallinfo2().uordblks - before;
            EXPECT_LT(grown, size_t(1) << 20) << grown << " bytes for 1,000 rows of 20 texts: " << c.Checks;
            ASSERT_EQ(copy->RecordCount(), 1000);
            for (const int row : { 0, 498, 499, 500, 999 }) {
                copy->SetRecNo(row);
                EXPECT_EQ(copy->FieldByName("C3")->AsString(), row == 499 ? QStringLiteral("E0500") : QStringLiteral("----")) << row;
                const int i = row + 1;
                const QString expected = !c.InTurn ? QStringLiteral("----")
                    : i % 3 == 0                   ? QStringLiteral("MEAL")
                    : i % 3 == 1                   ? QStringLiteral("TRAVEL")
                                                   : QStringLiteral("PHONE");
                EXPECT_EQ(copy->FieldByName("C4")->AsString(), expected) << row << ": " << c.Checks;
            }
        }
}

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

} // namespace
