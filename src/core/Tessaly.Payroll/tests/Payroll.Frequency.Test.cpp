// Pay frequencies and their items: defaults, look-up by sequence, the period's
// dates and the processing date.

#include <gtest/gtest.h>

#include "Payroll.Frequency.h"

namespace {

IPayrollFrequencyItemPtr ItemWith(int seq, int dayFrom = 1, int dayTo = c_LastDayOfMonth)
{
    auto i = TPayrollFrequencyItem::New();
    i->SetSeq(seq);
    i->SetDayFrom(dayFrom);
    i->SetDayTo(dayTo);
    return i;
}

TEST(PayrollFrequencyItem, Defaults)
{
    const auto i = TPayrollFrequencyItem::New();
    EXPECT_EQ(i->GetCutOffDay(), 31);
    EXPECT_FALSE(i->GetIsMonthEnd());
    EXPECT_EQ(i->GetAttr(), 0);
    EXPECT_EQ(i->GetUTDContrib()->GetValue(), 0_cur);
    EXPECT_EQ(i->GetSeq(), 0);
    EXPECT_EQ(i->GetDayFrom(), 0);
    EXPECT_EQ(i->GetDayTo(), 0);
    EXPECT_EQ(i->GetPayrollYear(), 0);
    EXPECT_EQ(i->GetPayrollMonth(), 0);
    EXPECT_TRUE(i->GetCalcDateFrom().IsNull());
    EXPECT_TRUE(i->GetCalcDateTo().IsNull());

    // The percentage is changed through its value object, and stays changed.
    i->GetUTDContrib()->SetValue(50_cur);
    EXPECT_EQ(i->GetUTDContrib()->GetValue(), 50_cur);
}

TEST(PayrollFrequencyItem, PeriodDates)
{
    const struct {
        int dayFrom, dayTo, year, month;
        const char* from;
        const char* to;
    } cases[] = {
        // Day 99 is the last moment of the month; any other day is midnight.
        { 1, 99, 2024, 2, "2024-02-01", "2024-02-29T23:59:59.999" },
        { 1, 99, 2023, 2, "2023-02-01", "2023-02-28T23:59:59.999" },
        { 1, 15, 2024, 2, "2024-02-01", "2024-02-15" },
        { 16, 99, 2024, 12, "2024-12-16", "2024-12-31T23:59:59.999" },
        // Days beyond a short month fall on its last day.
        { 16, 31, 2024, 2, "2024-02-16", "2024-02-29" },
        { 30, 31, 2023, 4, "2023-04-30", "2023-04-30" },
        { 31, 31, 2023, 2, "2023-02-28", "2023-02-28" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2 %3/%4").arg(c.dayFrom).arg(c.dayTo).arg(c.year).arg(c.month).toStdString());
        const auto i = ItemWith(1, c.dayFrom, c.dayTo);
        EXPECT_EQ(i->GetDateFrom(c.year, c.month), TDateTime::Parse(c.from));
        EXPECT_EQ(i->GetDateTo(c.year, c.month), TDateTime::Parse(c.to));
    }
    // Every time stamp of the month's last day lies within a day-99 period.
    EXPECT_LE(TDateTime::EncodeDateTime(2024, 2, 29, 23, 59, 59, 999), ItemWith(1)->GetDateTo(2024, 2));
    // A period whose days were never set has no date.
    EXPECT_THROW(TPayrollFrequencyItem::New()->GetDateFrom(2024, 1), EConvertError);
}

TEST(PayrollFrequencyItem, ProcessDateIsFixedAtTheFirstRead)
{
    const auto i = TPayrollFrequencyItem::New();
    const TDateTime first = i->GetProcessDate();
    EXPECT_EQ(first, TDateTime::FromDate(QDate::currentDate()));
    EXPECT_EQ(first.TimeOfDayMs(), 0);
    EXPECT_EQ(i->GetProcessDate(), first);

    i->SetProcessDate(TDateTime::EncodeDate(2024, 3, 25));
    EXPECT_EQ(i->GetProcessDate(), TDateTime::EncodeDate(2024, 3, 25));
}

TEST(PayrollFrequency, ItemsAndFindBySequence)
{
    auto f = TPayrollFrequency::New("BIWEEKLY");
    EXPECT_EQ(f->GetCode(), QStringLiteral("BIWEEKLY"));
    EXPECT_EQ(f->ItemCount(), 0);
    EXPECT_EQ(f->FindItem(1), nullptr);

    auto first = ItemWith(1, 1, 15), second = ItemWith(2, 16), again = ItemWith(1, 1, 14);
    EXPECT_EQ(f->Add(first), 0);
    EXPECT_EQ(f->Add(second), 1);
    EXPECT_EQ(f->Add(again), 2);
    EXPECT_EQ(f->ItemCount(), 3);
    EXPECT_EQ(f->GetItems(1), second);
    EXPECT_EQ(f->FindItem(2), second);
    EXPECT_EQ(f->FindItem(1), first); // the first added of two with one number
    EXPECT_EQ(f->FindItem(3), nullptr);
    EXPECT_THROW(f->GetItems(3), EArgumentOutOfRange);
}

} // namespace
