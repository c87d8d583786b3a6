/*
 * Keeps value formats in one process-wide catalog and turns numbers into text with the pattern a
 * format answers at the moment of the call.
 */
#include "ValueFormat.h"

#include "Format.h"
#include "Options.h"

QString TValueFormat::FormatValue(const Exact& value) const
{
    return FormatFloat(GetDisplayFormat(), value);
}

namespace {
TCatalog<QString, TValueFormatPtr>& Store()
{
    // Built on the first call, so a registration made during static initialization already finds
    // it.
    static TCatalog<QString, TValueFormatPtr> s;
    return s;
}
} // namespace

void TFormatFactory::Register(const QString& name, const TValueFormatPtr& format)
{
    Store().Add(name, format);
}

void TFormatFactory::UnRegister(const QString& name)
{
    Store().Remove(name);
}

QString TFormatFactory::MoneyText(const Exact& amount)
{
    const TValueFormatPtr money = Find(QString::fromLatin1(MoneyFormat));
    const QString pattern = money ? money->GetDisplayFormat() : QString();
    // A missing money format and one with an empty pattern both end at TDisplayFormat::Amount().
    return FormatFloat(pattern.isEmpty() ? TDisplayFormat::Amount() : pattern, amount);
}

TValueFormatPtr TFormatFactory::Find(const QString& name)
{
    TValueFormatPtr f;
    Store().TryGetValue(name, f);
    return f;
}
