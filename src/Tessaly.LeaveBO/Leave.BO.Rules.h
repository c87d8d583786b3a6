#pragma once
// The arithmetic of the leave application's field rules: leave entered by the
// day, by the minute or as a clock time converts through the employee's
// working hours per day. Days are exact decimals kept to 8 places; minutes are
// whole minutes.

#include <cstdint>

#include "Bcd.h"
#include "DateTime.h"

namespace LeaveDayTime {

// day × working hours × 60, to the nearest whole minute (halves away from
// zero, so a third of a 7.5-hour day is 150 minutes, not 149).
int64_t DayToMinutes(const TBcd& day, const TBcd& hoursPerDay);

// minutes ÷ working hours ÷ 60, cut to 8 decimals. Raises EZeroDivide when the
// working hours are 0, so the day keeps its value.
TBcd MinutesToDay(int64_t minutes, const TBcd& hoursPerDay);

// The time of day of a clock time in minutes (01:30 is 90), to the nearest
// whole minute.
int64_t TimeToMinutes(TDateTime time);

} // namespace LeaveDayTime
