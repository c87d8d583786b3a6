#pragma once
// The Malaysian payroll: the run's recorded remuneration, the payroll with
// its statutory items and bases, and the extensions of the 2009 and the
// 2008 statute years.

#include "Payroll.Intf.MY.Items.h"

class IXMLStdType;
class ITaxItems;
class TTaxDeductionItems;
using IXMLStdTypePtr = std::shared_ptr<IXMLStdType>;
using ITaxItemsPtr = std::shared_ptr<ITaxItems>;

// The normal EPF and PCB remuneration recorded for the run.
class IMY_PayrollInfo : public virtual IPayrollInfo {
public:
    virtual Currency GetRE_Normal_EPF() const = 0;
    virtual Currency GetRE_Normal_PCB() const = 0;
    virtual void SetRE_Normal_EPF(Currency value) = 0;
    virtual void SetRE_Normal_PCB(Currency value) = 0;
};
using IMY_PayrollInfoPtr = std::shared_ptr<IMY_PayrollInfo>;

// The Malaysian payroll. A remuneration base (GetRE_*) is the sum of the
// signed values of the payroll's items that enter that base; the statutory
// items are the payroll's own (not members of its item list), created with
// value 0 and filled by the calculators; to-date values are what earlier runs
// of the same pay month recorded.
class IMY_Payroll : public virtual IPayroll {
public:
    virtual Currency GetRE_Normal_EPF() const = 0;
    virtual Currency GetRE_OT() const = 0;
    virtual IPI_EISPtr GetEIS_Employee() const = 0;
    virtual IPI_EISPtr GetEIS_Employer() const = 0;
    virtual Currency GetRE_Wages_SOCSO() const = 0;
    virtual Currency GetRE_Normal_PCB() const = 0;
    virtual IPI_EPFPtr GetEPF_Employee() const = 0;
    virtual IPI_EPF_NormalPtr GetEPF_Employee_Normal() const = 0;
    virtual IPI_EPFPtr GetEPF_Employer() const = 0;
    virtual IPI_SOCSOPtr GetSOCSO_Employee() const = 0;
    virtual IPI_SOCSOPtr GetSOCSO_Employer() const = 0;
    virtual IPI_PCB_NormalPtr GetPCB_Normal() const = 0;
    virtual IValueCurrencyPtr GetToDate_RE_EIS() const = 0;
    virtual IValueCurrencyPtr GetToDate_RE_Normal_EPF() const = 0;
    // A new value object each call: changing it does not change the payroll.
    virtual IValueCurrencyPtr GetToDate_RE_EPF() const = 0;
    virtual IValueCurrencyPtr GetToDate_RE_Wages_SOCSO() const = 0;
    virtual IValueCurrencyPtr GetToDate_RE_Normal_PCB() const = 0;
    virtual Currency GetRE_EIS() const = 0;
    virtual Currency GetRE_EPF() const = 0;
    virtual Currency GetRE_HRDF() const = 0;
    // The items of the normal EPF base.
    virtual IEnumerablePtr<IPayrollItemPtr> GetItems_RE_Normal_EPF() const = 0;
};
using IMY_PayrollPtr = std::shared_ptr<IMY_Payroll>;

