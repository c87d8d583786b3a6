#pragma once
// Observers of a business object: a view that draws what an object holds
// (a map of the locations being edited) attaches itself to the object's
// subject and is told whenever the object says its state changed.
//
// The subject holds its observers weakly: an observer that is gone is
// dropped at the next notification, so a closed view never keeps an object
// alive nor is called after it went.

#include <vector>

#include "Intf.h"

class ISubject;
using ISubjectPtr = std::shared_ptr<ISubject>;

class IObserver : public virtual IInterface {
public:
    virtual void Update(const ISubjectPtr& subject) = 0;
};
using IObserverPtr = std::shared_ptr<IObserver>;

class ISubject : public virtual IInterface {
public:
    // Attaching an observer twice keeps one entry.
    virtual void Attach(const IObserverPtr& observer) = 0;
    virtual void Detach(const IObserverPtr& observer) = 0;
    // Tells every observer, in the order attached.
    virtual void Notify() = 0;
};

// The observer list an object that answers for ISubject keeps and hands its
// calls to; the object passes itself to Notify, so observers see the object
// they attached to.
class TSubject {
public:
    void Attach(const IObserverPtr& observer);
    void Detach(const IObserverPtr& observer);
    void Notify(const ISubjectPtr& subject);
    // Observers still alive.
    int Count() const;

private:
    std::vector<std::weak_ptr<IObserver>> FObservers;
};
