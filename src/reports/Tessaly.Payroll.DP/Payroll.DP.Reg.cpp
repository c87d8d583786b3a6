// The keys of the payroll report data processors and their classes, in
// registration order; the program names the same keys against this package
// (PayrollDataProcessorNames).

#include "DP.Catalog.h"
#include "Payroll.DP.h"
#include "Payroll.Yearly.TaxCategory.DP.h"
#include "Payroll.Payslip.DP.h"
#include "Payroll.Cheque.DP.h"
#include "Payroll.Coinage.DP.h"
#include "Payroll.CreditBank.DP.h"
#include "Payroll.Yearly.DP.h"
#include "Payroll.Yearly.MY.DP.h"
#include "Payroll.Yearly.Individual.DP.h"
#include "Payroll.Contrib.Info.DP.h"
#include "Tax.BorangCP39.DP.h"
#include "Tax.BorangCP39.DiscLabel.DP.h"
#include "Tax.BorangCP39A.DP.h"
#include "Tax.PCB2.DP.h"
#include "Tax.Receipt.DP.h"
#include "Tax.CP8.DP.h"
#include "Tax.CP8.Detail.DP.h"
#include "Tax.BorangEA.2005.DP.h"
#include "Tax.BorangEA.2008.DP.h"
#include "Tax.BorangEA.2016.DP.h"
#include "Tax.BorangEA.2019.DP.h"
#include "Tax.BorangEA.2020.DP.h"
#include "Tax.BorangEA.2021.DP.h"
#include "Tax.BorangEA.2022.DP.h"
#include "Tax.CP8D.DP.h"
#include "Tax.CP8D.2016.DP.h"
#include "Tax.CP8D.2022.DP.h"
#include "Tax.CP22.DP.h"
#include "Tax.CP22A.DP.h"
#include "Tax.CP22A_2015.DP.h"
#include "Tax.CP22B.DP.h"
#include "Tax.CP21_2015.DP.h"
#include "HRDF.DP.h"
#include "PTPTN.DP.h"
#include "TabungHaji.DP.h"
#include "Zakat.DP.h"
#include "SOCSO.Borang2.DP.h"
#include "SOCSO.Borang3.DP.h"
#include "EPF.DP.h"
#include "PCB.DP.h"
#include "SOCSO.DP.h"
#include "EPF.BorangA.DiscLabel.DP.h"
#include "EPF.BorangA.DP.h"
#include "EPF.BorangBBCD.DP.h"
#include "SOCSO.LampiranA.DP.h"
#include "SOCSO.Borang8A.DiscLabel.DP.h"
#include "SOCSO.Borang8A.DP.h"
#include "SOCSO.EIS.Contrib.DP.h"
#include "EIS.DP.h"
#include "EIS.Borang1.DP.h"
#include "EIS.Borang2.DP.h"
#include "EIS.Lampiran1.DP.h"
#include "Payroll.Accounting.MY.DP.h"
#include "Tax.eData.Praisi.DP.h"
#include "Tax.LampiranB.DP.h"
#include "Tax.Lampiran2.DP.h"
#include "Payroll.Trans.Opening.MY2009.DP.h"
#include "Tax.BorangEC.2009.DP.h"
#include "Tax.BorangEC.2016.DP.h"
#include "Tax.BorangEC.2019.DP.h"
#include "Tax.BorangEC.2020.DP.h"
#include "Tax.BorangEC.2021.DP.h"
#include "Tax.BorangEC.2022.DP.h"
#include "PendingPayrollListing.DP.h"
#include "Payroll.Yearly.All.PITypes.DP.h"
#include "Payroll.Summary2.DP.h"
#include "WorkUnit.Summary.DP.h"
#include "Tax.EADtl2021.DP.h"
#include "Tax.EADtl2022.DP.h"

