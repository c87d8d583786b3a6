// The monthly leave limit over its worked examples: join date 13 June 2013,
// 12 days a year, nothing brought forward, accrued days rounded to 8
// decimals; all leave in 2021, so by the end of month m, m days have accrued.

#include <gtest/gtest.h>

#include "Leave.Limit.h"

namespace {

// "02-07, 06-13..06-16, 06-03*2": leave dates of 2021 (mm-dd), ranges of
// days, one day each unless "*n" gives the days; in the order written.
std::vector<TLeave> Leaves(const char* text)
{
    std::vector<TLeave> r;
    auto date = [](const QString& md) {
        return TDateTime::EncodeDate(2021, md.left(2).toInt(), md.mid(3, 2).toInt());
    };
    // Empty parts are skipped, so "" gives an empty list, the case of no leave taken yet.
    for (QString item : QString::fromUtf8(text).split(u',', Qt::SkipEmptyParts)) {
        item = item.trimmed();
        int days = 1;
        // The count is cut off before the dates are read: "06-03*2" gives days = 2 and leaves
        // "06-03".
        if (const qsizetype star = item.indexOf(u'*'); star >= 0) {
            days = item.mid(star + 1).toInt();
            item = item.left(star);
        }
        // Without ".." the split yields one part, so first and last are the same date and the loop
        // runs once. A count on a range goes to each of its dates and is not shared out.
        const QStringList range = item.split(QStringLiteral(".."));
        const TDateTime from = date(range.first()), to = date(range.last());
        for (TDateTime d = from; d <= to; d = d.AddDays(1))
            r.emplace_back(d, TBcd(days));
    }
    return r;
}

// GoogleTest builds a fresh fixture for each test, so the list kept by FLimit does not pass from
// one case to the next.
class TTest_LeaveLimit : public ::testing::Test {
protected:
    TLeaveLimit FLimit{TDateTime::EncodeDate(2013, 6, 13), TBcd(12), TBcd(), -8};

    // Hands in the leave taken (nullptr keeps the last list) and checks one
    // more day.
    TLeaveLimitResult Step(const char* taken, const char* requested)
    {
        if (taken)
            FLimit.SetTaken(Leaves(taken));
        // The requested day is not added to the taken list here; a case that goes on from an
        // allowed day spells it out in its next list. The text must hold at least one date, and
        // only the first is checked.
        return FLimit.Check(Leaves(requested).front());
    }

    void Allowed(const char* taken, const char* requested) { EXPECT_TRUE(Step(taken, requested).Allowed); }

