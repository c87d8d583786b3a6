// Host datasets as scripts use them: the cursor, editing, field conversions and
// the master-detail link.

#include <gtest/gtest.h>

#include "Script.Scripter.h"

namespace {

// Builds one row per value, in the order given, with the integer in N and a matching text in Name,
// so 3 gives the row 3, n3. An empty list gives a dataset with both fields and no rows. The
// cursor's place after the appends is not relied on: the tests call First before they walk.
TScriptMemDatasetPtr Numbers(std::initializer_list<int> values)
{
    auto ds = std::make_shared<TScriptMemDataset>(std::vector<TScriptFieldDef>{
        {QStringLiteral("N"), TScriptFieldType::Integer},
        {QStringLiteral("Name"), TScriptFieldType::String, 10},
    });
    for (int v : values)
        ds->AppendRecord({v, QStringLiteral("n%1").arg(v)});
    return ds;
}

// Runs a script to its end and hands back what it left in R, or "error: " followed by the full
// error text, so a test can compare either outcome as one string. The datasets are shared
// pointers, so edits the script makes are still there for the caller to check afterwards.
QString RunText(const QString& script, const std::vector<std::pair<QString, IScriptDatasetPtr>>& datasets)
{
    TScripter s;
    s.SetScript(script);
    for (const auto& [name, ds] : datasets)
        s.SetDataset(name, ds);
    // Scripts use R without declaring it, so it has to be registered before Execute. Starting as
    // an empty text lets them build their result with R := R + ... from the first statement on.
    s.SetVariable(QStringLiteral("R"), QString());
    if (!s.Execute())
        return QStringLiteral("error: ") + s.ErrorText();
    return s.Variable(QStringLiteral("R")).AsString();
}

// Walks the whole dataset and leaves its cursor at Eof, so a test that goes on to read a current
// row must position it again first.
std::vector<int> Column(const TScriptMemDatasetPtr& ds)
{
    std::vector<int> r;
    for (ds->First(); !ds->Eof(); ds->Next())
        r.push_back(ds->FieldValue(QStringLiteral("N")).AsInteger());
    return r;
}

// Checks the cursor from the host first, then from a script with the same dataset. The script's
// expected text 123n3n2n132 reads as 123 from the forward walk, n3n2n1 from the backward walk,
// then 3 records and 2 fields. The backward loop ends because Prior on the first row raises Bof,
// and FindField('name') shows that field names match whatever their case.
TEST(ScriptDataset, CursorRules)
{
    // With no rows, Bof and Eof hold at the same time, and reading a field gives Null instead of
    // an error.
    auto empty = Numbers({});
    EXPECT_TRUE(empty->Eof());
    EXPECT_TRUE(empty->Bof());
    EXPECT_TRUE(empty->IsEmpty());
    EXPECT_TRUE(empty->FieldValue(QStringLiteral("N")).IsNull());

    auto ds = Numbers({1, 2, 3});
    ds->First();
    EXPECT_TRUE(ds->Bof());
    EXPECT_FALSE(ds->Eof());
    ds->Next();
    ds->Next();
    EXPECT_FALSE(ds->Eof());
    ds->Next(); // past the last row: Eof, and the last row stays current
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->FieldValue(QStringLiteral("N")).AsInteger(), 3);
    // Row 3 stayed current when Eof was raised, so one step back lands on row 2 and not on row 3
    // again. It also clears Eof.
    ds->Prior();
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(ds->FieldValue(QStringLiteral("N")).AsInteger(), 2);
    // Last raises Eof at once although a row is current, unlike stepping onto the last row with
    // Next, which left Eof False above.
    ds->Last();
    EXPECT_TRUE(ds->Eof());
    ds->First();
    // A step back from the first row moves nowhere: Bof holds and row 1 stays current.
    ds->Prior();
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(ds->FieldValue(QStringLiteral("N")).AsInteger(), 1);
    EXPECT_EQ(ds->RecordCount(), 3);

