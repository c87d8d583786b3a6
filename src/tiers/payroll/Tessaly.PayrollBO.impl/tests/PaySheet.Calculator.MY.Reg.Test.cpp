// The calculators as the package registers them: the calculator each pay
// year gets from the catalog.

#include <gtest/gtest.h>

#include "PaySheet.Calculator.MY.h"

namespace {

int CalculatorEra(const TPaySheetCalculator& c)
{
    // The most derived first: each era is a class of its own.
    if (dynamic_cast<const TPaySheetCalculator_MY2008*>(&c))
        return 2008;
    if (dynamic_cast<const TPaySheetCalculator_MY2022*>(&c))
        return 2022;
    if (dynamic_cast<const TPaySheetCalculator_MY2018*>(&c))
        return 2018;
    if (dynamic_cast<const TPaySheetCalculator_MY2016*>(&c))
        return 2016;
    if (dynamic_cast<const TPaySheetCalculator_MY2009*>(&c))
        return 2009;
    return 0;
}

} // namespace

TEST(PaySheetCalculatorRegistration, EachPayYearGetsTheCalculatorOfItsEra)
{
    const struct {
        int PayYear;
        int Era;
    } cases[] = { { 2008, 2008 }, { 2009, 2009 }, { 2013, 2009 }, { 2015, 2009 }, { 2016, 2016 }, { 2017, 2016 }, { 2018, 2018 }, { 2021, 2018 },
        { 2022, 2022 }, { 2024, 2022 }, { 2030, 2022 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.PayYear);
        EXPECT_EQ(CalculatorEra(*TPaySheetCalculatorFactory::New(c.PayYear)), c.Era);
    }
}

TEST(PaySheetCalculatorRegistration, NoCalculatorServesAYearBefore2008)
{
    try {
        TPaySheetCalculatorFactory::New(2007);
        FAIL() << "found";
    } catch (const EPaySheetCalculatorNotFound& e) {
        EXPECT_EQ(e.Message(), "PaySheet calculator class (2007) not found");
    }
}
