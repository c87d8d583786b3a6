#include "Period.h"

#include <algorithm>

void TAge::SetCurrentDate(TDateTime date)
{
    FCurrentDate = date;
    if (FDOB.IsNull())
        return;
    const QDate b = FDOB.ToDate();
    const QDate c = date.ToDate();
    const int months = (c.year() * 12 + c.month()) - (b.year() * 12 + b.month());
    const int count = months > 0 ? months : 0;
    FYear = count / 12;
    FMonth = count % 12;
}

void TServiceYear::SetCurrentDate(TDateTime date)
{
    FCurrentDate = date;
    if (FJoinDate.IsNull())
        return;
    const TDateTime endDate = FResignDate.IsNull() ? date : FResignDate;
    // Service month k (from 1) ends the day before day joinDay of the k-th
    // month after the join (clamped to that month's length), at the join's
    // time of day.
    const QDate join = FJoinDate.ToDate();
    const int joinDay = join.day();
    const QDate joinMonth(join.year(), join.month(), 1);
    const auto monthEnd = [&](int k) {
        if (k == 1)
            return FJoinDate.AddMonths(1).AddDays(-1);
        const QDate month = joinMonth.addMonths(k);
        const QDate target(month.year(), month.month(), std::min(joinDay, month.daysInMonth()));
        return TDateTime::FromMs(TDateTime::FromDate(target).Ms() + FJoinDate.TimeOfDayMs()).AddDays(-1);
    };
    // Every service month ending in a calendar month before the end date's
    // has ended; of the later ones at most two have, counted one by one (a
    // list of 10,000 employees asks this of each, so it is not walked from
    // the join month by month).
    const QDate end = endDate.ToDate();
    const int months = end.isValid() ? (end.year() * 12 + end.month()) - (join.year() * 12 + join.month()) : 0;
    int count = std::max(0, months - 1);
    while (monthEnd(count + 1) < endDate)
        ++count;
    FYear = count / 12;
    FMonth = count % 12;
}
