#pragma once
// The points of the attendance map: an employee-day's clock-in, clock-out
// and status-update records with where they were made, the location kind
// each stands for, and the route through them, which restarts at every
// clock in.

#include <QtCore/QString>
#include <vector>

#include "DateTime.h"

struct TTimeAttendanceMap {
    TTimeAttendanceMap() = default;
    TTimeAttendanceMap(TDateTime time, double latitude, double longitude, int transType, int stateAttr);

    // 1 Offline, 2 In Office, 3 Outside, 4 Traveller: a clock in or out is a
    // traveller's or in office; a status update outside, in office, or
    // offline.
    static int SetLocationStatus(int transType, int stateAttr);

    double GeoLat = 0;
    double GeoLong = 0;
    int TransType = 0;
    TDateTime TransDate;
    int LocationStatus = 0;
};

// One line of the route: from a point (the point before it, or itself at a
// clock in) to a shown point.
struct TTAMapSegment {
    int From = 0, To = 0;
    bool Draws() const { return From != To; }
};

// The shown points' segments, in point order. A hidden point still starts
// the segment of the point after it.
std::vector<TTAMapSegment> TTAMapRoute(const std::vector<TTimeAttendanceMap>& points, const std::vector<bool>& shown);

// The points of the coordinate service's reply ("timeattendancecoordinates":
// "adjtransdate" in UTC moved by the company's bias in minutes, "geolat",
// "geolong", "transtype", "stateattr"); none for a reply of another form.
std::vector<TTimeAttendanceMap> TTAMapPoints(const QByteArray& reply, int timeZoneBias);
