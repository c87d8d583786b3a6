#include "Payroll.Processor.h"

TPayrollProcessor::TPayrollProcessor(IPayrollFrequencyPtr frequency)
    : FFrequency(std::move(frequency))
{
}

void TPayrollProcessor::Accept(const IInterfacePtr& visitor)
{
    VisitorOf<IVisitor_PayrollProcessor>(visitor)->VisitPayrollProcessor(Self<IPayrollProcessor>(this));
}

void TPayrollProcessor::Execute()
{
    throw EAbstractError();
}

void TPayrollProcessor::SetEmployees(const QStringList& value)
{
    // A Qt list is copied on write: the caller's later changes stay its own.
    FEmployees = value;
}
