// EPF, SOCSO and EIS for 1,000,000 (wage, year, month) triples and income tax
// for 1,000,000 incomes, through the statute-year plug-ins. Each benchmark
// runs the whole million once; the rate counters give calculations per
// second. Variants: through the model's wrappers (the year's factory asked of
// the loader for every calculator), through the year factories obtained once
// per year, and on calculators made once per year and month (the arithmetic
// alone).

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include "Payroll.Calc.MY.EPF.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.Calc.MY.SOCSO.h"
#include "Payroll.Calc.MY.EIS.h"
#include "Payroll.Calc.MY.Tax.h"
#include "Payroll.MY.Processor.AddOn.h"

namespace {

// Sizes both samples and feeds the rate counters, so a change here keeps the reported rates right.
constexpr int Count = 1000000;

// Filled by position in Triples(), so the order of the fields must match the braces there.
struct TTriple {
    Currency Wage;
    int Year;
    int Month;
};

// A fixed pseudo-random sample: wages 0.00 to 24,999.99 in sen, pay years
// 2008 to 2024, months 1 to 12 (the same sample on every run).
const std::vector<TTriple>& Triples()
{
    // Built on the first call and kept until the program ends. Later callers get a reference to
    // the same vector, so the contribution benchmarks work on identical input.
    static const std::vector<TTriple> triples = [] {
        std::vector<TTriple> t;
        t.reserve(Count);
        // The seed must not be zero: shifts and exclusive-ors of zero give zero again, and the
        // whole sample would be one repeated triple.
        uint64_t x = 88172645463325252ull;
        // A xorshift step. The state is unsigned 64-bit, so bits shifted out at the top are simply
        // dropped, with no signed overflow.
        auto next = [&x] {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            return x;
        };
        // Braces evaluate left to right, so three successive draws become wage, year and month in
        // that order on any compiler. A remainder of 16 from the second draw gives 2008 + 16 =
        // 2024.
        for (int i = 0; i < Count; ++i)
            t.push_back({ Currency::FromSen(int64_t(next() % 2500000)), 2008 + int(next() % 17), 1 + int(next() % 12) });
        return t;
    }();
    return triples;
}

// Chargeable incomes 0.00 to 2,499,999.99 a year, with a category 1 to 3.
struct TIncome {
    Currency Income;
    int Year;
    int Month;
    int Category;
};

const std::vector<TIncome>& Incomes()
{
    static const std::vector<TIncome> incomes = [] {
        std::vector<TIncome> t;
        t.reserve(Count);
        // A different non-zero seed from the one in Triples(), so the incomes do not follow the
        // wage sequence.
        uint64_t x = 0x9E3779B97F4A7C15ull;
        auto next = [&x] {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            return x;
        };
        // Four draws an income, again in the order of the fields. A last remainder of 0 gives
        // category 1, and 2 gives category 3.
        for (int i = 0; i < Count; ++i)
            t.push_back({ Currency::FromSen(int64_t(next() % 250000000)), 2008 + int(next() % 17), 1 + int(next() % 12), 1 + int(next() % 3) });
        return t;
    }();
    return incomes;
}

void BM_Contributions_Wrappers(benchmark::State& state)
{
    // Fetched before the timed loop, so building the sample on the first call stays out of the
    // measurement.
    const auto& triples = Triples();
    for (auto _ : state) {
        Currency total;
        for (const TTriple& t : triples) {
            total += TEPFCalculatorFactory::New(t.Year, 11_cur)->ValueOf(t.Wage);
            // Held in a local because the employee's and the employer's share both come from it:
            // one creation a triple for two amounts.
            const ISOCSOCalculatorPtr socso = TSOCSOCalculatorFactory::New(t.Year, t.Month);
            total += socso->ValueOfEmployee(1, t.Wage) + socso->ValueOfEmployer(1, t.Wage);
            const IEISCalculatorPtr eis = TEISCalculatorFactory::New(t.Year, t.Month);
            total += eis->ValueOfEmployee(t.Wage) + eis->ValueOfEmployer(t.Wage);
        }
        // Makes the sum count as used; otherwise the compiler could drop work whose result nobody
        // reads.
        benchmark::DoNotOptimize(total);
    }
    // The count is multiplied by the iterations and divided by the time. One triple covers five
    // amounts (one EPF, two SOCSO, two EIS), so a run of 2 s shows 500,000 triples/s for 5,000,000
    // amounts.
    state.counters["triples/s"] = benchmark::Counter(double(Count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Contributions_Wrappers)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Contributions_YearFactories(benchmark::State& state)
{
    const auto& triples = Triples();
    // Filled ahead of the clock. LastYear must reach 2024, the sample's last year: operator[] adds
    // an empty pointer for a year that is not there, and the loop would call through it.
    std::map<int, IPayrollProcessorFactory_MYPtr> factories;
    for (int year = 2008; year <= TPayrollProcessorFactory::LastYear; ++year)
        factories[year] = NewPayrollProcessorFactory_MY(year);
    for (auto _ : state) {
        Currency total;
        for (const TTriple& t : triples) {
            // The map lookup is inside the timed loop and so part of this variant's cost, as is
            // making the three calculators for the triple.
            const IPayrollProcessorFactory_MYPtr& f = factories[t.Year];
            total += f->NewEPFCalculator(11_cur)->ValueOf(t.Wage);
            const ISOCSOCalculatorPtr socso = f->NewSOCSOCalculator(t.Month);
            total += socso->ValueOfEmployee(1, t.Wage) + socso->ValueOfEmployer(1, t.Wage);
            const IEISCalculatorPtr eis = f->NewEISCalculator(t.Month);
            total += eis->ValueOfEmployee(t.Wage) + eis->ValueOfEmployer(t.Wage);
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["triples/s"] = benchmark::Counter(double(Count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Contributions_YearFactories)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Contributions_Arithmetic(benchmark::State& state)
{
    const auto& triples = Triples();
    // Filled by position below, so the fields must stay in the order EPF, SOCSO, EIS.
    struct TCalcs {
        IEPFCalculatorPtr EPF;
        ISOCSOCalculatorPtr SOCSO;
        IEISCalculatorPtr EIS;
    };
    // Keyed by year * 100 + month: June 2024 is 202406. Months stay below 100, so no two pairs
    // share a key.
    std::map<int, TCalcs> calcs;
    for (int year = 2008; year <= TPayrollProcessorFactory::LastYear; ++year)
        for (int month = 1; month <= 12; ++month) {
            const auto f = NewPayrollProcessorFactory_MY(year);
            // The EPF calculator takes no month, yet is made for the twelve months too, so that a
            // single lookup in the loop yields the three calculators.
            calcs[year * 100 + month] = { f->NewEPFCalculator(11_cur), f->NewSOCSOCalculator(month), f->NewEISCalculator(month) };
        }
    for (auto _ : state) {
        Currency total;
        for (const TTriple& t : triples) {
            // This lookup is still timed, so the figure is the arithmetic plus one map search a
            // triple.
            const TCalcs& c = calcs[t.Year * 100 + t.Month];
            total += c.EPF->ValueOf(t.Wage);
            total += c.SOCSO->ValueOfEmployee(1, t.Wage) + c.SOCSO->ValueOfEmployer(1, t.Wage);
            total += c.EIS->ValueOfEmployee(t.Wage) + c.EIS->ValueOfEmployer(t.Wage);
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["triples/s"] = benchmark::Counter(double(Count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Contributions_Arithmetic)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IncomeTax_Wrappers(benchmark::State& state)
{
    const auto& incomes = Incomes();
    for (auto _ : state) {
        Currency total;
        // The month goes into making the calculator, while category and income go to ValueOf,
        // which is why calculators can be reused across incomes of the same year and month.
        for (const TIncome& i : incomes)
            total += TMY_TaxCalculator_Factory::New(i.Year, i.Month)->ValueOf(i.Category, i.Income);
        benchmark::DoNotOptimize(total);
    }
    state.counters["incomes/s"] = benchmark::Counter(double(Count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_IncomeTax_Wrappers)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IncomeTax_YearFactories(benchmark::State& state)
{
    const auto& incomes = Incomes();
    std::map<int, IPayrollProcessorFactory_MYPtr> factories;
    for (int year = 2008; year <= TPayrollProcessorFactory::LastYear; ++year)
        factories[year] = NewPayrollProcessorFactory_MY(year);
    for (auto _ : state) {
        Currency total;
        for (const TIncome& i : incomes)
            total += factories[i.Year]->NewTaxCalculator(i.Month)->ValueOf(i.Category, i.Income);
        benchmark::DoNotOptimize(total);
    }
    state.counters["incomes/s"] = benchmark::Counter(double(Count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_IncomeTax_YearFactories)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IncomeTax_Arithmetic(benchmark::State& state)
{
    const auto& incomes = Incomes();
    // Same key as for the contributions, year * 100 + month, and the same need for LastYear to
    // cover the sample's years.
    std::map<int, IMY_TaxCalculatorPtr> calcs;
    for (int year = 2008; year <= TPayrollProcessorFactory::LastYear; ++year)
        for (int month = 1; month <= 12; ++month)
            calcs[year * 100 + month] = NewPayrollProcessorFactory_MY(year)->NewTaxCalculator(month);
    for (auto _ : state) {
        Currency total;
        for (const TIncome& i : incomes)
            total += calcs[i.Year * 100 + i.Month]->ValueOf(i.Category, i.Income);
        benchmark::DoNotOptimize(total);
    }
    state.counters["incomes/s"] = benchmark::Counter(double(Count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_IncomeTax_Arithmetic)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
