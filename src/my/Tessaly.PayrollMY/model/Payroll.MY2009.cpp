/*
 * Splits the pay items into normal and additional EPF and PCB bases for the statute years from
 * 2009, and totals the deductions built on them. The split rests on each item's attributes, and
 * for the additional bases also on whether an arrear belongs to another pay year. The factories
 * choose the rule version by pay year, and the payroll sums what the chosen enumerator lets
 * through. The same-year totals also read the list of earlier remuneration, so that list and the
 * frequency item must be in place before they are asked for.
 */
#include "Payroll.MY2009.h"

#include "Payroll.Core.MY.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.MY.Tax.Params.h"

bool TEnumerator_HasContrib_EPF_Normal_2009::AcceptContrib(const IMY_PayrollItemAttributesPtr& a, const IPayrollItemPtr&) const
{
    // The item's kind plays no part here. TSameYearTest_EPF_Additional asks for the same
    // additional PCB flag to be set, so an EPF item passes one of the two tests and never both.
    return a->GetHasEPF() && a->GetContribToEPF() && !a->GetContribToPCB_Additional();
}

bool TEnumerator_HasContrib_SameYear::Accepts(const IPayrollItemPtr& item)
{
    // An item without attributes is turned away here, because the AcceptItem tests of this family
    // dereference the pointer unchecked.
    const auto a = AttributesOf(item);
    // The pay-year test is only asked of items that pass the item test.
    return a && AcceptItem(a) && AcceptPayYear(item);
}

bool TEnumerator_HasContrib_SameYear_2009::AcceptPayYear(const IPayrollItemPtr& item) const
{
    const auto info = Supports<IPI_Remuneration_Info>(item);
    // Only an arrear of another year is refused, so items without remuneration info count as the
    // pay year's own. In pay year 2012, a bonus marked as arrear for 2011 is refused, while one
    // for 2011 not marked as arrear is kept.
    if (FSameYear)
        return !(info && info->GetPayYear() != FPayYear && info->GetArrear());
    // The year must be strictly earlier: in pay year 2012 an arrear for 2011 passes, and one for
    // 2013 passes in neither mode.
    return info && info->GetPayYear() < FPayYear && info->GetArrear();
}

IPayrollItemEnumerablePtr TEnumerable_HasContrib_SameYear_EPF_Additional::New(const IPayrollItemsPtr& items, int payYear, bool sameYear)
{
    // Under the 2016 rule arrear mode yields nothing, since its pay-year test returns the mode
    // flag itself. An arrear for 2014 is thus listed in same-year mode in pay year 2016, but in
    // arrear mode in pay year 2015.
    if (payYear >= 2016)
        return TEnumerator_HasContrib_SameYear_EPF_Additional_2016::Enumerable(items, payYear, sameYear);
    return TEnumerator_HasContrib_SameYear_EPF_Additional_2009::Enumerable(items, payYear, sameYear);
}

IPayrollItemEnumerablePtr TEnumerable_HasContrib_SameYear_PCB_Additional::New(const IPayrollItemsPtr& items, int payYear, bool sameYear)
{
    // The year boundary is the same as for EPF above, so both bases of a run treat arrears alike.
    if (payYear >= 2016)
        return TEnumerator_HasContrib_SameYear_PCB_Additional_2016::Enumerable(items, payYear, sameYear);
    return TEnumerator_HasContrib_SameYear_PCB_Additional_2009::Enumerable(items, payYear, sameYear);
}

bool TEnumerator_HasContrib_Zakat::Accepts(const IPayrollItemPtr& item)
{
    const auto deduction = Supports<IPI_Deduction>(item);
    return deduction && deduction->GetDeductionType() == dt_Zakat;
}

bool TEnumerator_Allowance_TaxCode::Accepts(const IPayrollItemPtr& item)
{
    const auto allowance = Supports<IPI_Allowance>(item);
    // The attributes may be null here, so each AcceptItem that reads them has to check first.
    return allowance && !allowance->GetTaxCode().isEmpty() && AcceptItem(AttributesOf(item));
}

