#pragma once
// The tax-exempt part of a month's allowances. The allowance processor caps
// each allowance for the whole year, so the month is credited with how much
// the year's exempt total grows when its normal allowances, and then its
// additional allowances, join those of the earlier months: whatever the
// earlier months used of a cap is no longer there for this month.

#include "Payroll.Intf.MY.h"

struct TSTDExemptAllowances {
    Currency Earlier;    // exempt in the earlier months
    Currency Normal;     // exempt of this month's normal allowances
    Currency Additional; // exempt of this month's additional allowances

    // Any list may be absent and then counts as empty; none is changed.
    static TSTDExemptAllowances Of(ITaxItemsProcessor& processor, const ITaxItemsPtr& earlier, const ITaxItemsPtr& normal,
        const ITaxItemsPtr& additional);
};
