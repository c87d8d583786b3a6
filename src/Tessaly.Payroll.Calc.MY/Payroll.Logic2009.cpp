/*
 * Payroll visitors that work out the employee's EPF, the age-dependent EPF rates and SOCSO
 * category, the run's zakat and the exempt part of a compensation. They share no state of their
 * own: figures are read from the payroll, its attribute and its frequency item, and results are
 * written back to the payroll or the attribute. The rate visitor therefore has to run before the
 * EPF step, which reads the rate it leaves on the attribute. Where earlier runs of the month
 * count, a figure is computed for the month so far and stored less what those runs already
 * carried.
 */
#include "Payroll.Logic2009.h"

#include "Payroll.Calc.MY.EPF.h"
#include "Payroll.Core.MY.h"
#include "Period.h"
#include "payroll.my2009.h"

using namespace PayrollLogic;

namespace {

Currency ToDateOf(const std::shared_ptr<IPI_ToDateContrib>& item)
{
    return item->GetToDateContrib()->GetValue();
}

// The run's same-year additional EPF remuneration, and its arrears.
Currency SameYearAdditionalEPF(const IMY_Payroll_2009Ptr& payroll, int payYear)
{
    // The closing flag separates the two groups: true asks for the items of the pay year, false in
    // ArrearsOf for the arrears, which need an EPF item each instead of one sum.
    return SumSignValue(TEnumerable_HasContrib_SameYear_EPF_Additional::New(payroll->GetPayrollItems(), payYear, true));
}

IPayrollItemEnumerablePtr ArrearsOf(const IMY_Payroll_2009Ptr& payroll, int payYear)
{
    return TEnumerable_HasContrib_SameYear_EPF_Additional::New(payroll->GetPayrollItems(), payYear, false);
}

// AddEPFArrear only appends, so both lists are emptied before a calculation. Visiting the same
// payroll twice would otherwise leave its arrears in them twice.
void ClearEPFArrears(const IMY_Payroll_2009Ptr& payroll)
{
    payroll->GetEPF_Employee_Bonus()->Clear();
    payroll->GetEPF_Employee_Director()->Clear();
}

} // namespace

