// The pay-sheet calculators by the first pay year of their era; later years
// take the calculator of the nearest era at or below them.

#include "Package.h"
#include "PaySheet.Calculator.MY.h"

const std::vector<int>& PaySheetCalculatorYears_MY()
{
    static const std::vector<int> years { 2008, 2009, 2016, 2018, 2022 };
    return years;
}

namespace {
const TRegistrationUnit kPaySheetCalculatorRegUnit(
    [] {
        TPaySheetCalculatorFactory::Register(PaySheetCalculatorYears_MY(),
            { PaySheetCalculatorClassOf<TPaySheetCalculator_MY2008>(), PaySheetCalculatorClassOf<TPaySheetCalculator_MY2009>(),
                PaySheetCalculatorClassOf<TPaySheetCalculator_MY2016>(), PaySheetCalculatorClassOf<TPaySheetCalculator_MY2018>(),
                PaySheetCalculatorClassOf<TPaySheetCalculator_MY2022>() });
    },
    [] { TPaySheetCalculatorFactory::UnRegister(PaySheetCalculatorYears_MY()); });
} // namespace
