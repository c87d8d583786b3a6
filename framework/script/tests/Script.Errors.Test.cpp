// Failures: compile and run-time errors with their place, the limits of a run,
// the sandbox, and running one compiled script many times.

#include <gtest/gtest.h>

#include <chrono>

#include "Script.Scripter.h"

namespace {

std::shared_ptr<TScriptMemDataset> SmallDataset()
{
    auto ds = std::make_shared<TScriptMemDataset>(std::vector<TScriptFieldDef>{
        {QStringLiteral("N"), TScriptFieldType::Integer},
    });
    ds->AppendRecord({TVariant()});
    return ds;
}

void Prepare(TScripter& s, const char* script, const QString& name = QString())
{
    s.SetScript(QString::fromUtf8(script), name);
    s.SetDataset(QStringLiteral("DS"), SmallDataset());
    s.SetVariable(QStringLiteral("Zero"), 0);
    s.SetVariable(QStringLiteral("Amount"), 0);
}

struct TErrorCase {
    const char* Script;
    const char* Error;
};

class ErrorTextTest : public ::testing::TestWithParam<TErrorCase> {};

TEST_P(ErrorTextTest, NamesLineColumnAndReason)
{
    TScripter s;
    Prepare(s, GetParam().Script);
    EXPECT_FALSE(s.Execute());
    EXPECT_EQ(s.ErrorText().toStdString(), GetParam().Error) << GetParam().Script;
}

const TErrorCase kCompileErrors[] = {
    {"begin\n  Amount := Foo;\nend.", "Line 2, column 13: Unknown identifier 'Foo'"},
    {"begin Amount := 1 end", "Line 1, column 22: '.' expected but end of script found"},
    {"begin Amount := ; end.", "Line 1, column 17: Expression expected but ';' found"},
    {"var i: Integer;\nbegin\n  i := 'x';\nend.", "Line 3, column 8: Incompatible types: 'Integer' and 'string'"},
    {"var i: Integer; begin i := 1.5; end.", "Line 1, column 28: Incompatible types: 'Integer' and 'Double'"},
    {"var x: Integer;", "Line 1, column 16: 'begin' expected but end of script found"},
    {"begin Amount := 'abc; end.", "Line 1, column 17: Unterminated string"},
    {"begin { oops\nend.", "Line 1, column 7: Unterminated comment"},
    {"begin Amount := 1 ? 2; end.", "Line 1, column 19: Illegal character '?' ($3f)"},
    {"begin Break; end.", "Line 1, column 7: BREAK or CONTINUE outside of loop"},
    {"function F(a, b: Integer): Integer; begin Result := a + b; end;\nbegin\n  Amount := F(1);\nend.",
        "Line 3, column 13: Not enough actual parameters"},
    {"procedure P; begin end;\nbegin\n  Amount := P;\nend.",
        "Line 3, column 13: Expression expected, but the procedure call returns no value"},
    {"begin DS := nil; end.", "Line 1, column 7: Left side cannot be assigned to"},
    {"begin DS.Refresh; end.", "Line 1, column 10: Unknown member 'Refresh' of TDataSet"},
    {"begin try Amount := 1; except end; end.", "Line 1, column 7: 'try' is not supported in scripts"},
    {"var a, a: Integer; begin end.", "Line 1, column 8: Identifier redeclared: 'a'"},
    {"var i: Integer; begin if i then i := 1; end.", "Line 1, column 26: Type of expression must be Boolean, not Integer"},
    {"begin Amount := 'a' - 'b'; end.",
        "Line 1, column 21: Operator not applicable to this operand type ('string' and 'string')"},
    {"begin Amount := 1 div 0; end.", "Line 1, column 19: Division by zero"}, // a constant is worked out at once
    {"uses Windows; begin end.", "Line 1, column 6: Unit 'Windows' not found"},
    {"var a: array[1..2000000] of Integer; begin end.", "Line 1, column 8: Array too large"},
    {"function F: Integer; forward; begin end.", "Line 1, column 10: Unsatisfied forward declaration: 'F'"},
};
INSTANTIATE_TEST_SUITE_P(Compile, ErrorTextTest, ::testing::ValuesIn(kCompileErrors));

const TErrorCase kRunErrors[] = {
    {"begin\n  Amount := 1 div Zero;\nend.", "Line 2, column 15: Division by zero"},
    {"begin\n  Amount := 1 / Zero;\nend.", "Line 2, column 15: Division by zero"},
    {"begin\n  Amount := 1 mod Zero;\nend.", "Line 2, column 15: Division by zero"},
    {"begin Amount := DS.FieldByName('Nope').AsInteger; end.", "Line 1, column 20: Field 'Nope' not found"},
    {"begin Amount := DS.FieldByName('N').Value + 1; end.", "Line 1, column 43: Invalid use of Null"},
    {"begin DS.FieldByName('N').AsInteger := 5; end.", "Line 1, column 27: Dataset not in edit or insert mode"},
    {"var F: TField;\nbegin\n  Amount := F.AsInteger;\nend.", "Line 3, column 13: Nil object reference"},
    {"var w: Word; begin w := Zero - 1; end.", "Line 1, column 30: Value -1 out of range for Word"},
    {"var i: Integer; begin i := StrToInt('12x'); end.", "Line 1, column 28: '12x' is not a valid integer value"},
    {"var a: array[1..3] of Integer; begin a[Zero] := 1; end.", "Line 1, column 40: Index 0 out of range 1..3"},
    {"begin Amount := EncodeDate(2023, 2, 29); end.", "Line 1, column 17: Invalid argument to date encode"},
    {"var c: Currency; begin c := 900000000000000; c := c * 100; end.", "Line 1, column 53: Currency overflow"},
    {"var i: Int64; begin i := 9223372036854775807; i := i + Zero + 1; end.", "Line 1, column 61: Integer overflow"},
    {"begin Amount := 'x' + Zero; end.", "Line 1, column 21: Operator '+' not applicable to String and Integer"},
};
INSTANTIATE_TEST_SUITE_P(Run, ErrorTextTest, ::testing::ValuesIn(kRunErrors));

TEST(ScriptErrors, VariantConditionIsCheckedWhenItRuns)
{
    TScripter s;
    Prepare(s, "begin if Amount then Amount := 1 else Amount := 2; end.");
    ASSERT_TRUE(s.Execute()) << s.ErrorText().toStdString(); // 0 reads as False
    EXPECT_EQ(s.Variable(QStringLiteral("Amount")).AsInteger(), 2);
    s.SetVariable(QStringLiteral("Amount"), QStringLiteral("maybe"));
    EXPECT_FALSE(s.Execute());
    EXPECT_EQ(s.ErrorText(), QStringLiteral("Line 1, column 10: Could not convert variant of type (String) into type (Boolean)"));
}

TEST(ScriptErrors, TextNamesTheScriptOrUnitAndRunRaisesTheSame)
{
    TScripter s;
    Prepare(s, "begin Amount := Foo; end.", QStringLiteral("Payroll.Rounding.pas"));
    EXPECT_FALSE(s.Execute());
    EXPECT_EQ(s.ErrorText(), QStringLiteral("Payroll.Rounding.pas, line 1, column 17: Unknown identifier 'Foo'"));

    TScripter u;
    u.AddUnit(QStringLiteral("EntitlePolicy"),
        QStringLiteral("function GetEntitleDays(const aWorkingYear: integer): currency;\nbegin\n"
                       "  Result := 1 div aWorkingYear;\nend;\n"));
    Prepare(u, "uses EntitlePolicy; begin Amount := GetEntitleDays(Zero); end.", QStringLiteral("Processor.pas"));
    try {
        u.Run();
        FAIL() << "the run should fail";
    } catch (const EScriptError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("EntitlePolicy, line 3, column 15: Division by zero"));
        EXPECT_EQ(e.ScriptName(), QStringLiteral("EntitlePolicy"));
        EXPECT_EQ(e.Line(), 3);
        EXPECT_EQ(e.Column(), 15);
        EXPECT_EQ(e.Reason(), QStringLiteral("Division by zero"));
    }
    ASSERT_NE(u.LastError(), nullptr);
    EXPECT_EQ(u.LastError()->Line(), 3);
}

