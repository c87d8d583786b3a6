// The SOCSO calculator of the 2008 statute year against that year's table:
// 34 wage classes with the employer's and the employee's contribution of the
// first category and the employer's of the second, in which the employee
// pays nothing.

#include "Payroll.TestCase.Frame.h"
#include "Payroll.Calc.MY.SOCSO.h"

namespace {

// One row of the table. The three amounts hold for the whole class, so each of the five wages of a
// row must give the same contributions, except a wage of 0.00, which Expected turns into nothing.
struct TWageClass {
    std::string Name;
    // In the bounded classes the first and last samples are the class's own limits, which catches
    // a limit that falls on the wrong side: 50.00 still gives the employer 0.70, while 50.01
    // already gives 1.10.
    Currency Wages[5];
    // The second category's amount must be the first category's employer amount less the employee
    // amount, which WageClass checks on the row itself: 0.40 - 0.10 = 0.30 in the lowest class. A
    // change to one of the three needs a matching change to another.
    Currency FirstEmployer, FirstEmployee, SecondEmployer;
};

// The class is spelled so in the system.
class TSoscoCalculatorParent : public ::testing::Test {
public:
    // Public because the registrations below take the address of this method from outside the
    // class.
    void WageClass(const TWageClass& c);

protected:
    // Runs before each case, so every row gets a calculator of its own and no case can depend on
    // what an earlier one asked for.
    void SetUp() override { FCalc = TSOCSOCalculatorFactory::New(2008, 12); }

    // 0.00 gives nothing, although the first class starts at 0.01.
    static Currency Expected(Currency wage, Currency amount) { return wage.IsZero() ? Currency() : amount; }

