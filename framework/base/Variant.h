#pragma once
// TVariant: one value of the kinds the system stores and passes around
// (field values, statement parameters, value objects). Never a double.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <variant>

#include "Bcd.h"
#include "Currency.h"
#include "DateTime.h"

class TVariant {
public:
    enum class Kind { Null, Boolean, Integer, Int64, Currency, Bcd, DateTime, String, Bytes };

    TVariant() = default;
    TVariant(bool v) : FValue(v) {}
    TVariant(int v) : FValue(int32_t(v)) {}
    TVariant(int64_t v) : FValue(v) {}
    TVariant(long long v) : FValue(int64_t(v)) {}
    TVariant(Currency v) : FValue(v) {}
    TVariant(const TBcd& v) : FValue(v) {}
    TVariant(TDateTime v) : FValue(v) {}
    TVariant(const QString& v) : FValue(v) {}
    TVariant(const char* v) : FValue(QString::fromUtf8(v)) {}
    TVariant(const char16_t* v) : FValue(QString::fromUtf16(v)) {}
    TVariant(const QByteArray& v) : FValue(v) {}
    TVariant(double) = delete;

    Kind GetKind() const { return Kind(FValue.index()); }
    bool IsNull() const { return FValue.index() == 0; }

    // Conversions; a null gives the kind's empty value, an unconvertible value
    // raises EConvertError.
    bool AsBoolean() const;
    int AsInteger() const;
    int64_t AsInt64() const;
    Currency AsCurrency() const;
    TBcd AsBcd() const;
    TDateTime AsDateTime() const;
    QString AsString() const;
    QByteArray AsBytes() const;

    template <class T>
    const T* Get() const { return std::get_if<T>(&FValue); }

    // Same kind and same value (a null equals only a null).
    bool operator==(const TVariant& o) const { return FValue == o.FValue; }

private:
    std::variant<std::monostate, bool, int32_t, int64_t, Currency, TBcd, TDateTime, QString, QByteArray> FValue;
};
// Every field of every in-memory row holds one.
static_assert(sizeof(TVariant) == 32);
