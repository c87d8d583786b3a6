#pragma once
// What a statute year hands out for SOCSO: the contributions of a monthly
// wage and the automatic tax relief of a SOCSO or EIS contribution.

#include "Currency.h"
#include "Intf.h"

// The employee's and the employer's SOCSO contribution of a monthly wage, by
// contribution category (1 injury and invalidity, 2 injury only).
class ISOCSOCalculator : public virtual IInterface {
public:
    virtual Currency ValueOfEmployee(int category, Currency value) = 0;
    virtual Currency ValueOfEmployer(int category, Currency value) = 0;
};
using ISOCSOCalculatorPtr = std::shared_ptr<ISOCSOCalculator>;

// The automatic tax relief of a SOCSO or EIS contribution in one run.
class ISOCSOTaxDeductionCalculator : public virtual IInterface {
public:
    // From this run's contribution, the contribution of the month's earlier
    // runs and the relief those runs already gave.
    virtual Currency ValueOf(Currency contribution, Currency toDateContribution, Currency previousDeduction) = 0;
};
using ISOCSOTaxDeductionCalculatorPtr = std::shared_ptr<ISOCSOTaxDeductionCalculator>;
