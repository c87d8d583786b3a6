// Failures: compile and run-time errors with their place, the limits of a run,
// the sandbox, and running one compiled script many times.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <chrono>
#include <pthread.h>
#include <unistd.h>

#include "Script.CpuClock.h"
#include "Script.Scripter.h"

namespace {

// One row whose N is Null. The run-time cases rely on that: adding 1 to the value must fail on
// Null, and assigning to the field must fail because the dataset is only browsing.
std::shared_ptr<TScriptMemDataset> SmallDataset()
{
    auto ds = std::make_shared<TScriptMemDataset>(std::vector<TScriptFieldDef>{
        {QStringLiteral("N"), TScriptFieldType::Integer},
    });
    ds->AppendRecord({TVariant()});
    return ds;
}

// Sets up the names the short scripts use without declaring them. Zero is a variable, not a
// constant, so 1 div Zero can fail only when the script runs. Calling it again on the same
// scripter replaces the script and sets Amount back to 0. With an empty name, error texts begin
// with "Line" and name no script.
void Prepare(TScripter& s, const char* script, const QString& name = QString())
{
    s.SetScript(QString::fromUtf8(script), name);
    s.SetDataset(QStringLiteral("DS"), SmallDataset());
    s.SetVariable(QStringLiteral("Zero"), 0);
    s.SetVariable(QStringLiteral("Amount"), 0);
}

// Error is the complete text, place included, so a change of wording or of a column makes the case
// fail.
struct TErrorCase {
    const char* Script;
    const char* Error;
};

// Both tables below run through this one fixture. Compile and run-time failures reach the host the
// same way, as False from Execute and a text in ErrorText.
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
    // Sets, case labels and the routines' parameters.
    {"begin Amount := 1 in ['a'..'z']; end.", "Line 1, column 19: Incompatible types: 'Int64' and 'set of Char'"},
    {"var S: set of Char; begin S := [1]; end.",
        "Line 1, column 32: Incompatible types: 'set of Char' and 'set of Integer'"},
    {"begin Amount := ['ab'..'c']; end.", "Line 1, column 18: A set element must be a single character"},
    {"begin case Zero of 1..5: ; 3: ; end; end.", "Line 1, column 28: Duplicate case label"},
    {"begin case Zero of 1: ; 'a': ; end; end.", "Line 1, column 25: Incompatible types: 'Variant' and 'string'"},
    {"var c: Char; begin case c of 'ab': ; end; end.", "Line 1, column 30: Incompatible types: 'Char' and 'string'"},
    {"begin case 1.5 of 1: ; end; end.", "Line 1, column 12: The case selector must be an ordinal or a text, not Double"},
    {"begin Amount := StringReplace('a', 'a', 'b', 'x'); end.", "Line 1, column 46: Incompatible types: 'set' and 'string'"},
};
INSTANTIATE_TEST_SUITE_P(Compile, ErrorTextTest, ::testing::ValuesIn(kCompileErrors));

// These scripts fail on values, not on types. For an operator the column is that of the operator:
// in i + Zero + 1 the first sum still fits in an Int64, so the error names the second plus at
// column 61. The Currency case reaches 90000000000000000, far above the type's limit of about
// 922337203685477.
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
    {"var i: Integer; begin i := 70000; Amount := Chr(i); end.",
        "Line 1, column 49: Range check error: 70000 is not a character code"},
    {"begin Amount := Sqrt(Zero - 1); end.", "Line 1, column 17: Invalid floating point operation"},
    {"begin Amount := StrToCurr('x'); end.", "Line 1, column 17: 'x' is not a valid floating point value"},
    {"var s: string; begin s := 'ab'; Amount := Ord(s); end.",
        "Line 1, column 47: Ordinal type required: 'ab' is not a single character"},
    {"var v: Variant; begin v := 5; case v of 'a': Amount := 1; end; end.",
        "Line 1, column 36: Could not convert variant of type (Integer) into type (String)"},
};
INSTANTIATE_TEST_SUITE_P(Run, ErrorTextTest, ::testing::ValuesIn(kRunErrors));

