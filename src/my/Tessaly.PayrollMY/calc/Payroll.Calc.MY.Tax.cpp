/*
 * Gets the income-tax calculator from the year's payroll factory, by month.
 */
#include "Payroll.Calc.MY.Tax.h"

#include "Payroll.MY.Factory.h"

IMY_TaxCalculatorPtr TMY_TaxCalculator_Factory::New(int year, int month)
{
    return NewPayrollProcessorFactory_MY(year)->NewTaxCalculator(month);
}
