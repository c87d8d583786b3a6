// The language: each case is a small script that leaves its answer in the host
// variable R; the answer is compared with its kind and text.

#include <gtest/gtest.h>

#include "Script.Scripter.h"

namespace {

QString Show(const TScriptValue& v)
{
    return v.KindName() + u':' + v.AsString();
}

struct TCase {
    const char* Script;
    const char* Expected;
};

class LanguageTest : public ::testing::TestWithParam<TCase> {};

TEST_P(LanguageTest, Result)
{
    const TCase& c = GetParam();
    TScripter s;
    s.SetScript(QString::fromUtf8(c.Script));
    s.SetVariable(QStringLiteral("R"), 0);
    s.SetVariable(QStringLiteral("Zero"), 0);
    s.SetVariable(QStringLiteral("Half"), TScriptValue::FromDouble(2.5));
    s.SetVariable(QStringLiteral("Money"), Currency::Parse(u"1234.56"));
    s.SetVariable(QStringLiteral("Nothing"), TScriptValue());
    s.SetClock([] { return TDateTime::EncodeDateTime(2024, 3, 15, 9, 30, 0); });
    ASSERT_TRUE(s.Execute()) << c.Script << "\n" << s.ErrorText().toStdString();
    EXPECT_EQ(Show(s.Variable(QStringLiteral("R"))).toStdString(), c.Expected) << c.Script;
}

const TCase kArithmetic[] = {
    {"begin R := 2 + 3 * 4; end.", "Integer:14"},
    {"begin R := (2 + 3) * 4; end.", "Integer:20"},
    {"begin R := -2 * 3 + 1; end.", "Integer:-5"},
    {"begin R := 7 div 2; end.", "Integer:3"},
    {"begin R := -7 div 2; end.", "Integer:-3"},
    {"begin R := -7 mod 2; end.", "Integer:-1"}, // the sign of the dividend
    {"begin R := 7 mod -2; end.", "Integer:1"},
    {"begin R := 7 / 2; end.", "Double:3.5"},    // '/' is always floating
    {"begin R := 6 / 3; end.", "Double:2"},
    {"begin R := 1 + 2.5; end.", "Double:3.5"},
    {"begin R := 1.5e2 + 0.25E-1; end.", "Double:150.025"},
    {"begin R := 0.1 + 0.2; end.", "Double:0.3"},
    {"begin R := 1 / 3; end.", "Double:0.333333333333333"},
    {"begin R := $FF; end.", "Integer:255"},
    {"const A = 10; B = A * 3 + 1; begin R := B; end.", "Integer:31"},
    {"begin R := Nothing + 1; end.", "Integer:1"}, // an unset host variable reads as 0
    {"begin R := 9223372036854775807 - 1; end.", "Integer:9223372036854775806"},
    {"begin R := 5 and 3; end.", "Integer:1"},
    {"begin R := 5 or 3; end.", "Integer:7"},
    {"begin R := 5 xor 3; end.", "Integer:6"},
    {"begin R := not 0; end.", "Integer:-1"},
};
INSTANTIATE_TEST_SUITE_P(Arithmetic, LanguageTest, ::testing::ValuesIn(kArithmetic));

const TCase kCurrency[] = {
    {"var c: Currency; begin c := 0.1; c := c + 0.2; R := c; end.", "Currency:0.3"},
    {"var c: Currency; begin c := 10.05; R := c * 3; end.", "Currency:30.15"},
    {"var a, b: Currency; begin a := 1.2345; b := 1.5; R := a * b; end.", "Currency:1.8518"}, // 1.85175, ties to even
    {"var a, b: Currency; begin a := 1.2335; b := 1.5; R := a * b; end.", "Currency:1.8502"}, // 1.85025
    {"var c: Currency; begin c := 2 / 3; R := c; end.", "Currency:0.6667"},
    {"var c: Currency; begin c := 1.5; R := c + 0.25; end.", "Double:1.75"},
    {"var c: Currency; begin c := 7; R := c / 2; end.", "Double:3.5"},
    {"begin R := Money - Int(Money); end.", "Currency:0.56"},
    {"begin R := Trunc(100 * (Money - Int(Money))); end.", "Integer:56"},
    {"begin R := Frac(Money) * 100; end.", "Currency:56"},
    {"var c: Currency; begin c := -82.07; R := Trunc(100 * (c - Int(c))) mod 5; end.", "Integer:-2"},
    {"begin R := Round(Money); end.", "Integer:1235"},
    {"var c: Currency; begin c := 2.5; R := Round(c); end.", "Integer:2"},
    {"var c: Currency; begin c := -2.5; R := Abs(c); end.", "Currency:2.5"},
    {"var c: Currency; begin c := 1; R := Max(c, 2); end.", "Currency:2"},
    {"var c: Currency; begin c := 0.0001; R := c = 0.0001; end.", "Boolean:True"},
    {"var c: Currency; begin c := 5; R := c > 4.9999; end.", "Boolean:True"},
};
INSTANTIATE_TEST_SUITE_P(Currency, LanguageTest, ::testing::ValuesIn(kCurrency));

const TCase kMath[] = {
    {"begin R := Round(2.5); end.", "Integer:2"}, // banker's rounding
    {"begin R := Round(3.5); end.", "Integer:4"},
    {"begin R := Round(-2.5); end.", "Integer:-2"},
    {"begin R := Round(Half); end.", "Integer:2"},
    {"begin R := Trunc(-2.7); end.", "Integer:-2"},
    {"begin R := Int(-2.7); end.", "Double:-2"},
    {"begin R := Frac(2.75); end.", "Double:0.75"},
    {"begin R := Abs(-3); end.", "Integer:3"},
    {"begin R := Abs(-3.25); end.", "Double:3.25"},
    {"uses Math; begin R := Min(3, 5); end.", "Integer:3"},
    {"uses Math; begin R := Max(2.5, 1); end.", "Double:2.5"},
    {"uses Math; begin R := Power(2, 10); end.", "Double:1024"},
    {"uses Math; begin R := SimpleRoundTo(1.2345, -2); end.", "Double:1.23"},
    {"uses Math; begin R := SimpleRoundTo(1.2345); end.", "Double:1.23"},
    {"uses Math; begin R := SimpleRoundTo(2.5, 0); end.", "Double:3"}, // half away from zero
    {"uses Math; begin R := SimpleRoundTo(-2.5, 0); end.", "Double:-3"},
    {"uses Math; begin R := SimpleRoundTo(1234, 2); end.", "Double:1200"},
    {"uses Math; begin R := SimpleRoundTo(1.005, -2); end.", "Double:1"},     // the binary 1.005 is below 1.005
    {"uses Math; begin R := SimpleRoundToEx(1.005, -2); end.", "Double:1.01"}, // its decimal form is not
    {"uses Math; begin R := SimpleRoundToEx(Money, -1); end.", "Double:1234.6"},
    {"uses Math; begin R := SimpleRoundToEx(-0.05, -1); end.", "Double:-0.1"},
};
INSTANTIATE_TEST_SUITE_P(Math, LanguageTest, ::testing::ValuesIn(kMath));

const TCase kText[] = {
    {"begin R := 'Pay' + 'roll'; end.", "String:Payroll"},
    {"begin R := 'It''s'; end.", "String:It's"},
    {"begin R := #80'a'#121; end.", "String:Pay"},
    {"begin R := Copy('Payroll', 2, 3); end.", "String:ayr"},
    {"begin R := Copy('Payroll', 5, 99); end.", "String:oll"},
    {"begin R := Copy('Payroll', 0, 2); end.", "String:Pa"},
    {"begin R := Copy('Payroll', 9, 2); end.", "String:"},
    {"begin R := Pos('ro', 'Payroll'); end.", "Integer:4"},
    {"begin R := Pos('x', 'Payroll'); end.", "Integer:0"},
    {"begin R := Length('abc'); end.", "Integer:3"},
    {"begin R := UpperCase('aBc') + LowerCase('DeF'); end.", "String:ABCdef"},
    {"begin R := '[' + Trim('  x y  ') + ']'; end.", "String:[x y]"},
    {"begin R := IntToStr(42) + '/' + FloatToStr(0.1 + 0.2); end.", "String:42/0.3"},
    {"begin R := FloatToStr(1e20) + ' ' + FloatToStr(0.00001); end.", "String:1E20 1E-5"},
    {"begin R := StrToInt(' 12 ') + 1; end.", "Integer:13"},
    {"begin R := StrToFloat('2.5') * 2; end.", "Double:5"},
    {"begin R := Format('%d-%s-%.2f-%5.1f', [5, 'x', 1.005, Money]); end.", "String:5-x-1.01-1234.6"},
    {"begin R := Format('%.3d%%', [7]); end.", "String:007%"},
    {"var s: string; begin s := 'abc'; R := s[2]; end.", "String:b"},
    {"begin R := 'abc' < 'abd'; end.", "Boolean:True"},
    {"begin R := 'a' = 'A'; end.", "Boolean:False"},
};
INSTANTIATE_TEST_SUITE_P(Text, LanguageTest, ::testing::ValuesIn(kText));

const TCase kLogic[] = {
    {"begin R := (1 < 2) and not (3 = 4); end.", "Boolean:True"},
    {"begin R := (1 > 2) or (2 >= 2); end.", "Boolean:True"},
    {"begin R := True xor True; end.", "Boolean:False"},
    {"begin R := (1 <> 1) and (1 div Zero = 0); end.", "Boolean:False"}, // the right side is not evaluated
    {"begin R := (1 = 1) or (1 div Zero = 0); end.", "Boolean:True"},
    {"begin R := False < True; end.", "Boolean:True"},
};
INSTANTIATE_TEST_SUITE_P(Logic, LanguageTest, ::testing::ValuesIn(kLogic));

const TCase kStatements[] = {
    {"begin if Zero = 0 then R := 1 else R := 2; end.", "Integer:1"},
    {"begin if Zero > 0 then R := 1 else if Zero < 0 then R := 2 else R := 3; end.", "Integer:3"},
    {"var i: Integer; begin for i := 1 to 10 do R := R + i; end.", "Integer:55"},
    {"var i: Integer; begin for i := 10 downto 1 do R := R * 10 + (i mod 10); end.", "Integer:987654321"},
    {"var i: Integer; begin for i := 5 to 1 do R := 99; end.", "Integer:0"},
    {"var i: Integer; begin i := 0; while i < 100 do begin Inc(i); if i mod 2 = 0 then Continue; if i > 9 then Break; "
     "R := R + i; end; end.",
        "Integer:25"},
    {"var i: Integer; begin i := 0; repeat i := i + 3; until i > 10; R := i; end.", "Integer:12"},
    {"var i: Integer; begin i := 0; repeat Inc(i, 2); if i = 4 then Continue; if i > 6 then Break; R := R + i; "
     "until False; end.",
        "Integer:8"},
    {"var i, j: Integer; begin for i := 1 to 3 do for j := 1 to 3 do begin if j = 2 then Break; R := R + 1; end; "
     "end.",
        "Integer:3"},
    {"var i: Integer; begin for i := 1 to 7 do case i of 1: R := R + 1; 2, 3: R := R + 10; 4..5: R := R + 100; "
     "else R := R + 1000; end; end.",
        "Integer:2221"},
    {"begin case Zero of 1: R := 1; end; end.", "Integer:0"},
    {"var i: Integer; begin for i := 1 to 3 do begin R := i; if i = 2 then Exit; end; end.", "Integer:2"},
    {"begin R := 1; Exit; R := 2; end.", "Integer:1"},
    {"var i: Integer; begin i := 5; Dec(i); Dec(i, 2); Inc(i, 10); R := i; end.", "Integer:12"},
    {"BEGIN r := 1; { a comment } (* another\n one *) // and a line\n END.", "Integer:1"},
    {"begin R := 1; end.\r\n3f9a2b'not Pascal {", "Integer:1"}, // text after the final end. is not read
    {"program P; begin R := 1; end.", "Integer:1"},
};
INSTANTIATE_TEST_SUITE_P(Statements, LanguageTest, ::testing::ValuesIn(kStatements));

const TCase kRoutines[] = {
    {"function Twice(x: Integer): Integer; begin Result := 2 * x; end; begin R := Twice(21); end.", "Integer:42"},
    {"function Fact(n: Integer): Int64; begin if n <= 1 then Result := 1 else Result := n * Fact(n - 1); end; "
     "begin R := Fact(20); end.",
        "Integer:2432902008176640000"},
    {"procedure Swap(var a, b: Integer); var t: Integer; begin t := a; a := b; b := t; end; "
     "var x, y: Integer; begin x := 1; y := 2; Swap(x, y); R := x * 10 + y; end.",
        "Integer:21"},
    {"procedure Split(v: Currency; out whole, part: Currency); begin whole := Int(v); part := v - whole; end; "
     "var w, p: Currency; begin Split(Money, w, p); R := FloatToStr(w) + '|' + FloatToStr(p); end.",
        "String:1234|0.56"},
    {"function Third: Double; begin Third := 1 / 3; end; begin R := Third * 3; end.", "Double:1"},
    {"function Sign(const x: Integer): Integer; begin Result := 0; if x > 0 then begin Result := 1; Exit; end; "
     "if x < 0 then Result := -1; end; begin R := Sign(5) * 100 + Sign(-5) * 10 + Sign(0); end.",
        "Integer:90"},
    {"function IsEven(n: Integer): Boolean; forward; function IsOdd(n: Integer): Boolean; "
     "begin if n = 0 then Result := False else Result := IsEven(n - 1); end; "
     "function IsEven(n: Integer): Boolean; begin if n = 0 then Result := True else Result := IsOdd(n - 1); end; "
     "begin R := IsEven(10) and IsOdd(7); end.",
        "Boolean:True"},
    {"procedure SetR; begin R := 7; end; begin SetR; end.", "Integer:7"},
    {"procedure Add(var a: array of Integer); begin end; var x: Integer; begin R := 1; end.", "Integer:1"},
    {"var Counter: Integer; procedure Bump; begin Counter := Counter + 1; end; "
     "begin Bump; Bump(); R := Counter; end.",
        "Integer:2"},
};
INSTANTIATE_TEST_SUITE_P(Routines, LanguageTest, ::testing::ValuesIn(kRoutines));

const TCase kArrays[] = {
    {"var a: array[1..3] of Integer; i: Integer; begin for i := 1 to 3 do a[i] := i * i; R := a[1] + a[2] + a[3]; end.",
        "Integer:14"},
    {"var a: array of string; begin SetLength(a, 2); a[0] := 'x'; a[1] := 'y'; SetLength(a, 3); "
     "R := a[0] + a[1] + a[2] + IntToStr(Length(a)) + IntToStr(Low(a)) + IntToStr(High(a)); end.",
        "String:xy302"},
    {"const Codes: array[0..2] of string = ('DR05', 'DR10', 'DR20'); begin R := Codes[1] + Codes[2]; end.",
        "String:DR10DR20"},
    {"const Adj: array[0..4] of Currency = (0, -0.01, -0.02, 0.02, 0.01); begin R := Money + Adj[3]; end.",
        "Currency:1234.58"},
    {"var a, b: array[0..1] of Integer; begin a[0] := 1; b := a; b[0] := 9; R := a[0] * 10 + b[0]; end.",
        "Integer:19"}, // static arrays are values
    {"var a, b: array of Integer; begin SetLength(a, 1); a[0] := 1; b := a; b[0] := 9; R := a[0]; end.",
        "Integer:9"}, // dynamic arrays are references
    {"procedure Fill(var x: Integer); begin x := 5; end; var a: array[0..1] of Integer; "
     "begin Fill(a[1]); R := a[1]; end.",
        "Integer:5"},
    {"var a: array of Integer; begin R := Length(a); end.", "Integer:0"},
};
INSTANTIATE_TEST_SUITE_P(Arrays, LanguageTest, ::testing::ValuesIn(kArrays));

const TCase kStringLists[] = {
    {"var L: TStringList; begin L := TStringList.Create; L.Add('a'); L.Add('b'); L.Add('c'); L.Delete(1); "
     "R := IntToStr(L.Count) + L[0] + L.Strings[1] + IntToStr(L.IndexOf('C')); L.Free; end.",
        "String:2ac1"},
    {"var L: TStringList; begin L := TStringList.Create; L.Add('x'); L[0] := 'y'; L.Clear; R := L.Count; end.",
        "Integer:0"},
    {"var L: TStringList; begin R := Assigned(L); L := TStringList.Create; R := R or Assigned(L); end.",
        "Boolean:True"},
};
INSTANTIATE_TEST_SUITE_P(StringLists, LanguageTest, ::testing::ValuesIn(kStringLists));

const TCase kDates[] = {
    {"uses DateUtils; begin R := EncodeDate(2024, 2, 29); end.", "Date:2024-02-29"},
    {"uses DateUtils; begin R := EncodeDate(2023, 5, 17) + EncodeTime(19, 0, 0, 0); end.", "Date:2023-05-17 19:00:00"},
    {"uses DateUtils; begin R := DaysInAMonth(2023, 2) * 1000 + DaysInAMonth(2024, 2); end.", "Integer:28029"},
    {"uses DateUtils; begin R := DaysInAYear(2024) + DaysInAYear(2023); end.", "Integer:731"},
    {"uses DateUtils; begin R := IsLeapYear(1900) or IsLeapYear(2100) or not IsLeapYear(2000); end.", "Boolean:False"},
    {"uses DateUtils; begin R := IsValidDate(2023, 2, 29) or not IsValidDate(2024, 2, 29); end.", "Boolean:False"},
    {"uses SysUtils; begin R := IncMonth(EncodeDate(2024, 1, 31)); end.", "Date:2024-02-29"},
    {"uses SysUtils; begin R := IncMonth(EncodeDate(2024, 3, 31), -13); end.", "Date:2023-02-28"},
    {"uses DateUtils; begin R := IncDay(EncodeDate(2023, 12, 31), 2); end.", "Date:2024-01-02"},
    {"uses DateUtils; begin R := IncMinute(EncodeDate(2023, 5, 17) + EncodeTime(23, 30, 0, 0), 45); end.",
        "Date:2023-05-18 00:15:00"},
    {"uses DateUtils; begin R := MinutesBetween(EncodeTime(18, 0, 0, 0), EncodeTime(21, 59, 59, 999)); end.",
        "Integer:239"},
    {"uses DateUtils; begin R := DaysBetween(EncodeDate(2024, 3, 1), EncodeDate(2024, 2, 1)); end.", "Integer:29"},
    {"uses DateUtils; begin R := YearsBetween(EncodeDate(2020, 3, 15), EncodeDate(2023, 3, 14)); end.", "Integer:2"},
    {"uses DateUtils; var y, m, d: Word; begin DecodeDate(EncodeDate(2022, 4, 8), y, m, d); R := y * 10000 + m * 100 + d; "
     "end.",
        "Integer:20220408"},
    {"uses SysUtils; var h, m, s, ms: Word; begin DecodeTime(EncodeTime(13, 45, 30, 250), h, m, s, ms); "
     "R := ((h * 100 + m) * 100 + s) * 1000 + ms; end.",
        "Integer:134530250"},
    {"uses DateUtils; var t: TDateTime; begin t := EncodeDate(2023, 9, 12) + EncodeTime(9, 15, 0, 0); "
     "R := FloatToStr(DateOf(t)) + ' ' + FloatToStr(TimeOf(t) * 96); end.",
        "String:45181 37"},
    {"uses DateUtils; var t: TDateTime; begin t := EncodeDate(2023, 9, 12); R := YearOf(t) * 10000 + MonthOf(t) * 100 + "
     "DayOf(t); end.",
        "Integer:20230912"},
    {"uses DateUtils; begin R := EncodeDate(2023, 1, 1) + 1.5; end.", "Date:2023-01-02 12:00:00"},
    {"uses DateUtils; begin R := EncodeDate(2023, 1, 2) - EncodeDate(2023, 1, 1); end.", "Double:1"},
    {"uses DateUtils; begin R := EncodeDate(2023, 1, 2) - 1; end.", "Date:2023-01-01"},
    {"uses DateUtils; begin R := (EncodeDate(2023, 1, 1) + 19 / 24) = (EncodeDate(2023, 1, 1) + EncodeTime(19, 0, 0, 0)); "
     "end.",
        "Boolean:True"},
    {"uses DateUtils; begin R := Trunc(EncodeDate(2000, 1, 1)); end.", "Integer:36526"},
    {"uses DateUtils; var t: TDateTime; begin t := 36526; R := t; end.", "Date:2000-01-01"},
    {"uses SysUtils; begin R := Now; end.", "Date:2024-03-15 09:30:00"},
    {"uses SysUtils; begin R := Date; end.", "Date:2024-03-15"},
};
INSTANTIATE_TEST_SUITE_P(Dates, LanguageTest, ::testing::ValuesIn(kDates));

const TCase kVariants[] = {
    {"begin R := 7 / 2; end.", "Double:3.5"}, // an output that started as 0 keeps the fraction
    {"begin R := Money; end.", "Currency:1234.56"},
    {"var i: Integer; begin i := Half; R := i; end.", "Integer:2"},
    {"var c: Currency; begin c := Half; R := c * 2; end.", "Currency:5"},
    {"var s: string; begin s := Money; R := s; end.", "String:1234.56"},
    {"var v: Variant; begin v := 'x'; v := v + 'y'; R := v; end.", "String:xy"},
    {"begin R := Nothing = 0; end.", "Boolean:True"},
    {"begin R := Half > 2; end.", "Boolean:True"},
};
INSTANTIATE_TEST_SUITE_P(Variants, LanguageTest, ::testing::ValuesIn(kVariants));

// ---- Units ----

TEST(ScriptUnits, ImportedRoutinesAndTheirGlobals)
{
    TScripter s;
    s.AddUnit(QStringLiteral("Helpers"),
        QStringLiteral("var Calls: Integer;\n"
                       "function Twice(x: Integer): Integer;\nbegin\n  Calls := Calls + 1;\n  Result := 2 * x;\nend;\n"
                       "//0123456789abcdef0123456789abcdef\n"));
    s.AddUnit(QStringLiteral("Formal"),
        QStringLiteral("unit Formal;\ninterface\nuses Helpers;\nfunction Quad(x: Integer): Integer;\n"
                       "implementation\nfunction Quad(x: Integer): Integer;\nbegin\n  Result := Twice(Twice(x));\nend;\n"
                       "begin\n  Calls := 100;\nend."));
    s.SetScript(QStringLiteral("uses DB, Formal, Helpers; begin R := Quad(3) * 1000 + Calls; end."));
    s.SetVariable(QStringLiteral("R"), 0);
    for (int run = 0; run < 3; ++run) { // unit globals start afresh, and the unit's initialization runs, every run
        ASSERT_TRUE(s.Execute()) << s.ErrorText().toStdString();
        EXPECT_EQ(s.Variable(QStringLiteral("R")).AsInteger(), 12102);
    }
    EXPECT_EQ(s.CompileCount(), 1);
}

TEST(ScriptUnits, UnitNamesAreCaseInsensitiveAndCyclesAreRefused)
{
    TScripter s;
    s.AddUnit(QStringLiteral("EntitlePolicy"), QStringLiteral("function Days: Integer; begin Result := 8; end;"));
    s.SetScript(QStringLiteral("uses ENTITLEPOLICY; begin R := Days; end."));
    s.SetVariable(QStringLiteral("R"), 0);
    ASSERT_TRUE(s.Execute()) << s.ErrorText().toStdString();
    EXPECT_EQ(s.Variable(QStringLiteral("R")).AsInteger(), 8);

    TScripter c;
    c.AddUnit(QStringLiteral("A"), QStringLiteral("uses B; function F: Integer; begin Result := 1; end;"));
    c.AddUnit(QStringLiteral("B"), QStringLiteral("uses A; function G: Integer; begin Result := 2; end;"));
    c.SetScript(QStringLiteral("uses A; begin end."));
    EXPECT_FALSE(c.Execute());
    EXPECT_EQ(c.ErrorText(), QStringLiteral("B, line 1, column 6: Circular unit reference to 'A'"));
}

} // namespace
