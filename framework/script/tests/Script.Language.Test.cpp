// The language: each case is a small script that leaves its answer in the host
// variable R; the answer is compared with its kind and text.

#include <gtest/gtest.h>

#include "Script.Scripter.h"

namespace {

// Puts the kind in front of the text, because the text alone cannot tell 6 / 3 from 6 div 3: the
// first shows as "Double:2", the second as "Integer:2". A result of the right value but the wrong
// kind therefore fails.
QString Show(const TScriptValue& v)
{
    return v.KindName() + u':' + v.AsString();
}

// One script and the "Kind:text" that Show must give for R afterwards. The scripts are read as
// UTF-8, which matters for the cases with accented letters.
struct TCase {
    const char* Script;
    const char* Expected;
};

// Holds no state of its own; it only carries the parameter. The tables below are each attached to
// it under a prefix, and two tables must not share a prefix.
class LanguageTest : public ::testing::TestWithParam<TCase> {};

// Runs once per table row, with a new scripter each time, so nothing a script leaves behind
// reaches the next case. The host variables set here are offered to every script, whether it uses
// them or not.
TEST_P(LanguageTest, Result)
{
    const TCase& c = GetParam();
    TScripter s;
    s.SetScript(QString::fromUtf8(c.Script));
    // Many scripts add to R without setting it first (R := R + i), so they depend on this 0.
    s.SetVariable(QStringLiteral("R"), 0);
    // Gives scripts a zero that is not a literal, for conditions and for divisions that must not
    // be carried out.
    s.SetVariable(QStringLiteral("Zero"), 0);
    // A Double that lies exactly between two integers, to show how conversion to Integer treats a
    // tie.
    s.SetVariable(QStringLiteral("Half"), TScriptValue::FromDouble(2.5));
    s.SetVariable(QStringLiteral("Money"), Currency::Parse(u"1234.56"));
    // A variable that exists but holds no value; the scripts see it as 0 in sums and comparisons.
    s.SetVariable(QStringLiteral("Nothing"), TScriptValue());
    // Sixteen digits: more than a double holds, so only exact arithmetic keeps it.
    s.SetVariable(QStringLiteral("Big"), Currency::Parse(u"922337203685477.4999"));
    // Fixed at 15 March 2024, 09:30, so that Now, Date and Time have results that can be written
    // down in the tables.
    s.SetClock([] { return TDateTime::EncodeDateTime(2024, 3, 15, 9, 30, 0); });
    // Stops the case on a compile or run error and shows its text; R would otherwise be compared
    // although the script did not finish.
    ASSERT_TRUE(s.Execute()) << c.Script << "\n" << s.ErrorText().toStdString();
    EXPECT_EQ(Show(s.Variable(QStringLiteral("R"))).toStdString(), c.Expected) << c.Script;
}

// "div" cuts toward zero, so -7 div 2 is -3, and "mod" is what remains: -7 - (-3 * 2) = -1. On
// integers, "and", "or", "xor" and "not" work bit by bit: 5 and 3 is 101 and 011, giving 1, and
// not 0 is -1. Doubles are shown with at most 15 significant digits, which is why 0.1 + 0.2 reads
// 0.3. The largest 64-bit integer is accepted as a literal.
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

// The kind of the result follows the operands. Currency with Currency, or times an Integer, stays
// Currency; with a Double, or after "/", it becomes Double. A product is rounded to four decimals
// with ties to even, and assigning to a Currency variable rounds too, so 2 / 3 is kept as 0.6667.
// Int and Frac keep the kind, so Money - Int(Money) is exactly 0.56. For -82.07 the same steps
// give -0.07, then -7, and -7 mod 5 is -2: the sign stays with the sen.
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

// Round and Trunc give an Integer, while Int and Frac of a Double stay Double. The second argument
// of SimpleRoundTo is a power of ten: -2 keeps two decimals, 2 rounds to hundreds (1234 gives
// 1200), and left out it means -2. Round sends ties to the even neighbour and SimpleRoundTo sends
// them away from zero, so 2.5 gives 2 with one and 3 with the other.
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
    {"uses Math; begin R := SimpleRoundToEx(Money, -1); end.", "Currency:1234.6"}, // an amount stays one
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

// "and" and "or" stop as soon as the left side decides. If the right side were evaluated, 1 div
// Zero would end the script with an error and the case would fail at Execute.
const TCase kLogic[] = {
    {"begin R := (1 < 2) and not (3 = 4); end.", "Boolean:True"},
    {"begin R := (1 > 2) or (2 >= 2); end.", "Boolean:True"},
    {"begin R := True xor True; end.", "Boolean:False"},
    {"begin R := (1 <> 1) and (1 div Zero = 0); end.", "Boolean:False"}, // the right side is not evaluated
    {"begin R := (1 = 1) or (1 div Zero = 0); end.", "Boolean:True"},
    {"begin R := False < True; end.", "Boolean:True"},
};
INSTANTIATE_TEST_SUITE_P(Logic, LanguageTest, ::testing::ValuesIn(kLogic));

// The loops are built so that a wrong jump changes the sum. The while loop adds the odd numbers 1
// to 9, 25 in all, and leaves at 11. In the repeat loop Continue goes on to the "until" test; 2
// and 6 are added, 4 is skipped and 8 breaks. Break leaves only the inner of two loops. The case
// over 1 to 7 gives 1 + 20 + 200 + 2000 = 2221. A for loop whose range is empty does not run its
// body, and a case without a match or an else does nothing.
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

// Covers the ways a value leaves a routine: Result, the routine's own name (Third := ...), var and
// out parameters, and direct writes to script or host variables. Assigning Result does not leave
// the routine; Exit does and keeps the value, so Sign gives 100 - 10 + 0 = 90. A routine without
// parameters is called with or without parentheses. The factorial of 20 still fits in 64 bits. The
// open array case only needs its declaration to compile, as Add is not called.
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

// SetLength keeps the elements already there and adds empty ones: after growing from 2 to 3 the
// text is "x", "y" and nothing, then length 3, low bound 0 and high bound 2, hence "xy302". In the
// two copy cases b is changed after b := a; the static a keeps its 1 and the result is 19, the
// dynamic a shows the 9. A single element can be passed as a var parameter. A dynamic array
// without SetLength has length 0.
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

// After deleting index 1 from a, b, c the list holds a and c, and IndexOf('C') finds "c" at 1, so
// the search ignores case as well. L[i] and L.Strings[i] reach the same items. Before Create, a
// list variable counts as not assigned. In the last case the sorted a, b, C takes the x at index 1
// and gives "axbC"; Insert does not restore the order.
const TCase kStringLists[] = {
    {"var L: TStringList; begin L := TStringList.Create; L.Add('a'); L.Add('b'); L.Add('c'); L.Delete(1); "
     "R := IntToStr(L.Count) + L[0] + L.Strings[1] + IntToStr(L.IndexOf('C')); L.Free; end.",
        "String:2ac1"},
    {"var L: TStringList; begin L := TStringList.Create; L.Add('x'); L[0] := 'y'; L.Clear; R := L.Count; end.",
        "Integer:0"},
    {"var L: TStringList; begin R := Assigned(L); L := TStringList.Create; R := R or Assigned(L); end.",
        "Boolean:True"},
    // Sorted without regard to case, as string lists sort.
    {"var L: TStringList; begin L := TStringList.Create; L.Add('b'); L.Add('C'); L.Add('a'); L.Sort; "
     "L.Insert(1, 'x'); R := L[0] + L[1] + L[2] + L[3]; end.",
        "String:axbC"},
};
INSTANTIATE_TEST_SUITE_P(StringLists, LanguageTest, ::testing::ValuesIn(kStringLists));

// "+", "*" and "-" are union, intersection and difference: with 1..10 and 5..15, 12 is in the
// union, 7 in the intersection and 3 in the difference. "<=" and ">=" test for a subset, and the
// order of members does not matter to "=". Excluding an absent member changes nothing. Bounds may
// be variables, and "+" binds tighter than "in", so Zero + 5 in [lo..hi] tests 5. The counting
// cases rely on local integers starting at 0.
const TCase kSets[] = {
    {"begin R := (3 in [1..5]) and not (6 in [1..5, 7]) and (7 in [1..5, 7]); end.", "Boolean:True"},
    {"var c: Char; begin c := 'q'; R := (c in ['a'..'z']) and not ('Q' in ['a'..'z']); end.", "Boolean:True"},
    {"var i, n: Integer; begin for i := 1 to 9 do if Copy('Pay 2024!', i, 1) in ['0'..'9'] then n := n + 1; R := n; end.",
        "Integer:4"},
    // A text of other than one character is in no set of characters.
    {"var s: string; begin s := 'AB'; R := (s in ['A'..'Z']) or ('' in ['A'..'Z']); end.", "Boolean:False"},
    {"const Weekend = [1, 7]; var d: Integer; begin d := 7; R := (d in Weekend) and not (Zero in Weekend); end.",
        "Boolean:True"},
    {"var Days: set of 1..31; begin Days := [1, 15]; R := (15 in Days) and not (14 in Days); end.", "Boolean:True"},
    {"var S: set of Char; begin R := 'a' in S; end.", "Boolean:False"}, // starts empty
    {"begin R := 1 in []; end.", "Boolean:False"},
    {"var S: set of Char; begin S := ['a', 'e', 'i']; Include(S, 'o'); Exclude(S, 'a'); Exclude(S, 'z'); "
     "R := ('o' in S) and ('e' in S) and not ('a' in S); end.",
        "Boolean:True"},
    {"var A, B: set of Byte; begin A := [1..10]; B := [5..15]; "
     "R := (12 in A + B) and (7 in A * B) and not (3 in A * B) and (3 in A - B) and not (7 in A - B); end.",
        "Boolean:True"},
    {"var A: set of Byte; begin A := [1..10] - [3..5, 8]; R := (2 in A) and (6 in A) and not (4 in A) and not (8 in A) "
     "and (10 in A); end.",
        "Boolean:True"},
    {"begin R := ([1, 2] <= [1..3]) and ([1..3] >= [2]) and ([1, 2] = [2, 1]) and ([1] <> [2]) and not ([4] <= [1..3]); "
     "end.",
        "Boolean:True"},
    {"var lo, hi: Integer; begin lo := 3; hi := 6; R := (Zero + 5 in [lo..hi]) and not (Zero + 7 in [lo..hi]); end.",
        "Boolean:True"},
    {"function IsVowel(c: Char): Boolean; begin Result := c in ['a', 'e', 'i', 'o', 'u']; end; "
     "var s: string; i: Integer; begin s := 'payroll'; for i := 1 to Length(s) do if IsVowel(s[i]) then R := R + 1; end.",
        "Integer:2"},
};
INSTANTIATE_TEST_SUITE_P(Sets, LanguageTest, ::testing::ValuesIn(kSets));

// Each branch adds its own power of ten, so the result shows which branches ran and how often. For
// 'a1 Z' the four characters take four different branches, the space falling to the else, which
// makes 1111. Over -2 to 12 the label list 10..12, -2 is met four times, 0 once and 5..7 three
// times: 4 + 100 + 30 = 134. The labels need not be in ascending order.
const TCase kCase[] = {
    {"var i: Integer; s: string; begin s := 'a1 Z'; for i := 1 to Length(s) do case s[i] of 'a'..'z': R := R + 1; "
     "'0'..'9': R := R + 10; 'A'..'Z': R := R + 100; else R := R + 1000; end; end.",
        "Integer:1111"},
    // Texts compare with their case, as '=' does.
    {"procedure Add(const Code: string); begin case Code of 'OT1': R := R + 1; 'OT15', 'OT2': R := R + 10; "
     "'': R := R + 100; else R := R + 1000; end; end; begin Add('OT1'); Add('OT2'); Add(''); Add('ot1'); end.",
        "Integer:1111"},
    {"var v: Variant; begin v := 'D'; case v of 'H': R := 1; 'D': R := 2; end; end.", "Integer:2"},
    {"begin case Zero = 0 of True: R := 1; False: R := 2; end; end.", "Integer:1"},
    {"var i: Integer; begin for i := -2 to 12 do case i of 10..12, -2: R := R + 1; 0: R := R + 100; 5..7: R := R + 10; "
     "end; end.",
        "Integer:134"},
};
INSTANTIATE_TEST_SUITE_P(Case, LanguageTest, ::testing::ValuesIn(kCase));

// The routines of the run-time units, a table per unit.
const TCase kSystemUnit[] = {
    {"begin R := Sqr(-7); end.", "Integer:49"},
    {"begin R := Sqr(1.5) + Sqrt(2.25); end.", "Double:3.75"},
    {"begin R := Odd(7) and not Odd(-4); end.", "Boolean:True"},
    {"begin R := Ord('A') + Ord(True); end.", "Integer:66"},
    {"begin R := Chr(80) + Chr(97) + Chr(121); end.", "String:Pay"},
    {"begin R := Succ(9) * 10 + Pred(3); end.", "Integer:102"},
    {"begin R := Succ('a') + Pred('c'); end.", "String:bb"},
    {"begin R := Succ(False); end.", "Boolean:True"},
    {"var s: string; begin s := 'Pyroll 2024'; Insert('a', s, 2); Delete(s, 8, 99); R := s; end.", "String:Payroll"},
    {"var s: string; begin s := 'abc'; Delete(s, 0, 1); Insert('x', s, 99); R := s; end.", "String:abcx"},
    {"begin R := StringOfChar('0', 3) + '42[' + StringOfChar('*', -1) + ']'; end.", "String:00042[]"},
};
// The scripts in this table have no uses clause, so these routines are there for every script.
// Delete and Insert are lenient about positions: Delete with start 0 removes nothing, a count of
// 99 removes up to the end, and Insert past the end appends. StringOfChar with a negative count
// gives an empty text.
INSTANTIATE_TEST_SUITE_P(System, LanguageTest, ::testing::ValuesIn(kSystemUnit));

// The digits of IntToHex are a minimum: 255 is padded to 00FF, while -1 shows all 16 digits of a
// 64-bit value. The Try routines answer False on bad text, and the Def routines return their
// default. The decimal sign is the point, so '1,5' is refused. UpperCase changes only plain
// letters and leaves the é, AnsiUpperCase changes it as well. Without rfReplaceAll just the first
// match is replaced.
const TCase kSysUtilsUnit[] = {
    {"uses SysUtils; begin R := IntToHex(255, 4) + IntToHex(-1, 2); end.", "String:00FFFFFFFFFFFFFFFFFF"},
    {"uses SysUtils; begin R := StrToInt('$1F') + StrToInt(' -12 ') + StrToIntDef('12x', 1000); end.", "Integer:1019"},
    {"uses SysUtils; var n: Integer; begin R := TryStrToInt('2024', n) and (n = 2024) and not TryStrToInt('', n); end.",
        "Boolean:True"},
    {"uses SysUtils; begin R := StrToFloatDef('abc', 1.5) + StrToFloat(' 2.25 '); end.", "Double:3.75"},
    {"uses SysUtils; var d: Double; begin R := TryStrToFloat('1e3', d) and (d = 1000) and not TryStrToFloat('1,5', d); end.",
        "Boolean:True"},
    // Into a Currency variable, every digit of the text counts (a double would
    // read 92233720368547.5781); too large an amount is refused, not cut.
    {"uses SysUtils; var c: Currency; begin if TryStrToFloat('92233720368547.5807', c) then R := c; end.",
        "Currency:92233720368547.5807"},
    {"uses SysUtils; var c: Currency; begin R := TryStrToFloat('1e3', c) and (c = 1000)"
     " and not TryStrToFloat('1e300', c) and not TryStrToFloat('9999999999999999', c); end.",
        "Boolean:True"},
    // An exponent moves the point within the digits; the amount is rounded
    // once, to even, from every digit of the text.
    {"uses SysUtils; var c: Currency; begin if TryStrToFloat('9.22337203685475807E13', c) then R := c; end.",
        "Currency:92233720368547.5807"},
    {"uses SysUtils; var c: Currency; begin if TryStrToFloat('-1.23456789e+3', c) then R := c; end.", "Currency:-1234.5679"},
    {"uses SysUtils; var a, b, z: Currency; begin R := TryStrToFloat('5E-5', a) and (a = 0) and TryStrToFloat('5.0000000000000000001e-5', b)"
     " and (b = 0.0001) and TryStrToFloat('1e-300', z) and (z = 0) and not TryStrToFloat('1e', z) and not TryStrToFloat('1e1.5', z); end.",
        "Boolean:True"},
    {"uses SysUtils; begin R := StrToCurr('1234.56789'); end.", "Currency:1234.5679"},
    {"uses SysUtils; begin R := StrToCurr('0.00005') + StrToCurrDef('n/a', 10.005); end.", "Currency:10.005"},
    {"uses SysUtils; begin R := BoolToStr(True) + BoolToStr(False, True); end.", "String:-1False"},
    {"uses SysUtils; begin R := FormatFloat(',0.00', Money) + ' ' + FormatFloat('#,##0.00;(#,##0.00)', -Money); end.",
        "String:1,234.56 (1,234.56)"},
    {"uses SysUtils; begin R := FormatFloat('0.00', 2.675); end.", "String:2.68"}, // from its decimal form
    {"uses SysUtils; begin R := '[' + TrimLeft('  a  ') + '|' + TrimRight('  a  ') + '|' + Trim(#9'a'#13#10) + ']'; end.",
        "String:[a  |  a|a]"},
    {"uses SysUtils; begin R := AnsiUpperCase('café') + UpperCase('café') + AnsiLowerCase('É'); end.",
        "String:CAFÉCAFéé"},
    {"uses SysUtils; begin R := (CompareText('abc', 'ABD') < 0) and SameText('Payroll', 'PAYROLL') "
     "and not SameText('a', 'ab'); end.",
        "Boolean:True"},
    {"uses SysUtils; begin R := QuotedStr('It''s'); end.", "String:'It''s'"},
    {"uses SysUtils; begin R := StringReplace('a-b-c', '-', '+', [rfReplaceAll]) + StringReplace('a-b-c', '-', '', []); "
     "end.",
        "String:a+b+cab-c"},
    {"uses SysUtils; begin R := StringReplace('Pay PAY pay', 'pay', 'x', [rfReplaceAll, rfIgnoreCase]); end.",
        "String:x x x"},
    // 17 March 2024 is a Sunday: the first day of DayOfWeek's week, the last of DayOfTheWeek's.
    {"uses DateUtils; begin R := DayOfWeek(EncodeDate(2024, 3, 17)) * 10 + DayOfTheWeek(EncodeDate(2024, 3, 17)); end.",
        "Integer:17"},
    {"uses SysUtils; begin R := Time; end.", "Date:1899-12-30 09:30:00"},
};
// The last two cases above depend on day numbering. The Sunday is day 1 in one routine and day 7
// in the other, so 1 * 10 + 7 = 17. Time carries no date, and a date part of zero is shown as
// 1899-12-30.
INSTANTIATE_TEST_SUITE_P(SysUtils, LanguageTest, ::testing::ValuesIn(kSysUtilsUnit));

// Ceil and Floor go up and down, not away from or toward zero: 3 * 100 - 3 * 10 - 2 = 268. Both
// 1.235 and 1.245 round to 1.24, each tie going to the even digit. InRange includes its bounds.
// IfThen exists for numbers in Math and for texts in StrUtils; with both units in use the
// arguments decide, and a missing last text counts as empty.
const TCase kMathUnit[] = {
    {"uses Math; begin R := Ceil(2.1) * 100 + Floor(-2.1) * 10 + Ceil(-2.9); end.", "Integer:268"},
    // RoundTo rounds ties to even, on the decimal value as written.
    {"uses Math; begin R := RoundTo(1234567, 3); end.", "Double:1235000"},
    {"uses Math; begin R := FloatToStr(RoundTo(1.234, -2)) + ' ' + FloatToStr(RoundTo(1.235, -2)) + ' ' "
     "+ FloatToStr(RoundTo(1.245, -2)); end.",
        "String:1.23 1.24 1.24"},
    {"uses Math; begin R := Sign(-0.5) * 100 + Sign(Money) * 10 + Sign(0); end.", "Integer:-90"},
    {"uses Math; begin R := InRange(5, 1, 5) and not InRange(5.5, 1, 5) and InRange(Money, 1000, 2000); end.",
        "Boolean:True"},
    {"uses Math; begin R := EnsureRange(-3, 0, 10); end.", "Integer:0"},
    {"uses Math; begin R := CompareValue(Money, 1234.56) * 10 + CompareValue(1, 2); end.", "Integer:-1"},
    {"uses Math; begin R := IfThen(False, 1, 2.5); end.", "Double:2.5"},
    {"uses Math, StrUtils; begin R := IfThen(True, 'yes', 'no') + IfThen(False, 'yes'); end.", "String:yes"},
};
INSTANTIATE_TEST_SUITE_P(MathUnit, LanguageTest, ::testing::ValuesIn(kMathUnit));

// A Currency through the rounding and range routines stays an amount, exact
// to the ten-thousandth: Big has more digits than a double keeps, and
// 12345678901.2345 is a tie at three decimals only as an exact value.
const TCase kMoneyStaysExact[] = {
    {"begin R := Round(Big); end.", "Integer:922337203685477"},
    {"begin R := Frac(Big); end.", "Currency:0.4999"},
    {"uses Math; begin R := Floor(-Money) * 10000 + Ceil(Money); end.", "Integer:-12348765"},
    {"uses Math; var c: Currency; begin c := 12345678901.2345; R := RoundTo(c, -3); end.", "Currency:12345678901.234"},
    {"uses Math; var c: Currency; begin c := 2.345; R := RoundTo(c, -2); end.", "Currency:2.34"},
    {"uses Math; begin R := RoundTo(Money, 2); end.", "Currency:1200"},
    {"uses Math; var c: Currency; begin c := 1.005; R := SimpleRoundTo(c, -2); end.", "Currency:1.01"},
    {"uses Math; var c: Currency; begin c := -2.5; R := SimpleRoundTo(c, 0); end.", "Currency:-3"},
    {"uses Math; var c: Currency; begin c := 12345.6789; R := Sqr(c); end.", "Currency:152415787.5019"},
    {"uses Math; begin R := EnsureRange(Money, 0, 1000); end.", "Currency:1000"},
    {"uses Math; begin R := Max(Big, 1) - Big; end.", "Currency:0"},
    {"uses Math; begin R := IfThen(Zero = 0, Money, 0); end.", "Currency:1234.56"},
    {"uses SysUtils; begin R := FormatFloat('0.0000', Big); end.", "String:922337203685477.4999"},
};
// What a detour through a double would do: near 922 trillion doubles lie 0.125 apart, so Big would
// become ...477.5 and Round would give ...478 instead of ...477. In the same way 1.005 as a
// Currency is a true tie and SimpleRoundTo gives 1.01, where the Double case in the Math table
// gives 1. EnsureRange and IfThen return Currency when one argument is an amount, even if the
// value chosen was an Integer.
INSTANTIATE_TEST_SUITE_P(MoneyStaysExact, LanguageTest, ::testing::ValuesIn(kMoneyStaysExact));

// Several results are packed into one integer, with each part in its own digits: 3 seconds * 10000
// + 9 hours * 100 + 30 minutes = 30930. The Between routines count completed units and ignore the
// order of their arguments, so 24 hours and 5:59 make 29. EndOf results are the last millisecond
// of the month, not midnight of the next day. CompareDate and SameDate leave out the time, so Now
// at 09:30 equals the bare date.
const TCase kDateUtilsUnit[] = {
    {"uses DateUtils; begin R := HourOf(Now) * 100 + MinuteOf(Now) + SecondOf(EncodeTime(1, 2, 3, 4)) * 10000; end.",
        "Integer:30930"},
    {"uses DateUtils; begin R := DaysInMonth(EncodeDate(2024, 2, 10)); end.", "Integer:29"},
    {"uses DateUtils; begin R := StartOfTheMonth(EncodeDate(2024, 2, 10) + 0.5); end.", "Date:2024-02-01"},
    {"uses DateUtils; begin R := EndOfTheMonth(EncodeDate(2024, 2, 10)); end.", "Date:2024-02-29 23:59:59.999"},
    {"uses DateUtils; begin R := EndOfAMonth(2023, 2); end.", "Date:2023-02-28 23:59:59.999"},
    {"uses DateUtils; begin R := StartOfAMonth(2024, 12); end.", "Date:2024-12-01"},
    {"uses DateUtils; begin R := IncYear(EncodeDate(2024, 2, 29)); end.", "Date:2025-02-28"}, // the day clamped
    {"uses DateUtils; begin R := IncHour(EncodeDate(2024, 1, 1), -1); end.", "Date:2023-12-31 23:00:00"},
    {"uses DateUtils; begin R := EncodeDateTime(2024, 6, 30, 17, 45, 0, 0); end.", "Date:2024-06-30 17:45:00"},
    {"uses DateUtils; var y, m, d, h, n, s, ms: Word; begin "
     "DecodeDateTime(EncodeDateTime(2024, 6, 30, 17, 45, 10, 5), y, m, d, h, n, s, ms); "
     "R := ((((y * 100 + m) * 100 + d) * 100 + h) * 100 + n) * 100000 + s * 1000 + ms; end.",
        "Integer:20240630174510005"},
    // Months and years of 30.4375 and 365.25 days: February is no whole month,
    // a year from 29 February 2020 is none either.
    {"uses DateUtils; begin R := MonthsBetween(EncodeDate(2023, 2, 1), EncodeDate(2023, 3, 1)) * 100 "
     "+ MonthsBetween(EncodeDate(2024, 1, 1), EncodeDate(2024, 2, 1)) * 10 "
     "+ YearsBetween(EncodeDate(2020, 2, 29), EncodeDate(2021, 2, 28)); end.",
        "Integer:10"},
    {"uses DateUtils; begin R := MonthsBetween(EncodeDate(2024, 12, 31), EncodeDate(2023, 12, 31)); end.", "Integer:12"},
    {"uses DateUtils; begin R := HoursBetween(EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 2) + EncodeTime(5, 59, 0, 0)); end.",
        "Integer:29"},
    {"uses DateUtils; begin R := (CompareDate(Now, EncodeDate(2024, 3, 15)) = 0) and SameDate(Now, Date) "
     "and (CompareDate(Date, IncDay(Date)) = -1); end.",
        "Boolean:True"},
};
INSTANTIATE_TEST_SUITE_P(DateUtils, LanguageTest, ::testing::ValuesIn(kDateUtilsUnit));

// LeftStr and RightStr clip like Copy: a count larger than the text returns all of it, a negative
// one returns nothing. PosEx starts searching at the given position but answers counted from the
// beginning of the text: in 'banana' from 3 the next "a" is at 4, and from 7 there is none, so 4 *
// 10 + 0. The routines ending in Text ignore case, those ending in Str do not.
const TCase kStrUtilsUnit[] = {
    {"uses StrUtils; begin R := LeftStr('Payroll', 3) + '|' + RightStr('Payroll', 4) + '|' + MidStr('Payroll', 2, 3); end.",
        "String:Pay|roll|ayr"},
    {"uses StrUtils; begin R := RightStr('ab', 5) + LeftStr('ab', -1) + ReverseString('abc'); end.", "String:abcba"},
    {"uses StrUtils; begin R := PosEx('a', 'banana', 3) * 10 + PosEx('a', 'banana', 7); end.", "Integer:40"},
    {"uses StrUtils; begin R := ContainsText('Overtime 1.5', 'TIME') and not ContainsStr('Overtime', 'TIME') "
     "and StartsText('ot', 'OT15') and not StartsStr('ot', 'OT15') and EndsStr('15', 'OT15') "
     "and EndsText('T15', 'ot15'); end.",
        "Boolean:True"},
};
INSTANTIATE_TEST_SUITE_P(StrUtils, LanguageTest, ::testing::ValuesIn(kStrUtilsUnit));

// A date is a day number with the time as a fraction, and 1 January 2000 is 36526. A date plus or
// minus a number is a date again, but the difference of two dates is a Double. 09:15 is 37 quarter
// hours, so its fraction times 96 gives 37. IncMonth clamps to the last day: 31 March 2024 less 13
// months is 28 February 2023. 18:00 to 21:59:59.999 counts 239 minutes, as the last one is not
// complete.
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

// R takes the kind of whatever is assigned, while a declared variable converts to its own: Half
// put into an Integer becomes 2 (the tie goes to even), put into a Currency it is 2.5, and twice
// that is Currency 5. An amount assigned to a string variable becomes its text. A Variant follows
// its value, like R.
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
    // A unit may be a bare list of declarations, without a unit header or a closing "end."; a
    // trailing comment line does no harm. Calls is visible to whoever imports the unit.
    s.AddUnit(QStringLiteral("Helpers"),
        QStringLiteral("var Calls: Integer;\n"
                       "function Twice(x: Integer): Integer;\nbegin\n  Calls := Calls + 1;\n  Result := 2 * x;\nend;\n"
                       "//0123456789abcdef0123456789abcdef\n"));
    // The full form, with interface, implementation and an initialization block. That block sets
    // Calls, a variable of the other unit, so the two units must share a single copy of it.
    s.AddUnit(QStringLiteral("Formal"),
        QStringLiteral("unit Formal;\ninterface\nuses Helpers;\nfunction Quad(x: Integer): Integer;\n"
                       "implementation\nfunction Quad(x: Integer): Integer;\nbegin\n  Result := Twice(Twice(x));\nend;\n"
                       "begin\n  Calls := 100;\nend."));
    // DB is not registered with AddUnit, yet naming it in the uses clause is no error.
    s.SetScript(QStringLiteral("uses DB, Formal, Helpers; begin R := Quad(3) * 1000 + Calls; end."));
    s.SetVariable(QStringLiteral("R"), 0);
    for (int run = 0; run < 3; ++run) { // unit globals start afresh, and the unit's initialization runs, every run
        ASSERT_TRUE(s.Execute()) << s.ErrorText().toStdString();
        // Quad(3) is 12 and calls Twice two times, which raises Calls from 100 to 102: 12 * 1000 +
        // 102 = 12102. If Calls were kept without the initialization running again, the second run
        // would give 12104.
        EXPECT_EQ(s.Variable(QStringLiteral("R")).AsInteger(), 12102);
    }
    // The units are compiled together with the script once, and the later runs reuse that result.
    EXPECT_EQ(s.CompileCount(), 1);
}

