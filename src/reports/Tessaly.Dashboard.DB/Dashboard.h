#pragma once
// What both dashboards share: the base of their data holders, the base of
// their data providers and a registry of providers by name.
//
// A holder is a plain object owned by whoever asked a provider for it; a
// drill-down window is handed the holders of one figure once, as an array it
// visits (IVisitor<TDashboardDataArray>), copies what it shows and keeps no
// reference to them.

#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "Intf.h"

class TDashboardData {
public:
    virtual ~TDashboardData() = default;
};
// The holders a drill-down window visits, in the order the dashboard gives
// them; the window does not own them.
using TDashboardDataArray = std::vector<TDashboardData*>;

class IDashboardDataProvider : public virtual IInterface {
};
using IDashboardDataProviderPtr = std::shared_ptr<IDashboardDataProvider>;

class TDashboardDataProvider : public TInterfacedObject, public virtual IDashboardDataProvider {
};
using TDashboardDataProviderPtr = std::shared_ptr<TDashboardDataProvider>;

// What the registry makes a provider of: a provider class with its
// parameterless constructor.
using TDashboardDataProviderClass = std::function<TDashboardDataProviderPtr()>;
template <class T>
TDashboardDataProviderClass DashboardDataProviderClassOf()
{
    return [] { return std::make_shared<T>(); };
}

// Providers by identifier (compared exactly). Both dashboards make their
// providers themselves; the registry serves a package that supplies one by
// name.
class TDashboardDataProviderFactoryCatalog {
public:
    // A new provider of the identifier's class; an unknown identifier is
    // "Dashboard data provider (%s) not found".
    static TDashboardDataProviderPtr New(const QString& id);
    // The pairs in order; lists of different lengths or an identifier present
    // already refuse the whole call before anything is added.
    static void Register(const QStringList& ids, const std::vector<TDashboardDataProviderClass>& classes);
    // An identifier that is not present is passed over.
    static void UnRegister(const QStringList& ids);
};
