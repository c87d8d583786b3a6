/*
 * Creates a pay year's EPF calculators and balances contributions over several payments.
 */
#include "Payroll.Calc.MY.EPF.h"

#include "Payroll.MY.Factory.h"

IEPFCalculatorPtr TEPFCalculatorFactory::New(int year, Currency percent)
{
    return NewPayrollProcessorFactory_MY(year)->NewEPFCalculator(percent);
}

IEPFCalculator_BalancePtr TEPFCalculatorFactory::NewBalance(int year, Currency percent)
{
    return std::make_shared<TEPFCalculator_Balance>(New(year, percent));
}

Currency TEPFCalculator_Balance::ValueOf(Currency value)
{
    FRemuneration += value;
    // After payments of 3000 and 2000, the second answer is the contribution on 5000 less the
    // first answer.
    const Currency result = FCalc->ValueOf(FRemuneration) - FEPF;
    FEPF += result;
    return result;
}
