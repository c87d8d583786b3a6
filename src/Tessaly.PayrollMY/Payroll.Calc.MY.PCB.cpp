/*
 * Asks the pay year's statute factory for the month's calculator and keeps no state.
 */
#include "Payroll.Calc.MY.PCB.h"

#include "Payroll.MY.Factory.h"

IPCBCalculatorPtr TPCBCalculatorFactory::New(int year, int month)
{
    return NewPayrollProcessorFactory_MY(year)->NewPCBCalculator(month);
}
