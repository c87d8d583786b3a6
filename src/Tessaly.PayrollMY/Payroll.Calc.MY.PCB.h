#pragma once
// The PCB schedule calculator of a pay month.

#include "Payroll.Intf.MY.h"

class TPCBCalculatorFactory {
public:
    static IPCBCalculatorPtr New(int year, int month);
};
