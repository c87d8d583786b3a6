/*
 * Holds one replaceable clock function for the process behind a mutex; Set and the scoped override
 * both swap it through Exchange, and Now uses system time while it is empty.
 */
#include "App.Clock.h"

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

TDateTime TAppClock::Now()
{
    std::function<TDateTime()> clock;
    {
        // The clock is copied here and called after the lock is released, so a clock function that
        // calls Set cannot deadlock on this non-recursive mutex.
        std::lock_guard guard(gLock);
        clock = gClock;
    }
    return clock ? clock() : TDateTime::FromDateTime(QDateTime::currentDateTime());
}

TDateTime TAppClock::Today()
{
    return Now().DateOnly();
}

void TAppClock::Set(std::function<TDateTime()> clock)
{
    Exchange(std::move(clock));
}

TAppClockOverride::TAppClockOverride(TDateTime fixed)
    : FPrevious(Exchange([fixed] { return fixed; }))
{
}

TAppClockOverride::~TAppClockOverride()
{
    Exchange(std::move(FPrevious));
}
