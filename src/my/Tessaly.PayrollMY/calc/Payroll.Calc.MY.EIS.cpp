/*
 * Gets the month's EIS calculator from the pay year's processor factory.
 */
#include "Payroll.Calc.MY.EIS.h"

#include "Payroll.MY.Factory.h"

IEISCalculatorPtr TEISCalculatorFactory::New(int year, int month)
{
    return NewPayrollProcessorFactory_MY(year)->NewEISCalculator(month);
}