// The type of a Variant condition is not known when the script is compiled, so whether it can be
// read as a Boolean is decided anew by each run and its value.
TEST(ScriptErrors, VariantConditionIsCheckedWhenItRuns)
{
    TScripter s;
    Prepare(s, "begin if Amount then Amount := 1 else Amount := 2; end.");
    ASSERT_TRUE(s.Execute()) << s.ErrorText().toStdString(); // 0 reads as False
    EXPECT_EQ(s.Variable(QStringLiteral("Amount")).AsInteger(), 2);
    // Same script, new value: a text that is no Boolean must stop the run, not count as False.
    // Column 10 is the condition itself.
    s.SetVariable(QStringLiteral("Amount"), QStringLiteral("maybe"));
    EXPECT_FALSE(s.Execute());
    EXPECT_EQ(s.ErrorText(), QStringLiteral("Line 1, column 10: Could not convert variant of type (String) into type (Boolean)"));
}

// A named script puts its name in front of the place. An error inside a unit names the unit and
// the line within the unit's own text, not the script that called it. Run throws what Execute
// would only report.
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
    // Zero travels into the unit as a parameter, so the division fails there at run time, and
    // Processor.pas must not appear in the message.
    Prepare(u, "uses EntitlePolicy; begin Amount := GetEntitleDays(Zero); end.", QStringLiteral("Processor.pas"));
    try {
        u.Run();
        // Reached only if Run returns normally, which would otherwise let the test pass without
        // checking anything.
        FAIL() << "the run should fail";
    } catch (const EScriptError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("EntitlePolicy, line 3, column 15: Division by zero"));
        EXPECT_EQ(e.ScriptName(), QStringLiteral("EntitlePolicy"));
        EXPECT_EQ(e.Line(), 3);
        EXPECT_EQ(e.Column(), 15);
        EXPECT_EQ(e.Reason(), QStringLiteral("Division by zero"));
    }
    // The error stays available from the scripter after the exception has been caught, as it does
    // after a failed Execute.
    ASSERT_NE(u.LastError(), nullptr);
    EXPECT_EQ(u.LastError()->Line(), 3);
}

// ---- Limits ----

TEST(ScriptLimits, AnEndlessLoopStopsAtTheStepLimit)
{
    TScripter s;
    Prepare(s, "begin\n  while True do\n    Amount := Amount + 1;\nend.");
    // Only the step count is changed; the other limits keep their default values.
    s.SetLimits(TScriptLimits{.Steps = 1000});
    EXPECT_FALSE(s.Execute());
    EXPECT_EQ(s.LastError()->Reason(), QStringLiteral("Step limit exceeded: the script ran more than 1000 steps"));
    EXPECT_GE(s.LastError()->Line(), 2);

    // With the standard limit an endless loop ends too, and soon.
    TScripter t;
    // The loop has an empty body, so the passes themselves must count as steps; counting only
    // statements would let it run on.
    Prepare(t, "begin while True do ; end.");
    const auto start = TThreadCpuClock::now();
    EXPECT_FALSE(t.Execute());
    EXPECT_LT(TThreadCpuClock::now() - start, std::chrono::seconds(20));
    EXPECT_TRUE(t.LastError()->Reason().startsWith(QStringLiteral("Step limit exceeded")));
}

