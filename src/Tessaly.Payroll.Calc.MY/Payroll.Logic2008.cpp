/*
 * Works out the EPF and SOCSO contributions of a payroll through visitors that read its frequency
 * and attributes and write the results back to it. The rate visitor turns the default rates into
 * the rates in force and stores them on the attribute; the employee EPF visitors read them there,
 * so it has to run first. The EPF option of the frequency then picks how the contribution is
 * worked out, with or without regard to earlier runs of the month.
 */
#include "Payroll.Logic2008.h"

#include "Payroll.Calc.MY.EPF.h"
#include "Payroll.MY.h"

namespace PayrollLogic {

// The callers use the result at once without a null check, so the payroll's frequency must support
// the Malaysian interface; the same holds for AttributeOf.
IMY_PayrollFrequencyItemPtr FrequencyItemOf(const IPayrollPtr& payroll)
{
    return IntfCast<IMY_PayrollFrequencyItem>(payroll->GetFrequency());
}

IMY_PayrollAttributePtr AttributeOf(const IPayrollPtr& payroll)
{
    return IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
}

// Visitors run one after another in the order listed, so a later one sees what an earlier one
// wrote.
void AcceptAll(const IPayrollPtr& payroll, std::initializer_list<IVisitor_PayrollPtr> visitors)
{
    for (const IVisitor_PayrollPtr& visitor : visitors)
        payroll->Accept(visitor);
}

} // namespace PayrollLogic

using namespace PayrollLogic;

// ---- Employee EPF ----

void TVisitor_MY_Payroll_EmployeeEPF_2008::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2008Ptr my = IntfCast<IMY_Payroll_2008>(payroll);
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(payroll);
    const IValuePtr rate = AttributeOf(payroll)->GetEmployeeEPFRate();
    const auto toDate = [](const auto& item) { return item->GetToDateContrib()->GetValue(); };
    // The kind of value decides the method: a percentage goes through the calculator, a currency
    // value is a fixed amount. A rate of neither kind leaves the contributions as they are.
    if (auto percent = Supports<IValuePercent>(rate)) {
        // The calculator works on the whole month's base, and what was contributed before is taken
        // off. If it gives 550 on the month to date and earlier runs contributed 330, this run
        // gets 220; had they contributed 600, it would get -50.
        const IEPFCalculatorPtr calculator = TEPFCalculatorFactory::New(frequency->GetPayrollYear(), percent->GetValue());
        // Each part on its own month-to-date base, less its own earlier runs.
        const auto set = [&](const auto& item, Currency base) { item->SetValue(calculator->ValueOf(base) - toDate(item)); };
        set(my->GetEPF_Employee(), my->GetToDate_RE_EPF()->GetValue() + my->GetRE_EPF());
        set(my->GetEPF_Employee_Normal(), my->GetToDate_RE_Normal_EPF()->GetValue() + my->GetRE_Normal_EPF());
        set(my->GetEPF_Employee_Bonus(), my->GetToDate_RE_Bonus_EPF()->GetValue() + my->GetRE_Bonus_EPF());
        set(my->GetEPF_Employee_Director(), my->GetToDate_RE_Director_EPF()->GetValue() + my->GetRE_Director_EPF());
    } else if (auto fixed = Supports<IValueCurrency>(rate)) {
        const Currency amount = fixed->GetValue();
        Currency q;
        // A fixed amount is due only when the month's EPF base, this run included, is above zero.
        if ((my->GetToDate_RE_EPF()->GetValue() + my->GetRE_EPF()).Sign() > 0) {
            // This run's share is a percentage of the fixed amount, capped so that the month does
            // not exceed it. With an amount of 100 and 50 percent, q is 50; if 70 was contributed
            // before, 120 is over 100 and q becomes 30.
            q = ApplyPercent(frequency->GetUTDContrib()->GetValue(), amount);
            const Currency contributed = toDate(my->GetEPF_Employee_Normal()) + toDate(my->GetEPF_Employee_Bonus())
                + toDate(my->GetEPF_Employee_Director());
            if (contributed + q > amount)
                q = amount - contributed;
        }
        // The fixed amount goes to the normal part and the total; the bonus and director parts are
        // not written.
        my->GetEPF_Employee_Normal()->SetValue(q);
        my->GetEPF_Employee()->SetValue(q);
    }
}

