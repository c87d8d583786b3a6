/*
 * Gives the payroll library's access-right items their fixed text ids, the shape of one item's
 * definition and the calls that list, register and remove them. The definitions are built once, on
 * first use, from the command table rows for which IsRight() holds, and the same list then serves
 * listing, registering and removing. Each definition joins an id with a mask of the actions
 * offered and two pointers to message resources, whose text is loaded at registration. The id text
 * is what ties a definition, a script kind and a check to the same right, so it has to match
 * character for character.
 */
#pragma once
// The access-right items of the payroll, HR, leave, dashboard and cloud
// functions. The ids are what forms, commands and checks refer to, and what
// the granted rights are stored under: they never change from one version to
// the next, or the rights granted on them are lost.
//
// The items are the rows of the command table that offer rights
// (Payroll.Command.Table.h), where each is declared with its group and
// caption. They are registered with the access-control repository when the
// library is loaded and removed when it is unloaded, in the table's order; the
// captions are read from the message table at that moment, in the user's
// language. The two dashboard items are denials. With them go the rights
// that keep the company's scripts (TDIYScriptRights): the Scripts screen's
// for every script, and the right of each screen that saves a kind of
// script with its own record for that kind.

#include <cstddef>

// The forward declaration is enough because definitions hold TResStr by pointer alone. Code that
// dereferences Group or Caption, as RegisterPayrollAccessRights does to load the texts, needs the
// full type from the resource headers.
struct TResStr;

// A plain row of borrowed pointers: copying it copies no text, so what it points to has to live as
// long as the list does. The list fills it by position, as { Guid, Rights, Group, RightCaption()
// }. Group and Caption have the same type, so changing their order here would still compile but
// would silently swap group and caption for every item.
struct TPayrollAccessRightDef {
    // Null-terminated UTF-16, because QString::fromUtf16 is called on it without a length.
    // Registering and unregistering both build their key from this pointer, so an item is found
    // again through the same text, braces included.
    const char16_t* ID;
    // The actions the item can offer, as a sum of the bits below; it says nothing of what a user
    // has been granted. A value of 241, for example, offers actions 1, 16, 32, 64 and 128.
    int Rights;
    // Dereferenced at registration with no test for null, so each row that counts as a right has
    // to name a group.
    const TResStr* Group;
    // More than the shown text: PayrollAccessRightIsDenial compares this pointer with the
    // addresses of the two dashboard captions to decide whether the item is a denial. Another
    // resource with the same wording would not match, and the item would be registered as an
    // ordinary right. Like Group, it is dereferenced without a null test.
    const TResStr* Caption;
};

// The items in registration order.
const TPayrollAccessRightDef* PayrollAccessRightDefs(size_t& count);
// Registers (again) every item; removes every item, leaving those of other
// packages alone.
void RegisterPayrollAccessRights();
// Undoes the registration by id: the items first, then the script kinds, the right for all scripts
// and last the server work. It also runs from the destructor of a static object while the library
// unloads. The list it walks was first built inside that object's constructor, so it is destroyed
// after the object and can still be read here.
void UnRegisterPayrollAccessRights();

// The rights offered on the items, as action bits.
constexpr int kAccessRightsBasic = 1;       // action 1 alone: run, open, view
// The eight lowest bits together: 1 + 2 + 4 + 8 + 16 + 32 + 64 + 128 = 255.
constexpr int kAccessRightsAll = 255;       // all eight actions: master data, pending entries
// 1 + 16 + 32 + 64 + 128 = 241. Actions 2, 4 and 8 are left out, so 241 & 14 is 0 and those three
// are not offered on such an item.
constexpr int kAccessRightsReport = 241;    // action 1 and actions 16 to 128: a printed report
// 16 + 32 + 64 + 128 = 240, which is the report mask less action 1. A test for action 1 on such an
// item finds nothing (240 & 1 is 0), so whether the report may be run has to be asked of another
// item.
constexpr int kAccessRightsSubReport = 240; // actions 16 to 128 without action 1: part of a report