// ---- Limits ----

TEST(ScriptLimits, AnEndlessLoopStopsAtTheStepLimit)
{
    TScripter s;
    Prepare(s, "begin\n  while True do\n    Amount := Amount + 1;\nend.");
    s.SetLimits(TScriptLimits{.Steps = 1000});
    EXPECT_FALSE(s.Execute());
    EXPECT_EQ(s.LastError()->Reason(), QStringLiteral("Step limit exceeded: the script ran more than 1000 steps"));
    EXPECT_GE(s.LastError()->Line(), 2);

    // With the standard limit an endless loop ends too, and soon.
    TScripter t;
    Prepare(t, "begin while True do ; end.");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(t.Execute());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_TRUE(t.LastError()->Reason().startsWith(QStringLiteral("Step limit exceeded")));
}

TEST(ScriptLimits, RecursionAndMemoryAreBounded)
{
    struct TLimitCase {
        const char* Script;
        const char* Reason;
    } cases[] = {
        {"procedure P; begin P; end; begin P; end.", "Call depth limit exceeded: more than 200 nested calls"},
        {"var s: string; begin s := 'x'; while True do s := s + s; end.",
            "Memory limit exceeded: the script built more than 64 MB of texts and arrays"},
        {"var L: TStringList; begin L := TStringList.Create; while True do L.Add('0123456789'); end.",
            "Memory limit exceeded: the script built more than 64 MB of texts and arrays"},
        {"var a: array of Integer; begin SetLength(a, 100000000); end.", "Invalid array length 100000000"},
        {"function F(n: Integer): Integer; var a: array[0..99999] of Integer; begin Result := F(n + 1); end; "
         "begin F(0); end.",
            "Memory limit exceeded: the script built more than 64 MB of texts and arrays"},
    };
    for (const auto& c : cases) {
        TScripter s;
        Prepare(s, c.Script);
        EXPECT_FALSE(s.Execute()) << c.Script;
        ASSERT_NE(s.LastError(), nullptr) << c.Script;
        EXPECT_EQ(s.LastError()->Reason().toStdString(), c.Reason) << c.Script;
    }
}

