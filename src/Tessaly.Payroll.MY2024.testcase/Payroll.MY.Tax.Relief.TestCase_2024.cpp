// The relief relations of 2024: the parents' medical expenses share one
// 8,000 with their full medical examination ("TD.1003"), and the serious
// diseases share 10,000 with four codes, "TD.3003" (dental) the newest. Each
// case fills one relation, runs the 2024 relief calculator over it with the
// 2024 plug-in's relief processor and compares every month. Amounts are
// whole ringgit.

#include <array>

#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Tax.Relief.Calculator.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.TestCase.Frame.h"

namespace {

struct TMonth {
    int Value, Claimable, LastAccum, LastAccumAdj;
};
using TMonths = std::array<TMonth, 12>;

// Rows of a worked example, each standing for a run of months:
// { months, value, claimable, last accum, last accum adj }.
TMonths Months(std::initializer_list<std::array<int, 5>> rows)
{
    TMonths months {};
    size_t m = 0;
    for (const auto& r : rows)
        for (int i = 0; i < r[0]; ++i)
            months.at(m++) = { r[1], r[2], r[3], r[4] };
    EXPECT_EQ(m, 12u) << "a worked example covers twelve months";
    return months;
}

struct TCode {
    QString Code;
    int BF;
    TMonths Months;
};

Currency RM(int ringgit)
{
    return Currency::FromUnits(ringgit);
}

class TTestCase_TaxRelief2024 : public ::testing::Test {
protected:
    // The 2024 calculator; every month asks the 2024 plug-in for its processor.
    static ITaxReliefRelVisitorPtr NewCalculator()
    {
        return TTaxReliefCalculatorFactory::New(2024)([](int month) {
            const auto factory = IntfCast<IPayrollProcessorFactory_MY>(TPayrollProcessorFactory::New(2024));
            return factory->NewTaxItemsProcessorFactory_Deduction()(2024, month);
        });
    }

    // Tax computed every month; the codes filled and then compared in order.
    static void RunCase(TTaxReliefRel& rel, const std::vector<TCode>& codes)
    {
        rel.SetCalcTax(std::vector<bool>(12, true));
        for (const TCode& c : codes) {
            TTaxReliefData& data = rel.DataOf(c.Code);
            data.SetCode(c.Code);
            data.SetBF(RM(c.BF));
            for (int m = 1; m <= 12; ++m)
                data.GetItems(m).SetValue(RM(c.Months[size_t(m - 1)].Value));
        }
        rel.Accept(*NewCalculator());
        for (const TCode& c : codes)
            for (int m = 1; m <= 12; ++m) {
                SCOPED_TRACE(c.Code.toStdString() + " month " + std::to_string(m));
                const TMonth& expected = c.Months[size_t(m - 1)];
                const TTaxReliefItem& item = rel.DataOf(c.Code).GetItems(m);
                EXPECT_EQ(item.Claimable(), RM(expected.Claimable));
                EXPECT_EQ(item.LastAccum(), RM(expected.LastAccum));
                EXPECT_EQ(item.LastAccumAdj(), RM(expected.LastAccumAdj));
            }
    }
};

TEST_F(TTestCase_TaxRelief2024, Test_TD_1000)
{
    // September meets 8,000 less the examination's 850; October's examination
    // reaches its own 1,000 and withdraws 150 from the medical expenses.
    TTaxReliefRel_1000 rel;
    RunCase(rel,
        { { "TD.1000", 300,
              Months({ { 1, 500, 500, 300, 0 }, { 1, 0, 0, 800, 0 }, { 1, 2000, 2000, 800, 0 }, { 2, 0, 0, 2800, 0 }, { 1, 3000, 3000, 2800, 0 },
                  { 2, 0, 0, 5800, 0 }, { 1, 5000, 1350, 5800, 0 }, { 1, 0, 0, 7150, -150 }, { 2, 0, 0, 7000, 0 } }) },
            { "TD.1003", 500, Months({ { 1, 350, 350, 500, 0 }, { 8, 0, 0, 850, 0 }, { 1, 350, 150, 850, 0 }, { 2, 0, 0, 1000, 0 } }) } });
    // Father and mother take no part from 2024.
    EXPECT_EQ(rel.Data1001().GetItems(12).LastAccum(), Currency());
    EXPECT_EQ(rel.Data1002().ClaimableBF(), Currency());
}

TEST_F(TTestCase_TaxRelief2024, Test_TD_2500)
{
    // The limit of TD.2500 is 7,200 in July, 6,400 in August and falls by 800
    // a month with TD.3002 to 4,000 in November.
    TTaxReliefRel_2500 rel;
    RunCase(rel,
        { { "TD.2500", 2000,
              Months({ { 6, 0, 0, 2000, 0 }, { 1, 2000, 2000, 2000, 0 }, { 1, 2000, 2000, 4000, 0 }, { 1, 2000, 0, 6000, -400 },
                  { 1, 2000, 0, 5600, -800 }, { 1, 0, 0, 4800, -800 }, { 1, 0, 0, 4000, 0 } }) },
            { "TD.3000", 0, Months({ { 1, 0, 0, 0, 0 }, { 1, 800, 800, 0, 0 }, { 10, 0, 0, 800, 0 } }) },
            { "TD.3001", 0, Months({ { 2, 0, 0, 0, 0 }, { 1, 200, 200, 0, 0 }, { 9, 0, 0, 200, 0 } }) },
            { "TD.3002", 800,
                Months({ { 7, 0, 0, 800, 0 }, { 1, 800, 800, 800, 0 }, { 1, 800, 800, 1600, 0 }, { 1, 800, 800, 2400, 0 }, { 1, 800, 800, 3200, 0 },
                    { 1, 0, 0, 4000, 0 } }) },
            { "TD.3003", 800, Months({ { 6, 0, 0, 800, 0 }, { 1, 800, 200, 800, 0 }, { 5, 0, 0, 1000, 0 } }) } });
}

} // namespace

TESSALY_VERIFICATION_PACKAGE("Tessaly - Payroll 2024 Tests", 2024);
