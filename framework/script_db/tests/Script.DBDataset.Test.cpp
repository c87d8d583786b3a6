// The database layer's datasets handed to scripts: in-memory datasets live,
// with their nested details as datasets of their own; other datasets as a
// copy of their rows.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <chrono>
#include <unistd.h>

#include "Script.CpuClock.h"
#include "Script.DBDataset.h"
#include "Script.Scripter.h"

// Texts in failure messages as text.
inline void PrintTo(const QStringList& s, std::ostream* os)
{
    *os << '"' << s.join(u'|').toStdString() << '"';
}

namespace {

TFieldDef Def(const char* name, TFieldType type, int scale = 0, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Precision = type == TFieldType::Decimal ? 18 : 0;
    d.Scale = scale;
    d.Size = size;
    return d;
}

// Pay items as a pay run holds them in memory.
IMemDataSetPtr Items()
{
    auto ds = TMemDataSet::New(QStringLiteral("Items"));
    ds->AddFields({Def("PICode", TFieldType::String, 0, 20), Def("Amount", TFieldType::Decimal, 2),
        Def("Rate", TFieldType::Decimal, 8), Def("Wages", TFieldType::Decimal, 4), Def("Minutes", TFieldType::Integer),
        Def("TransDate", TFieldType::Date), Def("IsDefault", TFieldType::Boolean)});
    const std::tuple<const char*, const char*, int, bool> rows[] = {
        {"AL01", "100.50", 30, true}, {"AL02", "200.25", 45, false}, {"AL03", "300.00", 60, true}};
    for (const auto& [code, amount, minutes, isDefault] : rows) {
        ds->Append();
        ds->SetValue("PICode", code);
        ds->SetValue("Amount", TBcd::Parse(QString::fromLatin1(amount)));
        ds->SetValue("Minutes", minutes);
        ds->SetValue("TransDate", TDateTime::EncodeDate(2024, 6, 3));
        ds->SetValue("IsDefault", isDefault);
    }
    ds->First();
    return ds;
}

// Scripts below may call B(flag) for 'True' or 'False' from the unit Helpers,
// which a first line adds to them (so errors are reported from line 2).
std::string RunScript(const QString& script, const std::vector<std::pair<QString, IScriptDatasetPtr>>& datasets)
{
    TScripter s;
    s.AddUnit(QStringLiteral("Helpers"),
        QStringLiteral("function B(V: Boolean): string; begin if V then Result := 'True' else Result := 'False'; end;"));
    s.SetScript(QStringLiteral("uses DateUtils, Helpers;\n") + script, QStringLiteral("Test"));
    for (const auto& [name, ds] : datasets)
        s.SetDataset(name, ds);
    s.SetVariable(QStringLiteral("R"), QString());
    if (!s.Execute())
        return "error: " + s.ErrorText().toStdString();
    return s.Variable(QStringLiteral("R")).AsString().toStdString();
}

QStringList Rows(const IMemDataSetPtr& ds, const char* field)
{
    QStringList r;
    for (ds->First(); !ds->Eof(); ds->Next())
        r << ds->FieldByName(QString::fromLatin1(field))->AsString();
    return r;
}

// A script reads the fields in their kinds and walks the rows as it would a
// dataset of its own.
TEST(ScriptDBDataset, ScriptsReadAnInMemoryDataset)
{
    auto ds = Items();
    const QString script = QStringLiteral(R"(
var Total: Currency; N: Integer;
begin
  R := IntToStr(DS.RecordCount) + ' ' + DS.Fields[0].FieldName + ' ';
  Total := 0;
  DS.First;
  while not DS.Eof do begin
    if DS.FieldByName('IsDefault').AsBoolean then
      Total := Total + DS.FieldByName('Amount').AsCurrency;
    N := N + DS.FieldByName('Minutes').AsInteger;
    DS.Next;
  end;
  R := R + FloatToStr(Total) + ' ' + IntToStr(N) + ' ' + DS.FieldByName('PICode').AsString;
  DS.Prior;
  R := R + ' ' + DS.FieldByName('PICode').AsString + ' ' + IntToStr(DayOf(DS.FieldByName('TransDate').AsDateTime));
  R := R + ' ' + B(DS.FieldByName('Rate').IsNull) + ' ' + B(DS.FindField('Nothing') = nil);
  DS.Last;
  R := R + ' ' + B(DS.Eof) + ' ' + B(DS.Bof);
end.)");
    EXPECT_EQ(RunScript(script, {{QStringLiteral("DS"), ScriptDatasetOf(ds)}}),
        "3 PICode 400.5 135 AL03 AL02 3 True True True False");
}

// What a script writes lands in the dataset itself, each value in its
// column's kind; a decimal is rounded half to even to the column's scale.
TEST(ScriptDBDataset, ScriptsChangeAnInMemoryDatasetInPlace)
{
    auto ds = Items();
    const QString script = QStringLiteral(R"(
begin
  DS.First;
  DS.Edit;
  DS.FieldByName('Amount').AsFloat := 10 / 3;
  DS.FieldByName('Rate').AsFloat := 1 / 3;
  DS.FieldByName('Wages').AsCurrency := 2500.1234;
  DS.FieldByName('Minutes').AsInteger := 90;
  DS.Post;
  DS.Next;
  DS.Delete;
  DS.Insert;
  DS.FieldByName('PICode').AsString := 'NEW';
  DS.FieldByName('Amount').AsCurrency := 0.125;
  DS.Post;
  DS.Append;
  DS.FieldByName('PICode').AsString := 'LAST';
  DS.Post;
  R := IntToStr(DS.RecordCount);
end.)");
    EXPECT_EQ(RunScript(script, {{QStringLiteral("DS"), ScriptDatasetOf(ds)}}), "4");
    EXPECT_EQ(Rows(ds, "PICode"), QStringList({"AL01", "NEW", "AL03", "LAST"}));
    EXPECT_EQ(Rows(ds, "Amount"), QStringList({"3.33", "0.12", "300", ""}));
    ds->First();
    EXPECT_EQ(ds->FieldByName("Rate")->AsBcd().ToString(), QStringLiteral("0.33333333"));
    EXPECT_EQ(ds->FieldByName("Wages")->AsCurrency(), Currency::Parse(u"2500.1234"));
    EXPECT_EQ(ds->FieldByName("Minutes")->AsInteger(), 90);
}

TEST(ScriptDBDataset, RefusalsBecomeTheScriptsErrors)
{
    auto ds = Items();
    EXPECT_EQ(RunScript(QStringLiteral("begin\n  DS.FieldByName('PICode').AsString := 'X';\nend."), {{QStringLiteral("DS"), ScriptDatasetOf(ds)}}),
        "error: Test, line 3, column 28: Dataset not in edit or insert mode");
    EXPECT_EQ(RunScript(QStringLiteral("begin\n  DS.Edit; DS.FieldByName('Minutes').AsString := 'many';\nend."),
                  {{QStringLiteral("DS"), ScriptDatasetOf(ds)}})
                  .substr(0, 31),
        "error: Test, line 3, column 38:");
    auto empty = TMemDataSet::New();
    empty->AddField(Def("N", TFieldType::Integer));
    EXPECT_EQ(RunScript(QStringLiteral("begin DS.Delete; end."), {{QStringLiteral("DS"), ScriptDatasetOf(empty)}}),
        "error: Test, line 2, column 10: Cannot perform this operation on an empty dataset");
    EXPECT_EQ(Rows(ds, "PICode"), QStringList({"AL01", "AL02", "AL03"}));
}

int64_t ResidentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// The rows and the text a script adds to a pay run's dataset count against
// the run's memory budget: a script that appends without end stops soon,
// having grown the dataset by about its budget, not by gigabytes.
TEST(ScriptDBDataset, RowsAScriptAddsCountAgainstItsMemory)
{
    auto ds = Items();
    TScripter s;
    s.SetScript(QStringLiteral("var n: Integer;\nbegin\n  while True do begin DS.Append; "
                               "DS.FieldByName('PICode').AsString := IntToStr(n) + StringOfChar('x', 200); "
                               "DS.Post; n := n + 1; end;\nend."),
        QStringLiteral("Append.pas"));
    s.SetDataset(QStringLiteral("DS"), ScriptDatasetOf(ds));
    s.SetLimits(TScriptLimits{.Memory = 16 << 20});
    const int64_t resident = ResidentBytes();
    const auto start = TThreadCpuClock::now();
    EXPECT_FALSE(s.Execute());
    EXPECT_LT(TThreadCpuClock::now() - start, std::chrono::seconds(1));
    EXPECT_LT(ResidentBytes() - resident, 2 * s.Limits().Memory);
    ASSERT_NE(s.LastError(), nullptr);
    EXPECT_EQ(s.LastError()->Reason(),
        QStringLiteral("Memory limit exceeded: the script built more than 16 MB of texts, arrays and rows"));
    EXPECT_EQ(s.LastError()->ScriptName(), QStringLiteral("Append.pas"));
    EXPECT_EQ(s.LastError()->Line(), 3);
    EXPECT_GT(s.LastError()->Column(), 0);
    EXPECT_GT(ds->RecordCount(), 1000);
}

// The script starts on the row the host left the dataset on.
TEST(ScriptDBDataset, TheScriptStartsWhereTheHostStands)
{
    auto ds = Items();
    ds->SetRecNo(1);
    EXPECT_EQ(RunScript(QStringLiteral("begin R := DS.FieldByName('PICode').AsString + B(DS.Bof); end."),
                  {{QStringLiteral("DS"), ScriptDatasetOf(ds)}}),
        "AL02False");
    ds->SetRecNo(3); // past the last row
    EXPECT_EQ(RunScript(QStringLiteral("begin R := DS.FieldByName('PICode').AsString + B(DS.Eof); end."),
                  {{QStringLiteral("DS"), ScriptDatasetOf(ds)}}),
        "AL03True");
}

// A dataset that is not held in memory (a database cursor) reaches the
// script as a copy: the script walks it freely and its changes stay there.
class TForwardOnly : public TInterfacedObject, public virtual IDS {
public:
    explicit TForwardOnly(IMemDataSetPtr rows) : FRows(std::move(rows)) {}
    void First() override { FRows->First(); }
    bool Eof() const override { return FRows->Eof(); }
    void Next() override { FRows->Next(); }
    bool IsEmpty() const override { return FRows->IsEmpty(); }
    int FieldCount() const override { return FRows->FieldCount(); }
    IDSFieldPtr Field(int index) const override { return FRows->Field(index); }
    IDSFieldPtr FieldByName(const QString& name) const override { return FRows->FieldByName(name); }
    IDSFieldPtr FindField(const QString& name) const override { return FRows->FindField(name); }
    QStringList FieldNames() const override { return FRows->FieldNames(); }
    TFieldDefs FieldDefs() const override { return FRows->FieldDefs(); }
    void Close() override { FRows->Close(); }

private:
    IMemDataSetPtr FRows;
};

TEST(ScriptDBDataset, OtherDatasetsAreHandedOverAsACopy)
{
    auto rows = Items();
    rows->SetRecNo(2);
    auto cursor = std::make_shared<TForwardOnly>(rows);
    const QString script = QStringLiteral(R"(
begin
  R := DS.FieldByName('PICode').AsString;
  DS.Last;
  DS.Prior;
  R := R + DS.FieldByName('PICode').AsString;
  DS.Edit;
  DS.FieldByName('PICode').AsString := 'CHANGED';
  DS.Post;
  DS.Append;
  DS.Post;
  R := R + IntToStr(DS.RecordCount) + FloatToStr(DS.FieldByName('Amount').AsFloat);
end.)");
    EXPECT_EQ(RunScript(script, {{QStringLiteral("DS"), ScriptDatasetOf(cursor)}}), "AL01AL0240");
    EXPECT_EQ(Rows(rows, "PICode"), QStringList({"AL01", "AL02", "AL03"}));
}

// A master with nested details: the detail view shows the rows of the
// master's current row and starts over whenever the master moves.
TEST(ScriptDBDataset, DetailsFollowTheirMaster)
{
    auto days = TMemDataSet::New(QStringLiteral("Summary"));
    days->AddField(Def("Day", TFieldType::Integer));
    days->AddDetail(QStringLiteral("Clocks"))->AddFields({Def("Minutes", TFieldType::Integer), Def("Remark", TFieldType::String, 0, 20)});
    for (int d = 1; d <= 3; ++d) {
        days->Append();
        days->SetValue("Day", d);
        auto clocks = days->Detail(QStringLiteral("Clocks"));
        for (int i = 1; i <= d - 1; ++i) {
            clocks->Append();
            clocks->SetValue("Minutes", d * 100 + i);
        }
    }
    days->First();
    auto master = ScriptDatasetOf(days);
    auto detail = ScriptDetailDatasetOf(master, QStringLiteral("clocks"));
    const QString script = QStringLiteral(R"(
var S: string;
begin
  Summary.First;
  while not Summary.Eof do begin
    S := S + IntToStr(Summary.FieldByName('Day').AsInteger) + ':';
    while not Detail.Eof do begin
      S := S + IntToStr(Detail.FieldByName('Minutes').AsInteger) + ',';
      Detail.Next;
    end;
    if Summary.FieldByName('Day').AsInteger = 2 then begin
      Detail.Append;
      Detail.FieldByName('Remark').AsString := 'added';
      Detail.Post;
    end;
    S := S + IntToStr(Detail.RecordCount) + ' ';
    Summary.Next;
  end;
  R := S;
end.)");
    EXPECT_EQ(RunScript(script, {{QStringLiteral("Summary"), master}, {QStringLiteral("Detail"), detail}}),
        "1:0 2:201,2 3:301,302,2 ");
    days->SetRecNo(1);
    EXPECT_EQ(Rows(days->Detail(QStringLiteral("Clocks")), "Remark"), QStringList({"", "added"}));

    // Without master rows the detail is empty and takes none.
    auto none = TMemDataSet::New();
    none->AddDetail(QStringLiteral("Clocks"))->AddField(Def("Minutes", TFieldType::Integer));
    auto emptyDetail = ScriptDetailDatasetOf(ScriptDatasetOf(none), QStringLiteral("Clocks"));
    EXPECT_EQ(RunScript(QStringLiteral("begin R := IntToStr(D.RecordCount) + B(D.Eof); D.Append; end."),
                  {{QStringLiteral("D"), emptyDetail}}),
        "error: Test, line 2, column 50: The master dataset has no current record");
    EXPECT_EQ(emptyDetail->FieldCount(), 1);
}

} // namespace
