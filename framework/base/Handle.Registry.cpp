/*
 * Keeps one process-wide, mutex-guarded map from numbers to shared references, so a lent object
 * stays alive at least until Remove drops its entry.
 */
#include "Handle.Registry.h"

#include <QtCore/QHash>
#include <mutex>

#include "Errors.h"

namespace {
struct THandleStore {
    std::mutex Lock;
    QHash<int64_t, IInterfacePtr> Objects;
    int64_t Last = 0;
};

THandleStore& HandleStore()
{
    static THandleStore store;
    return store;
}
} // namespace

int64_t THandleRegistry::Add(const IInterfacePtr& object)
{
    TESSALY_ASSERT(object != nullptr, "No object to lend under a handle");
    auto& s = HandleStore();
    std::lock_guard<std::mutex> guard(s.Lock);
    // Incremented before use, so the first handle is 1 and 0 is never handed out; Remove does not
    // turn the counter back.
    const int64_t handle = ++s.Last;
    s.Objects.insert(handle, object);
    return handle;
}

void THandleRegistry::Remove(int64_t handle)
{
    auto& s = HandleStore();
    std::lock_guard<std::mutex> guard(s.Lock);
    s.Objects.remove(handle);
}

IInterfacePtr THandleRegistry::Find(int64_t handle)
{
    auto& s = HandleStore();
    std::lock_guard<std::mutex> guard(s.Lock);
    // An absent handle gives a null pointer. The reference is copied under the lock, so a Remove
    // just afterwards cannot destroy the object the caller received.
    return s.Objects.value(handle);
}
