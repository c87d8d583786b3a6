/*
 * Computes the 2008 statute year's EPF and PCB bases by filtering the pay-item list again on each
 * call, so the results follow the list as it stands. Whether an item is a bonus or a director's
 * fee is decided by the interface it supports. This run's amounts come from the items, while the
 * to-date amounts are read from value objects the payroll holds.
 */
#include "Payroll.MY2008.h"

#include "Payroll.Core.MY.h"

bool TEnumerator_HasContrib_EPF_Normal_2008::AcceptContrib(const IMY_PayrollItemAttributesPtr& a, const IPayrollItemPtr& item) const
{
    // GetRE_EPF adds the bonus and director's fee amounts to the normal base, so both kinds are
    // turned away here even when their attributes contribute to EPF; letting them in would count
    // them twice.
    return a->GetHasEPF() && a->GetContribToEPF() && !Supports<IPI_Bonus>(item) && !Supports<IPI_Director>(item);
}

TMY_Payroll_2008::TMY_Payroll_2008(IPayrollAttributePtr attribute, IPayrollFrequencyItemPtr frequency)
    : TMY_Payroll(std::move(attribute), std::move(frequency))
    , FEPF_Employee_Bonus(std::make_shared<TPI_EPF_Bonus>(Currency()))
    , FEPF_Employee_Director(std::make_shared<TPI_EPF_Director>(Currency()))
    , FToDate_RE_Bonus_EPF(TValueCurrency::New())
    , FToDate_RE_Director_EPF(TValueCurrency::New())
{
}

IMY_Payroll_2008Ptr TMY_Payroll_2008::New(const IPayrollAttributePtr& attribute, const IPayrollFrequencyItemPtr& frequency)
{
    return std::make_shared<TMY_Payroll_2008>(attribute, frequency);
}

Currency TMY_Payroll_2008::GetRE_Normal_PCB() const
{
    // The kinds listed here are the ones to leave out, whereas the kind passed in
    // GetPCB_Bonus_Value is the one to keep.
    return SumSignValue(TEnumerator_HasContrib_PCB_Normal::Enumerable(
        GetPayrollItems(), { TIntfId::Of<IPI_Bonus>(), TIntfId::Of<IPI_Director>() }));
}

IValueCurrencyPtr TMY_Payroll_2008::GetToDate_RE_EPF() const
{
    // Setting the returned object changes none of the three parts: 1000, 200 and 300 give a
    // separate 1500.
    return TValueCurrency::New(GetToDate_RE_Normal_EPF()->GetValue() + FToDate_RE_Bonus_EPF->GetValue() + FToDate_RE_Director_EPF->GetValue());
}

IPayrollItemEnumerablePtr TMY_Payroll_2008::GetItems_RE_Normal_EPF() const
{
    return TEnumerator_HasContrib_EPF_Normal_2008::Enumerable(GetPayrollItems());
}

Currency TMY_Payroll_2008::GetPCB_Bonus_Value() const
{
    return SumOf(TEnumerator_SumSignValue_GUID::Enumerable(GetPayrollItems(), TIntfId::Of<IPI_PCB_Bonus>()));
}

Currency TMY_Payroll_2008::GetPCB_Director_Value() const
{
    return SumOf(TEnumerator_SumSignValue_GUID::Enumerable(GetPayrollItems(), TIntfId::Of<IPI_PCB_Director>()));
}

Currency TMY_Payroll_2008::GetRE_Bonus_EPF() const
{
    return SumSignValue(TEnumerator_HasContrib_EPF_Bonus::Enumerable(GetPayrollItems()));
}

Currency TMY_Payroll_2008::GetRE_Director_EPF() const
{
    return SumSignValue(TEnumerator_HasContrib_EPF_Director::Enumerable(GetPayrollItems()));
}
