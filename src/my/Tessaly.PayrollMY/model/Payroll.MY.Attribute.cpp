/*
 * Gives an employee's payroll attribute its own three item lists and wages of zero, and splits a
 * number of children into child records.
 */
#include "Payroll.MY.Attribute.h"

#include <algorithm>

#include "Payroll.Core.MY.h"

TMY_PayrollAttribute::TMY_PayrollAttribute()
    : FFixedDeduction(TPayrollItems::New())
    , FFixedAllowance(TPayrollItems::New())
    , FFixedTaxBenefit(TPayrollItems::New())
    , FWages(std::make_shared<TPI_Wages>(Currency()))
{
}

TChildArray TChildGenerator::Execute(Currency children)
{
    return TChildGenerator().Generate(children);
}

TChildArray TChildGenerator::Generate(Currency children) const
{
    TChildArray result;
    // 2.5 children give shares of 1, 1 and 0.5; zero or a negative number gives an empty array.
    for (Currency remaining = children; remaining > Currency();) {
        const Currency share = std::min(remaining, 1_cur);
        result.push_back(TChild::New(TDateTime(), QStringLiteral("TC.1000"), share, 0));
        remaining -= share;
    }
    return result;
}