namespace PayrollLogic {

bool IsAutomaticRate(const QString& setting)
{
    // The match is exact: a lower-case letter or an added blank makes the setting count as not
    // automatic, and the age rules then leave that rate alone.
    return setting == QLatin1StringView("A");
}

std::optional<int> AgeCount(const IPayrollPtr& payroll)
{
    const TDateTime dob = AttributeOf(payroll)->GetDOB();
    if (dob.IsNull())
        return std::nullopt;
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(payroll);
    const QDate birth = dob.ToDate();
    // For a birth in June 1960 the count is 201506 - 196006 = 5500 in June 2015 and 5501 in July,
    // so a test for above 5500 first holds in July. It is not a count of months: a birth in
    // December 1960 gives 201601 - 196012 = 5589 in January 2016, which passes the same test.
    return (frequency->GetPayrollYear() * 100 + frequency->GetPayrollMonth()) - (birth.year() * 100 + birth.month());
}

void AddEPFArrear(const IMY_Payroll_2009Ptr& payroll, const IPayrollItemPtr& arrear, Currency epf)
{
    const bool bonus = Supports<IPI_Bonus>(arrear) != nullptr;
    // The else branch below takes whatever is not a bonus for a director's fee, so other kinds
    // have to be stopped here.
    TESSALY_ASSERT(bonus || Supports<IPI_Director>(arrear), "An EPF arrear is neither a bonus nor a director's fee");
    const int64_t key = IntfCast<IPI_Remuneration_Info>(arrear)->GetTransKey();
    if (bonus) {
        auto item = std::make_shared<TPI_EPF_Bonus>(epf);
        item->SetRefKey(key);
        payroll->GetEPF_Employee_Bonus()->Add(item);
    } else {
        auto item = std::make_shared<TPI_EPF_Director>(epf);
        item->SetRefKey(key);
        payroll->GetEPF_Employee_Director()->Add(item);
    }
}

void EmployeeEPFWithBalancing(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(payroll);
    const int year = frequency->GetPayrollYear();
    const IValuePtr rate = AttributeOf(payroll)->GetEmployeeEPFRate();
    // This comes before the rate is examined because a fixed amount adds no arrear items; the
    // lists must then end up empty, not keep those of an earlier calculation.
    ClearEPFArrears(my);
    if (auto percent = Supports<IValuePercent>(rate)) {
        // If earlier runs had 2000 of remuneration and 220 contributed, and this run adds 1000,
        // the table is read at 3000; a result of 330 there leaves 110 for this run.
        const Currency total = TEPFCalculatorFactory::New(year, percent->GetValue())
                                   ->ValueOf(my->GetToDate_RE_EPF()->GetValue() + my->GetRE_EPF());
        my->GetEPF_Employee()->SetValue(total - ToDateOf(my->GetEPF_Employee()));
        // The parts share one running sum, so they add up to the contribution
        // on the whole whatever bands the parts fall into.
        const IEPFCalculator_BalancePtr balance = TEPFCalculatorFactory::NewBalance(year, percent->GetValue());
        // The calls on balance must keep this order, since each result depends on the amounts
        // passed before it. With 3000 normal and 500 additional, the second call gives the
        // contribution on 3500 less that on 3000.
        const Currency normal = balance->ValueOf(my->GetToDate_RE_Normal_EPF()->GetValue() + my->GetRE_Normal_EPF());
        my->GetEPF_Employee_Normal()->SetValue(normal - ToDateOf(my->GetEPF_Employee_Normal()));
        const Currency additional = balance->ValueOf(my->GetToDate_RE_Additional_EPF()->GetValue() + SameYearAdditionalEPF(my, year));
        my->GetEPF_Employee_Additional()->SetValue(additional - ToDateOf(my->GetEPF_Employee_Additional()));
        for (const IPayrollItemPtr& arrear : Iterate(ArrearsOf(my, year)))
            AddEPFArrear(my, arrear, balance->ValueOf(arrear->GetValue()));
    } else if (auto fixed = Supports<IValueCurrency>(rate)) {
        const Currency amount = fixed->GetValue();
        Currency q;
        // Without positive EPF remuneration in the month so far, q stays at its initial value and
        // the run contributes nothing.
        if ((my->GetToDate_RE_EPF()->GetValue() + my->GetRE_EPF()).Sign() > 0) {
            q = ApplyPercent(frequency->GetUTDContrib()->GetValue(), amount);
            // Both parts count, because an earlier run may have booked to either. With an amount
            // of 200, a first run at 50 percent takes 100; a second at 100 percent asks for 200,
            // finds 100 contributed and is cut to 100.
            const Currency contributed = ToDateOf(my->GetEPF_Employee_Normal()) + ToDateOf(my->GetEPF_Employee_Additional());
            if (contributed + q > amount)
                q = amount - contributed;
        }
        my->GetEPF_Employee_Normal()->SetValue(q);
        my->GetEPF_Employee()->SetValue(q);
    }
}

} // namespace PayrollLogic

// ---- Employee EPF ----

void TVisitor_MY_Payroll_EmployeeEPF_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    EmployeeEPFWithBalancing(payroll);
}

void TVisitor_MY_Payroll_EmployeeEPF_2009_Without_Balancing::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    const int year = FrequencyItemOf(payroll)->GetPayrollYear();
    const IValuePtr rate = AttributeOf(payroll)->GetEmployeeEPFRate();
    ClearEPFArrears(my);
    if (auto percent = Supports<IValuePercent>(rate)) {
        my->GetEPF_Employee()->SetValue(TEPFCalculatorFactory::New(year, percent->GetValue())->ValueOf(my->GetRE_EPF()));
        // The total above comes from a plain calculator. The parts need this separate running one,
        // which starts at nothing because earlier runs do not count here.
        const IEPFCalculator_BalancePtr balance = TEPFCalculatorFactory::NewBalance(year, percent->GetValue());
        my->GetEPF_Employee_Normal()->SetValue(balance->ValueOf(my->GetRE_Normal_EPF()));
        my->GetEPF_Employee_Additional()->SetValue(balance->ValueOf(SameYearAdditionalEPF(my, year)));
        for (const IPayrollItemPtr& arrear : Iterate(ArrearsOf(my, year)))
            AddEPFArrear(my, arrear, balance->ValueOf(arrear->GetValue()));
    } else if (auto fixed = Supports<IValueCurrency>(rate)) {
        // Neither the up-to-date percentage nor an earlier contribution enters here, so two runs
        // in a month book the full amount in both.
        my->GetEPF_Employee_Normal()->SetValue(fixed->GetValue());
        my->GetEPF_Employee()->SetValue(fixed->GetValue());
    }
}

IVisitor_PayrollPtr TVisitor_MY_Payroll_EmployeeEPF_2009_Factory::New(int aEPFOption)
{
    switch (aEPFOption) {
    case 1:
        return std::make_shared<TVisitor_MY_Payroll_EmployeeEPF_2009>();
    case 2:
        return std::make_shared<TVisitor_MY_Payroll_EmployeeEPF_2009_Without_Balancing>();
    default:
        RaiseEPFOptionNotSupported(aEPFOption);
    }
}

