#pragma once
// The pay-sheet calculators of the Malaysian statute eras. Each recomputes,
// in memory, the statutory amounts of one employee's edited pay sheet by
// letting the visitors of the pay year's statute-year factory run over the
// sheet's payroll, keeps the amounts the user typed (the override flags of
// the information row) unless the sheet is dirty, and writes the results back
// into the main record and the rows they belong to. Nothing reaches the
// database until the sheet is saved.
//
// 2008: everything recomputed, PCB on bonus and director fee of its own.
// 2009 to 2015: override flags, EPF and PCB on bonus and director-fee rows,
// the PCB of earlier pay years. 2016: the SOCSO relief. 2018: EIS and the
// EIS-borne allowance. 2022: the EIS relief too.
//
// A sheet with two borne-allowance rows of one kind, or two "TD.8000" rows of
// one attribute, is refused before anything is computed, so the refusal
// leaves the sheet and its payroll as they were.

#include <functional>
#include <map>

#include "PaySheet.Calculator.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"

// What one era of the 2009 family does beside the common steps.
struct TPaySheetEra2009 {
    // EIS computed; "IE", "IR", "WI" written; their override flags read.
    bool EIS = false;
    // at_EIS borne-allowance rows valued at the employee's EIS.
    bool BorneEIS = false;
    // "TD.8000" rows of attribute 1 (SOCSO) and 2 (EIS) recomputed.
    bool ReliefSOCSO = false;
    bool ReliefEIS = false;
    // PCB of bonuses and fees of earlier pay years; EPF and PCB of the
    // bonus and director-fee rows.
    bool PastYear = false;
};

// The calculators from 2009 on: the common steps, the era's switches.
class TPaySheetCalculator_MY2009Family : public TPaySheetCalculator {
public:
    void CalculateAll(const std::shared_ptr<IBO_PS>& aBO) override;

protected:
    virtual TPaySheetEra2009 Era() const = 0;
    // The statute-year factory of the pay year (the loader's downward walk).
    virtual IPayrollProcessorFactory_MYPtr StatuteYear(int aYear) const;
};

class TPaySheetCalculator_MY2009 : public TPaySheetCalculator_MY2009Family {
protected:
    TPaySheetEra2009 Era() const override;
};

class TPaySheetCalculator_MY2016 : public TPaySheetCalculator_MY2009Family {
protected:
    TPaySheetEra2009 Era() const override;
};

class TPaySheetCalculator_MY2018 : public TPaySheetCalculator_MY2009Family {
protected:
    TPaySheetEra2009 Era() const override;
};

class TPaySheetCalculator_MY2022 : public TPaySheetCalculator_MY2009Family {
protected:
    TPaySheetEra2009 Era() const override;
};

// 2008: no override flags, no zakat, no additional remuneration; PCB on
// bonus and director fee by the year's own visitor.
class TPaySheetCalculator_MY2008 : public TPaySheetCalculator {
public:
    void CalculateAll(const std::shared_ptr<IBO_PS>& aBO) override;

protected:
    virtual IPayrollProcessorFactory_MYPtr StatuteYear(int aYear) const;
};

// Calls each on every row of a pay-sheet detail, then puts the user back
// where he was: on the row he had (found again by its GUID), in edit again
// when he was keying it in or editing it; on the first row when he had none.
// A sheet recalculates while a row is keyed in (the amount of a new bonus or
// director-fee row marks it dirty at once), and a walk left on the first row
// would send the rest of his entries, and the rest of the new row's
// defaults, into that row.
void PaySheetCalcWalkRows(const IBOPtr& rows, const std::function<void()>& each);

// The registration of the five calculators by the first year of their era.
const std::vector<int>& PaySheetCalculatorYears_MY();
