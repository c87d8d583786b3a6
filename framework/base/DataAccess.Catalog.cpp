/*
 * Keeps a single interface store, created on first use, that maps names to factories; registration
 * changes it and Get reads it.
 */
#include "DataAccess.Catalog.h"

namespace {
std::shared_ptr<TCatalog_Intf>& Store()
{
    static std::shared_ptr<TCatalog_Intf> store;
    if (!store)
        store = TCatalog_Intf::New();
    return store;
}
} // namespace

void TDataItemFactoryCatalog::Register(const std::vector<QString>& names, const std::vector<IDataItemFactoryPtr>& factories)
{
    // Names and factories are paired by position, so unequal lengths would index past the shorter
    // vector.
    TESSALY_ASSERT(names.size() == factories.size(), "Assertion failure");
    for (size_t i = 0; i < names.size(); ++i)
        Store()->Add(names[i], factories[i]);
}

void TDataItemFactoryCatalog::UnRegister(const std::vector<QString>& names)
{
    for (const auto& n : names)
        Store()->Remove(n);
}

IDataItemFactoryPtr TDataItemFactoryCatalog::Get(const QString& name)
{
    return Supports<IDataItemFactory>(Store()->Get(name));
}
