#pragma once
// The report setups of the payroll: which parameter form, data form, data
// processor and report group belong together, one class function a report.
// The screens and commands call them by name and hand the setup to the
// report service; every call makes a new setup.

#include <vector>

#include "Report.Setup.h"

struct TPayrollReportSetupRow {
    const char* Name;
    const char* ParamForm;
    const char* DataForm;
    const char* DataProcessor;
    const char* ReportGroup;
    const char* Users; // G government forms, U report screens, P processing screens, C commands
    // What Batch Export splits the report by: a file per employee, or (an
    // empty text) the whole report in one file, as a return of the month is.
    const char* SplitField = "Employee";
};

class TSetup_Payroll {
public:
    // Every setup, in the order of the class functions below.
    static const std::vector<TPayrollReportSetupRow>& ReportSetups();
    // The setup of a row by its function name; raises EKeyNotFound.
    static IReportSetupPtr NewReport(const QString& name);

    static IReportSetupPtr NewReport_EIS_Borang2();
    static IReportSetupPtr NewReport_EIS_Lampiran1();
    static IReportSetupPtr NewReport_EPF_BorangA();
    static IReportSetupPtr NewReport_HRDF();
    static IReportSetupPtr NewReport_Payroll_Cheque();
    static IReportSetupPtr NewReport_Payroll_Coinage();
    static IReportSetupPtr NewReport_Payroll_ContribInfo();
    static IReportSetupPtr NewReport_Payroll_Credit();
    static IReportSetupPtr NewReport_Payroll_CreditBank();
    static IReportSetupPtr NewReport_PendingPayrollListing();
    static IReportSetupPtr NewReport_Payroll_PaySlip();
    static IReportSetupPtr NewReport_Payroll_Summary();
    static IReportSetupPtr NewReport_WorkUnit_Summary();
    static IReportSetupPtr NewReport_Payroll_Yearly();
    static IReportSetupPtr NewReport_Payroll_Yearly_Individual();
    static IReportSetupPtr NewReport_PTPTN();
    static IReportSetupPtr NewReport_SOCSO_Borang2();
    static IReportSetupPtr NewReport_SOCSO_Borang3();
    static IReportSetupPtr NewReport_SOCSO_Borang8A();
    static IReportSetupPtr NewReport_SOCSO_EIS_Contrib();
    static IReportSetupPtr NewReport_TabungHaji();
    static IReportSetupPtr NewReport_Tax_BorangCP39();
    static IReportSetupPtr NewReport_Tax_BorangCP39A();
    static IReportSetupPtr NewReport_Tax_BorangEA();
    static IReportSetupPtr NewReport_Tax_BorangEA_2005();
    static IReportSetupPtr NewReport_Tax_BorangEA_2008();
    static IReportSetupPtr NewReport_Tax_BorangEA_2016();
    static IReportSetupPtr NewReport_Tax_BorangEA_2019();
    static IReportSetupPtr NewReport_Tax_BorangEA_2020();
    static IReportSetupPtr NewReport_Tax_BorangEA_2021();
    static IReportSetupPtr NewReport_Tax_BorangEA_2022();
    static IReportSetupPtr NewReport_Tax_BorangEC_2009();
    static IReportSetupPtr NewReport_Tax_BorangEC_2016();
    static IReportSetupPtr NewReport_Tax_BorangEC_2019();
    static IReportSetupPtr NewReport_Tax_BorangEC_2020();
    static IReportSetupPtr NewReport_Tax_BorangEC_2021();
    static IReportSetupPtr NewReport_Tax_BorangEC_2022();
    static IReportSetupPtr NewReport_Tax_CP21();
    static IReportSetupPtr NewReport_Tax_CP22();
    static IReportSetupPtr NewReport_Tax_CP22A();
    static IReportSetupPtr NewReport_Tax_CP22B();
    static IReportSetupPtr NewReport_Tax_CP8();
    static IReportSetupPtr NewReport_Tax_CP8D();
    static IReportSetupPtr NewReport_Tax_CP8D_2013();
    static IReportSetupPtr NewReport_Tax_CP8D_2016();
    static IReportSetupPtr NewReport_Tax_CP8D_2019();
    static IReportSetupPtr NewReport_Tax_CP8D_2020();
    static IReportSetupPtr NewReport_Tax_CP8D_2022();
    static IReportSetupPtr NewReport_Tax_EADtl_2021();
    static IReportSetupPtr NewReport_Tax_EADtl_2022();
    static IReportSetupPtr NewReport_Tax_eData_Praisi_2016();
    static IReportSetupPtr NewReport_Tax_eData_Praisi_2017();
    static IReportSetupPtr NewReport_Tax_eData_Praisi_2019();
    static IReportSetupPtr NewReport_Tax_eData_Praisi_2020();
    static IReportSetupPtr NewReport_Tax_eData_Praisi_2021();
    static IReportSetupPtr NewReport_Tax_eData_Praisi_2022();
    static IReportSetupPtr NewReport_Tax_Lampiran2();
    static IReportSetupPtr NewReport_Tax_LampiranB();
    static IReportSetupPtr NewReport_Tax_PCB2();
    static IReportSetupPtr NewReport_Zakat();
    static IReportSetupPtr NewReport_YearlyAdvanceDeduct();
    static IReportSetupPtr NewReport_YearlyAdvancePaid();
    static IReportSetupPtr NewReport_YearlyAllowance();
    static IReportSetupPtr NewReport_YearlyBonus();
    static IReportSetupPtr NewReport_YearlyClaim();
    static IReportSetupPtr NewReport_YearlyCommission();
    static IReportSetupPtr NewReport_YearlyCompensation();
    static IReportSetupPtr NewReport_YearlyCP38();
    static IReportSetupPtr NewReport_YearlyDeduction();
    static IReportSetupPtr NewReport_YearlyDirector();
    static IReportSetupPtr NewReport_YearlyLoan();
    static IReportSetupPtr NewReport_YearlyOvertime();
    static IReportSetupPtr NewReport_YearlyPaidLeave();
    static IReportSetupPtr NewReport_YearlyTaxBenefit();
    static IReportSetupPtr NewReport_YearlyTaxDeduction();
    static IReportSetupPtr NewReport_YearlyUnpaidLeave();
    static IReportSetupPtr NewReport_YearlyWages();
};