// Each case hits a different guard. In the last one every call holds its own array of 100000
// Integers: even at four bytes each, 168 calls pass 64 MB, so memory runs out before the 200
// nested calls do. The SetLength case is refused for its length, before any memory is counted.
TEST(ScriptLimits, RecursionAndMemoryAreBounded)
{
    struct TLimitCase {
        const char* Script;
        const char* Reason;
    } cases[] = {
        {"procedure P; begin P; end; begin P; end.", "Call depth limit exceeded: more than 200 nested calls"},
        {"var s: string; begin s := 'x'; while True do s := s + s; end.",
            "Memory limit exceeded: the script built more than 64 MB of texts, arrays and rows"},
        {"var L: TStringList; begin L := TStringList.Create; while True do L.Add('0123456789'); end.",
            "Memory limit exceeded: the script built more than 64 MB of texts, arrays and rows"},
        {"var a: array of Integer; begin SetLength(a, 100000000); end.", "Invalid array length 100000000"},
        {"function F(n: Integer): Integer; var a: array[0..99999] of Integer; begin Result := F(n + 1); end; "
         "begin F(0); end.",
            "Memory limit exceeded: the script built more than 64 MB of texts, arrays and rows"},
    };
    for (const auto& c : cases) {
        TScripter s;
        Prepare(s, c.Script);
        EXPECT_FALSE(s.Execute()) << c.Script;
        // Stops the test before the next line would follow a null pointer.
        ASSERT_NE(s.LastError(), nullptr) << c.Script;
        EXPECT_EQ(s.LastError()->Reason().toStdString(), c.Reason) << c.Script;
    }
}

// The first script doubles one character 22 times to get 4194304 of them, then searches for a
// letter that is not there, so each search reads the whole text. The others copy a large array,
// enter a routine with a large local array, and search a list of 100000 items. Counted as one step
// per statement, all of them would run far longer before stopping.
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
        const auto start = TThreadCpuClock::now();
        EXPECT_FALSE(s.Execute()) << script;
        EXPECT_LT(TThreadCpuClock::now() - start, std::chrono::seconds(20)) << script;
        ASSERT_NE(s.LastError(), nullptr);
        EXPECT_TRUE(s.LastError()->Reason().startsWith(QStringLiteral("Step limit exceeded"))) << script;
    }
}

// Two kinds of depth are covered: an expression whose tree is hundreds of levels deep though its
// text is flat, and calls that nest without end.
TEST(ScriptLimits, DeepTreesAndDeepCallsDoNotExhaustTheStack)
{
    QString chain = QStringLiteral("begin Amount := Zero"); // not a constant: constants are worked out at once
    // Each + takes everything to its left as one operand, so 600 additions make a tree about 600
    // levels deep.
    for (int i = 0; i < 600; ++i)
        chain += QStringLiteral(" + 1");
    TScripter s;
    // The UTF-8 buffer is a temporary that lives until the end of this statement. That is long
    // enough, because Prepare turns it into a QString of its own.
    Prepare(s, (chain + QStringLiteral("; end.")).toUtf8().constData());
    EXPECT_FALSE(s.Execute());
    ASSERT_NE(s.LastError(), nullptr);
    EXPECT_EQ(s.LastError()->Reason(), QStringLiteral("Expression too complex"));

    // Even with a very high call-depth limit, recursion stops with an error
    // before the thread's stack runs out.
    TScripter r;
    Prepare(r, "function F(n: Integer): Integer; begin Result := F(n + 1) + 1; end; begin Amount := F(0); end.");
    // With the count of calls out of the way, only the check of the remaining stack can end the
    // recursion. The message shows which one did: this one says the calls nest too deeply, while
    // the counted limit gives its number.
    r.SetLimits(TScriptLimits{.CallDepth = 1000000});
    EXPECT_FALSE(r.Execute());
    ASSERT_NE(r.LastError(), nullptr);
    EXPECT_EQ(r.LastError()->Reason(), QStringLiteral("Call depth limit exceeded: the calls nest too deeply"));
}

// The width is refused whether it stands in the format text or comes in as an argument through the
// star. The last script shows that only real widths are judged: 2024 is above 999 but is plain
// text, so it passes, and %5d pads 7 to five places.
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

// ---- Limits that bound all work ----

