// The payroll's report commands: each opens the report window of its setup
// as a document of the running program; one whose forms the build lacks is
// told as not in this build.

#include "App.Command.h"
#include "Form.Factory.h"
#include "Package.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Window.h"
#include "UI.ResStr.h"

namespace {
// A report command's flag is the first value its caller passed, read as a
// Boolean; a caller that passes nothing (a menu item, a tile) means false.
bool ReportCommandFlag(const TCommandCall& call)
{
    return !call.Args.empty() && call.Args.front().AsBoolean();
}

// A report whose parameter or data form no package of the build serves is
// told as not in this build rather than failing in its window.
void OpenPayrollReport(const TCommandCall& call, const IReportSetupPtr& setup)
{
    for (const QString& form : { setup->ParamFormID(), setup->DataFormID() })
        if (!form.isEmpty() && !TFormFactoryCatalog::IsServed(form))
            throw ENotInThisBuild(FormatResString(rc_FormNotInThisBuild, { form }));
    TReportWindow::NewReportWindow(call.Guid, setup, nullptr, call.App, ReportCommandFlag(call));
}
} // namespace

// "Print Pay Slip..." (the home tile "Payslip").
TESSALY_EXPORT_C void Command_AB6996A3C43B4D03884D55078D590692(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Payroll_PaySlip());
}

// "Print EPF Borang A...".
TESSALY_EXPORT_C void Command_D0650B1F3A2343D0AD2F4D0C157B2AC2(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_EPF_BorangA());
}

// "Print SOCSO Borang 8A...".
TESSALY_EXPORT_C void Command_41C592434E494FCEB241ED1C782DA42D(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_SOCSO_Borang8A());
}

// "Print SOCSO Borang 2 (Joined)...".
TESSALY_EXPORT_C void Command_041AAF239D804ED6B136E3E6043BE9B3(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_SOCSO_Borang2());
}

// "Print SOCSO Borang 3 (Resigned)...".
TESSALY_EXPORT_C void Command_B63A0A61B34841CF930266B5FA095EA4(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_SOCSO_Borang3());
}

// "Print EIS Lampiran 1...".
TESSALY_EXPORT_C void Command_8FE67F1E889A4148AB8588F77E3CD04F(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_EIS_Lampiran1());
}

// "Print SOCSO + EIS Contribution...".
TESSALY_EXPORT_C void Command_9EC55DB9935E4F42A1CF4812C12D9FE7(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_SOCSO_EIS_Contrib());
}

// "Print EIS Borang 2 / 2A...".
TESSALY_EXPORT_C void Command_CFAC8FE7EB90442896327E625132CCF3(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_EIS_Borang2());
}

// "Print HRDF...".
TESSALY_EXPORT_C void Command_287B9BB3EA6843FD86537685554DC762(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_HRDF());
}

// "Print Zakat...".
TESSALY_EXPORT_C void Command_A9AA5867BDF64DEBA4641009091AEF5A(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Zakat());
}

// "Print Tabung Haji...".
TESSALY_EXPORT_C void Command_38778203D1D04266BDB0068E9457C40D(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_TabungHaji());
}

// "Print PTPTN...".
TESSALY_EXPORT_C void Command_84700F905A234B79821A813335507BA6(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_PTPTN());
}

// "Print Income Tax CP 39...".
TESSALY_EXPORT_C void Command_BB876471E79D4C959F174497AFB7D4C3(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Tax_BorangCP39());
}

// "Print Income Tax CP 39A...".
TESSALY_EXPORT_C void Command_F4581A40335444C39C0F561B982A4991(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Tax_BorangCP39A());
}

// "Print Income Tax CP 8 / CP 159...".
TESSALY_EXPORT_C void Command_A818A9CE3F7A4C519D032E1F1466EAFB(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Tax_CP8());
}

// "Print Income Tax CP 8D...".
TESSALY_EXPORT_C void Command_8C384128C9D6427289F1AEF122471EA5(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Tax_CP8D());
}

// "Print Income Tax CP 21...".
TESSALY_EXPORT_C void Command_07320744663A40E693980BD56BDA3F46(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Tax_CP21());
}

// "Print Income Tax CP 22...".
TESSALY_EXPORT_C void Command_1045CA8C9F674164B72981EA5E1A485D(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Tax_CP22());
}

// "Print Income Tax CP 22A...".
TESSALY_EXPORT_C void Command_6B6ABCD5220C42EFB643513DBC35DD94(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Tax_CP22A());
}

// "Print Income Tax CP 22B...".
TESSALY_EXPORT_C void Command_ECDA60C8F7D240298554E541D11BD5E3(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Tax_CP22B());
}

// "Print Pending Payroll Listing...".
TESSALY_EXPORT_C void Command_2E363B675F05451EA90FF4973FF06018(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_PendingPayrollListing());
}

// "Print Payroll Summary...".
TESSALY_EXPORT_C void Command_533B1B198F34407C8AD0E680EE982896(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Payroll_Summary());
}

// "Print Income Tax EA Form...".
TESSALY_EXPORT_C void Command_22C75605E5974B35A638F9526E625CCC(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Tax_BorangEA());
}

// "Print Income Tax PCB 2(II)...".
TESSALY_EXPORT_C void Command_3FAD911419BF4F44B21DB943BFA685D6(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Tax_PCB2());
}

// "Print Income Tax e-Data Praisi...".
TESSALY_EXPORT_C void Command_0D8230C04C1F4C6081DF5A1B22500DBD(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Tax_eData_Praisi_2016());
}

// "Print Coinage Report...".
TESSALY_EXPORT_C void Command_FE3234C30C6C40D3A3C76BEEA97AA5B2(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Payroll_Coinage());
}

// "Print Cheque Listing Report...".
TESSALY_EXPORT_C void Command_B02E198155664A3286D76ED71C4B8124(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Payroll_Cheque());
}

// "Print Credit Bank Report...".
TESSALY_EXPORT_C void Command_9279120E542F480A91474D99FD2C9408(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Payroll_CreditBank());
}

// "Print Contribution Info...".
TESSALY_EXPORT_C void Command_2A07C13C0BC340D188C0CEA028195146(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Payroll_ContribInfo());
}

// "Print Yearly Payroll Report...".
TESSALY_EXPORT_C void Command_0FEA919C6C544F7083BB782386350BC5(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Payroll_Yearly());
}

// "Print Yearly Individual Report...".
TESSALY_EXPORT_C void Command_2AA6C2F67F49412BB67D8FB878B6A2A1(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Payroll_Yearly_Individual());
}

// "Print Work Unit Summary...".
TESSALY_EXPORT_C void Command_A95A5891F39B4330922B3D7D2B5136D8(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_WorkUnit_Summary());
}

// "Print Income Tax EC Form...".
TESSALY_EXPORT_C void Command_D99D052041FC49AC82FA758C3628116B(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Tax_BorangEC_2009());
}

// "Print Income Tax Lampiran B (PCB Audit)...".
TESSALY_EXPORT_C void Command_C3A29CFE81644EA8BD7ABA839BF0EECD(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Tax_LampiranB());
}

// "Print Income Tax Lampiran 2 (PCB Audit)...".
TESSALY_EXPORT_C void Command_65A2F5186D1B43898F5D7F6CA44B0095(TCommandCall& call)
{
    OpenPayrollReport(call, TSetup_Payroll::NewReport_Tax_Lampiran2());
}
