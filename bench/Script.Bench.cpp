// The script engine on a typical leave-amount script: the daily rate of
// unpaid leave from the wages and a 10-row allowance dataset, run as the
// pay run runs it for one employee after another (compiled once, inputs set
// afresh every run). Reports runs per second.

#include <benchmark/benchmark.h>

#include "Script.Scripter.h"

namespace {

// Each pass looks its fields up by name, three lookups on a row that counts. With the rows of
// TenAllowances it skips AL02 and the default rows AL03, AL06 and AL09, so the other six add
// 351.50; at wages of 3000 the result is 3351.50 / 26, about 128.90.
const char* const kLeaveAmount =
    "uses DB;\n"
    "var C: Currency;\n"
    "begin\n"
    "  C := Wages;\n"
    "  AllowanceDS.First;\n"
    "  while not AllowanceDS.Eof do begin\n"
    "    if (AllowanceDS.FindField('PICode').AsString <> 'AL02') and not AllowanceDS.FindField('IsDefault').AsBoolean then\n"
    "      C := C + AllowanceDS.FindField('Amount').AsCurrency;\n"
    "    AllowanceDS.Next;\n"
    "  end;\n"
    "  Amount := C / 26;\n"
    "end.\n";

// Unlike kLeaveAmount, this finds the field indexes once before the loop and reads the rows by
// index, and it passes its two sums back through out parameters. The default rows add 180.75 and
// the others 371.75, AL02 included; at default wages of 3000 and the 30 days of June 2024 the
// result is 3552.50 / 30, about 118.42.
const char* const kLeaveAmountGenerated =
    "uses DB, DateUtils;\n"
    "procedure GetAllowance(out aDefaultAllowance, aAllowance: currency);\n"
    "var iAmount, iDefault: integer;\n"
    "begin\n"
    "  iAmount := AllowanceDS.FindField('Amount').Index;\n"
    "  iDefault := AllowanceDS.FindField('IsDefault').Index;\n"
    "  aDefaultAllowance := 0;\n"
    "  aAllowance := 0;\n"
    "  AllowanceDS.First;\n"
    "  while not AllowanceDS.Eof do begin\n"
    "    if AllowanceDS.Fields[iDefault].AsBoolean then\n"
    "      aDefaultAllowance := aDefaultAllowance + AllowanceDS.Fields[iAmount].AsCurrency\n"
    "    else\n"
    "      aAllowance := aAllowance + AllowanceDS.Fields[iAmount].AsCurrency;\n"
    "    AllowanceDS.Next;\n"
    "  end;\n"
    "end;\n"
    "var v_DefaultAllowance, v_Allowance: currency;\n"
    "begin\n"
    "  GetAllowance(v_DefaultAllowance, v_Allowance);\n"
    "  Amount := (DefaultWages + v_DefaultAllowance + v_Allowance) / DaysInAMonth(PayYear, PayMonth);\n"
    "end.\n";

TScriptMemDatasetPtr TenAllowances()
{
    auto ds = std::make_shared<TScriptMemDataset>(std::vector<TScriptFieldDef>{
        {QStringLiteral("PICode"), TScriptFieldType::String, 20},
        {QStringLiteral("Amount"), TScriptFieldType::Currency},
        {QStringLiteral("IsDefault"), TScriptFieldType::Boolean},
    });
    // Row 1 is AL01 with 10.25 and row 10 is AL10 with 100.25. Every third row is a default one,
    // so both branches of the scripts are taken.
    for (int i = 1; i <= 10; ++i)
        ds->AppendRecord({QStringLiteral("AL%1").arg(i, 2, 10, QLatin1Char('0')), Currency::FromSen(1000 * i + 25), i % 3 == 0});
    return ds;
}

// The scripter, its script text and the dataset are made once, outside the timed loop. All runs
// share the one dataset, which the last run left at its end; each script therefore calls First
// before it reads.
void RunLeaveAmount(benchmark::State& state, const char* script)
{
    TScripter s;
    s.SetScript(QString::fromUtf8(script));
    const auto allowances = TenAllowances();
    int64_t employee = 0;
    for (auto _ : state) {
        // The inputs of one employee, in the hook's order.
        s.SetDataset(QStringLiteral("AllowanceDS"), allowances);
        s.SetVariable(QStringLiteral("TransDate"), TDateTime::EncodeDate(2024, 6, 14));
        s.SetVariable(QStringLiteral("PayYear"), 2024);
        s.SetVariable(QStringLiteral("PayMonth"), 6);
        s.SetVariable(QStringLiteral("DaysBetweenStartAndEndDate"), 30);
        s.SetVariable(QStringLiteral("WorkingDayPerMonth"), Currency::FromUnits(26));
        // The wages go from 3000 to 3999 and start over, so successive runs do not compute the
        // same amount.
        s.SetVariable(QStringLiteral("DefaultWages"), Currency::FromUnits(3000 + employee % 1000));
        s.SetVariable(QStringLiteral("Wages"), Currency::FromUnits(3000 + employee % 1000));
        s.SetVariable(QStringLiteral("Amount"), 0);
        if (!s.Execute())
            state.SkipWithError(s.ErrorText().toUtf8().constData());
        // Reading the result back is part of the timed run, and DoNotOptimize keeps the compiler
        // from dropping it.
        benchmark::DoNotOptimize(s.Variable(QStringLiteral("Amount")).AsBcd(8, TRoundingMode::TowardZero));
        ++employee;
    }
    // One iteration is one employee, so the items per second reported are script runs per second.
    state.SetItemsProcessed(state.iterations());
    // The scripter's own count, read after the loop, shows whether setting the inputs afresh made
    // it compile again.
    state.counters["compiles"] = s.CompileCount();
}

void BM_LeaveAmountScript(benchmark::State& state)
{
    RunLeaveAmount(state, kLeaveAmount);
}
// The fixed count takes both scripts through the same wages, the full cycle of 1000 a hundred
// times.
BENCHMARK(BM_LeaveAmountScript)->Iterations(100000)->Unit(benchmark::kMicrosecond);

void BM_LeaveAmountGeneratedScript(benchmark::State& state)
{
    RunLeaveAmount(state, kLeaveAmountGenerated);
}
BENCHMARK(BM_LeaveAmountGeneratedScript)->Iterations(100000)->Unit(benchmark::kMicrosecond);

void BM_CompileLeaveAmountScript(benchmark::State& state)
{
    // The names the script uses without declaring them; the dataset alone carries the flag.
    const std::vector<TScriptHostName> host = {{QStringLiteral("AllowanceDS"), true}, {QStringLiteral("Wages")},
        {QStringLiteral("Amount")}};
    // The conversion of the text to a QString is timed with every compile.
    for (auto _ : state)
        benchmark::DoNotOptimize(TScriptProgram::Compile(QString::fromUtf8(kLeaveAmount), QString(), host, {}));
}
BENCHMARK(BM_CompileLeaveAmountScript)->Unit(benchmark::kMicrosecond);

} // namespace
