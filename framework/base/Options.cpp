
/*
 * Supplies the display patterns and the in-memory option store. A read looks in the object's own
 * values first and then in a fixed table of defaults. Formats and precisions are kept as texts in
 * the same map, so their getters and setters all pass through GetText and SetText. Each options
 * object has its own lock, and a separate one guards the pointer to the process's current options.
 */
#include <QtCore/QLocale>

#include "Format.h"

#include "Options.h"

namespace {
const std::map<QString, QString>& Defaults()
{
    // Built once and const from then on, so it is read without a lock.
    static const std::map<QString, QString> d {
        { QStringLiteral("PayrollValueDisplayFormat"), TDisplayFormat::AmountOrDash() },
        { QStringLiteral("RateDisplayFormat"), TDisplayFormat::AmountOrDash() },
        { QStringLiteral("Rate.RoundingPrecision"), QStringLiteral("-8") },
        { QStringLiteral("WorkUnitDisplayFormat"), TDisplayFormat::AmountOrDash() },
        { QStringLiteral("DayDisplayFormat"), QStringLiteral("0.00") },
        { QStringLiteral("FinalizePaySheet"), QStringLiteral("0") },
    };
    return d;
}

std::mutex gCurrentLock;
// Hands out a reference to the shared pointer itself, so callers must hold gCurrentLock for as
// long as they use it.
IAppOptionsPtr& CurrentRef()
{
    static IAppOptionsPtr current;
    return current;
}
} // namespace

QString TDisplayFormat::Date()
{
    return QStringLiteral("dd/MM/yyyy");
}

QDate TDisplayFormat::ReadDate(const QString& typed)
{
    const QString t = typed.trimmed();
    // The first pattern that gives a valid date wins. 1/3/2024 is read by the first as 1 March,
    // day before month; 31032024 has no separators, so it falls through to the fourth.
    for (const char* pattern : { "d/M/yyyy", "d-M-yyyy", "d.M.yyyy", "ddMMyyyy", "yyyy-MM-dd" })
        if (const QDate d = QDate::fromString(t, QLatin1String(pattern)); d.isValid())
            return d;
    // A stored value's text, its time after the day.
    return t.size() > 10 ? QDate::fromString(t.left(10), Qt::ISODate) : QDate();
}

QString TDisplayFormat::Time()
{
    return QStringLiteral("hh:mm AP");
}

QString TDisplayFormat::DateTime()
{
    return Date() + u' ' + Time();
}

QString TDisplayFormat::ShortTime()
{
    return QStringLiteral("h:mm AP");
}

QString TDisplayFormat::DateTimeEntry()
{
    return Date() + QStringLiteral(" HH:mm");
}

QString TDisplayFormat::DateTimeHint()
{
    return QStringLiteral("dd/mm/yyyy hh:mm AM");
}

QString TDisplayFormat::HoursMinutes()
{
    return QStringLiteral("hh:mm");
}

QString TDisplayFormat::DateWithMonthName()
{
    return QStringLiteral("dd MMM yyyy");
}

QString TDisplayFormat::Text(const QDate& date)
{
    return QLocale::c().toString(date, DateWithMonthName());
}

QString TDisplayFormat::CalendarDay()
{
    return QStringLiteral("ddd MMM dd, yyyy");
}

QString TDisplayFormat::Amount()
{
    return QStringLiteral(",0.00");
}

QString TDisplayFormat::AmountOrDash()
{
    // The sections are for positive, negative and zero: 1234.5 shows as 1,234.50, -12 as -12.00
    // and 0 as a dash.
    return QStringLiteral(",0.00;-,0.00;-");
}

QString TDisplayFormat::AmountOrBlank()
{
    return QStringLiteral(",0.00;-,0.00; ");
}

QString TDisplayFormat::AmountInBrackets()
{
    // With no third section, zero takes the first one and shows as 0.00.
    return QStringLiteral(",0.00;(,0.00)");
}

QString TDisplayFormat::AmountInBracketsOrDash()
{
    return QStringLiteral(",0.00;(,0.00);-");
}

QString TDisplayFormat::Pattern(const QString& nameOrPattern)
{
    static const std::map<QString, QString (*)()> named {
        { QStringLiteral("Amount"), &Amount },
        { QStringLiteral("AmountOrDash"), &AmountOrDash },
        { QStringLiteral("AmountOrBlank"), &AmountOrBlank },
        { QStringLiteral("AmountInBrackets"), &AmountInBrackets },
        { QStringLiteral("AmountInBracketsOrDash"), &AmountInBracketsOrDash },
    };
    // The match is exact and case-sensitive: "Amount" becomes its pattern, while "amount" comes
    // back unchanged as if it were a pattern.
    const auto it = named.find(nameOrPattern);
    return it == named.end() ? nameOrPattern : it->second();
}

QString TAppOptions::DefaultOf(const QString& key)
{
    auto it = Defaults().find(key);
    return it == Defaults().end() ? QString() : it->second;
}

QStringList TAppOptions::DefaultKeys()
{
    QStringList r;
    for (const auto& [key, value] : Defaults())
        r << key;
    return r;
}

QString TAppOptions::GetText(const QString& key) const
{
    std::lock_guard g(FLock);
    // A key that was set to an empty text counts as set and answers that text, not the default.
    auto it = FValues.find(key);
    return it == FValues.end() ? DefaultOf(key) : it->second;
}

void TAppOptions::SetText(const QString& key, const QString& value)
{
    std::lock_guard g(FLock);
    FValues[key] = value;
}

QString TAppOptions::GetDisplayFormat(const QString& key) const
{
    return GetText(key);
}

void TAppOptions::SetDisplayFormat(const QString& key, const QString& format)
{
    SetText(key, format);
}

QString TAppOptions::GetEditFormat(const QString& key) const
{
    return NumericEditFormat(GetDisplayFormat(key));
}

int TAppOptions::GetRoundingPrecision(const QString& key) const
{
    bool ok = false;
    // Text that is not a whole number falls back to the shipped default: "abc" under
    // Rate.RoundingPrecision gives -8. For a key without a default the result is 0.
    const int v = GetText(key).trimmed().toInt(&ok);
    if (ok)
        return v;
    return DefaultOf(key).toInt();
}

void TAppOptions::SetRoundingPrecision(const QString& key, int precision)
{
    SetText(key, QString::number(precision));
}

IAppOptionsPtr TAppOptions::Current()
{
    // The check and the creation share the lock, so threads making the first call together get the
    // same object.
    std::lock_guard g(gCurrentLock);
    auto& c = CurrentRef();
    if (!c)
        c = New();
    return c;
}

// Callers that already hold the former object keep using it; only later calls of Current see the
// new one. Setting null makes the next Current create fresh options that answer the defaults.
void TAppOptions::SetCurrent(const IAppOptionsPtr& options)
{
    std::lock_guard g(gCurrentLock);
    CurrentRef() = options;
}
