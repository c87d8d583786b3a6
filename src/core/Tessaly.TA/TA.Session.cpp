/*
 * Lays a work session out as clock-in/clock-out pairs and measures the minutes between two clock
 * times. The constructor keeps the last pair open until the next break closes it, so breaks must
 * be given in time order.
 */
#include "TA.Session.h"

using TASession::AddMinutes;

TSession::TSession(TDateTime aDate, TDateTime aWorkInTime, int aWorkDuration, int aBreakStart1, int aBreakDuration1,
    int aBreakStart2, int aBreakDuration2, int aBreakStart3, int aBreakDuration3)
{
    const int64_t wholeMinutes = aWorkInTime.TimeOfDayMs() / TASession::MsPerMinute;
    const TDateTime start = AddMinutes(aDate.DateOnly(), wholeMinutes);
    FWorkDuration = aWorkDuration;
    FSessions.emplace_back(start, TDateTime());
    const std::pair<int, int> breaks[] = {
        {aBreakStart1, aBreakDuration1}, {aBreakStart2, aBreakDuration2}, {aBreakStart3, aBreakDuration3}};
    for (const auto& [breakStart, breakDuration] : breaks) {
        if (breakStart == 0)
            continue;
        const TDateTime from = AddMinutes(start, breakStart);
        FSessions.back().ClockOut = from;
        FSessions.emplace_back(AddMinutes(from, breakDuration), TDateTime());
        FWorkDuration -= breakDuration;
    }
    // The gross length is used here, not the reduced FWorkDuration, because breaks take clock time
    // too.
    FSessions.back().ClockOut = AddMinutes(start, aWorkDuration);
}

int TASession::MinutesBetweenTimes(TDateTime aStart, TDateTime aEnd)
{
    const int start = aStart.TimeOfDayMs(), end = aEnd.TimeOfDayMs();
    if (end > start)
        return int((end - start) / MsPerMinute);
    // From 22:00 to 06:00: 1440 - 960 = 480.
    return 1440 - int((start - end) / MsPerMinute);
}
