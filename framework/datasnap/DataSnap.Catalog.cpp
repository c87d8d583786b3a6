// The host side of the data tiers' catalogs: which package serves a key.

#include "DataSnap.Catalog.h"

#include <algorithm>
#include <set>

#include "DataSnap.OPF.h"

namespace {

// The lookups below ask the package table for upper-case keys, so registration and removal must
// hand it the same form.
std::vector<QString> CatalogUpperKeys(const std::vector<QString>& keys)
{
    std::vector<QString> upper;
    upper.reserve(keys.size());
    for (const auto& k : keys)
        upper.push_back(k.toUpper());
    return upper;
}

// Finds the package for a key and its export. A key without a package gives null, which callers
// turn into an empty result; a package that lacks the export is an error and throws. The three
// kinds share the export name "New", so kind and Fn must be chosen together: the name does not
// tell one signature from another.
template <class Fn>
Fn CatalogExport(const QString& kind, const QString& key)
{
    const TPackageAddOnPtr addOn = TPackageNames::Find(kind, key.toUpper());
    if (!addOn)
        return nullptr;
    auto fn = addOn->Package().Export<Fn>("New");
    if (!fn)
        throw EPackageError(QStringLiteral("Package %1 has no export New").arg(addOn->Package().FileName()));
    return fn;
}

} // namespace

void TDSPModuleFactory::Register(const std::vector<QString>& keys, const QString& packageFileName)
{
    TPackageNames::Register(PackageKind::ServerModule, CatalogUpperKeys(keys), packageFileName);
}

void TDSPModuleFactory::UnRegister(const std::vector<QString>& keys)
{
    TPackageNames::UnRegister(PackageKind::ServerModule, CatalogUpperKeys(keys));
}

bool TDSPModuleFactory::IsRegistered(const QString& key)
{
    return TPackageNames::Find(PackageKind::ServerModule, key.toUpper()) != nullptr;
}

TDSPModulePtr TDSPModuleFactory::New(const QString& key)
{
    auto fn = CatalogExport<TNewDSPModuleExport>(PackageKind::ServerModule, key);
    // Stays null when no package is registered for the key, and also when the package's own
    // catalog does not know it.
    TDSPModulePtr result;
    if (fn)
        fn(key, result);
    return result;
}

std::vector<QString> TDSPModuleFactory::Keys()
{
    return TPackageNames::Names(PackageKind::ServerModule);
}

QString TDSPModuleFactory::PackageFileOf(const QString& key)
{
    const TPackageAddOnPtr addOn = TPackageNames::Find(PackageKind::ServerModule, key.toUpper());
    return addOn ? addOn->Package().FileName() : QString();
}

std::vector<QString> TDSPModuleFactory::PackageKeys(const QString& packageFileName)
{
    std::vector<QString> keys;
    // A missing export is let pass here, where CatalogExport would throw, so a package without
    // "Keys" merely adds nothing to a listing.
    if (auto fn = TPackage(packageFileName).Export<TDSPModuleKeysExport>("Keys"))
        fn(keys);
    return keys;
}

std::vector<TDSPModuleFactory::TServed> TDSPModuleFactory::EveryServed()
{
    // Sets, because one package may serve many keys and should be loaded or asked once.
    std::set<QString> clients, servers;
    for (const QString& key : TPackageNames::Names(PackageKind::ClientModule))
        if (const TPackageAddOnPtr addOn = TPackageNames::Find(PackageKind::ClientModule, key))
            clients.insert(addOn->Package().FileName());
    // This has to come before Keys() is read: loading the client packages is what adds their
    // server packages to the table.
    for (const QString& file : clients)
        TPackage(file).Load();
    for (const QString& key : Keys())
        servers.insert(PackageFileOf(key));
    std::vector<TServed> out;
    // The keys are taken from each package's own catalog, so one that the table does not name is
    // listed as well.
    for (const QString& file : servers)
        for (const QString& key : PackageKeys(file))
            out.push_back({ key, file });
    // Only the key is compared. If two packages serve the same key, both entries stay, in no fixed
    // order between them.
    std::sort(out.begin(), out.end(), [](const TServed& a, const TServed& b) { return a.Key < b.Key; });
    return out;
}

// Goes to the package named in the entry without consulting the table, so it also works for a key
// the table does not hold.
TDSPModulePtr TDSPModuleFactory::New(const TServed& served)
{
    TDSPModulePtr module;
    if (auto fn = TPackage(served.Package).Export<TNewDSPModuleExport>("New"))
        fn(served.Key, module);
    return module;
}

void TDataSnapClientFactory::Register(const std::vector<QString>& keys, const QString& packageFileName)
{
    TPackageNames::Register(PackageKind::ClientModule, CatalogUpperKeys(keys), packageFileName);
}

void TDataSnapClientFactory::UnRegister(const std::vector<QString>& keys)
{
    TPackageNames::UnRegister(PackageKind::ClientModule, CatalogUpperKeys(keys));
}

bool TDataSnapClientFactory::IsRegistered(const QString& key)
{
    return TPackageNames::Find(PackageKind::ClientModule, key.toUpper()) != nullptr;
}

IDataSnapClientPtr TDataSnapClientFactory::New(const QString& key)
{
    // The table is searched by the upper-case key, but the package receives the key as the caller
    // wrote it.
    auto fn = CatalogExport<TNewDataSnapClientExport>(PackageKind::ClientModule, key);
    IDataSnapClientPtr result;
    if (fn)
        fn(key, result);
    return result;
}

void TDataSnapOPFFactory::Register(const std::vector<QString>& keys, const QString& packageFileName)
{
    TPackageNames::Register(PackageKind::Binding, CatalogUpperKeys(keys), packageFileName);
}

void TDataSnapOPFFactory::UnRegister(const std::vector<QString>& keys)
{
    TPackageNames::UnRegister(PackageKind::Binding, CatalogUpperKeys(keys));
}

bool TDataSnapOPFFactory::IsRegistered(const QString& key)
{
    return TPackageNames::Find(PackageKind::Binding, key.toUpper()) != nullptr;
}

IBOPFPtr TDataSnapOPFFactory::New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker, const QString& key)
{
    // Kind and export type are paired here as in the two factories above; the binding's export
    // also takes the way of opening and the broker.
    auto fn = CatalogExport<TNewDataSnapOPFExport>(PackageKind::Binding, key);
    IBOPFPtr result;
    if (fn)
        fn(cls, broker, key, result);
    return result;
}
