#pragma once
// The Malaysian payroll of every statute year from 2009, and the enumerators
// of its bases: the normal EPF base, the additional EPF and PCB bases of one
// pay year, zakat deductions and tax-coded allowances.

#include "Payroll.MY.Enumerator.h"
#include "Payroll.MY.h"

class TTaxDeductionItems;

// The items of the normal EPF base: they have and contribute to EPF and do
// not contribute to additional PCB.
class TEnumerator_HasContrib_EPF_Normal_2009 final : public TEnumerator_HasContrib<TEnumerator_HasContrib_EPF_Normal_2009> {
    using TEnumerator_HasContrib::TEnumerator_HasContrib;
    bool AcceptContrib(const IMY_PayrollItemAttributesPtr& a, const IPayrollItemPtr& item) const override;
};

// The items of a base that belong to one pay year (same-year mode) or are
// arrears of earlier pay years (arrear mode): the item test of the base first,
// then the pay-year test of the rule version.
class TEnumerator_HasContrib_SameYear : public TEnumerator_PayrollItem {
public:
    TEnumerator_HasContrib_SameYear(IPayrollItemsPtr items, int payYear, bool sameYear)
        : TEnumerator_PayrollItem(std::move(items))
        , FPayYear(payYear)
        , FSameYear(sameYear)
    {
    }

protected:
    bool Accepts(const IPayrollItemPtr& item) override;
    virtual bool AcceptItem(const IMY_PayrollItemAttributesPtr& attributes) const = 0;
    virtual bool AcceptPayYear(const IPayrollItemPtr& item) const = 0;

    int FPayYear;
    bool FSameYear;
};

// Pay years up to 2015: an arrear of another pay year (a bonus or director's
// fee marked as arrear) is kept apart from the pay year's own remuneration.
class TEnumerator_HasContrib_SameYear_2009 : public TEnumerator_HasContrib_SameYear {
public:
    using TEnumerator_HasContrib_SameYear::TEnumerator_HasContrib_SameYear;

protected:
    bool AcceptPayYear(const IPayrollItemPtr& item) const override;
};

// From pay year 2016 every item counts as the pay year's own.
class TEnumerator_HasContrib_SameYear_2016 : public TEnumerator_HasContrib_SameYear {
public:
    using TEnumerator_HasContrib_SameYear::TEnumerator_HasContrib_SameYear;

protected:
    bool AcceptPayYear(const IPayrollItemPtr&) const override { return FSameYear; }
};

// Item tests of the same-year family.
struct TSameYearTest_EPF_Additional {
    static bool Accept(const IMY_PayrollItemAttributesPtr& a)
    {
        return a->GetHasEPF() && a->GetContribToEPF() && a->GetContribToPCB_Additional();
    }
};
struct TSameYearTest_PCB_Additional {
    static bool Accept(const IMY_PayrollItemAttributesPtr& a) { return a->GetHasPCB_Additional() && a->GetContribToPCB_Additional(); }
};

// A same-year enumerator C of the rule version Base with the item test Test.
template <class C, class Base, class Test>
class TEnumerator_HasContrib_SameYearOf : public TEnumerator_Cloneable<C, Base> {
public:
    using TEnumerator_Cloneable<C, Base>::TEnumerator_Cloneable;
    static IPayrollItemEnumerablePtr Enumerable(const IPayrollItemsPtr& items, int payYear, bool sameYear)
    {
        return std::make_shared<C>(items, payYear, sameYear);
    }

protected:
    bool AcceptItem(const IMY_PayrollItemAttributesPtr& a) const override { return Test::Accept(a); }
};

