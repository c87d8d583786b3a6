#pragma once
// An observed object: screens attach a callback to be told that what they
// show changed (a business object's cache of its rows), and detach it when
// they close. The owner calls Notify after each change.

#include <functional>
#include <map>

#include "Intf.h"

class ISubject : public virtual IInterface {
public:
    using TObserver = std::function<void()>;
    // Gives the number to detach the observer by.
    virtual int Attach(TObserver observer) = 0;
    virtual void Detach(int id) = 0;
    // Calls every observer attached, in the order attached.
    virtual void Notify() = 0;
};
using ISubjectPtr = std::shared_ptr<ISubject>;

class TSubject : public TInterfacedObject, public virtual ISubject {
public:
    int Attach(TObserver observer) override
    {
        FObservers.emplace(++FLast, std::move(observer));
        return FLast;
    }
    void Detach(int id) override { FObservers.erase(id); }
    void Notify() override
    {
        // A copy: an observer may detach itself or another.
        const auto observers = FObservers;
        for (const auto& [id, observer] : observers)
            observer();
    }

private:
    std::map<int, TObserver> FObservers;
    int FLast = 0;
};
