/*
 * Works out EPF and chooses the PCB visitor for 2012 payrolls. The rate visitor first settles the
 * employee and employer rates on the payroll's attribute; the EPF visitors then read those rates,
 * so it has to run before them. The run's EPF option decides whether the employer side balances
 * against the month to date or prices the run alone, and picks the employee visitor likewise. A
 * rate is either a percentage or a fixed amount, and each form has its own branch. PCB is chosen
 * by residence first and by method second.
 */
#include "Payroll.Logic2012.h"

#include "Exact.h"
#include "Payroll.Calc.MY.EPF.h"
#include "Payroll.MY.STD.h"
#include "Payroll.MY2009.h"

using namespace PayrollLogic;

// ---- Employee EPF ----

void TVisitor_MY_Payroll_EmployeeEPF_2012::VisitPayroll(const IPayrollPtr& payroll)
{
    EmployeeEPFWithBalancing(payroll);
}

// Prices normal pay and same-year additional pay by separate lookups, with no to-date figure
// entering. Bonus and director parts are cleared first because neither branch below writes them. A
// fixed amount skips the lookups and is booked whole as the normal part.
void TVisitor_MY_Payroll_EmployeeEPF_2012_Without_Balancing::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    const int year = FrequencyItemOf(payroll)->GetPayrollYear();
    const IValuePtr rate = AttributeOf(payroll)->GetEmployeeEPFRate();
    my->GetEPF_Employee_Bonus()->Clear();
    my->GetEPF_Employee_Director()->Clear();
    if (auto percent = Supports<IValuePercent>(rate)) {
        const IEPFCalculatorPtr calculator = TEPFCalculatorFactory::New(year, percent->GetValue());
        const IPayrollItemsPtr items = my->GetPayrollItems();
        my->GetEPF_Employee_Normal()->SetValue(calculator->ValueOf(my->GetRE_Normal_EPF()));
        my->GetEPF_Employee_Additional()->SetValue(
            calculator->ValueOf(SumSignValue(TEnumerable_HasContrib_SameYear_EPF_Additional::New(items, year, true))));
        my->GetEPF_Employee()->SetValue(my->GetEPF_Employee_Normal()->GetValue() + my->GetEPF_Employee_Additional()->GetValue());
        // The flag false picks the entries left out of the sum above. Each is priced and recorded
        // singly, after the total is set, so none of them raises it.
        for (const IPayrollItemPtr& arrear : Iterate(TEnumerable_HasContrib_SameYear_EPF_Additional::New(items, year, false)))
            AddEPFArrear(my, arrear, calculator->ValueOf(arrear->GetValue()));
    } else if (auto fixed = Supports<IValueCurrency>(rate)) {
        my->GetEPF_Employee_Normal()->SetValue(fixed->GetValue());
        my->GetEPF_Employee()->SetValue(fixed->GetValue());
    }
}

// ---- Employer EPF ----

namespace {

// The employer's contribution of a percentage on an EPF remuneration. A
// public-sector pension is the plain percentage to the nearest sen (17.5 % of
// 5,609.86 is 981.73), never the schedule's steps.
Currency EmployerPercentage(const IPayrollPtr& payroll, Currency percent, Currency remuneration)
{
    if (AttributeOf(payroll)->GetPensionPublicSector())
        return (remuneration * percent / 100).ToCurrency(2, TRoundingMode::HalfAwayFromZero);
    return TEPFCalculatorFactory::New(FrequencyItemOf(payroll)->GetPayrollYear(), percent)->ValueOf(remuneration);
}

} // namespace

