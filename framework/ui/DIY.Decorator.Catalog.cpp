#include "DIY.Decorator.Catalog.h"

#include "App.ResStr.h"
#include "Form.Factory.h"

#include <QtWidgets/QWidget>

namespace {

std::shared_ptr<TCatalog_Intf>& DIYFormStore()
{
    static std::shared_ptr<TCatalog_Intf> store;
    if (!store)
        store = TCatalog_Intf::New();
    return store;
}

std::shared_ptr<TCatalog<QString, QString>>& DIYDatamapStore()
{
    static std::shared_ptr<TCatalog<QString, QString>> store;
    if (!store)
        store = TCatalog<QString, QString>::New();
    return store;
}

} // namespace

void TDIYDecoratorFactory_Form_Catalog::Register(const std::vector<QString>& formIds, const std::vector<IDIYDecoratorItemsProviderPtr>& providers)
{
    TESSALY_ASSERT(formIds.size() == providers.size(), "DIY.Decorator.Form.Catalog: form IDs and providers differ in number");
    for (size_t i = 0; i < formIds.size(); ++i)
        DIYFormStore()->Add(formIds[i], providers[i]);
}

void TDIYDecoratorFactory_Form_Catalog::UnRegister(const std::vector<QString>& formIds)
{
    for (const auto& id : formIds)
        DIYFormStore()->Remove(id);
}

IDIYDecoratorItemsProviderPtr TDIYDecoratorFactory_Form_Catalog::Get(const QString& formId)
{
    return Supports<IDIYDecoratorItemsProvider>(DIYFormStore()->Get(formId));
}

QString TDIYDecoratorFactory_Datamap_Catalog::Key(const QString& datamapId, const QString& mapId)
{
    return datamapId + QLatin1Char('.') + mapId;
}

void TDIYDecoratorFactory_Datamap_Catalog::Register(const std::vector<QString>& keys, const std::vector<QString>& tableNames)
{
    TESSALY_ASSERT(keys.size() == tableNames.size(), "DIY.Decorator.Datamap.Catalog: keys and table names differ in number");
    DIYDatamapStore()->AddRange(keys, tableNames);
}

void TDIYDecoratorFactory_Datamap_Catalog::UnRegister(const std::vector<QString>& keys)
{
    DIYDatamapStore()->RemoveRange(keys);
}

QString TDIYDecoratorFactory_Datamap_Catalog::Get(const QString& datamapId, const QString& mapId)
{
    QString table;
    DIYDatamapStore()->TryGetValue(Key(datamapId, mapId), table);
    return table;
}

// The package's plain exports.

// Applies the customisation items of the form ID to the form, in order. The
// form keeps the applied items, and (from the first item on) this package's
// controller, until it is destroyed.
TESSALY_EXPORT_C void Decorate(QObject* form, const QString& formId)
{
    auto provider = TDIYDecoratorFactory_Form_Catalog::Get(formId);
    if (!provider)
        RaiseResString(rc_NoDIYFormDecoratorClassFound, { formId });
    // Only a form takes customised fields.
    if (!qobject_cast<QWidget*>(form))
        throw EIntfCastError();
    auto list = new TInterfaceListComponent(form);
    auto items = provider->GetItems();
    for (int i = 0; i < items->Count(); ++i) {
        auto item = items->Get(i);
        TElementFactory::New(form, QStringLiteral("TForm"))->Accept(item);
        list->Items().Add(item);
        if (i == 0)
            new TPackageControllerComponent(form, ThisModuleController());
    }
}

// Adds the user-added fields of the map's table to the map element; the map
// is named by its "Name" attribute.
TESSALY_EXPORT_C void DecorateDatamap(const QString& datamapId, QDomElement& map)
{
    const QString mapId = map.attribute(QStringLiteral("Name"));
    const QString table = TDIYDecoratorFactory_Datamap_Catalog::Get(datamapId, mapId);
    if (table.isEmpty())
        RaiseResString(rc_NoDIYDatamapDecoratorClassFound, { datamapId, mapId });
    TVisitor_XMLMapType(table).Visit(map);
}