TEST(ScriptLimits, BulkWorkCountsAsSteps)
{
    // One step that searches a text of millions of characters is many steps'
    // worth of work: such a loop stops at the step limit, and soon.
    const char* scripts[] = {
        "var s: string; i: Integer; begin s := 'x'; for i := 1 to 22 do s := s + s; "
        "while True do Amount := Pos('y', s); end.",
        "var a, b: array[0..99999] of Integer; begin while True do b := a; end.",
        "procedure P; var a: array[0..99999] of Integer; begin end; begin while True do P; end.",
        "var L: TStringList; i: Integer; begin L := TStringList.Create; for i := 1 to 100000 do L.Add('x'); "
        "while True do Amount := L.IndexOf('y'); end.",
    };
    for (const char* script : scripts) {
        TScripter s;
        Prepare(s, script);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(s.Execute()) << script;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << script;
        ASSERT_NE(s.LastError(), nullptr);
        EXPECT_TRUE(s.LastError()->Reason().startsWith(QStringLiteral("Step limit exceeded"))) << script;
    }
}

TEST(ScriptLimits, DeepTreesAndDeepCallsDoNotExhaustTheStack)
{
    QString chain = QStringLiteral("begin Amount := Zero"); // not a constant: constants are worked out at once
    for (int i = 0; i < 600; ++i)
        chain += QStringLiteral(" + 1");
    TScripter s;
    Prepare(s, (chain + QStringLiteral("; end.")).toUtf8().constData());
    EXPECT_FALSE(s.Execute());
    ASSERT_NE(s.LastError(), nullptr);
    EXPECT_EQ(s.LastError()->Reason(), QStringLiteral("Expression too complex"));

    // Even with a very high call-depth limit, recursion stops with an error
    // before the thread's stack runs out.
    TScripter r;
    Prepare(r, "function F(n: Integer): Integer; begin Result := F(n + 1) + 1; end; begin Amount := F(0); end.");
    r.SetLimits(TScriptLimits{.CallDepth = 1000000});
    EXPECT_FALSE(r.Execute());
    ASSERT_NE(r.LastError(), nullptr);
    EXPECT_EQ(r.LastError()->Reason(), QStringLiteral("Call depth limit exceeded: the calls nest too deeply"));
}

TEST(ScriptLimits, FormatBuildsNoHugeTexts)
{
    TScripter s;
    Prepare(s, "begin Amount := Format('%999999999d', [1]); end.");
    EXPECT_FALSE(s.Execute());
    ASSERT_NE(s.LastError(), nullptr);
    EXPECT_EQ(s.LastError()->Reason(), QStringLiteral("Format: a width or precision above 999 is not supported"));
    Prepare(s, "begin Amount := Format('%*d', [999999999, 1]); end.");
    EXPECT_FALSE(s.Execute());
    Prepare(s, "begin Amount := Format('Year 2024: %5d%%', [7]); end.");
    ASSERT_TRUE(s.Execute()) << s.ErrorText().toStdString();
    EXPECT_EQ(s.Variable(QStringLiteral("Amount")).AsString(), QStringLiteral("Year 2024:     7%"));
}

// ---- Sandbox ----

