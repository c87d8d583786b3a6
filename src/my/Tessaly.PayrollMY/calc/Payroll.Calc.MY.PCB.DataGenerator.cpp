/*
 * Finds a pay year's PCB generator factory, lists whole-ringgit bands and picks the tax format.
 */
#include "Payroll.Calc.MY.PCB.DataGenerator.h"

#include "Enumerators.h"
#include "Payroll.MY.Factory.h"

IPCBDataGeneratorFactoryPtr TPCBDataGeneratorFactory::New(int year)
{
    return NewPayrollProcessorFactory_MY(year)->NewPCBDataGeneratorFactory();
}

void TCustomDataGenerator_PCB::VisitRangeValueList(const IRangeValueListPtr& list)
{
    TEnumerator_IntegerStep amounts(FLowerValue, FUpperValue, 1);
    while (amounts.MoveNext()) {
        const int a = amounts.GetCurrent();
        // Both ends are equal: a range of 3000 to 3002 gives three bands.
        list->Add(TRangeValue::New(TValueInteger::New(a), TValueInteger::New(a)));
    }
}

QString PCBScheduleTaxPattern(int year)
{
    // The sections are for positive, negative and zero; 2013 still takes the first pattern.
    return year < 2014 ? QStringLiteral("0;-0;-") : QStringLiteral("0.00;-0.00;-");
}
