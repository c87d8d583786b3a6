#pragma once
// The monthly tax deduction by the two older methods of the tax authority,
// used by every statute year from 2009: the schedule method, where the
// deduction on the month's normal remuneration is read from the PCB schedule
// and only additional remuneration goes through the yearly formula, and the
// formula method, where the normal deduction is a twelfth of the year's tax.

#include "Payroll.MY.STD.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.MY.Tax.Params.h"

class TSTDScheduleCalculator_2009 : public TMY_STDCalculator, public virtual ISTDScheduleCalculator {
public:
    TSTDScheduleCalculator_2009(int stdYear, IPayroll_MY_TaxParamsPtr taxParams);

    // Both take the month (1..12, else an assertion fails before anything is
    // computed), the marital status ("M" in any case is married), the tax
    // category, the disabled flags, the children, then Y, K (normal
    // remuneration and EPF of the earlier months), Y1, K1 (this month's),
    // Yt1, Kt1 (additional of the earlier months), Yt, Kt (this month's), Z
    // (earlier zakat), X (earlier deductions), the month's zakat and levy;
    // each answers a new worksheet.
    IXMLStdTypePtr CalcTableFormula(int month, const QString& maritalStatus, TMYTaxCategory taxCategory, bool disabled,
        bool spouseDisabled, Currency children, Currency Y, Currency K, Currency Y1, Currency K1, Currency Yt1, Currency Kt1,
        Currency Yt, Currency Kt, Currency Z, Currency X, Currency zakat, Currency levy) override;
    IXMLStdTypePtr CalcFormula(int month, const QString& maritalStatus, TMYTaxCategory taxCategory, bool disabled,
        bool spouseDisabled, Currency children, Currency Y, Currency K, Currency Y1, Currency K1, Currency Yt1, Currency Kt1,
        Currency Yt, Currency Kt, Currency Z, Currency X, Currency zakat, Currency levy) override;

    // The spouse-disabled flag that counts: a married employee outside
    // category 1 whose spouse is disabled.
    static bool SpouseDisabledApplies(const QString& maritalStatus, TMYTaxCategory taxCategory, bool spouseDisabled);

private:
    int FStdYear;
    IPayroll_MY_TaxParamsPtr FTaxParam;
};