// Runs f on a thread of its own whose stack has the given size, as the pay
// run's worker threads may have a small one.
template <class F>
void OnThreadWithStack(std::size_t stackBytes, F f)
{
    pthread_attr_t attr;
    // ASSERT leaves only this function when it fails, so the caller goes on, with the failure
    // already recorded.
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    // The system rejects a size below its own minimum for thread stacks, so a smaller value would
    // fail here and f would not run.
    ASSERT_EQ(pthread_attr_setstacksize(&attr, stackBytes), 0);
    pthread_t thread;
    // pthread_create takes a plain function pointer, so the lambda captures nothing and gets f
    // through its void pointer argument.
    auto body = [](void* p) -> void* {
        (*static_cast<F*>(p))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, body, &f), 0);
    // The thread works on f by address, and f lives in this call. Waiting here keeps it alive
    // until the thread is done, and it also means the checks made in f are finished when the test
    // goes on.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

// Reads how much memory the process really occupies, not what the script engine has counted. The
// second field of statm is the number of resident pages, so 5000 pages of 4096 bytes give
// 20480000. If the file cannot be opened the result is 0.
int64_t ResidentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// Each script runs into a limit on its third line, at the place named,
// within a second, whatever the text, list or dataset it works on.
struct TBoundCase {
    const char* Script;
    // Column on the third line, counted from 1, where the limit must be reported.
    int Column;
    const char* Reason;
    // The memory budget for the run in bytes. Cases that leave it out get the standard one, and
    // the expected reason must name the same size: 16 << 20 bytes reads as 16 MB.
    int64_t Memory = TScriptLimits().Memory;
};

// These texts spell out the standard limits, so changing a default means changing the text here as
// well.
const char* const kStepLimit = "Step limit exceeded: the script ran more than 10000000 steps";
const char* const kMemoryLimit = "Memory limit exceeded: the script built more than 64 MB of texts, arrays and rows";
// Rows really take the memory they are charged: a smaller budget keeps the
// test quick on a busy machine.
const int64_t kRowBudget = 16 << 20;
const char* const kRowMemoryLimit = "Memory limit exceeded: the script built more than 16 MB of texts, arrays and rows";
const char* const kStackLimit = "Call depth limit exceeded: the calls nest too deeply";

const TBoundCase kBoundCases[] = {
    // A number read from a text reads all of the text.
    {"var s: string; n: Integer;\nbegin s := StringOfChar(' ', 2000000) + '7';\n  while True do n := StrToInt(s);\nend.",
        22, kStepLimit},
    {"var s: string; d: Double;\nbegin s := StringOfChar(' ', 2000000) + '7';\n  while True do d := StrToFloat(s);\nend.",
        22, kStepLimit},
    {"var v: Variant; i: Integer;\nbegin v := StringOfChar(' ', 2000000) + '7';\n  while True do i := v;\nend.", 22,
        kStepLimit},
    {"var v: Variant; c: Currency;\nbegin v := StringOfChar(' ', 2000000) + '7';\n  while True do c := v;\nend.", 22,
        kStepLimit},
    {"var v: Variant;\nbegin v := StringOfChar(' ', 2000000) + 'True';\n  while v do ;\nend.", 9, kStepLimit},
    // A search compares each item character by character; a sort each item
    // about log2(n) times.
    {"var L: TStringList; s, t: string; i: Integer;\nbegin L := TStringList.Create; s := StringOfChar('x', 1000); "
     "t := s + 'y'; for i := 1 to 20000 do L.Add(s);\n  while True do i := L.IndexOf(t);\nend.",
        24, kStepLimit},
    {"var L: TStringList; i: Integer;\nbegin L := TStringList.Create; for i := 1 to 5000 do L.Add(IntToStr(i) + "
     "StringOfChar('x', 1000));\n  while True do L.Sort;\nend.",
        19, kStepLimit},
    {"var s: string;\nbegin s := StringOfChar('a', 2000000);\n  while True do Amount := Pos('b', s) + PosEx('b', s, 2);\nend.",
        27, kStepLimit},
    {"var s: string;\nbegin s := StringOfChar('a', 2000000);\n  while True do Amount := Length(StringReplace(s, 'b', 'c', "
     "[rfReplaceAll]));\nend.",
        34, kStepLimit},
    // A long text is counted before it is made.
    {"var s, t: string;\nbegin s := StringOfChar('x', 1000); t := StringOfChar('y', 100000);\n"
     "  s := StringReplace(s, 'x', t, [rfReplaceAll]);\nend.",
        8, kMemoryLimit},
    {"var s: string;\nbegin\n  s := StringOfChar('x', 40000000);\nend.", 8, kMemoryLimit},
    // Rows and text a script adds to a host's dataset are memory it makes.
    {"var n: Integer;\nbegin\n  while True do begin DS.Append; DS.Post; end;\nend.", 26, kRowMemoryLimit, kRowBudget},
    {"var s: string;\nbegin s := StringOfChar('x', 1000); DS.Append;\n  while True do DS.FieldByName('Name').AsString := s;"
     "\nend.",
        40, kRowMemoryLimit, kRowBudget},
};