// Each object the getters hand out is created here except the STD info, which stays empty until
// SetSTDInfo. Other methods dereference these members without a check.
TMY_Payroll_2009::TMY_Payroll_2009(IPayrollAttributePtr attribute, IPayrollFrequencyItemPtr frequency)
    : TMY_Payroll(std::move(attribute), std::move(frequency))
    , FEPF_Employee_Additional(std::make_shared<TPI_EPF_Additional>(Currency()))
    , FEPF_Employee_Bonus(TPayrollItems::New())
    , FEPF_Employee_Director(TPayrollItems::New())
    , FPCB_Additional(std::make_shared<TPI_PCB_Additional>(Currency()))
    , FPCB_Bonus(TPayrollItems::New())
    , FPCB_Director(TPayrollItems::New())
    , FZakat(std::make_shared<TPI_Zakat>(Currency()))
    , FTax_Exempted_Allowance(std::make_shared<TPI_Tax_Exempted_Allowance>(Currency()))
    , FToDate_RE_Additional_EPF(TValueCurrency::New())
    , FToDate_RE_Additional_PCB(TValueCurrency::New())
    , FYTD_Remuneration_Normal(TValueCurrency::New())
    , FYTD_Remuneration_Additional(TValueCurrency::New())
    , FYTD_EPF_Normal(TValueCurrency::New())
    , FYTD_EPF_Additional(TValueCurrency::New())
    , FYTD_PCB_Normal(TValueCurrency::New())
    , FYTD_PCB_Additional(TValueCurrency::New())
    , FYTD_Zakat(TValueCurrency::New())
    , FYTD_Tax_Exempted(TValueCurrency::New())
    , FCurrentMonth_Prev_Allowance_TaxCode_Additional(TTaxItems::New())
    , FCurrentMonth_Prev_Allowance_TaxCode_Normal(TTaxItems::New())
    , FCurrentMonth_Prev_Tax_Deduction(TTaxItems::New())
    , FCurrentMonth_Prev_Tax_Deduction_Levy(TTaxItems::New())
    , FYTD_Allowance_TaxCode(TTaxItems::New())
    , FYTD_Tax_Deduction(TTaxItems::New())
    , FYTD_Tax_Deduction_Levy(TTaxItems::New())
    , FCurrentMonth_Prev_Auto_TaxDeduction(std::make_shared<TTaxDeductionItems>())
    , FToDate_Remuneration(TPayrollItems::New())
    , FTax_Exempted_Compensation(std::make_shared<TPI_Tax_Exempted_Compensation>(Currency()))
    , FYTD_Tax_Exempted_Compensation(TValueCurrency::New())
    , FTaxable_Compensation(TValueCurrency::New())
    , FToDate_Taxable_Compensation(TValueCurrency::New())
{
}

IMY_Payroll_2009Ptr TMY_Payroll_2009::New(const IPayrollAttributePtr& attribute, const IPayrollFrequencyItemPtr& frequency)
{
    return std::make_shared<TMY_Payroll_2009>(attribute, frequency);
}

Currency TMY_Payroll_2009::GetGrossDeduct() const
{
    // The inherited sum already holds the employee's EPF, SOCSO and normal PCB, so only the
    // remaining items are added below.
    Currency sum = TMY_Payroll::GetGrossDeduct();
    sum += FPCB_Additional->GetValue();
    sum += GetEIS_Employee()->GetValue();
    // These PCB items sit in lists of their own, apart from the pay-item list. Multiplying by the
    // class's sign undoes the sign in the value: with a sign of -1, a signed value of -50 adds 50.
    for (int i = 0; i < FPCB_Bonus->Count(); ++i)
        if (auto pcb = Supports<IPI_PCB_Bonus>(FPCB_Bonus->Get(i)))
            sum += pcb->GetSignValue() * TPI_PCB_Bonus::GetSign();
    for (int i = 0; i < FPCB_Director->Count(); ++i)
        if (auto pcb = Supports<IPI_PCB_Director>(FPCB_Director->Get(i)))
            sum += pcb->GetSignValue() * TPI_PCB_Director::GetSign();
    return sum;
}