    // Walking forwards and backwards from a script.
    EXPECT_EQ(RunText(QStringLiteral("begin\n"
                                     "  DS.First;\n"
                                     "  while not DS.Eof do begin R := R + DS.FieldByName('N').AsString; DS.Next; end;\n"
                                     "  DS.Last;\n"
                                     "  while not DS.Bof do begin R := R + DS.FindField('name').AsString; DS.Prior; end;\n"
                                     "  R := R + IntToStr(DS.RecordCount) + IntToStr(DS.FieldCount);\n"
                                     "  if DS.IsEmpty or not E.IsEmpty then R := 'wrong';\n"
                                     "end."),
                  {{QStringLiteral("DS"), ds}, {QStringLiteral("E"), empty}}),
        QStringLiteral("123n3n2n132"));
}

// Follows the rows through each kind of edit. Deleting the even values leaves 1, 3, 5; the edit
// makes that 10, 3, 5; the appended 7 goes to the end; the Insert on the last row puts 6 in front
// of 7; the appended 99 is dropped again. That gives 10, 3, 5, 6, 7.
TEST(ScriptDataset, EditingFromAScript)
{
    auto ds = Numbers({1, 2, 3, 4, 5, 6});
    // In the delete loop Next stands only in the else branch. Calling it after a Delete as well
    // would skip the row that has just become current.
    const QString script = QStringLiteral(
        "begin\n"
        "  DS.First;\n"
        "  while not DS.Eof do\n" // the usual delete loop: Delete moves on to the next row
        "    if DS.FieldByName('N').AsInteger mod 2 = 0 then DS.Delete else DS.Next;\n"
        "  DS.First;\n"
        "  DS.Edit;\n"
        "  DS.FieldByName('N').AsInteger := 10;\n"
        "  DS.Post;\n"
        "  DS.Append;\n"
        "  DS.Fields[0].AsInteger := 7;\n"
        "  DS.Next;\n" // moving on keeps the appended row
        "  DS.Last;\n"
        "  DS.Insert;\n"
        "  DS.FieldByName('N').Value := 6;\n"
        "  DS.Post;\n"
        "  DS.Append;\n"
        "  DS.FieldByName('N').AsInteger := 99;\n"
        "  DS.Delete;\n" // drops the row being appended
        "  R := IntToStr(DS.RecordCount);\n"
        "end.");
    EXPECT_EQ(RunText(script, {{QStringLiteral("DS"), ds}}), QStringLiteral("5"));
    // The order matters as much as the values: it shows that Insert places its row before the
    // current one and Append places it at the end.
    EXPECT_EQ(Column(ds), (std::vector<int>{10, 3, 5, 6, 7}));
}

// Reads one row through the field accessors and compares the texts. A Bcd read as Currency is
// rounded to four decimals, so 2.71828183 gives 2.7183, and a date-time read as a float counts
// days, with 19:00 as 19/24 or .7916666667. A Null field reads as an empty text or 0, and only
// IsNull tells it from a real zero.
TEST(ScriptDataset, FieldsReadInTheirOwnKinds)
{
    // The order of the fields is part of the test: the reads below expect index 3 to be C and
    // index 7 to be Empty.
    auto ds = std::make_shared<TScriptMemDataset>(std::vector<TScriptFieldDef>{
        {QStringLiteral("S"), TScriptFieldType::String, 5},
        {QStringLiteral("I"), TScriptFieldType::Integer},
        {QStringLiteral("B"), TScriptFieldType::Boolean},
        {QStringLiteral("C"), TScriptFieldType::Currency},
        {QStringLiteral("D"), TScriptFieldType::Bcd, 0, 8},
        {QStringLiteral("T"), TScriptFieldType::DateTime},
        {QStringLiteral("DT"), TScriptFieldType::Date},
        {QStringLiteral("Empty"), TScriptFieldType::Integer},
    });
    ds->AppendRecord({QStringLiteral("abc"), 42, true, Currency::Parse(u"12.5"), TBcd::Parse(u"2.71828183"),
        TDateTime::EncodeDateTime(2023, 5, 17, 19, 0, 0), TDateTime::EncodeDate(2023, 5, 17), TVariant()});
    struct TRead {
        const char* Expr;
        const char* Text;
    } reads[] = {
        {"F('S').AsString + '/' + F('I').AsString + '/' + F('B').AsString + '/' + F('C').AsString", "abc/42/True/12.5"},
        {"F('D').AsString + '/' + F('T').AsString + '/' + F('DT').AsString", "2.71828183/2023-05-17 19:00:00/2023-05-17"},
        {"IntToStr(F('D').AsInteger) + '/' + IntToStr(F('C').AsInteger)", "2/12"}, // decimals cut, amounts rounded (12.5 to even)
        {"FloatToStr(F('C').AsFloat * 2) + '/' + FloatToStr(F('D').AsFloat)", "25/2.71828183"},
        {"FloatToStr(F('D').AsCurrency) + '/' + FloatToStr(F('I').AsCurrency)", "2.7183/42"},
        {"FloatToStr(F('T').AsFloat)", "45063.7916666667"},
        {"F('Empty').AsString + IntToStr(F('Empty').AsInteger) + FloatToStr(F('Empty').AsFloat)", "00"},
        {"BoolToText(F('Empty').IsNull) + BoolToText(F('I').IsNull) + BoolToText(F('B').AsBoolean)", "TFT"},
        {"F('Empty').FieldName + IntToStr(F('Empty').Index) + DS.Fields[3].FieldName", "Empty7C"},
        {"BoolToText(F('T').AsDateTime = EncodeDate(2023, 5, 17) + EncodeTime(19, 0, 0, 0))", "T"},
        {"BoolToText(F('Empty').Value = Null2)", "F"},
    };
    for (const auto& r : reads) {
        // Each expression becomes the body of its own small script, with F and BoolToText as
        // shorthands. Null2 is declared but not assigned, and comparing the Null field with it
        // gives False.
        const QString script = QStringLiteral(
            "uses DB, SysUtils, DateUtils;\n"
            "function F(const aName: string): TField; begin Result := DS.FieldByName(aName); end;\n"
            "function BoolToText(b: Boolean): string; begin if b then Result := 'T' else Result := 'F'; end;\n"
            "var Null2: Variant;\n"
            "begin\n  R := %1;\nend.")
                                   .arg(QString::fromUtf8(r.Expr));
        EXPECT_EQ(RunText(script, {{QStringLiteral("DS"), ds}}).toStdString(), r.Text) << r.Expr;
    }
}

