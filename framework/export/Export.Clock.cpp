/*
 * Serves the time from a replaceable clock shared by all threads, or from the system when none is
 * set.
 */
#include "Export.Clock.h"

#include <mutex>

namespace {
std::mutex gLock;
std::function<TDateTime()> gClock;

std::function<TDateTime()> Exchange(std::function<TDateTime()> clock)
{
    std::lock_guard guard(gLock);
    std::swap(gClock, clock);
    return clock;
}
} // namespace

TDateTime TExportClock::Now()
{
    std::function<TDateTime()> clock;
    {
        // Only the copy is made under the lock; a clock that itself calls Now or Set would
        // otherwise deadlock.
        std::lock_guard guard(gLock);
        clock = gClock;
    }
    return clock ? clock() : TDateTime::FromDateTime(QDateTime::currentDateTime());
}

void TExportClock::Set(std::function<TDateTime()> clock)
{
    Exchange(std::move(clock));
}

TExportClockOverride::TExportClockOverride(TDateTime fixed)
    : FPrevious(Exchange([fixed] { return fixed; }))
{
}

TExportClockOverride::~TExportClockOverride()
{
    Exchange(std::move(FPrevious));
}
