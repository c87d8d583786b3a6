// The host side of the lookup catalog: which package serves a key.

#include "Lookup.Catalog.h"

#include "App.ResStr.h"
#include "Lookup.Country.h"

void TLookupFactory::Register(const QString& packageFileName, const std::vector<QString>& keys)
{
    TPackageNames::Register(PackageKind::Lookup, keys, packageFileName);
}

void TLookupFactory::UnRegister(const std::vector<QString>& keys) { TPackageNames::UnRegister(PackageKind::Lookup, keys); }

bool TLookupFactory::IsRegistered(const QString& key)
{
    // True for the framework's own keys too, though they never pass through Register.
    return FrameworkLookups::Serves(key) || TPackageNames::Find(PackageKind::Lookup, key) != nullptr;
}

ILookupPropPtr TLookupFactory::NewLP(const QString& key)
{
    // Serves answers for both kinds of key, so NewLP of "Country.LF" gets in here, receives null
    // and goes on to the packages. A package is therefore asked only when the framework makes
    // nothing itself.
    if (FrameworkLookups::Serves(key))
        if (ILookupPropPtr own = FrameworkLookups::NewLP(key))
            return own;
    const TPackageAddOnPtr addOn = TPackageNames::Find(PackageKind::Lookup, key);
    // A key with no package and a package without this export both leave fn null, and so raise the
    // same error.
    auto fn = addOn ? addOn->Package().Export<TNewLPExport>("NewLP") : nullptr;
    if (!fn)
        RaiseResString(rc_LookupPropertyClassNotFound, { key });
    ILookupPropPtr result;
    fn(key, result);
    // The export reports through its reference argument, so a null left there counts as not found,
    // and callers get a non-null property or an exception.
    if (!result)
        RaiseResString(rc_LookupPropertyClassNotFound, { key });
    return result;
}

TLookupForm* TLookupFactory::NewLF(const QString& key, QWidget* owner)
{
    if (FrameworkLookups::Serves(key))
        if (TLookupForm* own = FrameworkLookups::NewLF(key, owner))
            return own;
    const TPackageAddOnPtr addOn = TPackageNames::Find(PackageKind::Lookup, key);
    auto fn = addOn ? addOn->Package().Export<TNewLFExport>("NewLF") : nullptr;
    if (!fn)
        RaiseResString(rc_LookupFormNotFound, { key });
    TLookupForm* result = nullptr;
    fn(key, owner, result);
    if (!result)
        RaiseResString(rc_LookupFormNotFound, { key });
    return result;
}
