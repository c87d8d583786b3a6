/*
 * Times three Currency operations, each registered as its own benchmark: repeated addition, one
 * exact formula and parsing a grouped decimal text.
 */
#include <benchmark/benchmark.h>

#include "Exact.h"

namespace {

void BM_CurrencySum(benchmark::State& state)
{
    const Currency step = 0.0123_cur;
    for (auto _ : state) {
        Currency sum;
        for (int i = 0; i < 1000; ++i)
            sum += step;
        // Without this use of the sum the compiler could drop the additions being timed.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CurrencySum);

// A contribution-style formula: wage times rate over 100, rounded once.
void BM_ExactFormula(benchmark::State& state)
{
    const Currency wage = 4321.55_cur;
    const Currency rate = 11_cur;
    for (auto _ : state) {
        // 4321.55 * 11 / 100 is 475.3705, which the ceiling to two places makes 475.38.
        const Currency r = (wage * rate / 100).ToCurrency(2, TRoundingMode::Ceiling);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ExactFormula);

void BM_CurrencyParse(benchmark::State& state)
{
    const QString text = QStringLiteral("1,234,567.8912");
    for (auto _ : state)
        benchmark::DoNotOptimize(Currency::Parse(text));
}
BENCHMARK(BM_CurrencyParse);

} // namespace
