// The package side of the lookup catalog: compiled into each lookup package
// (with its exports), so its store is its own.

#include "Lookup.Catalog.h"

#include "App.ResStr.h"
#include "Form.Factory.h"

namespace {
// The register calls fill one of the two pointers and leave the other null. That null is how NewLF
// and NewLP tell a key of the other kind from one of their own.
struct TLookupCatalogEntry {
    TLookupFormClass Form = nullptr;
    TLookupPropClass Prop = nullptr;
};

QHash<QString, TLookupCatalogEntry>& LookupCatalogStore()
{
    // Built on the first call, so a registration that runs during static initialization still
    // finds it constructed.
    static QHash<QString, TLookupCatalogEntry> store;
    return store;
}

void LookupCatalogAdd(const QString& key, const TLookupCatalogEntry& entry)
{
    // QHash::insert would silently replace an entry already there, so the key is tested first and
    // the earlier registration stands.
    if (LookupCatalogStore().contains(key))
        throw EDuplicateKey(key);
    LookupCatalogStore().insert(key, entry);
}
} // namespace

void TLookupCatalog::RegisterLF(const std::vector<QString>& keys, const std::vector<TLookupFormClass>& forms)
{
    // The loop below indexes the second list by the count of the first, so the two lengths must
    // agree.
    TESSALY_ASSERT(keys.size() == forms.size(), "Lookup.Catalog: keys and form classes differ in number");
    for (size_t i = 0; i < keys.size(); ++i)
        LookupCatalogAdd(keys[i], { forms[i], nullptr });
}

void TLookupCatalog::RegisterLP(const std::vector<QString>& keys, const std::vector<TLookupPropClass>& props)
{
    TESSALY_ASSERT(keys.size() == props.size(), "Lookup.Catalog: keys and property classes differ in number");
    for (size_t i = 0; i < keys.size(); ++i)
        LookupCatalogAdd(keys[i], { nullptr, props[i] });
}

void TLookupCatalog::UnRegister(const std::vector<QString>& keys)
{
    for (const auto& k : keys)
        LookupCatalogStore().remove(k);
}

bool TLookupCatalog::Contains(const QString& key) { return LookupCatalogStore().contains(key); }

TLookupForm* TLookupCatalog::NewLF(const QString& key, QWidget* owner)
{
    const auto it = LookupCatalogStore().constFind(key);
    // A key held only as a property is found here, but its Form is null, so it ends in the same
    // error as an absent key. The call after this test relies on the raise not returning.
    if (it == LookupCatalogStore().constEnd() || !it->Form)
        RaiseResString(rc_LookupFormNotFound, { key });
    return it->Form(owner);
}

ILookupPropPtr TLookupCatalog::NewLP(const QString& key)
{
    const auto it = LookupCatalogStore().constFind(key);
    if (it == LookupCatalogStore().constEnd() || !it->Prop)
        RaiseResString(rc_LookupPropertyClassNotFound, { key });
    return it->Prop();
}

// The exports hand out objects that keep this package loaded: a property
// holds its controller, a form a child that holds it.
TESSALY_EXPORT_C void NewLF(const QString& key, QWidget* owner, TLookupForm*& result)
{
    // An unknown key raises here, before result is assigned and before any controller is attached.
    result = TLookupCatalog::NewLF(key, owner);
    new TPackageControllerComponent(result, ThisModuleController());
}

TESSALY_EXPORT_C void NewLP(const QString& key, ILookupPropPtr& result)
{
    result = TLookupCatalog::NewLP(key);
    AttachPackageController(result);
}
