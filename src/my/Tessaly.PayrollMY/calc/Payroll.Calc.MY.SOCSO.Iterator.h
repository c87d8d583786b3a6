#pragma once
// The rows of the printed SOCSO table: per wage band the employer's and the
// employee's share of category 1 and the employer's amount of category 2,
// all at the band's lower wage.

#include "Payroll.Calc.MY.Iterator.h"
#include "Payroll.Intf.MY.SOCSO.h"

class ISOCSOItem : public virtual IInterface {
public:
    virtual Currency GetEmployeeShare() const = 0;
    virtual Currency GetEmployerOnly() const = 0;
    virtual Currency GetEmployerShare() const = 0;
    virtual Currency GetLower() const = 0;
    // Employer's plus employee's share; the employer-only amount is no part of it.
    virtual Currency GetTotal() const = 0;
    virtual Currency GetUpper() const = 0;
    virtual void SetEmployeeShare(Currency value) = 0;
    virtual void SetEmployerOnly(Currency value) = 0;
    virtual void SetEmployerShare(Currency value) = 0;
    virtual void SetLower(Currency value) = 0;
    virtual void SetUpper(Currency value) = 0;
};
using ISOCSOItemPtr = std::shared_ptr<ISOCSOItem>;

class TSOCSOItem : public TInterfacedObject, public virtual ISOCSOItem {
public:
    Currency GetEmployeeShare() const override { return FEmployeeShare; }
    Currency GetEmployerOnly() const override { return FEmployerOnly; }
    Currency GetEmployerShare() const override { return FEmployerShare; }
    Currency GetLower() const override { return FLower; }
    Currency GetTotal() const override { return FEmployerShare + FEmployeeShare; }
    Currency GetUpper() const override { return FUpper; }
    void SetEmployeeShare(Currency value) override { FEmployeeShare = value; }
    void SetEmployerOnly(Currency value) override { FEmployerOnly = value; }
    void SetEmployerShare(Currency value) override { FEmployerShare = value; }
    void SetLower(Currency value) override { FLower = value; }
    void SetUpper(Currency value) override { FUpper = value; }

private:
    Currency FLower;
    Currency FUpper;
    Currency FEmployerShare;
    Currency FEmployeeShare;
    Currency FEmployerOnly;
};

class TEnumerator_SOCSO : public TEnumerator_Schedule<ISOCSOItemPtr, ISOCSOCalculator> {
public:
    using TEnumerator_Schedule::TEnumerator_Schedule;
    static IEnumerablePtr<ISOCSOItemPtr> Enumerable(const ISOCSOCalculatorPtr& calculator, const IVisitor_RangeValueListPtr& dataGenerator);

    // A new row of the current band; nothing before the first band and after the last.
    ISOCSOItemPtr GetCurrent() const override;
};