// Stores values that do not fit their fields exactly and checks what is kept. The text is cut to
// its 5 characters, 1 / 3 keeps four decimals as Currency and eight in the Bcd field of scale 8,
// and the Date field drops the 19:00. Adding 45 minutes to 23:30 carries over midnight to 00:15 on
// the 18th.
TEST(ScriptDataset, FieldsStoreInTheirOwnKinds)
{
    auto ds = std::make_shared<TScriptMemDataset>(std::vector<TScriptFieldDef>{
        {QStringLiteral("S"), TScriptFieldType::String, 5},
        {QStringLiteral("I"), TScriptFieldType::Integer},
        {QStringLiteral("C"), TScriptFieldType::Currency},
        {QStringLiteral("D"), TScriptFieldType::Bcd, 0, 8},
        {QStringLiteral("DT"), TScriptFieldType::Date},
        {QStringLiteral("T"), TScriptFieldType::DateTime},
    });
    const QString script = QStringLiteral(
        "uses DB, DateUtils;\n"
        "begin\n"
        "  DS.Append;\n"
        "  DS.FieldByName('S').AsString := 'abcdefgh';\n"
        "  DS.FieldByName('I').AsFloat := 2.5;\n"
        "  DS.FieldByName('C').AsFloat := 1 / 3;\n"
        "  DS.FieldByName('D').AsFloat := 1 / 3;\n"
        "  DS.FieldByName('DT').AsDateTime := EncodeDate(2023, 5, 17) + EncodeTime(19, 0, 0, 0);\n"
        "  DS.FieldByName('T').Value := IncMinute(EncodeDate(2023, 5, 17) + EncodeTime(23, 30, 0, 0), 45);\n"
        "  DS.Post;\n"
        "  R := 'done';\n"
        "end.");
    // The checks below read the row this script posts, so the test stops here if the script
    // failed.
    ASSERT_EQ(RunText(script, {{QStringLiteral("DS"), ds}}), QStringLiteral("done"));
    ds->First();
    EXPECT_EQ(ds->FieldValue(QStringLiteral("S")), TVariant(QStringLiteral("abcde")));
    EXPECT_EQ(ds->FieldValue(QStringLiteral("I")), TVariant(2)); // rounded half to even
    EXPECT_EQ(ds->FieldValue(QStringLiteral("C")), TVariant(Currency::Parse(u"0.3333")));
    EXPECT_EQ(ds->FieldValue(QStringLiteral("D")).AsBcd(), TBcd::Parse(u"0.33333333"));
    EXPECT_EQ(ds->FieldValue(QStringLiteral("DT")), TVariant(TDateTime::EncodeDate(2023, 5, 17)));
    EXPECT_EQ(ds->FieldValue(QStringLiteral("T")), TVariant(TDateTime::EncodeDateTime(2023, 5, 18, 0, 15, 0)));

    // 3000000000 is above the 32-bit maximum of 2147483647, and the store is refused, not wrapped.
    // Column 49 is where the number itself begins, not the field or the assignment.
    EXPECT_EQ(RunText(QStringLiteral("begin DS.Edit; DS.FieldByName('I').AsInteger := 3000000000; end."),
                  {{QStringLiteral("DS"), ds}}),
        QStringLiteral("error: Line 1, column 49: Value 3000000000 out of range for Integer"));
}

