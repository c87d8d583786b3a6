/*
 * Defines a pull protocol of MoveNext and GetCurrent, adapters that let range-for drive it, and
 * enumerators over stepped values and over list elements filtered by interface. A new enumerator
 * stands before its first element, so MoveNext must succeed before GetCurrent is read. Enumerators
 * based on TEnumerator are enumerables too: each request copies them and resets the copy, leaving
 * the original's position alone. TEnumerable instead shares one enumerator, and with it one
 * position, among its callers.
 */
#pragma once
// Enumerators and enumerables, with a range-for adapter, the inclusive step
// enumerations, and the enumeration of a list's elements that support an
// interface.

#include <concepts>
#include <vector>

#include "Currency.h"
#include "InterfaceList.h"
#include "Intf.h"

template <class T>
class IEnumerator : public virtual IInterface {
public:
    // Steps to the next element, the first one included, and returns false when none is left.
    virtual bool MoveNext() = 0;
    virtual T GetCurrent() const = 0;
};
template <class T>
using IEnumeratorPtr = std::shared_ptr<IEnumerator<T>>;

template <class T>
class IEnumerable : public virtual IInterface {
public:
    virtual IEnumeratorPtr<T> GetEnumerator() const = 0;
};
template <class T>
using IEnumerablePtr = std::shared_ptr<IEnumerable<T>>;

// for (auto v : Iterate(enumerator)) ...
template <class T>
class TEnumeratorRange {
public:
    explicit TEnumeratorRange(IEnumeratorPtr<T> e)
        : FEnum(std::move(e))
    {
    }
    // Holds a plain pointer to the enumerator that the range owns, so the range must outlive it. A
    // null pointer marks the end.
    class iterator {
    public:
        explicit iterator(IEnumerator<T>* e)
            : FEnum(e)
        {
            // Moves onto the first element at once. Each begin() therefore consumes an element of
            // the shared enumerator, so call it once per range.
            Advance();
        }
        T operator*() const { return FEnum->GetCurrent(); }
        iterator& operator++()
        {
            Advance();
            return *this;
        }
        // Compares pointers, not positions, which is enough for range-for: the pointer turns null
        // when MoveNext fails and then equals end().
        bool operator!=(const iterator& o) const { return FEnum != o.FEnum; }

    private:
        void Advance()
        {
            if (FEnum && !FEnum->MoveNext())
                FEnum = nullptr;
        }
        IEnumerator<T>* FEnum;
    };
    iterator begin() { return iterator(FEnum.get()); }
    iterator end() { return iterator(nullptr); }

private:
    IEnumeratorPtr<T> FEnum;
};

template <class T>
TEnumeratorRange<T> Iterate(IEnumeratorPtr<T> e)
{
    // Continues the given enumerator from where it stands; nothing is reset.
    return TEnumeratorRange<T>(std::move(e));
}

template <class T>
TEnumeratorRange<T> Iterate(const IEnumerablePtr<T>& e)
{
    return TEnumeratorRange<T>(e->GetEnumerator());
}

// A concrete enumerable: enumerated afresh.
template <class T, class E>
    requires std::derived_from<E, IEnumerable<T>>
TEnumeratorRange<T> Iterate(const std::shared_ptr<E>& e)
{
    // T cannot be deduced from E, so callers name it, as in Iterate<int>(steps). The exact match
    // on E also settles the call for types that are both enumerator and enumerable, which would
    // otherwise fit both overloads above.
    return TEnumeratorRange<T>(e->GetEnumerator());
}

// Base of enumerators that are also their own (restartable) enumerable.
template <class T, class Self>
class TEnumerator : public TInterfacedObject, public virtual IEnumerator<T>, public virtual IEnumerable<T> {
public:
    IEnumeratorPtr<T> GetEnumerator() const override
    {
        // Self must be the deriving class itself, copyable and with a Reset method, since the cast
        // is unchecked.
        auto copy = std::make_shared<Self>(static_cast<const Self&>(*this));
        copy->Reset();
        return copy;
    }
};

