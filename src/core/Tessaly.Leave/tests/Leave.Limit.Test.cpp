/*
 * Checks how many leave days an employee has earned by a given month and whether one more leave
 * fits within them. SetTaken supplies the leave already used, and Check then weighs the new leave
 * against the figure accrued by its month. Brought-forward days count in full from January, while
 * the yearly days grow month by month.
 */
#include <gtest/gtest.h>

#include "Leave.Limit.h"

namespace {

TDateTime D(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

TBcd B(const char* text)
{
    return TBcd::Parse(QString::fromUtf8(text));
}

TEST(LeaveLimit, AccruedDaysOfAMonth)
{
    const struct {
        TDateTime Join;
        const char *Entitle, *BF;
        // The power of ten to round to: 14 * 5 / 12 = 5.8333... gives 5.83333333 at -8, 5.8 at -1
        // and 6 at 0.
        int8_t Precision;
        int Year, Month;
        // Brought-forward days plus the yearly days times months elapsed over months employed in
        // the year. For 9 days from April, April gives 9 * 1 / 9 = 1; a join on 31 December leaves
        // one month, which earns all 12 days.
        const char* Accrued;
    } cases[] = {
        // Joined in an earlier year: a twelfth a month.
        {D(2013, 6, 13), "12", "0", -8, 2021, 1, "1"},
        {D(2013, 6, 13), "12", "0", -8, 2021, 12, "12"},
        {D(2013, 6, 13), "12", "1.5", -8, 2021, 6, "7.5"},
        {D(2013, 6, 13), "14", "0", -8, 2021, 5, "5.83333333"}, // 5.833..., halves away from zero
        {D(2013, 6, 13), "14", "0", -8, 2021, 1, "1.16666667"},
        {D(2013, 6, 13), "14", "0", -1, 2021, 5, "5.8"},
        {D(2013, 6, 13), "14", "0", 0, 2021, 5, "6"},
        // Joined in the year: spread from the join month (in full) to December.
        {D(2021, 4, 10), "9", "0", -8, 2021, 4, "1"},
        {D(2021, 4, 10), "9", "0", -8, 2021, 12, "9"},
        {D(2021, 4, 10), "9", "0", -8, 2021, 3, "0"},
        {D(2021, 4, 10), "9", "2", -8, 2021, 3, "2"},
        {D(2021, 12, 31), "12", "0", -8, 2021, 12, "12"},
        {D(2021, 1, 1), "16", "0", -8, 2021, 3, "4"},
        // A year before the join year: the days brought forward alone.
        {D(2022, 1, 1), "12", "3", -8, 2021, 12, "3"},
        {D(2022, 1, 1), "12", "0", -8, 2021, 12, "0"},
    };
    for (const auto& c : cases) {
        TLeaveLimit limit(c.Join, B(c.Entitle), B(c.BF), c.Precision);
        EXPECT_EQ(limit.EntitleOfAMonth(c.Year, c.Month).ToString(true).toStdString(), c.Accrued)
            << c.Join.ToString().toStdString() << " " << c.Entitle << " " << c.Year << "-" << c.Month;
    }
}

TEST(LeaveLimit, JoinedInTheYear)
{
    // 9 days from April: one day a month.
    TLeaveLimit limit(D(2021, 4, 10), TBcd(9), TBcd(), -8);
    const TLeaveLimitResult before = limit.Check(TLeave(D(2021, 3, 15), TBcd(1)));
    EXPECT_FALSE(before.Allowed);
    EXPECT_EQ(before.Entitle, TBcd());
    EXPECT_EQ(before.Month, 3);

    limit.SetTaken({TLeave(D(2021, 4, 12), TBcd(1))});
    // 1 taken plus 0.5 asked is 1.5, above April's 1 day. In May 1 + 1 = 2 just meets the 2
    // accrued: reaching the limit is allowed, and Taken includes the leave asked for.
    EXPECT_FALSE(limit.Check(TLeave(D(2021, 4, 20), B("0.5"))).Allowed);
    const TLeaveLimitResult may = limit.Check(TLeave(D(2021, 5, 3), TBcd(1)));
    EXPECT_TRUE(may.Allowed);
    EXPECT_EQ(may.Entitle, TBcd(2));
    EXPECT_EQ(may.Taken, TBcd(2));
}

TEST(LeaveLimit, HalfDaysAndBroughtForwardDays)
{
    // 12 days a year, 2 brought forward: 3 days by the end of January.
    TLeaveLimit limit(D(2013, 6, 13), TBcd(12), TBcd(2), -8);
    limit.SetTaken({TLeave(D(2021, 1, 4), TBcd(2)), TLeave(D(2021, 1, 5), B("0.5"))});
    const TLeaveLimitResult r = limit.Check(TLeave(D(2021, 1, 20), B("0.5")));
    EXPECT_TRUE(r.Allowed);
    EXPECT_EQ(r.Entitle, TBcd(3));
    EXPECT_EQ(r.Taken, TBcd(3));
    // 2.5 + 0.50000001 exceeds 3 only in the eighth decimal, so the sum must not be rounded more
    // coarsely before it is compared.
    EXPECT_FALSE(limit.Check(TLeave(D(2021, 1, 20), B("0.50000001"))).Allowed);
}

TEST(LeaveLimit, CheckOrdersTheTakenLeaveByDate)
{
    TLeaveLimit limit(D(2013, 6, 13), TBcd(12), TBcd(), -8);
    limit.SetTaken({TLeave(D(2021, 9, 1), TBcd(1)), TLeave(D(2021, 2, 2), TBcd(1)), TLeave(D(2021, 6, 13), TBcd(1))});
    limit.Check(TLeave(D(2021, 3, 3), TBcd(1)));
    // Still three entries: the leave being checked, dated 3 March, is not added to FTaken.
    ASSERT_EQ(limit.FTaken.size(), 3u);
    EXPECT_EQ(limit.FTaken[0].Date, D(2021, 2, 2));
    EXPECT_EQ(limit.FTaken[1].Date, D(2021, 6, 13));
    EXPECT_EQ(limit.FTaken[2].Date, D(2021, 9, 1));
}

} // namespace
