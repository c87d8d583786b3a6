#pragma once
// Name-keyed stores.
//
// TCatalog<K,V>: a dictionary with the semantics every registration relies on:
// adding a key already present raises EDuplicateKey and replaces nothing;
// removing an absent key is ignored; TryGetValue never raises; the order of
// Keys() is the store's own, not the order of registration.
//
// TCatalog_Intf: the non-generic interface store whose Get answers nothing for
// an absent name.
//
// TFactoryCatalog<F,I>: names to factories, plus the factory method that
// turns a lookup into a new object.

#include <functional>
#include <unordered_map>
#include <vector>

#include <QtCore/QHash>

#include "Intf.h"

template <class K, class V>
class ICatalog : public virtual IInterface {
public:
    using Pair = std::pair<const K, V>;

    virtual ICatalog& Add(const K& key, const V& value) = 0;
    // Parallel arrays; unequal lengths fail an assertion and add nothing.
    virtual void AddRange(const std::vector<K>& keys, const std::vector<V>& values) = 0;
    virtual bool ContainsKey(const K& key) const = 0;
    virtual int Count() const = 0;
    // Calls fn for every pair, in the store's order.
    virtual void ForEach(const std::function<void(const K&, const V&)>& fn) const = 0;
    // The value of a key; an absent key raises EKeyNotFound.
    virtual V GetValue(const K& key) const = 0;
    virtual std::vector<K> Keys() const = 0;
    virtual std::vector<V> Values() const = 0;
    virtual ICatalog& Remove(const K& key) = 0;
    virtual void RemoveRange(const std::vector<K>& keys) = 0;
    // Removes the first pair (in the store's order) whose value equals value.
    virtual void RemoveValue(const V& value) = 0;
    // Replaces the value of a present key; an absent key raises EKeyNotFound.
    virtual void Replace(const K& key, const V& value) = 0;
    virtual bool TryGetValue(const K& key, V& value) const = 0;
};

namespace catalog_detail {
template <class K>
QString KeyText(const K& key)
{
    if constexpr (std::is_convertible_v<K, QString>)
        return QString(key);
    else
        return QString();
}
} // namespace catalog_detail

template <class K, class V>
class TCatalog : public TInterfacedObject, public virtual ICatalog<K, V> {
public:
    static std::shared_ptr<TCatalog> New() { return std::make_shared<TCatalog>(); }

    ICatalog<K, V>& Add(const K& key, const V& value) override
    {
        if (!FItems.emplace(key, value).second)
            throw EDuplicateKey(catalog_detail::KeyText(key));
        return *this;
    }
    void AddRange(const std::vector<K>& keys, const std::vector<V>& values) override
    {
        TESSALY_ASSERT(keys.size() == values.size(), "Assertion failure");
        for (size_t i = 0; i < keys.size(); ++i)
            Add(keys[i], values[i]);
    }
    bool ContainsKey(const K& key) const override { return FItems.find(key) != FItems.end(); }
    int Count() const override { return int(FItems.size()); }
    void ForEach(const std::function<void(const K&, const V&)>& fn) const override
    {
        for (const auto& [k, v] : FItems)
            fn(k, v);
    }
    V GetValue(const K& key) const override
    {
        auto it = FItems.find(key);
        if (it == FItems.end())
            throw EKeyNotFound(catalog_detail::KeyText(key));
        return it->second;
    }
    std::vector<K> Keys() const override
    {
        std::vector<K> r;
        r.reserve(FItems.size());
        for (const auto& p : FItems)
            r.push_back(p.first);
        return r;
    }
    std::vector<V> Values() const override
    {
        std::vector<V> r;
        r.reserve(FItems.size());
        for (const auto& p : FItems)
            r.push_back(p.second);
        return r;
    }
    ICatalog<K, V>& Remove(const K& key) override
    {
        FItems.erase(key);
        return *this;
    }
    void RemoveRange(const std::vector<K>& keys) override
    {
        for (const auto& k : keys)
            FItems.erase(k);
    }
    void RemoveValue(const V& value) override
    {
        for (auto it = FItems.begin(); it != FItems.end(); ++it)
            if (it->second == value) {
                FItems.erase(it);
                return;
            }
    }
    void Replace(const K& key, const V& value) override
    {
        auto it = FItems.find(key);
        if (it == FItems.end())
            throw EKeyNotFound(catalog_detail::KeyText(key));
        it->second = value;
    }
    bool TryGetValue(const K& key, V& value) const override
    {
        auto it = FItems.find(key);
        if (it == FItems.end())
            return false;
        value = it->second;
        return true;
    }

private:
    std::unordered_map<K, V> FItems;
};

// Names to interface references; Get answers nothing for an absent name.
class TCatalog_Intf : public TInterfacedObject {
public:
    static std::shared_ptr<TCatalog_Intf> New() { return std::make_shared<TCatalog_Intf>(); }

    void Add(const QString& name, const IInterfacePtr& value) { FStore.Add(name, value); }
    void Remove(const QString& name) { FStore.Remove(name); }
    IInterfacePtr Get(const QString& name) const
    {
        IInterfacePtr v;
        FStore.TryGetValue(name, v);
        return v;
    }
    bool Contains(const QString& name) const { return FStore.ContainsKey(name); }
    int Count() const { return FStore.Count(); }
    std::vector<QString> Names() const { return FStore.Keys(); }

private:
    TCatalog<QString, IInterfacePtr> FStore;
};

// Names to factories of F; New(name) runs the factory method on the lookup.
template <class F, class I>
class TFactoryCatalog : public TInterfacedObject {
public:
    using FactoryPtr = std::shared_ptr<F>;
    using Product = std::shared_ptr<I>;
    // Given the factory found for a name (or nothing) and whether it was found.
    using FactoryMethod = std::function<Product(const FactoryPtr& factory, bool found)>;

    explicit TFactoryCatalog(FactoryMethod method)
        : FMethod(std::move(method))
    {
    }

    Product New(const QString& name) const
    {
        FactoryPtr f;
        const bool found = Get(name, f);
        return FMethod(f, found);
    }
    bool Get(const QString& name, FactoryPtr& factory) const
    {
        factory.reset();
        return FStore.TryGetValue(name, factory);
    }
    void Iterate(const std::function<void(const QString&, const FactoryPtr&)>& fn) const { FStore.ForEach(fn); }
    // The same factory under every name.
    void Register(const std::vector<QString>& names, const FactoryPtr& factory)
    {
        for (const auto& n : names)
            FStore.Add(n, factory);
    }
    void Register(const std::vector<QString>& names, const std::vector<FactoryPtr>& factories)
    {
        FStore.AddRange(names, factories);
    }
    void UnRegister(const std::vector<QString>& names) { FStore.RemoveRange(names); }
    int Count() const { return FStore.Count(); }

private:
    TCatalog<QString, FactoryPtr> FStore;
    FactoryMethod FMethod;
};
