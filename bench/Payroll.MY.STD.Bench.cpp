// The monthly tax deduction of 2024 by the computerised method for a year of
// 10,000 employees: twelve monthly runs, 120,000 calculations, each returning
// its worksheet. Every employee carries the year forward from month to
// month as a pay run does (earlier remuneration, EPF, deductions, zakat,
// allowance and relief lists). The rate counter gives calculations per
// second. Variants: the worksheets used as a pay run uses them (values
// written and read back), and each worksheet also rendered as its XML
// document, as the worksheet viewer shows it. A last benchmark writes the
// 120,000 worksheets alone, with the 2024 layout, to show the worksheet's
// share of the calculation.

#include <benchmark/benchmark.h>

#include <vector>

#include "Payroll.MY.STD.Computerised.Rules.h"
#include "Payroll.MY.STD.h"
#include "Payroll.MY.Tax.Items.h"

namespace {

constexpr int Employees = 10000;
constexpr int Months = 12;

// One employee's fixed figures (a fixed pseudo-random sample).
struct TEmployee {
    Currency Salary;
    TMYTaxCategory Category;
    Currency Children;
    bool Disabled;
    Currency Travel;    // a monthly travel allowance, partly exempt
    Currency Lifestyle; // a relief claimed in March
    Currency Zakat;     // monthly zakat
    bool MidYearBonus;
};

const std::vector<TEmployee>& Staff()
{
    static const std::vector<TEmployee> staff = [] {
        std::vector<TEmployee> s;
        s.reserve(Employees);
        uint64_t x = 0x2545F4914F6CDD1Dull;
        auto next = [&x] {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            return x;
        };
        for (int i = 0; i < Employees; ++i) {
            TEmployee e;
            e.Salary = Currency::FromUnits(1500 + int64_t(next() % 28500));
            e.Category = TMYTaxCategory(1 + next() % 3);
            e.Children = e.Category == 1 ? Currency() : Currency::FromUnits(int64_t(next() % 5));
            e.Disabled = next() % 50 == 0;
            e.Travel = next() % 3 == 0 ? Currency::FromUnits(300) : Currency();
            e.Lifestyle = next() % 4 == 0 ? Currency::FromUnits(1200) : Currency();
            e.Zakat = next() % 10 == 0 ? Currency::FromUnits(50) : Currency();
            e.MidYearBonus = next() % 2 == 0;
            s.push_back(e);
        }
        return s;
    }();
    return staff;
}

// What the earlier months of the year leave for the next one.
struct TYearToDate {
    Currency Remuneration, EPF, STD, Zakat;
    ITaxItemsPtr Allowances = TTaxItems::New();
    ITaxItemsPtr Deductions = TTaxItems::New();
};

Currency EPFOf(Currency wage)
{
    // 11 %, up to the ringgit as the EPF table does.
    return (wage * 11_cur / 100_cur).RoundToMultiple(Exact(1), TRoundingMode::Ceiling).ToCurrency();
}

void ComputerisedYear(benchmark::State& state, bool render)
{
    const auto& staff = Staff();
    const ITaxItemsPtr none = TTaxItems::New();
    Currency checksum;
    for (auto _ : state) {
        std::vector<TYearToDate> ytd(staff.size());
        for (int month = 1; month <= Months; ++month) {
            // One calculator per monthly run, as the pay run's PCB visitor gets it.
            const ISTDComputerisedCalculatorPtr calc = TMY_STDCalculator_Factory::NewComputerised(2024);
            for (size_t i = 0; i < staff.size(); ++i) {
                const TEmployee& e = staff[i];
                TYearToDate& y = ytd[i];
                const Currency remuneration = e.Salary + e.Travel;
                const Currency epf = EPFOf(remuneration);
                const bool bonusMonth = month == 12 || (month == 6 && e.MidYearBonus);
                const Currency bonus = bonusMonth ? e.Salary : Currency();
                const Currency addEPF = EPFOf(bonus);
                const ITaxItemsPtr allowances = TTaxItems::New();
                if (!e.Travel.IsZero())
                    allowances->Add(QStringLiteral("TA.3000"), e.Travel);
                const ITaxItemsPtr deductions = TTaxItems::New();
                if (month == 3 && !e.Lifestyle.IsZero())
                    deductions->Add(QStringLiteral("TD.8500"), e.Lifestyle);
                const IXMLStdTypePtr ws = calc->Calculate(month, QStringLiteral("M"), e.Category, e.Disabled, false, e.Children,
                    y.Remuneration, y.EPF, remuneration, epf, none, bonus, addEPF, y.Allowances, allowances, none, y.Deductions,
                    deductions, y.Zakat, y.STD, e.Zakat, Currency(), Currency());
                const Currency net = ws->Get_Stdnet();
                checksum += net;
                if (render)
                    benchmark::DoNotOptimize(ws->XML());
                y.Remuneration += remuneration + bonus - ws->Get_Taxexemptedallowance();
                y.EPF += epf + addEPF;
                y.STD += net;
                y.Zakat += e.Zakat;
                y.Allowances->Add(std::vector<ITaxItemsPtr> { allowances });
                y.Deductions->Add(std::vector<ITaxItemsPtr> { deductions });
            }
        }
    }
    benchmark::DoNotOptimize(checksum);
    state.counters["calculations/s"]
        = benchmark::Counter(double(Employees * Months), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_STD_Computerised2024_Year(benchmark::State& state)
{
    ComputerisedYear(state, false);
}
BENCHMARK(BM_STD_Computerised2024_Year)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_STD_Computerised2024_Year_RenderedXML(benchmark::State& state)
{
    ComputerisedYear(state, true);
}
BENCHMARK(BM_STD_Computerised2024_Year_RenderedXML)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_STD_Worksheet2024_Year(benchmark::State& state)
{
    TSTDComputerisedSheet sheet;
    sheet.Year = 2024;
    sheet.Month = 6;
    sheet.MaritalStatus = QStringLiteral("M");
    sheet.AccReliefs = TTaxItems::New();
    sheet.AllReliefs = TTaxItems::New();
    sheet.AllReliefs->Add(QStringLiteral("TD.8500"), 1200_cur);
    sheet.TaxBenefits = TTaxItems::New();
    sheet.Y = 25000_cur;
    sheet.Y1 = sheet.Y2 = 5000_cur;
    sheet.K = sheet.AccK = 2750_cur;
    sheet.K1 = sheet.EPF = 550_cur;
    sheet.P = 47000.07_cur;
    sheet.Net = 130_cur;
    for (auto _ : state)
        for (int i = 0; i < Employees * Months; ++i)
            benchmark::DoNotOptimize(sheet.Write(TSTDComputerisedVersions::V2024.ReliefCodes));
    state.counters["worksheets/s"] = benchmark::Counter(double(Employees * Months), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_STD_Worksheet2024_Year)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