// An enumerable over one enumerator: every request hands out that same
// enumerator, so the sequence is walked once.
template <class T>
class TEnumerable : public TInterfacedObject, public virtual IEnumerable<T> {
public:
    explicit TEnumerable(IEnumeratorPtr<T> enumerator)
        : FEnumerator(std::move(enumerator))
    {
    }
    static IEnumerablePtr<T> New(IEnumeratorPtr<T> enumerator)
    {
        return std::make_shared<TEnumerable<T>>(std::move(enumerator));
    }
    IEnumeratorPtr<T> GetEnumerator() const override { return FEnumerator; }

private:
    IEnumeratorPtr<T> FEnumerator;
};

// Values from, from + step, ... up to and including to (when reached).
template <class T>
class TEnumerator_Step : public TEnumerator<T, TEnumerator_Step<T>> {
public:
    TEnumerator_Step(T from, T to, T step)
        : FFrom(from)
        , FTo(to)
        , FStep(step)
    {
        // T() is zero for both int and Currency. A zero step would never advance, so the sequence
        // would not end.
        if (!(T() < step))
            throw EArgumentOutOfRange(QStringLiteral("Step must be positive"));
    }
    // Copies the bounds and step but not the position, so the copy starts unstarted.
    TEnumerator_Step(const TEnumerator_Step& o)
        : FFrom(o.FFrom)
        , FTo(o.FTo)
        , FStep(o.FStep)
    {
    }
    void Reset()
    {
        FStarted = false;
        FCurrent = FFrom;
    }
    bool MoveNext() override
    {
        if (!FStarted) {
            FStarted = true;
            FCurrent = FFrom;
        } else {
            // Tests the remaining distance before adding, so the sum never passes FTo. From 1 to
            // 10 by 4 gives 1, 5 and 9, then stops because 10 - 9 is less than 4.
            if (FTo - FCurrent < FStep)
                return Finish();
            FCurrent = FCurrent + FStep;
        }
        // Matters for the first value: when from lies above to, the sequence is empty.
        return FCurrent <= FTo || Finish();
    }
    T GetCurrent() const override { return FCurrent; }

private:
    bool Finish()
    {
        // Parking on FTo leaves a distance of zero, so further MoveNext calls keep returning
        // false.
        FCurrent = FTo;
        return false;
    }
    T FFrom, FTo, FStep;
    T FCurrent {};
    bool FStarted = false;
};

using TEnumerator_CurrencyStep = TEnumerator_Step<Currency>;
using TEnumerator_IntegerStep = TEnumerator_Step<int>;

// The elements of a list that support interface I, in list order.
template <class I>
class TEnumerator_Supports : public TEnumerator<std::shared_ptr<I>, TEnumerator_Supports<I>> {
public:
    explicit TEnumerator_Supports(std::vector<IInterfacePtr> items)
        : FItems(std::move(items))
    {
    }
    explicit TEnumerator_Supports(const IInterfaceListPtr& list)
    {
        // Takes a snapshot of the list, so elements added or removed later do not affect the walk.
        for (int i = 0; i < list->Count(); ++i)
            FItems.push_back(list->Get(i));
    }
    TEnumerator_Supports(const TEnumerator_Supports& o)
        : FItems(o.FItems)
    {
    }
    void Reset()
    {
        // One before the first index, because MoveNext increments before it reads.
        FIndex = -1;
        FCurrent.reset();
    }
    bool MoveNext() override
    {
        while (++FIndex < int(FItems.size())) {
            // Keeps the converted pointer for GetCurrent; elements without the interface are
            // skipped, so one call may pass over several.
            FCurrent = Supports<I>(FItems[size_t(FIndex)]);
            if (FCurrent)
                return true;
        }
        FCurrent.reset();
        return false;
    }
    std::shared_ptr<I> GetCurrent() const override { return FCurrent; }

private:
    std::vector<IInterfacePtr> FItems;
    int FIndex = -1;
    std::shared_ptr<I> FCurrent;
};

// The elements of a list that support I, collected.
template <class I>
std::vector<std::shared_ptr<I>> SupportsOf(const IInterfaceListPtr& list)
{
    // Gathers the matches in one pass, in list order, and gives an empty vector when nothing
    // supports I.
    std::vector<std::shared_ptr<I>> r;
    for (int i = 0; i < list->Count(); ++i)
        if (auto p = Supports<I>(list->Get(i)))
            r.push_back(std::move(p));
    return r;
}
