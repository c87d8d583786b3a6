#include "PaySheet.Calculator.h"

#include <algorithm>

#include "Catalog.h"
#include "Format.h"

namespace {

// The lowest year the walk looks at.
constexpr int kPaySheetCalculatorFirstYear = 1900;

ICatalog<int, TPaySheetCalculatorClass>& PaySheetCalculatorStore()
{
    static const auto store = TCatalog<int, TPaySheetCalculatorClass>::New();
    return *store;
}

} // namespace

TPaySheetCalculator::~TPaySheetCalculator() = default;

void TPaySheetCalculatorFactory::Register(const std::vector<int>& aYears, const std::vector<TPaySheetCalculatorClass>& aCalculators)
{
    PaySheetCalculatorStore().AddRange(aYears, aCalculators);
}

void TPaySheetCalculatorFactory::UnRegister(const std::vector<int>& aYears) { PaySheetCalculatorStore().RemoveRange(aYears); }

std::unique_ptr<TPaySheetCalculator> TPaySheetCalculatorFactory::New(int aYear)
{
    const auto& store = PaySheetCalculatorStore();
    // Years above the highest registration find what it finds: the walk
    // starts there, so a far year costs no more than a near one.
    int from = aYear;
    if (const auto years = store.Keys(); !years.empty())
        from = std::min(aYear, *std::max_element(years.begin(), years.end()));
    for (int y = from; y >= kPaySheetCalculatorFirstYear; --y) {
        TPaySheetCalculatorClass calculator = nullptr;
        if (store.TryGetValue(y, calculator) && calculator)
            return calculator();
    }
    throw EPaySheetCalculatorNotFound(Format(QStringLiteral("PaySheet calculator class (%d) not found"), { aYear }));
}
