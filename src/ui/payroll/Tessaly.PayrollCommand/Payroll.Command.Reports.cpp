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

// "Print EPF Borang A...".
TESSALY_EXPORT_C void Command_D0650B1F3A2343D0AD2F4D0C157B2AC2(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_EPF_BorangA(), nullptr, call.App, ReportCommandFlag(call));
}

// "Print SOCSO Borang 8A...".
TESSALY_EXPORT_C void Command_41C592434E494FCEB241ED1C782DA42D(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_SOCSO_Borang8A(), nullptr, call.App, ReportCommandFlag(call));
}

// "Print SOCSO Borang 2 (Joined)...".
TESSALY_EXPORT_C void Command_041AAF239D804ED6B136E3E6043BE9B3(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_SOCSO_Borang2(), nullptr, call.App, ReportCommandFlag(call));
}

// "Print SOCSO Borang 3 (Resigned)...".
TESSALY_EXPORT_C void Command_B63A0A61B34841CF930266B5FA095EA4(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_SOCSO_Borang3(), nullptr, call.App, ReportCommandFlag(call));
}

// "Print Income Tax CP 39...".
TESSALY_EXPORT_C void Command_BB876471E79D4C959F174497AFB7D4C3(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_Tax_BorangCP39(), nullptr, call.App, ReportCommandFlag(call));
}

// "Print Income Tax CP 39A...".
TESSALY_EXPORT_C void Command_F4581A40335444C39C0F561B982A4991(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_Tax_BorangCP39A(), nullptr, call.App, ReportCommandFlag(call));
}

// "Print Income Tax CP 8 / CP 159...".
TESSALY_EXPORT_C void Command_A818A9CE3F7A4C519D032E1F1466EAFB(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_Tax_CP8(), nullptr, call.App, ReportCommandFlag(call));
}

// "Print Income Tax CP 8D...".
TESSALY_EXPORT_C void Command_8C384128C9D6427289F1AEF122471EA5(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_Tax_CP8D(), nullptr, call.App, ReportCommandFlag(call));
}
