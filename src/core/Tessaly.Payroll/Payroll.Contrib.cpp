#include "Payroll.Contrib.h"

void TPayrollItemAttributes::Accept(const IInterfacePtr& visitor)
{
    VisitorOf<IVisitor_PayrollItemAttributes>(visitor)->VisitPayrollItemAttributes(Self<IPayrollItemAttributes>(this));
}

int TPayrollItemAttributes::Add(const IPayrollItemAttributePtr& attribute)
{
    FAttributes.push_back(attribute);
    return Count() - 1;
}

IPayrollItemAttributePtr TPayrollItemAttributes::Get(int index) const
{
    if (index < 0 || index >= Count())
        throw EArgumentOutOfRange(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FAttributes[size_t(index)];
}

void TPayrollContribSet::Accept(const IInterfacePtr& visitor)
{
    VisitorOf<IVisitor_PayrollContribSet>(visitor)->VisitContribSet(Self<IPayrollContribSet>(this));
}
