#include "DIY.Decorator.h"

#include <QtWidgets/QWidget>

IInterfaceListPtr TDIYDecoratorItemsProvider::GetItems()
{
    if (!FItems) {
        FItems = TInterfaceList::New();
        DoAddItems(*FItems);
    }
    return FItems;
}

IElementPtr TElementFactory::New(QObject* object, const QString& className)
{
    auto widget = qobject_cast<QWidget*>(object);
    if (!widget || className != QStringLiteral("TForm"))
        return nullptr;
    return std::make_shared<TFormElement>(widget);
}

TInterfaceListComponent::TInterfaceListComponent(QObject* owner)
    : QObject(owner)
    , FItems(TInterfaceList::New())
{
    setObjectName(QStringLiteral("InterfaceListComponent"));
}

TInterfaceListComponent* TInterfaceListComponent::Of(const QObject* owner)
{
    return owner ? owner->findChild<TInterfaceListComponent*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

namespace {
const QString kDIYTableTag = QStringLiteral("DIYTable");
}

void TVisitor_XMLMapType::Visit(QDomElement& map) const
{
    if (TablesOf(map).contains(FTableName))
        return;
    QDomElement table = map.ownerDocument().createElement(kDIYTableTag);
    table.setAttribute(QStringLiteral("Name"), FTableName);
    map.appendChild(table);
}

QStringList TVisitor_XMLMapType::TablesOf(const QDomElement& map)
{
    QStringList tables;
    for (auto e = map.firstChildElement(kDIYTableTag); !e.isNull(); e = e.nextSiblingElement(kDIYTableTag))
        tables << e.attribute(QStringLiteral("Name"));
    return tables;
}
