#pragma once
// Interface-based objects: every interface derives virtually from IInterface,
// objects are owned through std::shared_ptr, and asking an object for another
// of its interfaces is a dynamic_pointer_cast.

#include <memory>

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

// The object's own interface I, or nothing when it lacks it. Only valid on
// objects already owned by a shared_ptr.
template <class I>
std::shared_ptr<I> Self(IInterface* self)
{
    return std::dynamic_pointer_cast<I>(self->shared_from_this());
}

// Supports: the interface I of an object, or nothing when it lacks it.
template <class I, class T>
std::shared_ptr<I> Supports(const std::shared_ptr<T>& obj)
{
    if (!obj)
        return nullptr;
    return std::dynamic_pointer_cast<I>(obj);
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
