#pragma once
// Places of travellers per date for one year, written into (or cleared from)
// one employee's traveller-location business object after another. Dates
// before today are never written: the location object refuses to touch past
// places, so the window starts today (1 January of a future year; a past
// year has none).

#include <map>
#include <vector>

#include "DataSnap.Session.h"
#include "TA.BO.Intf.h"
#include "TA.WorkSchedule.h"

struct TLocation {
    QString Description;
    QString Coordinate; // "latitude, longitude"
    int Radius = 0;
};

class TLocation_Processor {
public:
    explicit TLocation_Processor(int aYear)
        : FYear(aYear)
    {
    }

    // The first date written: today, or 1 January of a later year.
    TDateTime GetDate() const;

    // A place for the date, after those it has; nothing is checked.
    void AddItem(TDateTime aDate, const QString& aCoordinate, const QString& aDescription, int aRadius);
    // The place only when the schedule covers the date.
    void AddItem(TDateTime aDate, const TWorkSchedule& aWS, const QString& aCoordinate, const QString& aDescription, int aRadius);
    // The employee's stored places of the range ("TA.WorkLocation.OPF"), to
    // copy them to others.
    void AddItem(const IDataSnapBrokerPtr& broker, TDateTime aDateFrom, TDateTime aDateTo, const QString& aEmployee);

    void SetBO(const IBO_TA_LocationPtr& aBO) { FBO = aBO; }
    // Removes the object's rows on any collected date (the caller collects
    // only dates from GetDate on).
    void Clear();
    // Appends the collected places of the year from GetDate on; existing
    // rows stay.
    void Process();

    const std::map<TDateTime, std::vector<TLocation>>& Items() const { return FItems; }

private:
    IBO_TA_LocationPtr FBO;
    std::map<TDateTime, std::vector<TLocation>> FItems;
    int FYear;
};
