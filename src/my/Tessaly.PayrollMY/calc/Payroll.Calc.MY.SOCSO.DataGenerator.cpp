/*
 * Gets the SOCSO wage bands from the year's payroll factory, which picks them by month.
 */
#include "Payroll.Calc.MY.SOCSO.DataGenerator.h"

#include "Payroll.MY.Factory.h"

IVisitor_RangeValueListPtr TSOCSODataGeneratorFactory::New(int year, int month)
{
    return NewPayrollProcessorFactory_MY(year)->NewSOCSODataGenerator(month);
}
