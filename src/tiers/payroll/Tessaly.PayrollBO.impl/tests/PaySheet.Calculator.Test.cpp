// The pay-sheet calculator catalog: registration by year, the walk down to
// 1900 that gives a pay year the calculator of the nearest registered year at
// or below it, and the refusals (no calculator, a year twice, lists of
// different lengths).

#include <gtest/gtest.h>

#include "Catalog.h"
#include "PaySheet.Calculator.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"

namespace {

// Stand-ins that tell which registration made them.
template <int Year>
class TCatalogStandIn final : public TPaySheetCalculator {
public:
    void CalculateAll(const std::shared_ptr<IBO_PS>&) override {}
};

int StandInYear(const TPaySheetCalculator& c)
{
    if (dynamic_cast<const TCatalogStandIn<2008>*>(&c))
        return 2008;
    if (dynamic_cast<const TCatalogStandIn<2009>*>(&c))
        return 2009;
    if (dynamic_cast<const TCatalogStandIn<2016>*>(&c))
        return 2016;
    if (dynamic_cast<const TCatalogStandIn<2018>*>(&c))
        return 2018;
    if (dynamic_cast<const TCatalogStandIn<2022>*>(&c))
        return 2022;
    return -1;
}

const std::vector<int> kStandInYears { 2008, 2009, 2016, 2018, 2022 };

// The five layout years registered for the test and removed after it, so the
// shared store is as empty afterwards as before.
class PaySheetCalculatorCatalog : public ::testing::Test {
protected:
    void SetUp() override
    {
        TPaySheetCalculatorFactory::Register(kStandInYears,
            { PaySheetCalculatorClassOf<TCatalogStandIn<2008>>(), PaySheetCalculatorClassOf<TCatalogStandIn<2009>>(),
                PaySheetCalculatorClassOf<TCatalogStandIn<2016>>(), PaySheetCalculatorClassOf<TCatalogStandIn<2018>>(),
                PaySheetCalculatorClassOf<TCatalogStandIn<2022>>() });
    }
    void TearDown() override { TPaySheetCalculatorFactory::UnRegister(kStandInYears); }
};

QString NotFoundText(int year)
{
    try {
        TPaySheetCalculatorFactory::New(year);
    } catch (const EPaySheetCalculatorNotFound& e) {
        return e.Message();
    }
    return QStringLiteral("(found)");
}

} // namespace

TEST_F(PaySheetCalculatorCatalog, PayYearTakesTheNearestRegisteredYearAtOrBelowIt)
{
    const struct {
        int PayYear;
        int Found;
    } cases[] = {
        { 2008, 2008 }, // registered itself, though 2009 is registered too
        { 2009, 2009 },
        { 2013, 2009 },
        { 2015, 2009 },
        { 2016, 2016 },
        { 2017, 2016 },
        { 2018, 2018 },
        { 2021, 2018 },
        { 2022, 2022 },
        { 2030, 2022 },
        { 9999, 2022 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.PayYear);
        const auto calculator = TPaySheetCalculatorFactory::New(c.PayYear);
        ASSERT_TRUE(calculator);
        EXPECT_EQ(StandInYear(*calculator), c.Found);
    }
}

TEST_F(PaySheetCalculatorCatalog, EachLookupMakesANewCalculator)
{
    const auto a = TPaySheetCalculatorFactory::New(2013);
    const auto b = TPaySheetCalculatorFactory::New(2013);
    EXPECT_NE(a.get(), b.get());
}

TEST_F(PaySheetCalculatorCatalog, AYearBelowEveryRegistrationIsNotFoundWithTheYearAsked)
{
    for (const int year : { 2007, 1900, 1899, 0, -5 }) {
        SCOPED_TRACE(year);
        EXPECT_EQ(NotFoundText(year), QStringLiteral("PaySheet calculator class (%1) not found").arg(year));
    }
}

TEST_F(PaySheetCalculatorCatalog, TheWalkStopsAt1900)
{
    // A registration below 1900 is never reached, not even from 1900.
    TPaySheetCalculatorFactory::Register({ 1899 }, { PaySheetCalculatorClassOf<TCatalogStandIn<2008>>() });
    EXPECT_EQ(NotFoundText(1950), QStringLiteral("PaySheet calculator class (1950) not found"));
    TPaySheetCalculatorFactory::UnRegister({ 1899 });

    TPaySheetCalculatorFactory::Register({ 1900 }, { PaySheetCalculatorClassOf<TCatalogStandIn<2016>>() });
    EXPECT_EQ(StandInYear(*TPaySheetCalculatorFactory::New(2007)), 2016);
    TPaySheetCalculatorFactory::UnRegister({ 1900 });
}

TEST_F(PaySheetCalculatorCatalog, UnRegisteredYearsFallToTheYearBelow)
{
    TPaySheetCalculatorFactory::UnRegister({ 2018, 2050 }); // 2050 was never there
    EXPECT_EQ(StandInYear(*TPaySheetCalculatorFactory::New(2021)), 2016);
    EXPECT_EQ(StandInYear(*TPaySheetCalculatorFactory::New(2022)), 2022);
    TPaySheetCalculatorFactory::Register({ 2018 }, { PaySheetCalculatorClassOf<TCatalogStandIn<2018>>() });
}

TEST_F(PaySheetCalculatorCatalog, RegisteringAYearTwiceRaisesAndKeepsTheFirst)
{
    EXPECT_THROW(TPaySheetCalculatorFactory::Register({ 2009 }, { PaySheetCalculatorClassOf<TCatalogStandIn<2022>>() }), EDuplicateKey);
    EXPECT_EQ(StandInYear(*TPaySheetCalculatorFactory::New(2009)), 2009);
}

TEST(PaySheetCalculatorCatalogRegister, ListsOfDifferentLengthsFailTheAssertionAndRegisterNothing)
{
    try {
        TPaySheetCalculatorFactory::Register({ 2040, 2041 }, { PaySheetCalculatorClassOf<TCatalogStandIn<2022>>() });
        FAIL() << "registered";
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Text(), QStringLiteral("Assertion failure"));
    }
    EXPECT_EQ(NotFoundText(2041), QStringLiteral("PaySheet calculator class (2041) not found"));
}
