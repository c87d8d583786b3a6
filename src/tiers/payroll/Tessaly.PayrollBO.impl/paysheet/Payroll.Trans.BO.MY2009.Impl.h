#pragma once
// The pay sheets of the 2009 statute and after: the base every layout from
// 2009 derives from (the compensation, additional EPF and PCB, benefit,
// relief, exemption and zakat totals; the year-to-date and to-date tax data
// loaded into the payroll), the pay sheet of the 2009 layout (EPF and PCB on
// bonuses and fees of earlier pay years), the information row of 2009 with
// its override flags and the plain objects of the 2009 information details.

#include "Payroll.Trans.BO.MY2009.Intf.h"
#include "Payroll.Trans.BO.PS.Info.h"
#include "Payroll.Trans.BO.PS.h"

class TBO_PS_2009Base : public TBO_PS, public virtual IBO_PS_2009Base {
public:
    using TBO_PS::TBO_PS;
    Currency GetCompensation() override { return GetCurrency(QStringLiteral("CP")); }
    Currency GetEPF_Employee_Additional() override { return GetCurrency(QStringLiteral("EA")); }
    Currency GetPCB_Additional() override { return GetCurrency(QStringLiteral("PA")); }
    Currency GetRE_Additional_EPF() override { return GetCurrency(QStringLiteral("AF")); }
    Currency GetRE_Additional_PCB() override { return GetCurrency(QStringLiteral("AP")); }
    Currency GetTaxable_Compensation() override { return GetCurrency(QStringLiteral("RC")); }
    Currency GetTax_Benefit() override { return GetCurrency(QStringLiteral("TB")); }
    Currency GetTax_Deduction() override { return GetCurrency(QStringLiteral("TD")); }
    Currency GetTax_Exempted_Allowance() override { return GetCurrency(QStringLiteral("TX")); }
    Currency GetTax_Exempted_Compensation() override { return GetCurrency(QStringLiteral("XC")); }
    Currency GetZakat() override { return GetCurrency(QStringLiteral("ZA")); }
    void SetCompensation(Currency value) override { SetCurrency(QStringLiteral("CP"), value); }
    void SetEPF_Employee_Additional(Currency value) override { SetCurrency(QStringLiteral("EA"), value); }
    void SetPCB_Additional(Currency value) override { SetCurrency(QStringLiteral("PA"), value); }
    void SetRE_Additional_EPF(Currency value) override { SetCurrency(QStringLiteral("AF"), value); }
    void SetRE_Additional_PCB(Currency value) override { SetCurrency(QStringLiteral("AP"), value); }
    void SetTaxable_Compensation(Currency value) override { SetCurrency(QStringLiteral("RC"), value); }
    void SetTax_Benefit(Currency value) override { SetCurrency(QStringLiteral("TB"), value); }
    void SetTax_Deduction(Currency value) override { SetCurrency(QStringLiteral("TD"), value); }
    void SetTax_Exempted_Allowance(Currency value) override { SetCurrency(QStringLiteral("TX"), value); }
    void SetTax_Exempted_Compensation(Currency value) override { SetCurrency(QStringLiteral("XC"), value); }
    void SetZakat(Currency value) override { SetCurrency(QStringLiteral("ZA"), value); }
    // Benefits in kind, tax reliefs and compensation besides the generic kinds.
    IPI_FactoryPtr NewPI_Factory() override;

protected:
    // The generic information, the fixed tax benefits, then the six
    // year-to-date and to-date tax details through the pay year's factory.
    void DoLoadInfo(const IMY_PayrollPtr& payroll) override;
};

