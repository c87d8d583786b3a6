// The statement lists of a 2024 month-end pay run, built through the
// sub-processors for 10,000 typed-in payrolls (contribution rules, EPF,
// SOCSO, EIS, zakat, PCB, overtime read from one in-memory dataset of every
// employee's rows, the remuneration summary, the employee information rows),
// timed beside the year's calculator chain over the same payrolls (the
// computation alone, as Payroll.Chain.MY.Bench runs it). Rounds alternate
// the two in one process, after a warm-up round that is not counted; each
// round builds its payrolls before the clock starts. Reported: the ratio
// lists / chain (median, lowest, highest of the rounds; the goal is at most
// 1.5), and the cost per payroll of the lists
// for 1,000 and for 10,000 employees, which must stay flat: an employee's
// overtime rows are found by bucket, never by a scan.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "DB.MemDataSet.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Logic.Calculators.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.Trans.h"
#include "Payroll.Processor.h"
#include "SQL.Clauses.h"
#include "Bench.Result.h"

namespace {

// Year reaches the calculator factory, the run and the overtime step, but the sub-processor
// classes are named outright in NewSubProcessors. Changing the year alone would therefore time
// another year's chain against the same set of lists. Month also has to have a 30th, since the
// run's calculation period ends on that day.
constexpr int Year = 2024;
constexpr int Month = 6;
// Counted rounds. The loop runs from 0 to Rounds inclusive, so 7 means eight passes with seven
// recorded, and an odd number lets Median return a middle value that was really measured.
constexpr int Rounds = 7;
constexpr int64_t RunKey = 1;
// Each flag is a bit of its own, so sets combine with |. Normal is 1 + 2 + 4 + 128 = 135 and
// leaves out OT and PA: wages add OT (167), while a bonus carries EPF and PA alone (65).
constexpr int EPF = 1, SOCSO = 2, PCB = 4, OT = 32, PA = 64, EIS = 128;
constexpr int Normal = EPF | SOCSO | PCB | EIS;

template <class T>
void Add(const IPayrollItemsPtr& items, Currency value, int bits)
{
    auto item = std::make_shared<T>(value);
    // An item may come without attributes. It is then still added, and the bits are ignored.
    if (item->GetAttributes())
        IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes())->SetContribAttr(bits);
    items->Add(item);
}

// Makes a new run on each call, so the lists and the chain never work on the same run object.
IMY_PayrollFrequencyItemPtr NewMonthEndRun()
{
    const auto run = TMY_PayrollFrequencyItem::New();
    // Must equal the number TimeLists gives to SetFrequencySeq.
    run->SetSeq(1);
    run->SetPayrollYear(Year);
    run->SetPayrollMonth(Month);
    run->SetCutOffDay(31);
    run->SetIsMonthEnd(true);
    run->GetUTDContrib()->SetValue(100_cur);
    run->SetEPFOption(1);
    run->SetProcessDate(TDateTime::EncodeDate(Year, Month, 28));
    run->SetCalcDateFrom(TDateTime::EncodeDate(Year, Month, 1));
    run->SetCalcDateTo(TDateTime::EncodeDate(Year, Month, 30));
    return run;
}

// Pads to six digits, so 42 becomes E000042 and text order equals numeric order up to 999999.
// NewPayrolls and NewOvertime both take their codes from here, which is what ties overtime rows to
// their employee.
QString Code(int i)
{
    return QStringLiteral("E%1").arg(i, 6, 10, QChar(u'0'));
}