class TEnumerator_HasContrib_SameYear_EPF_Additional_2009 final
    : public TEnumerator_HasContrib_SameYearOf<TEnumerator_HasContrib_SameYear_EPF_Additional_2009, TEnumerator_HasContrib_SameYear_2009,
          TSameYearTest_EPF_Additional> {
    using TEnumerator_HasContrib_SameYearOf::TEnumerator_HasContrib_SameYearOf;
};
class TEnumerator_HasContrib_SameYear_EPF_Additional_2016 final
    : public TEnumerator_HasContrib_SameYearOf<TEnumerator_HasContrib_SameYear_EPF_Additional_2016, TEnumerator_HasContrib_SameYear_2016,
          TSameYearTest_EPF_Additional> {
    using TEnumerator_HasContrib_SameYearOf::TEnumerator_HasContrib_SameYearOf;
};
class TEnumerator_HasContrib_SameYear_PCB_Additional_2009 final
    : public TEnumerator_HasContrib_SameYearOf<TEnumerator_HasContrib_SameYear_PCB_Additional_2009, TEnumerator_HasContrib_SameYear_2009,
          TSameYearTest_PCB_Additional> {
    using TEnumerator_HasContrib_SameYearOf::TEnumerator_HasContrib_SameYearOf;
};
class TEnumerator_HasContrib_SameYear_PCB_Additional_2016 final
    : public TEnumerator_HasContrib_SameYearOf<TEnumerator_HasContrib_SameYear_PCB_Additional_2016, TEnumerator_HasContrib_SameYear_2016,
          TSameYearTest_PCB_Additional> {
    using TEnumerator_HasContrib_SameYearOf::TEnumerator_HasContrib_SameYearOf;
};

// The same-year enumerators by pay year: the 2016 rule from pay year 2016, the
// 2009 rule before.
class TEnumerable_HasContrib_SameYear_EPF_Additional {
public:
    static IPayrollItemEnumerablePtr New(const IPayrollItemsPtr& items, int payYear, bool sameYear);
};
class TEnumerable_HasContrib_SameYear_PCB_Additional {
public:
    static IPayrollItemEnumerablePtr New(const IPayrollItemsPtr& items, int payYear, bool sameYear);
};

// Deductions of the zakat type, whatever their code.
class TEnumerator_HasContrib_Zakat final : public TEnumerator_PayrollItemOf<TEnumerator_HasContrib_Zakat> {
    using TEnumerator_PayrollItemOf::TEnumerator_PayrollItemOf;
    bool Accepts(const IPayrollItemPtr& item) override;
};

// Allowances with a tax code, then the class's test of their attributes.
class TEnumerator_Allowance_TaxCode : public TEnumerator_PayrollItems<IPI_AllowancePtr> {
public:
    using TEnumerator_PayrollItems::TEnumerator_PayrollItems;

protected:
    bool Accepts(const IPayrollItemPtr& item) override;
    IPI_AllowancePtr CurrentOf(const IPayrollItemPtr& item) const override { return IntfCast<IPI_Allowance>(item); }
    virtual bool AcceptItem(const IMY_PayrollItemAttributesPtr& attributes) const = 0;
};

// A tax-coded allowance enumerator C.
template <class C>
class TEnumerator_Allowance_TaxCodeOf : public TEnumerator_Cloneable<C, TEnumerator_Allowance_TaxCode> {
public:
    using TEnumerator_Cloneable<C, TEnumerator_Allowance_TaxCode>::TEnumerator_Cloneable;
    static IEnumerablePtr<IPI_AllowancePtr> Enumerable(const IPayrollItemsPtr& items) { return std::make_shared<C>(items); }
};

// Those that contribute to normal PCB.
class TEnumerator_Allowance_TaxCode_Normal final : public TEnumerator_Allowance_TaxCodeOf<TEnumerator_Allowance_TaxCode_Normal> {
    using TEnumerator_Allowance_TaxCodeOf::TEnumerator_Allowance_TaxCodeOf;
    bool AcceptItem(const IMY_PayrollItemAttributesPtr& a) const override { return a && a->GetContribToPCB_Normal(); }
};
// Those that contribute to additional PCB.
class TEnumerator_Allowance_TaxCode_Additional final : public TEnumerator_Allowance_TaxCodeOf<TEnumerator_Allowance_TaxCode_Additional> {
    using TEnumerator_Allowance_TaxCodeOf::TEnumerator_Allowance_TaxCodeOf;
    bool AcceptItem(const IMY_PayrollItemAttributesPtr& a) const override { return a && a->GetContribToPCB_Additional(); }
};
// Every tax-coded allowance, whatever its attributes.
class TEnumerator_Allowance_TaxCode_Bug5434 final : public TEnumerator_Allowance_TaxCodeOf<TEnumerator_Allowance_TaxCode_Bug5434> {
    using TEnumerator_Allowance_TaxCodeOf::TEnumerator_Allowance_TaxCodeOf;
    bool AcceptItem(const IMY_PayrollItemAttributesPtr&) const override { return true; }
};

