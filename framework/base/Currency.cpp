/*
 * Converts between raw ten-thousandths and whole units, sen or text, refusing amounts that do not
 * fit in 64 bits. TryParse does the reading and reports failure through its result, which Parse
 * turns into an exception. Formatting is handed to Exact.
 */
#include "Currency.h"

#include <ostream>

#include "Exact.h"
#include "Int128.h"

Currency Currency::FromUnits(int64_t units)
{
    int64_t r;
    if (__builtin_mul_overflow(units, Scale, &r))
        throw EOverflow(QStringLiteral("currency"));
    return Currency(r);
}

// One sen is 100 ten-thousandths, so 1250 sen becomes raw 125000.
Currency Currency::FromSen(int64_t sen)
{
    int64_t r;
    if (__builtin_mul_overflow(sen, int64_t(100), &r))
        throw EOverflow(QStringLiteral("currency"));
    return Currency(r);
}

// Writes out only on success. "-1,234.5" gathers units 1234 and frac 5, pads frac to 5000 and ends
// as raw -12345000.
bool Currency::TryParse(QStringView text, Currency& out) noexcept
{
    text = text.trimmed();
    qsizetype i = 0;
    bool neg = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        neg = text[i] == u'-';
        ++i;
    }
    // The magnitude is gathered unsigned so that the most negative value parses.
    uint64_t units = 0;
    bool anyDigit = false;
    for (; i < text.size() && text[i] != u'.'; ++i) {
        const QChar ch = text[i];
        if (ch == u',')
            continue;
        if (ch < u'0' || ch > u'9')
            return false;
        if (__builtin_mul_overflow(units, uint64_t(10), &units) || __builtin_add_overflow(units, uint64_t(ch.unicode() - u'0'), &units))
            return false;
        anyDigit = true;
    }
    uint64_t frac = 0;
    int places = 0;
    if (i < text.size()) {
        ++i; // the point
        for (; i < text.size(); ++i) {
            const QChar ch = text[i];
            // A fifth decimal is refused even when it is zero, which also keeps frac below 10000.
            if (ch < u'0' || ch > u'9' || places == 4)
                return false;
            frac = frac * 10 + (ch.unicode() - u'0');
            ++places;
            anyDigit = true;
        }
    }
    // Rejects empty text, a lone sign and a lone point, while ".5" and "5." both pass.
    if (!anyDigit)
        return false;
    // Pads to four places so that position counts: "0.05" has frac 5 after two places and becomes
    // 500.
    for (; places < 4; ++places)
        frac *= 10;
    uint64_t mag;
    if (__builtin_mul_overflow(units, uint64_t(Scale), &mag) || __builtin_add_overflow(mag, frac, &mag))
        return false;
    // The negative range reaches one further than the positive one.
    const uint64_t limit = neg ? uint64_t(std::numeric_limits<int64_t>::max()) + 1 : uint64_t(std::numeric_limits<int64_t>::max());
    if (mag > limit)
        return false;
    // Negated while still unsigned, because the largest negative magnitude has no positive int64_t
    // to negate.
    out = Currency(neg ? int64_t(0 - mag) : int64_t(mag));
    return true;
}

Currency Currency::Parse(QStringView text)
{
    Currency c;
    if (!TryParse(text, c))
        throw EConvertError(QStringLiteral("'%1' is not a valid currency value").arg(text.toString()));
    return c;
}

// Min() has no positive counterpart, so the unary minus raises EOverflow for it.
Currency Currency::Abs() const
{
    return FRaw < 0 ? -*this : *this;
}

QString Currency::ToString() const
{
    return Exact(*this).ToString();
}

QString Currency::ToString(int decimals) const
{
    if (decimals < 0 || decimals > 4)
        throw EArgumentOutOfRange();
    return Exact(*this).ToString(decimals, TRoundingMode::HalfAwayFromZero);
}

void Currency::Overflow()
{
    throw EOverflow(QStringLiteral("currency"));
}

std::ostream& operator<<(std::ostream& os, Currency c)
{
    return os << c.ToString().toStdString();
}
