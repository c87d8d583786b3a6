// The employee's EIS contribution of the 2018 rule for every band of the
// contribution schedule: three wages per band (just above its lower bound,
// inside, its upper bound), 45 bands from wages of 30.00 and below to wages
// above 4,000.00. Bands are open below and closed above.

#include "Payroll.TestCase.Frame.h"
#include "Payroll.Calc.MY.EIS.h"

namespace {

struct TBand {
    // Spells out the bounds that the row's wages probe, so the two have to be changed together.
    std::string Name;
    // The lowest row starts at 0.01, which leaves a wage of zero untested; the topmost row has no
    // upper bound and holds a single wage.
    std::vector<Currency> Wages;
    Currency Contribution;
};

// googletest builds a new fixture object for each test, so no calculator is carried over from one
// band to the next.
class TTest_EISCalculator_2018 : public ::testing::Test {
public:
    // Public because its address is taken outside the class, where the table is registered.
    void EmployeeContribution(const TBand& band)
    {
        // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports every
        // wage of the band that fails, each with its amount.
        for (Currency wage : band.Wages)
            EXPECT_EQ(FCalc->ValueOfEmployee(wage), band.Contribution) << "wage " << wage;
    }

protected:
    // The 2018 plug-in's calculator, whatever the month.
    void SetUp() override { FCalc = TEISCalculatorFactory::New(2018, 1); }
    // Empty until SetUp fills it, which googletest does before the test body runs.
    IEISCalculatorPtr FCalc;
};

// The amounts follow a pattern that helps in checking a row: 0.2% of the middle wage, rounded up
// to the next 0.05. For 140.01 to 200.00 that is 170 x 0.002 = 0.34, hence 0.35; for 3,400.01 to
// 3,500.00 it is 3,450 x 0.002 = 6.90. From 200.00 on, each band of 100.00 adds 0.20 until 7.90,
// which the last row keeps for higher wages. The pay-run scenarios of 2018 expect the same
// amounts, 6.90 on 3,500.00 and 7.10 on 3,510.00.
const TBand kBands[] = {
    { "Test_LessThanEqual_30", { 0.01_cur, 15_cur, 30_cur }, 0.05_cur },
    { "Test_GreaterThan_30_LessThanEqual_50", { 30.01_cur, 40_cur, 50_cur }, 0.10_cur },
    { "Test_GreaterThan_50_LessThanEqual_70", { 50.01_cur, 60_cur, 70_cur }, 0.15_cur },
    { "Test_GreaterThan_70_LessThanEqual_100", { 70.01_cur, 85_cur, 100_cur }, 0.20_cur },
    { "Test_GreaterThan_100_LessThanEqual_140", { 100.01_cur, 120_cur, 140_cur }, 0.25_cur },
    { "Test_GreaterThan_140_LessThanEqual_200", { 140.01_cur, 170_cur, 200_cur }, 0.35_cur },
    { "Test_GreaterThan_200_LessThanEqual_300", { 200.01_cur, 250_cur, 300_cur }, 0.50_cur },
    { "Test_GreaterThan_300_LessThanEqual_400", { 300.01_cur, 350_cur, 400_cur }, 0.70_cur },
    { "Test_GreaterThan_400_LessThanEqual_500", { 400.01_cur, 450_cur, 500_cur }, 0.90_cur },
    { "Test_GreaterThan_500_LessThanEqual_600", { 500.01_cur, 550_cur, 600_cur }, 1.10_cur },
    { "Test_GreaterThan_600_LessThanEqual_700", { 600.01_cur, 650_cur, 700_cur }, 1.30_cur },
    { "Test_GreaterThan_700_LessThanEqual_800", { 700.01_cur, 750_cur, 800_cur }, 1.50_cur },
    { "Test_GreaterThan_800_LessThanEqual_900", { 800.01_cur, 850_cur, 900_cur }, 1.70_cur },
    { "Test_GreaterThan_900_LessThanEqual_1000", { 900.01_cur, 950_cur, 1000_cur }, 1.90_cur },
    { "Test_GreaterThan_1000_LessThanEqual_1100", { 1000.01_cur, 1050_cur, 1100_cur }, 2.10_cur },
    { "Test_GreaterThan_1100_LessThanEqual_1200", { 1100.01_cur, 1150_cur, 1200_cur }, 2.30_cur },
    { "Test_GreaterThan_1200_LessThanEqual_1300", { 1200.01_cur, 1250_cur, 1300_cur }, 2.50_cur },
    { "Test_GreaterThan_1300_LessThanEqual_1400", { 1300.01_cur, 1350_cur, 1400_cur }, 2.70_cur },
    { "Test_GreaterThan_1400_LessThanEqual_1500", { 1400.01_cur, 1450_cur, 1500_cur }, 2.90_cur },
    { "Test_GreaterThan_1500_LessThanEqual_1600", { 1500.01_cur, 1550_cur, 1600_cur }, 3.10_cur },
    { "Test_GreaterThan_1600_LessThanEqual_1700", { 1600.01_cur, 1650_cur, 1700_cur }, 3.30_cur },
    { "Test_GreaterThan_1700_LessThanEqual_1800", { 1700.01_cur, 1750_cur, 1800_cur }, 3.50_cur },
    { "Test_GreaterThan_1800_LessThanEqual_1900", { 1800.01_cur, 1850_cur, 1900_cur }, 3.70_cur },
    { "Test_GreaterThan_1900_LessThanEqual_2000", { 1900.01_cur, 1950_cur, 2000_cur }, 3.90_cur },
    { "Test_GreaterThan_2000_LessThanEqual_2100", { 2000.01_cur, 2050_cur, 2100_cur }, 4.10_cur },
    { "Test_GreaterThan_2100_LessThanEqual_2200", { 2100.01_cur, 2150_cur, 2200_cur }, 4.30_cur },
    { "Test_GreaterThan_2200_LessThanEqual_2300", { 2200.01_cur, 2250_cur, 2300_cur }, 4.50_cur },
    { "Test_GreaterThan_2300_LessThanEqual_2400", { 2300.01_cur, 2350_cur, 2400_cur }, 4.70_cur },
    { "Test_GreaterThan_2400_LessThanEqual_2500", { 2400.01_cur, 2450_cur, 2500_cur }, 4.90_cur },
    { "Test_GreaterThan_2500_LessThanEqual_2600", { 2500.01_cur, 2550_cur, 2600_cur }, 5.10_cur },
    { "Test_GreaterThan_2600_LessThanEqual_2700", { 2600.01_cur, 2650_cur, 2700_cur }, 5.30_cur },
    { "Test_GreaterThan_2700_LessThanEqual_2800", { 2700.01_cur, 2750_cur, 2800_cur }, 5.50_cur },
    { "Test_GreaterThan_2800_LessThanEqual_2900", { 2800.01_cur, 2850_cur, 2900_cur }, 5.70_cur },
    { "Test_GreaterThan_2900_LessThanEqual_3000", { 2900.01_cur, 2950_cur, 3000_cur }, 5.90_cur },
    { "Test_GreaterThan_3000_LessThanEqual_3100", { 3000.01_cur, 3050_cur, 3100_cur }, 6.10_cur },
    { "Test_GreaterThan_3100_LessThanEqual_3200", { 3100.01_cur, 3150_cur, 3200_cur }, 6.30_cur },
    { "Test_GreaterThan_3200_LessThanEqual_3300", { 3200.01_cur, 3250_cur, 3300_cur }, 6.50_cur },
    { "Test_GreaterThan_3300_LessThanEqual_3400", { 3300.01_cur, 3350_cur, 3400_cur }, 6.70_cur },
    { "Test_GreaterThan_3400_LessThanEqual_3500", { 3400.01_cur, 3450_cur, 3500_cur }, 6.90_cur },
    { "Test_GreaterThan_3500_LessThanEqual_3600", { 3500.01_cur, 3550_cur, 3600_cur }, 7.10_cur },
    { "Test_GreaterThan_3600_LessThanEqual_3700", { 3600.01_cur, 3650_cur, 3700_cur }, 7.30_cur },
    { "Test_GreaterThan_3700_LessThanEqual_3800", { 3700.01_cur, 3750_cur, 3800_cur }, 7.50_cur },
    { "Test_GreaterThan_3800_LessThanEqual_3900", { 3800.01_cur, 3850_cur, 3900_cur }, 7.70_cur },
    { "Test_GreaterThan_3900_LessThanEqual_4000", { 3900.01_cur, 3950_cur, 4000_cur }, 7.90_cur },
    { "Test_GreaterThan_4000", { 4000.01_cur }, 7.90_cur },
};
// The initializer does the registering, during static initialization; nothing reads the flag
// itself. It must stay below kBands, since objects of one source are initialized in the order of
// their definitions. The suite name given here has to match the entry in kSuitesApart2018, or the
// package's order check reports the suite as stray.
const bool kBandsRegistered [[maybe_unused]] =
    RegisterCases("payroll_calc_my_eis_2018", "TTest_EISCalculator_2018", "EmployeeContribution", kBands,
        &TTest_EISCalculator_2018::EmployeeContribution);

} // namespace

// The package's name and year are stated here and not repeated in the 2018 pay-run scenarios.
TESSALY_VERIFICATION_PACKAGE("Tessaly - Payroll 2018 Tests", 2018);
