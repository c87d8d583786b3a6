#pragma once
// The computerised monthly tax deduction as the statute years 2009 to 2015
// compute it (rule versions 2009, 2010, 2012 and 2013), and its flat-rate
// siblings of 2012 and 2013 for knowledge workers and returning experts. The
// versions run one computation; what sets each apart from its neighbours is
// a named rule of TSTDComputerisedRules_2009_2013, which each version class
// fixes.

#include "Payroll.Intf.MY.TaxItems.h"
#include "Payroll.MY.STD.h"
#include "Payroll.MY.Tax.Params.h"

struct TSTDComputerisedRules_2009_2013 {
    // The income-tax scale the chargeable income is taxed by.
    enum class TScale { Resident, KnowledgeWorker, ReturnExpert };
    // Which elements the worksheet shows (always in one order).
    enum class TSheet {
        // 2009: no relief lines, no EPF or benefit lines, "D" and "S"
        // include the disabled reliefs, "Kt" as passed.
        Plain,
        // 2010: the relief lines of the earlier months and of this month,
        // "acc.K", "EPF", "VOLA", "BIK", "RIM"; "D" and "S" still include the
        // disabled reliefs and "Kt" is as passed.
        Reliefs,
        // From 2012: also "Du" and "Su" of their own, and "Kt" as admitted
        // within the cap (0 without additional remuneration).
        Full,
    };

    // 2010: deferred annuity ("TD.6300") above the relief's own cap joins
    // the EPF relief within the yearly cap.
    bool DeferredAnnuityInPool;
    // From 2012: an additional deduction below the minimum becomes 0; before,
    // it stands as computed, even when negative.
    bool AdditionalMinimum;
    // Up to 2012 the month's levy is set off against the normal deduction
    // with the zakat; from 2013 only the zakat.
    bool LevySetOff;
    TSheet Sheet;
    TScale Scale;
};

// The computation every version runs, on the four inputs the statute year
// gives each calculator. The month is checked by the version class first.
class TSTDComputerised_2009_2013 {
public:
    TSTDComputerised_2009_2013(int year, IPayroll_MY_TaxParamsPtr taxParams, ITaxItemsProcessorPtr allowanceProcessor,
        TTaxItemsProcessorFactory deductionFactory);

    // Every list may be absent and then counts as empty; none is changed.
    IXMLStdTypePtr Calculate(const TSTDComputerisedRules_2009_2013& rules, int month, const QString& maritalStatus,
        TMYTaxCategory taxCategory, bool disabled, bool spouseDisabled, Currency children, Currency accRemuneration,
        Currency accEPF, Currency remuneration, Currency epf, const ITaxItemsPtr& taxBenefits, Currency addRemuneration,
        Currency addEPF, const ITaxItemsPtr& accAllowances, const ITaxItemsPtr& allowances, const ITaxItemsPtr& addAllowances,
        const ITaxItemsPtr& accDeductions, const ITaxItemsPtr& deductions, Currency accZakat, Currency accSTD, Currency zakat,
        Currency levy) const;

private:
    int FYear;
    IPayroll_MY_TaxParamsPtr FTaxParams;
    ITaxItemsProcessorPtr FAllowanceProcessor;
    TTaxItemsProcessorFactory FDeductionFactory;
};

// The base of the version classes: the calculator interface over the shared
// computation with the version's rules.
class TSTDComputerisedCalculator_2009_2013 : public TMY_STDCalculator, public virtual ISTDComputerisedCalculator {
public:
    TSTDComputerisedCalculator_2009_2013(int year, IPayroll_MY_TaxParamsPtr taxParams, ITaxItemsProcessorPtr allowanceProcessor,
        TTaxItemsProcessorFactory deductionFactory);

    // A month outside 1..12 fails the version's assertion before anything
    // is computed. reserved is not read by these versions.
    IXMLStdTypePtr Calculate(int month, const QString& maritalStatus, TMYTaxCategory taxCategory, bool disabled, bool spouseDisabled,
        Currency children, Currency accRemuneration, Currency accEPF, Currency remuneration, Currency epf,
        const ITaxItemsPtr& taxBenefits, Currency addRemuneration, Currency addEPF, const ITaxItemsPtr& accAllowances,
        const ITaxItemsPtr& allowances, const ITaxItemsPtr& addAllowances, const ITaxItemsPtr& accDeductions,
        const ITaxItemsPtr& deductions, Currency accZakat, Currency accSTD, Currency zakat, Currency levy, Currency reserved) final;

    virtual const TSTDComputerisedRules_2009_2013& Rules() const = 0;

protected:
    virtual void CheckMonth(int month) const = 0;

private:
    TSTDComputerised_2009_2013 FComputation;
};
