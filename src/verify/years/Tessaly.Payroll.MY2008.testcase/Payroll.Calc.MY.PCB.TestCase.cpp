// The PCB schedule of the 2008 statute year and the PCB on a bonus or a
// director's fee paid in December 2008. The schedule takes a wage at the
// start of its RM50 step, deducts 80 % of the monthly share of the year's
// tax up to 10,000.00 and the full share above, rounds to the whole ringgit,
// drops anything below 20.00 and adds 28 % of the wage above 21,000.00.

#include <vector>

#include "Payroll.Calc.MY.PCB.h"
#include "Payroll.TestCase.Frame.h"

namespace {

// The 18 amounts of one wage: category 1 (the same for 0, 1, 5 and 10
// children), categories 2 and 3 with 0, 1, 2, 3, 4, 5 and 10 children.
struct TAmounts {
    int Category1;
    int Category2[7];
    int Category3[7];
};

const TAmounts Zero {};

// Whether the wage must give the amounts, or must not.
enum class TCheck { Equals, Differs };

struct TWage {
    Currency Wage;
    TCheck Check;
    TAmounts Amounts;
};

// A stretch of the schedule: its name and the wages checked in it.
struct TWageStretch {
    const char* Name;
    std::vector<TWage> Wages;
};

class TTest_PCBCalculator : public ::testing::Test {
public:
    void Run(const TWageStretch& row) { CheckWages(row.Wages); }

protected:
    void SetUp() override { FCalc = TPCBCalculatorFactory::New(2008, 12); }

    void CheckWages(const std::vector<TWage>& wages)
    {
        for (const TWage& w : wages) {
            SCOPED_TRACE(::testing::Message() << "wage " << w.Wage);
            for (int children : { 0, 1, 5, 10 })
                Check(w.Check, w.Amounts.Category1, 1, children, w.Wage);
            const int counts[7] = { 0, 1, 2, 3, 4, 5, 10 };
            for (int i = 0; i < 7; ++i)
                Check(w.Check, w.Amounts.Category2[i], 2, counts[i], w.Wage);
            for (int i = 0; i < 7; ++i)
                Check(w.Check, w.Amounts.Category3[i], 3, counts[i], w.Wage);
        }
    }

    void Check(TCheck check, int expected, int category, int children, Currency wage)
    {
        const Currency actual = FCalc->ValueOf(category, Currency::FromUnits(children), wage);
        if (check == TCheck::Equals)
            EXPECT_EQ(actual, Currency::FromUnits(expected)) << "category " << category << ", " << children << " children";
        else
            EXPECT_NE(actual, Currency::FromUnits(expected)) << "category " << category << ", " << children << " children";
    }

