#pragma once
// EPF rule versions: the contribution calculators, the enumerators of the
// printed EPF table and the statutory default rates, each named after the
// first statute year of its rule.

#include <vector>

#include "Payroll.Intf.MY.EPF.h"
#include "Enumerators.h"
#include "Range.h"

// Statute years 2008-2010: the wage is raised to its band (20.00 steps up to
// 5,000.00, 100.00 steps above, no upper limit) and the contribution, held as
// money at four decimals, rounded up to the whole ringgit; nothing up to
// 10.00 or for a negative wage.
class TEPFCalculator_2004 : public TInterfacedObjectEx, public virtual IEPFCalculator {
public:
    explicit TEPFCalculator_2004(Currency percent)
        : FPercent(percent)
    {
    }
    Currency ValueOf(Currency value) override;
    Currency GetPercent() const override { return FPercent; }
    void SetPercent(Currency percent) override { FPercent = percent; }

private:
    Currency FPercent;
};

// From statute year 2011: as 2004 up to 20,000.00; above, the exact wage
// (no band) times the rate, rounded up to the whole ringgit.
class TEPFCalculator_2011 : public TInterfacedObjectEx, public virtual IEPFCalculator {
public:
    explicit TEPFCalculator_2011(Currency percent)
        : FPercent(percent)
    {
    }
    Currency ValueOf(Currency value) override;
    Currency GetPercent() const override { return FPercent; }
    void SetPercent(Currency percent) override { FPercent = percent; }

private:
    Currency FPercent;
};

// The rows of the EPF table: per band the employer's and the employee's
// contribution at the band's upper wage. A rate is a percentage (priced by
// the calculator, whose rate the enumerator sets), a fixed amount (taken as
// it is) or nothing (0).
class TEnumerator_EPF_2004 : public TInterfacedObject, public virtual IEnumerator<IEPFItemPtr> {
public:
    TEnumerator_EPF_2004(IEPFCalculatorPtr calculator, const IVisitor_RangeValueListPtr& dataGenerator, IValuePtr employeeRate,
        IValuePtr employerRate);

    bool MoveNext() override;
    // A new row of the current band; nothing before the first and after the last.
    IEPFItemPtr GetCurrent() const override;
    // Keeps another object (the plug-in's package controller) alive with the enumerator.
    void AddProperty(const IInterfacePtr& property) { FProperties.push_back(property); }

protected:
    // The employer's rate in percent for a band.
    virtual Currency EmployerPercent(Currency ratePercent, Currency upper) const;

private:
    IEPFCalculatorPtr FEPFCalculator;
    IValuePtr FEmployeeRate;
    IValuePtr FEmployerRate;
    IRangeValueListPtr FRangeValueList;
    std::vector<IInterfacePtr> FProperties;
    int FIndex = -1;
};

// From statute year 2012: an automatically chosen employer rate of exactly
// 12 % counts as 13 % for the bands up to 5,000.00.
class TEnumerator_EPF_2012 : public TEnumerator_EPF_2004 {
public:
    TEnumerator_EPF_2012(IEPFCalculatorPtr calculator, const IVisitor_RangeValueListPtr& dataGenerator, IValuePtr employeeRate,
        IValuePtr employerRate, bool employerEPFRateAuto);

protected:
    Currency EmployerPercent(Currency ratePercent, Currency upper) const override;

private:
    bool FEmployerEPFRateAuto;
};

// The statutory default rates of a pay period (year * 100 + month). In the
// public-sector pension scheme the employee pays "0%" and the employer "17.5%"
// in every version.
class TEPFRateProvider_2008 final : public TInterfacedObjectEx, public virtual IEPFRateProvider {
public:
    TEPFRate GetEPFRate(int year, int month, bool pensionPublicSector) const override;
};
class TEPFRateProvider_2016 final : public TInterfacedObjectEx, public virtual IEPFRateProvider {
public:
    TEPFRate GetEPFRate(int year, int month, bool pensionPublicSector) const override;
};
class TEPFRateProvider_2018 final : public TInterfacedObjectEx, public virtual IEPFRateProvider {
public:
    TEPFRate GetEPFRate(int year, int month, bool pensionPublicSector) const override;
};
class TEPFRateProvider_2020 final : public TInterfacedObjectEx, public virtual IEPFRateProvider {
public:
    TEPFRate GetEPFRate(int year, int month, bool pensionPublicSector) const override;
};
class TEPFRateProvider_2021 final : public TInterfacedObjectEx, public virtual IEPFRateProvider {
public:
    TEPFRate GetEPFRate(int year, int month, bool pensionPublicSector) const override;
};
class TEPFRateProvider_2022 final : public TInterfacedObjectEx, public virtual IEPFRateProvider {
public:
    TEPFRate GetEPFRate(int year, int month, bool pensionPublicSector) const override;
};
