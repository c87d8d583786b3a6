/*
 * Puts a table's added fields on a form, and records in a data map which tables' added fields it
 * takes. For a form, a provider builds its list of visitors once, the factory wraps the widget in
 * an element, and accepting a visitor leads to the page being built. Both the page and the map
 * entry are looked for before they are added, so a repeated visit changes nothing.
 */
#include "DIY.Decorator.h"

#include "Entry.Binder.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QWidget>

IInterfaceListPtr TDIYDecoratorItemsProvider::GetItems()
{
    if (!FItems) {
        FItems = TInterfaceList::New();
        DoAddItems(*FItems);
    }
    return FItems;
}

TDIYVisitor_PageControl::TDIYVisitor_PageControl(QString tableName, TDIYAddedFields addedFields)
    : FTableName(std::move(tableName))
    , FAddedFields(std::move(addedFields))
{
}

void TDIYVisitor_PageControl::VisitForm(QWidget* form)
{
    auto pages = form->findChild<QTabWidget*>();
    // The page's object name marks a form already visited, so it must stay the same as the name
    // set below.
    if (!pages || pages->findChild<QWidget*>(QStringLiteral("DIYPage")))
        return;
    // An empty function counts as no added fields; calling it would throw.
    const QStringList fields = FAddedFields ? FAddedFields(FTableName) : QStringList();
    if (fields.isEmpty())
        return;
    auto page = new QWidget;
    page->setObjectName(QStringLiteral("DIYPage"));
    auto layout = new QFormLayout(page);
    auto binder = form->findChild<TEntryFormBinder*>();
    for (const auto& field : fields) {
        auto edit = new QLineEdit(page);
        edit->setObjectName(field);
        layout->addRow(new QLabel(field, page), edit);
        if (binder)
            binder->Bind(edit, field);
    }
    // The page has no parent until the tab widget takes it over here, which is why every early
    // return comes before it is created.
    pages->addTab(page, QStringLiteral("Custom Fields"));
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
    // The comparison is case-sensitive: after "T_A", a visit with "T_A" adds nothing, but one with
    // "t_a" adds a second entry.
    if (TablesOf(map).contains(FTableName))
        return;
    QDomElement table = map.ownerDocument().createElement(kDIYTableTag);
    table.setAttribute(QStringLiteral("Name"), FTableName);
    map.appendChild(table);
}

QStringList TVisitor_XMLMapType::TablesOf(const QDomElement& map)
{
    QStringList tables;
    // Looks at direct children only, in document order; a tag nested deeper is not counted.
    for (auto e = map.firstChildElement(kDIYTableTag); !e.isNull(); e = e.nextSiblingElement(kDIYTableTag))
        tables << e.attribute(QStringLiteral("Name"));
    return tables;
}

// The meta-object code of the header, compiled with this source.
#include "moc_DIY.Decorator.cpp"
