#pragma once
// A working day as clock-in/clock-out pairs: a work session (a start, a gross
// length and up to three breaks) laid out on one calendar date.
//
// Break starts count in minutes from the session's start, not from the end
// of the break before; a break whose start is 0 is no break (its length is
// ignored). The gross length runs from the start to the end of the last
// pair, breaks included; WorkDuration is the length less the breaks taken.
// Minutes run on past midnight: a 22:00 start of 600 minutes ends at 08:00
// on the next date.
//
//   TSession s(date, TDateTime::FromMs(8 * 3600000), 600, 120, 10, 300, 60, 450, 15);
//   s.Sessions()   -> 08:00-10:00, 10:10-13:00, 14:00-15:30, 15:45-18:00
//   s.WorkDuration() -> 515

#include <vector>

#include "DateTime.h"

// One clock-in/clock-out pair: full date-times, not times of day.
struct TSessionPair {
    TDateTime ClockIn;
    TDateTime ClockOut;

    TSessionPair() = default;
    TSessionPair(TDateTime aClockIn, TDateTime aClockOut)
        : ClockIn(aClockIn)
        , ClockOut(aClockOut)
    {
    }
    bool operator==(const TSessionPair&) const = default;
};

using TSessionPairs = std::vector<TSessionPair>;

class TSession {
public:
    // aDate: the calendar date (its time is ignored); aWorkInTime: the start
    // as a time of day (seconds and milliseconds are dropped).
    TSession(TDateTime aDate, TDateTime aWorkInTime, int aWorkDuration, int aBreakStart1, int aBreakDuration1,
        int aBreakStart2, int aBreakDuration2, int aBreakStart3, int aBreakDuration3);

    // Net working minutes.
    int WorkDuration() const { return FWorkDuration; }
    // The pairs in time order; never empty.
    const TSessionPairs& Sessions() const { return FSessions; }

private:
    int FWorkDuration = 0;
    TSessionPairs FSessions;
};

namespace TASession {

inline constexpr int64_t MsPerMinute = 60000;

// The date-time aMinutes after aStart.
inline TDateTime AddMinutes(TDateTime aStart, int64_t aMinutes)
{
    return TDateTime::FromMs(aStart.Ms() + aMinutes * MsPerMinute);
}

// A time of day (hours and minutes given) as a date-time without a date.
inline TDateTime TimeOfDay(int hour, int minute)
{
    return TDateTime::FromMs((int64_t(hour) * 60 + minute) * MsPerMinute);
}

// Minutes from a start time to an end time, both read as times of day: the
// plain difference when the end is later, else the end lies on the next day
// (1440 less the reverse difference; equal times are a whole day, 1440).
int MinutesBetweenTimes(TDateTime aStart, TDateTime aEnd);

} // namespace TASession