Currency TMY_Payroll_2009::GetRE_Normal_PCB() const
{
    // No kinds are passed to leave out, unlike in 2008, so the enumerator's own test alone decides
    // about bonuses and director's fees.
    return SumSignValue(TEnumerator_HasContrib_PCB_Normal::Enumerable(GetPayrollItems()));
}

IValueCurrencyPtr TMY_Payroll_2009::GetToDate_RE_EPF() const
{
    return TValueCurrency::New(GetToDate_RE_Normal_EPF()->GetValue() + FToDate_RE_Additional_EPF->GetValue());
}

IPayrollItemEnumerablePtr TMY_Payroll_2009::GetItems_RE_Normal_EPF() const
{
    return TEnumerator_HasContrib_EPF_Normal_2009::Enumerable(GetPayrollItems());
}

Currency TMY_Payroll_2009::GetRE_Additional_EPF() const
{
    return SumSignValue(TEnumerator_HasContrib_EPF_Additional::Enumerable(GetPayrollItems()));
}

int TMY_Payroll_2009::PayYear() const
{
    const IPayrollFrequencyItemPtr frequency = GetFrequency();
    // The constructor accepts an absent frequency item, so the additional PCB base and the
    // same-year totals can be asked for only once it is loaded.
    TESSALY_ASSERT(frequency, "The payroll has no frequency item: its pay year is unknown");
    return frequency->GetPayrollYear();
}

Currency TMY_Payroll_2009::GetRE_Additional_PCB() const
{
    // Covers this run's items only. Up to pay year 2015, arrears of other years are left out,
    // whereas GetRE_Additional_EPF passes no pay year at all.
    return SumSignValue(TEnumerable_HasContrib_SameYear_PCB_Additional::New(GetPayrollItems(), PayYear(), true));
}

Currency TMY_Payroll_2009::SameYearOf(const TIntfId& kind) const
{
    const int year = PayYear();
    // Both lists go through the same filter, so an item of the right kind still needs the
    // additional PCB attributes to count. With 500 in this run and 300 in the earlier remuneration
    // the result is 800.
    return SumSignValue(TEnumerable_HasContrib_SameYear_PCB_Additional::New(GetPayrollItems()->Find(kind), year, true))
        + SumSignValue(TEnumerable_HasContrib_SameYear_PCB_Additional::New(FToDate_Remuneration->Find(kind), year, true));
}

Currency TMY_Payroll_2009::GetSameYear_Bonus() const
{
    return SameYearOf(TIntfId::Of<IPI_Bonus>());
}

Currency TMY_Payroll_2009::GetSameYear_Commission() const
{
    return SameYearOf(TIntfId::Of<IPI_Commission>());
}

Currency TMY_Payroll_2009::GetSameYear_Director() const
{
    return SameYearOf(TIntfId::Of<IPI_Director>());
}

Currency TMY_Payroll_2009::GetSameYear_Taxable_Compensation() const
{
    // Both sides span the earlier runs and this one, so they can be subtracted: compensation of
    // 12000 with 10000 exempted leaves 2000 taxable.
    return SameYearOf(TIntfId::Of<IPI_Compensation>()) - GetTotal_Tax_Exempted_Compensation();
}

Currency TMY_Payroll_2009::GetTotal_Tax_Exempted_Compensation() const
{
    // The to-date part and this run's value are kept apart in the item, so 4000 to date and 6000
    // now give 10000.
    return FTax_Exempted_Compensation->GetToDateContrib()->GetValue() + FTax_Exempted_Compensation->GetValue();
}
