#pragma once
// The SOCSO wage bands of a pay month.

#include "Range.h"

class TSOCSODataGeneratorFactory {
public:
    static IVisitor_RangeValueListPtr New(int year, int month);
};