TEST(ScriptUnits, UnitNamesAreCaseInsensitiveAndCyclesAreRefused)
{
    TScripter s;
    s.AddUnit(QStringLiteral("EntitlePolicy"), QStringLiteral("function Days: Integer; begin Result := 8; end;"));
    // The unit is registered as EntitlePolicy and asked for in capitals; its function is then
    // called without naming the unit.
    s.SetScript(QStringLiteral("uses ENTITLEPOLICY; begin R := Days; end."));
    s.SetVariable(QStringLiteral("R"), 0);
    ASSERT_TRUE(s.Execute()) << s.ErrorText().toStdString();
    EXPECT_EQ(s.Variable(QStringLiteral("R")).AsInteger(), 8);

    TScripter c;
    c.AddUnit(QStringLiteral("A"), QStringLiteral("uses B; function F: Integer; begin Result := 1; end;"));
    // B imports A while A is still waiting for B, which closes the circle. Neither unit is wrong
    // when taken alone.
    c.AddUnit(QStringLiteral("B"), QStringLiteral("uses A; function G: Integer; begin Result := 2; end;"));
    c.SetScript(QStringLiteral("uses A; begin end."));
    EXPECT_FALSE(c.Execute());
    // The error is reported where the circle closes, in B's uses clause, where column 6 is the "A"
    // after "uses ". It does not point to the main script, although that is where the import
    // began.
    EXPECT_EQ(c.ErrorText(), QStringLiteral("B, line 1, column 6: Circular unit reference to 'A'"));
}

} // namespace
