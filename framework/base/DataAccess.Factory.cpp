/*
 * Links data-item names to packages: New finds the package registered for a name and calls its
 * exported New to build the item, while the other methods forward to TPackageNames.
 */
#include "DataAccess.Catalog.h"

IDataItemPtr TDataItemFactory::New(const QString& name)
{
    const TPackageAddOnPtr addOn = TPackageNames::Find(PackageKind::DataItem, name);
    // An unregistered name is an ordinary empty answer, but a package that lacks the export raises
    // below.
    if (!addOn)
        return nullptr;
    auto fn = addOn->Package().Export<TNewDataItemExport>("New");
    if (!fn)
        throw EPackageError(QStringLiteral("Package %1 has no export New").arg(addOn->Package().FileName()));
    IDataItemPtr result;
    fn(name, result);
    return result;
}

void TDataAccessFactory::Register(const std::vector<QString>& names, const QString& packageFileName)
{
    TPackageNames::Register(PackageKind::DataItem, names, packageFileName);
}

void TDataAccessFactory::UnRegister(const std::vector<QString>& names)
{
    TPackageNames::UnRegister(PackageKind::DataItem, names);
}

bool TDataAccessFactory::IsRegistered(const QString& name)
{
    return TPackageNames::Find(PackageKind::DataItem, name) != nullptr;
}