class TMY_Payroll_2009 : public TMY_Payroll, public virtual IMY_Payroll_2009 {
public:
    TMY_Payroll_2009(IPayrollAttributePtr attribute, IPayrollFrequencyItemPtr frequency);
    static IMY_Payroll_2009Ptr New(const IPayrollAttributePtr& attribute, const IPayrollFrequencyItemPtr& frequency);

    // The item list's deductions plus the employee's EPF, SOCSO, normal and
    // additional PCB, EIS and the PCB on bonuses and director's fees.
    Currency GetGrossDeduct() const override;

    // ---- IMY_Payroll ----
    Currency GetRE_Normal_PCB() const override;
    IValueCurrencyPtr GetToDate_RE_EPF() const override;
    Currency GetRE_EPF() const override { return GetRE_Normal_EPF() + GetRE_Additional_EPF(); }
    IPayrollItemEnumerablePtr GetItems_RE_Normal_EPF() const override;

    // ---- IMY_Payroll_2009 ----
    ITaxItemsPtr GetCurrentMonth_Prev_Allowance_TaxCode_Additional() const override { return FCurrentMonth_Prev_Allowance_TaxCode_Additional; }
    ITaxItemsPtr GetCurrentMonth_Prev_Allowance_TaxCode_Normal() const override { return FCurrentMonth_Prev_Allowance_TaxCode_Normal; }
    std::shared_ptr<TTaxDeductionItems> GetCurrentMonth_Prev_Auto_TaxDeduction() const override { return FCurrentMonth_Prev_Auto_TaxDeduction; }
    IPI_EPF_AdditionalPtr GetEPF_Employee_Additional() const override { return FEPF_Employee_Additional; }
    IPI_PCB_AdditionalPtr GetPCB_Additional() const override { return FPCB_Additional; }
    IXMLStdTypePtr GetSTDInfo() const override { return FSTDInfo; }
    IValueCurrencyPtr GetToDate_RE_Additional_EPF() const override { return FToDate_RE_Additional_EPF; }
    IValueCurrencyPtr GetToDate_RE_Additional_PCB() const override { return FToDate_RE_Additional_PCB; }
    ITaxItemsPtr GetYTD_Tax_Deduction() const override { return FYTD_Tax_Deduction; }
    IValueCurrencyPtr GetYTD_EPF_Additional() const override { return FYTD_EPF_Additional; }
    IValueCurrencyPtr GetYTD_EPF_Normal() const override { return FYTD_EPF_Normal; }
    IValueCurrencyPtr GetYTD_PCB_Normal() const override { return FYTD_PCB_Normal; }
    IValueCurrencyPtr GetYTD_PCB_Additional() const override { return FYTD_PCB_Additional; }
    IValueCurrencyPtr GetYTD_Remuneration_Additional() const override { return FYTD_Remuneration_Additional; }
    IValueCurrencyPtr GetYTD_Remuneration_Normal() const override { return FYTD_Remuneration_Normal; }
    ITaxItemsPtr GetCurrentMonth_Prev_Tax_Deduction() const override { return FCurrentMonth_Prev_Tax_Deduction; }
    ITaxItemsPtr GetCurrentMonth_Prev_Tax_Deduction_Levy() const override { return FCurrentMonth_Prev_Tax_Deduction_Levy; }
    Currency GetSameYear_Bonus() const override;
    Currency GetSameYear_Commission() const override;
    Currency GetSameYear_Taxable_Compensation() const override;
    Currency GetSameYear_Director() const override;
    Currency GetTotal_Tax_Exempted_Compensation() const override;
    IPayrollItemsPtr GetEPF_Employee_Bonus() const override { return FEPF_Employee_Bonus; }
    IPayrollItemsPtr GetEPF_Employee_Director() const override { return FEPF_Employee_Director; }
    IPI_ZakatPtr GetZakat() const override { return FZakat; }
    IPayrollItemsPtr GetPCB_Bonus() const override { return FPCB_Bonus; }
    IPayrollItemsPtr GetPCB_Director() const override { return FPCB_Director; }
    IValueCurrencyPtr GetTaxable_Compensation() const override { return FTaxable_Compensation; }
    IPI_Tax_Exempted_AllowancePtr GetTax_Exempted_Allowance() const override { return FTax_Exempted_Allowance; }
    IPI_Tax_Exempted_CompensationPtr GetTax_Exempted_Compensation() const override { return FTax_Exempted_Compensation; }
    IPayrollItemsPtr GetToDate_Remuneration() const override { return FToDate_Remuneration; }
    IValueCurrencyPtr GetToDate_Taxable_Compensation() const override { return FToDate_Taxable_Compensation; }
    ITaxItemsPtr GetYTD_Allowance_TaxCode() const override { return FYTD_Allowance_TaxCode; }
    IValueCurrencyPtr GetYTD_Zakat() const override { return FYTD_Zakat; }
    ITaxItemsPtr GetYTD_Tax_Deduction_Levy() const override { return FYTD_Tax_Deduction_Levy; }
    IValueCurrencyPtr GetYTD_Tax_Exempted() const override { return FYTD_Tax_Exempted; }
    IValueCurrencyPtr GetYTD_Tax_Exempted_Compensation() const override { return FYTD_Tax_Exempted_Compensation; }
    Currency GetRE_Additional_EPF() const override;
    // The run's pay year comes from the frequency item, which must be set.
    Currency GetRE_Additional_PCB() const override;
    void SetSTDInfo(const IXMLStdTypePtr& info) override { FSTDInfo = info; }

protected:
    // The run's pay year (the frequency item's).
    int PayYear() const;
    // This run's and the month's earlier runs' items of a kind that belong to
    // the pay year.
    Currency SameYearOf(const TIntfId& kind) const;

private:
    IPI_EPF_AdditionalPtr FEPF_Employee_Additional;
    IPayrollItemsPtr FEPF_Employee_Bonus;
    IPayrollItemsPtr FEPF_Employee_Director;
    IPI_PCB_AdditionalPtr FPCB_Additional;
    IPayrollItemsPtr FPCB_Bonus;
    IPayrollItemsPtr FPCB_Director;
    IPI_ZakatPtr FZakat;
    IPI_Tax_Exempted_AllowancePtr FTax_Exempted_Allowance;
    IValueCurrencyPtr FToDate_RE_Additional_EPF;
    IValueCurrencyPtr FToDate_RE_Additional_PCB;
    IValueCurrencyPtr FYTD_Remuneration_Normal;
    IValueCurrencyPtr FYTD_Remuneration_Additional;
    IValueCurrencyPtr FYTD_EPF_Normal;
    IValueCurrencyPtr FYTD_EPF_Additional;
    IValueCurrencyPtr FYTD_PCB_Normal;
    IValueCurrencyPtr FYTD_PCB_Additional;
    IValueCurrencyPtr FYTD_Zakat;
    IValueCurrencyPtr FYTD_Tax_Exempted;
    ITaxItemsPtr FCurrentMonth_Prev_Allowance_TaxCode_Additional;
    ITaxItemsPtr FCurrentMonth_Prev_Allowance_TaxCode_Normal;
    ITaxItemsPtr FCurrentMonth_Prev_Tax_Deduction;
    ITaxItemsPtr FCurrentMonth_Prev_Tax_Deduction_Levy;
    ITaxItemsPtr FYTD_Allowance_TaxCode;
    ITaxItemsPtr FYTD_Tax_Deduction;
    ITaxItemsPtr FYTD_Tax_Deduction_Levy;
    std::shared_ptr<TTaxDeductionItems> FCurrentMonth_Prev_Auto_TaxDeduction;
    IPayrollItemsPtr FToDate_Remuneration;
    IPI_Tax_Exempted_CompensationPtr FTax_Exempted_Compensation;
    IValueCurrencyPtr FYTD_Tax_Exempted_Compensation;
    IValueCurrencyPtr FTaxable_Compensation;
    IValueCurrencyPtr FToDate_Taxable_Compensation;
    IXMLStdTypePtr FSTDInfo;
};
