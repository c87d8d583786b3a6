#pragma once
// Tax items: (item ID, amount) pairs such as reliefs ("TD.6000"), tax-exempt
// allowances ("TA.1500") and benefits in kind ("TB.1000"), and the list that
// accumulates amounts per ID. IDs are compared without regard to case.

#include "Intf.h"
#include "Currency.h"

class ITaxItem : public virtual IInterface {
public:
    virtual void AddValue(Currency value) = 0;
    virtual QString GetID() const = 0;
    virtual Currency GetValue() const = 0;
};
using ITaxItemPtr = std::shared_ptr<ITaxItem>;

class ITaxItems : public virtual IInterface {
public:
    // Adds the amount to the item of that ID, appending it when absent; the
    // stored ID is the one of the first Add.
    virtual void Add(const QString& id, Currency value) = 0;
    // The same with the item's ID and value; nothing (false) for no item.
    virtual bool Add(const ITaxItemPtr& item) = 0;
    // Every item of every list, lists in order, absent lists skipped. Amounts
    // are copied: later changes of the sources do not reach this list.
    virtual void Add(const std::vector<std::shared_ptr<ITaxItems>>& lists) = 0;
    virtual void Clear() = 0;
    virtual int Count() const = 0;
    // By 0-based index (the list's index error outside 0 .. Count - 1).
    virtual ITaxItemPtr GetItems(int index) const = 0;
    // By ID; nothing when absent.
    virtual ITaxItemPtr GetItems(const QString& id) const = 0;
    // The amount of an ID, 0 when absent.
    virtual Currency GetValueOf(const QString& id) const = 0;
    // Adds this list's items to the destination, then empties this list.
    virtual void MoveTo(const std::shared_ptr<ITaxItems>& destination) = 0;
    virtual Currency TotalValue() const = 0;
};
using ITaxItemsPtr = std::shared_ptr<ITaxItems>;

class TTaxItem : public TInterfacedObject, public virtual ITaxItem {
public:
    TTaxItem(QString id, Currency value)
        : FID(std::move(id))
        , FValue(value)
    {
    }
    void AddValue(Currency value) override { FValue += value; }
    QString GetID() const override { return FID; }
    Currency GetValue() const override { return FValue; }

private:
    QString FID;
    Currency FValue;
};

class TTaxItems : public TInterfacedObject, public virtual ITaxItems {
public:
    static ITaxItemsPtr New() { return std::make_shared<TTaxItems>(); }

    void Add(const QString& id, Currency value) override;
    bool Add(const ITaxItemPtr& item) override;
    void Add(const std::vector<ITaxItemsPtr>& lists) override;
    void Clear() override { FList.clear(); }
    int Count() const override { return int(FList.size()); }
    ITaxItemPtr GetItems(int index) const override;
    ITaxItemPtr GetItems(const QString& id) const override;
    Currency GetValueOf(const QString& id) const override;
    void MoveTo(const ITaxItemsPtr& destination) override;
    Currency TotalValue() const override;

private:
    std::vector<ITaxItemPtr> FList;
};
