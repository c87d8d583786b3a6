/*
 * Holds pairs of value objects and an ordered, growing list of them. A range is fixed once
 * constructed, while the list can be added to and cleared. Code that works on a list reaches it
 * through Accept, which passes the list itself to the visitor, so the visitor can read it or fill
 * it through Add.
 */
#pragma once
// Range values (a lower and an upper value object) and lists of them. A data
// generator fills a list when the list accepts it as IVisitor_RangeValueList.

#include <vector>

#include "Element.h"
#include "Values.h"

class IRangeValue : public virtual IInterface {
public:
    virtual IValuePtr GetLower() const = 0;
    virtual IValuePtr GetUpper() const = 0;
};
using IRangeValuePtr = std::shared_ptr<IRangeValue>;

// Stores both ends as given: it does not check that lower is below upper, nor that either is set,
// so readers must allow for a null end if a caller may pass one.
class TRangeValue : public TInterfacedObject, public virtual IRangeValue {
public:
    TRangeValue(IValuePtr lower, IValuePtr upper)
        : FLower(std::move(lower))
        , FUpper(std::move(upper))
    {
    }
    static IRangeValuePtr New(IValuePtr lower, IValuePtr upper)
    {
        return std::make_shared<TRangeValue>(std::move(lower), std::move(upper));
    }
    IValuePtr GetLower() const override { return FLower; }
    IValuePtr GetUpper() const override { return FUpper; }

private:
    IValuePtr FLower;
    IValuePtr FUpper;
};

class IRangeValueList;

class IVisitor_RangeValueList : public virtual IInterface {
public:
    virtual void VisitRangeValueList(const std::shared_ptr<IRangeValueList>& list) = 0;
};
using IVisitor_RangeValueListPtr = std::shared_ptr<IVisitor_RangeValueList>;

class IRangeValueList : public virtual IElement {
public:
    virtual int Count() const = 0;
    virtual IRangeValuePtr Get(int index) const = 0;
    virtual int Add(const IRangeValuePtr& range) = 0;
    virtual void Clear() = 0;
};
using IRangeValueListPtr = std::shared_ptr<IRangeValueList>;

class TRangeValueList : public TInterfacedObject, public virtual IRangeValueList {
public:
    static IRangeValueListPtr New() { return std::make_shared<TRangeValueList>(); }

    int Count() const override { return int(FItems.size()); }
    IRangeValuePtr Get(int index) const override
    {
        // Valid indexes run from 0 to Count() - 1: with three ranges, 2 is the last and 3 raises,
        // as does every index on an empty list.
        if (index < 0 || index >= Count())
            throw EArgumentOutOfRange(QStringLiteral("List index out of bounds (%1)").arg(index));
        return FItems[size_t(index)];
    }
    int Add(const IRangeValuePtr& range) override
    {
        // The pointer is stored without a copy or a duplicate check. The result is the new item's
        // index, so the first Add answers 0.
        FItems.push_back(range);
        return Count() - 1;
    }
    void Clear() override { FItems.clear(); }
    void Accept(const IInterfacePtr& visitor) override
    {
        VisitorOf<IVisitor_RangeValueList>(visitor)->VisitRangeValueList(Self<IRangeValueList>(this));
    }

private:
    std::vector<IRangeValuePtr> FItems;
};
