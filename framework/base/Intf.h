#pragma once
// Interface-based objects: every interface derives virtually from IInterface,
// objects are owned through std::shared_ptr, and asking an object for another
// of its interfaces is a dynamic cast, remembered per kind of object (below).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

#include "Errors.h"

// Symbols that must stay private to the module that compiles them (catalog
// stores carried by each package), whatever the module's default visibility.
#define TESSALY_LOCAL __attribute__((visibility("hidden")))
// Plain exports of a package, looked up by name after the package is loaded.
#define TESSALY_EXPORT_C extern "C" __attribute__((visibility("default")))

class IInterface : public std::enable_shared_from_this<IInterface> {
public:
    virtual ~IInterface() = default;

protected:
    IInterface() = default;
    IInterface(const IInterface&) = default;
    IInterface& operator=(const IInterface&) = default;
};

using IInterfacePtr = std::shared_ptr<IInterface>;

namespace IntfCastCache {

// A cross cast between interfaces compares type names across libraries
// (every library and plug-in has its own type records), through the whole
// virtual hierarchy of the object: about a quarter of a pay run's computation
// went there. Where the interface lies inside an object is fixed by the
// object's kind and by which part of it the cast starts from, and both are
// told by the vtable that part points to (a vtable belongs to one class and
// one place in it, including the vtables of an object under construction).
// So each cast remembers, per vtable seen, the distance to the interface or
// that it is lacking. Entries are only added, never changed: a vtable lives
// as long as its library, and packages are never unloaded.
struct TEntry {
    const void* VTable;
    std::ptrdiff_t Delta;
};
inline constexpr std::ptrdiff_t kLacks = PTRDIFF_MIN;
// Per cast, the kinds of object it meets (the visitors a payroll accepts are
// some dozens); once full, a further kind is cast each time as before.
inline constexpr unsigned kSlots = 64;

template <class I, class T>
I* Cast(T* p)
{
    static_assert(std::is_polymorphic_v<T>, "an interface cast starts from a polymorphic object");
    static std::atomic<const TEntry*> seen[kSlots];
    const void* vtable;
    std::memcpy(&vtable, static_cast<const void*>(p), sizeof vtable); // the vtable pointer opens every polymorphic part
    const auto bits = reinterpret_cast<std::uintptr_t>(vtable);
    unsigned i = unsigned((bits >> 3) ^ (bits >> 11)) % kSlots;
    for (unsigned n = 0; n < kSlots; ++n, i = (i + 1) % kSlots) {
        const TEntry* e = seen[i].load(std::memory_order_acquire);
        if (!e) {
            I* const r = dynamic_cast<I*>(p);
            const auto* made = new TEntry { vtable, r ? reinterpret_cast<const char*>(r) - reinterpret_cast<const char*>(p) : kLacks };
            const TEntry* expected = nullptr;
            if (!seen[i].compare_exchange_strong(expected, made, std::memory_order_acq_rel))
                delete made; // another thread took the slot: the next call looks again
            return r;
        }
        if (e->VTable == vtable) {
            if (e->Delta == kLacks)
                return nullptr;
            // dynamic_cast<I*>(p) above has already checked the constness.
            return reinterpret_cast<I*>(const_cast<char*>(reinterpret_cast<const char*>(p)) + e->Delta);
        }
    }
    return dynamic_cast<I*>(p);
}

} // namespace IntfCastCache

// The interface I of an object p (not null), or null when it lacks it: what
// dynamic_cast<I*>(p) gives.
template <class I, class T>
I* IntfCastOf(T* p)
{
    if constexpr (std::is_convertible_v<T*, I*>)
        return p;
    else
        return IntfCastCache::Cast<I>(p);
}

// The object's own interface I, or nothing when it lacks it. Only valid on
// objects already owned by a shared_ptr.
template <class I>
std::shared_ptr<I> Self(IInterface* self)
{
    IInterfacePtr owner = self->shared_from_this();
    I* const p = IntfCastOf<I>(self);
    if (!p)
        return nullptr;
    return std::shared_ptr<I>(std::move(owner), p);
}

// Supports: the interface I of an object, or nothing when it lacks it.
template <class I, class T>
std::shared_ptr<I> Supports(const std::shared_ptr<T>& obj)
{
    if (!obj)
        return nullptr;
    if constexpr (std::is_convertible_v<T*, I*>)
        return obj;
    else {
        I* const p = IntfCastOf<I>(obj.get());
        if (!p)
            return nullptr;
        return std::shared_ptr<I>(obj, p);
    }
}

template <class I, class T>
bool Supports(const std::shared_ptr<T>& obj, std::shared_ptr<I>& out)
{
    out = Supports<I>(obj);
    return out != nullptr;
}

// IntfCast: the interface I of an object; an object (or nothing) that lacks it
// raises the interface-cast error.
template <class I, class T>
std::shared_ptr<I> IntfCast(const std::shared_ptr<T>& obj)
{
    auto r = Supports<I>(obj);
    if (!r)
        throw EIntfCastError();
    return r;
}

// Keeps the package that created an object loaded while the object lives.
class IPackageController : public virtual IInterface {
public:
    virtual QString PackageFileName() const = 0;
};
using IPackageControllerPtr = std::shared_ptr<IPackageController>;

// Objects handed out by a package accept its controller through this interface.
class IPackageControlled : public virtual IInterface {
public:
    virtual void SetPackageController(const IPackageControllerPtr& controller) = 0;
    virtual IPackageControllerPtr GetPackageController() const = 0;
};

// Plain reference-counted object.
class TInterfacedObject : public virtual IInterface {
};

// Reference-counted object that holds the controller of the package that made it.
class TInterfacedObjectEx : public TInterfacedObject, public virtual IPackageControlled {
public:
    void SetPackageController(const IPackageControllerPtr& controller) override { FController = controller; }
    IPackageControllerPtr GetPackageController() const override { return FController; }

private:
    IPackageControllerPtr FController;
};

// Builds a T owned by a shared_ptr and hands it out as interface I.
template <class I, class T, class... Args>
std::shared_ptr<I> MakeIntf(Args&&... args)
{
    return std::shared_ptr<I>(std::make_shared<T>(std::forward<Args>(args)...));
}
