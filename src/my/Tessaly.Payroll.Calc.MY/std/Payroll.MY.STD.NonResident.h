#pragma once
// The monthly tax deduction of an employee who is not resident for tax: no
// reliefs and no scale, the year's flat non-resident rate on the month's
// remuneration less its exempt allowances. The worksheet is the residents'
// with every relief and scale element 0. The rule versions 2009 (statute
// years 2009 to 2012) and 2013 (from 2013) differ only in the levy.

#include "Payroll.Intf.MY.TaxItems.h"
#include "Payroll.MY.STD.h"
#include "Payroll.MY.Tax.Params.h"

struct TSTDNonResidentRules {
    // 2009: the month's levy is set off against the normal deduction (and
    // shown on the worksheet); from 2013 the levy plays no part.
    bool LevySetOff;
};

class TSTDCalculator_NonResident : public TMY_STDCalculator, public virtual ISTDCalculator_NonResident {
public:
    TSTDCalculator_NonResident(int year, IPayroll_MY_TaxParamsPtr taxParams, ITaxItemsProcessorPtr allowanceProcessor);

    // A month outside 1..12 fails the version's assertion before anything is
    // computed. Any allowance list may be absent and counts as empty.
    void Calculate(int month, const ITaxItemsPtr& accAllowances, Currency remuneration, Currency addRemuneration, Currency levy,
        const ITaxItemsPtr& allowances, const ITaxItemsPtr& addAllowances, IXMLStdTypePtr& worksheet) final;

    virtual const TSTDNonResidentRules& Rules() const = 0;

protected:
    virtual void CheckMonth(int month) const = 0;

private:
    IPayroll_MY_TaxParamsPtr FTaxParams;
    int FYear;
    ITaxItemsProcessorPtr FAllowanceProcessor;
};