// Day 11 lists its rows 1 and 2, day 12 has none until the script appends one because its TotalOT
// is 0, and day 13 lists 1 and 2 again. The script does not call First on the detail: each move of
// the master has to leave the detail on the first of its matching rows, or the inner loop would
// find nothing.
TEST(ScriptDataset, DetailFollowsItsMaster)
{
    auto summary = std::make_shared<TScriptMemDataset>(std::vector<TScriptFieldDef>{
        {QStringLiteral("TransDate"), TScriptFieldType::Date},
        {QStringLiteral("TotalOT"), TScriptFieldType::Integer},
    });
    auto detail = std::make_shared<TScriptMemDataset>(std::vector<TScriptFieldDef>{
        {QStringLiteral("TransDate"), TScriptFieldType::Date},
        {QStringLiteral("Index"), TScriptFieldType::Integer},
    });
    const auto day = [](int d) { return TDateTime::EncodeDate(2023, 9, d); };
    summary->AppendRecord({day(11), 30});
    summary->AppendRecord({day(12), 0});
    summary->AppendRecord({day(13), 120});
    // The rows are added out of order on purpose: both days are mixed and day 13 gets index 2
    // before 1. The output can then only be right if the link both filters and sorts.
    detail->AppendRecord({day(13), 2});
    detail->AppendRecord({day(11), 1});
    detail->AppendRecord({day(13), 1});
    detail->AppendRecord({day(11), 2});
    // The master's TransDate is matched with the detail's TransDate, and Index orders the rows
    // within one day.
    detail->SetMasterLink(summary, QStringLiteral("TransDate"), QStringLiteral("TransDate"), QStringLiteral("Index"));

    const QString script = QStringLiteral(
        "uses DB, DateUtils;\n"
        "begin\n"
        "  aSummaryDS.First;\n"
        "  while not aSummaryDS.Eof do begin\n"
        "    R := R + IntToStr(DayOf(aSummaryDS.FieldByName('TransDate').AsDateTime)) + ':';\n"
        "    while not aDetailDS.Eof do begin\n"
        "      R := R + aDetailDS.FieldByName('Index').AsString;\n"
        "      aDetailDS.Next;\n"
        "    end;\n"
        "    if aSummaryDS.FieldByName('TotalOT').AsInteger = 0 then begin\n"
        "      aDetailDS.Append;\n" // a new detail row takes the master's key
        "      aDetailDS.FieldByName('Index').AsInteger := 1;\n"
        "      aDetailDS.Post;\n"
        "    end;\n"
        "    R := R + '(' + IntToStr(aDetailDS.RecordCount) + ') ';\n"
        "    aSummaryDS.Next;\n"
        "  end;\n"
        "end.");
    EXPECT_EQ(RunText(script, {{QStringLiteral("aSummaryDS"), summary}, {QStringLiteral("aDetailDS"), detail}}),
        QStringLiteral("11:12(2) 12:(1) 13:12(2) "));
    // RecordCount sees only the rows of the current master row, while TotalRecordCount counts all
    // of them: the four added above and the one from the script.
    EXPECT_EQ(detail->TotalRecordCount(), 5);
    // Moving the master from the host moves the detail too. The second row is day 12, whose single
    // detail row got its TransDate from the link, since the script set only Index.
    summary->First();
    summary->Next();
    EXPECT_EQ(detail->RecordCount(), 1);
    EXPECT_EQ(detail->FieldValue(QStringLiteral("TransDate")), TVariant(day(12)));
}

} // namespace