    IPCBCalculatorPtr FCalc;
};

// Each set of amounts from the wage it is named after.
const TAmounts At20951 { 4433, { 4366, 4343, 4321, 4298, 4276, 4253, 4141 }, { 4433, 4411, 4388, 4366, 4343, 4321, 4208 } };
const TAmounts At2551 { 21, {}, { 21 } };
const TAmounts At2651 { 26, {}, { 26, 21 } };
const TAmounts At3001 { 46, {}, { 46, 41, 36, 32, 27, 22, 0 } };
const TAmounts At3051 { 49, {}, { 49, 44, 39, 35, 30, 25, 0 } };
const TAmounts At9951 { 1170, { 1116, 1098, 1080, 1062, 1044, 1026, 940 }, { 1170, 1152, 1134, 1116, 1098, 1080, 990 } };
const TAmounts At10001 { 1477, { 1409, 1387, 1364, 1342, 1319, 1297, 1186 }, { 1477, 1454, 1432, 1409, 1387, 1364, 1252 } };

const TWageStretch kStretches[] = {
    { "Test_2101To21000_MaxRange",
        {
            { 20950_cur, TCheck::Differs, At20951 },
            { 20951_cur, TCheck::Equals, At20951 },
            { 20952_cur, TCheck::Equals, At20951 },
            { 21000_cur, TCheck::Equals, At20951 },
            { 21001_cur, TCheck::Equals, At20951 },
        } },
    { "Test_Above21000_AllRange",
        {
            { 24500_cur, TCheck::Equals, { 5413, { 5346, 5323, 5301, 5278, 5256, 5233, 5121 }, { 5413, 5391, 5368, 5346, 5323, 5301, 5188 } } },
            { 49500_cur, TCheck::Equals,
                { 12413, { 12346, 12323, 12301, 12278, 12256, 12233, 12121 }, { 12413, 12391, 12368, 12346, 12323, 12301, 12188 } } },
            { 74500_cur, TCheck::Equals,
                { 19413, { 19346, 19323, 19301, 19278, 19256, 19233, 19121 }, { 19413, 19391, 19368, 19346, 19323, 19301, 19188 } } },
            { 99500_cur, TCheck::Equals,
                { 26413, { 26346, 26323, 26301, 26278, 26256, 26233, 26121 }, { 26413, 26391, 26368, 26346, 26323, 26301, 26188 } } },
        } },
    { "Test_LessThan2100_AllRange",
        {
            { 0_cur, TCheck::Equals, Zero },
            { 1_cur, TCheck::Equals, Zero },
            { 500_cur, TCheck::Equals, Zero },
            { 1000_cur, TCheck::Equals, Zero },
            { 1500_cur, TCheck::Equals, Zero },
            { 2000_cur, TCheck::Equals, Zero },
            { 2100_cur, TCheck::Equals, Zero },
        } },
    { "Test_2101To21000_MinRange",
        {
            { 2101_cur, TCheck::Equals, Zero },
            { 2349_cur, TCheck::Equals, Zero },
            { 2350_cur, TCheck::Equals, Zero },
            { 2351_cur, TCheck::Equals, Zero },
        } },
    { "Test_2101To21000_MiddleRange",
        {
            { 2350_cur, TCheck::Equals, Zero },
            { 2351_cur, TCheck::Equals, Zero },
            { 2399_cur, TCheck::Equals, Zero },
            { 2400_cur, TCheck::Equals, Zero },
            { 2551_cur, TCheck::Equals, At2551 },
            { 2600_cur, TCheck::Equals, At2551 },
            { 2651_cur, TCheck::Equals, At2651 },
            { 2700_cur, TCheck::Equals, At2651 },
            { 3049_cur, TCheck::Equals, At3001 },
            { 3050_cur, TCheck::Equals, At3001 },
            { 3051_cur, TCheck::Equals, At3051 },
            { 9999_cur, TCheck::Equals, At9951 },
            { 10000_cur, TCheck::Equals, At9951 },
            { 10001_cur, TCheck::Equals, At10001 },
            { 10049_cur, TCheck::Equals, At10001 },
            { 10050_cur, TCheck::Equals, At10001 },
            { 10051_cur, TCheck::Differs, At10001 },
        } },
};

const bool kStretchesRegistered [[maybe_unused]] = RegisterCases<TTest_PCBCalculator>("TTest_PCBCalculator", kStretches);

// One payment of December 2008: the month's wages and their EPF, the bonus
// or fee and its EPF, the employee's tax-category code, the expected PCB.
struct TPayment {
    Currency Wages, WagesEPF, Payment, PaymentEPF;
    const char* TaxCategory;
    Currency Expected;
};

const TPayment Payments[] = {
    { 3600_cur, 396_cur, 0_cur, 0_cur, "C1", 0_cur },
    { 0_cur, 0_cur, 0_cur, 0_cur, "C1", 0_cur },
    { 0_cur, 0_cur, 150000_cur, 0_cur, "C2.KA2", 24312_cur },
    { 0_cur, 0_cur, 70000_cur, 7700_cur, "C2.KA4", 3384_cur },
    { 0_cur, 0_cur, 0_cur, 0_cur, "C1", 0_cur },
    { 0_cur, 0_cur, 500_cur, 55_cur, "C1", 0_cur },
    { 0_cur, 0_cur, 10000_cur, 1100_cur, "C1", 0_cur },
    { 0_cur, 0_cur, 50000_cur, 5500_cur, "C1", 1872_cur },
    { 0_cur, 0_cur, 105000_cur, 11550_cur, "C3.KA7", 9552_cur },
    { 0_cur, 0_cur, 300_cur, 33_cur, "C1", 0_cur },
    { 3600_cur, 396_cur, 7200_cur, 792_cur, "C3.KA2", 648_cur },
    { 2800_cur, 308_cur, 7500_cur, 825_cur, "C3.KA2", 252_cur },
    { 3600_cur, 396_cur, 6600_cur, 726_cur, "C3.KA2", 336_cur },
    { 600_cur, 66_cur, 300_cur, 33_cur, "C1", 0_cur },
    { 5261_cur, 583_cur, 12564_cur, 0_cur, "C2.KA1", 1680_cur },
    { 3600_cur, 396_cur, 7200_cur, 0_cur, "C3.KA2", 708_cur },
    { 2800_cur, 308_cur, 7500_cur, 0_cur, "C3.KA2", 252_cur },
    { 3600_cur, 396_cur, 6600_cur, 0_cur, "C3.KA2", 648_cur },
    { 3600_cur, 0_cur, 7200_cur, 792_cur, "C3.KA2", 912_cur },
    { 2800_cur, 0_cur, 7500_cur, 825_cur, "C3.KA2", 408_cur },
    { 3600_cur, 0_cur, 6600_cur, 726_cur, "C3.KA2", 852_cur },
    { 2000_cur, 0_cur, 10000_cur, 1100_cur, "C1", 132_cur },
    { 2000_cur, 0_cur, 10000_cur, 0_cur, "C1", 168_cur },
    { 3600_cur, 0_cur, 7200_cur, 0_cur, "C3.KA2", 912_cur },
    { 2800_cur, 0_cur, 7500_cur, 0_cur, "C3.KA2", 444_cur },
    { 3600_cur, 0_cur, 6600_cur, 0_cur, "C3.KA2", 852_cur },
};

// The routine serves a bonus and a director's fee alike: both tests check
// the same payments.
void CheckPayments()
{
    int n = 0;
    for (const TPayment& p : Payments) {
        ++n;
        EXPECT_EQ(TPCBCalculator::Get_Bonus_Director_PCB(2008, 12, p.Wages, p.WagesEPF, p.Payment, p.PaymentEPF,
                      QString::fromLatin1(p.TaxCategory)),
            p.Expected)
            << "payment " << n;
    }
}

TEST(TTest_BonusPCBCalculator, Test_PCB_Bonus)
{
    CheckPayments();
}

TEST(TTest_BonusPCBCalculator, Test_PCB_Director)
{
    CheckPayments();
}

} // namespace
