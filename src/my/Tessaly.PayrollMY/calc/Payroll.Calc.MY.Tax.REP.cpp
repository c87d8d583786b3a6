/*
 * Gets the returning-expert tax calculator from the year's payroll factory.
 */
#include "Payroll.Calc.MY.Tax.REP.h"

#include "Payroll.MY.Factory.h"

IMY_TaxCalculator_REPPtr TMY_TaxCalculator_REP_Factory::New(int year)
{
    return NewPayrollProcessorFactory_MY(year)->NewTaxCalculator_REP();
}
