/*
 * Limits the EPF relief assumed per coming month to an even share of the pool's balance.
 */
#include "Payroll.MY.STD.EPFRelief.h"

#include <algorithm>

#include "Payroll.MY.STD.h"

Currency TSTDEPFRelief::ForEachMonthLeft(const IYearMaxEPFDeductionCalculator& pool, int monthsLeft, Currency monthRelief)
{
    // Also keeps zero out of the division below.
    if (monthsLeft <= 0)
        return Currency();
    // A balance of 1,000 over 3 months gives 333.3333; against a month's relief of 500 the answer
    // is 333.33.
    const Currency share = (pool.GetBalance() / monthsLeft).ToCurrency();
    return TMY_STDCalculator::TruncCurrency(std::min(share, monthRelief));
}
