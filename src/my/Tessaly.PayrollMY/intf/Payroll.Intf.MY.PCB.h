#pragma once
// What a statute year hands out for the PCB schedule: the deduction of a
// monthly wage and the bands of the year's schedule pages.

#include "Currency.h"
#include "Intf.h"
#include "Range.h"

// The schedule deduction (PCB) of a monthly wage for a category and a number
// of children (fractions allowed).
class IPCBCalculator : public virtual IInterface {
public:
    virtual int GetCategory() const = 0;
    virtual Currency GetChildren() const = 0;
    // The monthly EPF the schedule assumes at most.
    virtual Currency MaxEPF() const = 0;
    virtual Currency MinPCB() const = 0;
    virtual void SetCategory(int category) = 0;
    virtual void SetChildren(Currency children) = 0;
    // The deduction of the wage (the second argument) at the calculator's own
    // category and children; the first argument is not read.
    virtual Currency ValueOf(Currency unused, Currency wage) = 0;
    virtual Currency ValueOf(int category, Currency children, Currency wage) = 0;
};
using IPCBCalculatorPtr = std::shared_ptr<IPCBCalculator>;

// The PCB schedule bands of a year.
class IPCBDataGeneratorFactory : public virtual IInterface {
public:
    // The year's bands of a schedule page for a number of children.
    virtual IVisitor_RangeValueListPtr New(int childBase) = 0;
    // One band per whole ringgit from lower to upper.
    virtual IVisitor_RangeValueListPtr NewCustom(int lowerValue, int upperValue) = 0;
};
using IPCBDataGeneratorFactoryPtr = std::shared_ptr<IPCBDataGeneratorFactory>;
