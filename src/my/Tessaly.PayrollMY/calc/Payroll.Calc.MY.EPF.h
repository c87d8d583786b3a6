#pragma once
// EPF calculators of a pay year, the balancing EPF calculator over one, and
// the row of the EPF contribution table.

#include "Payroll.Intf.MY.EPF.h"

class TEPFCalculatorFactory {
public:
    // The EPF calculator of the pay year at a rate in percent.
    static IEPFCalculatorPtr New(int year, Currency percent);
    // The same calculator behind the balancing calculator.
    static IEPFCalculator_BalancePtr NewBalance(int year, Currency percent);
};

// Contributes on the running total of the remuneration given so far: each call
// answers the contribution on the new total less what earlier calls answered,
// so the answers always add up to the contribution on the sum, whatever wage
// band the total falls into. A total that falls into a lower band gives a
// negative correction.
class TEPFCalculator_Balance : public TInterfacedObject, public virtual IEPFCalculator_Balance {
public:
    explicit TEPFCalculator_Balance(IEPFCalculatorPtr calculator)
        : FCalc(std::move(calculator))
    {
    }
    Currency ValueOf(Currency value) override;

private:
    IEPFCalculatorPtr FCalc;
    Currency FEPF;
    Currency FRemuneration;
};

class TEPFItem : public TInterfacedObject, public virtual IEPFItem {
public:
    Currency GetEmployeeEPF() const override { return FEmployeeEPF; }
    Currency GetEmployerEPF() const override { return FEmployerEPF; }
    Currency GetUpper() const override { return FUpper; }
    Currency GetLower() const override { return FLower; }
    void SetEmployeeEPF(Currency value) override { FEmployeeEPF = value; }
    void SetEmployerEPF(Currency value) override { FEmployerEPF = value; }
    void SetUpper(Currency value) override { FUpper = value; }
    void SetLower(Currency value) override { FLower = value; }

private:
    Currency FLower;
    Currency FUpper;
    Currency FEmployerEPF;
    Currency FEmployeeEPF;
};
