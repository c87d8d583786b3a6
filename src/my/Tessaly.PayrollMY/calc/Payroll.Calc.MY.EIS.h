#pragma once
// The EIS calculator of a pay month.

#include "Payroll.Intf.MY.EIS.h"

class TEISCalculatorFactory {
public:
    static IEISCalculatorPtr New(int year, int month);
};
