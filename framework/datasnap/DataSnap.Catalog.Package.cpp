// The package side of the data tiers' catalogs: each package that serves
// server modules, client modules or bindings compiles the part it needs
// (with its export) into itself, so its store is its own.

#include "DataSnap.Catalog.h"
#include "DataSnap.Module.h"
#include "DataSnap.OPF.h"

#if defined(TESSALY_CATALOG_DSM)

namespace {
// Maps an upper-case key to the function that makes the module. Being local to the function, the
// store exists by the time the first registration needs it, even during static initialisation.
QHash<QString, TDSPModuleClass>& DSMStore()
{
    static QHash<QString, TDSPModuleClass> store;
    return store;
}
} // namespace

void TDSPModuleCatalog::Register(const std::vector<QString>& keys, const std::vector<TDSPModuleClass>& classes)
{
    // Checked before anything is stored, as the loop reads both lists by the same index.
    TESSALY_ASSERT(keys.size() == classes.size(), "Assertion failure");
    for (size_t i = 0; i < keys.size(); ++i) {
        const QString k = keys[i].toUpper();
        // The test also catches two spellings within one call: "Abc" followed by "ABC" throws on
        // the second. Keys ahead of the duplicate are in the store by then.
        if (DSMStore().contains(k))
            throw EDuplicateKey(keys[i]);
        DSMStore().insert(k, classes[i]);
    }
}

void TDSPModuleCatalog::UnRegister(const std::vector<QString>& keys)
{
    for (const auto& k : keys)
        DSMStore().remove(k.toUpper());
}

bool TDSPModuleCatalog::Contains(const QString& key)
{
    return DSMStore().contains(key.toUpper());
}

TDSPModulePtr TDSPModuleCatalog::New(const QString& key)
{
    // An unknown key yields a null function pointer, which must be tested before the call.
    const auto cls = DSMStore().value(key.toUpper());
    if (!cls)
        return nullptr;
    TDSPModulePtr module = cls();
    // The module is given the key as the caller spelled it, not the upper-case form used for the
    // lookup.
    module->SetModuleKey(key);
    return module;
}

std::vector<QString> TDSPModuleCatalog::Keys()
{
    const QList<QString> keys = DSMStore().keys();
    return std::vector<QString>(keys.begin(), keys.end());
}

// What the host calls after finding the package. The module comes back through the reference, and
// an unknown key leaves it null with no controller attached.
TESSALY_EXPORT_C void New(const QString& key, TDSPModulePtr& result)
{
    result = TDSPModuleCatalog::New(key);
    if (result)
        AttachPackageController(result);
}

TESSALY_EXPORT_C void Keys(std::vector<QString>& result)
{
    result = TDSPModuleCatalog::Keys();
}

#elif defined(TESSALY_CATALOG_DSC)

namespace {
QHash<QString, TDataSnapClientClass>& DSCStore()
{
    static QHash<QString, TDataSnapClientClass> store;
    return store;
}
} // namespace

void TDataSnapClientCatalog::Register(const std::vector<QString>& keys, const std::vector<TDataSnapClientClass>& classes)
{
    TESSALY_ASSERT(keys.size() == classes.size(), "Assertion failure");
    for (size_t i = 0; i < keys.size(); ++i) {
        const QString k = keys[i].toUpper();
        // Same rule as for server modules: upper-case keys, and a duplicate throws with the key as
        // it was given.
        if (DSCStore().contains(k))
            throw EDuplicateKey(keys[i]);
        DSCStore().insert(k, classes[i]);
    }
}

void TDataSnapClientCatalog::UnRegister(const std::vector<QString>& keys)
{
    for (const auto& k : keys)
        DSCStore().remove(k.toUpper());
}

bool TDataSnapClientCatalog::Contains(const QString& key)
{
    return DSCStore().contains(key.toUpper());
}

IDataSnapClientPtr TDataSnapClientCatalog::New(const QString& key)
{
    const auto cls = DSCStore().value(key.toUpper());
    // The key goes straight into the making function, which hands it to the client's constructor;
    // a server module is told its key only after it is made.
    return cls ? cls(key) : nullptr;
}

TESSALY_EXPORT_C void New(const QString& key, IDataSnapClientPtr& result)
{
    result = TDataSnapClientCatalog::New(key);
    if (result)
        AttachPackageController(result);
}

#elif defined(TESSALY_CATALOG_OPF)

namespace {
// Created with the package and freed with it: the bindings live in it from
// registration to unregistration.
std::unique_ptr<QHash<QString, IDataSnapOPFPtr>>& OPFStore()
{
    static std::unique_ptr<QHash<QString, IDataSnapOPFPtr>> store = std::make_unique<QHash<QString, IDataSnapOPFPtr>>();
    return store;
}
} // namespace

void TDataSnapOPFCatalog::Register(const std::vector<QString>& keys, const std::vector<IDataSnapOPFPtr>& bindings, int highIndex)
{
    // highIndex is the last index, not the count: two keys go with 1, and empty lists with -1, for
    // which the loop does not run.
    TESSALY_ASSERT(int(keys.size()) - 1 == highIndex && int(bindings.size()) - 1 == highIndex, "Assertion failure");
    for (int i = 0; i <= highIndex; ++i) {
        const QString k = keys[size_t(i)].toUpper();
        if (OPFStore()->contains(k))
            throw EDuplicateKey(keys[size_t(i)]);
        OPFStore()->insert(k, bindings[size_t(i)]);
    }
}

void TDataSnapOPFCatalog::UnRegister(const std::vector<QString>& keys, int highIndex)
{
    // There is no assertion on this side, so the second test stops a highIndex beyond the list
    // from reading past its end.
    for (int i = 0; i <= highIndex && i < int(keys.size()); ++i)
        OPFStore()->remove(keys[size_t(i)].toUpper());
}

bool TDataSnapOPFCatalog::Contains(const QString& key)
{
    return OPFStore()->contains(key.toUpper());
}

IBOPFPtr TDataSnapOPFCatalog::New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker, const QString& key)
{
    // The store holds the binding itself, not a function that makes one. This copy of the pointer
    // keeps the binding alive while it makes the object, even if its key is unregistered
    // meanwhile.
    const auto binding = OPFStore()->value(key.toUpper());
    return binding ? binding->New(cls, broker) : nullptr;
}

TESSALY_EXPORT_C void New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker, const QString& key, IBOPFPtr& result)
{
    // The key is passed on unchanged; the catalog puts it in upper case itself.
    result = TDataSnapOPFCatalog::New(cls, broker, key);
    if (result)
        AttachPackageController(result);
}

#endif
