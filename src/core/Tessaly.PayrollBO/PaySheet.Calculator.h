#pragma once
// The pay-sheet calculators and the catalog that finds one for a pay year.
//
// A calculator recomputes the totals and statutory amounts of an edited pay
// sheet by the rules of its pay year. The layouts change less often than the
// statutes, so a calculator is registered for the first year of its layout
// and serves every later year until the next registration: the catalog looks
// up the pay year, then each year below it down to 1900, and makes the first
// calculator it finds.
//
// The catalog's store lives in this library, so the package that registers
// the calculators and every package that asks for one see the same store.

#include <memory>
#include <type_traits>
#include <vector>

#include "Errors.h"

class IBO_PS;

// Holds no state between calls: a new one is made for every recalculation.
class TPaySheetCalculator {
public:
    virtual ~TPaySheetCalculator();
    // Recomputes the pay sheet in place; failures are raised.
    virtual void CalculateAll(const std::shared_ptr<IBO_PS>& aBO) = 0;
};

// The class reference of a calculator: makes a new one, which the caller owns.
using TPaySheetCalculatorClass = std::unique_ptr<TPaySheetCalculator> (*)();

template <class T>
constexpr TPaySheetCalculatorClass PaySheetCalculatorClassOf()
{
    static_assert(std::is_base_of_v<TPaySheetCalculator, T>, "not a pay-sheet calculator");
    return [] () -> std::unique_ptr<TPaySheetCalculator> { return std::make_unique<T>(); };
}

// No calculator registered at or below the year asked for.
class EPaySheetCalculatorNotFound : public Exception {
public:
    using Exception::Exception;
};

class TPaySheetCalculatorFactory {
public:
    TPaySheetCalculatorFactory() = delete;

    // Parallel lists; unequal lengths fail the assertion "Assertion failure"
    // and register nothing. A year already registered raises EDuplicateKey;
    // the years before it in the list stay registered.
    static void Register(const std::vector<int>& aYears, const std::vector<TPaySheetCalculatorClass>& aCalculators);
    // Years not registered are ignored.
    static void UnRegister(const std::vector<int>& aYears);
    // A new calculator of the nearest year at or below aYear (down to 1900);
    // EPaySheetCalculatorNotFound, "PaySheet calculator class (%d) not
    // found" with aYear, when there is none.
    static std::unique_ptr<TPaySheetCalculator> New(int aYear);
};
