/*
 * Fetches a year's public holidays over HTTP and turns chosen ones into calendar days. Get builds
 * the URL through Address, which reads and checks the base setting, then sends the request, brings
 * the body to UTF-8 and parses it. Days is a separate step on whatever holidays the caller picked.
 * The methods keep no state between calls.
 */
#include "Holiday.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QStringDecoder>

#include "DB.Settings.h"
#include "Errors.h"
#include "Payroll.ResStr.Leave.h"
#include "Net.Http.h"

namespace {

// The body as UTF-8 text for the parser: a byte-order mark says otherwise.
QByteArray HolidayUtf8(const QByteArray& body)
{
    if (body.startsWith("\xEF\xBB\xBF"))
        return body.mid(3);
    if (body.startsWith("\xFF\xFE") || body.startsWith("\xFE\xFF")) {
        // The mark's two bytes give the byte order and are dropped before decoding, so they don't
        // end up in the text.
        QStringDecoder decoder(body.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = decoder(body.mid(2));
        return text.toUtf8();
    }
    return body;
}

// The date is taken as written, without conversion to local time: "2025-01-01T00:00:00+08:00"
// stays 1 January on any machine. Missing or unreadable text gives an invalid date, which Get
// refuses.
QDate HolidayDate(const QString& text)
{
    const QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (at.isValid())
        return at.date();
    return QDate::fromString(text, Qt::ISODate);
}

} // namespace

QString THolidayProvider::ServiceAddress()
{
    return TDBConnectionParams::ProgramSetting("TESSALY_HOLIDAY_SERVICE", QStringLiteral("Holiday/ServiceAddress"));
}

// The country is filled in after the year because its escapes, such as "%26" for "&", would be
// taken for place markers by a later arg().
QUrl THolidayProvider::Address(int aYear, const QString& aCountry)
{
    const QString base = ServiceAddress();
    if (base.isEmpty())
        RaiseResString(rc_PublicHolidayServiceAddressNotSet, { TDBConnectionParams::SettingsFilePath() });
    QUrl url(base, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The message leaves out the user info, so a password typed into the setting isn't shown.
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty()
        || !(scheme == u"https" || (scheme == u"http" && THttpClient::IsLoopback(url))))
        throw EUserError(QStringLiteral("The public-holiday service address is not an https address: %1").arg(url.toString(QUrl::RemoveUserInfo)));
    QString path = url.path();
    // Both "/api" and "/api//" end up as "/api/holidays", and an empty path as "/holidays".
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + QStringLiteral("/holidays"));
    // The country encoded in full: "&", "=", "#", "+" and "/" stay part of
    // the code.
    url.setQuery(QStringLiteral("year=%1&country=%2").arg(aYear).arg(QString::fromLatin1(QUrl::toPercentEncoding(aCountry))), QUrl::StrictMode);
    return url;
}

std::vector<THoliday> THolidayProvider::Get(int aYear, const QString& aCountry)
{
    THttpRequest request;
    request.Url = Address(aYear, aCountry);
    request.MaxResponseBytes = MaxAnswerBytes;
    request.Headers.push_back({ "Accept", "application/json" });
    const THttpResponse response = THttpClient::Send(request);
    if (response.Status != 200)
        throw EUserError(response.Reason.isEmpty() ? QStringLiteral("HTTP %1").arg(response.Status) : response.Reason);

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(HolidayUtf8(response.Body), &error);
    if (error.error != QJsonParseError::NoError || doc.isNull())
        throw EUserError(QStringLiteral("Invalid content"));
    if (!doc.isArray())
        throw EUserError(QStringLiteral("Invalid JSON array"));

    std::vector<THoliday> result;
    for (const QJsonValue& element : doc.array()) {
        const QJsonObject o = element.toObject();
        const QDate date = HolidayDate(o.value(QLatin1String("date")).toString());
        // toObject() gives an empty object for anything else, so the type is checked here as well.
        // One bad element fails the whole call; a missing name or list of states is accepted as
        // empty.
        if (!element.isObject() || !date.isValid())
            throw EUserError(QStringLiteral("Invalid content"));
        QStringList states;
        for (const QJsonValue& s : o.value(QLatin1String("states")).toArray())
            states << s.toString();
        result.emplace_back(date, o.value(QLatin1String("name")).toString(), states);
    }
    return result;
}

std::vector<THolidayDay> THolidayProvider::Days(const std::vector<THoliday>& chosen)
{
    std::vector<THolidayDay> days;
    for (const THoliday& h : chosen) {
        // Days stay in order of first appearance, not sorted by date. Names of 100 and 80
        // characters on one date join to 182 and are cut to 160, leaving 58 of the second.
        auto it = std::find_if(days.begin(), days.end(), [&](const THolidayDay& d) { return d.Date == h.Date; });
        if (it == days.end())
            days.push_back({ h.Date, h.Name.left(DescriptionLength) });
        else
            it->Description = (it->Description + QStringLiteral(", ") + h.Name).left(DescriptionLength);
    }
    return days;
}
