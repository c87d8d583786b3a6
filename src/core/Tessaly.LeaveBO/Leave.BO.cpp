/*
 * Fills a new leave day through its setters and finds the three default codes through one shared
 * helper, each with its own binding key.
 */
#include "Leave.BO.h"

#include "BO.Binding.h"

ILeaveAppPtr TLeaveApp::New(TDateTime aDate, TDateTime aPostDate, const QString& aCode, const TBcd& aDay,
    const TBcd& aTimeInMinute)
{
    // The two dates share a type, as do the two decimals, so swapped arguments would still
    // compile.
    ILeaveAppPtr r = std::make_shared<TLeaveApp>();
    r->SetDate(aDate);
    r->SetPostDate(aPostDate);
    r->SetCode(aCode);
    r->SetDay(aDay);
    r->SetTimeInMinute(aTimeInMinute);
    return r;
}

namespace {

QString LeaveDefaultCode(const IBOPtr& aBO, const QString& bindingKey)
{
    return aBO ? DefaultCodeOf(*aBO, bindingKey) : QString();
}

} // namespace

QString TBO_Leave_Default::NewType(const IBOPtr& aBO)
{
    return LeaveDefaultCode(aBO, QStringLiteral("LV.LeaveType.OPF"));
}

QString TBO_Leave_Default::NewGroup(const IBOPtr& aBO)
{
    return LeaveDefaultCode(aBO, QStringLiteral("LV.LeaveGroup.OPF"));
}

QString TBO_Leave_Default::NewCalendar(const IBOPtr& aBO)
{
    return LeaveDefaultCode(aBO, QStringLiteral("LV.Calendar.OPF"));
}