namespace {
const std::vector<QString> kPayrollDPKeys {
    "App.DP",
    "Payroll.Wages.DP",
    "Payroll.Allowance.DP",
    "Payroll.Deduction.DP",
    "Payroll.Overtime.DP",
    "Payroll.Frequency.DP",
    "Payroll.Contribution.DP",
    "Payroll.PaymentMethod.DP",
    "Payroll.Claim.DP",
    "Payroll.Commission.DP",
    "Payroll.Yearly.TaxCategory.DP",
    "Payroll.Payslip.DP",
    "Payroll.Cheque.DP",
    "Payroll.Coinage.DP",
    "Tax.BorangCP39.DiscLabel.DP",
    "Tax.BorangCP39.2008.DP",
    "Tax.BorangCP39.2009.DP",
    "Payroll.CreditBank.DP",
    "Tax.Receipt.DP",
    "Payroll.Yearly.Individual.DP",
    "Tax.BorangCP39A.2008.DP",
    "Tax.BorangCP39A.2016.DP",
    "SOCSO.Borang2.DP",
    "SOCSO.Borang3.DP",
    "Tax.BorangEA.2005.DP",
    "Tax.BorangEA.2008.DP",
    "Tax.BorangEA.2016.DP",
    "Tax.BorangEA.2019.DP",
    "Tax.BorangEA.2020.DP",
    "Tax.BorangEA.2021.DP",
    "Tax.BorangEA.2022.DP",
    "Tax.CP22.DP",
    "Tax.CP22A.DP",
    "Tax.CP22A.2015.DP",
    "Tax.CP22B.DP",
    "EPF.DP",
    "PCB.DP",
    "SOCSO.DP",
    "Payroll.Yearly.AdvanceDeduct.DP",
    "Payroll.Yearly.Allowance.DP",
    "Payroll.Yearly.Bonus.DP",
    "Payroll.Yearly.Claim.DP",
    "Payroll.Yearly.Commission.DP",
    "Payroll.Yearly.Deduction.DP",
    "Payroll.Yearly.Director.DP",
    "Payroll.Yearly.GrossDeduct.DP",
    "Payroll.Yearly.GrossPay.DP",
    "Payroll.Yearly.Loan.DP",
    "Payroll.Yearly.NetPay.DP",
    "Payroll.Yearly.Overtime.DP",
    "Payroll.Yearly.PaidLeave.DP",
    "Payroll.Yearly.UnpaidLeave.DP",
    "Payroll.Yearly.Wages.DP",
    "Payroll.Yearly.GrossNetPay.DP",
    "Payroll.Yearly.Adjustment.DP",
    "Payroll.Yearly.EPF.Employee.DP",
    "Payroll.Yearly.EPF.Employer.DP",
    "Payroll.Yearly.SOCSO.Employee.DP",
    "Payroll.Yearly.SOCSO.Employer.DP",
    "Payroll.Yearly.PCB.DP",
    "Payroll.Yearly.CP38.DP",
    "Payroll.Yearly.TaxBenefit.DP",
    "Payroll.Yearly.TaxDeduction.DP",
    "Payroll.Yearly.AdvancePaid.DP",
    "Payroll.Yearly.EIS.Employee.DP",
    "Payroll.Yearly.EIS.Employer.DP",
    "Payroll.Yearly.Compensation.DP",
    "Payroll.Yearly.HRDF.DP",
    "EPF.BorangA.DiscLabel.DP",
    "EPF.BorangA.DP",
    "EPF.BorangBBCD.DP",
    "SOCSO.LampiranA.DP",
    "SOCSO.Borang8A.DiscLabel.DP",
    "SOCSO.Borang8A.DP",
    "SOCSO.EIS.Contrib.DP",
    "Tax.PCB2.2008.DP",
    "Tax.PCB2.2009.DP",
    "Tax.PCB2.2016.DP",
    "Tax.CP8.DP",
    "Tax.CP8.Detail.DP",
    "Payroll.Contrib.Info.DP",
    "Tax.CP8D.DP",
    "Tax.CP8D.2013.DP",
    "Tax.CP8D.2016.DP",
    "Tax.CP8D.2019.DP",
    "Tax.CP8D.2020.DP",
    "Tax.CP8D.2022.DP",
    "Payroll.Trans.Opening.2009.DP",
    "Payroll.Trans.Opening.2010.DP",
    "Payroll.Trans.Opening.2011.DP",
    "Payroll.Trans.Opening.2012.DP",
    "Payroll.Trans.Opening.2013.DP",
    "Payroll.Trans.Opening.2014.DP",
    "Payroll.Trans.Opening.DP",
    "Tax.BorangEC.2009.DP",
    "Tax.BorangEC.2016.DP",
    "Tax.BorangEC.2019.DP",
    "Tax.BorangEC.2020.DP",
    "Tax.BorangEC.2021.DP",
    "Tax.BorangEC.2022.DP",
    "Payroll.Zakat.DP",
    "Payroll.HRDF.DP",
    "PendingPayrollListing.DP",
    "PendingPayrollListing.Wages.DP",
    "PendingPayrollListing.Allowance.DP",
    "PendingPayrollListing.Overtime.DP",
    "PendingPayrollListing.Commission.DP",
    "PendingPayrollListing.Claim.DP",
    "PendingPayrollListing.PaidLeave.DP",
    "PendingPayrollListing.Director.DP",
    "PendingPayrollListing.Bonus.DP",
    "PendingPayrollListing.AdvancePaid.DP",
    "PendingPayrollListing.Compensation.DP",
    "PendingPayrollListing.Loan.DP",
    "PendingPayrollListing.Deduction.DP",
    "PendingPayrollListing.CP38.DP",
    "PendingPayrollListing.UnpaidLeave.DP",
    "PendingPayrollListing.AdvanceDeduct.DP",
    "PendingPayrollListing.TaxBenefit.DP",
    "PendingPayrollListing.TaxDeduction.DP",
    "Tax.eData.Praisi.2016.DP",
    "Tax.eData.Praisi.2017.DP",
    "Tax.eData.Praisi.2019.DP",
    "Tax.eData.Praisi.2020.DP",
    "Tax.eData.Praisi.2021.DP",
    "Tax.eData.Praisi.2022.DP",
    "Payroll.Accounting.MY.DP",
    "Payroll.Yearly.All.PITypes.DP",
    "EIS.DP",
    "EIS.Borang1.DP",
    "EIS.Borang2.DP",
    "EIS.Lampiran1.DP",
    "Tax.LampiranB.2019.DP",
    "Tax.Lampiran2.DP",
    "Payroll.TabungHaji.DP",
    "Payroll.PTPTN.DP",
    "Tax.CP21.2015.DP",
    "Payroll.Summary2.DP",
    "Payroll.Summary2.Wages.DP",
    "Payroll.Summary2.Allowance.DP",
    "Payroll.Summary2.Overtime.DP",
    "Payroll.Summary2.Commission.DP",
    "Payroll.Summary2.Claim.DP",
    "Payroll.Summary2.PaidLeave.DP",
    "Payroll.Summary2.Deduction.DP",
    "Payroll.Summary2.UnpaidLeave.DP",
    "Payroll.Summary2.TaxBenefit.DP",
    "Payroll.Summary2.TaxDeduction.DP",
    "Payroll.Summary2.Contribution.DP",
    "WorkUnit.Summary.DP",
    "WorkUnit.Summary.Wages.DP",
    "WorkUnit.Summary.Allowance.DP",
    "WorkUnit.Summary.Overtime.DP",
    "WorkUnit.Summary.Commission.DP",
    "WorkUnit.Summary.Deduction.DP",
    "Tax.EADtl.2021.DP",
    "Tax.EADtl.2022.DP",
};

const TRegistrationUnit kPayrollDPReg(
    [] {
        TDataProcessorCatalog::Register(kPayrollDPKeys,
            {
                &NewDataProcessorOf<TDP_App>,
                &NewDataProcessorOf<TDP_Wages>,
                &NewDataProcessorOf<TDP_Allowance>,
                &NewDataProcessorOf<TDP_Deduction>,
                &NewDataProcessorOf<TDP_Overtime>,
                &NewDataProcessorOf<TDP_Frequency>,
                &NewDataProcessorOf<TDP_Contribution>,
                &NewDataProcessorOf<TDP_PaymentMethod>,
                &NewDataProcessorOf<TDP_Claim>,
                &NewDataProcessorOf<TDP_Commission>,
                &NewDataProcessorOf<TDP_PayrollYearly_TaxCategory>,
                &NewDataProcessorOf<TDP_Payroll_Payslip>,
                &NewDataProcessorOf<TDP_PayrollCheque>,
                &NewDataProcessorOf<TDP_Payroll_Coinage>,
                &NewDataProcessorOf<TDP_Tax_BorangCP39_DiscLabel>,
                &NewDataProcessorOf<TDP_Tax_BorangCP39_2008>,
                &NewDataProcessorOf<TDP_Tax_BorangCP39_2009>,
                &NewDataProcessorOf<TDP_Payroll_CreditBank>,
                &NewDataProcessorOf<TDP_Tax_Receipt>,
                &NewDataProcessorOf<TDP_PayrollYearly_Individual>,
                &NewDataProcessorOf<TDP_Tax_BorangCP39A_2008>,
                &NewDataProcessorOf<TDP_Tax_BorangCP39A_2016>,
                &NewDataProcessorOf<TDP_SOCSO_Borang2>,
                &NewDataProcessorOf<TDP_SOCSO_Borang3>,
                &NewDataProcessorOf<TDP_Tax_BorangEA_2005>,
                &NewDataProcessorOf<TDP_Tax_BorangEA_2008>,
                &NewDataProcessorOf<TDP_Tax_BorangEA_2016>,
                &NewDataProcessorOf<TDP_Tax_BorangEA_2019>,
                &NewDataProcessorOf<TDP_Tax_BorangEA_2020>,
                &NewDataProcessorOf<TDP_Tax_BorangEA_2021>,
                &NewDataProcessorOf<TDP_Tax_BorangEA_2022>,
                &NewDataProcessorOf<TDP_Tax_CP22>,
                &NewDataProcessorOf<TDP_Tax_CP22A>,
                &NewDataProcessorOf<TDP_Tax_CP22A_2015>,
                &NewDataProcessorOf<TDP_Tax_CP22B>,
                &NewDataProcessorOf<TDP_EPF>,
                &NewDataProcessorOf<TDP_PCB>,
                &NewDataProcessorOf<TDP_SOCSO>,
                &NewDataProcessorOf<TDP_PayrollYearly_AdvanceDeduct>,
                &NewDataProcessorOf<TDP_PayrollYearly_Allowance>,
                &NewDataProcessorOf<TDP_PayrollYearly_Bonus>,
                &NewDataProcessorOf<TDP_PayrollYearly_Claim>,
                &NewDataProcessorOf<TDP_PayrollYearly_Commission>,
                &NewDataProcessorOf<TDP_PayrollYearly_Deduction>,
                &NewDataProcessorOf<TDP_PayrollYearly_Director>,
                &NewDataProcessorOf<TDP_PayrollYearly_GrossDeduct>,
                &NewDataProcessorOf<TDP_PayrollYearly_GrossPay>,
                &NewDataProcessorOf<TDP_PayrollYearly_Loan>,
                &NewDataProcessorOf<TDP_PayrollYearly_NetPay>,
                &NewDataProcessorOf<TDP_PayrollYearly_Overtime>,
                &NewDataProcessorOf<TDP_PayrollYearly_PaidLeave>,
                &NewDataProcessorOf<TDP_PayrollYearly_UnpaidLeave>,
                &NewDataProcessorOf<TDP_PayrollYearly_Wages>,
                &NewDataProcessorOf<TDP_PayrollYearly_GrossNetPay>,
                &NewDataProcessorOf<TDP_PayrollYearly_Adjustment>,
                &NewDataProcessorOf<TDP_PayrollYearly_EPFEmployee>,
                &NewDataProcessorOf<TDP_PayrollYearly_EPFEmployer>,
                &NewDataProcessorOf<TDP_PayrollYearly_SOCSOEmployee>,
                &NewDataProcessorOf<TDP_PayrollYearly_SOCSOEmployer>,
                &NewDataProcessorOf<TDP_PayrollYearly_PCB>,
                &NewDataProcessorOf<TDP_PayrollYearly_CP38>,
                &NewDataProcessorOf<TDP_PayrollYearly_TaxBenefit>,
                &NewDataProcessorOf<TDP_PayrollYearly_TaxDeduction>,
                &NewDataProcessorOf<TDP_PayrollYearly_AdvancePaid>,
                &NewDataProcessorOf<TDP_PayrollYearly_EISEmployee>,
                &NewDataProcessorOf<TDP_PayrollYearly_EISEmployer>,
                &NewDataProcessorOf<TDP_PayrollYearly_Compensation>,
                &NewDataProcessorOf<TDP_PayrollYearly_HRDF>,
                &NewDataProcessorOf<TDP_EPF_BorangA_DiscLabel>,
                &NewDataProcessorOf<TDP_EPF_BorangA>,
                &NewDataProcessorOf<TDP_EPF_BorangBBCD>,
                &NewDataProcessorOf<TDP_SOCSO_LampiranA>,
                &NewDataProcessorOf<TDP_SOCSO_Borang8A_DiscLabel>,
                &NewDataProcessorOf<TDP_SOCSO_Borang8A>,
                &NewDataProcessorOf<TDP_SOCSO_EIS_Contrib>,
                &NewDataProcessorOf<TDP_Tax_PCB2_2008>,
                &NewDataProcessorOf<TDP_Tax_PCB2_2009>,
                &NewDataProcessorOf<TDP_Tax_PCB2_2016>,
                &NewDataProcessorOf<TDP_Tax_CP8>,
                &NewDataProcessorOf<TDP_Tax_CP8_Detail>,
                &NewDataProcessorOf<TDP_PayrollContribInfo>,
                &NewDataProcessorOf<TDP_Tax_CP8D>,
                &NewDataProcessorOf<TDP_Tax_CP8D_2013>,
                &NewDataProcessorOf<TDP_Tax_CP8D_2016>,
                &NewDataProcessorOf<TDP_Tax_CP8D_2019>,
                &NewDataProcessorOf<TDP_Tax_CP8D_2020>,
                &NewDataProcessorOf<TDP_Tax_CP8D_2022>,
                &NewDataProcessorOf<TDP_PayrollTrans_Opening_MY2009>,
                &NewDataProcessorOf<TDP_PayrollTrans_Opening_MY2009>,
                &NewDataProcessorOf<TDP_PayrollTrans_Opening_MY2009>,
                &NewDataProcessorOf<TDP_PayrollTrans_Opening_MY2009>,
                &NewDataProcessorOf<TDP_PayrollTrans_Opening_MY2009>,
                &NewDataProcessorOf<TDP_PayrollTrans_Opening_MY2009>,
                &NewDataProcessorOf<TDP_PayrollTrans_Opening_MY2009>,
                &NewDataProcessorOf<TDP_Tax_BorangEC_2009>,
                &NewDataProcessorOf<TDP_Tax_BorangEC_2016>,
                &NewDataProcessorOf<TDP_Tax_BorangEC_2019>,
                &NewDataProcessorOf<TDP_Tax_BorangEC_2020>,
                &NewDataProcessorOf<TDP_Tax_BorangEC_2021>,
                &NewDataProcessorOf<TDP_Tax_BorangEC_2022>,
                &NewDataProcessorOf<TDP_Zakat>,
                &NewDataProcessorOf<TDP_HRDF>,
                &NewDataProcessorOf<TDP_PendingPayrollListing>,
                &NewDataProcessorOf<TDP_PendingPayrollListing_Wages>,
                &NewDataProcessorOf<TDP_PendingPayrollListing_Allowance>,
                &NewDataProcessorOf<TDP_PendingPayrollListing_Overtime>,
                &NewDataProcessorOf<TDP_PendingPayrollListing_Commission>,
                &NewDataProcessorOf<TDP_PendingPayrollListing_Claim>,
                &NewDataProcessorOf<TDP_PendingPayrollListing_PaidLeave>,
                &NewDataProcessorOf<TDP_PendingPayrollListing_Director>,
                &NewDataProcessorOf<TDP_PendingPayrollListing_Bonus>,
                &NewDataProcessorOf<TDP_PendingPayrollListing_AdvancePaid>,
                &NewDataProcessorOf<TDP_PendingPayrollListing_Compensation>,
                &NewDataProcessorOf<TDP_PendingPayrollListing_Loan>,
                &NewDataProcessorOf<TDP_PendingPayrollListing_Deduction>,
                &NewDataProcessorOf<TDP_PendingPayrollListing_CP38>,
                &NewDataProcessorOf<TDP_PendingPayrollListing_UnpaidLeave>,
                &NewDataProcessorOf<TDP_PendingPayrollListing_AdvanceDeduct>,
                &NewDataProcessorOf<TDP_PendingPayrollListing_TaxBenefit>,
                &NewDataProcessorOf<TDP_PendingPayrollListing_TaxDeduction>,
                &NewDataProcessorOf<TDP_Tax_eData_Praisi_2016>,
                &NewDataProcessorOf<TDP_Tax_eData_Praisi_2017>,
                &NewDataProcessorOf<TDP_Tax_eData_Praisi_2019>,
                &NewDataProcessorOf<TDP_Tax_eData_Praisi_2020>,
                &NewDataProcessorOf<TDP_Tax_eData_Praisi_2021>,
                &NewDataProcessorOf<TDP_Tax_eData_Praisi_2022>,
                &NewDataProcessorOf<TDP_Payroll_Accounting_MY>,
                &NewDataProcessorOf<TDP_Payroll_Yearly_All_PITypes>,
                &NewDataProcessorOf<TDP_EIS>,
                &NewDataProcessorOf<TDP_EIS_Borang1>,
                &NewDataProcessorOf<TDP_EIS_Borang2>,
                &NewDataProcessorOf<TDP_EIS_Lampiran1>,
                &NewDataProcessorOf<TDP_Tax_LampiranB_2019>,
                &NewDataProcessorOf<TDP_Tax_Lampiran2>,
                &NewDataProcessorOf<TDP_TabungHaji>,
                &NewDataProcessorOf<TDP_PTPTN>,
                &NewDataProcessorOf<TDP_Tax_CP21_2015>,
                &NewDataProcessorOf<TDP_PayrollSummary2>,
                &NewDataProcessorOf<TDP_PayrollSummary2_Wages>,
                &NewDataProcessorOf<TDP_PayrollSummary2_Allowance>,
                &NewDataProcessorOf<TDP_PayrollSummary2_Overtime>,
                &NewDataProcessorOf<TDP_PayrollSummary2_Commission>,
                &NewDataProcessorOf<TDP_PayrollSummary2_Claim>,
                &NewDataProcessorOf<TDP_PayrollSummary2_PaidLeave>,
                &NewDataProcessorOf<TDP_PayrollSummary2_Deduction>,
                &NewDataProcessorOf<TDP_PayrollSummary2_UnpaidLeave>,
                &NewDataProcessorOf<TDP_PayrollSummary2_TaxBenefit>,
                &NewDataProcessorOf<TDP_PayrollSummary2_TaxDeduction>,
                &NewDataProcessorOf<TDP_PayrollSummary2_Contribution>,
                &NewDataProcessorOf<TDP_WorkUnitSummary>,
                &NewDataProcessorOf<TDP_WorkUnitSummary_Wages>,
                &NewDataProcessorOf<TDP_WorkUnitSummary_Allowance>,
                &NewDataProcessorOf<TDP_WorkUnitSummary_Overtime>,
                &NewDataProcessorOf<TDP_WorkUnitSummary_Commission>,
                &NewDataProcessorOf<TDP_WorkUnitSummary_Deduction>,
                &NewDataProcessorOf<TDP_Tax_EADtl_2021>,
                &NewDataProcessorOf<TDP_Tax_EADtl_2022>,
            });
    },
    [] { TDataProcessorCatalog::UnRegister(kPayrollDPKeys); });
} // namespace

// What the package serves, for the test that holds the program's list to it.
TESSALY_EXPORT_C void PayrollDPKeys(std::vector<QString>& keys)
{
    keys.clear();
    for (const auto& k : kPayrollDPKeys)
        if (TDataProcessorCatalog::Contains(k))
            keys.push_back(k);
}
