// The package side of the business-object catalog: compiled into each
// package that serves business objects (with its export), so its store is
// its own.

#include "BO.Catalog.h"

namespace {
QHash<QString, TBOClass>& BOClassStore()
{
    static QHash<QString, TBOClass> store;
    return store;
}
} // namespace

void TBOCatalog::Register(const std::vector<QString>& keys, const std::vector<TBOClass>& classes)
{
    TESSALY_ASSERT(keys.size() == classes.size(), "Assertion failure");
    for (size_t i = 0; i < keys.size(); ++i) {
        const QString k = keys[i].toUpper();
        if (BOClassStore().contains(k))
            throw EDuplicateKey(keys[i]);
        BOClassStore().insert(k, classes[i]);
    }
}

void TBOCatalog::UnRegister(const std::vector<QString>& keys)
{
    for (const auto& k : keys)
        BOClassStore().remove(k.toUpper());
}

bool TBOCatalog::Contains(const QString& key) { return BOClassStore().contains(key.toUpper()); }

IBOPtr TBOCatalog::New(const QString& key, const IDataStorePtr& store)
{
    const auto cls = BOClassStore().value(key.toUpper());
    return cls ? cls(store) : nullptr;
}

TESSALY_EXPORT_C void New(const QString& key, const IDataStorePtr& store, IBOPtr& result)
{
    result = TBOCatalog::New(key, store);
    if (result)
        result->AddProperty(ThisModuleController());
}
