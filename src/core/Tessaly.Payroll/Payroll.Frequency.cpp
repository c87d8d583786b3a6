#include "Payroll.Frequency.h"

#include <algorithm>

TPayrollFrequency::TPayrollFrequency(QString code)
    : FCode(std::move(code))
    , FList(TInterfaceList::New())
{
}

int TPayrollFrequency::Add(const IPayrollFrequencyItemPtr& item)
{
    return FList->Add(item);
}

IPayrollFrequencyItemPtr TPayrollFrequency::FindItem(int seq) const
{
    for (int i = 0; i < FList->Count(); ++i) {
        auto item = Supports<IPayrollFrequencyItem>(FList->Get(i));
        if (item && item->GetSeq() == seq)
            return item;
    }
    return nullptr;
}

IPayrollFrequencyItemPtr TPayrollFrequency::GetItems(int index) const
{
    return IntfCast<IPayrollFrequencyItem>(FList->Get(index));
}

TPayrollFrequencyItem::TPayrollFrequencyItem()
    : FUTDContrib(TValuePercent::New())
{
}

namespace {
// The frequency master stores days 1 to 31 for every month: a period of a
// shorter month ends (or starts) on that month's last day.
TDateTime EncodeDayOfMonth(int year, int month, int day)
{
    const QDate first(year, month, 1);
    if (first.isValid() && day > first.daysInMonth())
        day = first.daysInMonth();
    return TDateTime::EncodeDate(year, month, day);
}
} // namespace

TDateTime TPayrollFrequencyItem::GetDateFrom(int year, int month) const
{
    return EncodeDayOfMonth(year, month, FDayFrom);
}

TDateTime TPayrollFrequencyItem::GetDateTo(int year, int month) const
{
    // The month end carries the last moment of the day, so that every time
    // stamp of that day compares as not later than it.
    if (FDayTo == c_LastDayOfMonth)
        return TDateTime::EndOfMonth(year, month);
    return EncodeDayOfMonth(year, month, FDayTo);
}

TDateTime TPayrollFrequencyItem::GetProcessDate() const
{
    // Fixed at the first read, so a run that lasts past midnight keeps its date.
    if (FProcessDate.IsNull())
        FProcessDate = TDateTime::FromDate(QDate::currentDate());
    return FProcessDate;
}
