// The host side of the business-object catalog: which package serves a key.

#include "BO.Catalog.h"

namespace {
// Keys are upper-cased on registering, unregistering and finding alike, so "Sales.Order" and
// "SALES.ORDER" are one key.
std::vector<QString> BOUpperKeys(const std::vector<QString>& keys)
{
    std::vector<QString> upper;
    upper.reserve(keys.size());
    for (const auto& k : keys)
        upper.push_back(k.toUpper());
    return upper;
}
} // namespace

void TBOFactory::Register(const std::vector<QString>& keys, const QString& packageFileName)
{
    TPackageNames::Register(PackageKind::BusinessObject, BOUpperKeys(keys), packageFileName);
}

void TBOFactory::UnRegister(const std::vector<QString>& keys) { TPackageNames::UnRegister(PackageKind::BusinessObject, BOUpperKeys(keys)); }

bool TBOFactory::IsRegistered(const QString& key) { return TPackageNames::Find(PackageKind::BusinessObject, key.toUpper()) != nullptr; }

IBOPtr TBOFactory::New(const QString& key, const IDataStorePtr& store)
{
    const TPackageAddOnPtr addOn = TPackageNames::Find(PackageKind::BusinessObject, key.toUpper());
    // An unknown key gives null and leaves the error to the caller, whereas a package without the
    // export is an error at once.
    if (!addOn)
        return nullptr;
    auto fn = addOn->Package().Export<TNewBOExport>("New");
    if (!fn)
        throw EPackageError(QStringLiteral("Package %1 has no export New").arg(addOn->Package().FileName()));
    // Filled through a reference by the package's function; it stays null when the package's own
    // catalog lacks the key. The key goes over unchanged, as that catalog upper-cases it itself.
    IBOPtr result;
    fn(key, store, result);
    return result;
}
