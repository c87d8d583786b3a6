#pragma once
// The date and time the system sees as "now" and "today".
//
// Whatever depends on the current date (today's date in a file written for
// an agency, the first calendar day that may still be rewritten, the creation
// time of a workbook) asks this clock, never the system directly, so that a
// test, a benchmark or a verification run can fix it and compare results
// exactly. One clock serves the whole process.

#include <functional>

#include "DateTime.h"

class TAppClock {
public:
    // The current local date and time, or the time set for this process.
    static TDateTime Now();
    // The date part of Now().
    static TDateTime Today();
    // Replaces the clock; an empty function restores the system's.
    static void Set(std::function<TDateTime()> clock);
};

// Fixes the clock for a scope and restores the previous one when it ends.
class TAppClockOverride {
public:
    explicit TAppClockOverride(TDateTime fixed);
    ~TAppClockOverride();
    TAppClockOverride(const TAppClockOverride&) = delete;
    TAppClockOverride& operator=(const TAppClockOverride&) = delete;

private:
    std::function<TDateTime()> FPrevious;
};
