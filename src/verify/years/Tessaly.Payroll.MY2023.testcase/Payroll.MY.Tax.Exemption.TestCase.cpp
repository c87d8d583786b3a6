// The tax-exempt allowances of 2023 month by month: a code's yearly cap is
// used up on a running total that starts with the brought-forward amount,
// normal remuneration before additional remuneration in every month.

#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Tax.Exemption.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.TestCase.Frame.h"

namespace {

// A month's amounts and the expected exempt amounts, in whole ringgit.
struct TMonth {
    int ValueN, ValueA, AllowableN, AllowableA, LastAccum;
};

struct TScenario {
    QString Code;
    int BF;
    std::array<TMonth, 12> Months;
};

Currency RM(int ringgit)
{
    return Currency::FromUnits(ringgit);
}

// The exemption calculator on the 2023 allowance processor.
ITaxExemptionRelVisitorPtr NewCalculator(int year)
{
    const auto factory = IntfCast<IPayrollProcessorFactory_MY>(TPayrollProcessorFactory::New(year));
    return TTaxExemptionRelCalculator::New(factory->NewTaxItemsProcessor_Allowance());
}

void RunScenario(const TScenario& s)
{
    TTaxExemptionRel rel;
    rel.Data().SetCode(s.Code);
    rel.Data().SetBF(RM(s.BF));
    for (int m = 1; m <= 12; ++m) {
        rel.Data().GetItems(m).SetValueN(RM(s.Months[size_t(m - 1)].ValueN));
        rel.Data().GetItems(m).SetValueA(RM(s.Months[size_t(m - 1)].ValueA));
    }
    const ITaxExemptionRelVisitorPtr calculator = NewCalculator(2023);
    rel.Accept(*calculator);
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE("month " + std::to_string(m));
        const TMonth& expected = s.Months[size_t(m - 1)];
        const TTaxExemptionItem& item = rel.Data().GetItems(m);
        EXPECT_EQ(item.AllowableN(), RM(expected.AllowableN));
        EXPECT_EQ(item.AllowableA(), RM(expected.AllowableA));
        EXPECT_EQ(item.LastAccum(), RM(expected.LastAccum));
    }
}

// Petrol for official duties, 6,000 a year: met exactly at the end of September.
TScenario Petrol()
{
    TScenario s { "TA.1500", 600, {} };
    for (int m = 1; m <= 12; ++m)
        s.Months[size_t(m - 1)] = m <= 9 ? TMonth { 400, 200, 400, 200, 600 * m } : TMonth { 400, 200, 0, 0, 6000 };
    return s;
}

// Parking, without a cap: every amount is exempt.
TScenario Parking()
{
    TScenario s { "TA.2000", 200, {} };
    for (int m = 1; m <= 12; ++m)
        s.Months[size_t(m - 1)] = { 150, 50, 150, 50, 200 * m };
    return s;
}

TEST(TTestCase_TaxExemption_1500, Test_Case1)
{
    RunScenario(Petrol());
}

TEST(TTestCase_TaxExemption_2000, Test_Case1)
{
    RunScenario(Parking());
}

} // namespace
