#pragma once
// The EIS wage bands of a pay month.

#include "Range.h"

class TEISDataGeneratorFactory {
public:
    static IVisitor_RangeValueListPtr New(int year, int month);
};
