/*
 * Holds one shared list of format pairs for each kind of return. Callers of the same accessor get
 * the same object, so what one registers the others see.
 */
#include "Payroll.Contrib.MY.Catalog.h"

#include <algorithm>

namespace {
IExport_Contrib_CatalogPtr NewCatalog()
{
    return std::make_shared<TExport_Contrib_Catalog>();
}
} // namespace

IExport_Contrib_CatalogPtr TExport_Contrib_Catalog::EPF()
{
    // Each accessor has its own static, so a name registered for one return does not show up under
    // another.
    static const IExport_Contrib_CatalogPtr catalog = NewCatalog();
    return catalog;
}

IExport_Contrib_CatalogPtr TExport_Contrib_Catalog::SOCSO()
{
    static const IExport_Contrib_CatalogPtr catalog = NewCatalog();
    return catalog;
}

IExport_Contrib_CatalogPtr TExport_Contrib_Catalog::EIS()
{
    static const IExport_Contrib_CatalogPtr catalog = NewCatalog();
    return catalog;
}

IExport_Contrib_CatalogPtr TExport_Contrib_Catalog::CP39()
{
    static const IExport_Contrib_CatalogPtr catalog = NewCatalog();
    return catalog;
}

void TExport_Contrib_Catalog::Iterate(const std::function<void(const QString&, const QString&)>& aProc) const
{
    // The callback must not register or unregister on this list, as that would invalidate the
    // running loop.
    for (const auto& [key, value] : FCatalog)
        aProc(key, value);
}

void TExport_Contrib_Catalog::Register(const std::vector<QString>& aKeys, const std::vector<QString>& aValues)
{
    TESSALY_ASSERT(aKeys.size() == aValues.size(), "Assertion failure");
    for (size_t i = 0; i < aKeys.size(); ++i)
        FCatalog.emplace_back(aKeys[i], aValues[i]);
}

void TExport_Contrib_Catalog::UnRegister(const std::vector<QString>& aKeys)
{
    for (const auto& key : aKeys) {
        // The search starts afresh for each name because erasing invalidates iterators. From A, B,
        // A, removing A once leaves B, A.
        auto it = std::find_if(FCatalog.begin(), FCatalog.end(), [&](const auto& p) { return p.first == key; });
        if (it != FCatalog.end())
            FCatalog.erase(it);
    }
}