// The same fixed pseudo-random sample as the chain's benchmark.
std::vector<IPayrollPtr> NewPayrolls(const IPayrollProcessorFactory_MYPtr& factory, const IMY_PayrollFrequencyItemPtr& run, int count)
{
    static const char* const Births[] = { "1995-03-10", "1980-05-15", "1969-06-20", "1964-02-01", "1950-11-30" };
    // The repeated entry is a weight: about three employees in five are computerized, one in five
    // falls to each of the others.
    static const TSTD2009 Methods[] = { std_Computerized, std_Computerized, std_Computerized, std_TableFormula, std_Formula };
    // The state starts afresh on each call, so both sides time identical payrolls and the 1,000
    // sample is the first 1,000 of the 10,000. It must not be zero, because shifts and xors would
    // then yield zero forever. Every later value depends on the number and order of the draws, so
    // one more call to next changes the rest of the sample.
    uint64_t x = 88172645463325252ull;
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    };
    std::vector<IPayrollPtr> payrolls;
    payrolls.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        // From 1,500.00 to 21,499.99, in steps of one sen.
        const Currency wages = Currency::FromSen(int64_t(150000 + next() % 2000000));
        const auto attribute = TMY_PayrollAttribute::New();
        attribute->SetEmployee(Code(i));
        attribute->SetDOB(TDateTime::Parse(QString::fromLatin1(Births[next() % 5])));
        attribute->SetSOCSOCategory(1);
        attribute->SetEISType(1);
        attribute->SetDefaultEmployeeEPFRate(QStringLiteral("A"));
        attribute->SetDefaultEmployerEPFRate(QStringLiteral("A"));
        // About one employee in twenty is not a tax resident.
        attribute->SetTaxResident(next() % 20 != 0);
        attribute->SetSTD2009(Methods[next() % 5]);
        attribute->SetMaritalStatus(next() % 2 ? QStringLiteral("M") : QStringLiteral("S"));
        attribute->SetTaxCategory(next() % 2 ? QStringLiteral("C1") : QStringLiteral("C2.KA2"));
        attribute->SetWorkingDayPerMonth(26_cur);
        attribute->SetWorkingHourPerDay(8_cur);
        attribute->GetWages()->SetValue(wages);
        // The same bits as on the wages item below, so the attribute and the item agree on what
        // wages count towards.
        IntfCast<IMY_PayrollItemAttributes>(attribute->GetWages()->GetAttributes())->SetContribAttr(Normal | OT);

        const IPayrollPtr payroll = factory->NewPayroll(attribute, run);
        const IPayrollItemsPtr items = payroll->GetPayrollItems();
        Add<TPI_Wages>(items, wages, Normal | OT);
        Add<TPI_Allowance>(items, Currency::FromSen(int64_t(next() % 50000)), Normal);
        if (next() % 4 == 0)
            Add<TPI_Bonus>(items, wages * 2, EPF | PA);
        // About one payroll in ten, from 50.00 to 249.99. The amount is a second draw made only in
        // this branch, so the draws per employee vary.
        if (next() % 10 == 0) {
            auto zakat = std::make_shared<TPI_Deduction>(Currency::FromSen(int64_t(5000 + next() % 20000)));
            zakat->SetDeductionType(dt_Zakat);
            items->Add(zakat);
        }
        payrolls.push_back(payroll);
    }
    return payrolls;
}

// Two overtime rows for every third employee, the rows of all employees in
// one dataset, in the order of their codes.
IMemDataSetPtr NewOvertime(int count)
{
    auto ds = TMemDataSet::New(QStringLiteral("PT_OT"));
    // Only decimals get a precision, 18 digits; for other types it is 0.
    auto def = [](const char* name, TFieldType type, int size, int scale) {
        return TFieldDef { QString::fromLatin1(name), type, size, type == TFieldType::Decimal ? 18 : 0, scale };
    };
    ds->AddFields({ def("Employee", TFieldType::String, 30, 0), def("Code", TFieldType::String, 20, 0), def("UnitType", TFieldType::String, 1, 0),
        def("WorkUnit", TFieldType::Decimal, 0, 8), def("Rate", TFieldType::Decimal, 0, 8), def("PayRate", TFieldType::Decimal, 0, 4),
        def("Amount", TFieldType::Decimal, 0, 2), def("ContribAttr", TFieldType::Integer, 0, 0), def("TransKey", TFieldType::BigInt, 0, 0),
        def("Project", TFieldType::String, 20, 0), def("Job", TFieldType::String, 20, 0), def("Task", TFieldType::String, 20, 0) });
    // Runs on across employees, so no two rows share a TransKey. For 10,000 employees the loop
    // visits 3,334 of them and makes 6,668 rows.
    int64_t key = 1;
    for (int i = 0; i < count; i += 3)
        for (const char* rate : { "1.5", "2" }) {
            ds->Append();
            ds->SetValue("Employee", Code(i));
            ds->SetValue("Code", "OT");
            ds->SetValue("UnitType", "H");
            ds->SetValue("WorkUnit", TBcd(4));
            ds->SetValue("Rate", TBcd::Parse(QString::fromLatin1(rate)));
            ds->SetValue("PayRate", Currency());
            ds->SetValue("Amount", Currency());
            ds->SetValue("ContribAttr", Normal);
            ds->SetValue("TransKey", key++);
        }
    return ds;
}

struct TRunLists {
    std::vector<ISQLClausesPtr> Lists;
    // Keeps a reference to each list it hands out, so TimeLists can count the rows of them all
    // afterwards.
    ISQLClausesPtr New()
    {
        Lists.push_back(TSQLClauses::New());
        return Lists.back();
    }
};

