/*
 * Gets the SOCSO calculator from the year's payroll factory, by month.
 */
#include "Payroll.Calc.MY.SOCSO.h"

#include "Payroll.MY.Factory.h"

ISOCSOCalculatorPtr TSOCSOCalculatorFactory::New(int year, int month)
{
    return NewPayrollProcessorFactory_MY(year)->NewSOCSOCalculator(month);
}
