#pragma once
// The date and time the file writers see.
//
// Writers that put today's date into a file or its name (and the workbooks,
// whose properties carry a creation time) ask this clock, never the system
// directly, so that a test or a verification run can fix it and compare the
// output byte for byte.

#include <functional>

#include "DateTime.h"

class TExportClock {
public:
    // The current local date and time, or the time set for this process.
    static TDateTime Now();
    // Replaces the clock; an empty function restores the system's.
    static void Set(std::function<TDateTime()> clock);
};

// Fixes the clock for a scope and restores the previous one when it ends.
class TExportClockOverride {
public:
    explicit TExportClockOverride(TDateTime fixed);
    ~TExportClockOverride();
    TExportClockOverride(const TExportClockOverride&) = delete;
    TExportClockOverride& operator=(const TExportClockOverride&) = delete;

private:
    std::function<TDateTime()> FPrevious;
};
