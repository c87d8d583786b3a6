/*
 * Builds the item registered under a name and attaches the package controller; an unknown name
 * clears the result.
 */
#include "DataAccess.Catalog.h"

TESSALY_EXPORT_C void New(const QString& name, IDataItemPtr& result)
{
    result.reset();
    if (auto f = TDataItemFactoryCatalog::Get(name)) {
        result = f->New();
        if (result)
            AttachPackageController(result);
    }
}
