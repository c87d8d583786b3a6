#pragma once
// The PCB schedule calculator of a pay month, the PCB on a bonus or a
// director's fee by the schedule method, and the two caps of the EPF relief:
// a fixed cap on one amount and a yearly cap shared by several amounts.

#include "Payroll.Intf.MY.PCB.h"

class TPCBCalculatorFactory {
public:
    static IPCBCalculatorPtr New(int year, int month);
};

class TPCBCalculator {
public:
    // The PCB a bonus or director's fee paid in a month adds by the schedule
    // method: the difference it makes to the month's PCB when a twelfth of it
    // is added to the wages, times 12. The EPF relief of the wages and of the
    // payment together stays within the schedule's monthly EPF maximum; both
    // amounts compared are raised to the schedule's minimum when there are
    // wages. taxCategory is the employee's PCB category code ("C3.KA2").
    // A payment of 0 or less gives 0 without asking the statute year.
    static Currency Get_Bonus_Director_PCB(int year, int month, Currency monthlyWages, Currency epfWages, Currency bonusDirector,
        Currency epfBonusDirector, const QString& taxCategory);
};

// The EPF relief of one amount, capped.
class IMaxEPFDeductionCalculator : public virtual IInterface {
public:
    virtual Currency GetMaxEPF() const = 0;
    // The amount less its EPF relief (the EPF, at most the cap); never below 0.
    virtual Currency ValueOf(Currency epf, Currency value) const = 0;
};
using IMaxEPFDeductionCalculatorPtr = std::shared_ptr<IMaxEPFDeductionCalculator>;

// EPF relief handed out against a yearly maximum: each amount gets what is
// left of the maximum, and what it gets counts as used.
class IYearMaxEPFDeductionCalculator : public virtual IInterface {
public:
    // The maximum less the relief used so far.
    virtual Currency GetBalance() const = 0;
    // The relief used so far.
    virtual Currency GetEPF() const = 0;
    // The part of the amount that still fits under the maximum.
    virtual Currency ValueOf(Currency amount) = 0;
};
using IYearMaxEPFDeductionCalculatorPtr = std::shared_ptr<IYearMaxEPFDeductionCalculator>;

class TMaxEPFDeductionCalculator : public TInterfacedObject, public virtual IMaxEPFDeductionCalculator {
public:
    explicit TMaxEPFDeductionCalculator(Currency maxEPF)
        : FMaxEPF(maxEPF)
    {
    }
    Currency GetMaxEPF() const override { return FMaxEPF; }
    Currency ValueOf(Currency epf, Currency value) const override;

private:
    Currency FMaxEPF;
};

// Lives for one employee's computation; it is never reset.
class TYearMaxEPFDeductionCalculator : public TInterfacedObject, public virtual IYearMaxEPFDeductionCalculator {
public:
    explicit TYearMaxEPFDeductionCalculator(Currency yearMaxEPF)
        : FYearMaxEPF(yearMaxEPF)
    {
    }
    Currency GetBalance() const override { return FYearMaxEPF - FEPF; }
    Currency GetEPF() const override { return FEPF; }
    Currency ValueOf(Currency amount) override;

private:
    Currency FEPF;
    Currency FYearMaxEPF;
};
