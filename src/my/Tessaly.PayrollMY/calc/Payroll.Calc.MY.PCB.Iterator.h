#pragma once
// The rows of the printed PCB schedule: per band of whole-ringgit wages the
// deduction of category 1 without children and of categories 2 and 3 for 0 to
// 20 children, all at the band's lower wage.

#include "Payroll.Calc.MY.Iterator.h"
#include "Payroll.Intf.MY.PCB.h"

class IPCBItem : public virtual IInterface {
public:
    virtual int GetStartWidth() const = 0;
    virtual int GetEndWidth() const = 0;
    // Category 1's deduction, a currency variant.
    virtual TVariant GetC1B() const = 0;
    // 21 currency values each, index = number of children.
    virtual IValueListPtr GetC2() const = 0;
    virtual IValueListPtr GetC3() const = 0;
    virtual void SetStartWidth(int value) = 0;
    virtual void SetEndWidth(int value) = 0;
    virtual void SetC1B(const TVariant& value) = 0;
};
using IPCBItemPtr = std::shared_ptr<IPCBItem>;

class TPCBItem : public TInterfacedObject, public virtual IPCBItem {
public:
    int GetStartWidth() const override { return FStartWidth; }
    int GetEndWidth() const override { return FEndWidth; }
    TVariant GetC1B() const override { return FC1B; }
    IValueListPtr GetC2() const override { return FC2; }
    IValueListPtr GetC3() const override { return FC3; }
    void SetStartWidth(int value) override { FStartWidth = value; }
    void SetEndWidth(int value) override { FEndWidth = value; }
    void SetC1B(const TVariant& value) override { FC1B = value; }

private:
    int FStartWidth = 0;
    int FEndWidth = 0;
    TVariant FC1B;
    IValueListPtr FC2 = TValueList::New();
    IValueListPtr FC3 = TValueList::New();
};

class TEnumerator_PCB : public TEnumerator_Schedule<IPCBItemPtr, IPCBCalculator> {
public:
    static constexpr int MaxChildren = 20;

    using TEnumerator_Schedule::TEnumerator_Schedule;
    static IEnumerablePtr<IPCBItemPtr> Enumerable(const IPCBCalculatorPtr& calculator, const IVisitor_RangeValueListPtr& dataGenerator);

    // A new row of the current band; nothing before the first band and after the last.
    IPCBItemPtr GetCurrent() const override;
};
