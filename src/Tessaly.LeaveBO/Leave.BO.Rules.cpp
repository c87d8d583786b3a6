#include "Leave.BO.Rules.h"

#include "Errors.h"

namespace LeaveDayTime {

namespace {
// Leave days and leave minutes are both DECIMAL(18,8) in the company database;
// a value is cut to fit, never rounded, and one too large to fit is refused.
const TProcessor_Bcd_RoundTruncate kLeaveScale(18, 8);

TBcd ToLeaveScale(const Exact& value)
{
    return kLeaveScale.Process(TBcd::FromExact(value, kLeaveScale.Scale(), TRoundingMode::TowardZero));
}
} // namespace

TBcd DayToMinutes(const TBcd& day, const TBcd& hoursPerDay)
{
    return ToLeaveScale(Exact(day) * Exact(hoursPerDay) * Exact(60));
}

TBcd MinutesToDay(const TBcd& minutes, const TBcd& hoursPerDay)
{
    if (hoursPerDay.IsZero())
        throw EZeroDivide();
    return ToLeaveScale(Exact(minutes) / (Exact(hoursPerDay) * Exact(60)));
}

TBcd TimeToMinutes(TDateTime time)
{
    return ToLeaveScale(Exact::Ratio(time.TimeOfDayMs(), 60'000));
}

} // namespace LeaveDayTime
