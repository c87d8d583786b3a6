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

// "Print EIS Lampiran 1...".
TESSALY_EXPORT_C void Command_8FE67F1E889A4148AB8588F77E3CD04F(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_EIS_Lampiran1(), nullptr, call.App, ReportCommandFlag(call));
}

// "Print SOCSO + EIS Contribution...".
TESSALY_EXPORT_C void Command_9EC55DB9935E4F42A1CF4812C12D9FE7(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_SOCSO_EIS_Contrib(), nullptr, call.App, ReportCommandFlag(call));
}

// "Print EIS Borang 2 / 2A...".
TESSALY_EXPORT_C void Command_CFAC8FE7EB90442896327E625132CCF3(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_EIS_Borang2(), nullptr, call.App, ReportCommandFlag(call));
}

// "Print HRDF...".
TESSALY_EXPORT_C void Command_287B9BB3EA6843FD86537685554DC762(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_HRDF(), nullptr, call.App, ReportCommandFlag(call));
}

// "Print Zakat...".
TESSALY_EXPORT_C void Command_A9AA5867BDF64DEBA4641009091AEF5A(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_Zakat(), nullptr, call.App, ReportCommandFlag(call));
}

// "Print Tabung Haji...".
TESSALY_EXPORT_C void Command_38778203D1D04266BDB0068E9457C40D(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_TabungHaji(), nullptr, call.App, ReportCommandFlag(call));
}

// "Print PTPTN...".
TESSALY_EXPORT_C void Command_84700F905A234B79821A813335507BA6(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_PTPTN(), nullptr, call.App, ReportCommandFlag(call));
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

// "Print Income Tax CP 21...".
TESSALY_EXPORT_C void Command_07320744663A40E693980BD56BDA3F46(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_Tax_CP21(), nullptr, call.App, ReportCommandFlag(call));
}

// "Print Income Tax CP 22...".
TESSALY_EXPORT_C void Command_1045CA8C9F674164B72981EA5E1A485D(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_Tax_CP22(), nullptr, call.App, ReportCommandFlag(call));
}

// "Print Income Tax CP 22A...".
TESSALY_EXPORT_C void Command_6B6ABCD5220C42EFB643513DBC35DD94(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_Tax_CP22A(), nullptr, call.App, ReportCommandFlag(call));
}

// "Print Income Tax CP 22B...".
TESSALY_EXPORT_C void Command_ECDA60C8F7D240298554E541D11BD5E3(TCommandCall& call)
{
    TReportWindow::NewReportWindow(call.Guid, TSetup_Payroll::NewReport_Tax_CP22B(), nullptr, call.App, ReportCommandFlag(call));
}