class TBO_PS_2009 : public TBO_PS_2009Base, public virtual IBO_PS_2009 {
public:
    using TBO_PS_2009Base::TBO_PS_2009Base;
    Currency GetEPF_Employee_Bonus() override { return GetCurrency(QStringLiteral("EB")); }
    Currency GetEPF_Employee_Director() override { return GetCurrency(QStringLiteral("ED")); }
    Currency GetPCB_Bonus() override { return GetCurrency(QStringLiteral("PB")); }
    Currency GetPCB_Director() override { return GetCurrency(QStringLiteral("PD")); }
    void SetEPF_Employee_Bonus(Currency value) override { SetCurrency(QStringLiteral("EB"), value); }
    void SetEPF_Employee_Director(Currency value) override { SetCurrency(QStringLiteral("ED"), value); }
    void SetPCB_Bonus(Currency value) override { SetCurrency(QStringLiteral("PB"), value); }
    void SetPCB_Director(Currency value) override { SetCurrency(QStringLiteral("PD"), value); }
    ILoad_PI_FactoryPtr NewLoad_PI_Factory() override;

protected:
    void CreateRules(IRules& rules) override;
};

// The information row of 2009 and after: the flags of the statutory totals
// the user typed (the calculator keeps those and clears the flags of what it
// recomputes).
class TBO_PSD_Info_2009 : public TBO_PSD_Info, public virtual IBO_PSD_Info_2009 {
public:
    using TBO_PSD_Info::TBO_PSD_Info;
    bool GetOverrideEA() override { return GetBoolean(QStringLiteral("OverrideEA")); }
    bool GetOverrideER() override { return GetBoolean(QStringLiteral("OverrideER")); }
    bool GetOverrideEW() override { return GetBoolean(QStringLiteral("OverrideEW")); }
    bool GetOverrideIE() override { return GetBoolean(QStringLiteral("OverrideIE")); }
    bool GetOverrideIR() override { return GetBoolean(QStringLiteral("OverrideIR")); }
    bool GetOverridePA() override { return GetBoolean(QStringLiteral("OverridePA")); }
    bool GetOverridePC() override { return GetBoolean(QStringLiteral("OverridePC")); }
    bool GetOverrideSE() override { return GetBoolean(QStringLiteral("OverrideSE")); }
    bool GetOverrideSR() override { return GetBoolean(QStringLiteral("OverrideSR")); }
    void SetOverrideEA(bool value) override { SetBoolean(QStringLiteral("OverrideEA"), value); }
    void SetOverrideER(bool value) override { SetBoolean(QStringLiteral("OverrideER"), value); }
    void SetOverrideEW(bool value) override { SetBoolean(QStringLiteral("OverrideEW"), value); }
    void SetOverrideIE(bool value) override { SetBoolean(QStringLiteral("OverrideIE"), value); }
    void SetOverrideIR(bool value) override { SetBoolean(QStringLiteral("OverrideIR"), value); }
    void SetOverridePA(bool value) override { SetBoolean(QStringLiteral("OverridePA"), value); }
    void SetOverridePC(bool value) override { SetBoolean(QStringLiteral("OverridePC"), value); }
    void SetOverrideSE(bool value) override { SetBoolean(QStringLiteral("OverrideSE"), value); }
    void SetOverrideSR(bool value) override { SetBoolean(QStringLiteral("OverrideSR"), value); }
};

// The information details of 2009 and after: plain objects over their rows.
class TBO_PSD_FixedTB : public TBO, public virtual IBO_PSD_FixedTB {
public:
    using TBO::TBO;
};
class TBO_PSD_YTD_Tax : public TBO, public virtual IBO_PSD_YTD_Tax {
public:
    using TBO::TBO;
};
class TBO_PSD_YTD_Tax_Deduction : public TBO, public virtual IBO_PSD_YTD_Tax_Deduction {
public:
    using TBO::TBO;
};
class TBO_PSD_YTD_Opening_Balance : public TBO, public virtual IBO_PSD_YTD_Opening_Balance {
public:
    using TBO::TBO;
};
class TBO_PSD_YTD_Allowance_TaxCode : public TBO, public virtual IBO_PSD_YTD_Allowance_TaxCode {
public:
    using TBO::TBO;
};
class TBO_PSD_ToDate_Allowance_TaxCode : public TBO, public virtual IBO_PSD_ToDate_Allowance_TaxCode {
public:
    using TBO::TBO;
};
class TBO_PSD_ToDate_Remuneration : public TBO {
public:
    using TBO::TBO;
};
