#pragma once
// The public holidays of a year and country from the maker's holiday
// service: HTTPS GET "<base>/holidays?year=<year>&country=<country>",
// answered by a JSON array of objects with "date", "name" and "states".
//
// The base address is a setting only, never built in: the environment's
// TESSALY_HOLIDAY_SERVICE, else the user's settings file (ServiceAddress
// of its Holiday group; TDBConnectionParams::SettingsFilePath). It must be an https
// address (the server's certificate verified); plain http is taken only for
// this machine's own loopback address. The country goes into the query
// encoded, so no code can add a parameter or change the path; an answer
// over 2 MiB is not read.

#include <QtCore/QDate>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <vector>

class THoliday {
public:
    THoliday() = default;
    THoliday(const QDate& date, const QString& name, const QStringList& states) : Date(date), Name(name), States(states) {}
    QDate Date;
    QString Name;
    // The states in which it is a holiday, as the service lists them.
    QStringList States;
};

// One day of a holiday calendar made from chosen holidays.
class THolidayDay {
public:
    QDate Date;
    QString Description;
};

class THolidayProvider {
public:
    // The holidays of the year and country, in the service's order. Raises
    // the answer's reason phrase for a status other than 200, "Invalid
    // content" for a body that is no JSON (or an element that is no holiday)
    // and "Invalid JSON array" for JSON that is not an array; the HTTP
    // client's failures as they are.
    static std::vector<THoliday> Get(int aYear, const QString& aCountry);

    // The address asked for the year and country (raises when no base
    // address is set, or when it is not one the provider goes to).
    static QUrl Address(int aYear, const QString& aCountry);
    // The base address setting; empty when not set.
    static QString ServiceAddress();

    // Calendar days of chosen holidays, in the order chosen: holidays on one
    // date make one day whose description joins their names with ", " (cut
    // to the 160 characters a calendar day's description holds).
    static std::vector<THolidayDay> Days(const std::vector<THoliday>& chosen);

    static constexpr qint64 MaxAnswerBytes = 2 * 1024 * 1024;
    static constexpr int DescriptionLength = 160;
};
