#pragma once
// Base of the iterators of the printed contribution schedules: a data
// generator lists the wage bands once, at construction; each band read asks
// the calculator again and yields a new row (nothing is cached).

#include "Enumerators.h"
#include "Range.h"

template <class T, class ICalc>
class TEnumerator_Schedule : public TInterfacedObject, public virtual IEnumerator<T> {
public:
    TEnumerator_Schedule(std::shared_ptr<ICalc> calculator, const IVisitor_RangeValueListPtr& dataGenerator)
        : FCalc(std::move(calculator))
        , FBands(TRangeValueList::New())
    {
        if (dataGenerator)
            FBands->Accept(dataGenerator);
    }

    // Advances while a band follows; at the end the position stays.
    bool MoveNext() override
    {
        if (!FBands || FIndex >= FBands->Count() - 1)
            return false;
        ++FIndex;
        return true;
    }

protected:
    // The current band, or nothing before the first MoveNext.
    IRangeValuePtr Band() const
    {
        if (!FBands || FIndex < 0 || FIndex >= FBands->Count())
            return nullptr;
        return FBands->Get(FIndex);
    }
    static Currency AsCurrency(const IValuePtr& v) { return v ? v->AsVariant().AsCurrency() : Currency(); }
    static int AsInteger(const IValuePtr& v) { return v ? v->AsVariant().AsInteger() : 0; }

    std::shared_ptr<ICalc> FCalc;
    IRangeValueListPtr FBands;
    int FIndex = -1;
};
