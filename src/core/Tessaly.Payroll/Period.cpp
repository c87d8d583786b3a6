#include "Period.h"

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
    const int joinDay = FJoinDate.ToDate().day();
    TDateTime monthEnd = FJoinDate.AddMonths(1).AddDays(-1);
    int count = 0;
    while (monthEnd < endDate) {
        ++count;
        // The next service month ends the day before day joinDay of the month
        // after the one in which it starts (clamped to that month's length).
        const QDate start = monthEnd.AddDays(1).ToDate();
        const QDate nextMonth = start.addMonths(1);
        const QDate target(nextMonth.year(), nextMonth.month(), std::min(joinDay, nextMonth.daysInMonth()));
        monthEnd = TDateTime::FromMs(TDateTime::FromDate(target).Ms() + FJoinDate.TimeOfDayMs()).AddDays(-1);
    }
    FYear = count / 12;
    FMonth = count % 12;
}
