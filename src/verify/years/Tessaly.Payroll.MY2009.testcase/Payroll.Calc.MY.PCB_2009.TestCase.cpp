// The PCB schedule of the 2009 statute year (December 2009): wages from 0 to
// 99,500.00 in the three tax categories with 0, 3, 7, 10 and 15 children, and
// wages from 5,051.00 to 6,151.00 in categories 2 and 3 with 2, 5 and 8. The
// schedule takes a wage at the middle of its RM50 step, rounds to the whole
// ringgit, drops anything below 10.00 and adds 27 % of the wage above
// 21,000.00.

#include "Payroll.Calc.MY.PCB.h"
#include "Payroll.TestCase.Frame.h"

namespace {

// Rows for categories 1, 2 and 3; columns for 0, 3, 7, 10 and 15 children.
using TMyArray = int[3][5];
// Rows for categories 2 and 3; columns for 2, 5 and 8 children.
using TMyArray2 = int[2][3];

// Column order of the amounts in kRanges. DoCheckPCB pairs the i-th count with the i-th column, so
// a count moved here without moving its column compares against the wrong child count.
const int Children[5] = { 0, 3, 7, 10, 15 };
// Column order of the amounts in Test_5051To6200, read by DoCheckPCB_Category2And3 in the same
// way.
const int Children2[3] = { 2, 5, 8 };

// A wage's table: category 1 holds one amount in every column.
struct TWage {
    // The tables fill these fields by position, so their order is part of the table format.
    Currency Wage;
    // Stored once because the children do not change the amount in category 1; CheckWages repeats
    // it over the five columns.
    int Category1;
    // An empty pair of braces in a table row makes all five amounts zero, which the rows of
    // Test_LessThan_2101 rely on.
    int Category2[5];
    // In each row of kRanges the first amount equals Category1: without children, category 3 pays
    // as category 1. That is a quick check on a row being edited.
    int Category3[5];
};

// A range of the schedule: its name and three wages in it.
struct TWageRange {
    const char* Name;
    // Exactly three. A shorter list would still compile and leave zero amounts in the missing
    // places, so write out all three.
    TWage Wages[3];
};

// The ranges are one table; the wages of categories 2 and 3 alone are a
// test of their own in the same suite.
class TTest_PCBCalculator_2009 : public ::testing::Test {
public:
    // Takes one row of kRanges, so a range is one test of 3 wages x 3 categories x 5 child counts
    // = 45 comparisons.
    void Run(const TWageRange& row) { CheckWages(row.Wages); }

protected:
    // GoogleTest builds a new fixture for each test and calls this before the body, so no test
    // sees a calculator another has used.
    void SetUp() override { FCalc = TPCBCalculatorFactory::New(2009, 12); }

    // Expected amounts are whole ringgit. The child count is also handed to the calculator as a
    // Currency, hence FromUnits on both.
    void DoCheckPCB(const TMyArray& arr, Currency amount)
    {
        // Categories count from 1 and rows from 0. For the wage 5,151.00, category 3 with 3
        // children reads arr[2][1], which is 295. The expectation does not end the test, so one
        // run reports every wrong cell, and the message names its wage, category and children.
        for (int category = 1; category <= 3; ++category)
            for (int i = 0; i < 5; ++i)
                EXPECT_PRED_FORMAT2(AmountNear, Currency::FromUnits(arr[category - 1][i]),
                    FCalc->ValueOf(category, Currency::FromUnits(Children[i]), amount))
                    << "wage " << amount << ", category " << category << ", " << Children[i] << " children";
    }

    // Separate from DoCheckPCB because the table has no category 1 row and uses the child counts
    // of Children2.
    void DoCheckPCB_Category2And3(const TMyArray2& arr, Currency amount)
    {
        // Row 0 is category 2 here, so the offset is 2, not 1 as in DoCheckPCB.
        for (int category = 2; category <= 3; ++category)
            for (int i = 0; i < 3; ++i)
                EXPECT_PRED_FORMAT2(AmountNear, Currency::FromUnits(arr[category - 2][i]),
                    FCalc->ValueOf(category, Currency::FromUnits(Children2[i]), amount))
                    << "wage " << amount << ", category " << category << ", " << Children2[i] << " children";
    }

    // Taking the array by reference keeps its length in the type: an array of another size does
    // not compile.
    void CheckWages(const TWage (&wages)[3])
    {
        for (const TWage& w : wages) {
            // Starts uninitialised; the loop below sets all 15 cells before DoCheckPCB reads them.
            TMyArray arr;
            for (int i = 0; i < 5; ++i) {
                // The single category 1 amount goes into every column, so the calculator is also
                // checked to ignore children in category 1.
                arr[0][i] = w.Category1;
                arr[1][i] = w.Category2[i];
                arr[2][i] = w.Category3[i];
            }
            DoCheckPCB(arr, w.Wage);
        }
    }