TEST(ScriptSandbox, NoFileProcessNetworkOrDatabaseAccess)
{
    struct TSandboxCase {
        const char* Script;
        const char* Reason;
    } cases[] = {
        {"uses Windows; begin end.", "Unit 'Windows' not found"},
        {"uses ShellAPI; begin end.", "Unit 'ShellAPI' not found"},
        {"uses IdHTTP; begin end.", "Unit 'IdHTTP' not found"},
        {"begin ShellExecute(0, 'open', 'cmd', '', '', 0); end.", "Unknown identifier 'ShellExecute'"},
        {"begin WinExec('cmd', 0); end.", "Unknown identifier 'WinExec'"},
        {"uses SysUtils; begin ExecuteProcess('/bin/sh', ''); end.", "Unknown identifier 'ExecuteProcess'"},
        {"var f: TextFile; begin end.", "Unknown type 'TextFile'"},
        {"begin AssignFile(Amount, '/tmp/x'); end.", "Unknown identifier 'AssignFile'"},
        {"uses SysUtils; begin DeleteFile('/tmp/x'); end.", "Unknown identifier 'DeleteFile'"},
        {"uses SysUtils; begin Amount := FileExists('/etc/passwd'); end.", "Unknown identifier 'FileExists'"},
        {"uses Classes; var s: TFileStream; begin end.", "Unknown type 'TFileStream'"},
        {"uses Classes; var L: TStringList; begin L := TStringList.Create; L.LoadFromFile('/etc/passwd'); end.",
            "Unknown member 'LoadFromFile' of TStringList"},
        {"uses Classes; var L: TStringList; begin L := TStringList.Create; L.SaveToFile('/tmp/x'); end.",
            "Unknown member 'SaveToFile' of TStringList"},
        {"uses DB; begin DS.SQL.Text := 'delete from HR_EMP'; end.", "Unknown member 'SQL' of TDataSet"},
        {"uses DB; begin DS.ExecSQL; end.", "Unknown member 'ExecSQL' of TDataSet"},
        {"begin CreateOleObject('WScript.Shell'); end.", "Unknown identifier 'CreateOleObject'"},
        {"begin Sleep(100000); end.", "Unknown identifier 'Sleep'"},
        {"begin Halt; end.", "Unknown identifier 'Halt'"},
    };
    for (const auto& c : cases) {
        TScripter s;
        Prepare(s, c.Script);
        EXPECT_FALSE(s.Execute()) << c.Script;
        ASSERT_NE(s.LastError(), nullptr) << c.Script;
        EXPECT_EQ(s.LastError()->Reason().toStdString(), c.Reason) << c.Script;
    }
}

// ---- Parse once, run many ----

TEST(ScriptReuse, CompiledOnceAndEveryRunStartsAfresh)
{
    TScripter s;
    s.SetScript(QStringLiteral("var n: Integer;\nbegin\n  n := n + 1;\n  if Amount <> 0 then Amount := -1 else Amount := Value * 2 + n;\nend."));
    for (int i = 0; i < 10000; ++i) {
        s.SetVariable(QStringLiteral("Value"), i);
        if (i == 0)
            s.SetVariable(QStringLiteral("Amount"), 0);
        ASSERT_TRUE(s.Execute()) << s.ErrorText().toStdString();
        // The global n is 0 again, and Amount starts from the value set, not the last output.
        ASSERT_EQ(s.Variable(QStringLiteral("Amount")).AsInteger(), 2 * i + 1);
    }
    EXPECT_EQ(s.CompileCount(), 1);

    s.SetScript(s.Script()); // the same text: nothing to do
    s.SetVariable(QStringLiteral("value"), 3); // a name registered again keeps its place, whatever its case
    ASSERT_TRUE(s.Execute());
    EXPECT_EQ(s.CompileCount(), 1);
    EXPECT_EQ(s.Variable(QStringLiteral("Amount")).AsInteger(), 7);

    s.SetVariable(QStringLiteral("Extra"), 1); // another input name: compiled again
    ASSERT_TRUE(s.Execute());
    EXPECT_EQ(s.CompileCount(), 2);
    EXPECT_THROW(s.Variable(QStringLiteral("Unknown")), EKeyNotFound);
}

TEST(ScriptReuse, AFailedRunDoesNotSpoilTheNext)
{
    TScripter s;
    s.SetScript(QStringLiteral("begin Amount := 100 div Days; end."));
    s.SetVariable(QStringLiteral("Days"), 0);
    s.SetVariable(QStringLiteral("Amount"), 0);
    EXPECT_FALSE(s.Execute());
    s.SetVariable(QStringLiteral("Days"), 4);
    ASSERT_TRUE(s.Execute()) << s.ErrorText().toStdString();
    EXPECT_EQ(s.Variable(QStringLiteral("Amount")).AsInteger(), 25);
    EXPECT_EQ(s.ErrorText(), QString());
    EXPECT_EQ(s.CompileCount(), 1);
}

} // namespace
