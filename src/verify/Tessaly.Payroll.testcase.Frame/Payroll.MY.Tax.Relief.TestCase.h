#pragma once
// The relief relations month by month, as the suites of the statute years
// work them: a scenario fills one relation in memory, runs the relief
// calculator of its year over it through the year's plug-in and compares
// what is claimable in each month (Claimable), what was claimed before it
// (LastAccum) and what the month adjusts for earlier months (LastAccumAdj)
// with its worked example. Amounts are whole ringgit.

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.MY.Tax.Relief.Calculator.h"
#include "Payroll.TestCase.Frame.h"

// One month: the amount entered and the expected results.
struct TReliefMonth {
    int Value, Claimable, LastAccum, LastAccumAdj;
};
using TReliefMonths = std::array<TReliefMonth, 12>;

// The months from rows of a worked example, each standing for a run of
// months: { months, value, claimable, last accum, last accum adj }.
inline TReliefMonths ReliefMonths(std::initializer_list<std::array<int, 5>> rows)
{
    TReliefMonths months {};
    size_t m = 0;
    for (const auto& r : rows)
        for (int i = 0; i < r[0]; ++i)
            months.at(m++) = { r[1], r[2], r[3], r[4] };
    EXPECT_EQ(m, 12u) << "a worked example covers twelve months";
    return months;
}

// The relief data of one code: reached through the relation's DataOf.
struct TReliefCode {
    QString Code;
    int BF;
    TReliefMonths Months;
    int YearlyLimit = 0;
    bool Compared = true;
};

struct TReliefScenario {
    std::string Name;
    int Year;
    // Twelve 'y'/'n': whether each month computed the monthly tax deduction.
    const char* CalcTax;
    // Filled in this order, compared in this order.
    std::vector<TReliefCode> Codes;
};

inline const char* const CalcTaxEveryMonth = "yyyyyyyyyyyy";

inline Currency Ringgit(int ringgit)
{
    return Currency::FromUnits(ringgit);
}

// The relief calculator of a year on the relief processors of its plug-in,
// asked for anew for every month.
inline ITaxReliefRelVisitorPtr NewReliefCalculator(int year)
{
    return TTaxReliefCalculatorFactory::New(year)([year](int month) {
        const auto factory = IntfCast<IPayrollProcessorFactory_MY>(TPayrollProcessorFactory::New(year));
        return factory->NewTaxItemsProcessorFactory_Deduction()(year, month);
    });
}

// Fills the relation with the scenario, runs the year's calculator over it
// and compares every month of every compared code.
inline void RunReliefScenario(TTaxReliefRel& rel, const TReliefScenario& s)
{
    std::vector<bool> calcTax;
    for (const char* c = s.CalcTax; *c; ++c)
        calcTax.push_back(*c == 'y');
    rel.SetCalcTax(calcTax);
    for (const TReliefCode& c : s.Codes) {
        TTaxReliefData& data = rel.DataOf(c.Code);
        data.SetCode(c.Code);
        if (c.YearlyLimit)
            data.SetYearlyLimit(Ringgit(c.YearlyLimit));
        data.SetBF(Ringgit(c.BF));
        for (int m = 1; m <= 12; ++m)
            if (c.Months[size_t(m - 1)].Value)
                data.GetItems(m).SetValue(Ringgit(c.Months[size_t(m - 1)].Value));
    }
    rel.Accept(*NewReliefCalculator(s.Year));
    for (const TReliefCode& c : s.Codes) {
        if (!c.Compared)
            continue;
        for (int m = 1; m <= 12; ++m) {
            SCOPED_TRACE(c.Code.toStdString() + " month " + std::to_string(m));
            const TReliefMonth& expected = c.Months[size_t(m - 1)];
            const TTaxReliefItem& item = rel.DataOf(c.Code).GetItems(m);
            EXPECT_EQ(item.Claimable(), Ringgit(expected.Claimable));
            EXPECT_EQ(item.LastAccum(), Ringgit(expected.LastAccum));
            EXPECT_EQ(item.LastAccumAdj(), Ringgit(expected.LastAccumAdj));
        }
    }
}
