/*
 * Forwards registration, removal and lookup to a single name-to-function store, created on first
 * use so that it is ready whichever caller comes first.
 */
#include "InterfacedClass.Catalog.h"

namespace {
std::shared_ptr<TCatalog<QString, TInterfacedClass>>& Store()
{
    static std::shared_ptr<TCatalog<QString, TInterfacedClass>> store;
    if (!store)
        store = TCatalog<QString, TInterfacedClass>::New();
    return store;
}
} // namespace

void TInterfacedClassCatalog::Register(const std::vector<QString>& names, const std::vector<TInterfacedClass>& classes)
{
    Store()->AddRange(names, classes);
}

void TInterfacedClassCatalog::UnRegister(const std::vector<QString>& names)
{
    Store()->RemoveRange(names);
}

IInterfacePtr TInterfacedClassCatalog::New(const QString& name)
{
    TInterfacedClass cls = nullptr;
    // A name registered with a null class is answered like an unknown one, because calling the
    // null function would crash.
    if (!Store()->TryGetValue(name, cls) || !cls)
        return nullptr;
    return cls();
}

std::vector<QString> TInterfacedClassCatalog::Names()
{
    return Store()->Keys();
}
