#pragma once
// The data-item catalog of a package: names to data-item factories, kept in
// the package's own interface store (an absent name answers nothing). Each
// package links its own copy (object library fw_catalog_dataaccess); its plain
// export New asks the factory of the name for a new data item.

#include <vector>

#include "DataAccess.Intf.h"
#include "Package.h"

class TESSALY_LOCAL TDataItemFactoryCatalog {
public:
    static void Register(const std::vector<QString>& names, const std::vector<IDataItemFactoryPtr>& factories);
    static void UnRegister(const std::vector<QString>& names);
    // The factory of the name, or nothing.
    static IDataItemFactoryPtr Get(const QString& name);
};

// Signature of the data-item package's plain export "New".
using TNewDataItemExport = void (*)(const QString& name, IDataItemPtr& result);

class TDataItemFactory {
public:
    // Nothing when no package serves the name.
    static IDataItemPtr New(const QString& name);
};

// The host side of the data items: which package serves which names. The
// first NewDataItem of a name loads its package.
class TDataAccessFactory {
public:
    static void Register(const std::vector<QString>& names, const QString& packageFileName);
    static void UnRegister(const std::vector<QString>& names);
    static bool IsRegistered(const QString& name);
    // Nothing when no package serves the name.
    static IDataItemPtr NewDataItem(const QString& name) { return TDataItemFactory::New(name); }
};
