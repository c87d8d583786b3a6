#include "Payroll.Menu.XML.h"

#include "App.Menu.XML.h"
#include "Package.h"
#include "Payroll.Calculators.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.ResStr.Menu.h"

void TPayrollMenuXML::New(IXMLMenubarType& bar)
{
    TSystemMenuXML::New(bar);
    bar.SetName(kPayrollMainMenuName);
    TMenuXMLBuilder b(bar);
    b.SetPosition({ 0, 17 });
    b.Ins_M(LoadResString(rc_File_ImportData), QStringLiteral("{D4CE4948-38C2-4D16-89DE-93BD947EC357}"), QString(), QString());
    b.I(LoadResString(rc_UBS_Payroll), QStringLiteral("{FD4F362B-82CB-4DBA-9BD6-67F3BB630F0F}"));
    b.I(LoadResString(rc_AutoCount_Payroll), QStringLiteral("{8C7549C8-6C54-440D-9CFB-B7F91BEFB15F}"));
    b.I(LoadResString(rc_EMAS_Payroll), QStringLiteral("{196731EE-1B7D-4966-A485-A93647CA0D9D}"));
    b.I(LoadResString(rc_ELID), QStringLiteral("{780837FB-EAF3-47B0-9E5B-C945C41C9CA5}"));
    b.I(LoadResString(rc_SynGlobal_TimeAttendance), QStringLiteral("{0E141483-FE27-49CF-9113-41D101BC18DE}"));
    b.I(LoadResString(rc_FingerTec), QStringLiteral("{EDFE8B3A-F2BC-4B18-842B-2F037A7833A2}"));
    b.I(LoadResString(rc_ANVIZ), QStringLiteral("{CC246AFC-27DC-4747-897D-5FF26B2BADA8}"));
    b.I(LoadResString(rc_Click_TimeAttendance), QStringLiteral("{1752326E-B8A2-4814-BC78-5FEDE67B6DCB}"));
    b.I(LoadResString(rc_Nexpro_TimeTracX), QStringLiteral("{7CB0BFD8-D0D3-46D3-8698-3476751DB5A4}"));
    b.I(LoadResString(rc_EcoTimePrint), QStringLiteral("{894DB389-1202-47FC-9CA5-13374CBF1C63}"));
    b.I(LoadResString(rc_CheckTime), QStringLiteral("{6E9CE5E9-4EFA-4708-BF5C-8C888091586C}"));
    b.I(LoadResString(rc_Invotime), QStringLiteral("{2F11CA2E-8E03-4258-9837-557C6B4660D8}"));
    b.SetPosition({ 2 });
    b.S();
    b.I(LoadResString(rc_View_SmartCardReader), QStringLiteral("{B54A2545-CD87-4B63-A40D-7F88A4EC0249}"));
    b.S();
    b.I(LoadResString(rc_PayrollDashboard), QStringLiteral("{6DB0D850-6074-43CC-B561-97DA64FC493B}"));
    b.I(LoadResString(rc_LeaveDashboard), QStringLiteral("{EA2AF052-099F-412F-A2FF-4DA1887E7A73}"));
    b.S();
    b.I(LoadResString(rc_View_PCB_Table), QStringLiteral("{C2C02C7D-4999-409B-AAD8-8EC13B23422B}"), QString(), QStringLiteral("View.PCB.16"));
    b.I(LoadResString(rc_View_EPF_Table), QStringLiteral("{CB23DA3F-C3B5-4D66-999F-985A25DC7800}"), QString(), QStringLiteral("View.EPF.16"));
    b.I(LoadResString(rc_View_SOCSO_Table), QStringLiteral("{ED87B36D-B375-44EA-AA6A-0DB9D66CACCD}"), QString(), QStringLiteral("View.Socso.16"));
    b.I(LoadResString(rc_View_EIS_Table), QStringLiteral("{A8859CE5-F943-456F-86C6-CBD446612C0E}"));
    b.S();
    // The newest statute year's calculator, named by its year (the newest
    // statute year's where no name table says which serves one).
    const int newest = TPayrollCalculators::Newest().Year;
    b.I(FormatResString(rc_Payroll_Calculator_Newest, { QString::number(newest ? newest : TPayrollProcessorFactory::LastYear) }),
        QStringLiteral("{88D28273-FB7B-4684-812E-DD48CF744432}"), QString(), QStringLiteral("PR.Calculator.16"));
    b.M(LoadResString(rc_View_OtherCalculator), QStringLiteral("{9D026F42-42F3-4F37-AC76-4D73F2A326CE}"));
    b.I(LoadResString(rc_Payroll_Calculator_Other), QStringLiteral("{C05CB7EA-A4D0-4AEB-8BE3-B26A6DBE4033}"), QString(), QStringLiteral("PR.Calculator.16"));
    b.I(LoadResString(rc_Indemnity_Calculator), QStringLiteral("{9F7E4FB5-1DAA-4850-8484-EDFA8F65E8FD}"));
    b.GoUpOneLevel();
    b.I(LoadResString(rc_Calculator), QStringLiteral("{1B26CE25-A289-4F39-B1FA-141D3FFAE8E3}"), QString(), QStringLiteral("View.Calculator.16"));
    b.SetPosition({ 3 });
    b.Ins_M(LoadResString(rc_HumanResource), QStringLiteral("{0F6ADFA6-BB25-4EF2-8613-38E9EC7D8CFE}"), QString(), QStringLiteral("u"));
    b.I(LoadResString(rc_Maintain_Employee), QStringLiteral("{A98810CD-9158-4128-9356-0A209D7F2C34}"), QString(), QStringLiteral("HR.Maintain.Employee.16"));
    b.S();
    b.I(LoadResString(rc_Maintain_Branch), QStringLiteral("{827A4FA9-85AF-4B0A-87F2-529D641306C2}"));
    b.I(LoadResString(rc_Maintain_Department), QStringLiteral("{0CDCD1BC-2B08-4882-977D-866396587636}"), QString(), QStringLiteral("HR.Maintain.Department.16"));
    b.I(LoadResString(rc_Maintain_Group), QStringLiteral("{4A0149AB-BEC6-4658-B026-AECC61744A05}"), QString(), QStringLiteral("HR.Maintain.Group.16"));
    b.I(LoadResString(rc_Maintain_Category), QStringLiteral("{9BC53C4C-4558-4C79-AB35-09D6A189C1B4}"), QString(), QStringLiteral("HR.Maintain.Category.16"));
    b.S();
    b.I(LoadResString(rc_Maintain_Project), QStringLiteral("{77DCF1DE-89F5-4324-9159-644DB29252B8}"));
    b.I(LoadResString(rc_Maintain_Job), QStringLiteral("{0EEEFFA0-BC31-4D90-AE34-40D8D545A1E7}"));
    b.I(LoadResString(rc_Maintain_Task), QStringLiteral("{969AD945-B646-4EC2-9867-6AA0EDC47529}"));
    b.S();
    b.I(LoadResString(rc_Maintain_Race), QStringLiteral("{6DBD461A-37D1-4725-8287-8DA21CD4C35B}"));
    b.I(LoadResString(rc_Maintain_History_Type), QStringLiteral("{E33D0314-DE04-4622-A217-CC9DB3065958}"));
    b.S();
    b.I(LoadResString(rc_Print_HistoryListing), QStringLiteral("{1F3A7177-B42C-4F64-8479-E67726B4096E}"), QString(), QStringLiteral("Report.Listing"));
    b.SetPosition({ 4 });
    b.Ins_M(LoadResString(rc_Payroll), QStringLiteral("{DCEF491F-979B-466C-AA5A-74569EFA29AD}"), QString(), QStringLiteral("P"));
    b.I(LoadResString(rc_New_Payroll), QStringLiteral("{4072B12D-C865-469B-8539-34A248E26D26}"), QString(), QStringLiteral("PR.Payroll.New.16"));
    b.I(LoadResString(rc_Open_Payroll), QStringLiteral("{274822BA-E11A-461A-A00D-43E53D68D876}"), QString(), QStringLiteral("PR.Payroll.Open.16"));
    b.S();
    b.I(LoadResString(rc_Open_Pending_Payroll), QStringLiteral("{696E7576-FA68-4DE7-85B3-B4F732610C2D}"), QString(), QStringLiteral("PR.Payroll.Pending.16"));
    b.S();
    b.M(LoadResString(rc_Payroll_Maintenance), QStringLiteral("{2A81303A-355E-4801-ABD7-37B5BB7EB3B7}"));
    b.I(LoadResString(rc_Maintain_Wages), QStringLiteral("{1B2D68A1-4489-4070-9FB7-B709CD7F1DCA}"));
    b.I(LoadResString(rc_Maintain_Frequency), QStringLiteral("{FC1CD87D-2ACE-4BC3-99CD-B15E52A0F234}"));
    b.I(LoadResString(rc_Maintain_Contribution), QStringLiteral("{5F46249E-50D7-4863-A056-42759AE14D17}"));
    b.S();
    b.I(LoadResString(rc_Maintain_Allowance), QStringLiteral("{4C45A1CC-98FE-4A2B-92AA-AE03EE182ED9}"));
    b.I(LoadResString(rc_Maintain_Deduction), QStringLiteral("{29C21A47-E9EF-431C-8B78-883461151B8D}"));
    b.I(LoadResString(rc_Maintain_Overtime), QStringLiteral("{CA30F683-151B-41E5-AD2C-F00FCA566417}"));
    b.I(LoadResString(rc_Maintain_Claim), QStringLiteral("{32CED1B3-BFC7-407D-A4CB-8592C0AC7F17}"));
    b.I(LoadResString(rc_Maintain_Commission), QStringLiteral("{EB389647-D63B-4E5C-ABB8-D97E6A2576D9}"));
    b.I(LoadResString(rc_Maintain_Payment_Method), QStringLiteral("{80638CA0-E54E-4024-9583-7BCF383FD6B1}"), QString(), QStringLiteral("PR.MaintainPaymentMethod.16"));
    b.GoUpOneLevel();
    b.S();
    b.I(LoadResString(rc_Print_Pay_Slip), QStringLiteral("{AB6996A3-C43B-4D03-884D-55078D590692}"), QString(), QStringLiteral("Report.Listing"));
    b.I(LoadResString(rc_Print_Payroll_Summary), QStringLiteral("{533B1B19-8F34-407C-8AD0-E680EE982896}"), QString(), QStringLiteral("Report.Listing"));
    b.I(LoadResString(rc_Print_WorkUnit_Summary), QStringLiteral("{A95A5891-F39B-4330-922B-3D7D2B5136D8}"), QString(), QStringLiteral("Report.Listing"));
    b.I(LoadResString(rc_Print_Coinage_Report), QStringLiteral("{FE3234C3-0C6C-40D3-A3C7-6BEEA97AA5B2}"), QString(), QStringLiteral("Report.Listing"));
    b.I(LoadResString(rc_Print_Cheque_Listing_Report), QStringLiteral("{B02E1981-5566-4A32-86D7-6ED71C4B8124}"), QString(), QStringLiteral("Report.Listing"));
    b.I(LoadResString(rc_Print_Credit_Bank_Report), QStringLiteral("{9279120E-542F-480A-9147-4D99FD2C9408}"), QString(), QStringLiteral("Report.Listing"));
    b.I(LoadResString(rc_Print_Contribution_Info), QStringLiteral("{2A07C13C-0BC3-40D1-88C0-CEA028195146}"), QString(), QStringLiteral("Report.Listing"));
    b.I(LoadResString(rc_Print_PendingPayrollListing), QStringLiteral("{2E363B67-5F05-451E-A90F-F4973FF06018}"), QString(), QStringLiteral("Report.Listing"));
    b.S();
    b.M(LoadResString(rc_Payroll_StatutoryReportsMonthly), QStringLiteral("{307DFC3C-77DC-4363-BE5C-34306CF56E1E}"));
    b.I(LoadResString(rc_Print_EPF_Borang_A), QStringLiteral("{D0650B1F-3A23-43D0-AD2F-4D0C157B2AC2}"), QString(), QStringLiteral("Report.EPF.16"));
    b.S();
    b.I(LoadResString(rc_Print_SOCSO_Borang_8A), QStringLiteral("{41C59243-4E49-4FCE-B241-ED1C782DA42D}"), QString(), QStringLiteral("Report.SOCSO.16"));
    b.I(LoadResString(rc_Print_EIS_Lampiran1), QStringLiteral("{8FE67F1E-889A-4148-AB85-88F77E3CD04F}"), QString(), QStringLiteral("Report.SOCSO.16"));
    b.I(LoadResString(rc_Print_SOCSO_EIS_Contrib), QStringLiteral("{9EC55DB9-935E-4F42-A1CF-4812C12D9FE7}"), QString(), QStringLiteral("Report.SOCSO.16"));
    b.S();
    b.I(LoadResString(rc_Print_Income_Tax_CP_39), QStringLiteral("{BB876471-E79D-4C95-9F17-4497AFB7D4C3}"), QString(), QStringLiteral("Report.Tax.16"));
    b.S();
    b.I(LoadResString(rc_HRDF_Summary), QStringLiteral("{BC549F05-6AD5-4875-BF2A-F3EE68916E30}"));
    b.I(LoadResString(rc_Print_HRDF), QStringLiteral("{287B9BB3-EA68-43FD-8653-7685554DC762}"));
    b.S();
    b.I(LoadResString(rc_Print_Zakat), QStringLiteral("{A9AA5867-BDF6-4DEB-A464-1009091AEF5A}"));
    b.I(LoadResString(rc_Print_TabungHaji), QStringLiteral("{38778203-D1D0-4266-BDB0-068E9457C40D}"));
    b.I(LoadResString(rc_Print_PTPTN), QStringLiteral("{84700F90-5A23-4B79-821A-813335507BA6}"));
    b.GoUpOneLevel();
    b.M(LoadResString(rc_Payroll_StatutoryReportsYearly), QStringLiteral("{83125BCD-FA35-4D31-8DD4-6A40D9AC2819}"));
    b.I(LoadResString(rc_Print_Income_Tax_EA_Form), QStringLiteral("{22C75605-E597-4B35-A638-F9526E625CCC}"), QString(), QStringLiteral("Report.Tax.16"));
    b.I(LoadResString(rc_Print_Income_Tax_EC_Form), QStringLiteral("{D99D0520-41FC-49AC-82FA-758C3628116B}"), QString(), QStringLiteral("Report.Tax.16"));
    b.I(LoadResString(rc_Print_Income_Tax_eData_Praisi), QStringLiteral("{0D8230C0-4C1F-4C60-81DF-5A1B22500DBD}"), QString(), QStringLiteral("Report.Tax.16"));
    b.I(LoadResString(rc_Print_Income_Tax_CP_8D), QStringLiteral("{8C384128-C9D6-4272-89F1-AEF122471EA5}"), QString(), QStringLiteral("Report.Tax.16"));
    b.GoUpOneLevel();
    b.M(LoadResString(rc_Payroll_AdHocReports), QStringLiteral("{2B9586EE-284D-4955-93BD-EBFFA4D829E5}"));
    b.I(LoadResString(rc_Print_SOCSO_Borang_2_Joined), QStringLiteral("{041AAF23-9D80-4ED6-B136-E3E6043BE9B3}"), QString(), QStringLiteral("Report.SOCSO.16"));
    b.I(LoadResString(rc_Print_SOCSO_Borang_3_Resigned), QStringLiteral("{B63A0A61-B348-41CF-9302-66B5FA095EA4}"), QString(), QStringLiteral("Report.SOCSO.16"));
    b.I(LoadResString(rc_Print_EIS_Borang1), QStringLiteral("{A21FB8AD-2FAC-4A52-A689-94213CBF2CA3}"), QString(), QStringLiteral("Report.SOCSO.16"));
    b.I(LoadResString(rc_Print_EIS_Borang2), QStringLiteral("{CFAC8FE7-EB90-4428-9632-7E625132CCF3}"), QString(), QStringLiteral("Report.SOCSO.16"));
    b.S();
    b.I(LoadResString(rc_Print_Income_Tax_CP_39A), QStringLiteral("{F4581A40-3354-44C3-9C0F-561B982A4991}"), QString(), QStringLiteral("Report.Tax.16"));
    b.I(LoadResString(rc_Print_Income_Tax_CP_22), QStringLiteral("{1045CA8C-9F67-4164-B729-81EA5E1A485D}"), QString(), QStringLiteral("Report.Tax.16"));
    b.I(LoadResString(rc_Print_Income_Tax_CP_22A), QStringLiteral("{6B6ABCD5-220C-42EF-B643-513DBC35DD94}"), QString(), QStringLiteral("Report.Tax.16"));
    b.I(LoadResString(rc_Print_Income_Tax_CP_22B), QStringLiteral("{ECDA60C8-F7D2-4029-8554-E541D11BD5E3}"), QString(), QStringLiteral("Report.Tax.16"));
    b.I(LoadResString(rc_Print_Income_Tax_CP21), QStringLiteral("{07320744-663A-40E6-9398-0BD56BDA3F46}"), QString(), QStringLiteral("Report.Tax.16"));
    b.I(LoadResString(rc_Print_Income_Tax_CP_8__CP_159), QStringLiteral("{A818A9CE-3F7A-4C51-9D03-2E1F1466EAFB}"), QString(), QStringLiteral("Report.Tax.16"));
    b.I(LoadResString(rc_Print_Income_Tax_LampiranB), QStringLiteral("{C3A29CFE-8164-4EA8-BD7A-BA839BF0EECD}"), QString(), QStringLiteral("Report.Tax.16"));
    b.I(LoadResString(rc_Print_Income_Tax_Lampiran2), QStringLiteral("{65A2F518-6D1B-4389-8F5D-7F6CA44B0095}"), QString(), QStringLiteral("Report.Tax.16"));
    b.I(LoadResString(rc_Print_Income_Tax_PCB_2II), QStringLiteral("{3FAD9114-19BF-4F44-B21D-B943BFA685D6}"), QString(), QStringLiteral("Report.Tax.16"));
    b.GoUpOneLevel();
    b.S();
    b.I(LoadResString(rc_Print_Yearly_Payroll_Report), QStringLiteral("{0FEA919C-6C54-4F70-83BB-782386350BC5}"), QString(), QStringLiteral("Report.Summary"));
    b.I(LoadResString(rc_Print_Yearly_Individual_Report), QStringLiteral("{2AA6C2F6-7F49-412B-B67D-8FB878B6A2A1}"), QString(), QStringLiteral("Report.Summary"));
    b.S();
    b.I(LoadResString(rc_GeneratePaymentVoucherJournalEntry), QStringLiteral("{829719A9-C254-40D9-B599-02C61835A324}"));
    b.SetPosition({ 5 });
    b.Ins_M(LoadResString(rc_HumanResource_Loan), QStringLiteral("{48AD8FD0-7EA1-40E4-8C3D-C21691B375C3}"), QString(), QStringLiteral("o"));
    b.I(LoadResString(rc_Maintain_Loan), QStringLiteral("{D58F07EC-0A43-41A2-9E1D-50EA2988C31E}"));
    b.S();
    b.I(LoadResString(rc_Print_Loan_Repayment_History), QStringLiteral("{BA0CFC26-3D6F-41E0-B11C-1295518A43C5}"), QString(), QStringLiteral("Report.Listing"));
    b.SetPosition({ 6 });
    b.Ins_M(LoadResString(rc_Leave), QStringLiteral("{A5B71C68-9BC9-4989-B5E8-E76F04E9C798}"), QString(), QStringLiteral("L"));
    b.I(LoadResString(rc_Leave_Application), QStringLiteral("{E1B9579E-4D61-4C93-A1E1-8DDBA02FD225}"));
    b.S();
    b.I(LoadResString(rc_Leave_Entitlement_Processor), QStringLiteral("{05F5CF26-30B6-4262-88A8-3AE252F40287}"));
    b.S();
    b.I(LoadResString(rc_Maintain_PublicHoliday), QStringLiteral("{7C7FE60D-2368-4D68-9C4A-3F118E7587AC}"), QString(), QStringLiteral("HR.Maintain.Calendar.16"));
    b.I(LoadResString(rc_Maintain_Leave_Type), QStringLiteral("{0365F63E-E99A-47D8-8001-688E3982A35D}"));
    b.I(LoadResString(rc_Maintain_Leave_Group), QStringLiteral("{FA470994-70CA-4073-B040-CF5957FFF140}"));
    b.S();
    b.I(LoadResString(rc_Print_Leave_Application_Report), QStringLiteral("{7953C7ED-8B27-4D71-922B-DD768A41003E}"), QString(), QStringLiteral("Report.Listing"));
    b.I(LoadResString(rc_Print_Attendance_Report), QStringLiteral("{B28ED939-9D18-4F4D-80FA-9F60BDCC8166}"), QString(), QStringLiteral("Report.Listing"));
    b.I(LoadResString(rc_Print_Leave_Balance_Report), QStringLiteral("{CFE0B144-5AAB-42FA-BA4D-4041DF755C96}"), QString(), QStringLiteral("Report.Listing"));
    b.S();
    b.I(LoadResString(rc_Print_Yearly_Leave_Report), QStringLiteral("{2E179708-8D40-4C37-ADC6-66089E332731}"), QString(), QStringLiteral("Report.Summary"));
    b.SetPosition({ 7 });
    b.Ins_M(LoadResString(rc_TimeAttendance), QStringLiteral("{9DFF740F-E913-4359-9427-F4EEE3578F94}"), QString(), QStringLiteral("T"));
    b.I(LoadResString(rc_Maintain_TA_Session), QStringLiteral("{D04A9C37-03F8-4DAB-853F-FB0261F5532E}"));
    b.I(LoadResString(rc_Maintain_TA_OT), QStringLiteral("{27307353-2428-4CB0-BACB-5C1115486C10}"));
    b.I(LoadResString(rc_Maintain_TA_Calendar), QStringLiteral("{7B5384E7-3C5A-47B6-9E69-69530F74BF1A}"), QString(), QStringLiteral("HR.Maintain.Calendar.16"));
    b.I(LoadResString(rc_Maintain_TA_Location), QStringLiteral("{696817A4-8246-482B-BD28-3498353E397B}"));
    b.S();
    b.I(LoadResString(rc_Print_WorkSchedule_Summary), QStringLiteral("{E4CD0154-4D24-4F4A-A90B-77C02D2D1934}"), QString(), QStringLiteral("Report.Listing"));
    b.I(LoadResString(rc_Print_TimeAttendance_Summary), QStringLiteral("{F40681D9-F22F-4DA8-A854-735F6A2793C5}"), QString(), QStringLiteral("Report.Listing"));
    b.I(LoadResString(rc_Print_TimeAttendance_Unassigned_Listing), QStringLiteral("{74338447-0734-480A-BE40-EC689EE48B37}"), QString(), QStringLiteral("Report.Listing"));
    b.SetPosition({ 8 });
    b.SetPosition({ 8, 0 });
    b.Delete();
    b.Ins_I(LoadResString(rc_Sync_Cloud), QStringLiteral("{9B70018E-EDC8-4F49-8F5B-7F0BFD87A5D3}"));
    b.Ins_S();
}

namespace {
// The menu of every main window this program opens.
const TRegistrationUnit kPayrollMenuXMLUnit([] { TMenuXMLFactory::Instance().SetMenuXMLClass(&TPayrollMenuXML::New); },
    [] { TMenuXMLFactory::Instance().SetMenuXMLClass(nullptr); });
} // namespace
