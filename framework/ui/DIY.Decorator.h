#pragma once
// What a customisation package hands the framework to show user-added fields
// on a window or add them to a report's data map.
//
// A form ID maps to an items provider, whose items are visitors: each visits
// the form's element (TElementFactory) and adds the added fields to one kind
// of control. A data map's map element (XML) is visited by TVisitor_XMLMapType
// with the table whose added fields belong in it.

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtXml/QDomElement>
#include <functional>

#include "Element.h"
#include "InterfaceList.h"

class QWidget;

class IDIYDecoratorItemsProvider : public virtual IInterface {
public:
    // The customisation items, in the order they are applied.
    virtual IInterfaceListPtr GetItems() = 0;
};
using IDIYDecoratorItemsProviderPtr = std::shared_ptr<IDIYDecoratorItemsProvider>;

// A provider whose items a subclass adds once, on first request.
class TDIYDecoratorItemsProvider : public TInterfacedObject, public virtual IDIYDecoratorItemsProvider {
public:
    IInterfaceListPtr GetItems() override;

protected:
    virtual void DoAddItems(IInterfaceList& items) { (void)items; }

private:
    IInterfaceListPtr FItems;
};

// The visitor of a form element: a customisation item implements it.
class IVisitor_Form : public virtual IInterface {
public:
    virtual void VisitForm(QWidget* form) = 0;
};

// The fields a company added to a table (beyond those the program itself
// defines), in the table's order; asked when an item visits a form.
using TDIYAddedFields = std::function<QStringList(const QString& table)>;

// The customisation item of page controls: the table's added fields go on a
// page of their own ("DIYPage", captioned "Custom Fields") of the form's
// first page control, one line edit per field, named and labelled by the
// field; where the form binds its record (a TEntryFormBinder of the form),
// each edit is bound to its field. A form without a page control, or a
// table without added fields, is left as it is; visiting again adds nothing.
class TDIYVisitor_PageControl : public TInterfacedObject, public virtual IVisitor_Form {
public:
    TDIYVisitor_PageControl(QString tableName, TDIYAddedFields addedFields);
    void VisitForm(QWidget* form) override;
    const QString& TableName() const { return FTableName; }

private:
    QString FTableName;
    TDIYAddedFields FAddedFields;
};

// The element of a form, visited by customisation items.
class TFormElement : public TInterfacedObject, public virtual IElement {
public:
    explicit TFormElement(QWidget* form)
        : FForm(form)
    {
    }
    void Accept(const IInterfacePtr& visitor) override { VisitorOf<IVisitor_Form>(visitor)->VisitForm(FForm); }
    QWidget* Form() const { return FForm; }

private:
    QWidget* FForm;
};

class TElementFactory {
public:
    // The element of an object seen as the given class: "TForm", the generic
    // form element whatever the form's own class. Nothing for an object that
    // is no widget or a class name without an element.
    static IElementPtr New(QObject* object, const QString& className);
};

// Interfaces kept alive as long as the object that owns this component.
class TInterfaceListComponent : public QObject {
    Q_OBJECT
public:
    explicit TInterfaceListComponent(QObject* owner);
    IInterfaceList& Items() { return *FItems; }
    // The list component of an object, or nothing.
    static TInterfaceListComponent* Of(const QObject* owner);

private:
    IInterfaceListPtr FItems;
};

// Adds a table's user-added fields to a data map's map element. The fields
// themselves are filled in by the report service when it reads the map; the
// map records which table's fields it takes, once per table.
class TVisitor_XMLMapType {
public:
    explicit TVisitor_XMLMapType(QString tableName)
        : FTableName(std::move(tableName))
    {
    }
    void Visit(QDomElement& map) const;
    // The tables whose fields a map element takes.
    static QStringList TablesOf(const QDomElement& map);

private:
    QString FTableName;
};
