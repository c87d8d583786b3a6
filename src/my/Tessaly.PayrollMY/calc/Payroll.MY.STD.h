#pragma once
// The monthly tax deduction (STD, shown as PCB or MTD): the base of the year
// calculators with the rounding rules every year uses, and the factory of the
// six kinds of calculator of a pay year.

#include "Exact.h"
#include "Payroll.Intf.MY.STD.h"

// Base of the statute years' STD calculators; each year class adds the
// interface it serves.
class TMY_STDCalculator : public TInterfacedObjectEx {
public:
    // Rounded to the sen, half a sen up, then raised to the next multiple of
    // 5 sen (123.41 gives 123.45, 123.455 gives 123.50). Only amounts of 0
    // or more are rounded so; a negative amount is an assertion failure.
    static Currency RoundUpNearest5Cents(Currency value);
    // Cut toward zero to whole sen.
    static Currency TruncCurrency(Currency value);
    // A quotient cut toward zero to whole sen after it is rounded (half to
    // even) to eight decimals, so that a value that falls short of a sen only
    // beyond the eighth decimal keeps that sen.
    static Currency TruncExtended(const Exact& value);
};

class TMY_STDCalculator_Factory {
public:
    static ISTDComputerisedCalculatorPtr NewComputerised(int year);
    static ISTDComputerisedCalculatorPtr NewCSuite(int year);
    static ISTDComputerisedCalculatorPtr NewKnowledgeWorker_IRDA(int year);
    static ISTDCalculator_NonResidentPtr NewNonResident(int year);
    static ISTDComputerisedCalculatorPtr NewReturnExpertProgram(int year);
    static ISTDScheduleCalculatorPtr NewSchedule(int year);
};
