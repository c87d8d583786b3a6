/*
 * Splits a phone text in three steps: the digits are picked out, an international start is
 * rewritten to the national form, and PrefixLength tells where to cut.
 */
#include "Export.Phone.h"

namespace {

// The digits before the first letter.
QString NumberDigits(const QString& text)
{
    QString digits;
    for (QChar ch : text) {
        if (ch.isLetter())
            break;
        if (ch >= u'0' && ch <= u'9')
            digits.append(ch);
    }
    return digits;
}

// The length of the prefix of a national number ("0..."), or 0 for none.
int PrefixLength(const QString& national)
{
    if (national.size() < 3 || national[0] != u'0')
        return 0;
    const QChar second = national[1];
    if (second == u'1' || second == u'8')
        return 3;
    if (second >= u'3' && second <= u'9')
        return 2;
    return 0;
}

} // namespace

TPhoneNumber::TPhoneNumber(const QString& text)
{
    const QString digits = NumberDigits(text);
    QString national = digits;
    if (national.startsWith(QLatin1String("00")))
        national.remove(0, 2);
    // "+60 12-345 6789" becomes "0123456789" here, then splits into "60", "012" and "3456789".
    if (national.startsWith(QLatin1String("60")))
        national.replace(0, 2, QStringLiteral("0"));
    const int prefix = PrefixLength(national);
    if (prefix == 0 || national.size() == prefix) {
        // Takes the digits from before the rewriting, so a foreign number keeps its leading "00".
        Subscriber = digits;
        return;
    }
    CountryCode = QStringLiteral("60");
    Prefix = national.left(prefix);
    Subscriber = national.mid(prefix);
}
