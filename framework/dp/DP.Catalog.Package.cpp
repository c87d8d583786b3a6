// The package side of the data-processor catalog: compiled into each
// data-processor package (with its export), so its store is its own.

#include "DP.Base.h"
#include "DP.Catalog.h"

namespace {
QHash<QString, TDataProcessorClass>& DataProcessorClassStore()
{
    // Made on first use, so a registration that runs during static initialisation finds the store
    // ready whatever the order of the units.
    static QHash<QString, TDataProcessorClass> store;
    return store;
}
} // namespace

void TDataProcessorCatalog::Register(const std::vector<QString>& keys, const std::vector<TDataProcessorClass>& classes)
{
    TESSALY_ASSERT(keys.size() == classes.size(), "Assertion failure");
    for (size_t i = 0; i < keys.size(); ++i) {
        // Keys are checked one at a time as they are stored, so a key repeated within the same
        // list is refused too.
        if (DataProcessorClassStore().contains(keys[i]))
            throw EDuplicateKey(keys[i]);
        DataProcessorClassStore().insert(keys[i], classes[i]);
    }
}

void TDataProcessorCatalog::UnRegister(const std::vector<QString>& keys)
{
    for (const auto& k : keys)
        DataProcessorClassStore().remove(k);
}

bool TDataProcessorCatalog::Contains(const QString& key) { return DataProcessorClassStore().contains(key); }

int TDataProcessorCatalog::Count() { return int(DataProcessorClassStore().size()); }

std::shared_ptr<TDataProcessor> TDataProcessorCatalog::New(const QString& key)
{
    // A missing key yields a null function pointer, the default value of the hash.
    const auto cls = DataProcessorClassStore().value(key);
    if (!cls)
        return nullptr;
    auto p = cls();
    // Parameters are declared once the object is complete, so the CreateParams of the derived
    // class takes part.
    p->AfterConstruction();
    return p;
}

TESSALY_EXPORT_C void New(const QString& key, IDataProcessorPtr& result)
{
    // The caller's pointer is cleared first, so an unknown key always comes back as null.
    result.reset();
    if (auto p = TDataProcessorCatalog::New(key)) {
        p->AddProperty(ThisModuleController());
        result = p;
    }
}
