#pragma once
// Business objects made by key (".BO"), without regard to letter case.
//
// Host side: TBOFactory knows which package serves a key; the first request
// loads it and asks its plain export "New". Package side: each package that
// serves business objects compiles its own TBOCatalog (the object library
// fw_catalog_bo, with the export), whose "New" attaches the package's
// controller to the object through AddProperty, so the package stays loaded
// while the object lives.

#include "BO.h"
#include "Package.h"

namespace PackageKind {
inline const QString BusinessObject = QStringLiteral("BO");
} // namespace PackageKind

// Signature of a package's plain export "New".
using TNewBOExport = void (*)(const QString& key, const IDataStorePtr& store, IBOPtr& result);

class TBOFactory {
public:
    static void Register(const std::vector<QString>& keys, const QString& packageFileName);
    static void UnRegister(const std::vector<QString>& keys);
    static bool IsRegistered(const QString& key);
    // A new business object on the store, or nothing when no package serves
    // the key.
    static IBOPtr New(const QString& key, const IDataStorePtr& store);
};

using TBOClass = IBOPtr (*)(const IDataStorePtr& store);
template <class T> IBOPtr NewBOOf(const IDataStorePtr& store) { return std::make_shared<T>(store); }

class TESSALY_LOCAL TBOCatalog {
public:
    // Parallel lists; unequal lengths fail an assertion; a key registered
    // twice raises EDuplicateKey.
    static void Register(const std::vector<QString>& keys, const std::vector<TBOClass>& classes);
    static void UnRegister(const std::vector<QString>& keys);
    static IBOPtr New(const QString& key, const IDataStorePtr& store);
    static bool Contains(const QString& key);
};
