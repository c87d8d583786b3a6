/*
 * Gets the IRDA tax calculator from the year's payroll factory.
 */
#include "Payroll.Calc.MY.Tax.IRDA.h"

#include "Payroll.MY.Factory.h"

IMY_TaxCalculator_IRDAPtr TMY_TaxCalculator_IRDA_Factory::New(int year)
{
    return NewPayrollProcessorFactory_MY(year)->NewTaxCalculator_IRDA();
}
