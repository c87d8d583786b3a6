/*
 * Gets the C-suite tax calculator from the year's payroll factory.
 */
#include "Payroll.Calc.MY.Tax.CSuite.h"

#include "Payroll.MY.Factory.h"

IMY_TaxCalculator_CSuitePtr TMY_TaxCalculator_CSuite_Factory::New(int year)
{
    return NewPayrollProcessorFactory_MY(year)->NewTaxCalculator_CSuite();
}
