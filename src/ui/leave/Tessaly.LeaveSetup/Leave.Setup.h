#pragma once
// The leave module's documents and reports: which client module, business
// objects, forms, data processor and right belong together. The leave
// commands, the leave screens and the payroll screens open documents
// through these; every call makes a new setup.

#include "Report.FormSet.h"
#include "Report.Setup.h"

class TSetup_LV {
public:
    // Grid documents over one client module's rows.
    static TGridFormSetSetup NewLeaveApplication();
    static TGridFormSetSetup NewLeaveAppBatch();
    static TGridFormSetSetup NewLeaveEntitle();

    // Browse-and-entry sets of the leave setups.
    static TClassicFormSetSetup NewLeaveType();
    static TClassicFormSetSetup NewLeaveGroup();
    static TClassicFormSetSetup NewPHCalendar();

    static IReportSetupPtr NewReport_LeaveApplication();
    static IReportSetupPtr NewReport_Leave_Attendance();
    static IReportSetupPtr NewReport_Leave_Balance();
    static IReportSetupPtr NewReport_Leave_Yearly();
};
