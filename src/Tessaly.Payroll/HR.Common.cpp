#include "HR.Common.h"

QString RemoveMobileCountryCode(const QString& number)
{
    QString digits;
    digits.reserve(number.size());
    for (QChar ch : number)
        if (ch >= u'0' && ch <= u'9')
            digits += ch;
    if (digits.startsWith(u'6'))
        digits.remove(0, 1);
    return digits;
}
