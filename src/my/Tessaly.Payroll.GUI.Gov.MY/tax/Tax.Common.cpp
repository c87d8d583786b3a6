/*
 * Shared conversions from stored tax numbers, identities, amounts and records to the text that the
 * tax files carry.
 */
#include "Tax.Common.h"

#include "Export.Text.h"

using namespace ExportText;

namespace TaxCommon {

QString EmployerNumber(const QString& taxNo)
{
    const QString digits = Digits(taxNo);
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits[zeros] == u'0')
        ++zeros;
    // Zeros go before the cut to 10, so they use up none of the places; a number of zeros alone
    // gives an empty text.
    return digits.mid(zeros, 10);
}

QString Identity(const QString& newIC, const QString& oldIC, const QString& passport)
{
    if (!newIC.isEmpty())
        return Digits(newIC);
    if (!oldIC.isEmpty())
        return UpperAlnum(oldIC);
    if (!passport.isEmpty())
        return UpperAlnum(passport);
    return QString();
}

QString Whole(Currency amount)
{
    return QString::number(WholeRinggit(amount));
}

QString WholeOrEmpty(Currency amount)
{
    return WholeRinggit(amount) == 0 ? QString() : Whole(amount);
}

QString RoundedUpOrEmpty(Currency amount)
{
    int64_t whole = WholeRinggit(amount);
    // The remainder takes the amount's sign, so only positive fractions round up: 12.01 gives 13,
    // -12.99 gives -12.
    if (amount.Raw() % Currency::Scale > 0)
        ++whole;
    return whole == 0 ? QString() : QString::number(whole);
}

QString TwoDecimalsOrEmpty(Currency amount)
{
    return amount.IsZero() ? QString() : TwoDecimals(amount);
}

QString Separated(const TDelimitedRecord& record)
{
    // The record's text ends with a delimiter, which is the one character dropped.
    return record.Text().chopped(1);
}

} // namespace TaxCommon
