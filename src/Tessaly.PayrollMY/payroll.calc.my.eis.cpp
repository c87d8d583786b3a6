/*
 * Picks the payroll factory by year, then its EIS calculator by month.
 */
#include "payroll.calc.my.eis.h"

#include "Payroll.MY.Factory.h"

IEISCalculatorPtr TEISCalculatorFactory::New(int year, int month)
{
    return NewPayrollProcessorFactory_MY(year)->NewEISCalculator(month);
}
