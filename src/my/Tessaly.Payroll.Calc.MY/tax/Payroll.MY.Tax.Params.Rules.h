/*
 * Splits the tax parameters into one common set of getters and one row of numbers per version. A
 * call through the interface lands in the base class, which asks the concrete class for its row by
 * the virtual Values() and picks a field, after looking at a flag where the getter takes one. The
 * classes add no fields of their own, so getters may be called in any order and two objects of one
 * version answer alike.
 */
#pragma once
// The tax parameters of the statute years, one class per rule version named
// after its first year. Every getter answers a constant of the version.

#include "Payroll.MY.Tax.Params.h"

// The constants of one version.
struct TTaxParamValues {
    // The field order is part of the contract: the version rows are brace-initialised by position,
    // so a field moved or inserted here shifts the numbers of every row.
    Currency ChildRelief;
    // A fraction, not a percentage: 0.26 is 26 %.
    Currency ScheduleExcessRate;
    Currency CompensationExemption;
    Currency IndividualRelief;
    Currency EPFReliefYearly;
    Currency DisabledRelief;
    Currency DisabledSpouseRelief;
    Currency SpouseRelief;
    Currency NonResidentRate;
    Currency MinimumSTD;
    Currency MinimumNetSTD;
};

class TPayroll_MY_TaxParams : public TInterfacedObjectEx, public virtual IPayroll_MY_TaxParams {
public:
    Currency GetChildRelief() const override { return Values().ChildRelief; }
    Currency GetScheduleExcessRate() const override { return Values().ScheduleExcessRate; }
    Currency GetCompensationExemption() const override { return Values().CompensationExemption; }
    Currency GetIndividualRelief() const override { return Values().IndividualRelief; }
    // Derived from the yearly cap, so the two cannot drift apart when a row changes.
    Currency GetEPFReliefMonthly() const override;
    Currency GetEPFReliefYearly() const override { return Values().EPFReliefYearly; }
    Currency GetDisabledRelief(bool disabled) const override { return disabled ? Values().DisabledRelief : Currency(); }
    Currency GetDisabledSpouseRelief(bool spouseDisabled) const override
    {
        return spouseDisabled ? Values().DisabledSpouseRelief : Currency();
    }
    // The flag works the other way round from the two disabled reliefs: true takes the relief
    // away, false grants it.
    Currency GetSpouseRelief(bool noSpouseRelief) const override { return noSpouseRelief ? Currency() : Values().SpouseRelief; }
    Currency GetNonResidentRate() const override { return Values().NonResidentRate; }
    Currency GetMinimumSTD() const override { return Values().MinimumSTD; }
    Currency GetMinimumNetSTD() const override { return Values().MinimumNetSTD; }

protected:
    // Returned by reference and read after the call, so an override has to hand out a row that
    // outlives it, as the static rows do.
    virtual const TTaxParamValues& Values() const = 0;
};

// The override is private in the final classes; the getters still reach it, because access is
// checked against the base declaration.
class TPayroll_MY_TaxParams_2009 final : public TPayroll_MY_TaxParams { const TTaxParamValues& Values() const override; };
class TPayroll_MY_TaxParams_2010 final : public TPayroll_MY_TaxParams { const TTaxParamValues& Values() const override; };
class TPayroll_MY_TaxParams_2014 final : public TPayroll_MY_TaxParams { const TTaxParamValues& Values() const override; };
class TPayroll_MY_TaxParams_2015 final : public TPayroll_MY_TaxParams { const TTaxParamValues& Values() const override; };
class TPayroll_MY_TaxParams_2016 final : public TPayroll_MY_TaxParams { const TTaxParamValues& Values() const override; };
class TPayroll_MY_TaxParams_2019 final : public TPayroll_MY_TaxParams { const TTaxParamValues& Values() const override; };
class TPayroll_MY_TaxParams_2020 final : public TPayroll_MY_TaxParams { const TTaxParamValues& Values() const override; };
class TPayroll_MY_TaxParams_2021 final : public TPayroll_MY_TaxParams { const TTaxParamValues& Values() const override; };
class TPayroll_MY_TaxParams_2022 final : public TPayroll_MY_TaxParams { const TTaxParamValues& Values() const override; };
