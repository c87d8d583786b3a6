// The payroll's report commands: each opens the report window of its setup
// as a document of the running program.

#include "App.Command.h"
#include "Package.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Window.h"

// "Print Pay Slip..." (the home tile "Payslip").
TESSALY_EXPORT_C void Command_AB6996A3C43B4D03884D55078D590692(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_Payroll_PaySlip(), nullptr, call.App);
}
