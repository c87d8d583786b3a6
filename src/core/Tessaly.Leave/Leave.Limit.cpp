/*
 * Accrues entitlement by month and tests a leave against it, lowering the cap where leave in later
 * months already draws on the same days.
 */
#include "Leave.Limit.h"

#include <algorithm>

TBcd TLeaveLimit::EntitleOfAMonth(int aYear, int aMonth) const
{
    const QDate join = FJoinDate.ToDate();
    const int joinYear = join.isValid() ? join.year() : 0;
    const int joinMonth = join.isValid() ? join.month() : 1;
    // With 12 days and an April join this year, June adds 3/9 of them, 4 days; months before the
    // join give FBF alone.
    Exact accrued(FBF);
    if (joinYear < aYear)
        accrued += Exact::Ratio(aMonth, 12) * Exact(FEntitle);
    else if (joinYear == aYear && aMonth >= joinMonth)
        accrued += Exact::Ratio(aMonth - joinMonth + 1, 13 - joinMonth) * Exact(FEntitle);
    const int decimals = std::min(-int(FRoundingPrecision), TBcd::MaxScale);
    const Exact rounded = accrued.Round(decimals, TRoundingMode::HalfAwayFromZero);
    return TBcd::FromExact(rounded, std::max(decimals, 0)).Normalized();
}

TLeaveLimitResult TLeaveLimit::Check(const TLeave& aLeave)
{
    // Date order matters: later is a running total, compared month by month.
    std::stable_sort(FTaken.begin(), FTaken.end(), [](const TLeave& a, const TLeave& b) { return a.Date < b.Date; });
    const int year = aLeave.Date.Year();
    const int month = aLeave.Date.Month();
    TBcd cap = EntitleOfAMonth(year, month);
    TBcd upTo, later;
    // Months alone are compared: the list holds the leave of the year.
    for (const TLeave& t : FTaken) {
        const int m = t.Date.Month();
        if (m <= month) {
            upTo += t.Day;
            continue;
        }
        later += t.Day;
        // If March allows 3 days and May 5, 4 days taken in May leave room for 1, so March's cap
        // drops to 1.
        const TBcd room = EntitleOfAMonth(year, m) - later;
        if (room < cap)
            cap = room;
        // The cap is already at or below 0 and ends as 0, so further leave cannot change it.
        if (room <= TBcd())
            break;
    }
    if (cap < TBcd())
        cap = TBcd();
    const TBcd taken = upTo + aLeave.Day;
    return TLeaveLimitResult(taken <= cap, month, cap, taken);
}
