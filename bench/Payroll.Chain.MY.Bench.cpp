// The calculator chain of the 2024 statute year over 10,000 typed-in
// payrolls of June 2024: proration, EPF, SOCSO, EIS, zakat, compensation and
// the PCB visitor of each employee's method, as a month-end pay run computes
// them (no database). The employees are a fixed pseudo-random sample: wages,
// an allowance, a bonus for some, zakat for some, ages across the EPF, SOCSO
// and EIS age rules, residents on the computerised and schedule methods and
// non-residents. The payrolls are built before the clock starts; the rate
// counter gives payrolls per second.

#include <benchmark/benchmark.h>

#include <vector>

#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"

namespace {

constexpr int Count = 10000;
constexpr int Year = 2024;
constexpr int Month = 6;

// Contribution bits of an item.
constexpr int EPF = 1, SOCSO = 2, PCB = 4, PA = 64, EIS = 128;
constexpr int Normal = EPF | SOCSO | PCB | EIS;

template <class T>
void Add(const IPayrollItemsPtr& items, Currency value, int bits)
{
    auto item = std::make_shared<T>(value);
    if (item->GetAttributes())
        IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes())->SetContribAttr(bits);
    items->Add(item);
}

IMY_PayrollFrequencyItemPtr NewMonthEndRun()
{
    const auto run = TMY_PayrollFrequencyItem::New();
    run->SetPayrollYear(Year);
    run->SetPayrollMonth(Month);
    run->SetIsMonthEnd(true);
    run->GetUTDContrib()->SetValue(100_cur);
    run->SetEPFOption(1);
    run->SetCalcDateFrom(TDateTime::EncodeDate(Year, Month, 1));
    run->SetCalcDateTo(TDateTime::EndOfMonth(Year, Month));
    return run;
}

std::vector<IPayrollPtr> NewPayrolls(const IPayrollProcessorFactory_MYPtr& factory)
{
    static const char* const Births[] = { "1995-03-10", "1980-05-15", "1969-06-20", "1964-02-01", "1950-11-30" };
    static const TSTD2009 Methods[] = { std_Computerized, std_Computerized, std_Computerized, std_TableFormula, std_Formula };
    uint64_t x = 88172645463325252ull;
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    };
    std::vector<IPayrollPtr> payrolls;
    payrolls.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        const Currency wages = Currency::FromSen(int64_t(150000 + next() % 2000000)); // 1,500.00 to 21,499.99
        const auto attribute = TMY_PayrollAttribute::New();
        attribute->SetDOB(TDateTime::Parse(QString::fromLatin1(Births[next() % 5])));
        attribute->SetSOCSOCategory(1);
        attribute->SetEISType(1);
        attribute->SetDefaultEmployeeEPFRate(QStringLiteral("A"));
        attribute->SetDefaultEmployerEPFRate(QStringLiteral("A"));
        attribute->SetTaxResident(next() % 20 != 0);
        attribute->SetSTD2009(Methods[next() % 5]);
        attribute->SetMaritalStatus(next() % 2 ? QStringLiteral("M") : QStringLiteral("S"));
        attribute->SetTaxCategory(next() % 2 ? QStringLiteral("C1") : QStringLiteral("C2.KA2"));
        attribute->GetWages()->SetValue(wages);
        IntfCast<IMY_PayrollItemAttributes>(attribute->GetWages()->GetAttributes())->SetContribAttr(Normal);

        const IPayrollPtr payroll = factory->NewPayroll(attribute, NewMonthEndRun());
        const IPayrollItemsPtr items = payroll->GetPayrollItems();
        Add<TPI_Wages>(items, wages, Normal);
        Add<TPI_Allowance>(items, Currency::FromSen(int64_t(next() % 50000)), Normal);
        if (next() % 4 == 0)
            Add<TPI_Bonus>(items, wages * 2, EPF | PA);
        if (next() % 10 == 0) {
            auto zakat = std::make_shared<TPI_Deduction>(Currency::FromSen(int64_t(5000 + next() % 20000)));
            zakat->SetDeductionType(dt_Zakat);
            items->Add(zakat);
        }
        payrolls.push_back(payroll);
    }
    return payrolls;
}

void BM_Chain2024(benchmark::State& state)
{
    const IPayrollProcessorFactory_MYPtr factory = NewPayrollProcessorFactory_MY(Year);
    const std::vector<IPayrollPtr> payrolls = NewPayrolls(factory);
    for (auto _ : state) {
        for (const IPayrollPtr& payroll : payrolls)
            payroll->Accept(factory->NewPayrollCalculators());
        benchmark::ClobberMemory();
    }
    state.counters["payrolls/s"] = benchmark::Counter(double(Count) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Chain2024)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
