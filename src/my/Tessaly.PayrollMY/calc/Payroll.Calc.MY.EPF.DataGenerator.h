#pragma once
// The wage bands of the EPF contribution table: 0.01 to 10.00, 10.01 to
// 20.00, then steps of 20.00 up to 5,000.00 and steps of 100.00 up to
// 20,000.00 (401 contiguous bands of currency values). Each visit appends the
// full set again.

#include "Range.h"

class TDataGenerator_EPF : public TInterfacedObject, public virtual IVisitor_RangeValueList {
public:
    void VisitRangeValueList(const IRangeValueListPtr& list) override;
};
