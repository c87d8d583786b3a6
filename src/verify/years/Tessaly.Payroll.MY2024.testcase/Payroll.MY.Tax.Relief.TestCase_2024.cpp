// The relief relations of 2024: the parents' medical expenses share one
// 8,000 with their full medical examination ("TD.1003"), and the serious
// diseases share 10,000 with four codes, "TD.3003" (dental) the newest.

#include "Payroll.MY.Tax.Relief.TestCase.h"

namespace {

class TTestCase_TaxRelief2024 : public ::testing::Test {
protected:
    // Tax computed every month; the codes filled and then compared in order.
    static void RunCase(TTaxReliefRel& rel, std::vector<TReliefCode> codes)
    {
        RunReliefScenario(rel, TReliefScenario { "2024", 2024, CalcTaxEveryMonth, std::move(codes) });
    }
};

TEST_F(TTestCase_TaxRelief2024, Test_TD_1000)
{
    // September meets 8,000 less the examination's 850; October's examination
    // reaches its own 1,000 and withdraws 150 from the medical expenses.
    TTaxReliefRel_1000 rel;
    RunCase(rel,
        { { "TD.1000", 300,
              ReliefMonths({ { 1, 500, 500, 300, 0 }, { 1, 0, 0, 800, 0 }, { 1, 2000, 2000, 800, 0 }, { 2, 0, 0, 2800, 0 }, { 1, 3000, 3000, 2800, 0 },
                  { 2, 0, 0, 5800, 0 }, { 1, 5000, 1350, 5800, 0 }, { 1, 0, 0, 7150, -150 }, { 2, 0, 0, 7000, 0 } }) },
            { "TD.1003", 500, ReliefMonths({ { 1, 350, 350, 500, 0 }, { 8, 0, 0, 850, 0 }, { 1, 350, 150, 850, 0 }, { 2, 0, 0, 1000, 0 } }) } });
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
              ReliefMonths({ { 6, 0, 0, 2000, 0 }, { 1, 2000, 2000, 2000, 0 }, { 1, 2000, 2000, 4000, 0 }, { 1, 2000, 0, 6000, -400 },
                  { 1, 2000, 0, 5600, -800 }, { 1, 0, 0, 4800, -800 }, { 1, 0, 0, 4000, 0 } }) },
            { "TD.3000", 0, ReliefMonths({ { 1, 0, 0, 0, 0 }, { 1, 800, 800, 0, 0 }, { 10, 0, 0, 800, 0 } }) },
            { "TD.3001", 0, ReliefMonths({ { 2, 0, 0, 0, 0 }, { 1, 200, 200, 0, 0 }, { 9, 0, 0, 200, 0 } }) },
            { "TD.3002", 800,
                ReliefMonths({ { 7, 0, 0, 800, 0 }, { 1, 800, 800, 800, 0 }, { 1, 800, 800, 1600, 0 }, { 1, 800, 800, 2400, 0 }, { 1, 800, 800, 3200, 0 },
                    { 1, 0, 0, 4000, 0 } }) },
            { "TD.3003", 800, ReliefMonths({ { 6, 0, 0, 800, 0 }, { 1, 800, 200, 800, 0 }, { 5, 0, 0, 1000, 0 } }) } });
}

} // namespace

TESSALY_VERIFICATION_PACKAGE("Tessaly - Payroll 2024 Tests", 2024);
