/*
 * Keeps the table that ties each payroll data processor's key to the access right guarding it, and
 * hands that table to TDataProcessorRights. The registration unit at the end walks the table
 * twice, once to register the rows and once to take them back by the same keys. The fields of a
 * row choose its route: a row without a right is registered as nested, a row with the family flag
 * registers its key as a prefix, and any other row registers its key as it stands.
 */
#include "Payroll.Report.Rights.h"

#include "DataSnap.Profile.Names.h"
#include "Package.h"
#include "Payroll.AccessRight.h"
#include "Report.Access.h"

// The closing dot of a prefix is part of the match. Tax.CP22A. does not begin with Tax.CP22., nor
// Tax.CP8D. with Tax.CP8., so each of these families keeps its own right. Without the dot,
// Tax.CP22 would also take in the keys of CP22A and CP22B. Prefixes written without a dot, such as
// EIS.Borang1 or Payroll.Summary, take in whatever follows them.
const std::vector<TPayrollReportRight>& PayrollReportRights()
{
    // Built on the first call and shared by later ones, so registering and unregistering see the
    // same rows. A row holds plain pointers and owns nothing. Some full keys also begin with a
    // family's prefix and need a row of their own: Payroll.Yearly.Individual.DP has its own right,
    // and Payroll.Yearly.TaxCategory.DP is nested, though both start with Payroll.Yearly. and
    // would otherwise fall under that family.
    static const std::vector<TPayrollReportRight> rights {
        // The company profile's command guards the profile listing.
        { "App.DP", ar_Maintain_Company_Profile, false },
        { "System.Profile.DP", ar_Maintain_Company_Profile, false },
        // Master data listings.
        { "Payroll.Wages.DP", ar_Maintain_Wages, false },
        { "Payroll.Allowance.DP", ar_Maintain_Allowance, false },
        { "Payroll.Deduction.DP", ar_Maintain_Deduction, false },
        { "Payroll.Overtime.DP", ar_Maintain_Overtime, false },
        { "Payroll.Frequency.DP", ar_Maintain_Frequency, false },
        { "Payroll.Contribution.DP", ar_Maintain_Contribution, false },
        { "Payroll.PaymentMethod.DP", ar_Maintain_Payment_Method, false },
        { "Payroll.Claim.DP", ar_Maintain_Claim, false },
        { "Payroll.Commission.DP", ar_Maintain_Commission, false },
        // Reports of a pay run.
        { "Payroll.Payslip.DP", ar_Print_Pay_Slip, false },
        { "Payroll.Cheque.DP", ar_Print_Cheque_Listing_Report, false },
        { "Payroll.Coinage.DP", ar_Print_Coinage_Report, false },
        { "Payroll.CreditBank.DP", ar_Print_Credit_Bank_Report, false },
        { "Payroll.Contrib.Info.DP", ar_Print_Contribution_Info, false },
        { "Payroll.Process.DP", ar_Open_Payroll, false },
        // The opening balances print from the open-payroll browser's window.
        { "Payroll.Trans.Opening.", ar_Open_Payroll, true },
        { "Payroll.Accounting.", ar_GeneratePaymentVoucherJournalEntry, true },
        { "Payroll.Summary", ar_Print_Payroll_Summary, true },
        { "WorkUnit.Summary", ar_Print_WorkUnit_Summary, true },
        { "PendingPayrollListing", ar_Print_PendingPayrollListing, true },
        { "Payroll.Yearly.Individual.DP", ar_Print_Yearly_Individual_Report, false },
        { "Payroll.Yearly.", ar_Print_Yearly_Payroll_Report, true },
        { "PT.Yearly.", ar_Print_Yearly_Payroll_Report, true },
        { "PT.", ar_Open_Payroll, true },
        // Statutory forms, every layout year of a form under the form's right.
        { "EPF.", ar_Print_EPF_Borang_A, true },
        { "SOCSO.Borang2.", ar_Print_SOCSO_Borang_2_Joined, true },
        { "SOCSO.Borang3.", ar_Print_SOCSO_Borang_3_Resigned, true },
        { "SOCSO.Borang8A.", ar_Print_SOCSO_Borang_8A, true },
        { "SOCSO.EIS.", ar_Print_SOCSO_EIS_Contrib, true },
        { "SOCSO.", ar_Print_SOCSO_Borang_8A, true },
        { "EIS.Borang1", ar_Print_EIS_Borang1, true },
        { "EIS.Borang2", ar_Print_EIS_Borang2, true },
        { "EIS.", ar_Print_EIS_Lampiran1, true },
        { "PCB.", ar_Print_Income_Tax_CP_39, true },
        { "Tax.BorangCP39A.", ar_Print_Income_Tax_CP_39A, true },
        { "Tax.BorangCP39.", ar_Print_Income_Tax_CP_39, true },
        { "Tax.BorangEA.", ar_Print_Income_Tax_EA_Form, true },
        { "Tax.EADtl.", ar_Print_Income_Tax_EA_Form, true },
        { "Tax.BorangEC.", ar_Print_Income_Tax_EC_Form, true },
        { "Tax.CP8D.", ar_Print_Income_Tax_CP_8D, true },
        { "Tax.CP8.", ar_Print_Income_Tax_CP_8__CP_159, true },
        { "Tax.CP21.", ar_Print_Income_Tax_CP21, true },
        { "Tax.CP22.", ar_Print_Income_Tax_CP_22, true },
        { "Tax.CP22A.", ar_Print_Income_Tax_CP_22A, true },
        { "Tax.CP22B.", ar_Print_Income_Tax_CP_22B, true },
        { "Tax.eData.Praisi.", ar_Print_Income_Tax_eData_Praisi, true },
        { "Tax.LampiranB.", ar_Print_Income_Tax_LampiranB, true },
        { "Tax.Lampiran2.", ar_Print_Income_Tax_Lampiran2, true },
        { "Tax.PCB2.", ar_Print_Income_Tax_PCB_2II, true },
        // The receipts are kept on the open-payroll window, under its right.
        { "Tax.Receipt.DP", ar_Open_Payroll, false },
        { "Payroll.HRDF.", ar_Print_HRDF, true },
        { "Payroll.Zakat.", ar_Print_Zakat, true },
        { "Payroll.TabungHaji.", ar_Print_TabungHaji, true },
        { "Payroll.PTPTN.", ar_Print_PTPTN, true },
        // Human resource.
        { "HR.Branch.DP", ar_Maintain_Branch, false },
        { "HR.Department.DP", ar_Maintain_Department, false },
        { "HR.Group.DP", ar_Maintain_Group, false },
        { "HR.Category.DP", ar_Maintain_Category, false },
        { "HR.Project.DP", ar_Maintain_Project, false },
        { "HR.Job.DP", ar_Maintain_Job, false },
        { "HR.Task.DP", ar_Maintain_Task, false },
        { "HR.Race.DP", ar_Maintain_Race, false },
        { "HR.Employee.DP", ar_Maintain_Employee, false },
        { "HR.History.Type.DP", ar_Maintain_History_Type, false },
        { "HR.Loan.Repayment.History.DP", ar_Print_Loan_Repayment_History, false },
        { "HR.Loan.DP", ar_Maintain_Loan, false },
        { "HR.HistoryListing.DP", ar_Print_HistoryListing, false },
        // Leave.
        { "LV.LeaveType.DP", ar_Maintain_Leave_Type, false },
        { "LV.LeaveGroup.DP", ar_Maintain_Leave_Group, false },
        { "LV.Calendar.", ar_Maintain_PublicHoliday, true },
        { "Leave.Attendance.DP", ar_Print_Attendance_Report, false },
        { "Leave.Balance.DP", ar_Print_Leave_Balance_Report, false },
        { "Leave.Yearly.DP", ar_Print_Yearly_Leave_Report, false },
        { "Leave.Application.DP", ar_Print_Leave_Application_Report, false },
        { "Leave.Entitlement.DP", ar_Leave_Entitlement_Processor, false },
        { "Leave.Inquiry.DP", ar_Leave_Application, false },
        // Attendance: the one attendance item the rights tree has.
        { "TA.", ar_Manage_Cloud_TimeAttendance, true },
        // Sections of other reports, run inside them only.
        { "Payroll.Yearly.TaxCategory.DP", nullptr, false },
        { "Payroll.Yearly.All.PITypes.DP", nullptr, false },
        { "HR.Bank.DP", nullptr, false },
        { "HR.Loan.Outstanding.DP", nullptr, false },
        { "Leave.Balance2.DP", nullptr, false },
    };
    return rights;
}

