#pragma once
// Steps that every monthly-tax-deduction calculator ends with, whatever its
// method and rule version.

#include "Payroll.MY.STD.h"

class TSTDSteps {
public:
    // What is added to the month's total deduction to give the net
    // deduction: the total itself when it is negative (nothing is refunded)
    // or when the version's minimum drops it (dropped), else what raises it
    // to the next multiple of 5 sen. The net deduction is total + adjustment.
    static Currency Adjustment(Currency total, bool dropped);
};
