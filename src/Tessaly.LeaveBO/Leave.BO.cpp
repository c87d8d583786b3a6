/*
 * Builds a leave application from its five values, writing each through the interface's setters in
 * parameter order.
 */
#include "Leave.BO.h"

ILeaveAppPtr TLeaveApp::New(TDateTime aDate, TDateTime aPostDate, const QString& aCode, const TBcd& aDay,
    const TBcd& aTimeInMinute)
{
    ILeaveAppPtr r = std::make_shared<TLeaveApp>();
    r->SetDate(aDate);
    r->SetPostDate(aPostDate);
    r->SetCode(aCode);
    r->SetDay(aDay);
    r->SetTimeInMinute(aTimeInMinute);
    return r;
}