namespace {
// The first function registers and the second undoes it. Both work from the table alone, so a new
// report needs a row there and no change here.
const TRegistrationUnit kPayrollReportRightsUnit(
    [] {
        for (const auto& r : PayrollReportRights()) {
            // The key becomes a QString with its own copy of the characters, read as Latin-1, so
            // keys in the table stay plain ASCII.
            const QString key = QLatin1String(r.KeyOrPrefix);
            // The missing right is tested first because such a row has no name to convert, and its
            // Family flag is then not looked at. Of the rest, { "PT.", ar_Open_Payroll, true }
            // goes to RegisterFamily, while { "HR.Job.DP", ar_Maintain_Job, false } goes to
            // Register.
            if (!r.Right)
                TDataProcessorRights::RegisterNested(key);
            else if (r.Family)
                TDataProcessorRights::RegisterFamily(key, QString::fromUtf16(r.Right));
            else
                TDataProcessorRights::Register(key, QString::fromUtf16(r.Right));
        }
    },
    [] {
        // All three kinds of row are taken back by the string they were registered under; for a
        // family that is the prefix itself, not the keys below it.
        for (const auto& r : PayrollReportRights())
            TDataProcessorRights::UnRegister(QLatin1String(r.KeyOrPrefix));
    });
} // namespace
