#pragma once
// The arithmetic of the leave application's field rules: leave entered by the
// day, by the minute or as a clock time converts through the employee's
// working hours per day. Days and minutes alike are exact decimals kept, as
// the company database keeps them, to 8 places: a quarter of a 7.5-hour day
// is 112.5 minutes, and it converts back to exactly a quarter day.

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
