/*
 * Puts one payroll through a list of visitors and then through a PCB visitor built for that
 * employee. The base class owns the walk, and each statute-year class supplies only its list
 * through NewSteps. The payroll is the sole carrier of results between steps, so the order of a
 * list is part of the calculation.
 */
#include "Payroll.Logic.Calculators.h"

using namespace PayrollLogic;

TVisitor_MY_Payroll_Calculators::TVisitor_MY_Payroll_Calculators(TPCBVisitorFactory pcbVisitorFactory)
    : FPCBVisitorFactory(std::move(pcbVisitorFactory))
{
    // Tests the member because the parameter has already been moved from.
    TESSALY_ASSERT(FPCBVisitorFactory, "A calculator chain needs its year's PCB visitor factory");
}

void TVisitor_MY_Payroll_Calculators::VisitPayroll(const IPayrollPtr& payroll)
{
    // NewSteps returns the complete list, so every step is constructed before the first one
    // touches the payroll.
    for (const IVisitor_PayrollPtr& step : NewSteps())
        payroll->Accept(step);
    // Read after the loop, so the PCB choice rests on the attribute as the steps left it.
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    payroll->Accept(FPCBVisitorFactory(attribute->GetSTD2009(), attribute->GetTaxResident(), FrequencyItemOf(payroll)->GetIsMonthEnd(), true));
}

namespace {

// The order of the type arguments is the run order, and each type must be default constructible.
template <class... T>
std::vector<IVisitor_PayrollPtr> Steps()
{
    return { std::make_shared<T>()... };
}

} // namespace

std::vector<IVisitor_PayrollPtr> TVisitor_MY_Payroll_Calculators_2008::NewSteps() const
{
    return Steps<TVisitor_MY_Payroll_Contribution_Rules_2008, TVisitor_MY_Payroll_EPF_2008, TVisitor_MY_Payroll_SOCSO_2008>();
}

std::vector<IVisitor_PayrollPtr> TVisitor_MY_Payroll_Calculators_2009::NewSteps() const
{
    return Steps<TVisitor_MY_Payroll_Contribution_Rules_2009, TVisitor_MY_Payroll_EPF_2009, TVisitor_MY_Payroll_SOCSO_2009,
        TVisitor_MY_Payroll_Zakat_2009>();
}

std::vector<IVisitor_PayrollPtr> TVisitor_MY_Payroll_Calculators_2010::NewSteps() const
{
    return Steps<TVisitor_MY_Payroll_Contribution_Rules_2009, TVisitor_MY_Payroll_EPF_2009, TVisitor_MY_Payroll_SOCSO_2009,
        TVisitor_MY_Payroll_Zakat_2009>();
}

std::vector<IVisitor_PayrollPtr> TVisitor_MY_Payroll_Calculators_2012::NewSteps() const
{
    // A visitor's suffix need not match the chain's year: SOCSO_2009 serves the 2009, 2010 and
    // 2012 chains, so changing it alters all three.
    return Steps<TVisitor_MY_Payroll_Contribution_Rules_2012, TVisitor_MY_Payroll_EPF_2012, TVisitor_MY_Payroll_SOCSO_2009,
        TVisitor_MY_Payroll_Zakat_2009>();
}

std::vector<IVisitor_PayrollPtr> TVisitor_MY_Payroll_Calculators_2013::NewSteps() const
{
    return Steps<TVisitor_MY_Payroll_Contribution_Rules_2013, TVisitor_MY_Payroll_EPF_2013, TVisitor_MY_Payroll_SOCSO_2013,
        TVisitor_MY_Payroll_Zakat_2009>();
}

std::vector<IVisitor_PayrollPtr> TVisitor_MY_Payroll_Calculators_2018::NewSteps() const
{
    // Five steps here, so with PCB the payroll accepts six visitors.
    return Steps<TVisitor_MY_Payroll_Contribution_Rules_2018, TVisitor_MY_Payroll_EPF_2013, TVisitor_MY_Payroll_SOCSO_2013,
        TVisitor_MY_Payroll_EIS_2018, TVisitor_MY_Payroll_Zakat_2009>();
}

std::vector<IVisitor_PayrollPtr> TVisitor_MY_Payroll_Calculators_2019::NewSteps() const
{
    // EPF_2019 first enters in the 2020 chain; this one stays on EPF_2013.
    return Steps<TVisitor_MY_Payroll_Contribution_Rules_2019, TVisitor_MY_Payroll_EPF_2013, TVisitor_MY_Payroll_SOCSO_2013,
        TVisitor_MY_Payroll_EIS_2018, TVisitor_MY_Payroll_Zakat_2009>();
}

std::vector<IVisitor_PayrollPtr> TVisitor_MY_Payroll_Calculators_2020::NewSteps() const
{
    return Steps<TVisitor_MY_Payroll_Contribution_Rules_2019, TVisitor_MY_Payroll_EPF_2019, TVisitor_MY_Payroll_SOCSO_2013,
        TVisitor_MY_Payroll_EIS_2018, TVisitor_MY_Payroll_Zakat_2009>();
}

std::vector<IVisitor_PayrollPtr> TVisitor_MY_Payroll_Calculators_2023::NewSteps() const
{
    return Steps<TVisitor_MY_Payroll_Contribution_Rules_2019, TVisitor_MY_Payroll_EPF_2019, TVisitor_MY_Payroll_SOCSO_2013,
        TVisitor_MY_Payroll_EIS_2018, TVisitor_MY_Payroll_Zakat_2009>();
}
