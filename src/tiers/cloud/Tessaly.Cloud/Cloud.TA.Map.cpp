/*
 * Turns the coordinate service's JSON reply into timed, located points and joins the shown ones
 * into route segments. TTAMapPoints builds each point through the constructor, which works out its
 * location kind; TTAMapRoute then refers to points by index, so their order must stay the same
 * while the segments are in use.
 */
#include "Cloud.TA.Map.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include "TA.Cloud.h"

TTimeAttendanceMap::TTimeAttendanceMap(TDateTime time, double latitude, double longitude, int transType, int stateAttr)
    : GeoLat(latitude)
    , GeoLong(longitude)
    , TransType(transType)
    , TransDate(time)
    , LocationStatus(SetLocationStatus(transType, stateAttr))
{
}

int TTimeAttendanceMap::SetLocationStatus(int transType, int stateAttr)
{
    using namespace TAClockLog;
    if (transType == ClockIn || transType == ClockOut)
        return (stateAttr & AttrTraveller) ? LocationTraveller : LocationInOffice;
    if (transType == Location) {
        // Outside is tested first and wins over an inside flag; AttrNotInside cancels the inside
        // flag, and what is left counts as offline.
        if (stateAttr & AttrOutsideOffice)
            return LocationOutside;
        if ((stateAttr & AttrInsideOffice) && !(stateAttr & AttrNotInside))
            return LocationInOffice;
        return LocationOffline;
    }
    return LocationInOffice;
}

std::vector<TTAMapSegment> TTAMapRoute(const std::vector<TTimeAttendanceMap>& points, const std::vector<bool>& shown)
{
    std::vector<TTAMapSegment> route;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i >= shown.size() || !shown[i])
            continue;
        // With clock in, update and clock out at 0, 1 and 2 and the update hidden, the segments
        // are 0-0 and 1-2.
        const int from = (i > 0 && points[i].TransType != TAClockLog::ClockIn) ? int(i - 1) : int(i);
        route.push_back({ from, int(i) });
    }
    return route;
}

std::vector<TTimeAttendanceMap> TTAMapPoints(const QByteArray& reply, int timeZoneBias)
{
    std::vector<TTimeAttendanceMap> points;
    const QJsonDocument doc = QJsonDocument::fromJson(reply);
    if (!doc.isObject())
        return points;
    for (const QJsonValue v : doc.object().value(QStringLiteral("timeattendancecoordinates")).toArray()) {
        if (!v.isObject())
            continue;
        const QJsonObject o = v.toObject();
        QDateTime utc = QDateTime::fromString(o.value(QStringLiteral("adjtransdate")).toString(), Qt::ISODateWithMs);
        utc = utc.toUTC();
        const QDateTime local(utc.date(), utc.time());
        // The bias is added in milliseconds: 480 minutes move 01:00 UTC to 09:00.
        const TDateTime at = TDateTime::FromMs(TDateTime::FromDateTime(local).Ms() + int64_t(timeZoneBias) * 60000);
        points.emplace_back(at, o.value(QStringLiteral("geolat")).toDouble(), o.value(QStringLiteral("geolong")).toDouble(),
            o.value(QStringLiteral("transtype")).toInt(), o.value(QStringLiteral("stateattr")).toInt());
    }
    return points;
}