// Holds the one check that both tests below share, so the main thread and a small-stack thread are
// judged by the same rules.
class BoundTest : public ::testing::TestWithParam<TBoundCase> {
protected:
    // Static, so the lambda handed to another thread can call it without capturing the fixture.
    static void Expect(const TBoundCase& c)
    {
        // The dataset is owned here as well as by the scripter, so its rows outlive the run and
        // show up in the second memory reading. Name has no size, so long texts are not cut.
        auto ds = std::make_shared<TScriptMemDataset>(std::vector<TScriptFieldDef>{
            {QStringLiteral("N"), TScriptFieldType::Integer}, {QStringLiteral("Name"), TScriptFieldType::String}});
        TScripter s;
        s.SetScript(QString::fromUtf8(c.Script), QStringLiteral("Limits.pas"));
        s.SetDataset(QStringLiteral("DS"), ds);
        s.SetVariable(QStringLiteral("Amount"), 0);
        s.SetLimits(TScriptLimits{.Memory = c.Memory});
        // Memory and time are read right around Execute, on the thread that runs it, so setting up
        // the scripter does not count.
        const int64_t resident = ResidentBytes();
        const auto start = TThreadCpuClock::now();
        EXPECT_FALSE(s.Execute());
        const auto took = TThreadCpuClock::now() - start;
        const int64_t grown = ResidentBytes() - resident; // the dataset still holds its rows
        EXPECT_EQ(s.ErrorText().toStdString(), QStringLiteral("Limits.pas, line 3, column %1: %2")
                                                   .arg(c.Column)
                                                   .arg(QString::fromUtf8(c.Reason))
                                                   .toStdString());
        EXPECT_LT(took, std::chrono::seconds(1)) << c.Script;
        // Twice the budget leaves room for what the engine and the allocator use besides the
        // counted data. With a 16 MB budget the process may grow by less than 32 MB.
        EXPECT_LT(grown, 2 * s.Limits().Memory) << c.Script;
    }
};

TEST_P(BoundTest, EndsWithTheLimitErrorSoon)
{
    Expect(GetParam());
}

// 256 << 10 is 262144 bytes. The same error is expected as on the main thread, so these loops must
// not run into the stack check first.
TEST_P(BoundTest, EndsTheSameOnAWorkerThreadWithASmallStack)
{
    OnThreadWithStack(256 << 10, [] { Expect(GetParam()); });
}

// Each row of the table runs through both tests above.
INSTANTIATE_TEST_SUITE_P(Limits, BoundTest, ::testing::ValuesIn(kBoundCases));