    // Here takenDays counts leave to the end of the requested month, the request included, and
    // entitle is what has accrued by then less the days that later leave already draws on, not
    // below 0.
    void Refused(const char* taken, const char* requested, int month, const char* entitle, const char* takenDays)
    {
        const TLeaveLimitResult r = Step(taken, requested);
        EXPECT_FALSE(r.Allowed);
        EXPECT_EQ(month, r.Month);
        EXPECT_EQ(entitle, r.Entitle.ToString(true).toStdString());
        EXPECT_EQ(takenDays, r.Taken.ToString(true).toStdString());
    }
};

TEST_F(TTest_LeaveLimit, Test_Case1)
{
    Allowed("", "02-13");
    Allowed("02-13", "02-14");
}

TEST_F(TTest_LeaveLimit, Test_Case2)
{
    Allowed("02-07, 06-13..06-16", "03-08");
}

TEST_F(TTest_LeaveLimit, Test_Case3)
{
    Allowed("03-07, 03-08", "05-20");
    Allowed("03-07, 03-08, 05-20", "05-21");
}

// Working back, September's 5 days less 1 accrued carry 4 into August, which makes 4 + 2 - 1 = 5;
// July to April take off one each, leaving 1 drawn from March. March offers 3 - 1 = 2, just enough
// for 02-02 and the request.
TEST_F(TTest_LeaveLimit, Test_Case4)
{
    Allowed("02-02, 08-08, 08-09, 09-01..09-05", "03-03");
}

TEST_F(TTest_LeaveLimit, Test_Case5)
{
    Allowed("", "06-01");
    Allowed("06-01", "06-02");
    Allowed("06-01, 06-02", "06-03");
    Allowed("06-01, 06-02, 06-03*2", "06-04");
    Allowed("06-01..06-04", "06-05");
    Allowed("06-01..06-05", "06-06");
    Refused("06-01..06-06", "06-07", 6, "6", "7");
}

// June takes 6 days and accrues 1, so 5 are drawn from earlier months. That uses up all 5 accrued
// by May, and even one day is refused.
TEST_F(TTest_LeaveLimit, Test_Case6)
{
    Refused("06-13..06-18", "05-20", 5, "0", "1");
}

TEST_F(TTest_LeaveLimit, Test_Case7)
{
    Allowed("06-13..06-17", "09-09");
    Allowed("06-13..06-17, 09-09", "09-10");
    Allowed("06-13..06-17, 09-09, 09-10", "09-11");
    Allowed("06-13..06-17, 09-09..09-11", "09-12");
    Refused("06-13..06-17, 09-09..09-12", "09-13", 9, "9", "10");
}

TEST_F(TTest_LeaveLimit, Test_Case8)
{
    Refused("02-01, 09-05..09-12", "03-03", 3, "1", "2");
}

TEST_F(TTest_LeaveLimit, Test_Case9)
{
    Allowed("02-02, 02-03, 08-08, 08-09, 10-10, 10-13", "03-03");
    Refused("02-02, 02-03, 08-08, 08-09, 10-10, 10-13, 03-03", "03-04", 3, "3", "4");
}

TEST_F(TTest_LeaveLimit, Test_Case10)
{
    Allowed("02-02, 02-03, 08-08..08-11, 09-01, 09-12", "05-20");
    Refused("02-02, 02-03, 08-08..08-11, 09-01, 09-12, 05-20", "05-21", 5, "3", "4");
}

TEST_F(TTest_LeaveLimit, Test_Case11)
{
    Refused("02-02, 02-03, 08-08..08-12, 09-01, 09-12", "05-05", 5, "2", "3");
}

// The day already taken on 03-09 counts against a request for 03-03: the limit goes by whole
// months, not by the order of days within one.
TEST_F(TTest_LeaveLimit, Test_Case12)
{
    Allowed("02-02, 02-18", "03-09");
    Refused("02-02, 02-18, 03-09", "03-03", 3, "3", "4");
}

TEST_F(TTest_LeaveLimit, Test_Case13)
{
    Refused("02-02, 02-18, 02-19", "03-09", 3, "3", "4");
}

TEST_F(TTest_LeaveLimit, Test_Case14)
{
    Refused("02-02, 02-03, 02-04, 08-08, 08-09", "03-03", 3, "3", "4");
}

// The first list is out of date order, so the result must not depend on the order in which leave
// is handed in.
TEST_F(TTest_LeaveLimit, Test_Case15)
{
    Allowed("08-08, 08-09, 02-02, 02-18, 06-13..06-16", "09-01");
    Refused("02-02, 02-18, 06-13..06-16, 08-08, 08-09, 09-01", "09-12", 9, "9", "10");
}

TEST_F(TTest_LeaveLimit, Test_Case16)
{
    Refused("02-02, 02-18, 06-13..06-16, 09-01, 09-12, 09-13", "08-08", 8, "6", "7");
}

TEST_F(TTest_LeaveLimit, Test_Case17)
{
    Refused("06-13..06-19", "05-20", 5, "0", "1");
}

TEST_F(TTest_LeaveLimit, Test_Case18)
{
    Refused("02-18, 05-05, 05-20, 08-08..08-12, 11-11", "03-09", 3, "1", "2");
}

TEST_F(TTest_LeaveLimit, Test_Case19)
{
    Refused("02-18, 06-13..06-17, 08-08", "03-09", 3, "1", "2");
}

TEST_F(TTest_LeaveLimit, Test_Case20)
{
    Refused("02-02, 05-05..05-10, 09-12, 11-11", "06-13", 6, "6", "8");
}

TEST_F(TTest_LeaveLimit, Test_Case21)
{
    Refused("05-05..05-10, 09-01, 09-02, 09-12, 09-13", "06-13", 6, "5", "7");
}

// April and May accrue 2 days and take 6, so 4 are drawn from the 3 accrued by March; the
// entitlement is reported as 0, not -1.
TEST_F(TTest_LeaveLimit, Test_Case22)
{
    Refused("05-05, 05-06, 05-07, 02-18, 02-19, 02-20, 05-20, 05-21, 05-22", "03-09", 3, "0", "4");
}

TEST_F(TTest_LeaveLimit, Test_Case23)
{
    Refused("05-05..05-10, 06-13, 06-18", "03-09", 3, "0", "1");
}

TEST_F(TTest_LeaveLimit, Test_Case24)
{
    Refused("02-18, 05-05..05-10, 06-13, 06-18", "03-09", 3, "0", "2");
}

} // namespace
