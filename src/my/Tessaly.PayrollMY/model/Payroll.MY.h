#pragma once
// The base of the Malaysian payroll objects of the statute years, its
// information object, the item catalog that maps the pay-item type codes
// stored with a pay run to item classes, and the reading of EPF rate texts.

#include "Catalog.h"
#include "Payroll.Core.h"
#include "Payroll.Intf.MY.Payroll.h"

class TMY_PayrollInfo : public TPayrollInfo, public virtual IMY_PayrollInfo {
public:
    Currency GetRE_Normal_EPF() const override { return FRE_Normal_EPF; }
    Currency GetRE_Normal_PCB() const override { return FRE_Normal_PCB; }
    void SetRE_Normal_EPF(Currency value) override { FRE_Normal_EPF = value; }
    void SetRE_Normal_PCB(Currency value) override { FRE_Normal_PCB = value; }

private:
    Currency FRE_Normal_EPF;
    Currency FRE_Normal_PCB;
};

using IPayrollItemCatalog = ICatalog<QString, TPayrollItemClass>;
using IPayrollItemCatalogPtr = std::shared_ptr<IPayrollItemCatalog>;

// The Malaysian payroll: what every statute year keeps (the information
// object, the employee's and employer's statutory items, the to-date bases
// and the bases read off the item list alike). The statute year's class adds
// its own items and says how its EPF and normal PCB bases are made up.
class TMY_Payroll : public TPayroll, public virtual IMY_Payroll {
public:
    // The attribute and the frequency item may be absent (a recalculation
    // creates its payroll so and loads both later).
    TMY_Payroll(IPayrollAttributePtr attribute, IPayrollFrequencyItemPtr frequency);

    IPayrollInfoPtr GetPayrollInfo() const override { return FPayrollInfo; }

    // The item list's deductions plus the employee's EPF, SOCSO and normal PCB.
    Currency GetGrossDeduct() const override;

    // ---- IMY_Payroll ----
    Currency GetRE_Normal_EPF() const override;
    Currency GetRE_OT() const override;
    IPI_EISPtr GetEIS_Employee() const override { return FEIS_Employee; }
    IPI_EISPtr GetEIS_Employer() const override { return FEIS_Employer; }
    Currency GetRE_Wages_SOCSO() const override;
    IPI_EPFPtr GetEPF_Employee() const override { return FEPF_Employee; }
    IPI_EPF_NormalPtr GetEPF_Employee_Normal() const override { return FEPF_Employee_Normal; }
    IPI_EPFPtr GetEPF_Employer() const override { return FEPF_Employer; }
    IPI_SOCSOPtr GetSOCSO_Employee() const override { return FSOCSO_Employee; }
    IPI_SOCSOPtr GetSOCSO_Employer() const override { return FSOCSO_Employer; }
    IPI_PCB_NormalPtr GetPCB_Normal() const override { return FPCB_Normal; }
    IValueCurrencyPtr GetToDate_RE_EIS() const override { return FToDate_RE_EIS; }
    IValueCurrencyPtr GetToDate_RE_Normal_EPF() const override { return FToDate_RE_Normal_EPF; }
    IValueCurrencyPtr GetToDate_RE_Wages_SOCSO() const override { return FToDate_RE_Wages_SOCSO; }
    IValueCurrencyPtr GetToDate_RE_Normal_PCB() const override { return FToDate_RE_Normal_PCB; }
    Currency GetRE_EIS() const override;
    Currency GetRE_HRDF() const override;

    // The 31 pay-item type codes ("WA", "EE", ...) with their classes. Codes
    // are exact; an unknown code is the catalog's EKeyNotFound.
    static IPayrollItemCatalogPtr GetPayrollItemCatalog();

    // Rebuilds a pay item from a stored row: the class of the type code, the
    // absolute amount, then the row's ContribAttr into the item's attributes
    // (when it has any) and its PICode into its code (when it has one).
    static IPayrollItemPtr NewPayrollItem(const QString& piType, Currency amount, int contribAttr, const QString& piCode);

    // An EPF rate as the user types it: nothing for an empty text, a
    // percentage (IValuePercent) for a number followed by "%", otherwise a
    // fixed amount (IValueCurrency), each read by TryReadTypedRate. A
    // malformed number ("10,5" among them) is EConvertError.
    static IValuePtr GetEPFValue(const QString& text);
    // The text GetEPFValue reads back as the same rate: a percentage with
    // its "%" ("13%", "5.5%"), an amount without ("100"); no rate, or a value
    // of another kind, gives an empty text.
    static QString GetEPFText(const IValuePtr& rate);

    // The EPF amount of a rate set on the employee: for a percentage, the
    // contribution of the pay year's EPF calculator at that rate on the amount;
    // for a fixed amount, the share (a percentage) of that amount; otherwise
    // (no rate) 0. A fixed amount needs a share.
    static Currency CalcEPFValue(int payYear, const IValuePtr& rate, Currency amount, const IValuePercentPtr& share);

private:
    IMY_PayrollInfoPtr FPayrollInfo;
    IPI_EISPtr FEIS_Employee;
    IPI_EISPtr FEIS_Employer;
    IPI_EPFPtr FEPF_Employee;
    IPI_EPF_NormalPtr FEPF_Employee_Normal;
    IPI_EPFPtr FEPF_Employer;
    IPI_SOCSOPtr FSOCSO_Employee;
    IPI_SOCSOPtr FSOCSO_Employer;
    IPI_PCB_NormalPtr FPCB_Normal;
    IValueCurrencyPtr FToDate_RE_EIS;
    IValueCurrencyPtr FToDate_RE_Normal_EPF;
    IValueCurrencyPtr FToDate_RE_Wages_SOCSO;
    IValueCurrencyPtr FToDate_RE_Normal_PCB;
};
