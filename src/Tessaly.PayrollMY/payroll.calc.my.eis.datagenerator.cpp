/*
 * Picks the year's payroll factory, then its EIS data generator for the month.
 */
#include "payroll.calc.my.eis.datagenerator.h"

#include "Payroll.MY.Factory.h"

IVisitor_RangeValueListPtr TEISDataGeneratorFactory::New(int year, int month)
{
    return NewPayrollProcessorFactory_MY(year)->NewEISDataGenerator(month);
}
