#pragma once
// Opaque handles: a plain number that stands for an object while a caller
// lends it to code that can only carry plain values (an optional parameter
// of a delta that a server rule reads back in the same process). A handle is
// never an address: a number that was not handed out, or whose lease ended,
// finds nothing, and numbers are never reused within the process.

#include <cstdint>

#include "Intf.h"

class THandleRegistry {
public:
    // A new handle for the object, held until Remove.
    static int64_t Add(const IInterfacePtr& object);
    static void Remove(int64_t handle);
    // The object of a live handle; nothing for any other number.
    static IInterfacePtr Find(int64_t handle);
    template <class I>
    static std::shared_ptr<I> FindAs(int64_t handle)
    {
        return Supports<I>(Find(handle));
    }
};

// Lends an object under a handle for a scope.
class THandleLease {
public:
    explicit THandleLease(const IInterfacePtr& object)
        : FHandle(THandleRegistry::Add(object))
    {
    }
    ~THandleLease() { THandleRegistry::Remove(FHandle); }
    THandleLease(const THandleLease&) = delete;
    THandleLease& operator=(const THandleLease&) = delete;
    int64_t Handle() const { return FHandle; }

private:
    int64_t FHandle;
};
