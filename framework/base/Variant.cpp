/*
 * Converts the one value a TVariant holds into the type a caller asks for. The integer, currency,
 * decimal, date and text conversions visit the stored value with one lambda per kind, while
 * AsBoolean and AsInteger fall back on AsInt64 and AsBytes on AsString. A kind that has no
 * sensible conversion ends in Fail, which quotes the value through AsString; AsString therefore
 * has to accept every kind and must not call Fail itself.
 */
#include "Variant.h"

#include "Errors.h"

namespace {
// Merges several lambdas into one callable whose overloads std::visit picks from by the stored
// type. A kind that no lambda accepts stops the build instead of failing at run time.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Lets Overloaded{...} deduce its base types from the lambdas given to it.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Marked noreturn so that lambdas ending in this call need no return statement. They must still
// spell out their return type, since it would otherwise be deduced as void and std::visit wants
// the same type from each lambda.
[[noreturn]] void Fail(const TVariant& v, const char* to)
{
    throw EConvertError(QStringLiteral("Could not convert '%1' to %2").arg(v.AsString(), QString::fromLatin1(to)));
}
} // namespace

bool TVariant::AsBoolean() const
{
    if (IsNull())
        return false;
    // Get answers a pointer, so this tests the stored kind and not the value: a stored false also
    // returns here.
    if (auto b = Get<bool>())
        return *b;
    // Text is matched trimmed and without regard to case, so " Y " is true and blank text is
    // false. Other text raises, even "2", although the integer 2 is true.
    if (auto s = Get<QString>()) {
        const QString t = s->trimmed().toLower();
        if (t == u"true" || t == u"1" || t == u"t" || t == u"y")
            return true;
        if (t == u"false" || t == u"0" || t == u"f" || t == u"n" || t.isEmpty())
            return false;
        Fail(*this, "Boolean");
    }
    // The remaining kinds follow AsInt64's rules: an amount of 2.0000 is true, while 0.5000 raises
    // because it is no whole number.
    return AsInt64() != 0;
}

int TVariant::AsInteger() const
{
    const int64_t v = AsInt64();
    // Compared in 64 bits before narrowing: 2147483647 passes, and 2147483648 raises EOverflow
    // instead of wrapping to a negative number.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw EOverflow(QStringLiteral("integer"));
    return int(v);
}

int64_t TVariant::AsInt64() const
{
    return std::visit(Overloaded{
                          [](std::monostate) -> int64_t { return 0; },
                          [](bool b) -> int64_t { return b ? 1 : 0; },
                          [](int32_t i) -> int64_t { return i; },
                          [](int64_t i) -> int64_t { return i; },
                          [this](Currency c) -> int64_t {
                              // Only whole amounts convert, nothing is rounded: 12.0000 gives 12
                              // and 12.5000 raises. The division below is therefore exact.
                              if (c.Raw() % Currency::Scale != 0)
                                  Fail(*this, "integer");
                              return c.Raw() / Currency::Scale;
                          },
                          [this](const TBcd& b) -> int64_t {
                              const Exact e = b.ToExact();
                              if (!e.IsInteger())
                                  Fail(*this, "integer");
                              // The value is already known to be whole, so the rounding mode
                              // cannot change the result.
                              return e.ToInt64(TRoundingMode::TowardZero);
                          },
                          [](TDateTime d) -> int64_t { return d.Days(); },
                          [this](const QString& s) -> int64_t {
                              // toLongLong reports blank text, stray characters and out-of-range
                              // numbers alike through ok. Blank text thus raises here, whereas
                              // AsCurrency and AsBcd read it as zero.
                              bool ok = false;
                              const qlonglong v = s.trimmed().toLongLong(&ok);
                              if (!ok)
                                  Fail(*this, "integer");
                              return v;
                          },
                          [this](const QByteArray&) -> int64_t { Fail(*this, "integer"); },
                      },
        FValue);
}

Currency TVariant::AsCurrency() const
{
    return std::visit(Overloaded{
                          [](std::monostate) { return Currency(); },
                          [](bool b) { return Currency::FromUnits(b ? 1 : 0); },
                          [](int32_t i) { return Currency::FromUnits(i); },
                          [](int64_t i) { return Currency::FromUnits(i); },
                          [](Currency c) { return c; },
                          [](const TBcd& b) { return b.ToCurrency(); },
                          [this](TDateTime) -> Currency { Fail(*this, "currency"); },
                          [](const QString& s) { return s.trimmed().isEmpty() ? Currency() : Currency::Parse(s); },
                          [this](const QByteArray&) -> Currency { Fail(*this, "currency"); },
                      },
        FValue);
}

TBcd TVariant::AsBcd() const
{
    return std::visit(Overloaded{
                          [](std::monostate) { return TBcd(); },
                          [](bool b) { return TBcd(b ? 1 : 0); },
                          [](int32_t i) { return TBcd(i); },
                          [](int64_t i) { return TBcd(i); },
                          [](Currency c) { return TBcd::FromCurrency(c); },
                          [](const TBcd& b) { return b; },
                          [this](TDateTime) -> TBcd { Fail(*this, "decimal"); },
                          [](const QString& s) { return s.trimmed().isEmpty() ? TBcd() : TBcd::Parse(s); },
                          [this](const QByteArray&) -> TBcd { Fail(*this, "decimal"); },
                      },
        FValue);
}

TDateTime TVariant::AsDateTime() const
{
    // Whole numbers count as days, the counterpart of AsInt64 giving a date's Days(). Booleans,
    // amounts and decimals raise, even when they are whole.
    return std::visit(Overloaded{
                          [](std::monostate) { return TDateTime(); },
                          [this](bool) -> TDateTime { Fail(*this, "date"); },
                          [](int32_t i) { return TDateTime::FromDays(i); },
                          [](int64_t i) { return TDateTime::FromDays(i); },
                          [this](Currency) -> TDateTime { Fail(*this, "date"); },
                          [this](const TBcd&) -> TDateTime { Fail(*this, "date"); },
                          [](TDateTime d) { return d; },
                          [](const QString& s) { return TDateTime::Parse(s); },
                          [this](const QByteArray&) -> TDateTime { Fail(*this, "date"); },
                      },
        FValue);
}

QString TVariant::AsString() const
{
    // The "True" and "False" written here are read back by AsBoolean, which lower-cases text
    // first.
    return std::visit(Overloaded{
                          [](std::monostate) { return QString(); },
                          [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); },
                          [](int32_t i) { return QString::number(i); },
                          [](int64_t i) { return QString::number(i); },
                          [](Currency c) { return c.ToString(); },
                          [](const TBcd& b) { return b.ToString(true); },
                          [](TDateTime d) { return d.ToString(); },
                          [](const QString& s) { return s; },
                          [](const QByteArray& b) { return QString::fromUtf8(b); },
                      },
        FValue);
}

QByteArray TVariant::AsBytes() const
{
    // Stored bytes are returned untouched. Going through AsString would decode them as UTF-8 and
    // lose sequences that are not valid in it.
    if (auto b = Get<QByteArray>())
        return *b;
    return AsString().toUtf8();
}
