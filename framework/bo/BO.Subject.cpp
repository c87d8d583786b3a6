/*
 * Keeps weak references to observers and calls Update on those still alive, in the order attached,
 * so being attached does not keep an observer alive. Dead entries are dropped on Detach and
 * Notify.
 */
#include "BO.Subject.h"

#include <algorithm>

void TSubject::Attach(const IObserverPtr& observer)
{
    if (!observer)
        return;
    for (const auto& w : FObservers)
        if (w.lock() == observer)
            return;
    FObservers.push_back(observer);
}

void TSubject::Detach(const IObserverPtr& observer)
{
    std::erase_if(FObservers, [&](const std::weak_ptr<IObserver>& w) {
        const auto o = w.lock();
        return !o || o == observer;
    });
}

void TSubject::Notify(const ISubjectPtr& subject)
{
    std::erase_if(FObservers, [](const std::weak_ptr<IObserver>& w) { return w.expired(); });
    // A copy: an observer may attach or detach while it is told.
    const auto observers = FObservers;
    // An observer detached during this round is still told if it is alive, as the copy lists it.
    for (const auto& w : observers)
        if (const auto o = w.lock())
            o->Update(subject);
}

int TSubject::Count() const
{
    return int(std::count_if(FObservers.begin(), FObservers.end(), [](const std::weak_ptr<IObserver>& w) { return !w.expired(); }));
}