// The payroll of every statute year from 2009.
class IMY_Payroll_2009 : public virtual IMY_Payroll {
public:
    virtual ITaxItemsPtr GetCurrentMonth_Prev_Allowance_TaxCode_Additional() const = 0;
    virtual ITaxItemsPtr GetCurrentMonth_Prev_Allowance_TaxCode_Normal() const = 0;
    // Owned by the payroll.
    virtual std::shared_ptr<TTaxDeductionItems> GetCurrentMonth_Prev_Auto_TaxDeduction() const = 0;
    virtual IPI_EPF_AdditionalPtr GetEPF_Employee_Additional() const = 0;
    virtual IPI_PCB_AdditionalPtr GetPCB_Additional() const = 0;
    // The monthly-tax-deduction worksheet of the run; nothing until set.
    virtual IXMLStdTypePtr GetSTDInfo() const = 0;
    virtual IValueCurrencyPtr GetToDate_RE_Additional_EPF() const = 0;
    virtual IValueCurrencyPtr GetToDate_RE_Additional_PCB() const = 0;
    virtual ITaxItemsPtr GetYTD_Tax_Deduction() const = 0;
    virtual IValueCurrencyPtr GetYTD_EPF_Additional() const = 0;
    virtual IValueCurrencyPtr GetYTD_EPF_Normal() const = 0;
    virtual IValueCurrencyPtr GetYTD_PCB_Normal() const = 0;
    virtual IValueCurrencyPtr GetYTD_PCB_Additional() const = 0;
    virtual IValueCurrencyPtr GetYTD_Remuneration_Additional() const = 0;
    virtual IValueCurrencyPtr GetYTD_Remuneration_Normal() const = 0;
    virtual ITaxItemsPtr GetCurrentMonth_Prev_Tax_Deduction() const = 0;
    virtual ITaxItemsPtr GetCurrentMonth_Prev_Tax_Deduction_Levy() const = 0;
    // The month's amount of a kind that belongs to the pay year: this run plus
    // the earlier runs of the month, additional-PCB items only.
    virtual Currency GetSameYear_Bonus() const = 0;
    virtual Currency GetSameYear_Commission() const = 0;
    virtual Currency GetSameYear_Taxable_Compensation() const = 0;
    virtual Currency GetSameYear_Director() const = 0;
    virtual Currency GetTotal_Tax_Exempted_Compensation() const = 0;
    virtual IPayrollItemsPtr GetEPF_Employee_Bonus() const = 0;
    virtual IPayrollItemsPtr GetEPF_Employee_Director() const = 0;
    virtual IPI_ZakatPtr GetZakat() const = 0;
    virtual IPayrollItemsPtr GetPCB_Bonus() const = 0;
    virtual IPayrollItemsPtr GetPCB_Director() const = 0;
    virtual IValueCurrencyPtr GetTaxable_Compensation() const = 0;
    virtual IPI_Tax_Exempted_AllowancePtr GetTax_Exempted_Allowance() const = 0;
    virtual IPI_Tax_Exempted_CompensationPtr GetTax_Exempted_Compensation() const = 0;
    // Items posted in earlier runs of the same pay month.
    virtual IPayrollItemsPtr GetToDate_Remuneration() const = 0;
    virtual IValueCurrencyPtr GetToDate_Taxable_Compensation() const = 0;
    virtual ITaxItemsPtr GetYTD_Allowance_TaxCode() const = 0;
    virtual IValueCurrencyPtr GetYTD_Zakat() const = 0;
    virtual ITaxItemsPtr GetYTD_Tax_Deduction_Levy() const = 0;
    virtual IValueCurrencyPtr GetYTD_Tax_Exempted() const = 0;
    virtual IValueCurrencyPtr GetYTD_Tax_Exempted_Compensation() const = 0;
    virtual Currency GetRE_Additional_EPF() const = 0;
    virtual Currency GetRE_Additional_PCB() const = 0;
    virtual void SetSTDInfo(const IXMLStdTypePtr& info) = 0;
};
using IMY_Payroll_2009Ptr = std::shared_ptr<IMY_Payroll_2009>;

// The payroll of the 2008 statute year.
class IMY_Payroll_2008 : public virtual IMY_Payroll {
public:
    virtual IPI_EPF_BonusPtr GetEPF_Employee_Bonus() const = 0;
    virtual IPI_EPF_DirectorPtr GetEPF_Employee_Director() const = 0;
    // The signed (negative) sum of the PCB-on-bonus items of the item list.
    virtual Currency GetPCB_Bonus_Value() const = 0;
    virtual Currency GetPCB_Director_Value() const = 0;
    virtual IValueCurrencyPtr GetToDate_RE_Bonus_EPF() const = 0;
    virtual IValueCurrencyPtr GetToDate_RE_Director_EPF() const = 0;
    virtual Currency GetRE_Bonus_EPF() const = 0;
    virtual Currency GetRE_Director_EPF() const = 0;
};
using IMY_Payroll_2008Ptr = std::shared_ptr<IMY_Payroll_2008>;