    // Set by SetUp and read by both check methods; it is the only state of the fixture.
    IPCBCalculatorPtr FCalc;
};

const TWageRange kRanges[] = {
    // The three wages share one all-zero table.
    { "Test_LessThan_2101",
        {
            { 0_cur, 0, {}, {} },
            { 500_cur, 0, {}, {} },
            { 2100_cur, 0, {}, {} },
        } },
    { "Test_2101To3100",
        {
            { 2421_cur, 13, { 0, 0, 0, 0, 0 }, { 13, 0, 0, 0, 0 } },
            { 2721_cur, 34, { 0, 0, 0, 0, 0 }, { 34, 16, 0, 0, 0 } },
            { 3071_cur, 58, { 0, 0, 0, 0, 0 }, { 58, 41, 17, 0, 0 } },
        } },
    { "Test_3101To4100",
        {
            { 3101_cur, 62, { 11, 0, 0, 0, 0 }, { 62, 44, 21, 0, 0 } },
            { 3601_cur, 132, { 46, 28, 0, 0, 0 }, { 132, 79, 56, 38, 0 } },
            { 4100_cur, 186, { 156, 60, 37, 19, 0 }, { 186, 156, 87, 70, 41 } },
        } },
    { "Test_4101To6250",
        {
            { 4101_cur, 192, { 162, 132, 40, 23, 0 }, { 192, 162, 91, 73, 44 } },
            { 5151_cur, 342, { 295, 258, 218, 188, 138 }, { 342, 295, 248, 218, 168 } },
            { 6250_cur, 542, { 494, 447, 383, 336, 264 }, { 542, 494, 431, 383, 304 } },
        } },
    { "Test_6251To7250",
        {
            { 6251_cur, 551, { 504, 456, 393, 345, 270 }, { 551, 504, 440, 393, 314 } },
            { 6701_cur, 648, { 589, 542, 478, 431, 352 }, { 648, 589, 526, 478, 399 } },
            { 7250_cur, 768, { 708, 648, 573, 526, 447 }, { 768, 708, 628, 573, 494 } },
        } },
    { "Test_7251To9400",
        {
            { 7251_cur, 780, { 720, 660, 583, 535, 456 }, { 780, 720, 640, 583, 504 } },
            { 8251_cur, 1020, { 960, 900, 820, 760, 660 }, { 1020, 960, 880, 820, 720 } },
            { 9400_cur, 1295, { 1228, 1164, 1084, 1024, 924 }, { 1295, 1228, 1144, 1084, 984 } },
        } },
    { "Test_9401To10400",
        {
            { 9401_cur, 1309, { 1241, 1176, 1096, 1036, 936 }, { 1309, 1241, 1156, 1096, 996 } },
            { 9901_cur, 1444, { 1376, 1309, 1219, 1156, 1056 }, { 1444, 1376, 1286, 1219, 1116 } },
            { 10400_cur, 1565, { 1498, 1430, 1340, 1273, 1164 }, { 1565, 1498, 1408, 1340, 1228 } },
        } },
    { "Test_10401To12550",
        {
            { 10401_cur, 1579, { 1511, 1444, 1354, 1286, 1176 }, { 1579, 1511, 1421, 1354, 1241 } },
            { 11401_cur, 1849, { 1781, 1714, 1624, 1556, 1444 }, { 1849, 1781, 1691, 1624, 1511 } },
            { 12550_cur, 2146, { 2078, 2011, 1921, 1853, 1741 }, { 2146, 2078, 1988, 1921, 1808 } },
        } },
    { "Test_12551To13550",
        {
            { 12551_cur, 2159, { 2092, 2024, 1934, 1867, 1754 }, { 2159, 2092, 2002, 1934, 1822 } },
            { 13051_cur, 2294, { 2227, 2159, 2069, 2002, 1889 }, { 2294, 2227, 2137, 2069, 1957 } },
            { 13550_cur, 2416, { 2348, 2281, 2191, 2123, 2011 }, { 2416, 2348, 2258, 2191, 2078 } },
        } },
    { "Test_13551To15700",
        {
            { 13551_cur, 2429, { 2362, 2294, 2204, 2137, 2024 }, { 2429, 2362, 2272, 2204, 2092 } },
            { 14551_cur, 2699, { 2632, 2564, 2474, 2407, 2294 }, { 2699, 2632, 2542, 2474, 2362 } },
            { 15700_cur, 2996, { 2929, 2861, 2771, 2704, 2591 }, { 2996, 2929, 2839, 2771, 2659 } },
        } },
    { "Test_15701To16700",
        {
            { 15701_cur, 3010, { 2942, 2875, 2785, 2717, 2605 }, { 3010, 2942, 2852, 2785, 2672 } },
            { 16201_cur, 3145, { 3077, 3010, 2920, 2852, 2740 }, { 3145, 3077, 2987, 2920, 2807 } },
            { 16700_cur, 3266, { 3199, 3131, 3041, 2974, 2861 }, { 3266, 3199, 3109, 3041, 2929 } },
        } },
    { "Test_16701To18850",
        {
            { 16701_cur, 3280, { 3212, 3145, 3055, 2987, 2875 }, { 3280, 3212, 3122, 3055, 2942 } },
            { 17701_cur, 3550, { 3482, 3415, 3325, 3257, 3145 }, { 3550, 3482, 3392, 3325, 3212 } },
            { 18850_cur, 3847, { 3779, 3712, 3622, 3554, 3442 }, { 3847, 3779, 3689, 3622, 3509 } },
        } },
    { "Test_18851To19850",
        {
            { 18851_cur, 3860, { 3793, 3725, 3635, 3568, 3455 }, { 3860, 3793, 3703, 3635, 3523 } },
            { 19351_cur, 3995, { 3928, 3860, 3770, 3703, 3590 }, { 3995, 3928, 3838, 3770, 3658 } },
            { 19850_cur, 4117, { 4049, 3982, 3892, 3824, 3712 }, { 4117, 4049, 3959, 3892, 3779 } },
        } },
    { "Test_19851To21000",
        {
            { 19851_cur, 4130, { 4063, 3995, 3905, 3838, 3725 }, { 4130, 4063, 3973, 3905, 3793 } },
            { 20401_cur, 4279, { 4211, 4144, 4054, 3986, 3874 }, { 4279, 4211, 4121, 4054, 3941 } },
            { 21000_cur, 4427, { 4360, 4292, 4202, 4135, 4022 }, { 4427, 4360, 4270, 4202, 4090 } },
        } },
    { "Test_21001_AndAbove",
        {
            { 21001_cur, 4427, { 4360, 4292, 4202, 4135, 4022 }, { 4427, 4360, 4270, 4202, 4090 } },
            { 49500_cur, 12122, { 12055, 11987, 11897, 11830, 11717 }, { 12122, 12055, 11965, 11897, 11785 } },
            { 99500_cur, 25622, { 25555, 25487, 25397, 25330, 25217 }, { 25622, 25555, 25465, 25397, 25285 } },
        } },
};

// Registration happens while the program's static objects are initialised, before the tests run.
// Keep it below kRanges: objects of one source file are initialised in the order they are defined.
// Nothing reads the value itself.
const bool kRangesRegistered [[maybe_unused]] = RegisterCases<TTest_PCBCalculator_2009>("TTest_PCBCalculator_2009", kRanges);

// Walks nearly every RM50 step from 5,251.00 up, where the ranges above only sample.
TEST_F(TTest_PCBCalculator_2009, Test_5051To6200)
{
    // In each row, category 3 with 5 and 8 children repeats category 2 with 2 and 5: at 5,051.00
    // both pairs are 256 and 226. From 5,251.00 the first category 3 column grows by 10 and 9 in
    // turn (329, 339, 348), as a rise of 9.50 a step does when rounded to whole ringgit.
    const struct {
        Currency Wage;
        TMyArray2 Amounts;
    } wages[] = {
        { 5051_cur, { { 256, 226, 196 }, { 291, 256, 226 } } },
        { 5151_cur, { { 268, 238, 208 }, { 310, 268, 238 } } },
        { 5251_cur, { { 282, 250, 220 }, { 329, 282, 250 } } },
        { 5301_cur, { { 291, 256, 226 }, { 339, 291, 256 } } },
        { 5351_cur, { { 301, 262, 232 }, { 348, 301, 262 } } },
        { 5401_cur, { { 310, 268, 238 }, { 358, 310, 268 } } },
        { 5451_cur, { { 320, 274, 244 }, { 367, 320, 274 } } },
        { 5501_cur, { { 329, 282, 250 }, { 377, 329, 282 } } },
        { 5551_cur, { { 339, 291, 256 }, { 386, 339, 291 } } },
        { 5601_cur, { { 348, 301, 262 }, { 396, 348, 301 } } },
        { 5651_cur, { { 358, 310, 268 }, { 405, 358, 310 } } },
        { 5701_cur, { { 367, 320, 274 }, { 415, 367, 320 } } },
        { 5751_cur, { { 377, 329, 282 }, { 424, 377, 329 } } },
        { 5801_cur, { { 386, 339, 291 }, { 434, 386, 339 } } },
        { 5851_cur, { { 396, 348, 301 }, { 443, 396, 348 } } },
        { 5901_cur, { { 405, 358, 310 }, { 453, 405, 358 } } },
        { 5951_cur, { { 415, 367, 320 }, { 462, 415, 367 } } },
        { 6001_cur, { { 424, 377, 329 }, { 472, 424, 377 } } },
        { 6051_cur, { { 434, 386, 339 }, { 481, 434, 386 } } },
        { 6101_cur, { { 443, 396, 348 }, { 491, 443, 396 } } },
        { 6151_cur, { { 453, 405, 358 }, { 500, 453, 405 } } },
    };
    // 21 wages of 6 amounts each, 126 comparisons in one test.
    for (const auto& w : wages)
        DoCheckPCB_Category2And3(w.Amounts, w.Wage);
}

} // namespace
