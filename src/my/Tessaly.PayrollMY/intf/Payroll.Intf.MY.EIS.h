#pragma once
// What a statute year hands out for EIS: the contributions of a monthly wage.

#include "Currency.h"
#include "Intf.h"

// The employee's and the employer's EIS contribution of a monthly wage.
class IEISCalculator : public virtual IInterface {
public:
    virtual Currency ValueOfEmployee(Currency value) = 0;
    virtual Currency ValueOfEmployer(Currency value) = 0;
};
using IEISCalculatorPtr = std::shared_ptr<IEISCalculator>;
