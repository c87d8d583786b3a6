#pragma once
// The EPF relief assumed for each month still to come in the computerised
// method: this month's relief, unless what the yearly cap still leaves,
// spread over those months, is less.

#include "Payroll.Calc.MY.PCB.h"

class TSTDEPFRelief {
public:
    // The share of the balance is held to four decimals before it is
    // compared, and the smaller amount is cut to the sen. December (no month
    // left) assumes nothing.
    static Currency ForEachMonthLeft(const IYearMaxEPFDeductionCalculator& pool, int monthsLeft, Currency monthRelief);
};
