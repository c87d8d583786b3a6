#pragma once
// TScriptValue: one value of the script language, as scripts and their hosts
// exchange it (host variables are variants: they keep whatever kind a script
// assigns to them).
//
// Kinds:
// - Integer: a 64-bit whole number (the language's Integer, Int64, Word ...).
// - Double: the language's Double/Extended/Real. Floating point is the
//   scripts' own arithmetic ('/' always gives a Double); it never leaves the
//   engine as a double: a host reads a result through AsCurrency, AsExact or
//   AsBcd, which take the value's decimal form to 15 significant digits (the
//   precision a double carries) and round it from there.
// - Currency: exact ten-thousandths (Currency.h); sums, differences and
//   products with whole numbers stay exact.
// - DateTime: the language's TDateTime, a count of days since 1899-12-30 with
//   the time of day as fraction; held as whole milliseconds (TDateTime.h), so
//   times that scripts add and compare stay exact.
// - String, Boolean, and the objects a host hands in (datasets, fields) or a
//   script makes (string lists, arrays).
// - Set: a set of ordinal values (the language's set of Char, set of Byte
//   ...), made by a script.
// - Empty (a host variable not yet given a value; reads as 0 or '') and Null
//   (a database null).

#include <QtCore/QString>
#include <memory>
#include <variant>

#include "Bcd.h"
#include "Currency.h"
#include "DateTime.h"
#include "Exact.h"

class IScriptDataset;
class IScriptField;
class TScriptStringList;
class TScriptArray;
class TScriptSet;
using IScriptDatasetPtr = std::shared_ptr<IScriptDataset>;
using IScriptFieldPtr = std::shared_ptr<IScriptField>;
using TScriptStringListPtr = std::shared_ptr<TScriptStringList>;
using TScriptArrayPtr = std::shared_ptr<TScriptArray>;
using TScriptSetPtr = std::shared_ptr<const TScriptSet>;

// The order matches the alternatives of TScriptValue's storage.
enum class TScriptValueKind {
    Empty,
    Null,
    Boolean,
    Integer,
    Double,
    Currency,
    DateTime,
    String,
    Dataset,
    Field,
    StringList,
    Array,
    Nil,
    Set
};

class TScriptValue {
public:
    struct EmptyTag {
        bool operator==(const EmptyTag&) const = default;
    };
    struct NullTag {
        bool operator==(const NullTag&) const = default;
    };
    struct NilTag {
        bool operator==(const NilTag&) const = default;
    };

    TScriptValue() = default;
    TScriptValue(bool v) : FValue(v) {}
    TScriptValue(int v) : FValue(int64_t(v)) {}
    TScriptValue(long v) : FValue(int64_t(v)) {}
    TScriptValue(long long v) : FValue(int64_t(v)) {}
    TScriptValue(Currency v) : FValue(v) {}
    TScriptValue(TDateTime v) : FValue(v) {}
    TScriptValue(const QString& v) : FValue(v) {}
    TScriptValue(QString&& v) : FValue(std::move(v)) {}
    explicit TScriptValue(const char* v) : FValue(QString::fromUtf8(v)) {}
    TScriptValue(const IScriptDatasetPtr& v) : FValue(v) {}
    TScriptValue(const IScriptFieldPtr& v) : FValue(v) {}
    TScriptValue(const TScriptStringListPtr& v) : FValue(v) {}
    TScriptValue(const TScriptArrayPtr& v) : FValue(v) {}
    TScriptValue(const TScriptSetPtr& v) : FValue(v) {}
    TScriptValue(double) = delete;

    static TScriptValue Null() { return TScriptValue(NullTag()); }
    static TScriptValue Nil() { return TScriptValue(NilTag()); }
    // The script language's Double. Hosts hand amounts in as Currency or
    // FromBcd; this exists for the language itself and its tests.
    static TScriptValue FromDouble(double v)
    {
        TScriptValue r;
        r.FValue = v;
        return r;
    }
    // An exact decimal: Currency when it has at most four decimals (and fits),
    // otherwise the nearest Double (the language has no wider exact type).
    static TScriptValue FromBcd(const TBcd& v);
    static TScriptValue FromExact(const Exact& v);

    TScriptValueKind Kind() const { return TScriptValueKind(FValue.index()); }
    bool IsEmpty() const { return Kind() == TScriptValueKind::Empty; }
    bool IsNull() const { return Kind() == TScriptValueKind::Null; }
    // Kind name for messages ("Integer", "String", ...).
    QString KindName() const;
    static QString KindName(TScriptValueKind kind);

    // ---- Reading a value on the host side ----
    // Each raises EConvertError naming the kinds when the value does not
    // convert ("Could not convert variant of type (String) into type
    // (Currency)"). Empty reads as 0 / '' / False; Null does not convert to a
    // number.
    bool AsBoolean() const;
    // Whole numbers as they are; Currency and Double rounded half to even.
    int64_t AsInteger() const;
    // The value to the nearest ten-thousandth, ties to even (a Double through
    // its decimal form, see above); Currency and whole numbers exactly.
    Currency AsCurrency() const;
    // The exact value (a Double through its decimal form to 15 significant
    // digits, so 0.1 + 0.2 reads as 0.3).
    Exact AsExact() const;
    // AsExact rounded to the given scale.
    TBcd AsBcd(int scale, TRoundingMode mode) const;
    TDateTime AsDateTime() const;
    // The text a script would get assigning the value to a string variable.
    QString AsString() const;

    // ---- Access for the engine ----
    template <class T>
    const T* Get() const { return std::get_if<T>(&FValue); }
    template <class T>
    T* GetMutable() { return std::get_if<T>(&FValue); }

    // Same kind and same value (objects: the same object).
    bool operator==(const TScriptValue& o) const { return FValue == o.FValue; }

private:
    explicit TScriptValue(NullTag t) : FValue(t) {}
    explicit TScriptValue(NilTag t) : FValue(t) {}

    std::variant<EmptyTag, NullTag, bool, int64_t, double, Currency, TDateTime, QString, IScriptDatasetPtr,
        IScriptFieldPtr, TScriptStringListPtr, TScriptArrayPtr, NilTag, TScriptSetPtr>
        FValue;
};

// ---- Conversions between the language's floating point and exact values ----
// These are the only places where a double meets an exact value.

// The double's decimal form to 15 significant digits, exactly. Magnitudes
// below 1e-24 read as 0; a value too large for Exact raises EOverflow; NaN and
// infinities raise EConvertError.
Exact ScriptDoubleToExact(double v);
// The double nearest to an exact value.
double ScriptExactToDouble(const Exact& v);
double ScriptCurrencyToDouble(Currency v);
// The text of the language's FloatToStr: up to 15 significant digits, without
// trailing zeros, an exponent ("1.5E20", "1E-7") only for very large or small
// magnitudes; the decimal separator is always '.'.
QString ScriptFloatToStr(double v);
// Days since 1899-12-30 as a double, and back (rounded to the millisecond;
// raises EOverflow outside the years 1 to 9999 or so).
double ScriptDateTimeToDays(TDateTime v);
TDateTime ScriptDaysToDateTime(double days);
// The text of the language's DateTimeToStr: "yyyy-MM-dd", followed by
// " hh:mm:ss" (with ".zzz" when there are milliseconds) unless it is midnight.
QString ScriptDateTimeToStr(TDateTime v);
