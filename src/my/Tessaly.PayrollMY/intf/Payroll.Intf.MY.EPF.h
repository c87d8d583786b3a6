#pragma once
// What a statute year hands out for EPF: the calculators of a monthly wage
// and of accumulated remuneration, the rows of the contribution table and
// the statutory default rates of a month.

#include <QtCore/QString>

#include "Currency.h"
#include "Intf.h"

// The EPF contribution of a monthly wage at a rate in percent (11.0000 is 11 %).
class IEPFCalculator : public virtual IInterface {
public:
    virtual Currency ValueOf(Currency value) = 0;
    virtual Currency GetPercent() const = 0;
    virtual void SetPercent(Currency percent) = 0;
};
using IEPFCalculatorPtr = std::shared_ptr<IEPFCalculator>;

// EPF on accumulated remuneration: each call answers only the change that the
// amount causes in the contribution on the running total.
class IEPFCalculator_Balance : public virtual IInterface {
public:
    virtual Currency ValueOf(Currency value) = 0;
};
using IEPFCalculator_BalancePtr = std::shared_ptr<IEPFCalculator_Balance>;

// One row of the EPF contribution table: a wage band and both contributions.
class IEPFItem : public virtual IInterface {
public:
    virtual Currency GetEmployeeEPF() const = 0;
    virtual Currency GetEmployerEPF() const = 0;
    virtual Currency GetUpper() const = 0;
    virtual Currency GetLower() const = 0;
    virtual void SetEmployeeEPF(Currency value) = 0;
    virtual void SetEmployerEPF(Currency value) = 0;
    virtual void SetUpper(Currency value) = 0;
    virtual void SetLower(Currency value) = 0;
};
using IEPFItemPtr = std::shared_ptr<IEPFItem>;

// The statutory default EPF rates of a month, as the user would type them
// ("11%", "12%").
struct TEPFRate {
    QString EmployeeRate;
    QString EmployerRate;
};

class IEPFRateProvider : public virtual IInterface {
public:
    // The rates of a pay month; pensionPublicSector: the employee is in the
    // public-sector pension scheme.
    virtual TEPFRate GetEPFRate(int year, int month, bool pensionPublicSector) const = 0;
};
using IEPFRateProviderPtr = std::shared_ptr<IEPFRateProvider>;
