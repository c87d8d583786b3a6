#include <gtest/gtest.h>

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

} // namespace
