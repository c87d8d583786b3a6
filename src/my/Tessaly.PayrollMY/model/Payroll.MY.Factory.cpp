#include "Payroll.MY.Factory.h"

#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.ResStr.PayRun.h"

IPayrollProcessorFactory_MYPtr NewPayrollProcessorFactory_MY(int year)
{
    const IPayrollProcessorFactoryPtr factory = TPayrollProcessorFactory::New(year);
    // Without a plug-in there are no rules to compute with: refuse rather than
    // hand an empty factory to a pay run.
    if (!factory)
        RaiseResString(rc_YearPayrollNotSupported, { year });
    return IntfCast<IPayrollProcessorFactory_MY>(factory);
}

IMY_PayrollPtr TMY_Payroll_Factory::New(int year, const IPayrollAttributePtr& attribute, const IPayrollFrequencyItemPtr& frequency)
{
    return NewPayrollProcessorFactory_MY(year)->NewPayroll(attribute, frequency);
}

IVisitor_PayrollPtr TMY_Payroll_Calculators_Factory::New(int year)
{
    return NewPayrollProcessorFactory_MY(year)->NewPayrollCalculators();
}
