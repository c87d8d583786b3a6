#pragma once
// Typed value objects: each holds one value that its owner reads and replaces
// through the object, so several holders see the same value.

#include <vector>

#include "Intf.h"
#include "Variant.h"

class IValue : public virtual IInterface {
public:
    virtual TVariant AsVariant() const = 0;
    virtual QString AsString() const { return AsVariant().AsString(); }
};
using IValuePtr = std::shared_ptr<IValue>;

template <class T>
class IValueOf : public virtual IValue {
public:
    using ValueType = T;
    virtual T GetValue() const = 0;
    virtual void SetValue(const T& v) = 0;
};

class IValueCurrency : public virtual IValueOf<Currency> {};
class IValueBoolean : public virtual IValueOf<bool> {};
class IValueInteger : public virtual IValueOf<int32_t> {};
class IValueInt64 : public virtual IValueOf<int64_t> {};
// A percentage held as Currency: 11.0000 is 11 %.
class IValuePercent : public virtual IValueOf<Currency> {};
class IValueBCD : public virtual IValueOf<TBcd> {};
class IValueDate : public virtual IValueOf<TDateTime> {};
class IValueString : public virtual IValueOf<QString> {};

template <class I>
class TValueImpl : public TInterfacedObject, public virtual I {
public:
    using T = typename I::ValueType;
    explicit TValueImpl(const T& v = T())
        : FValue(v)
    {
    }
    T GetValue() const override { return FValue; }
    void SetValue(const T& v) override { FValue = v; }
    TVariant AsVariant() const override { return TVariant(FValue); }

    static std::shared_ptr<I> New(const T& v = T()) { return std::make_shared<TValueImpl<I>>(v); }

private:
    T FValue;
};

using TValueCurrency = TValueImpl<IValueCurrency>;
using TValueBoolean = TValueImpl<IValueBoolean>;
using TValueInteger = TValueImpl<IValueInteger>;
using TValueInt64 = TValueImpl<IValueInt64>;
using TValuePercent = TValueImpl<IValuePercent>;
using TValueBCD = TValueImpl<IValueBCD>;
using TValueDate = TValueImpl<IValueDate>;
using TValueString = TValueImpl<IValueString>;

using IValueCurrencyPtr = std::shared_ptr<IValueCurrency>;
using IValueBooleanPtr = std::shared_ptr<IValueBoolean>;
using IValueIntegerPtr = std::shared_ptr<IValueInteger>;
using IValueInt64Ptr = std::shared_ptr<IValueInt64>;
using IValuePercentPtr = std::shared_ptr<IValuePercent>;
using IValueBCDPtr = std::shared_ptr<IValueBCD>;
using IValueDatePtr = std::shared_ptr<IValueDate>;
using IValueStringPtr = std::shared_ptr<IValueString>;

// A value object that holds another value object of any kind, or nothing.
class IAnyValue : public virtual IValue {
public:
    virtual IValuePtr GetValue() const = 0;
    virtual void SetValue(const IValuePtr& value) = 0;
};
using IAnyValuePtr = std::shared_ptr<IAnyValue>;

class TAnyValue : public TInterfacedObject, public virtual IAnyValue {
public:
    explicit TAnyValue(IValuePtr value = nullptr)
        : FValue(std::move(value))
    {
    }
    static IAnyValuePtr New(IValuePtr value = nullptr) { return std::make_shared<TAnyValue>(std::move(value)); }

    IValuePtr GetValue() const override { return FValue; }
    void SetValue(const IValuePtr& value) override { FValue = value; }
    // The held value's; null (empty text) when nothing is held.
    TVariant AsVariant() const override { return FValue ? FValue->AsVariant() : TVariant(); }
    QString AsString() const override { return FValue ? FValue->AsString() : QString(); }

private:
    IValuePtr FValue;
};

// An ordered list of value objects of any kind.
class IValueList : public virtual IValue {
public:
    virtual int Count() const = 0;
    virtual IValuePtr Get(int index) const = 0;
    virtual int Add(const IValuePtr& v) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    // The values as texts, in order.
    virtual QStringList AsStrings() const = 0;
};
using IValueListPtr = std::shared_ptr<IValueList>;

class TValueList : public TInterfacedObject, public virtual IValueList {
public:
    static IValueListPtr New() { return std::make_shared<TValueList>(); }

    int Count() const override { return int(FItems.size()); }
    IValuePtr Get(int index) const override;
    int Add(const IValuePtr& v) override;
    void Delete(int index) override;
    void Clear() override { FItems.clear(); }
    QStringList AsStrings() const override;
    // The list as one text, values joined by commas.
    TVariant AsVariant() const override { return TVariant(AsStrings().join(u',')); }

    // Adds a new value object holding v.
    int AddString(const QString& v) { return Add(TValueString::New(v)); }
    int AddInteger(int32_t v) { return Add(TValueInteger::New(v)); }
    int AddInt64(int64_t v) { return Add(TValueInt64::New(v)); }

private:
    std::vector<IValuePtr> FItems;
};
