#pragma once
// The PCB schedule rule versions: the deduction the printed schedule gives a
// monthly wage for a tax category and a number of children, and the wage
// bands the printed schedule lists. Each version differs from its neighbours
// only in a few named policies (the wage that stands for its band, the
// chargeable income of a band, where the schedule ends and what the excess
// above it costs, the final rounding); the walk through them is shared.

#include "Payroll.Intf.MY.PCB.h"
#include "Payroll.Intf.MY.Tax.h"
#include "Payroll.Intf.h"
#include "Payroll.MY.Tax.Params.h"

class TPCBScheduleCalculator : public TInterfacedObjectEx, public virtual IPCBCalculator {
public:
    int GetCategory() const override { return FCategory; }
    Currency GetChildren() const override { return FChildren; }
    // The monthly EPF the schedule allows at most: 500.00 in every version.
    Currency MaxEPF() const override;
    Currency MinPCB() const override { return Currency(); }
    void SetCategory(int category) override { FCategory = category; }
    void SetChildren(Currency children) override { FChildren = children; }
    Currency ValueOf(Currency unused, Currency wage) override;
    // Above the schedule: the deduction at its top wage plus the excess rate
    // on the rest. Within it: a twelfth of the year's tax on the chargeable
    // income of the wage's band, to four decimals, then the final rounding.
    Currency ValueOf(int category, Currency children, Currency wage) override;

    // The wage that stands for the wage's band.
    virtual Currency CalcContributionWage(Currency wage) const = 0;
    // The year's chargeable income of a band wage.
    virtual Currency CalcChargableIncome(int category, Currency bandWage, Currency children) const = 0;

protected:
    // taxYear: the year whose income-tax scale prices the schedule.
    TPCBScheduleCalculator(int taxYear, int month);

    // Whether the wage lies above the printed schedule, and its top wage.
    virtual bool AboveSchedule(Currency wage, Currency children) const = 0;
    virtual Currency ScheduleMaximum(Currency children) const = 0;
    virtual Currency ExcessRate() const = 0;
    // The month's share of the year's tax, to four decimals.
    virtual Currency MonthlyShare(Currency tax, Currency wage) const;
    virtual Currency FinalRounding(Currency deduction) const = 0;

    IMY_TaxCalculatorPtr GetTaxCalculator();

    int FTaxYear;
    int FMonth;
    int FCategory = 1;
    Currency FChildren;

private:
    IMY_TaxCalculatorPtr FTaxCalculator;
};

// The schedule's roundings.
class TPCBScheduleRounding {
public:
    // To the whole ringgit, half a ringgit up; 0 when that is below minimum.
    static Currency ToRinggit(Currency deduction, Currency minimum);
    // When positive: to the sen (half up), then to the nearest 5 sen (a last
    // digit of 1 or 2 goes down to 0, 3 or 4 up to 5, 6 or 7 down to 5, 8 or
    // 9 up to 10); 0 when that is below minimum or the deduction is not positive.
    static Currency To5Sen(Currency deduction, Currency minimum);
};

// 2008: constant reliefs and the 2008 scale (priced as the year 2004, which
// the loader serves with the 2008 plug-in); 80 % of the share up to 10,000.00;
// the lower end of the RM50 band; whole ringgit, nothing below 20.00.
class TPCBCalculator_2004 final : public TPCBScheduleCalculator {
public:
    explicit TPCBCalculator_2004(int month);
    Currency MinPCB() const override;
    Currency CalcContributionWage(Currency wage) const override;
    // Any category but 1, 2 and 3 is refused ("Invalid PCB Category: %d").
    Currency CalcChargableIncome(int category, Currency bandWage, Currency children) const override;

protected:
    bool AboveSchedule(Currency wage, Currency children) const override;
    Currency ScheduleMaximum(Currency children) const override;
    Currency ExcessRate() const override;
    Currency MonthlyShare(Currency tax, Currency wage) const override;
    Currency FinalRounding(Currency deduction) const override;
};

