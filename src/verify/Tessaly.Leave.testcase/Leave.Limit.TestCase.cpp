// The monthly leave limit over its worked examples: join date 13 June 2013,
// 12 days a year, nothing brought forward, accrued days rounded to 8
// decimals; all leave in 2021, so by the end of month m, m days have accrued.

#include <gtest/gtest.h>

#include "Leave.Limit.h"
#include "Payroll.TestCase.Frame.h"

namespace {

// "02-07, 06-13..06-16, 06-03*2": leave dates of 2021 (mm-dd), ranges of
// days, one day each unless "*n" gives the days; in the order written.
std::vector<TLeave> Leaves(const char* text)
{
    std::vector<TLeave> r;
    // Reads the month from the first two characters and the day from the two after the dash, so
    // both need their leading zero.
    auto date = [](const QString& md) {
        return TDateTime::EncodeDate(2021, md.left(2).toInt(), md.mid(3, 2).toInt());
    };
    // An empty text yields no items and so an empty list, which is how a step says that nothing
    // has been taken yet.
    for (QString item : QString::fromUtf8(text).split(u',', Qt::SkipEmptyParts)) {
        item = item.trimmed();
        int days = 1;
        // The day count is cut off before the range is split. "06-03*2" becomes the single date
        // 06-03 with 2 days; after a range, the count would apply to each date in it.
        if (const qsizetype star = item.indexOf(u'*'); star >= 0) {
            days = item.mid(star + 1).toInt();
            item = item.left(star);
        }
        const QStringList range = item.split(QStringLiteral(".."));
        // Without ".." the split gives one element, which is both first and last, so the loop
        // below runs once. "06-13..06-16" includes both ends and gives four entries; a range
        // written backwards would give none.
        const TDateTime from = date(range.first()), to = date(range.last());
        for (TDateTime d = from; d <= to; d = d.AddDays(1))
            r.emplace_back(d, TBcd(days));
    }
    return r;
}

// One request against the leave taken so far. A refusal also gives the month
// of the request, the cap on the days up to it and the days taken up to it;
// an allowed request is judged on its verdict alone.
struct TLimitStep {
    // Both texts use the notation that Leaves reads. Taken may be empty, but Requested must name
    // at least one date, because Check takes its first entry.
    const char* Taken;
    const char* Requested;
    bool Allowed;
    // These three are filled for refusals alone. The amounts are kept as text and must be written
    // as the result prints them, "6" and not "6.0".
    int Month = 0;
    const char* Entitle = nullptr;
    const char* TakenDays = nullptr;
};

TLimitStep Allowed(const char* taken, const char* requested)
{
    return {taken, requested, true};
}

// The days taken include the request itself: with six June days taken, asking for a seventh
// expects a cap of "6" and "7" taken.
TLimitStep Refused(const char* taken, const char* requested, int month, const char* entitle, const char* takenDays)
{
    return {taken, requested, false, month, entitle, takenDays};
}

// The steps of one case share one limit, as an employee's requests of one year
// do; each step hands in its own list of leave taken.
struct TLimitCase {
    const char* Name;
    // Printed with a failure through the trace in Check, so it should say which rule the case's
    // numbers show.
    const char* Checks;
    std::vector<TLimitStep> Steps;
};

// The expected caps follow one rule. For a request in month m, take each month k from m to
// December, subtract from k the days taken after m up to the end of k, and keep the smallest
// result, but not below 0. In Test_Case18, March has 3 of its own, May leaves 5 - 2 = 3, August 8
// - 7 = 1 and November 11 - 8 = 3, so the cap is 1. February's day and the request make 2, which
// is refused. Days later in the request's own month count as taken too, as Test_Case12 shows.
const TLimitCase kCases[] = {
    {"Test_Case1", "with nothing taken, February's first two days fit the 2 days accrued",
        {
            Allowed("", "02-13"),
            Allowed("02-13", "02-14"),
        }},
    {"Test_Case2", "four June days lower March's cap from 3 to 2, which two days fill exactly",
        {
            Allowed("02-07, 06-13..06-16", "03-08"),
        }},
    {"Test_Case3", "March's days count against May, whose 5 days still hold two more",
        {
            Allowed("03-07, 03-08", "05-20"),
            Allowed("03-07, 03-08, 05-20", "05-21"),
        }},
    {"Test_Case4", "August and September bookings leave March exactly the 2 days it takes",
        {
            Allowed("02-02, 08-08, 08-09, 09-01..09-05", "03-03"),
        }},
    {"Test_Case5", "June's 6 days hold six requests, a 2-day entry counting 2; the seventh is refused",
        {
            Allowed("", "06-01"),
            Allowed("06-01", "06-02"),
            Allowed("06-01, 06-02", "06-03"),
            Allowed("06-01, 06-02, 06-03*2", "06-04"),
            Allowed("06-01..06-04", "06-05"),
            Allowed("06-01..06-05", "06-06"),
            Refused("06-01..06-06", "06-07", 6, "6", "7"),
        }},
    {"Test_Case6", "six June days use up June, leaving May nothing",
        {
            Refused("06-13..06-18", "05-20", 5, "0", "1"),
        }},
    {"Test_Case7", "June's days and September's share September's 9; the tenth is refused",
        {
            Allowed("06-13..06-17", "09-09"),
            Allowed("06-13..06-17, 09-09", "09-10"),
            Allowed("06-13..06-17, 09-09, 09-10", "09-11"),
            Allowed("06-13..06-17, 09-09..09-11", "09-12"),
            Refused("06-13..06-17, 09-09..09-12", "09-13", 9, "9", "10"),
        }},
    {"Test_Case8", "eight September days leave 1 day for everything up to March",
        {
            Refused("02-01, 09-05..09-12", "03-03", 3, "1", "2"),
        }},
    {"Test_Case9", "later bookings leave March its 3 days: the third fits, a fourth listed last does not",
        {
            Allowed("02-02, 02-03, 08-08, 08-09, 10-10, 10-13", "03-03"),
            Refused("02-02, 02-03, 08-08, 08-09, 10-10, 10-13, 03-03", "03-04", 3, "3", "4"),
        }},
    {"Test_Case10", "August and September bookings cap May at 3: the third day fits, the fourth does not",
        {
            Allowed("02-02, 02-03, 08-08..08-11, 09-01, 09-12", "05-20"),
            Refused("02-02, 02-03, 08-08..08-11, 09-01, 09-12, 05-20", "05-21", 5, "3", "4"),
        }},
    {"Test_Case11", "a fifth August day lowers May's cap to 2",
        {
            Refused("02-02, 02-03, 08-08..08-12, 09-01, 09-12", "05-05", 5, "2", "3"),
        }},
    {"Test_Case12", "once March is full, an earlier day of March is refused too",
        {
            Allowed("02-02, 02-18", "03-09"),
            Refused("02-02, 02-18, 03-09", "03-03", 3, "3", "4"),
        }},
    {"Test_Case13", "three February days and one in March overrun March's 3",
        {
            Refused("02-02, 02-18, 02-19", "03-09", 3, "3", "4"),
        }},
    {"Test_Case14", "three February days fill March's 3, which later bookings leave as it is",
        {
            Refused("02-02, 02-03, 02-04, 08-08, 08-09", "03-03", 3, "3", "4"),
        }},
    {"Test_Case15", "leave handed in out of date order; September's 9 days are the limit",
        {
            Allowed("08-08, 08-09, 02-02, 02-18, 06-13..06-16", "09-01"),
            Refused("02-02, 02-18, 06-13..06-16, 08-08, 08-09, 09-01", "09-12", 9, "9", "10"),
        }},
    {"Test_Case16", "three September days cap August at 6",
        {
            Refused("02-02, 02-18, 06-13..06-16, 09-01, 09-12, 09-13", "08-08", 8, "6", "7"),
        }},
    {"Test_Case17", "June booked beyond its 6 days leaves May nothing",
        {
            Refused("06-13..06-19", "05-20", 5, "0", "1"),
        }},
    {"Test_Case18", "May's and August's days leave 1 day for March",
        {
            Refused("02-18, 05-05, 05-20, 08-08..08-12, 11-11", "03-09", 3, "1", "2"),
        }},
    {"Test_Case19", "five June days leave 1 day for March",
        {
            Refused("02-18, 06-13..06-17, 08-08", "03-09", 3, "1", "2"),
        }},
    {"Test_Case20", "six May days already fill June's 6",
        {
            Refused("02-02, 05-05..05-10, 09-12, 11-11", "06-13", 6, "6", "8"),
        }},
    {"Test_Case21", "four September days cap June at 9 - 4 = 5, below June's own 6",
        {
            Refused("05-05..05-10, 09-01, 09-02, 09-12, 09-13", "06-13", 6, "5", "7"),
        }},
    {"Test_Case22", "May's days, handed in unsorted, exhaust May's 5, so March gets none of its 3",
        {
            Refused("05-05, 05-06, 05-07, 02-18, 02-19, 02-20, 05-20, 05-21, 05-22", "03-09", 3, "0", "4"),
        }},
    {"Test_Case23", "six May days exhaust May, so March gets nothing",
        {
            Refused("05-05..05-10, 06-13, 06-18", "03-09", 3, "0", "1"),
        }},
    {"Test_Case24", "as before with a February day: nothing for March, 2 days taken",
        {
            Refused("02-18, 05-05..05-10, 06-13, 06-18", "03-09", 3, "0", "2"),
        }},
};

class TTest_LeaveLimit : public ::testing::Test {
public:
    // Public because its address is taken outside the class, where the cases are registered.
    void Check(const TLimitCase& c);
};

// Plays the steps in order against one limit object, so a verdict that depended on an earlier
// step's list would show up as a wrong number here.
void TTest_LeaveLimit::Check(const TLimitCase& c)
{
    SCOPED_TRACE(c.Checks);
    // Twelve days a year make one whole day a month, and a join date in 2013 leaves 2021 a full
    // year, so the caps stay whole numbers.
    TLeaveLimit limit(TDateTime::EncodeDate(2013, 6, 13), TBcd(12), TBcd(), -8);
    for (const TLimitStep& step : c.Steps) {
        SCOPED_TRACE(std::string("taken: ") + step.Taken + "; requested: " + step.Requested);
        // Must come before the check. Each list stands for everything taken so far and is not
        // added to the one before: the last step of Test_Case5 expects 7 days, its own six and the
        // request.
        limit.SetTaken(Leaves(step.Taken));
        const TLeaveLimitResult r = limit.Check(Leaves(step.Requested).front());
        EXPECT_EQ(step.Allowed, r.Allowed);
        if (step.Allowed)
            continue;
        // Reached for expected refusals alone, so Entitle and TakenDays are not null here. Each is
        // compared with a std::string, and so by its characters and not by its address.
        EXPECT_EQ(step.Month, r.Month);
        EXPECT_EQ(step.Entitle, r.Entitle.ToString(true).toStdString());
        EXPECT_EQ(step.TakenDays, r.Taken.ToString(true).toStdString());
    }
}

// Runs while the file's globals are initialised, in the order they are defined, so it must stay
// below kCases, whose step lists are built at that time too.
const bool kCasesRegistered [[maybe_unused]] = RegisterCases("WorkedExamples", "TTest_LeaveLimit", "Check", kCases, &TTest_LeaveLimit::Check);

} // namespace
