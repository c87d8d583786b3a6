/*
 * Gets the month's EIS band generator from the pay year's processor factory.
 */
#include "Payroll.Calc.MY.EIS.DataGenerator.h"

#include "Payroll.MY.Factory.h"

IVisitor_RangeValueListPtr TEISDataGeneratorFactory::New(int year, int month)
{
    return NewPayrollProcessorFactory_MY(year)->NewEISDataGenerator(month);
}
