#include "Leave.BO.Rules.h"

#include "Errors.h"

namespace LeaveDayTime {

namespace {
// Leave days are DECIMAL(18,8) in the company database.
const TProcessor_Bcd_RoundTruncate kDayScale(18, 8);
} // namespace

int64_t DayToMinutes(const TBcd& day, const TBcd& hoursPerDay)
{
    return (Exact(day) * Exact(hoursPerDay) * Exact(60)).ToInt64(TRoundingMode::HalfAwayFromZero);
}

TBcd MinutesToDay(int64_t minutes, const TBcd& hoursPerDay)
{
    if (hoursPerDay.IsZero())
        throw EZeroDivide();
    const Exact day = Exact(minutes) / (Exact(hoursPerDay) * Exact(60));
    return kDayScale.Process(TBcd::FromExact(day, 8, TRoundingMode::TowardZero));
}

int64_t TimeToMinutes(TDateTime time)
{
    return Exact::Ratio(time.TimeOfDayMs(), 60'000).ToInt64(TRoundingMode::HalfAwayFromZero);
}

} // namespace LeaveDayTime
