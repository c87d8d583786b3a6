#pragma once
// The attendance module's documents and reports: which client module,
// business objects, forms, data processor and right belong together. The
// calendar screens take the work calendar and location grids, the commands
// and lookups the session and OT sets and the reports; every call makes a
// new setup.

#include "Report.FormSet.h"
#include "Report.Setup.h"

class TSetup_TA {
public:
    // Grids over one employee's rows of a year.
    static TGridFormSetSetup NewWorkCalendar();
    static TGridFormSetSetup NewWorkLocation();

    // Browse-and-entry sets of the attendance masters.
    static TClassicFormSetSetup NewWorkSession();
    static TClassicFormSetSetup NewWorkOT();

    static IReportSetupPtr NewReport_WorkSchedule_Summary();
    static IReportSetupPtr NewReport_TASummary();
    static IReportSetupPtr NewReport_TATransaction();
};
