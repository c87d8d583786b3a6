#include "InterfacedClass.Catalog.h"

// The package's plain export: an object of the class registered under the
// name, holding this package's controller; nothing for an unknown name.
TESSALY_EXPORT_C void NewIntf(const QString& name, IInterfacePtr& result)
{
    result = TInterfacedClassCatalog::New(name);
    if (result)
        AttachPackageController(result);
}
