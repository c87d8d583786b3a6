/*
 * Applies the year's steps to the payroll one after another, then builds the PCB visitor from that
 * payroll's own facts.
 */
#include "Payroll.Logic.Calculators.h"

using namespace PayrollLogic;

TVisitor_MY_Payroll_Calculators::TVisitor_MY_Payroll_Calculators(TPCBVisitorFactory pcbVisitorFactory)
    : FPCBVisitorFactory(std::move(pcbVisitorFactory))
{
    TESSALY_ASSERT(FPCBVisitorFactory, "A calculator chain needs its year's PCB visitor factory");
}

void TVisitor_MY_Payroll_Calculators::VisitPayroll(const IPayrollPtr& payroll)
{
    for (const IVisitor_PayrollPtr& step : NewSteps())
        payroll->Accept(step);
    // Read after the steps, so the PCB visitor is chosen by the attribute as they left it.
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    payroll->Accept(FPCBVisitorFactory(attribute->GetSTD2009(), attribute->GetTaxResident(), FrequencyItemOf(payroll)->GetIsMonthEnd(), true));
}
