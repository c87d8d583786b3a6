#pragma once
// The arithmetic of the leave application's field rules: leave entered by the
// day, by the minute or as a clock time converts through the employee's
// working hours per day. Days and minutes alike are exact decimals kept, as
// the company database keeps them, to 8 places: a quarter of a 7.5-hour day
// is 112.5 minutes, and it converts back to exactly a quarter day.
//
// The field rules that apply it: a leave application carries two switches,
// CalcLeaveDay and CalcTimeMinute (IBO_LV_App_Common). While CalcLeaveDay is
// on, a change of the days rewrites the minutes, and while CalcTimeMinute is
// on, a change of the minutes rewrites the days; each rule switches the other
// direction off while it writes, so one change never converts back.

#include <map>
#include <optional>

#include "BO.Rules.h"
#include "Bcd.h"
#include "DateTime.h"

namespace LeaveDayTime {

// day × working hours × 60, cut to 8 decimals.
TBcd DayToMinutes(const TBcd& day, const TBcd& hoursPerDay);

// minutes ÷ working hours ÷ 60, cut to 8 decimals. Raises EZeroDivide when the
// working hours are 0, so the day keeps its value.
TBcd MinutesToDay(const TBcd& minutes, const TBcd& hoursPerDay);

// The time of day of a clock time in minutes (01:30 is 90, 08:15:30 is
// 495.5), cut to 8 decimals.
TBcd TimeToMinutes(TDateTime time);

} // namespace LeaveDayTime

namespace LeaveAppData {

// The working hours per day of the employee's contribution group, read in
// the company the object came from; nothing for an unknown employee, an
// employee without a group, or an object that came through no company.
std::optional<TBcd> WorkingHourPerDay(IBO& bo, const QString& employee);

// The notice a conversion gives instead of converting when the employee has
// no working hours (or 0): the days and minutes are left as they are.
QString NoWorkingHoursText(const QString& employee);

// A text the application's dataset carries Base64-encoded ("Code", "Entitle",
// "BF"), decoded; empty when it carries none.
QString DecodedProperty(IBO& bo, const QString& name);

} // namespace LeaveAppData

// What the rules of one open leave document read of other records, read
// once while it is open: an employee's working hours, a leave type's
// description, the default leave type. A row entered while the document is
// open sees the records as they were when it first asked (a document is
// reopened after a save).
class TLeaveAppLookups {
public:
    std::optional<TBcd> WorkingHourPerDay(IBO& bo, const QString& employee);
    // Null when no type of the code is read.
    TVariant TypeDescription(IBO& bo, const QString& type);
    QString DefaultType(IBO& bo);

private:
    std::map<QString, std::optional<TBcd>> FHours;
    std::map<QString, TVariant> FDescriptions;
    std::optional<QString> FDefaultType;
};

// A leave document that keeps its lookups.
class ILeaveAppLookups {
public:
    virtual TLeaveAppLookups& Lookups() = 0;

protected:
    ~ILeaveAppLookups() = default;
};

namespace LeaveAppData {

// The working hours through the document's lookups, or read when the object
// keeps none.
std::optional<TBcd> WorkingHours(IBO& bo, const QString& employee);

} // namespace LeaveAppData

// Leave days: 18 digits and 8 decimals, shown by the option
// "DayDisplayFormat".
class TBO_Rule_Day : public TBO_Rule_BcdField {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
};

// Placed on LeaveDay: while CalcLeaveDay is on, TimeInMinute := day × the
// employee's working hours × 60, written with CalcTimeMinute off (on again
// also when the write fails). An employee without working hours leaves the
// minutes as they are, with a notice (none while the row names no employee).
class TBO_Rule_Day2TimeMinute : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    // The employee whose working hours convert the row.
    virtual QString GetEmployee(IBO& bo) = 0;
};

// Placed on TimeInMinute: the mirror image; while CalcTimeMinute is on,
// LeaveDay := minutes ÷ working hours ÷ 60, written with CalcLeaveDay off.
// Without working hours the day keeps its value (no division by zero).
class TBO_Rule_TimeMinute2Day : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    virtual QString GetEmployee(IBO& bo) = 0;
};

// A clock time entered (LeaveDayAsTime) is written as minutes by the
// framework's TBO_Rule_Time2TimeMinute on "TimeInMinute"; the switches are
// not consulted, and the minutes' own rules convert on.
