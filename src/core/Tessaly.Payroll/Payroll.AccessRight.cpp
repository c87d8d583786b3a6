#include "Payroll.AccessRight.h"

#include <iterator>

#include "App.Commands.h"
#include "App.ResStr.h"
#include "DIY.Catalog.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.FieldRules.h"
#include "DataSnap.ProfileRules.h"
#include "Payroll.ResStr.Menu.h"

namespace {

const TPayrollAccessRightDef kPayrollAccessRights[] = {
    { ar_Maintain_Company_Profile, 1, &rc_File, &rc_Maintain_Company_Profile },
    { ar_Maintain_Scripts, 1, &rc_Tools, &rc_Maintain_Scripts },
    { ar_NotAllowedViewPayrollDashboard, 1, &rc_View, &rc_NotAllowedViewPayrollDashboard },
    { ar_NotAllowedViewLeaveDashboard, 1, &rc_View, &rc_NotAllowedViewLeaveDashboard },
    { ar_Maintain_Employee, 255, &rc_HumanResource, &rc_Maintain_Employee },
    { ar_Maintain_Branch, 255, &rc_HumanResource, &rc_Maintain_Branch },
    { ar_Maintain_Department, 255, &rc_HumanResource, &rc_Maintain_Department },
    { ar_Maintain_Group, 255, &rc_HumanResource, &rc_Maintain_Group },
    { ar_Maintain_Category, 255, &rc_HumanResource, &rc_Maintain_Category },
    { ar_Maintain_Project, 255, &rc_HumanResource, &rc_Maintain_Project },
    { ar_Maintain_Job, 255, &rc_HumanResource, &rc_Maintain_Job },
    { ar_Maintain_Task, 255, &rc_HumanResource, &rc_Maintain_Task },
    { ar_Maintain_Race, 255, &rc_HumanResource, &rc_Maintain_Race },
    { ar_Maintain_History_Type, 255, &rc_HumanResource, &rc_Maintain_History_Type },
    { ar_Maintain_Loan, 255, &rc_HumanResource, &rc_Maintain_Loan },
    { ar_Print_Loan_Repayment_History, 241, &rc_HumanResource, &rc_Print_Loan_Repayment_History },
    { ar_ShowEmployeeWages, 1, &rc_HumanResource, &rc_ShowEmployeeWages },
    { ar_Print_HistoryListing, 241, &rc_HumanResource, &rc_Print_HistoryListing },
    { ar_New_Payroll, 1, &rc_Payroll, &rc_New_Payroll },
    { ar_New_Payroll_Final, 1, &rc_Payroll, &rc_New_Payroll_Final },
    { ar_New_Payroll_Frequency, 1, &rc_Payroll, &rc_New_Payroll_Frequency },
    { ar_New_Payroll_AdHoc, 1, &rc_Payroll, &rc_New_Payroll_AdHoc },
    { ar_Open_Payroll, 1, &rc_Payroll, &rc_Open_Payroll },
    { kAllowDateMaintainRight, 255, &rc_Payroll, &rc_Maintain_AllowDate },
    { kAllowDateOverrideRight, 1, &rc_Payroll, &rc_Override_AllowDate },
    { ar_Open_Pending_Payroll, 1, &rc_Payroll, &rc_Open_Pending_Payroll },
    { ar_Pending_Wages, 255, &rc_Payroll, &rc_Pending_Wages },
    { ar_Pending_Allowance, 255, &rc_Payroll, &rc_Pending_Allowance },
    { ar_Pending_Overtime, 255, &rc_Payroll, &rc_Pending_Overtime },
    { ar_Pending_Commission, 255, &rc_Payroll, &rc_Pending_Commission },
    { ar_Pending_Claim, 255, &rc_Payroll, &rc_Pending_Claim },
    { ar_Pending_PaidLeave, 255, &rc_Payroll, &rc_Pending_PaidLeave },
    { ar_Pending_Director, 255, &rc_Payroll, &rc_Pending_Director },
    { ar_Pending_Bonus, 255, &rc_Payroll, &rc_Pending_Bonus },
    { ar_Pending_Compensation, 255, &rc_Payroll, &rc_Pending_Compensation },
    { ar_Pending_AdvancePaid, 255, &rc_Payroll, &rc_Pending_AdvancePaid },
    { ar_Pending_Loan, 255, &rc_Payroll, &rc_Pending_Loan },
    { ar_Pending_Deduction, 255, &rc_Payroll, &rc_Pending_Deduction },
    { ar_Pending_CP38, 255, &rc_Payroll, &rc_Pending_CP38 },
    { ar_Pending_UnpaidLeave, 255, &rc_Payroll, &rc_Pending_UnpaidLeave },
    { ar_Pending_AdvanceDeduct, 240, &rc_Payroll, &rc_Pending_AdvanceDeduct },
    { ar_Pending_TaxBenefit, 255, &rc_Payroll, &rc_Pending_TaxBenefit },
    { ar_Pending_OptionalTaxRelief, 255, &rc_Payroll, &rc_Pending_OptionalTaxRelief },
    { ar_Maintain_Wages, 255, &rc_Payroll, &rc_Maintain_Wages },
    { ar_Maintain_Frequency, 255, &rc_Payroll, &rc_Maintain_Frequency },
    { ar_Maintain_Contribution, 255, &rc_Payroll, &rc_Maintain_Contribution },
    { ar_Maintain_Allowance, 255, &rc_Payroll, &rc_Maintain_Allowance },
    { ar_Maintain_Deduction, 255, &rc_Payroll, &rc_Maintain_Deduction },
    { ar_Maintain_Overtime, 255, &rc_Payroll, &rc_Maintain_Overtime },
    { ar_Maintain_Claim, 255, &rc_Payroll, &rc_Maintain_Claim },
    { ar_Maintain_Commission, 255, &rc_Payroll, &rc_Maintain_Commission },
    { ar_Maintain_Payment_Method, 255, &rc_Payroll, &rc_Maintain_Payment_Method },
    { ar_Print_Pay_Slip, 241, &rc_Payroll, &rc_Print_Pay_Slip },
    { ar_Print_Payroll_Summary, 1, &rc_Payroll, &rc_Print_Payroll_Summary },
    { ar_Print_Payroll_Summary_All, 240, &rc_Payroll, &rc_Print_Payroll_Summary_All },
    { ar_Print_Payroll_Summary_Wages, 240, &rc_Payroll, &rc_Print_Payroll_Summary_Wages },
    { ar_Print_Payroll_Summary_Allowance, 240, &rc_Payroll, &rc_Print_Payroll_Summary_Allowance },
    { ar_Print_Payroll_Summary_Deduction, 240, &rc_Payroll, &rc_Print_Payroll_Summary_Deduction },
    { ar_Print_Payroll_Summary_Overtime, 240, &rc_Payroll, &rc_Print_Payroll_Summary_Overtime },
    { ar_Print_Payroll_Summary_Claim, 240, &rc_Payroll, &rc_Print_Payroll_Summary_Claim },
    { ar_Print_Payroll_Summary_Commission, 240, &rc_Payroll, &rc_Print_Payroll_Summary_Commission },
    { ar_Print_Payroll_Summary_Contribution, 240, &rc_Payroll, &rc_Print_Payroll_Summary_Contribution },
    { ar_Print_Payroll_Summary_PaidLeave, 240, &rc_Payroll, &rc_Print_Payroll_Summary_PaidLeave },
    { ar_Print_Payroll_Summary_UnpaidLeave, 240, &rc_Payroll, &rc_Print_Payroll_Summary_UnpaidLeave },
    { ar_Print_Payroll_Summary_TaxBenefit, 240, &rc_Payroll, &rc_Print_Payroll_Summary_TaxBenefit },
    { ar_Print_Payroll_Summary_TaxDeduction, 240, &rc_Payroll, &rc_Print_Payroll_Summary_TaxDeduction },
    { ar_Print_WorkUnit_Summary, 1, &rc_Payroll, &rc_Print_WorkUnit_Summary },
    { ar_Print_WorkUnit_Summary_All, 240, &rc_Payroll, &rc_Print_WorkUnit_Summary_All },
    { ar_Print_WorkUnit_Summary_Wages, 240, &rc_Payroll, &rc_Print_WorkUnit_Summary_Wages },
    { ar_Print_WorkUnit_Summary_Allowance, 240, &rc_Payroll, &rc_Print_WorkUnit_Summary_Allowance },
    { ar_Print_WorkUnit_Summary_Overtime, 240, &rc_Payroll, &rc_Print_WorkUnit_Summary_Overtime },
    { ar_Print_WorkUnit_Summary_Commission, 240, &rc_Payroll, &rc_Print_WorkUnit_Summary_Commission },
    { ar_Print_WorkUnit_Summary_Deduction, 240, &rc_Payroll, &rc_Print_WorkUnit_Summary_Deduction },
    { ar_Print_WorkUnit_Summary_ShowAmount, 1, &rc_Payroll, &rc_Print_WorkUnit_Summary_ShowAmount },
    { ar_Print_Coinage_Report, 241, &rc_Payroll, &rc_Print_Coinage_Report },
    { ar_Print_Cheque_Listing_Report, 241, &rc_Payroll, &rc_Print_Cheque_Listing_Report },
    { ar_Print_Credit_Bank_Report, 241, &rc_Payroll, &rc_Print_Credit_Bank_Report },
    { ar_Print_Contribution_Info, 241, &rc_Payroll, &rc_Print_Contribution_Info },
    { ar_Print_EPF_Borang_A, 241, &rc_Payroll, &rc_Print_EPF_Borang_A },
    { ar_Print_SOCSO_Borang_2_Joined, 241, &rc_Payroll, &rc_Print_SOCSO_Borang_2_Joined },
    { ar_Print_SOCSO_Borang_3_Resigned, 241, &rc_Payroll, &rc_Print_SOCSO_Borang_3_Resigned },
    { ar_Print_SOCSO_Borang_8A, 241, &rc_Payroll, &rc_Print_SOCSO_Borang_8A },
    { ar_Print_EIS_Borang1, 241, &rc_Payroll, &rc_Print_EIS_Borang1 },
    { ar_Print_EIS_Borang2, 241, &rc_Payroll, &rc_Print_EIS_Borang2 },
    { ar_Print_EIS_Lampiran1, 241, &rc_Payroll, &rc_Print_EIS_Lampiran1 },
    { ar_Print_SOCSO_EIS_Contrib, 241, &rc_Payroll, &rc_Print_SOCSO_EIS_Contrib },
    { ar_Print_Income_Tax_CP_8__CP_159, 241, &rc_Payroll, &rc_Print_Income_Tax_CP_8__CP_159 },
    { ar_Print_Income_Tax_eData_Praisi, 241, &rc_Payroll, &rc_Print_Income_Tax_eData_Praisi },
    { ar_Print_Income_Tax_CP_8D, 241, &rc_Payroll, &rc_Print_Income_Tax_CP_8D },
    { ar_Print_Income_Tax_CP_39, 241, &rc_Payroll, &rc_Print_Income_Tax_CP_39 },
    { ar_Print_Income_Tax_CP_39A, 241, &rc_Payroll, &rc_Print_Income_Tax_CP_39A },
    { ar_Print_Income_Tax_CP_22, 241, &rc_Payroll, &rc_Print_Income_Tax_CP_22 },
    { ar_Print_Income_Tax_CP_22A, 241, &rc_Payroll, &rc_Print_Income_Tax_CP_22A },
    { ar_Print_Income_Tax_CP_22B, 241, &rc_Payroll, &rc_Print_Income_Tax_CP_22B },
    { ar_Print_Income_Tax_CP21, 241, &rc_Payroll, &rc_Print_Income_Tax_CP21 },
    { ar_Print_Income_Tax_EA_Form, 241, &rc_Payroll, &rc_Print_Income_Tax_EA_Form },
    { ar_Print_Income_Tax_EC_Form, 241, &rc_Payroll, &rc_Print_Income_Tax_EC_Form },
    { ar_Print_Income_Tax_LampiranB, 241, &rc_Payroll, &rc_Print_Income_Tax_LampiranB },
    { ar_Print_Income_Tax_Lampiran2, 241, &rc_Payroll, &rc_Print_Income_Tax_Lampiran2 },
    { ar_Print_Income_Tax_PCB_2II, 241, &rc_Payroll, &rc_Print_Income_Tax_PCB_2II },
    { ar_Print_Zakat, 241, &rc_Payroll, &rc_Print_Zakat },
    { ar_Print_TabungHaji, 241, &rc_Payroll, &rc_Print_TabungHaji },
    { ar_HRDF_Summary, 1, &rc_Payroll, &rc_HRDF_Summary },
    { ar_Print_HRDF, 241, &rc_Payroll, &rc_Print_HRDF },
    { ar_Print_PTPTN, 241, &rc_Payroll, &rc_Print_PTPTN },
    { ar_Print_Yearly_Payroll_Report, 1, &rc_Payroll, &rc_Print_Yearly_Payroll_Report },
    { ar_Print_Yearly_Payroll_Report_AdvanceDeduct, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_AdvanceDeduct },
    { ar_Print_Yearly_Payroll_Report_Allowance, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_Allowance },
    { ar_Print_Yearly_Payroll_Report_Bonus, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_Bonus },
    { ar_Print_Yearly_Payroll_Report_Claim, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_Claim },
    { ar_Print_Yearly_Payroll_Report_Commission, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_Commission },
    { ar_Print_Yearly_Payroll_Report_Deduction, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_Deduction },
    { ar_Print_Yearly_Payroll_Report_Director, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_Director },
    { ar_Print_Yearly_Payroll_Report_GrossDeduct, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_GrossDeduct },
    { ar_Print_Yearly_Payroll_Report_GrossPay, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_GrossPay },
    { ar_Print_Yearly_Payroll_Report_Loan, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_Loan },
    { ar_Print_Yearly_Payroll_Report_NetPay, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_NetPay },
    { ar_Print_Yearly_Payroll_Report_Overtime, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_Overtime },
    { ar_Print_Yearly_Payroll_Report_PaidLeave, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_PaidLeave },
    { ar_Print_Yearly_Payroll_Report_UnpaidLeave, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_UnpaidLeave },
    { ar_Print_Yearly_Payroll_Report_Wages, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_Wages },
    { ar_Print_Yearly_Payroll_Report_TaxBenefit, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_TaxBenefit },
    { ar_Print_Yearly_Payroll_Report_OptionalTaxRelief, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_OptionalTaxRelief },
    { ar_Print_Yearly_Payroll_Report_AdvancePaid, 240, &rc_Payroll, &rc_Print_Yearly_Payroll_Report_AdvancePaid },
    { ar_Print_Yearly_Individual_Report, 241, &rc_Payroll, &rc_Print_Yearly_Individual_Report },
    { ar_Print_PendingPayrollListing, 1, &rc_Payroll, &rc_Print_PendingPayrollListing },
    { ar_Print_PendingPayrollListing_All, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_All },
    { ar_Print_PendingPayrollListing_Wages, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_Wages },
    { ar_Print_PendingPayrollListing_Allowance, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_Allowance },
    { ar_Print_PendingPayrollListing_Overtime, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_Overtime },
    { ar_Print_PendingPayrollListing_Commission, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_Commission },
    { ar_Print_PendingPayrollListing_Claim, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_Claim },
    { ar_Print_PendingPayrollListing_PaidLeave, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_PaidLeave },
    { ar_Print_PendingPayrollListing_Director, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_Director },
    { ar_Print_PendingPayrollListing_Bonus, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_Bonus },
    { ar_Print_PendingPayrollListing_AdvancePaid, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_AdvancePaid },
    { ar_Print_PendingPayrollListing_Compensation, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_Compensation },
    { ar_Print_PendingPayrollListing_Loan, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_Loan },
    { ar_Print_PendingPayrollListing_Deduction, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_Deduction },
    { ar_Print_PendingPayrollListing_CP38, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_CP38 },
    { ar_Print_PendingPayrollListing_UnpaidLeave, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_UnpaidLeave },
    { ar_Print_PendingPayrollListing_AdvanceDeduct, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_AdvanceDeduct },
    { ar_Print_PendingPayrollListing_TaxBenefit, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_TaxBenefit },
    { ar_Print_PendingPayrollListing_OptionalTaxRelief, 240, &rc_Payroll, &rc_Print_PendingPayrollListing_OptionalTaxRelief },
    { ar_GeneratePaymentVoucherJournalEntry, 1, &rc_Payroll, &rc_GeneratePaymentVoucherJournalEntry },
    { ar_Leave_Application, 1, &rc_Leave, &rc_Leave_Application },
    { ar_Leave_Entitlement_Processor, 1, &rc_Leave, &rc_Leave_Entitlement_Processor },
    { ar_Maintain_PublicHoliday, 255, &rc_Leave, &rc_Maintain_PublicHoliday },
    { ar_Maintain_Leave_Type, 255, &rc_Leave, &rc_Maintain_Leave_Type },
    { ar_Maintain_Leave_Group, 255, &rc_Leave, &rc_Maintain_Leave_Group },
    { ar_Print_Leave_Application_Report, 241, &rc_Leave, &rc_Print_Leave_Application_Report },
    { ar_Print_Attendance_Report, 241, &rc_Leave, &rc_Print_Attendance_Report },
    { ar_Print_Leave_Balance_Report, 241, &rc_Leave, &rc_Print_Leave_Balance_Report },
    { ar_Print_Yearly_Leave_Report, 241, &rc_Leave, &rc_Print_Yearly_Leave_Report },
    { ar_ApplyLeaveExceedLeaveEntitleLimit, 1, &rc_Leave, &rc_ApplyLeaveExceedLeaveEntitleLimit },
    { ar_Manage_Cloud_LeaveApp, 1, &rc_Cloud, &rc_Manage_Cloud_LeaveApp },
    { ar_Manage_Cloud_PendingClaim, 1, &rc_Cloud, &rc_Manage_Cloud_PendingClaim },
    { ar_Manage_Cloud_Payroll, 1, &rc_Cloud, &rc_Manage_Cloud_Payroll },
    { ar_Manage_Cloud_TimeAttendance, 1, &rc_Cloud, &rc_Manage_Cloud_TimeAttendance },
};

// The kinds of script a screen saves with its own record, under that
// screen's right; every other script is kept by the Scripts screen's right.
const std::pair<const char*, const char16_t*> kPayrollScriptRights[] = {
    { "PR_OT_PAYRATE", ar_Maintain_Overtime },
    { "PR_ROUNDING", ar_Maintain_Payment_Method },
    { "PR_BO_WAGES", ar_Maintain_Employee },
    { "TA_REWARD", ar_Maintain_Employee },
    { "LV_ENTITLE_POLICY", ar_Maintain_Leave_Group },
    { "LV_ENTITLE_PROCESSOR", ar_Maintain_Leave_Group },
    { "LV_CALC_AMOUNT", ar_Maintain_Leave_Group },
    { "LV_CALC_BF", ar_Maintain_Leave_Group },
    { "TA_OT_RULE", ar_Manage_Cloud_TimeAttendance },
    { "TA_LEAVE_RULE", ar_Manage_Cloud_TimeAttendance },
};

bool PayrollAccessRightIsDenial(const TPayrollAccessRightDef& def)
{
    return def.Caption == &rc_NotAllowedViewPayrollDashboard || def.Caption == &rc_NotAllowedViewLeaveDashboard;
}

// Registered while the library is loaded, like the rest of its catalogs.
class TPayrollAccessRightRegistrar {
public:
    TPayrollAccessRightRegistrar() { RegisterPayrollAccessRights(); }
    ~TPayrollAccessRightRegistrar() { UnRegisterPayrollAccessRights(); }
};
const TPayrollAccessRightRegistrar kPayrollAccessRightRegistrar;

} // namespace

const TPayrollAccessRightDef* PayrollAccessRightDefs(size_t& count)
{
    count = std::size(kPayrollAccessRights);
    return kPayrollAccessRights;
}

void RegisterPayrollAccessRights()
{
    auto& repository = TAccessRightItem_Repository::Instance();
    for (const auto& def : kPayrollAccessRights)
        repository.Register(QString::fromUtf16(def.ID), def.Rights, LoadResString(*def.Group), LoadResString(*def.Caption),
            PayrollAccessRightIsDenial(def));
    TDIYScriptRights::SetMaintainAll(QString::fromUtf16(ar_Maintain_Scripts));
    for (const auto& [kind, right] : kPayrollScriptRights)
        TDIYScriptRights::RegisterKind(QLatin1String(kind), QString::fromUtf16(right));
}

void UnRegisterPayrollAccessRights()
{
    auto& repository = TAccessRightItem_Repository::Instance();
    for (const auto& def : kPayrollAccessRights)
        repository.UnRegister(QString::fromUtf16(def.ID));
    for (const auto& [kind, right] : kPayrollScriptRights)
        TDIYScriptRights::UnRegisterKind(QLatin1String(kind));
    TDIYScriptRights::SetMaintainAll(QString());
}
