#pragma once
// The interfaced-class catalog of a package: names to classes built with their
// plain constructor and handed out as IInterface. Each package links its own
// copy of this unit (the object library fw_catalog_intfclass), so its store is
// private to the package; the package's plain export NewIntf answers from it.
//
// On the host side, TInterfacedClassHost::New(name) finds the package that
// serves the name, loads it on first use and calls its NewIntf.

#include <vector>

#include "Package.h"

using TInterfacedClass = IInterfacePtr (*)();

template <class T>
IInterfacePtr NewInterfacedObject()
{
    return std::make_shared<T>();
}

// TInterfacedClassOf<T>(): the class reference of T for registration.
template <class T>
constexpr TInterfacedClass TInterfacedClassOf()
{
    return &NewInterfacedObject<T>;
}

class TESSALY_LOCAL TInterfacedClassCatalog {
public:
    // Parallel lists; unequal lengths fail an assertion. A name already
    // registered raises EDuplicateKey; the names before it stay registered.
    static void Register(const std::vector<QString>& names, const std::vector<TInterfacedClass>& classes);
    // Absent names are ignored.
    static void UnRegister(const std::vector<QString>& names);
    // A new instance of the class registered under the name, or nothing.
    static IInterfacePtr New(const QString& name);
    static std::vector<QString> Names();
};

// Signature of the plain export "NewIntf".
using TNewIntfExport = void (*)(const QString& name, IInterfacePtr& result);

class TInterfacedClassHost {
public:
    // Nothing when no package serves the name; nothing is loaded then.
    static IInterfacePtr New(const QString& name);
};
