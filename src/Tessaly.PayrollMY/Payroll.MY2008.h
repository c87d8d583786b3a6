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

class TMY_Payroll_2008 : public TMY_Payroll, public virtual IMY_Payroll_2008 {
public:
    TMY_Payroll_2008(IPayrollAttributePtr attribute, IPayrollFrequencyItemPtr frequency);
    static IMY_Payroll_2008Ptr New(const IPayrollAttributePtr& attribute, const IPayrollFrequencyItemPtr& frequency);

    // The item list's deductions plus the employee's EPF, SOCSO and normal PCB.
    Currency GetGrossDeduct() const override;

    // ---- IMY_Payroll ----
    Currency GetRE_Normal_EPF() const override { return SumSignValue(GetItems_RE_Normal_EPF()); }
    Currency GetRE_OT() const override;
    IPI_EISPtr GetEIS_Employee() const override { return FEIS_Employee; }
    IPI_EISPtr GetEIS_Employer() const override { return FEIS_Employer; }
    Currency GetRE_Wages_SOCSO() const override;
    // Without bonuses and director's fees.
    Currency GetRE_Normal_PCB() const override;
    IPI_EPFPtr GetEPF_Employee() const override { return FEPF_Employee; }
    IPI_EPF_NormalPtr GetEPF_Employee_Normal() const override { return FEPF_Employee_Normal; }
    IPI_EPFPtr GetEPF_Employer() const override { return FEPF_Employer; }
    IPI_SOCSOPtr GetSOCSO_Employee() const override { return FSOCSO_Employee; }
    IPI_SOCSOPtr GetSOCSO_Employer() const override { return FSOCSO_Employer; }
    IPI_PCB_NormalPtr GetPCB_Normal() const override { return FPCB_Normal; }
    IValueCurrencyPtr GetToDate_RE_EIS() const override { return FToDate_RE_EIS; }
    IValueCurrencyPtr GetToDate_RE_Normal_EPF() const override { return FToDate_RE_Normal_EPF; }
    // Normal plus bonus plus director's fee, as a new value.
    IValueCurrencyPtr GetToDate_RE_EPF() const override;
    IValueCurrencyPtr GetToDate_RE_Wages_SOCSO() const override { return FToDate_RE_Wages_SOCSO; }
    IValueCurrencyPtr GetToDate_RE_Normal_PCB() const override { return FToDate_RE_Normal_PCB; }
    Currency GetRE_EIS() const override;
    Currency GetRE_EPF() const override { return GetRE_Normal_EPF() + GetRE_Bonus_EPF() + GetRE_Director_EPF(); }
    Currency GetRE_HRDF() const override;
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
    IPI_EISPtr FEIS_Employee;
    IPI_EISPtr FEIS_Employer;
    IPI_EPFPtr FEPF_Employee;
    IPI_EPF_BonusPtr FEPF_Employee_Bonus;
    IPI_EPF_DirectorPtr FEPF_Employee_Director;
    IPI_EPF_NormalPtr FEPF_Employee_Normal;
    IPI_EPFPtr FEPF_Employer;
    IPI_SOCSOPtr FSOCSO_Employee;
    IPI_SOCSOPtr FSOCSO_Employer;
    IPI_PCB_NormalPtr FPCB_Normal;
    IValueCurrencyPtr FToDate_RE_Normal_EPF;
    IValueCurrencyPtr FToDate_RE_Bonus_EPF;
    IValueCurrencyPtr FToDate_RE_Director_EPF;
    IValueCurrencyPtr FToDate_RE_EIS;
    IValueCurrencyPtr FToDate_RE_Wages_SOCSO;
    IValueCurrencyPtr FToDate_RE_Normal_PCB;
};
