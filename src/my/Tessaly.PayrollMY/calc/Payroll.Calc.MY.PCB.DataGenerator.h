#pragma once
// The PCB schedule bands: the year's generator factory, and the bands of a
// range chosen by the user, one per whole ringgit.

#include "Payroll.Intf.MY.PCB.h"

// How the schedule shows its tax: whole ringgit until the tables of 2014
// gave the sen (a FormatFloat pattern, zero as "-").
QString PCBScheduleTaxPattern(int year);

class TPCBDataGeneratorFactory {
public:
    static IPCBDataGeneratorFactoryPtr New(int year);
};

// Appends one band [a, a] (integer values) for every whole ringgit a from
// the lower to the upper value, both included; each visit appends them again.
class TCustomDataGenerator_PCB : public TInterfacedObjectEx, public virtual IVisitor_RangeValueList {
public:
    TCustomDataGenerator_PCB(int lowerValue, int upperValue)
        : FLowerValue(lowerValue)
        , FUpperValue(upperValue)
    {
    }
    void VisitRangeValueList(const IRangeValueListPtr& list) override;

private:
    int FLowerValue;
    int FUpperValue;
};
