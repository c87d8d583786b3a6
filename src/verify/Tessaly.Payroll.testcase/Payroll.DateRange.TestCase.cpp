// The date range of a pay month under every cut-off day 1 to 31, in every
// pay month of 2013: the calendar month with cut-off 31, otherwise from the
// day after the cut-off day of the previous month to the cut-off day, a day
// beyond a month's length being its last day.

#include <gtest/gtest.h>


#include "Payroll.MY.Visitor.h"
#include "Payroll.TestCase.Frame.h"

namespace {

// The two dates of a range as calendar dates ("yyyy-MM-dd"): a time of day
// carried by a computed date does not matter.
std::string Text(TDateTime date)
{
    return date.ToDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

void CheckResult(int payYear, int payMonth, int cutOffDay, const std::string& startDate, const std::string& endDate)
{
    const IPayrollMonth_DateRangePtr range = TPayrollMonth_DateRange::New(payYear, payMonth);
    range->Calculate(cutOffDay);
    ASSERT_EQ(startDate, Text(range->GetStartDate())) << "pay month " << payMonth << ", cut-off day " << cutOffDay;
    ASSERT_EQ(endDate, Text(range->GetEndDate())) << "pay month " << payMonth << ", cut-off day " << cutOffDay;
}

// The months where a short month clamps the cut-off day, and the first and
// last cut-off days: start and end for cut-off days 1, 28, 29, 30 and 31.
struct TClampedMonth {
    int PayMonth;
    std::pair<const char*, const char*> Ranges[5];
};
const TClampedMonth ClampedMonths[] = {
    { 1, { { "2012-12-02", "2013-01-01" }, { "2012-12-29", "2013-01-28" }, { "2012-12-30", "2013-01-29" }, { "2012-12-31", "2013-01-30" }, { "2013-01-01", "2013-01-31" } } },
    { 2, { { "2013-01-02", "2013-02-01" }, { "2013-01-29", "2013-02-28" }, { "2013-01-30", "2013-02-28" }, { "2013-01-31", "2013-02-28" }, { "2013-02-01", "2013-02-28" } } },
    { 3, { { "2013-02-02", "2013-03-01" }, { "2013-03-01", "2013-03-28" }, { "2013-03-01", "2013-03-29" }, { "2013-03-01", "2013-03-30" }, { "2013-03-01", "2013-03-31" } } },
    { 4, { { "2013-03-02", "2013-04-01" }, { "2013-03-29", "2013-04-28" }, { "2013-03-30", "2013-04-29" }, { "2013-03-31", "2013-04-30" }, { "2013-04-01", "2013-04-30" } } },
    { 5, { { "2013-04-02", "2013-05-01" }, { "2013-04-29", "2013-05-28" }, { "2013-04-30", "2013-05-29" }, { "2013-05-01", "2013-05-30" }, { "2013-05-01", "2013-05-31" } } },
    { 6, { { "2013-05-02", "2013-06-01" }, { "2013-05-29", "2013-06-28" }, { "2013-05-30", "2013-06-29" }, { "2013-05-31", "2013-06-30" }, { "2013-06-01", "2013-06-30" } } },
    { 7, { { "2013-06-02", "2013-07-01" }, { "2013-06-29", "2013-07-28" }, { "2013-06-30", "2013-07-29" }, { "2013-07-01", "2013-07-30" }, { "2013-07-01", "2013-07-31" } } },
    { 8, { { "2013-07-02", "2013-08-01" }, { "2013-07-29", "2013-08-28" }, { "2013-07-30", "2013-08-29" }, { "2013-07-31", "2013-08-30" }, { "2013-08-01", "2013-08-31" } } },
    { 9, { { "2013-08-02", "2013-09-01" }, { "2013-08-29", "2013-09-28" }, { "2013-08-30", "2013-09-29" }, { "2013-08-31", "2013-09-30" }, { "2013-09-01", "2013-09-30" } } },
    { 10, { { "2013-09-02", "2013-10-01" }, { "2013-09-29", "2013-10-28" }, { "2013-09-30", "2013-10-29" }, { "2013-10-01", "2013-10-30" }, { "2013-10-01", "2013-10-31" } } },
    { 11, { { "2013-10-02", "2013-11-01" }, { "2013-10-29", "2013-11-28" }, { "2013-10-30", "2013-11-29" }, { "2013-10-31", "2013-11-30" }, { "2013-11-01", "2013-11-30" } } },
    { 12, { { "2013-11-02", "2013-12-01" }, { "2013-11-29", "2013-12-28" }, { "2013-11-30", "2013-12-29" }, { "2013-12-01", "2013-12-30" }, { "2013-12-01", "2013-12-31" } } },
};

int ColumnOf(int cutOffDay)
{
    return cutOffDay == 1 ? 0 : cutOffDay - 27;
}

class TTestCase_PayrollMonth_DateRange : public ::testing::Test {
public:
    void Test(const TCutOffDay& day);
};

void TTestCase_PayrollMonth_DateRange::Test(const TCutOffDay& day)
{
    const int c = day.Day;
    for (int month = 1; month <= 12; ++month) {
        if (c >= 2 && c <= 27) {
            // Every month is long enough: day c + 1 of the previous month to day c.
            const QDate end(2013, month, c);
            const QDate start = QDate(end.addMonths(-1).year(), end.addMonths(-1).month(), c + 1);
            CheckResult(2013, month, c, start.toString(QStringLiteral("yyyy-MM-dd")).toStdString(),
                end.toString(QStringLiteral("yyyy-MM-dd")).toStdString());
        } else {
            const auto& [start, end] = ClampedMonths[month - 1].Ranges[ColumnOf(c)];
            CheckResult(2013, month, c, start, end);
        }
    }
}

const bool kMonthRangesRegistered [[maybe_unused]] = RegisterCases("TTestCase_PayrollMonth_DateRange", "TTestCase_PayrollMonth_DateRange", "Test",
    CutOffDays(), &TTestCase_PayrollMonth_DateRange::Test);

} // namespace
