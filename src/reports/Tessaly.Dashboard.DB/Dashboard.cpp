/*
 * Keeps one map from identifier to provider class: Register fills it, New calls the stored
 * function to make a provider, and UnRegister takes entries out.
 */
#include "Dashboard.h"

#include <QtCore/QHash>

#include "Errors.h"
#include "Payroll.ResStr.Reports.h"
#include "ResourceString.h"

namespace {
// Built on first use, so a registration made during another unit's static initialisation finds it
// ready.
QHash<QString, TDashboardDataProviderClass>& Providers()
{
    static QHash<QString, TDashboardDataProviderClass> providers;
    return providers;
}
} // namespace

TDashboardDataProviderPtr TDashboardDataProviderFactoryCatalog::New(const QString& id)
{
    const auto found = Providers().constFind(id);
    if (found == Providers().constEnd())
        RaiseResString(rc_Dashboard_DataProviderNotFound, { id });
    return (*found)();
}

void TDashboardDataProviderFactoryCatalog::Register(const QStringList& ids, const std::vector<TDashboardDataProviderClass>& classes)
{
    TESSALY_ASSERT(size_t(ids.size()) == classes.size(), "Dashboard providers are registered as pairs of identifier and class");
    for (int i = 0; i < ids.size(); ++i) {
        TESSALY_ASSERT(classes[size_t(i)], "A dashboard provider is registered with its class");
        // indexOf gives the first position, so a repeat within the list is refused too: in A, B, A
        // index 2 finds 0.
        if (Providers().contains(ids[i]) || ids.indexOf(ids[i]) != i)
            throw Exception(QStringLiteral("Duplicates not allowed: %1").arg(ids[i]));
    }
    // Runs only after the whole list has passed, so a refusal leaves the map unchanged.
    for (int i = 0; i < ids.size(); ++i)
        Providers().insert(ids[i], classes[size_t(i)]);
}

void TDashboardDataProviderFactoryCatalog::UnRegister(const QStringList& ids)
{
    for (const QString& id : ids)
        Providers().remove(id);
}
