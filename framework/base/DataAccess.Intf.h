#pragma once
// Data items: the objects that hold the statements of one entity over its
// tables (a table, a query, or a dataset the item fills itself). An item may
// hold child items (the details of a master). The catalog of a package maps
// data-item names (".DI") to factories.

#include <QtCore/QString>
#include <vector>

#include "Intf.h"

class IDataItem;
using IDataItemPtr = std::shared_ptr<IDataItem>;

class IDataItem : public virtual IInterface {
public:
    virtual QString GetName() const = 0;
    virtual void SetName(const QString& name) = 0;
    // Child items, in the order added.
    virtual void Add(const IDataItemPtr& child) = 0;
    virtual int Count() const = 0;
    virtual IDataItemPtr GetItem(int index) const = 0;
    // The child of that name (names compare without regard to case), or nothing.
    virtual IDataItemPtr Find(const QString& name) const = 0;
};

class IDataItemFactory : public virtual IInterface {
public:
    virtual IDataItemPtr New() = 0;
};
using IDataItemFactoryPtr = std::shared_ptr<IDataItemFactory>;

// Base of the data items: a name and child items. Items are handed out by
// their package and keep its controller.
class TDataItem : public TInterfacedObjectEx, public virtual IDataItem {
public:
    explicit TDataItem(QString name = QString())
        : FName(std::move(name))
    {
    }

    QString GetName() const override { return FName; }
    void SetName(const QString& name) override { FName = name; }
    void Add(const IDataItemPtr& child) override;
    int Count() const override { return int(FItems.size()); }
    IDataItemPtr GetItem(int index) const override;
    IDataItemPtr Find(const QString& name) const override;

    // A valid field name made from a text: every character other than a
    // letter, a digit or '_' becomes the replacement, and a name that would
    // not begin with a letter or '_' gets the replacement in front
    // ("TD.1234" -> "TD_1234").
    static QString DoValidate(const QString& text, QChar replacement = u'_');

private:
    QString FName;
    std::vector<IDataItemPtr> FItems;
};

// A factory that builds T with its plain constructor.
template <class T>
class TDataItemFactory_Class : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override { return std::make_shared<T>(); }
};