// The order here is the order in which each payroll meets the steps. Within one constructor call
// C++ does not fix which l.New() runs first, so a position in Lists doesn't tell which list it is;
// only the total over all of them is meaningful.
std::vector<IVisitor_PayrollPtr> NewSubProcessors(TRunLists& l, const IPayrollProcessorPtr& processor, const IDSPtr& overtime)
{
    auto pt_trans = l.New();
    return {
        std::make_shared<TPayroll_Sub_Processor_Overtime>(nullptr, RunKey, overtime, nullptr, Year, Month, 31, l.New(), pt_trans),
        std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2019>(),
        std::make_shared<TPayroll_Sub_Processor_EPF_2016>(RunKey, l.New(), l.New(), l.New()),
        std::make_shared<TPayroll_Sub_Processor_SOCSO>(nullptr, nullptr, l.New(), l.New()),
        std::make_shared<TPayroll_Sub_Processor_EIS_2018>(nullptr, RunKey, nullptr, l.New(), l.New(), l.New()),
        std::make_shared<TPayroll_Sub_Processor_Zakat>(RunKey, l.New()),
        std::make_shared<TPayroll_Sub_Processor_TaxDeduction_SOCSO_2016>(processor, l.New()),
        std::make_shared<TPayroll_Sub_Processor_TaxDeduction_EIS_2022>(processor, l.New()),
        std::make_shared<TPayroll_Sub_Processor_PCB_2023>(nullptr, RunKey, l.New(), l.New(), l.New(), l.New(), l.New(), true),
        std::make_shared<TPayroll_Sub_Processor_Remuneration_2009>(RunKey, l.New(), l.New(), l.New(), l.New(), l.New(), l.New(), l.New(),
            l.New(), l.New(), l.New(), l.New()),
        std::make_shared<TPayroll_Sub_Processor_PT_Info>(RunKey, l.New(), QStringLiteral("BANK"), 1, TDateTime::EncodeDate(Year, Month, 28)),
        std::make_shared<TPayroll_Sub_Processor_PT_Info_Child>(RunKey, l.New()),
    };
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Seconds to build the lists of count payrolls (the payrolls made first).
double TimeLists(const IPayrollProcessorFactory_MYPtr& factory, int count, size_t& rows)
{
    // This one run goes into both the frequency and the payrolls, so the processor and the
    // payrolls refer to the same object.
    const IMY_PayrollFrequencyItemPtr run = NewMonthEndRun();
    const IPayrollFrequencyPtr frequency = TPayrollFrequency::New(QStringLiteral("MONTHLY"));
    frequency->Add(run);
    const auto processor = std::make_shared<TPayrollProcessor>(frequency);
    processor->SetFrequencySeq(1);
    const std::vector<IPayrollPtr> payrolls = NewPayrolls(factory, run, count);
    const IMemDataSetPtr overtime = NewOvertime(count);
    TRunLists lists;
    const auto start = std::chrono::steady_clock::now();
    // Inside the clock on purpose: whatever the steps prepare when constructed, from the overtime
    // rows for instance, counts towards the lists. One set of steps then serves every payroll, and
    // the lists grow over the whole run.
    const std::vector<IVisitor_PayrollPtr> steps = NewSubProcessors(lists, processor, overtime);
    for (const IPayrollPtr& payroll : payrolls)
        for (const IVisitor_PayrollPtr& step : steps)
            payroll->Accept(step);
    const double seconds = Seconds(std::chrono::steady_clock::now() - start);
    // Set anew rather than added to, and counted after the clock has stopped.
    rows = 0;
    for (const auto& list : lists.Lists)
        rows += size_t(list->Count());
    return seconds;
}

// Builds payrolls of its own, so neither side meets payrolls the other has already visited. Unlike
// the steps in TimeLists, a new calculator chain is made for each payroll, and that cost is inside
// the time.
double TimeChain(const IPayrollProcessorFactory_MYPtr& factory, int count)
{
    const std::vector<IPayrollPtr> payrolls = NewPayrolls(factory, NewMonthEndRun(), count);
    const auto start = std::chrono::steady_clock::now();
    for (const IPayrollPtr& payroll : payrolls)
        payroll->Accept(factory->NewPayrollCalculators());
    return Seconds(std::chrono::steady_clock::now() - start);
}

// Sorts a copy, so the caller's order stays. Seven values give index 3, the true middle; an even
// count would give the upper of the two middle ones. The input must not be empty.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_PayRunLists2024(benchmark::State& state)
{
    const IPayrollProcessorFactory_MYPtr factory = NewPayrollProcessorFactory_MY(Year);
    std::vector<double> ratios, perPayroll1000, perPayroll10000;
    size_t rows = 0;
    for (auto _ : state) {
        // Round 0 only warms up: the first lists of a process touch fresh
        // memory, and the page faults cost them several times their
        // steady price.
        for (int round = 0; round <= Rounds; ++round) {
            const double chain = TimeChain(factory, 10000);
            const double lists = TimeLists(factory, 10000, rows);
            if (round == 0)
                continue;
            // Both times come from the same round, so a slow spell of the machine tends to weigh
            // on both and largely cancels out.
            ratios.push_back(lists / chain);
            // Microseconds per payroll: 0.5 s for 10,000 gives 50.
            perPayroll10000.push_back(lists / 10000 * 1e6);
            // Takes the small run's row count, so that rows keeps the count of the 10,000 run.
            size_t small = 0;
            perPayroll1000.push_back(TimeLists(factory, 1000, small) / 1000 * 1e6);
        }
    }
    state.counters["ratio_median"] = Median(ratios);
    state.counters["ratio_low"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_high"] = *std::max_element(ratios.begin(), ratios.end());
    state.counters["us_per_payroll_1000"] = Median(perPayroll1000);
    state.counters["us_per_payroll_10000"] = Median(perPayroll10000);
    state.counters["rows_10000"] = double(rows);
    BenchResult("pay-run statement lists, against the calculator chain", 10000, ratios, 1.5);
}
// A single iteration, as the function repeats its own rounds; the time the library itself prints
// spans all passes, warm-up and payroll building included, so the counters are the figures to
// read.
BENCHMARK(BM_PayRunLists2024)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
