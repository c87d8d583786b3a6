#pragma once
// What a statute year hands out for income tax: the resident scale of a
// year's chargeable income and the flat rates of the special schemes
// (returning experts, knowledge workers, C-suite positions).

#include <array>
#include <cstdint>
#include <vector>

#include "Currency.h"
#include "Intf.h"

// A PCB tax category: 1 single, 2 married with a spouse without income,
// 3 other married or separated.
using TMYTaxCategory = uint8_t;
// One amount list per tax category (index 0 is category 1); the resident
// scales give categories 1 and 3 the same list.
using TMYTaxCategoryArray = std::array<std::vector<Currency>, 3>;

// The resident income tax of a year's chargeable income.
class IMY_TaxCalculator : public virtual IInterface {
public:
    virtual Currency ValueOf(int category, Currency chargeableIncome) = 0;
    // The same tax; also the band's base M, its rate as a fraction R and the
    // category's amount B. Outside every band the three are left as they were.
    virtual Currency ValueOf(int category, Currency& M, Currency chargeableIncome, Currency& R, Currency& B) = 0;
};
using IMY_TaxCalculatorPtr = std::shared_ptr<IMY_TaxCalculator>;

// The flat-rate taxes of the special schemes: the tax, the band's rate as a
// fraction R and the rebate B it subtracted. Each scheme is its own
// interface, so a factory's product says which scheme it prices.
class IMY_TaxCalculator_Flat : public virtual IInterface {
public:
    virtual Currency ValueOf(int category, Currency& R, Currency chargeableIncome, Currency& B) = 0;
};
using IMY_TaxCalculator_FlatPtr = std::shared_ptr<IMY_TaxCalculator_Flat>;

class IMY_TaxCalculator_REP : public virtual IMY_TaxCalculator_Flat {};
class IMY_TaxCalculator_IRDA : public virtual IMY_TaxCalculator_Flat {};
class IMY_TaxCalculator_CSuite : public virtual IMY_TaxCalculator_Flat {};
using IMY_TaxCalculator_REPPtr = std::shared_ptr<IMY_TaxCalculator_REP>;
using IMY_TaxCalculator_IRDAPtr = std::shared_ptr<IMY_TaxCalculator_IRDA>;
using IMY_TaxCalculator_CSuitePtr = std::shared_ptr<IMY_TaxCalculator_CSuite>;