void TVisitor_MY_Payroll_EmployerEPF_2012::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_PayrollPtr my = IntfCast<IMY_Payroll>(payroll);
    const IValuePtr rate = AttributeOf(payroll)->GetEmployerEPFRate();
    const Currency remuneration = my->GetToDate_RE_EPF()->GetValue() + my->GetRE_EPF();
    const Currency toDate = my->GetEPF_Employer()->GetToDateContrib()->GetValue();
    Currency amount;
    if (auto percent = Supports<IValuePercent>(rate)) {
        amount = EmployerPercentage(payroll, percent->GetValue(), remuneration) - toDate;
    } else if (auto fixed = Supports<IValueCurrency>(rate)) {
        if (remuneration.Sign() > 0) {
            // The run takes its percentage share of the fixed amount, capped so that the month
            // never passes that amount. With 100.00 fixed, a 50 % share and 60.00 already
            // contributed, 50.00 would make 110.00, so the run gets 40.00.
            amount = ApplyPercent(FrequencyItemOf(payroll)->GetUTDContrib()->GetValue(), fixed->GetValue());
            if (amount + toDate > fixed->GetValue())
                amount = fixed->GetValue() - toDate;
        }
    }
    my->GetEPF_Employer()->SetValue(amount);
}

// Looks at this run's wages alone. A fixed amount is charged in full on every run, whatever the
// wages or earlier contributions.
void TVisitor_MY_Payroll_EmployerEPF_2012_Without_Balancing::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_PayrollPtr my = IntfCast<IMY_Payroll>(payroll);
    const IValuePtr rate = AttributeOf(payroll)->GetEmployerEPFRate();
    Currency amount;
    if (auto percent = Supports<IValuePercent>(rate))
        amount = EmployerPercentage(payroll, percent->GetValue(), my->GetRE_EPF());
    else if (auto fixed = Supports<IValueCurrency>(rate))
        amount = fixed->GetValue();
    my->GetEPF_Employer()->SetValue(amount);
}

IVisitor_PayrollPtr TVisitor_MY_Payroll_EmployeeEPF_2012_Factory::New(int aEPFOption)
{
    switch (aEPFOption) {
    case 1:
        return std::make_shared<TVisitor_MY_Payroll_EmployeeEPF_2012>();
    case 2:
        return std::make_shared<TVisitor_MY_Payroll_EmployeeEPF_2012_Without_Balancing>();
    default:
        RaiseEPFOptionNotSupported(aEPFOption);
    }
}

IVisitor_PayrollPtr TVisitor_MY_Payroll_EmployerEPF_2012_Factory::New(int aEPFOption)
{
    switch (aEPFOption) {
    case 1:
        return std::make_shared<TVisitor_MY_Payroll_EmployerEPF_2012>();
    case 2:
        return std::make_shared<TVisitor_MY_Payroll_EmployerEPF_2012_Without_Balancing>();
    default:
        RaiseEPFOptionNotSupported(aEPFOption);
    }
}

void TVisitor_MY_Payroll_EPF_2012::VisitPayroll(const IPayrollPtr& payroll)
{
    // Read once so that employee and employer follow the same option. An unsupported one is
    // refused by the employee factory, before either visitor has run.
    const int option = FrequencyItemOf(payroll)->GetEPFOption();
    payroll->Accept(TVisitor_MY_Payroll_EmployeeEPF_2012_Factory::New(option));
    payroll->Accept(TVisitor_MY_Payroll_EmployerEPF_2012_Factory::New(option));
}

// ---- Rates ----