// The versions from 2009 price a band with the year's reliefs: 12 W - Q K -
// D - S (no child relief in category 1, the spouse relief only in category 2).
class TPCBScheduleCalculator_Params : public TPCBScheduleCalculator {
public:
    Currency CalcChargableIncome(int category, Currency bandWage, Currency children) const override;

protected:
    // year: the statute year, whose scale prices the schedule.
    TPCBScheduleCalculator_Params(int year, IPayroll_MY_TaxParamsPtr taxParams, int month);
    Currency ExcessRate() const override;

    IPayroll_MY_TaxParamsPtr FTaxParams;
};

// 2009 to 2013: the middle of the RM50 band (its lower end plus 24); whole
// ringgit, nothing below 10.00; above 21,000.00 the top rate.
class TPCBCalculator_2009 final : public TPCBScheduleCalculator_Params {
public:
    TPCBCalculator_2009(int year, IPayroll_MY_TaxParamsPtr taxParams, int month);
    Currency CalcContributionWage(Currency wage) const override;

protected:
    bool AboveSchedule(Currency wage, Currency children) const override;
    Currency ScheduleMaximum(Currency children) const override;
    Currency FinalRounding(Currency deduction) const override;
};

// From 2014 a band is 5 ringgit wide and priced at its upper end; the
// deduction goes to the nearest 5 sen, nothing below 1.00. The versions
// differ in where the schedule ends.
class TPCBScheduleCalculator_5Ringgit : public TPCBScheduleCalculator_Params {
public:
    Currency CalcContributionWage(Currency wage) const override;

protected:
    using TPCBScheduleCalculator_Params::TPCBScheduleCalculator_Params;
    Currency FinalRounding(Currency deduction) const override;
};

// Schedule up to 11,070.00.
class TPCBCalculator_2014 final : public TPCBScheduleCalculator_5Ringgit {
public:
    TPCBCalculator_2014(int year, IPayroll_MY_TaxParamsPtr taxParams, int month);

protected:
    bool AboveSchedule(Currency wage, Currency children) const override;
    Currency ScheduleMaximum(Currency children) const override;
};

// Schedule up to 33,335.00.
class TPCBCalculator_2015 final : public TPCBScheduleCalculator_5Ringgit {
public:
    TPCBCalculator_2015(int year, IPayroll_MY_TaxParamsPtr taxParams, int month);

protected:
    bool AboveSchedule(Currency wage, Currency children) const override;
    Currency ScheduleMaximum(Currency children) const override;
};

// Schedule up to 86,085.00, or 87,755.00 for 11 children or more.
class TPCBCalculator_2016 final : public TPCBScheduleCalculator_5Ringgit {
public:
    TPCBCalculator_2016(int year, IPayroll_MY_TaxParamsPtr taxParams, int month);

protected:
    bool AboveSchedule(Currency wage, Currency children) const override;
    Currency ScheduleMaximum(Currency children) const override;
};

// Schedule up to 167,420.00, or 169,585.00 for 11 children or more.
class TPCBCalculator_2020 final : public TPCBScheduleCalculator_5Ringgit {
public:
    TPCBCalculator_2020(int year, IPayroll_MY_TaxParamsPtr taxParams, int month);

protected:
    bool AboveSchedule(Currency wage, Currency children) const override;
    Currency ScheduleMaximum(Currency children) const override;
};

// ---- The bands of the printed schedule ----

// Appends bands X + 1 .. X + step (whole-ringgit integer values) for X from
// first to last, both included.
void AddPCBScheduleRows(const IRangeValueListPtr& list, int first, int last, int step);

// The bands of a schedule page; from 2014 they depend on whether the page is
// for 11 children or more (the child base).
class TDataGenerator_PCB : public TInterfacedObjectEx, public virtual IVisitor_RangeValueList {
public:
    explicit TDataGenerator_PCB(int childBase = 0)
        : FChildBase(childBase)
    {
    }

protected:
    // 11 children or more.
    bool LargeFamily() const { return FChildBase >= 11; }
    int FChildBase;
};