// Looks at this run alone: the calculator gets the run's own base and nothing is taken off for
// earlier runs. A fixed amount is written in full on each run, whatever the base.
void TVisitor_MY_Payroll_EmployeeEPF_2008_Without_Balancing::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2008Ptr my = IntfCast<IMY_Payroll_2008>(payroll);
    const IValuePtr rate = AttributeOf(payroll)->GetEmployeeEPFRate();
    if (auto percent = Supports<IValuePercent>(rate)) {
        const IEPFCalculatorPtr calculator = TEPFCalculatorFactory::New(FrequencyItemOf(payroll)->GetPayrollYear(), percent->GetValue());
        my->GetEPF_Employee()->SetValue(calculator->ValueOf(my->GetRE_EPF()));
        my->GetEPF_Employee_Normal()->SetValue(calculator->ValueOf(my->GetRE_Normal_EPF()));
        my->GetEPF_Employee_Bonus()->SetValue(calculator->ValueOf(my->GetRE_Bonus_EPF()));
        my->GetEPF_Employee_Director()->SetValue(calculator->ValueOf(my->GetRE_Director_EPF()));
    } else if (auto fixed = Supports<IValueCurrency>(rate)) {
        my->GetEPF_Employee_Normal()->SetValue(fixed->GetValue());
        my->GetEPF_Employee()->SetValue(fixed->GetValue());
    }
}

IVisitor_PayrollPtr TVisitor_MY_Payroll_EmployeeEPF_2008_Factory::New(int aEPFOption)
{
    switch (aEPFOption) {
    case 1:
        return std::make_shared<TVisitor_MY_Payroll_EmployeeEPF_2008>();
    case 2:
        return std::make_shared<TVisitor_MY_Payroll_EmployeeEPF_2008_Without_Balancing>();
    // The raise must not return, since no visitor follows it; a new option needs a case of its own
    // above.
    default:
        RaiseEPFOptionNotSupported(aEPFOption);
    }
}

void TVisitor_MY_Payroll_EPF_2008::VisitPayroll(const IPayrollPtr& payroll)
{
    const int option = FrequencyItemOf(payroll)->GetEPFOption();
    // The employee visitor is made before it is accepted, so an option the factory does not
    // support raises before this method writes any contribution.
    payroll->Accept(TVisitor_MY_Payroll_EmployeeEPF_2008_Factory::New(option));
    payroll->Accept(TVisitor_MY_Payroll_EmployerEPF_Factory::New(option));
}

// ---- Rates ----

void TVisitor_MY_Payroll_EPFRate_2008::SetRates(const IPayrollPtr& payroll)
{
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(payroll);
    const int year = frequency->GetPayrollYear();
    const int month = frequency->GetPayrollMonth();
    const bool pension = attribute->GetPensionPublicSector();
    // The rate is always derived from the default one, for the payroll's year and month and the
    // pension flag, and never from the rate stored before. Running it again therefore starts from
    // the same input.
    attribute->SetEmployeeEPFRate(
        TMY_Payroll::GetEPFValue(TEPFRateProvider::EmployeeRate(year, month, attribute->GetDefaultEmployeeEPFRate(), pension)));
    attribute->SetEmployerEPFRate(
        TMY_Payroll::GetEPFValue(TEPFRateProvider::EmployerRate(year, month, attribute->GetDefaultEmployerEPFRate(), pension)));
}

void TVisitor_MY_Payroll_EPFRate_2008::VisitPayroll(const IPayrollPtr& payroll)
{
    SetRates(payroll);
}

// ---- SOCSO and the rules ----

void TVisitor_MY_Payroll_SOCSO_2008::VisitPayroll(const IPayrollPtr& payroll)
{
    AcceptAll(payroll, { std::make_shared<TVisitor_MY_Payroll_EmployeeSOCSO>(), std::make_shared<TVisitor_MY_Payroll_EmployerSOCSO>() });
}

// Sets the rates only; the contributions are left to the EPF and SOCSO visitors.
void TVisitor_MY_Payroll_Contribution_Rules_2008::VisitPayroll(const IPayrollPtr& payroll)
{
    AcceptAll(payroll, { std::make_shared<TVisitor_MY_Payroll_EPFRate_2008>() });
}