// This item and the next work the other way round from the rest: they are registered with the
// denial flag set, so holding one takes a view away. The flag comes from the caption and not from
// the id, so a further denial needs its caption added to PayrollAccessRightIsDenial as well as an
// id here.
inline constexpr char16_t ar_NotAllowedViewPayrollDashboard[] = u"{88A9FD26-5493-4D6C-BB15-9EF5B26D948E}";
inline constexpr char16_t ar_NotAllowedViewLeaveDashboard[] = u"{E6EDE56A-0EF4-47FA-BD22-A6E733109583}";
// Besides its own item, this id is the right for two kinds of script, PR_BO_WAGES and TA_REWARD.
// Changing the text here moves those registrations with it, since kPayrollScriptRights refers to
// the constant.
inline constexpr char16_t ar_Maintain_Employee[] = u"{A98810CD-9158-4128-9356-0A209D7F2C34}";
// Being inline, each of these arrays is one object for the whole library however many sources
// include the header, so the pointers kept in the definitions agree wherever they are taken.
// Comparisons should still be made on the text, which is what the repository is keyed by.
inline constexpr char16_t ar_Maintain_Branch[] = u"{827A4FA9-85AF-4B0A-87F2-529D641306C2}";
inline constexpr char16_t ar_Maintain_Department[] = u"{0CDCD1BC-2B08-4882-977D-866396587636}";
inline constexpr char16_t ar_Maintain_Group[] = u"{4A0149AB-BEC6-4658-B026-AECC61744A05}";
inline constexpr char16_t ar_Maintain_Category[] = u"{9BC53C4C-4558-4C79-AB35-09D6A189C1B4}";
inline constexpr char16_t ar_Maintain_Project[] = u"{77DCF1DE-89F5-4324-9159-644DB29252B8}";
inline constexpr char16_t ar_Maintain_Job[] = u"{0EEEFFA0-BC31-4D90-AE34-40D8D545A1E7}";
inline constexpr char16_t ar_Maintain_Task[] = u"{969AD945-B646-4EC2-9867-6AA0EDC47529}";
inline constexpr char16_t ar_Maintain_Race[] = u"{6DBD461A-37D1-4725-8287-8DA21CD4C35B}";
inline constexpr char16_t ar_Maintain_History_Type[] = u"{E33D0314-DE04-4622-A217-CC9DB3065958}";
inline constexpr char16_t ar_Maintain_Loan[] = u"{D58F07EC-0A43-41A2-9E1D-50EA2988C31E}";
inline constexpr char16_t ar_Print_Loan_Repayment_History[] = u"{BA0CFC26-3D6F-41E0-B11C-1295518A43C5}";
inline constexpr char16_t ar_ShowEmployeeWages[] = u"{E69DE84E-11A9-414D-9FCD-F846A814F347}";
inline constexpr char16_t ar_Print_HistoryListing[] = u"{1F3A7177-B42C-4F64-8479-E67726B4096E}";
inline constexpr char16_t ar_New_Payroll[] = u"{4072B12D-C865-469B-8539-34A248E26D26}";
// The ids that begin with ar_New_Payroll are separate items in spite of the shared name. Nothing
// in this header derives one from another, so a check has to name the exact id it means.
inline constexpr char16_t ar_New_Payroll_Final[] = u"{3559DA56-33A2-4D13-B71C-B144F42CB7A2}";
inline constexpr char16_t ar_New_Payroll_Frequency[] = u"{7BC9C79C-6130-43AF-91EE-5D95D46BEEB8}";
inline constexpr char16_t ar_New_Payroll_AdHoc[] = u"{46DCA6E1-F156-430C-AB69-356F4D72B1D2}";
inline constexpr char16_t ar_Open_Payroll[] = u"{274822BA-E11A-461A-A00D-43E53D68D876}";
inline constexpr char16_t ar_Open_Pending_Payroll[] = u"{696E7576-FA68-4DE7-85B3-B4F732610C2D}";
// Seventeen ids for pending entries start here, ending with ar_Pending_OptionalTaxRelief. Their
// suffixes are the same seventeen that follow ar_Print_PendingPayrollListing_All further down, but
// the ids differ: entering wages and printing the listing of wages are two rights. A new kind of
// entry that is also listed needs an id in both places.
inline constexpr char16_t ar_Pending_Wages[] = u"{EBA00562-D3AF-433A-99BF-63F5C0D57AC1}";
inline constexpr char16_t ar_Pending_Allowance[] = u"{9EC1C7F5-4FA6-4D1B-9C02-C652E704CE75}";
inline constexpr char16_t ar_Pending_Overtime[] = u"{C8A037E0-8BB7-48E3-B3BA-FDB8689709D4}";
inline constexpr char16_t ar_Pending_Commission[] = u"{BA0CDE9C-8664-4361-85BD-E63C8B95BB63}";
inline constexpr char16_t ar_Pending_Claim[] = u"{A37A3034-A8C7-40CF-A60C-861E37C2ED51}";
inline constexpr char16_t ar_Pending_PaidLeave[] = u"{47947722-E94B-40CC-8C1D-29F511A8C377}";
inline constexpr char16_t ar_Pending_Director[] = u"{B7B0042A-0CDE-47AA-8467-4CB6CABE2D35}";
inline constexpr char16_t ar_Pending_Bonus[] = u"{BAFFA3F7-2275-45A3-AC31-1D53A1287DB8}";
inline constexpr char16_t ar_Pending_Compensation[] = u"{BF3190C8-346F-40D8-B380-3FE4CC1209B2}";
inline constexpr char16_t ar_Pending_AdvancePaid[] = u"{2EF527EB-7C54-4609-B21C-49474CA3FED6}";
inline constexpr char16_t ar_Pending_Loan[] = u"{9316DF4C-66F6-492D-B087-716C74A9A6EC}";
inline constexpr char16_t ar_Pending_Deduction[] = u"{40EA3B43-2796-4DD8-80B7-A18BA5AB46AA}";
inline constexpr char16_t ar_Pending_CP38[] = u"{1A567D7F-6278-4718-9F24-082D4EE6EB0C}";
inline constexpr char16_t ar_Pending_UnpaidLeave[] = u"{5B893AA9-C79C-4AFB-992D-9947E97190D6}";
inline constexpr char16_t ar_Pending_AdvanceDeduct[] = u"{E090A270-E3CD-4898-A99F-EC195FCC1E26}";
inline constexpr char16_t ar_Pending_TaxBenefit[] = u"{2A67E20D-58F0-4C63-B053-2B047AAD71D8}";
inline constexpr char16_t ar_Pending_OptionalTaxRelief[] = u"{0F54DB07-58EC-4BED-A282-9948AD1BFFC3}";
inline constexpr char16_t ar_Maintain_Wages[] = u"{1B2D68A1-4489-4070-9FB7-B709CD7F1DCA}";
inline constexpr char16_t ar_Maintain_Frequency[] = u"{FC1CD87D-2ACE-4BC3-99CD-B15E52A0F234}";
inline constexpr char16_t ar_Maintain_Contribution[] = u"{5F46249E-50D7-4863-A056-42759AE14D17}";
inline constexpr char16_t ar_Maintain_Allowance[] = u"{4C45A1CC-98FE-4A2B-92AA-AE03EE182ED9}";
inline constexpr char16_t ar_Maintain_Deduction[] = u"{29C21A47-E9EF-431C-8B78-883461151B8D}";
// Also the right for scripts of kind PR_OT_PAYRATE.
inline constexpr char16_t ar_Maintain_Overtime[] = u"{CA30F683-151B-41E5-AD2C-F00FCA566417}";
inline constexpr char16_t ar_Maintain_Claim[] = u"{32CED1B3-BFC7-407D-A4CB-8592C0AC7F17}";
inline constexpr char16_t ar_Maintain_Commission[] = u"{EB389647-D63B-4E5C-ABB8-D97E6A2576D9}";
// Also the right for scripts of kind PR_ROUNDING.
inline constexpr char16_t ar_Maintain_Payment_Method[] = u"{80638CA0-E54E-4024-9583-7BCF383FD6B1}";
inline constexpr char16_t ar_Print_Pay_Slip[] = u"{AB6996A3-C43B-4D03-884D-55078D590692}";
// The summary has an id of its own and one for each part, told apart by the suffix. Which actions
// an id offers cannot be seen here: the mask comes from the item's row in the command table. The
// order of these constants has no effect either, since registration follows the table.
inline constexpr char16_t ar_Print_Payroll_Summary[] = u"{533B1B19-8F34-407C-8AD0-E680EE982896}";
inline constexpr char16_t ar_Print_Payroll_Summary_All[] = u"{1C4B9929-784E-41AA-893C-7E8BA3803FEF}";
inline constexpr char16_t ar_Print_Payroll_Summary_Wages[] = u"{E29315A8-FA1F-4717-B04A-4AA6CF1E0E3B}";
inline constexpr char16_t ar_Print_Payroll_Summary_Allowance[] = u"{5B4CCD63-DC92-41C6-8F38-656E191B5154}";
inline constexpr char16_t ar_Print_Payroll_Summary_Deduction[] = u"{A07E12C1-D319-4961-9D90-630E59182DD4}";
inline constexpr char16_t ar_Print_Payroll_Summary_Overtime[] = u"{BCA84369-6540-41A7-B976-72A31880A5CF}";
inline constexpr char16_t ar_Print_Payroll_Summary_Claim[] = u"{D4E4D1A5-828A-43BB-A489-92058DBC7FF3}";
inline constexpr char16_t ar_Print_Payroll_Summary_Commission[] = u"{C8056CAE-9566-40C1-BBB9-F94B394E67D8}";
inline constexpr char16_t ar_Print_Payroll_Summary_Contribution[] = u"{9F32C827-9B99-4375-9DFE-5C8C94167E81}";
inline constexpr char16_t ar_Print_Payroll_Summary_PaidLeave[] = u"{92ECC355-8A67-4EF6-87DE-B8B1653DECA1}";
inline constexpr char16_t ar_Print_Payroll_Summary_UnpaidLeave[] = u"{A980E17E-6BAE-4351-879F-661519528D16}";
inline constexpr char16_t ar_Print_Payroll_Summary_TaxBenefit[] = u"{D7A2F754-19C3-4191-8D44-F25649DF98D7}";
inline constexpr char16_t ar_Print_Payroll_Summary_TaxDeduction[] = u"{E509E5F3-C2C0-481B-9A61-8955DD9D9D75}";
// A second family built like the payroll summary, with fewer parts and with ids of its own. Equal
// suffixes, such as _Wages in both, do not make the rights equal.
inline constexpr char16_t ar_Print_WorkUnit_Summary[] = u"{A95A5891-F39B-4330-922B-3D7D2B5136D8}";
inline constexpr char16_t ar_Print_WorkUnit_Summary_All[] = u"{504A780A-EFD7-4C86-97B5-BA7CC5C835B6}";
inline constexpr char16_t ar_Print_WorkUnit_Summary_Wages[] = u"{436FF440-6455-4B49-A3E7-989334D60DF1}";
inline constexpr char16_t ar_Print_WorkUnit_Summary_Allowance[] = u"{ECAE0231-3C71-49A3-9FF2-E268DF886E67}";
inline constexpr char16_t ar_Print_WorkUnit_Summary_Overtime[] = u"{17F7560C-158B-4D17-AF87-15714E5BD260}";
inline constexpr char16_t ar_Print_WorkUnit_Summary_Commission[] = u"{AB8FF5A8-2322-45E9-B382-86BE3AFB2EA4}";
inline constexpr char16_t ar_Print_WorkUnit_Summary_Deduction[] = u"{9521FA61-B50E-4758-82E1-43F33BA4E577}";
inline constexpr char16_t ar_Print_WorkUnit_Summary_ShowAmount[] = u"{20FF3A49-AD17-43FC-8C26-F16615B4BCF9}";
inline constexpr char16_t ar_Print_Coinage_Report[] = u"{FE3234C3-0C6C-40D3-A3C7-6BEEA97AA5B2}";
inline constexpr char16_t ar_Print_Cheque_Listing_Report[] = u"{B02E1981-5566-4A32-86D7-6ED71C4B8124}";
inline constexpr char16_t ar_Print_Credit_Bank_Report[] = u"{9279120E-542F-480A-9147-4D99FD2C9408}";
inline constexpr char16_t ar_Print_Contribution_Info[] = u"{2A07C13C-0BC3-40D1-88C0-CEA028195146}";
inline constexpr char16_t ar_Print_EPF_Borang_A[] = u"{D0650B1F-3A23-43D0-AD2F-4D0C157B2AC2}";
inline constexpr char16_t ar_Print_SOCSO_Borang_2_Joined[] = u"{041AAF23-9D80-4ED6-B136-E3E6043BE9B3}";
inline constexpr char16_t ar_Print_SOCSO_Borang_3_Resigned[] = u"{B63A0A61-B348-41CF-9302-66B5FA095EA4}";
inline constexpr char16_t ar_Print_SOCSO_Borang_8A[] = u"{41C59243-4E49-4FCE-B241-ED1C782DA42D}";
inline constexpr char16_t ar_Print_EIS_Borang1[] = u"{A21FB8AD-2FAC-4A52-A689-94213CBF2CA3}";
inline constexpr char16_t ar_Print_EIS_Borang2[] = u"{CFAC8FE7-EB90-4428-9632-7E625132CCF3}";
inline constexpr char16_t ar_Print_EIS_Lampiran1[] = u"{8FE67F1E-889A-4148-AB85-88F77E3CD04F}";
inline constexpr char16_t ar_Print_SOCSO_EIS_Contrib[] = u"{9EC55DB9-935E-4F42-A1CF-4812C12D9FE7}";
inline constexpr char16_t ar_Print_Income_Tax_CP_8__CP_159[] = u"{A818A9CE-3F7A-4C51-9D03-2E1F1466EAFB}";
inline constexpr char16_t ar_Print_Income_Tax_eData_Praisi[] = u"{0D8230C0-4C1F-4C60-81DF-5A1B22500DBD}";
inline constexpr char16_t ar_Print_Income_Tax_CP_8D[] = u"{8C384128-C9D6-4272-89F1-AEF122471EA5}";
inline constexpr char16_t ar_Print_Income_Tax_CP_39[] = u"{BB876471-E79D-4C95-9F17-4497AFB7D4C3}";
inline constexpr char16_t ar_Print_Income_Tax_CP_39A[] = u"{F4581A40-3354-44C3-9C0F-561B982A4991}";
inline constexpr char16_t ar_Print_Income_Tax_CP_22[] = u"{1045CA8C-9F67-4164-B729-81EA5E1A485D}";
inline constexpr char16_t ar_Print_Income_Tax_CP_22A[] = u"{6B6ABCD5-220C-42EF-B643-513DBC35DD94}";
inline constexpr char16_t ar_Print_Income_Tax_CP_22B[] = u"{ECDA60C8-F7D2-4029-8554-E541D11BD5E3}";
// Written CP21, without the underscore that CP_22 and its neighbours have, so a search for names
// containing CP_ passes over it. The spelling of the constant is free to differ, as the GUID text
// alone is stored and compared.
inline constexpr char16_t ar_Print_Income_Tax_CP21[] = u"{07320744-663A-40E6-9398-0BD56BDA3F46}";
inline constexpr char16_t ar_Print_Income_Tax_EA_Form[] = u"{22C75605-E597-4B35-A638-F9526E625CCC}";
inline constexpr char16_t ar_Print_Income_Tax_EC_Form[] = u"{D99D0520-41FC-49AC-82FA-758C3628116B}";
inline constexpr char16_t ar_Print_Income_Tax_LampiranB[] = u"{C3A29CFE-8164-4EA8-BD7A-BA839BF0EECD}";
inline constexpr char16_t ar_Print_Income_Tax_Lampiran2[] = u"{65A2F518-6D1B-4389-8F5D-7F6CA44B0095}";
inline constexpr char16_t ar_Print_Income_Tax_PCB_2II[] = u"{3FAD9114-19BF-4F44-B21D-B943BFA685D6}";
inline constexpr char16_t ar_Print_Zakat[] = u"{A9AA5867-BDF6-4DEB-A464-1009091AEF5A}";
inline constexpr char16_t ar_Print_TabungHaji[] = u"{38778203-D1D0-4266-BDB0-068E9457C40D}";
inline constexpr char16_t ar_HRDF_Summary[] = u"{BC549F05-6AD5-4875-BF2A-F3EE68916E30}";
inline constexpr char16_t ar_Print_HRDF[] = u"{287B9BB3-EA68-43FD-8653-7685554DC762}";
inline constexpr char16_t ar_Print_PTPTN[] = u"{84700F90-5A23-4B79-821A-813335507BA6}";
// This family has no _All member, unlike the payroll summary, work unit summary and pending
// listing. It has GrossPay, GrossDeduct and NetPay instead, which those three lack. Code that
// builds a list of parts for one family therefore cannot be reused for another by changing the
// prefix.
inline constexpr char16_t ar_Print_Yearly_Payroll_Report[] = u"{0FEA919C-6C54-4F70-83BB-782386350BC5}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_AdvanceDeduct[] = u"{C2F425C8-6310-4766-982A-246820930166}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_Allowance[] = u"{3BE39ADA-46F9-4762-B6B6-776921ECC3FD}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_Bonus[] = u"{4728FDAB-FB0B-410E-BF10-590B8A2B1E0E}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_Claim[] = u"{8C24301A-3681-451B-95AE-9D68334E1D08}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_Commission[] = u"{F413949B-3DDC-4B52-8460-94E6FCE36748}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_Deduction[] = u"{DEE5AB5D-8EDC-4B69-A65E-123DDD1CEA2C}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_Director[] = u"{5D904FB1-2701-4B35-99E9-F5E13B3D43EA}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_GrossDeduct[] = u"{E8CA7EE1-ADEC-42D1-A720-4C629CED9958}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_GrossPay[] = u"{CA505829-DF04-4791-86DA-163999EE21F9}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_Loan[] = u"{794231D0-BA6E-4256-89B2-19796BB6FABE}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_NetPay[] = u"{92C168DC-8AC6-4FD3-A92A-23A47FA19EA9}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_Overtime[] = u"{C12B5093-8B91-41E2-8D1D-693744DBE5D7}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_PaidLeave[] = u"{0D87991D-E238-47F1-AFB0-207D68F367D5}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_UnpaidLeave[] = u"{AF0E2CB5-A584-40A3-815E-313182CA416D}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_Wages[] = u"{FF39C2BE-E2EC-4277-BC8A-7CB474566290}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_TaxBenefit[] = u"{BE49A82A-7811-4DFC-AB3A-9B8E01B20780}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_OptionalTaxRelief[] = u"{349BED23-A3FF-4FC5-9B51-0418BA4C1133}";
inline constexpr char16_t ar_Print_Yearly_Payroll_Report_AdvancePaid[] = u"{7E050E45-E931-4DF1-99E1-10FDC63A378C}";
inline constexpr char16_t ar_Print_Yearly_Individual_Report[] = u"{2AA6C2F6-7F49-412B-B67D-8FB878B6A2A1}";
inline constexpr char16_t ar_Print_PendingPayrollListing[] = u"{2E363B67-5F05-451E-A90F-F4973FF06018}";
inline constexpr char16_t ar_Print_PendingPayrollListing_All[] = u"{252F7473-6B30-41EC-92AE-E95CE02FBDA3}";
inline constexpr char16_t ar_Print_PendingPayrollListing_Wages[] = u"{1428D68E-9730-4C4D-8CBF-6DA11C5F28AC}";
inline constexpr char16_t ar_Print_PendingPayrollListing_Allowance[] = u"{272F055C-FC29-4A20-A118-D0397A6A2239}";
inline constexpr char16_t ar_Print_PendingPayrollListing_Overtime[] = u"{F5AB30A5-44AF-490F-A4E8-DE73D7552655}";
inline constexpr char16_t ar_Print_PendingPayrollListing_Commission[] = u"{2A6FC3D3-7F50-4A02-9584-DB38DF6BF585}";
inline constexpr char16_t ar_Print_PendingPayrollListing_Claim[] = u"{6B2B8142-4B97-45B4-9901-0075D6A5D03E}";
inline constexpr char16_t ar_Print_PendingPayrollListing_PaidLeave[] = u"{190481A8-C98F-45F7-9C0C-C6298B9FB656}";
inline constexpr char16_t ar_Print_PendingPayrollListing_Director[] = u"{43E23555-E6CE-4009-BAAD-F60D5B7F34F8}";
inline constexpr char16_t ar_Print_PendingPayrollListing_Bonus[] = u"{D6206B38-808B-4AE5-BD59-331A4FEA311E}";
inline constexpr char16_t ar_Print_PendingPayrollListing_AdvancePaid[] = u"{6636B0D9-0E42-4D79-86C0-4BCBF49B84F7}";
inline constexpr char16_t ar_Print_PendingPayrollListing_Compensation[] = u"{01AA008B-94BA-465E-9BC6-CE10F6FF7FCA}";
inline constexpr char16_t ar_Print_PendingPayrollListing_Loan[] = u"{EA299BB2-9669-43DF-882F-8F3615A2D9D3}";
inline constexpr char16_t ar_Print_PendingPayrollListing_Deduction[] = u"{A4BEE24D-BADC-4399-A2AA-14146EFB7B4D}";
inline constexpr char16_t ar_Print_PendingPayrollListing_CP38[] = u"{F9D39E92-094E-46C3-851F-CC2169E159B0}";
inline constexpr char16_t ar_Print_PendingPayrollListing_UnpaidLeave[] = u"{515AB371-B469-40FC-967F-A40227D96141}";
inline constexpr char16_t ar_Print_PendingPayrollListing_AdvanceDeduct[] = u"{0D2C2CF7-5B9D-4857-A47D-8C1B7F19BF67}";
inline constexpr char16_t ar_Print_PendingPayrollListing_TaxBenefit[] = u"{4FA49729-4BC7-496B-8389-A9638C1761F7}";
inline constexpr char16_t ar_Print_PendingPayrollListing_OptionalTaxRelief[] = u"{3A523C7A-B1F8-42A2-9FD2-8AAE5DE05D5E}";
inline constexpr char16_t ar_GeneratePaymentVoucherJournalEntry[] = u"{829719A9-C254-40D9-B599-02C61835A324}";
inline constexpr char16_t ar_Leave_Application[] = u"{E1B9579E-4D61-4C93-A1E1-8DDBA02FD225}";
inline constexpr char16_t ar_Leave_Entitlement_Processor[] = u"{05F5CF26-30B6-4262-88A8-3AE252F40287}";
inline constexpr char16_t ar_Maintain_PublicHoliday[] = u"{7C7FE60D-2368-4D68-9C4A-3F118E7587AC}";
inline constexpr char16_t ar_Maintain_Leave_Type[] = u"{0365F63E-E99A-47D8-8001-688E3982A35D}";
// Also the right for four kinds of script: LV_ENTITLE_POLICY, LV_ENTITLE_PROCESSOR, LV_CALC_AMOUNT
// and LV_CALC_BF. The entitlement processor has its own id above, but scripts of the processor
// kind are kept under this one.
inline constexpr char16_t ar_Maintain_Leave_Group[] = u"{FA470994-70CA-4073-B040-CF5957FFF140}";
inline constexpr char16_t ar_Print_Leave_Application_Report[] = u"{7953C7ED-8B27-4D71-922B-DD768A41003E}";
inline constexpr char16_t ar_Print_Attendance_Report[] = u"{B28ED939-9D18-4F4D-80FA-9F60BDCC8166}";
inline constexpr char16_t ar_Print_Leave_Balance_Report[] = u"{CFE0B144-5AAB-42FA-BA4D-4041DF755C96}";
inline constexpr char16_t ar_Print_Yearly_Leave_Report[] = u"{2E179708-8D40-4C37-ADC6-66089E332731}";
inline constexpr char16_t ar_ApplyLeaveExceedLeaveEntitleLimit[] = u"{72A70383-56D5-4C7C-BC69-A46AE01EDAAC}";
inline constexpr char16_t ar_Manage_Cloud_LeaveApp[] = u"{24587324-733A-4894-A6F9-B19B978F51D2}";
inline constexpr char16_t ar_Manage_Cloud_PendingClaim[] = u"{88B1AEA7-2099-4700-A4E9-D4F1FB809717}";
inline constexpr char16_t ar_Manage_Cloud_Payroll[] = u"{54AA11C3-DF4B-429A-939A-A2FFD65AD3FE}";
// Of the four cloud ids, this one alone also keeps scripts: the kinds TA_OT_RULE and
// TA_LEAVE_RULE. The prefix of a kind does not decide its right, since TA_REWARD belongs to
// ar_Maintain_Employee.
inline constexpr char16_t ar_Manage_Cloud_TimeAttendance[] = u"{C32BDDBF-C5C3-434D-B05B-0FB7D496079E}";
