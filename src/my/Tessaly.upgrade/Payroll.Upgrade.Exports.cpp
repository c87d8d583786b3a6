// The code steps of the upgrade chain, called by the runner through their
// exported names: each runs the scripts its entry names and its migration,
// and records its version by its VERSION script. Every script named is
// loaded before any runs, so a missing one fails the step with nothing done.
// Where the migration and the version can share a transaction they do: a
// step cut off between them would otherwise be run again over its own work.

#include "DataSnap.Session.h"
#include "Payroll.Upgrade.Migrations.h"
#include "Payroll.Upgrade.h"
#include "Upgrade.Resource.h"

#include <functional>

namespace {

std::vector<QString> UpgradeScriptsOf(const QStringList& names, int count)
{
    if (names.size() != count)
        RaiseAssertion(QString(), __FILE__, __LINE__);
    std::vector<QString> scripts;
    for (const QString& name : names) {
        const auto text = TUpgradeResource::Script(name);
        if (!text)
            RaiseAssertion(QString(), __FILE__, __LINE__);
        scripts.push_back(*text);
    }
    return scripts;
}

// The migrations that write through the customisation store's bindings do
// so as the upgrade, which holds every right.
IDataSnapBrokerPtr UpgradeBroker(const IDBConnectionPtr& c)
{
    return TDataSnapBroker::New(c, std::make_shared<TDataSnapSession>(QStringLiteral("UPGRADE"), QHash<QString, int>(), true));
}

// The migration and the scripts after it, in one transaction.
bool UpgradeWithScripts(const IDBConnectionPtr& c, const std::vector<QString>& scripts, const TDBScript::TObserver& observer, const std::function<void()>& migrate)
{
    auto tx = c->StartTransaction();
    migrate();
    for (const QString& script : scripts)
        TDBScript::RunInTransaction(c, script, observer);
    tx->Commit();
    return true;
}

} // namespace

TESSALY_EXPORT_C bool Upgrade_82(const IDBConnectionPtr& c, const QStringList& names, const TDBScript::TObserver& observer)
{
    const auto scripts = UpgradeScriptsOf(names, 2);
    TDBScript::Run(c, scripts[0], observer);
    auto tx = c->StartTransaction();
    TDBScript::RunInTransaction(c, scripts[1], observer);
    TUpgrade_PT_Info_Child::Execute(c);
    tx->Commit();
    return true;
}

TESSALY_EXPORT_C bool Upgrade_85(const IDBConnectionPtr& c, const QStringList& names, const TDBScript::TObserver& observer)
{
    // The migration reads the policy data its META script drops.
    const auto scripts = UpgradeScriptsOf(names, 2);
    {
        auto tx = c->StartTransaction();
        TUpgrade_LeaveGroup::Execute(UpgradeBroker(c));
        tx->Commit();
    }
    TDBScript::Run(c, scripts[0], observer);
    TDBScript::Run(c, scripts[1], observer);
    return true;
}

TESSALY_EXPORT_C bool Upgrade_88(const IDBConnectionPtr& c, const QStringList& names, const TDBScript::TObserver& observer)
{
    return UpgradeWithScripts(c, UpgradeScriptsOf(names, 1), observer, [&] { Upgrade88::TUpgrade_Contribution_EPFRate::Execute(c); });
}

TESSALY_EXPORT_C bool Upgrade_94(const IDBConnectionPtr& c, const QStringList& names, const TDBScript::TObserver& observer)
{
    return UpgradeWithScripts(c, UpgradeScriptsOf(names, 2), observer, [&] { Upgrade94::TUpgrade_Contribution_EPFRate::Execute(c); });
}

TESSALY_EXPORT_C bool Upgrade_108(const IDBConnectionPtr& c, const QStringList& names, const TDBScript::TObserver& observer)
{
    return UpgradeWithScripts(c, UpgradeScriptsOf(names, 1), observer, [&] { TUpgrade_Employee_Mobile::Execute(c); });
}

TESSALY_EXPORT_C bool Upgrade_122(const IDBConnectionPtr& c, const QStringList& names, const TDBScript::TObserver& observer)
{
    // The migration writes the overtime codes into the tables its META script makes.
    const auto scripts = UpgradeScriptsOf(names, 2);
    TDBScript::Run(c, scripts[0], observer);
    auto tx = c->StartTransaction();
    TDBScript::RunInTransaction(c, scripts[1], observer);
    TUpgrade_WorkOT::Execute(UpgradeBroker(c));
    tx->Commit();
    return true;
}
