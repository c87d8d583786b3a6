// Registers the leave report data processors in the package's own catalog
// while the package is loaded, and removes the same keys when it is unloaded.

#include "Leave.DP.Reg.h"

#include "DP.Catalog.h"
#include "Leave.Application.DP.h"
#include "Leave.Attendance.DP.h"
#include "Leave.Balance.DP.h"
#include "Leave.DP.h"
#include "Leave.Entitlement.DP.h"
#include "Leave.Inquiry.DP.h"
#include "Leave.Yearly.DP.h"

namespace {

const std::vector<TDataProcessorClass>& LeaveDataProcessorClasses()
{
    static const std::vector<TDataProcessorClass> classes {
        &NewDataProcessorOf<TDP_LeaveType>,
        &NewDataProcessorOf<TDP_LeaveGroup>,
        &NewDataProcessorOf<TDP_LeaveCalendar>,
        &NewDataProcessorOf<TDP_LeaveCalendar_Entry>,
        &NewDataProcessorOf<TDP_LeaveAttendance>,
        &NewDataProcessorOf<TDP_Leave_Balance>,
        &NewDataProcessorOf<TDP_Leave_Balance2>,
        &NewDataProcessorOf<TDP_LeaveYearly>,
        &NewDataProcessorOf<TDP_LeaveApplication>,
        &NewDataProcessorOf<TDP_LeaveEntitlement>,
        &NewDataProcessorOf<TDP_LeaveInquiry>,
    };
    return classes;
}

const TRegistrationUnit kLeaveDataProcessorsUnit([] { TDataProcessorCatalog::Register(LeaveDataProcessorKeys(), LeaveDataProcessorClasses()); },
    [] { TDataProcessorCatalog::UnRegister(LeaveDataProcessorKeys()); });

} // namespace