// Both scripts recurse without end. The second adds nested blocks and parentheses, so each call
// takes more of the stack and the check must also hold in the middle of a statement or an
// expression.
TEST(ScriptLimits, NestingStopsWithinTheThreadsOwnStack)
{
    // However high the call-depth limit, recursion (and nesting within it)
    // stops with an error before the stack of the running thread runs out:
    // the pay run's worker threads have smaller stacks than the main thread.
    const char* const scripts[] = {
        "function F(n: Integer): Integer;\nbegin\n  Result := F(n + 1) + 1;\nend;\nbegin Amount := F(0); end.",
        "function F(n: Integer): Integer;\nbegin\n  if n >= 0 then begin if n >= 0 then begin Result := "
        "(((((F(n + 1) + 1) + 1) + 1) + 1) + 1); end; end;\nend;\nbegin Amount := F(0); end.",
    };
    // A lambda of its own, so the ASSERT in it ends one script's check and not the whole test, and
    // it can run on any thread.
    auto expect = [&](const char* script) {
        TScripter s;
        s.SetScript(QString::fromUtf8(script), QStringLiteral("Deep.pas"));
        s.SetVariable(QStringLiteral("Amount"), 0);
        s.SetLimits(TScriptLimits{.CallDepth = 1000000});
        EXPECT_FALSE(s.Execute());
        ASSERT_NE(s.LastError(), nullptr);
        EXPECT_EQ(s.LastError()->Reason().toStdString(), kStackLimit) << script;
        EXPECT_EQ(s.LastError()->ScriptName(), QStringLiteral("Deep.pas"));
        // Where the stack gives out depends on its size and on what each call uses, so either line
        // of the function body is accepted.
        EXPECT_TRUE(s.LastError()->Line() >= 2 && s.LastError()->Line() <= 3) << s.ErrorText().toStdString();
        EXPECT_GE(s.LastError()->Column(), 1);
    };
    for (const char* script : scripts) {
        expect(script);
        // The same scripts again with 256 KB and with 64 KB. The check has to go by the stack of
        // the thread it runs on, since a fixed allowance for the main thread would be too much for
        // these.
        for (std::size_t stack : {std::size_t(256) << 10, std::size_t(64) << 10})
            OnThreadWithStack(stack, [&] { expect(script); });
    }

    // With the standard limits a small stack ends a deep recursion as well.
    OnThreadWithStack(256 << 10, [&] {
        TScripter s;
        s.SetScript(QString::fromUtf8(scripts[1]), QStringLiteral("Deep.pas"));
        s.SetVariable(QStringLiteral("Amount"), 0);
        EXPECT_FALSE(s.Execute());
        ASSERT_NE(s.LastError(), nullptr);
        // With the standard limits either the 200 calls or the stack may run out first, so only
        // the words both messages share are compared.
        EXPECT_TRUE(s.LastError()->Reason().startsWith(QStringLiteral("Call depth limit exceeded")))
            << s.ErrorText().toStdString();
    });
}

TEST(ScriptLimits, ParsingStopsWithinTheThreadsOwnStack)
{
    // A script nested as deep as the compiler allows compiles on the main
    // thread; on a very small stack it is refused, never a crash.
    QString nested = QStringLiteral("begin Amount := ");
    // 98 open parentheses, each holding one more addition, nest the parser 98 deep. The innermost
    // operand is 1 and Zero is 0, so the script has a plain result when it does compile.
    for (int i = 0; i < 98; ++i)
        nested += QStringLiteral("(Zero + ");
    nested += QStringLiteral("1");
    for (int i = 0; i < 98; ++i)
        nested += QStringLiteral(")");
    nested += QStringLiteral("; end.");
    // Builds a new scripter on each call, so the script is also parsed on the thread under test
    // and no earlier compile is reused.
    auto run = [&] {
        TScripter s;
        s.SetScript(nested);
        s.SetVariable(QStringLiteral("Zero"), 0);
        s.SetVariable(QStringLiteral("Amount"), 0);
        return s.Execute() ? QStringLiteral("ok") : s.LastError()->Reason();
    };
    EXPECT_EQ(run(), QStringLiteral("ok"));
    OnThreadWithStack(256 << 10, [&] { EXPECT_EQ(run(), QStringLiteral("ok")); });
    // 32 KB may or may not be enough, so three results are accepted: the script runs, the parser
    // refuses the nesting, or the run stops at the call depth. Anything else fails, and a stack
    // overflow would end the whole test program.
    OnThreadWithStack(32 << 10, [&] {
        const QString result = run();
        EXPECT_TRUE(result == u"ok" || result == u"Nesting too deep" || result.startsWith(u"Call depth limit exceeded"))
            << result.toStdString();
    });
}