void TVisitor_MY_Payroll_EPFRate_2012::VisitPayroll(const IPayrollPtr& payroll)
{
    // Must come first, since the steps below adjust the rates it sets.
    TVisitor_MY_Payroll_EPFRate_2008::SetRates(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    if (attribute->GetPensionPublicSector())
        return;
    if (auto employer = Supports<IValuePercent>(attribute->GetEmployerEPFRate())) {
        // Raised before the age rules, so a statutory 12 % becomes 13 % and is then halved to 6.5
        // %. An own rate of 12 % is not automatic and stays as entered.
        if (employer->GetValue() == 12_cur && IsAutomaticRate(attribute->GetDefaultEmployerEPFRate()) && !RemunerationExceed5000(payroll))
            employer->SetValue(employer->GetValue() + 1_cur);
    }
    // Without an age, the rates stand as they are.
    if (const std::optional<int> age = AgeCount(payroll))
        ApplyAgeRules(attribute, *age);
}

void TVisitor_MY_Payroll_EPFRate_2012::ApplyAgeRules(const IMY_PayrollAttributePtr& attribute, int age) const
{
    // The bound is strict: 5500 keeps the full rates, 5501 halves them. Each side is tested
    // separately, so an employee's own rate stays while the employer's statutory one is halved.
    if (age > 5500) {
        if (IsAutomaticRate(attribute->GetDefaultEmployeeEPFRate()))
            DivideEPFRateByTwo(attribute->GetEmployeeEPFRate());
        if (IsAutomaticRate(attribute->GetDefaultEmployerEPFRate()))
            DivideEPFRateByTwo(attribute->GetEmployerEPFRate());
    }
}

void TVisitor_MY_Payroll_Contribution_Rules_2012::VisitPayroll(const IPayrollPtr& payroll)
{
    AcceptAll(payroll, { std::make_shared<TVisitor_MY_Payroll_EPFRate_2012>(), std::make_shared<TVisitor_MY_Payroll_Employee_Age55_SOCSO_2009>() });
}

// ---- PCB ----

const TPCBComputerisedRule PayrollLogic::Computerised2012 { &TMY_STDCalculator_Factory::NewComputerised, "LEVY", true, false };
// This rule and the next differ from the computerised one only in the calculator they name.
const TPCBComputerisedRule PayrollLogic::ReturnExpert2012 { &TMY_STDCalculator_Factory::NewReturnExpertProgram, "LEVY", true, false };
const TPCBComputerisedRule PayrollLogic::KnowledgeWorker2012 { &TMY_STDCalculator_Factory::NewKnowledgeWorker_IRDA, "LEVY", true, false };

IVisitor_PayrollPtr TPayroll_PCB_Visitor_Factory_2012::New(TSTD2009 aSTD2009, bool aResident, bool aIsMonthEnd, bool aCalcEPF)
{
    // Tested before the method, so a non-resident gets a visitor even with a method that is
    // refused for residents.
    if (!aResident)
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_Non_Resident, TVisitor_MY_Payroll_PCB_Non_Resident_MonthEnd>(aIsMonthEnd, aCalcEPF);
    // An empty result means the method is not a schedule one, and the switch decides.
    if (IVisitor_PayrollPtr schedule = NewScheduleVisitor(aSTD2009, aIsMonthEnd, aCalcEPF))
        return schedule;
    switch (aSTD2009) {
    case std_Computerized:
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_Computerized_2012, TVisitor_MY_Payroll_PCB_Computerized_MonthEnd_2012>(aIsMonthEnd, aCalcEPF);
    case std_ReturnExpertProgram:
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_ReturnExpertProgram_2012, TVisitor_MY_Payroll_PCB_ReturnExpertProgram_MonthEnd_2012>(
            aIsMonthEnd, aCalcEPF);
    case std_KnowledgeWorker_IRDA:
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_2012, TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_MonthEnd_2012>(
            aIsMonthEnd, aCalcEPF);
    default:
        RaiseSTDMethodNotSupported(aSTD2009);
    }
}

// ---- Pay-run rows ----

IVisitor_PayrollPtr TPayroll_Sub_Processor_EPF_2012::NewEPFVisitor() const
{
    // Takes no option here; the visitor reads it from each payroll it visits.
    return std::make_shared<TVisitor_MY_Payroll_EPF_2012>();
}

IVisitor_PayrollPtr TPayroll_Sub_Processor_PCB_2012::NewPCBVisitor(TSTD2009 aSTD2009, bool aResident) const
{
    // EPF calculation is always requested on this path; only the month-end flag varies, taken from
    // the processor.
    return TPayroll_PCB_Visitor_Factory_2012::New(aSTD2009, aResident, FIsMonthEnd, true);
}
