/*
 * Finds the add-on that serves a name and has its package's exported function fill in the new
 * object.
 */
#include "InterfacedClass.Catalog.h"

IInterfacePtr TInterfacedClassHost::New(const QString& name)
{
    const TPackageAddOnPtr addOn = TPackageNames::Find(PackageKind::InterfacedClass, name);
    if (!addOn)
        return nullptr;
    auto fn = addOn->Package().Export<TNewIntfExport>("NewIntf");
    // An unknown name is an ordinary null answer, but a package that claims the name without
    // having the export is an error.
    if (!fn)
        throw EPackageError(QStringLiteral("Package %1 has no export NewIntf").arg(addOn->Package().FileName()));
    IInterfacePtr result;
    fn(name, result);
    return result;
}
