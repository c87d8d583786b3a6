// The payroll's report commands: each opens the report window of its setup
// as a document of the running program.

#include "App.Command.h"
#include "Package.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Window.h"

namespace {
// A report command's flag is the first value its caller passed, read as a
// Boolean; a caller that passes nothing (a menu item, a tile) means false.
bool ReportCommandFlag(const TCommandCall& call)
{
    return !call.Args.empty() && call.Args.front().AsBoolean();
}
} // namespace

// "Print Pay Slip..." (the home tile "Payslip").
TESSALY_EXPORT_C void Command_AB6996A3C43B4D03884D55078D590692(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_Payroll_PaySlip(), nullptr, call.App, ReportCommandFlag(call));
}
