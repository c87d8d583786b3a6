#pragma once
// Company options: display formats, rounding precisions and plain texts by
// key, with the defaults the system ships. The options of the open company
// replace the in-memory defaults once its database is opened.

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <map>
#include <memory>
#include <mutex>

#include "Intf.h"

// How every screen and printed report shows a date, a time and an amount of
// money: the day first, times of day on the 12-hour clock, amounts with
// thousands apart and two decimals. Named here once so that no screen
// spells its own; a file written for another program (a bank's, an
// agency's, a CSV layout) keeps the layout its reader expects instead.
class TDisplayFormat {
public:
    static QString Date(); // 31/03/2024
    // A day typed into a box of text: 31/03/2024, 1/3/2024, 1-3-2024,
    // 1.3.2024, the digits alone (31032024) or 2024-03-31; invalid when
    // none of them reads it.
    static QDate ReadDate(const QString& typed);
    // A day named in a title or a message, its month in English whatever
    // the computer's language: 05 Mar 2024.
    static QString DateWithMonthName();
    static QString Text(const QDate& date); // 05 Mar 2024 (DateWithMonthName)
    // A day of the calendar with its weekday: Tue Mar 05, 2024.
    static QString CalendarDay();
    static QString Time(); // 08:30 AM
    static QString DateTime(); // 31/03/2024 08:30 AM
    // The same clock without the hour's leading zero (9:05 AM), where a
    // line holds many times, as the attendance summary's days do.
    static QString ShortTime();
    // A date and time typed key by key into places of digits ("31/03/2024
    // 14:05"), and the hint of its shape in a box that takes it as text.
    static QString DateTimeEntry();
    static QString DateTimeHint();
    // A length of time under a day as hours and minutes (08:30), never a
    // clock.
    static QString HoursMinutes();

    // Amounts (FormatFloat patterns): 1,234.50 and -12.00, zero 0.00; the
    // same with zero as a dash or left blank; a negative amount in brackets
    // (12.00), zero 0.00 or a dash.
    static QString Amount();
    static QString AmountOrDash();
    static QString AmountOrBlank();
    static QString AmountInBrackets();
    static QString AmountInBracketsOrDash();
    // A printed report's pattern: the shape of an amount format named here
    // ("Amount", "AmountOrBlank", ...), any other pattern as it stands.
    static QString Pattern(const QString& nameOrPattern);
};

class IAppOptions : public virtual IInterface {
public:
    virtual QString GetDisplayFormat(const QString& key) const = 0;
    virtual void SetDisplayFormat(const QString& key, const QString& format) = 0;
    // The format the option's numbers are typed in: follows the display
    // format, so there is nothing of its own to set.
    virtual QString GetEditFormat(const QString& key) const = 0;
    // The power of ten a value is rounded to: -8 keeps eight decimals.
    virtual int GetRoundingPrecision(const QString& key) const = 0;
    virtual void SetRoundingPrecision(const QString& key, int precision) = 0;
    virtual QString GetText(const QString& key) const = 0;
    virtual void SetText(const QString& key, const QString& value) = 0;
};
using IAppOptionsPtr = std::shared_ptr<IAppOptions>;

// Options kept in memory; a key never set answers its shipped default.
class TAppOptions : public TInterfacedObject, public virtual IAppOptions {
public:
    static std::shared_ptr<TAppOptions> New() { return std::make_shared<TAppOptions>(); }

    QString GetDisplayFormat(const QString& key) const override;
    void SetDisplayFormat(const QString& key, const QString& format) override;
    QString GetEditFormat(const QString& key) const override;
    int GetRoundingPrecision(const QString& key) const override;
    void SetRoundingPrecision(const QString& key, int precision) override;
    QString GetText(const QString& key) const override;
    void SetText(const QString& key, const QString& value) override;

    // The shipped default of a key (empty when none).
    static QString DefaultOf(const QString& key);
    // The keys that have a shipped default, as they are spelt.
    static QStringList DefaultKeys();

    // The options in effect for this process.
    static IAppOptionsPtr Current();
    static void SetCurrent(const IAppOptionsPtr& options);

private:
    mutable std::mutex FLock;
    std::map<QString, QString> FValues;
};