    // Set by SetUp and read by WageClass; it holds the calculator of one case.
    ISOCSOCalculatorPtr FCalc;
};

// Asks the calculator for the four combinations of payer and category, each over all five wages.
// The checks are EXPECT, not ASSERT, so one run reports each wrong amount together with its wage,
// which shows whether a limit or the whole class is off.
void TSoscoCalculatorParent::WageClass(const TWageClass& c)
{
    // The employer of the first category goes first. For the row up to 30.00 this expects 0.00 at
    // wage 0.00 and 0.40 at 0.99, 12.00, 29.99 and 30.00.
    for (Currency wage : c.Wages)
        EXPECT_EQ(FCalc->ValueOfEmployer(1, wage), Expected(wage, c.FirstEmployer)) << "FirstCategoryEmployer " << wage;
    for (Currency wage : c.Wages)
        EXPECT_EQ(FCalc->ValueOfEmployee(1, wage), Expected(wage, c.FirstEmployee)) << "FirstCategoryEmployee " << wage;
    for (Currency wage : c.Wages)
        EXPECT_EQ(FCalc->ValueOfEmployer(2, wage), Expected(wage, c.SecondEmployer)) << "SecondCategoryEmployer " << wage;
    // No call to Expected here: the employee's amount in the second category is zero for all
    // wages, so the row has no field for it.
    for (Currency wage : c.Wages)
        EXPECT_EQ(FCalc->ValueOfEmployee(2, wage), 0_cur) << "SecondCategoryEmployee " << wage;
    // The employer of the second category pays the difference of the first's.
    EXPECT_EQ(c.SecondEmployer, c.FirstEmployer - c.FirstEmployee);
}

// The classes up to 200.00, which differ in width. The lowest is sampled from 0.00 instead of
// 0.01, so it also covers the zero wage that Expected handles.
const TWageClass kSet1[] = {
    { "TestWagesUpTo30_00", { 0_cur, 0.99_cur, 12_cur, 29.99_cur, 30_cur }, 0.40_cur, 0.10_cur, 0.30_cur },
    { "TestWages30_01UpTo50_00", { 30.01_cur, 32.99_cur, 41_cur, 49.99_cur, 50_cur }, 0.70_cur, 0.20_cur, 0.50_cur },
    { "TestWages50_01UpTo70_00", { 50.01_cur, 59.99_cur, 62_cur, 69.99_cur, 70_cur }, 1.10_cur, 0.30_cur, 0.80_cur },
    { "TestWages70_01UpTo100_00", { 70.01_cur, 75.99_cur, 89_cur, 99.99_cur, 100_cur }, 1.50_cur, 0.40_cur, 1.10_cur },
    { "TestWages100_01UpTo140_00", { 100.01_cur, 100.99_cur, 128_cur, 139.99_cur, 140_cur }, 2.10_cur, 0.60_cur, 1.50_cur },
    { "TestWages140_01UpTo200_00", { 140.01_cur, 159.99_cur, 189_cur, 199.99_cur, 200_cur }, 2.95_cur, 0.85_cur, 2.10_cur },
};
// Initialising this constant is what makes the call that registers the rows; nothing reads the
// value, hence maybe_unused. The fixture's name is passed as text beside the method pointer and
// has to agree with the calculator suites listed for the package's order check.
const bool kSet1Registered [[maybe_unused]] =
    RegisterCases("TTestCaseSoscoCalculatorSet_1", "TSoscoCalculatorParent", "WageClass", kSet1, &TSoscoCalculatorParent::WageClass);

// Classes of 100.00 each from 200.01 to 2900.00. The employee's amount rises by 0.50 a class
// (1.25, 1.75, 2.25), while the employer's rises by 1.80 and 1.70 in turn (4.35, 6.15, 7.85),
// which helps to spot a mistyped row.
const TWageClass kSet2[] = {
    { "TestWages200_01UpTo300_00", { 200.01_cur, 275.99_cur, 289_cur, 299.99_cur, 300_cur }, 4.35_cur, 1.25_cur, 3.10_cur },
    { "TestWages300_01UpTo400_00", { 300.01_cur, 375.99_cur, 389_cur, 399.99_cur, 400_cur }, 6.15_cur, 1.75_cur, 4.40_cur },
    { "TestWages400_01UpTo500_00", { 400.01_cur, 475.99_cur, 489_cur, 499.99_cur, 500_cur }, 7.85_cur, 2.25_cur, 5.60_cur },
    { "TestWages500_01UpTo600_00", { 500.01_cur, 575.99_cur, 589_cur, 599.99_cur, 600_cur }, 9.65_cur, 2.75_cur, 6.90_cur },
    { "TestWages600_01UpTo700_00", { 600.01_cur, 675.99_cur, 689_cur, 699.99_cur, 700_cur }, 11.35_cur, 3.25_cur, 8.10_cur },
    { "TestWages700_01UpTo800_00", { 700.01_cur, 775.99_cur, 789_cur, 799.99_cur, 800_cur }, 13.15_cur, 3.75_cur, 9.40_cur },
    { "TestWages800_01UpTo900_00", { 800.01_cur, 875.99_cur, 889_cur, 899.99_cur, 900_cur }, 14.85_cur, 4.25_cur, 10.60_cur },
    { "TestWages900_01UpTo1000_00", { 900.01_cur, 975.99_cur, 989_cur, 999.99_cur, 1000_cur }, 16.65_cur, 4.75_cur, 11.90_cur },
    { "TestWages1000_01UpTo1100_00", { 1000.01_cur, 1075.99_cur, 1089_cur, 1099.99_cur, 1100_cur }, 18.35_cur, 5.25_cur, 13.10_cur },
    { "TestWages1100_01UpTo1200_00", { 1100.01_cur, 1105.99_cur, 1189_cur, 1199.99_cur, 1200_cur }, 20.15_cur, 5.75_cur, 14.40_cur },
    { "TestWages1200_01UpTo1300_00", { 1200.01_cur, 1275.99_cur, 1289_cur, 1299.99_cur, 1300_cur }, 21.85_cur, 6.25_cur, 15.60_cur },
    { "TestWages1300_01UpTo1400_00", { 1300.01_cur, 1375.99_cur, 1389_cur, 1399.99_cur, 1400_cur }, 23.65_cur, 6.75_cur, 16.90_cur },
    { "TestWages1400_01UpTo1500_00", { 1400.01_cur, 1475.99_cur, 1489_cur, 1499.99_cur, 1500_cur }, 25.35_cur, 7.25_cur, 18.10_cur },
    { "TestWages1500_01UpTo1600_00", { 1500.01_cur, 1575.99_cur, 1589_cur, 1599.99_cur, 1600_cur }, 27.15_cur, 7.75_cur, 19.40_cur },
    { "TestWages1600_01UpTo1700_00", { 1600.01_cur, 1675.99_cur, 1689_cur, 1699.99_cur, 1700_cur }, 28.85_cur, 8.25_cur, 20.60_cur },
    { "TestWages1700_01UpTo1800_00", { 1700.01_cur, 1775.99_cur, 1789_cur, 1799.99_cur, 1800_cur }, 30.65_cur, 8.75_cur, 21.90_cur },
    { "TestWages1800_01UpTo1900_00", { 1800.01_cur, 1875.99_cur, 1889_cur, 1899.99_cur, 1900_cur }, 32.35_cur, 9.25_cur, 23.10_cur },
    { "TestWages1900_01UpTo2000_00", { 1900.01_cur, 1975.99_cur, 1989_cur, 1999.99_cur, 2000_cur }, 34.15_cur, 9.75_cur, 24.40_cur },
    { "TestWages2000_01UpTo2100_00", { 2000.01_cur, 2075.99_cur, 2089_cur, 2099.99_cur, 2100_cur }, 35.85_cur, 10.25_cur, 25.60_cur },
    { "TestWages2100_01UpTo2200_00", { 2100.01_cur, 2175.99_cur, 2189_cur, 2199.99_cur, 2200_cur }, 37.65_cur, 10.75_cur, 26.90_cur },
    { "TestWages2200_01UpTo2300_00", { 2200.01_cur, 2275.99_cur, 2289_cur, 2299.99_cur, 2300_cur }, 39.35_cur, 11.25_cur, 28.10_cur },
    { "TestWages2300_01UpTo2400_00", { 2300.01_cur, 2375.99_cur, 2389_cur, 2399.99_cur, 2400_cur }, 41.15_cur, 11.75_cur, 29.40_cur },
    { "TestWages2400_01UpTo2500_00", { 2400.01_cur, 2475.99_cur, 2489_cur, 2499.99_cur, 2500_cur }, 42.85_cur, 12.25_cur, 30.60_cur },
    { "TestWages2500_01UpTo2600_00", { 2500.01_cur, 2575.99_cur, 2589_cur, 2599.99_cur, 2600_cur }, 44.65_cur, 12.75_cur, 31.90_cur },
    { "TestWages2600_01UpTo2700_00", { 2600.01_cur, 2675.99_cur, 2689_cur, 2699.99_cur, 2700_cur }, 46.35_cur, 13.25_cur, 33.10_cur },
    { "TestWages2700_01UpTo2800_00", { 2700.01_cur, 2775.99_cur, 2789_cur, 2799.99_cur, 2800_cur }, 48.15_cur, 13.75_cur, 34.40_cur },
    { "TestWages2800_01UpTo2900_00", { 2800.01_cur, 2875.99_cur, 2889_cur, 2899.99_cur, 2900_cur }, 49.85_cur, 14.25_cur, 35.60_cur },
};
const bool kSet2Registered [[maybe_unused]] =
    RegisterCases("TTestCaseSoscoCalculatorSet_2", "TSoscoCalculatorParent", "WageClass", kSet2, &TSoscoCalculatorParent::WageClass);

// The last class has no upper limit, so its samples spread far out instead of ending on one:
// 2900.01 and 23000.00 must both give 51.65, 14.75 and 36.90.
const TWageClass kSet3[] = {
    { "TestWages2900_01Above", { 2900.01_cur, 3575.99_cur, 6500_cur, 15000_cur, 23000_cur }, 51.65_cur, 14.75_cur, 36.90_cur },
};
const bool kSet3Registered [[maybe_unused]] =
    RegisterCases("TTestCaseSoscoCalculatorSet_3", "TSoscoCalculatorParent", "WageClass", kSet3, &TSoscoCalculatorParent::WageClass);

// Category 0 stands for an employee without a SOCSO category: the employee's amount must be zero
// at wages below and within the open-ended class alike. At 2500.00 the first category would give
// 12.25.
TEST(TTestCaseSocsoCalculator_NoCategory, TestNoCategory)
{
    // A plain TEST has no fixture, so the calculator is made here with the same arguments as in
    // SetUp.
    const ISOCSOCalculatorPtr calc = TSOCSOCalculatorFactory::New(2008, 12);
    for (Currency wage : { 2500_cur, 4500_cur, 6500_cur, 10000_cur })
        EXPECT_EQ(calc->ValueOfEmployee(0, wage), 0_cur) << wage;
}

} // namespace