void TVisitor_MY_Payroll_EPF_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    const int option = FrequencyItemOf(payroll)->GetEPFOption();
    payroll->Accept(TVisitor_MY_Payroll_EmployeeEPF_2009_Factory::New(option));
    payroll->Accept(TVisitor_MY_Payroll_EmployerEPF_Factory::New(option));
}

// ---- Rates and SOCSO ----

void TVisitor_MY_Payroll_EPFRate_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    // Halving changes the rate value in place, so the rates have to be set afresh first; otherwise
    // a second visit would halve an already halved rate.
    TVisitor_MY_Payroll_EPFRate_2008::SetRates(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    const std::optional<int> age = AgeCount(payroll);
    if (!age || attribute->GetPensionPublicSector())
        return;
    if (*age > 5500) {
        // Employee and employer are tested separately: one side can be automatic and halved while
        // the other keeps a rate of its own.
        if (IsAutomaticRate(attribute->GetDefaultEmployeeEPFRate()))
            DivideEPFRateByTwo(attribute->GetEmployeeEPFRate());
        if (IsAutomaticRate(attribute->GetDefaultEmployerEPFRate()))
            DivideEPFRateByTwo(attribute->GetEmployerEPFRate());
    }
}

void TVisitor_MY_Payroll_SOCSO_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    AcceptAll(payroll, { std::make_shared<TVisitor_MY_Payroll_EmployeeSOCSO>(), std::make_shared<TVisitor_MY_Payroll_EmployerSOCSO>() });
}

void TVisitor_MY_Payroll_Employee_Age55_SOCSO_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    const std::optional<int> age = AgeCount(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    if (age && *age > 5500 && attribute->GetSOCSOCategory() == 1)
        attribute->SetSOCSOCategory(2);
}

void TVisitor_MY_Payroll_Contribution_Rules_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    AcceptAll(payroll, { std::make_shared<TVisitor_MY_Payroll_EPFRate_2009>(), std::make_shared<TVisitor_MY_Payroll_Employee_Age55_SOCSO_2009>() });
}

// ---- Zakat and compensation ----

void TVisitor_MY_Payroll_Zakat_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    const IPayrollItemsPtr items = my->GetPayrollItems();
    // Reliefs are deductions: their signed sum turned positive.
    Currency total = items->SumOf(TEnumerator_SumSignValue_PICode::Enumerable(items, TIntfId::Of<IPI_Tax_Deduction>(), QStringLiteral("ZAKAT")))
        * TPI_Deduction::GetSign();
    for (const IPayrollItemPtr& item : Iterate(TEnumerator_HasContrib_Zakat::Enumerable(items)))
        total += item->GetValue();
    my->GetZakat()->SetValue(total);
}

void TVisitor_MY_Payroll_Compensation::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    if (attribute->GetJoinDate().IsNull())
        return;
    TServiceYear service(attribute->GetJoinDate(), attribute->GetResignDate());
    // The end of the calculation period is set before FYear is read, as the years of service
    // depend on it.
    service.SetCurrentDate(FrequencyItemOf(payroll)->GetCalcDateTo());
    const int year = FrequencyItemOf(payroll)->GetPayrollYear();
    const auto sameYear = [year](const IPayrollItemsPtr& items) {
        return SumSignValue(TEnumerable_HasContrib_SameYear_PCB_Additional::New(items->Find<IPI_Compensation>(), year, true));
    };
    const Currency compensation = sameYear(my->GetPayrollItems()) + sameYear(my->GetToDate_Remuneration());
    // With an exemption of 10000 a year, 5 years of service and 20000 already exempted, the limit
    // is 30000. A compensation of 45000 then splits into 30000 exempt and 15000 taxable.
    Currency limit = FExemptionPerYearService * service.FYear - my->GetYTD_Tax_Exempted_Compensation()->GetValue();
    if (limit.Sign() < 0)
        limit = Currency();
    const Currency exempt = compensation >= limit ? limit : compensation;
    const Currency taxable = compensation - exempt;
    const IPI_Tax_Exempted_CompensationPtr exemptItem = my->GetTax_Exempted_Compensation();
    // The split above covers the month so far. If it makes 30000 exempt and earlier runs carried
    // 10000, this run stores 20000.
    exemptItem->SetValue(exempt - exemptItem->GetToDateContrib()->GetValue());
    my->GetTaxable_Compensation()->SetValue(taxable - my->GetToDate_Taxable_Compensation()->GetValue());
}
