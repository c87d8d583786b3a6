#include <gtest/gtest.h>

#include <algorithm>

#include "Period.h"

namespace {

TDateTime D(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

TEST(Period, Age)
{
    const struct {
        TDateTime dob, current;
        int years, months;
    } cases[] = {
        { D(1964, 3, 31), D(2024, 3, 1), 60, 0 },
        { D(2000, 6, 15), D(2018, 6, 14), 18, 0 }, // days are ignored
        { D(2000, 6, 15), D(2018, 5, 31), 17, 11 },
        { D(2000, 6, 15), D(2000, 6, 1), 0, 0 },
        { D(2000, 6, 15), D(1999, 1, 1), 0, 0 },   // current before birth
        { TDateTime(), D(2024, 1, 1), 0, 0 },      // no date of birth
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dob.ToString().toStdString() + " " + c.current.ToString().toStdString());
        TAge a(c.dob);
        a.SetCurrentDate(c.current);
        EXPECT_EQ(a.FYear, c.years);
        EXPECT_EQ(a.FMonth, c.months);
        EXPECT_EQ(a.FCurrentDate, c.current);
    }
}

TEST(Period, ServiceYears)
{
    const struct {
        TDateTime join, resign, current;
        int years, months;
    } cases[] = {
        { D(2024, 1, 1), D(2024, 1, 31), D(2030, 1, 1), 0, 0 }, // a month counts only once it has ended
        { D(2024, 1, 1), D(2024, 2, 1), D(2030, 1, 1), 0, 1 },
        { D(2024, 1, 31), TDateTime(), D(2024, 2, 28), 0, 0 },   // first month ends 28 Feb
        { D(2024, 1, 31), TDateTime(), D(2024, 2, 29), 0, 1 },
        { D(2024, 1, 31), TDateTime(), D(2024, 3, 30), 0, 1 },   // second ends 30 Mar
        { D(2024, 1, 31), TDateTime(), D(2024, 3, 31), 0, 2 },
        { D(2024, 1, 31), TDateTime(), D(2024, 4, 29), 0, 2 },   // third ends 29 Apr
        { D(2024, 1, 31), TDateTime(), D(2024, 4, 30), 0, 3 },
        { D(2010, 5, 15), TDateTime(), D(2024, 5, 15), 14, 0 },
        { D(2010, 5, 15), TDateTime(), D(2024, 5, 14), 13, 11 },
        { TDateTime(), TDateTime(), D(2024, 5, 14), 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.join.ToString().toStdString() + " to " + c.current.ToString().toStdString());
        TServiceYear s(c.join, c.resign);
        s.SetCurrentDate(c.current);
        EXPECT_EQ(s.FYear, c.years);
        EXPECT_EQ(s.FMonth, c.months);
    }
}

// The service months counted one by one from the join, as the rule reads:
// each month ends the day before the join day (clamped to the month's
// length) of the month after the one it starts in.
int ServiceMonthsWalked(TDateTime join, TDateTime end)
{
    const int joinDay = join.ToDate().day();
    TDateTime monthEnd = join.AddMonths(1).AddDays(-1);
    int count = 0;
    while (monthEnd < end) {
        ++count;
        const QDate start = monthEnd.AddDays(1).ToDate();
        const QDate next = start.addMonths(1);
        const QDate target(next.year(), next.month(), std::min(joinDay, next.daysInMonth()));
        monthEnd = TDateTime::FromMs(TDateTime::FromDate(target).Ms() + join.TimeOfDayMs()).AddDays(-1);
    }
    return count;
}

// Every join day of a leap year and the quarter after it against every end
// day of the two years after it (and the days before the join), then joins
// and ends at a time of day around the month ends: the count is the walk's.
TEST(Period, ServiceYearsAsWalkedMonthByMonth)
{
    const auto check = [](TDateTime join, TDateTime end) {
        TServiceYear s(join, TDateTime());
        s.SetCurrentDate(end);
        const int walked = ServiceMonthsWalked(join, end);
        if (s.FYear * 12 + s.FMonth != walked)
            ADD_FAILURE() << join.ToString().toStdString() << " to " << end.ToString().toStdString() << ": " << s.FYear << "y " << s.FMonth
                          << "m, walked " << walked;
        return s.FYear * 12 + s.FMonth == walked;
    };
    int failed = 0;
    for (TDateTime join = D(2020, 1, 1); join <= D(2021, 3, 31) && failed < 5; join = join.AddDays(1))
        for (int64_t days = -3; days <= 740 && failed < 5; ++days)
            failed += !check(join, join.AddDays(days));
    const int64_t hour = 3600 * 1000;
    for (TDateTime join = D(2020, 1, 25); join <= D(2020, 3, 5) && failed < 5; join = join.AddDays(1))
        for (const int64_t joinTime : { int64_t(0), 9 * hour })
            for (int64_t days = 20; days <= 70; ++days)
                for (const int64_t endTime : { int64_t(0), 8 * hour, 9 * hour, 23 * hour })
                    failed += !check(TDateTime::FromMs(join.Ms() + joinTime), TDateTime::FromMs(join.AddDays(days).Ms() + endTime));
}

} // namespace
