#pragma once
// An ordered list of name/value texts. Its text form has one line per pair,
// "name=value", in the order added (the form option pages and data items
// exchange).

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <vector>

#include "Intf.h"

struct TCatalogStringItem {
    QString Name;
    QString Value;
};

class ICatalog_String : public virtual IInterface {
public:
    virtual void Add(const QString& name, const QString& value) = 0;
    virtual void Add(const TCatalogStringItem& item) = 0;
    virtual int Count() const = 0;
    virtual TCatalogStringItem Get(int index) const = 0;
    // The value of the first pair of that name (names compare as written).
    virtual bool TryGetValue(const QString& name, QString& value) const = 0;
    virtual void ForEach(const std::function<void(const QString& name, const QString& value)>& fn) const = 0;
    virtual QString Text() const = 0;
};
using ICatalog_StringPtr = std::shared_ptr<ICatalog_String>;

class TCatalog_String : public TInterfacedObject, public virtual ICatalog_String {
public:
    static ICatalog_StringPtr New() { return std::make_shared<TCatalog_String>(); }
    TCatalog_String() = default;
    TCatalog_String(std::initializer_list<TCatalogStringItem> items);

    void Add(const QString& name, const QString& value) override { FItems.push_back({ name, value }); }
    void Add(const TCatalogStringItem& item) override { FItems.push_back(item); }
    int Count() const override { return int(FItems.size()); }
    TCatalogStringItem Get(int index) const override;
    bool TryGetValue(const QString& name, QString& value) const override;
    void ForEach(const std::function<void(const QString& name, const QString& value)>& fn) const override;
    QString Text() const override;

private:
    std::vector<TCatalogStringItem> FItems;
};
