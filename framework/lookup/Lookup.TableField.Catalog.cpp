// The package side of the table-field column catalog: compiled into each
// package that serves creators (with its export), so its store is its own.

#include "Lookup.TableField.h"

#include <QtCore/QHash>

namespace {
// Made by the first registration, dropped when the last name goes.
std::unique_ptr<QHash<QString, ICreateColumns_TableFieldPtr>>& TableFieldCatalogStore()
{
    static std::unique_ptr<QHash<QString, ICreateColumns_TableFieldPtr>> store;
    return store;
}
} // namespace

void TCreateColumns_TableField_Catalog::Register(const std::vector<QString>& names, const std::vector<ICreateColumns_TableFieldPtr>& creators)
{
    TESSALY_ASSERT(names.size() == creators.size(), "Lookup.TableField.Catalog: names and creators differ in number");
    auto& store = TableFieldCatalogStore();
    if (!store)
        store = std::make_unique<QHash<QString, ICreateColumns_TableFieldPtr>>();
    for (size_t i = 0; i < names.size(); ++i) {
        if (store->contains(names[i]))
            throw EDuplicateKey(names[i]);
        store->insert(names[i], creators[i]);
    }
}

void TCreateColumns_TableField_Catalog::UnRegister(const std::vector<QString>& names)
{
    auto& store = TableFieldCatalogStore();
    if (!store)
        return;
    for (const auto& n : names)
        store->remove(n);
    if (store->isEmpty())
        store.reset();
}

ICreateColumnsPtr TCreateColumns_TableField_Catalog::New(const QString& name, const QString& keyField)
{
    const auto& store = TableFieldCatalogStore();
    TESSALY_ASSERT(store != nullptr, "Lookup.TableField.Catalog: nothing is registered");
    const auto it = store->constFind(name);
    return it == store->constEnd() ? nullptr : (*it)->New(keyField);
}

// The package's plain export: the columns of the name, holding this
// package's controller; nothing for a name the package does not serve.
TESSALY_EXPORT_C void New(const QString& name, const QString& keyField, ICreateColumnsPtr& result)
{
    result = TCreateColumns_TableField_Catalog::New(name, keyField);
    if (result)
        AttachPackageController(result);
}
