/*
 * Holds shared references in a vector, nulls and duplicates included, reached by zero-based index
 * or searched by identity. Calls that take an index check it first and throw EArgumentOutOfRange
 * before anything changes. No list operation takes the lock by itself: callers that share a list
 * between threads put Lock and Unlock around their whole sequence of calls, so that an index found
 * by one call still holds for the next.
 */
#pragma once
// An ordered list of interface references with its own lock, the base of the
// system's object lists (pay items, attributes, ...).

#include <mutex>
#include <vector>

#include "Intf.h"

class IInterfaceList : public virtual IInterface {
public:
    virtual IInterfacePtr Get(int index) const = 0;
    virtual int Count() const = 0;
    virtual void Put(int index, const IInterfacePtr& item) = 0;
    virtual void Clear() = 0;
    virtual void Delete(int index) = 0;
    virtual void Exchange(int index1, int index2) = 0;
    virtual IInterfacePtr First() const = 0;
    virtual int IndexOf(const IInterfacePtr& item) const = 0;
    virtual int Add(const IInterfacePtr& item) = 0;
    virtual void Insert(int index, const IInterfacePtr& item) = 0;
    virtual IInterfacePtr Last() const = 0;
    virtual int Remove(const IInterfacePtr& item) = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};
using IInterfaceListPtr = std::shared_ptr<IInterfaceList>;

class TInterfaceList : public TInterfacedObject, public virtual IInterfaceList {
public:
    static IInterfaceListPtr New() { return std::make_shared<TInterfaceList>(); }

    IInterfacePtr Get(int index) const override
    {
        Check(index);
        return FItems[size_t(index)];
    }
    int Count() const override { return int(FItems.size()); }
    void Put(int index, const IInterfacePtr& item) override
    {
        Check(index);
        FItems[size_t(index)] = item;
    }
    void Clear() override { FItems.clear(); }
    void Delete(int index) override
    {
        Check(index);
        FItems.erase(FItems.begin() + index);
    }
    void Exchange(int index1, int index2) override
    {
        // Both indexes are checked before the swap, so a bad second one leaves the list as it was.
        Check(index1);
        Check(index2);
        std::swap(FItems[size_t(index1)], FItems[size_t(index2)]);
    }
    IInterfacePtr First() const override { return Get(0); }
    // On an empty list this asks for index -1 and First asks for 0, so both throw instead of
    // answering null.
    IInterfacePtr Last() const override { return Get(Count() - 1); }
    // Compares addresses, not contents. Interfaces derive virtually from IInterface, so references
    // taken through different interfaces of one object still match. A null item finds the first
    // null entry.
    int IndexOf(const IInterfacePtr& item) const override
    {
        for (size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i] == item)
                return int(i);
        return -1;
    }
    int Add(const IInterfacePtr& item) override
    {
        FItems.push_back(item);
        return Count() - 1;
    }
    // Unlike the other indexed calls, an index equal to Count is accepted: with 3 items, 0 to 3
    // are valid and 3 appends.
    void Insert(int index, const IInterfacePtr& item) override
    {
        if (index < 0 || index > Count())
            throw EArgumentOutOfRange(QStringLiteral("List index out of bounds (%1)").arg(index));
        FItems.insert(FItems.begin() + index, item);
    }
    // Takes out only the first match and answers the index it had, or -1 when there is none; later
    // items move down by one.
    int Remove(const IInterfacePtr& item) override
    {
        const int i = IndexOf(item);
        if (i >= 0)
            FItems.erase(FItems.begin() + i);
        return i;
    }
    void Lock() override { FLock.lock(); }
    void Unlock() override { FLock.unlock(); }

    // The live vector, not a copy: adding or removing items while walking it can invalidate the
    // iterators.
    const std::vector<IInterfacePtr>& Items() const { return FItems; }

private:
    void Check(int index) const
    {
        if (index < 0 || index >= Count())
            throw EArgumentOutOfRange(QStringLiteral("List index out of bounds (%1)").arg(index));
    }
    std::vector<IInterfacePtr> FItems;
    // Recursive, so a thread that already holds the lock may lock again; it needs one Unlock for
    // each Lock.
    std::recursive_mutex FLock;
};