// 2,101-2,350, then RM50 bands up to 21,000 (the child base is not read).
class TDataGenerator_PCB_2004 final : public TDataGenerator_PCB {
public:
    using TDataGenerator_PCB::TDataGenerator_PCB;
    void VisitRangeValueList(const IRangeValueListPtr& list) override;
};
// RM50 bands from 2,101 up to 21,000 (the child base is not read).
class TDataGenerator_PCB_2009 final : public TDataGenerator_PCB {
public:
    using TDataGenerator_PCB::TDataGenerator_PCB;
    void VisitRangeValueList(const IRangeValueListPtr& list) override;
};
// RM5 bands from 2,571 (3,486 for 11 children or more) up to 11,070.
class TDataGenerator_PCB_2014 final : public TDataGenerator_PCB {
public:
    using TDataGenerator_PCB::TDataGenerator_PCB;
    void VisitRangeValueList(const IRangeValueListPtr& list) override;
};
// RM5 bands from 2,851 (3,766) up to 33,335.
class TDataGenerator_PCB_2015 final : public TDataGenerator_PCB {
public:
    using TDataGenerator_PCB::TDataGenerator_PCB;
    void VisitRangeValueList(const IRangeValueListPtr& list) override;
};
// RM5 bands from 2,851 (4,686) up to 86,085 (87,755).
class TDataGenerator_PCB_2016 final : public TDataGenerator_PCB {
public:
    using TDataGenerator_PCB::TDataGenerator_PCB;
    void VisitRangeValueList(const IRangeValueListPtr& list) override;
};
// RM5 bands from 3,141 (4,976) up to 86,085 (87,755).
class TDataGenerator_PCB_2018 final : public TDataGenerator_PCB {
public:
    using TDataGenerator_PCB::TDataGenerator_PCB;
    void VisitRangeValueList(const IRangeValueListPtr& list) override;
};
// RM5 bands from 3,141 (4,976) up to 167,420 (169,585).
class TDataGenerator_PCB_2020 final : public TDataGenerator_PCB {
public:
    using TDataGenerator_PCB::TDataGenerator_PCB;
    void VisitRangeValueList(const IRangeValueListPtr& list) override;
};

// The year's schedule bands and the custom bands of a chosen range; both
// carry the plug-in's package controller.
template <class TGenerator>
class TPCBDataGeneratorFactoryOf : public TInterfacedObjectEx, public virtual IPCBDataGeneratorFactory {
public:
    IVisitor_RangeValueListPtr New(int childBase) override;
    IVisitor_RangeValueListPtr NewCustom(int lowerValue, int upperValue) override;
};

class TPCBDataGeneratorFactory_2004 final : public TPCBDataGeneratorFactoryOf<TDataGenerator_PCB_2004> {};
class TPCBDataGeneratorFactory_2009 final : public TPCBDataGeneratorFactoryOf<TDataGenerator_PCB_2009> {};
class TPCBDataGeneratorFactory_2014 final : public TPCBDataGeneratorFactoryOf<TDataGenerator_PCB_2014> {};
class TPCBDataGeneratorFactory_2015 final : public TPCBDataGeneratorFactoryOf<TDataGenerator_PCB_2015> {};
class TPCBDataGeneratorFactory_2016 final : public TPCBDataGeneratorFactoryOf<TDataGenerator_PCB_2016> {};
class TPCBDataGeneratorFactory_2018 final : public TPCBDataGeneratorFactoryOf<TDataGenerator_PCB_2018> {};
class TPCBDataGeneratorFactory_2020 final : public TPCBDataGeneratorFactoryOf<TDataGenerator_PCB_2020> {};

// ---- The 2008 plug-in's own PCB on a bonus or director's fee ----

class TPCBBonusDirector_2008 {
public:
    // The PCB on a bonus or director's-fee item by the December schedule of
    // the year: 0 for an item that counts for neither normal nor additional
    // PCB; the EPF on the item (when it counts for EPF) and on the wages it
    // relates to at the item's employee rate, in full.
    static Currency ValueOf(int year, const IPayrollItemPtr& item);
};
