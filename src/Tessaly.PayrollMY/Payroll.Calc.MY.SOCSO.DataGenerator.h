#pragma once
// The SOCSO wage bands of a pay month.

#include "Payroll.Intf.MY.h"

class TSOCSODataGeneratorFactory {
public:
    static IVisitor_RangeValueListPtr New(int year, int month);
};
