#pragma once
// The SOCSO calculator of a pay month.

#include "Payroll.Intf.MY.SOCSO.h"

class TSOCSOCalculatorFactory {
public:
    static ISOCSOCalculatorPtr New(int year, int month);
};
