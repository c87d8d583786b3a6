// The income tax of 2015 by band of chargeable income: for each band the
// income just above its lower bound and its upper bound, in every category;
// the tax and the band's lower bound M, rate R and amount B.

#include "Payroll.Intf.MY.Tax.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.TestCase.Frame.h"

namespace {

struct TTaxCheck {
    TMYTaxCategory Category;
    Currency P, M, R, B, Tax;
};

struct TTaxScenario {
    std::string Name;
    std::vector<TTaxCheck> Checks;
};

// The band's two incomes in categories 1, 2 and 3: B and the taxes of
// categories 1 and 3 first, then those of category 2.
TTaxScenario Band(const char* name, Currency low, Currency high, Currency M, Currency R, Currency B13, Currency B2, Currency lowTax13,
    Currency highTax13, Currency lowTax2, Currency highTax2)
{
    TTaxScenario s { name, {} };
    for (TMYTaxCategory c : { 1, 2, 3 }) {
        const bool two = c == 2;
        s.Checks.push_back({ c, low, M, R, two ? B2 : B13, two ? lowTax2 : lowTax13 });
        s.Checks.push_back({ c, high, M, R, two ? B2 : B13, two ? highTax2 : highTax13 });
    }
    return s;
}

std::vector<TTaxScenario> Scenarios()
{
    return {
        { "LessThan5001", { { 1, 5000_cur, 0_cur, 0_cur, 0_cur, 0_cur }, { 2, 5000_cur, 0_cur, 0_cur, 0_cur, 0_cur },
                              { 3, 5000_cur, 0_cur, 0_cur, 0_cur, 0_cur } } },
        Band("Between5001And20000", 5001_cur, 20000_cur, 5000_cur, 0.01_cur, -400_cur, -800_cur, -399.99_cur, -250_cur, -799.99_cur, -650_cur),
        Band("Between20001And35000", 20001_cur, 35000_cur, 20000_cur, 0.05_cur, -250_cur, -650_cur, -249.95_cur, 500_cur, -649.95_cur, 100_cur),
        Band("Between35001And50000", 35001_cur, 50000_cur, 35000_cur, 0.10_cur, 900_cur, 900_cur, 900.10_cur, 2400_cur, 900.10_cur, 2400_cur),
        Band("Between50001And70000", 50001_cur, 70000_cur, 50000_cur, 0.16_cur, 2400_cur, 2400_cur, 2400.16_cur, 5600_cur, 2400.16_cur, 5600_cur),
        Band("Between70001And100000", 70001_cur, 100000_cur, 70000_cur, 0.21_cur, 5600_cur, 5600_cur, 5600.21_cur, 11900_cur, 5600.21_cur,
            11900_cur),
        Band("Between100001And250000", 100001_cur, 250000_cur, 100000_cur, 0.24_cur, 11900_cur, 11900_cur, 11900.24_cur, 47900_cur,
            11900.24_cur, 47900_cur),
        Band("Between250001And400000", 250001_cur, 400000_cur, 250000_cur, 0.245_cur, 47900_cur, 47900_cur, 47900.245_cur, 84650_cur,
            47900.245_cur, 84650_cur),
        Band("GreaterThan400000", 400001_cur, 500000_cur, 400000_cur, 0.25_cur, 84650_cur, 84650_cur, 84650.25_cur, 109650_cur,
            84650.25_cur, 109650_cur),
    };
}

class TTest_TaxCalculator_2015 : public ::testing::Test {
public:
    void Band(const TTaxScenario& row)
    {
        for (const TTaxCheck& c : row.Checks)
            Test(c);
    }

protected:
    // The tax, then M, R and B of one income, from the December scale.
    static void Test(const TTaxCheck& c)
    {
        const auto factory = IntfCast<IPayrollProcessorFactory_MY>(TPayrollProcessorFactory::New(2015));
        Currency M, R, B;
        const Currency tax = factory->NewTaxCalculator(12)->ValueOf(c.Category, M, c.P, R, B);
        const std::string where = "category " + std::to_string(c.Category) + ", P " + c.P.ToString().toStdString();
        ASSERT_EQ(tax, c.Tax) << where;
        ASSERT_EQ(M, c.M) << where;
        ASSERT_EQ(R, c.R) << where;
        ASSERT_EQ(B, c.B) << where;
    }
};

const std::vector<TTaxScenario> kTaxScenarios = Scenarios();
const bool kTaxScenariosRegistered [[maybe_unused]] =
    RegisterCases("payroll_calc_my_tax_2015", "TTest_TaxCalculator_2015", "Band", kTaxScenarios, &TTest_TaxCalculator_2015::Band);

} // namespace
