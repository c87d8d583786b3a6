#pragma once
// The Malaysian payroll of the 2008 statute year. Bonus and director's fee
// have their own EPF items and bases; PCB on them are ordinary pay items.

#include "Payroll.MY.Enumerator.h"
#include "Payroll.MY.h"

// The items of the normal EPF base of 2008: they have and contribute to EPF
// and are neither a bonus nor a director's fee.
class TEnumerator_HasContrib_EPF_Normal_2008 final : public TEnumerator_HasContrib<TEnumerator_HasContrib_EPF_Normal_2008> {
    using TEnumerator_HasContrib::TEnumerator_HasContrib;
    bool AcceptContrib(const IMY_PayrollItemAttributesPtr& a, const IPayrollItemPtr& item) const override;
};

// PCB on bonuses and director's fees are ordinary pay items in 2008: the
// item list's deductions already count them.
class TMY_Payroll_2008 : public TMY_Payroll, public virtual IMY_Payroll_2008 {
public:
    TMY_Payroll_2008(IPayrollAttributePtr attribute, IPayrollFrequencyItemPtr frequency);
    static IMY_Payroll_2008Ptr New(const IPayrollAttributePtr& attribute, const IPayrollFrequencyItemPtr& frequency);

    // ---- IMY_Payroll ----
    // Without bonuses and director's fees.
    Currency GetRE_Normal_PCB() const override;
    // Normal plus bonus plus director's fee, as a new value.
    IValueCurrencyPtr GetToDate_RE_EPF() const override;
    Currency GetRE_EPF() const override { return GetRE_Normal_EPF() + GetRE_Bonus_EPF() + GetRE_Director_EPF(); }
    IPayrollItemEnumerablePtr GetItems_RE_Normal_EPF() const override;

    // ---- IMY_Payroll_2008 ----
    IPI_EPF_BonusPtr GetEPF_Employee_Bonus() const override { return FEPF_Employee_Bonus; }
    IPI_EPF_DirectorPtr GetEPF_Employee_Director() const override { return FEPF_Employee_Director; }
    Currency GetPCB_Bonus_Value() const override;
    Currency GetPCB_Director_Value() const override;
    IValueCurrencyPtr GetToDate_RE_Bonus_EPF() const override { return FToDate_RE_Bonus_EPF; }
    IValueCurrencyPtr GetToDate_RE_Director_EPF() const override { return FToDate_RE_Director_EPF; }
    Currency GetRE_Bonus_EPF() const override;
    Currency GetRE_Director_EPF() const override;

private:
    IPI_EPF_BonusPtr FEPF_Employee_Bonus;
    IPI_EPF_DirectorPtr FEPF_Employee_Director;
    IValueCurrencyPtr FToDate_RE_Bonus_EPF;
    IValueCurrencyPtr FToDate_RE_Director_EPF;
};