// ---- Sandbox ----

TEST(ScriptSandbox, NoFileProcessNetworkOrDatabaseAccess)
{
    // The calls are refused because their names do not exist for a script, not because a run is
    // stopped halfway. Allowed units such as SysUtils and Classes can be used, yet they lack the
    // file and process routines, and known types such as TStringList and TDataSet lack the members
    // that would reach a file or send SQL. Adding a name to the engine that appears here makes its
    // case fail.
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
        // Only the reason is compared; the places are covered by the error tables above.
        EXPECT_EQ(s.LastError()->Reason().toStdString(), c.Reason) << c.Script;
    }
}

// ---- Parse once, run many ----

TEST(ScriptReuse, CompiledOnceAndEveryRunStartsAfresh)
{
    // One scripter serves all the runs, and CompileCount shows whether it really kept its compiled
    // script.
    TScripter s;
    // Each run has to see n as 0 and Amount as 0. With Value 5 that gives 5 * 2 + 1 = 11; a
    // leftover n would give a larger number, and a leftover Amount would give -1.
    s.SetScript(QStringLiteral("var n: Integer;\nbegin\n  n := n + 1;\n  if Amount <> 0 then Amount := -1 else Amount := Value * 2 + n;\nend."));
    for (int i = 0; i < 10000; ++i) {
        s.SetVariable(QStringLiteral("Value"), i);
        // Amount is set only before the first run, so the later runs prove that the scripter
        // itself restores the input value. Both names must be registered before the first Execute,
        // or that run would not know them.
        if (i == 0)
            s.SetVariable(QStringLiteral("Amount"), 0);
        ASSERT_TRUE(s.Execute()) << s.ErrorText().toStdString();
        // The global n is 0 again, and Amount starts from the value set, not the last output.
        ASSERT_EQ(s.Variable(QStringLiteral("Amount")).AsInteger(), 2 * i + 1);
    }
    EXPECT_EQ(s.CompileCount(), 1);

    s.SetScript(s.Script()); // the same text: nothing to do
    // Lower-case value must reach the script's Value: 3 * 2 + 1 gives the 7 expected below. Had it
    // counted as a new name, the script would have been compiled again.
    s.SetVariable(QStringLiteral("value"), 3); // a name registered again keeps its place, whatever its case
    ASSERT_TRUE(s.Execute());
    EXPECT_EQ(s.CompileCount(), 1);
    EXPECT_EQ(s.Variable(QStringLiteral("Amount")).AsInteger(), 7);

    // The set of input names is part of what was compiled, so a new one costs a compile even
    // though the script does not use it. Hosts that register all names before the first run pay
    // for one compile only.
    s.SetVariable(QStringLiteral("Extra"), 1); // another input name: compiled again
    ASSERT_TRUE(s.Execute());
    EXPECT_EQ(s.CompileCount(), 2);
    // Reading a name that was not registered throws and does not give an empty value.
    EXPECT_THROW(s.Variable(QStringLiteral("Unknown")), EKeyNotFound);
}

// The first run fails on 100 div 0, the second gives 100 div 4 = 25. The error text must be empty
// again after the good run, and the failure must not cost a second compile, since it came from a
// value and not from the script's text.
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
