/*
 * Keeps one table of payroll report setups and turns a row of it into a setup object on request.
 * Each NewReport_ function passes its own name as text to NewReport, which walks the rows from
 * ReportSetups, builds a setup from the first row with that name and then gives it the row's split
 * field. The table is the only state here; it is filled on first use and not changed afterwards,
 * so the functions can be called in any order. The name is the one link between function and row,
 * and the compiler does not check it.
 */
#include "Payroll.Trans.Setup.h"

#include "Errors.h"
#include "Payroll.Report.Groups.h"

namespace {
// The returns of a month or year: one document, not a file per employee.
constexpr const char* kWholeReport = "";
// A notice of the employee records themselves: a file per record's code.
constexpr const char* kByEmployeeRecord = "Code";
} // namespace

// Hands out the table itself by const reference, so a caller can walk it without a copy but cannot
// add a row at run time. A new report needs three things that agree: a row here, a declaration in
// the class and a function further down whose text equals the row's Name.
const std::vector<TPayrollReportSetupRow>& TSetup_Payroll::ReportSetups()
{
    // Built once, on the first call, even if two threads arrive together. The fields are plain
    // texts matched by position, so two of them swapped in a row still compile. A row that stops
    // after Users takes the struct's default split field: NewReport_Payroll_Cheque ends at "U, C"
    // and so splits by Employee, while NewReport_HRDF goes on to kWholeReport. A new return of the
    // month whose last field is forgotten would therefore come out as a file per employee.
    static const std::vector<TPayrollReportSetupRow> rows {
        { "NewReport_EIS_Borang2", "EIS.Borang2.PF", "", "EIS.Borang2.DP", rg_EIS_Borang2, "C", kWholeReport },
        { "NewReport_EIS_Lampiran1", "EIS.Lampiran1.PF", "EIS.Lampiran1.DF", "EIS.Lampiran1.DP", rg_EIS_Lampiran1, "P, C", kWholeReport },
        { "NewReport_EPF_BorangA", "EPF.BorangA.PF", "EPF.BorangA.DF", "EPF.BorangA.DP", rg_EPF_BorangA, "P, C", kWholeReport },
        { "NewReport_HRDF", "Payroll.HRDF.PF", "Payroll.HRDF.DF", "Payroll.HRDF.DP", rg_HRDF, "G, P, C", kWholeReport },
        { "NewReport_Payroll_Cheque", "Payroll.Cheque.PF", "Payroll.Cheque.DF", "Payroll.Cheque.DP", "{4A967ECD-EFB6-403E-8FC7-DB0F80B9349C}", "U, C" },
        { "NewReport_Payroll_Coinage", "Payroll.Coinage.PF", "Payroll.Coinage.DF", "Payroll.Coinage.DP", "{6F077690-3AB0-4639-9955-298C41DB70A3}", "U, C" },
        { "NewReport_Payroll_ContribInfo", "Payroll.Contrib.Info.PF", "Payroll.Contrib.Info.DF", "Payroll.Contrib.Info.DP", "{EA551FC2-3C36-49E7-B9CE-615428261BC0}", "C" },
        { "NewReport_Payroll_Credit", "", "Payroll.CreditBank.DF", "Payroll.CreditBank.DP", "{1E34E8E3-6328-496E-B0CD-549C5250439D}", "U" },
        { "NewReport_Payroll_CreditBank", "Payroll.CreditBank.PF", "Payroll.CreditBank.DF", "Payroll.CreditBank.DP", "{1E34E8E3-6328-496E-B0CD-549C5250439D}", "C" },
        { "NewReport_PendingPayrollListing", "PendingPayrollListing.PF", "", "", "", "C" },
        { "NewReport_Payroll_PaySlip", "Payroll.Payslip.PF", "Payroll.Payslip.DF", "Payroll.Payslip.DP", rg_Payroll_PaySlip, "P, C" },
        { "NewReport_Payroll_Summary", "Payroll.Summary.PF", "", "", "", "P, C" },
        { "NewReport_WorkUnit_Summary", "WorkUnit.Summary.PF", "", "", "", "C" },
        { "NewReport_Payroll_Yearly", "Payroll.Yearly.PF", "", "", "", "P, C" },
        { "NewReport_Payroll_Yearly_Individual", "Payroll.Yearly.Individual.PF", "Payroll.Yearly.Individual.DF", "Payroll.Yearly.Individual.DP", "{417A5680-0910-4BA0-891A-903076845391}", "P, C" },
        { "NewReport_PTPTN", "Payroll.PTPTN.PF", "Payroll.PTPTN.DF", "Payroll.PTPTN.DP", rg_PTPTN, "C", kWholeReport },
        { "NewReport_SOCSO_Borang2", "SOCSO.Borang2.PF", "SOCSO.Borang2.DF", "SOCSO.Borang2.DP", rg_SOCSO_Borang2, "C", kWholeReport },
        { "NewReport_SOCSO_Borang3", "SOCSO.Borang3.PF", "SOCSO.Borang3.DF", "SOCSO.Borang3.DP", rg_SOCSO_Borang3, "C", kWholeReport },
        { "NewReport_SOCSO_Borang8A", "SOCSO.Borang8A.PF", "SOCSO.Borang8A.DF", "SOCSO.Borang8A.DP", rg_SOCSO_Borang8A, "P, C", kWholeReport },
        { "NewReport_SOCSO_EIS_Contrib", "SOCSO.EIS.Contrib.PF", "SOCSO.EIS.Contrib.DF", "SOCSO.EIS.Contrib.DP", rg_SOCSO_EIS_Contrib, "P, C", kWholeReport },
        { "NewReport_TabungHaji", "Payroll.TabungHaji.PF", "Payroll.TabungHaji.DF", "Payroll.TabungHaji.DP", rg_TabungHaji, "C", kWholeReport },
        { "NewReport_Tax_BorangCP39", "Tax.BorangCP39.PF", "Tax.BorangCP39.DF", "", rg_Tax_BorangCP39, "P, C", kWholeReport },
        { "NewReport_Tax_BorangCP39A", "Tax.BorangCP39A.PF", "Tax.BorangCP39A.DF", "", rg_Tax_BorangCP39A, "C", kWholeReport },
        { "NewReport_Tax_BorangEA", "Tax.BorangEA.PF", "Tax.BorangEA.DF", "Tax.BorangEA.2005.DP", rg_Tax_BorangEA_2005, "P, C" },
        { "NewReport_Tax_BorangEA_2005", "Tax.BorangEA.PF", "Tax.BorangEA.DF", "Tax.BorangEA.2005.DP", rg_Tax_BorangEA_2005, "G" },
        { "NewReport_Tax_BorangEA_2008", "Tax.BorangEA.PF", "Tax.BorangEA.DF", "Tax.BorangEA.2008.DP", rg_Tax_BorangEA_2008, "G" },
        { "NewReport_Tax_BorangEA_2016", "Tax.BorangEA.PF", "Tax.BorangEA.DF", "Tax.BorangEA.2016.DP", rg_Tax_BorangEA_2016, "G" },
        { "NewReport_Tax_BorangEA_2019", "Tax.BorangEA.PF", "Tax.BorangEA.DF", "Tax.BorangEA.2019.DP", rg_Tax_BorangEA_2016, "G" },
        { "NewReport_Tax_BorangEA_2020", "Tax.BorangEA.PF", "Tax.BorangEA.DF", "Tax.BorangEA.2020.DP", rg_Tax_BorangEA_2016, "G" },
        { "NewReport_Tax_BorangEA_2021", "Tax.BorangEA.PF", "Tax.BorangEA.DF", "Tax.BorangEA.2021.DP", rg_Tax_BorangEA_2021, "G" },
        { "NewReport_Tax_BorangEA_2022", "Tax.BorangEA.PF", "Tax.BorangEA.DF", "Tax.BorangEA.2022.DP", rg_Tax_BorangEA_2021, "G" },
        { "NewReport_Tax_BorangEC_2009", "Tax.BorangEC.PF", "Tax.BorangEC.DF", "Tax.BorangEC.2009.DP", rg_Tax_BorangEC_2009, "G, C" },
        { "NewReport_Tax_BorangEC_2016", "Tax.BorangEC.PF", "Tax.BorangEC.DF", "Tax.BorangEC.2016.DP", rg_Tax_BorangEC_2016, "G" },
        { "NewReport_Tax_BorangEC_2019", "Tax.BorangEC.PF", "Tax.BorangEC.DF", "Tax.BorangEC.2019.DP", rg_Tax_BorangEC_2016, "G" },
        { "NewReport_Tax_BorangEC_2020", "Tax.BorangEC.PF", "Tax.BorangEC.DF", "Tax.BorangEC.2020.DP", rg_Tax_BorangEC_2016, "G" },
        { "NewReport_Tax_BorangEC_2021", "Tax.BorangEC.PF", "Tax.BorangEC.DF", "Tax.BorangEC.2021.DP", rg_Tax_BorangEC_2021, "G" },
        { "NewReport_Tax_BorangEC_2022", "Tax.BorangEC.PF", "Tax.BorangEC.DF", "Tax.BorangEC.2022.DP", rg_Tax_BorangEC_2021, "G" },
        { "NewReport_Tax_CP21", "Tax.CP21.PF", "Tax.CP21.2015.DF", "Tax.CP21.2015.DP", rg_Tax_CP21, "C" },
        { "NewReport_Tax_CP22", "Tax.CP22.PF", "Tax.CP22.DF", "Tax.CP22.DP", rg_Tax_CP22, "C", kByEmployeeRecord },
        { "NewReport_Tax_CP22A", "Tax.CP22A.PF", "Tax.CP22A.DF", "Tax.CP22A.DP", rg_Tax_CP22A, "C" },
        { "NewReport_Tax_CP22B", "Tax.CP22B.PF", "Tax.CP22B.DF", "Tax.CP22B.DP", rg_Tax_CP22B, "C" },
        { "NewReport_Tax_CP8", "Tax.CP8.PF", "Tax.CP8.DF", "Tax.CP8.DP", rg_Tax_CP8, "C", kWholeReport },
        { "NewReport_Tax_CP8D", "Tax.CP8D.PF", "Tax.CP8D.DF", "Tax.CP8D.DP", rg_Tax_CP8D_2013, "G, C", kWholeReport },
        { "NewReport_Tax_CP8D_2013", "Tax.CP8D.PF", "Tax.CP8D.DF", "Tax.CP8D.2013.DP", rg_Tax_CP8D_2013, "G", kWholeReport },
        { "NewReport_Tax_CP8D_2016", "Tax.CP8D.PF", "Tax.CP8D.2016.DF", "Tax.CP8D.2016.DP", rg_Tax_CP8D_2016, "G", kWholeReport },
        { "NewReport_Tax_CP8D_2019", "Tax.CP8D.PF", "Tax.CP8D.2016.DF", "Tax.CP8D.2019.DP", rg_Tax_CP8D_2016, "G", kWholeReport },
        { "NewReport_Tax_CP8D_2020", "Tax.CP8D.PF", "Tax.CP8D.2016.DF", "Tax.CP8D.2020.DP", rg_Tax_CP8D_2016, "G", kWholeReport },
        { "NewReport_Tax_CP8D_2022", "Tax.CP8D.PF", "Tax.CP8D.2022.DF", "Tax.CP8D.2022.DP", rg_Tax_CP8D_2022, "G", kWholeReport },
        { "NewReport_Tax_EADtl_2021", "", "Tax.EADtl.DF", "Tax.EADtl.2021.DP", rg_Tax_EADtl_2021, "G" },
        { "NewReport_Tax_EADtl_2022", "", "Tax.EADtl.DF", "Tax.EADtl.2022.DP", rg_Tax_EADtl_2021, "G" },
        { "NewReport_Tax_eData_Praisi_2016", "Tax.eData.Praisi.PF", "Tax.eData.Praisi.2016.DF", "Tax.eData.Praisi.2016.DP", rg_Tax_eData_Praisi_2016, "G, C", kWholeReport },
        { "NewReport_Tax_eData_Praisi_2017", "Tax.eData.Praisi.PF", "Tax.eData.Praisi.2017.DF", "Tax.eData.Praisi.2017.DP", rg_Tax_eData_Praisi_2017, "G", kWholeReport },
        { "NewReport_Tax_eData_Praisi_2019", "Tax.eData.Praisi.PF", "Tax.eData.Praisi.2017.DF", "Tax.eData.Praisi.2019.DP", rg_Tax_eData_Praisi_2017, "G", kWholeReport },
        { "NewReport_Tax_eData_Praisi_2020", "Tax.eData.Praisi.PF", "Tax.eData.Praisi.2017.DF", "Tax.eData.Praisi.2020.DP", rg_Tax_eData_Praisi_2017, "G", kWholeReport },
        { "NewReport_Tax_eData_Praisi_2021", "Tax.eData.Praisi.PF", "Tax.eData.Praisi.2021.DF", "Tax.eData.Praisi.2021.DP", rg_Tax_eData_Praisi_2021, "G", kWholeReport },
        { "NewReport_Tax_eData_Praisi_2022", "Tax.eData.Praisi.PF", "Tax.eData.Praisi.2021.DF", "Tax.eData.Praisi.2022.DP", rg_Tax_eData_Praisi_2021, "G", kWholeReport },
        { "NewReport_Tax_Lampiran2", "Tax.Lampiran2.PF", "Tax.Lampiran2.DF", "Tax.Lampiran2.DP", rg_Tax_Lampiran2, "C", kWholeReport },
        { "NewReport_Tax_LampiranB", "Tax.LampiranB.PF", "Tax.LampiranB.2019.DF", "Tax.LampiranB.2019.DP", rg_Tax_LampiranB, "C", kWholeReport },
        { "NewReport_Tax_PCB2", "Tax.PCB2.PF", "Tax.PCB2.DF", "", rg_Tax_PCB2, "C" },
        { "NewReport_Zakat", "Payroll.Zakat.PF", "Payroll.Zakat.DF", "Payroll.Zakat.DP", rg_Zakat, "C", kWholeReport },
        { "NewReport_YearlyAdvanceDeduct", "", "Payroll.Trans.Yearly.AdvanceDeduct.DF", "PT.Yearly.AdvanceDeduct.DP", rg_YearlyAdvanceDeduct, "P" },
        { "NewReport_YearlyAdvancePaid", "", "Payroll.Trans.Yearly.AdvancePaid.DF", "PT.Yearly.AdvancePaid.DP", rg_YearlyAdvancePaid, "P" },
        { "NewReport_YearlyAllowance", "", "Payroll.Trans.Yearly.Allowance.DF", "PT.Yearly.Allowance.DP", rg_YearlyAllowance, "P" },
        { "NewReport_YearlyBonus", "", "Payroll.Trans.Yearly.Bonus.DF", "PT.Yearly.Bonus.DP", rg_YearlyBonus, "P" },
        { "NewReport_YearlyClaim", "", "Payroll.Trans.Yearly.Claim.DF", "PT.Yearly.Claim.DP", rg_YearlyClaim, "P" },
        { "NewReport_YearlyCommission", "", "Payroll.Trans.Yearly.Commission.DF", "PT.Yearly.Commission.DP", rg_YearlyCommission, "P" },
        { "NewReport_YearlyCompensation", "", "Payroll.Trans.Yearly.Compensation.DF", "PT.Yearly.Compensation.DP", rg_YearlyCompensation, "P" },
        { "NewReport_YearlyCP38", "", "Payroll.Trans.Yearly.CP38.DF", "PT.Yearly.CP38.DP", rg_YearlyCP38, "P" },
        { "NewReport_YearlyDeduction", "", "Payroll.Trans.Yearly.Deduction.DF", "PT.Yearly.Deduction.DP", rg_YearlyDeduction, "P" },
        { "NewReport_YearlyDirector", "", "Payroll.Trans.Yearly.Director.DF", "PT.Yearly.Director.DP", rg_YearlyDirector, "P" },
        { "NewReport_YearlyLoan", "", "Payroll.Trans.Yearly.Loan.DF", "PT.Yearly.Loan.DP", rg_YearlyLoan, "P" },
        { "NewReport_YearlyOvertime", "", "Payroll.Trans.Yearly.Overtime.DF", "PT.Yearly.Overtime.DP", rg_YearlyOvertime, "P" },
        { "NewReport_YearlyPaidLeave", "", "Payroll.Trans.Yearly.PaidLeave.DF", "PT.Yearly.PaidLeave.DP", rg_YearlyPaidLeave, "P" },
        { "NewReport_YearlyTaxBenefit", "", "Payroll.Trans.Yearly.TaxBenefit.DF", "PT.Yearly.TaxBenefit.DP", rg_YearlyTaxBenefit, "P" },
        { "NewReport_YearlyTaxDeduction", "", "Payroll.Trans.Yearly.TaxDeduction.DF", "PT.Yearly.TaxDeduction.DP", rg_YearlyTaxDeduction, "P" },
        { "NewReport_YearlyUnpaidLeave", "", "Payroll.Trans.Yearly.UnpaidLeave.DF", "PT.Yearly.UnpaidLeave.DP", rg_YearlyUnpaidLeave, "P" },
        { "NewReport_YearlyWages", "", "Payroll.Trans.Yearly.Wages.DF", "PT.Yearly.Wages.DP", rg_YearlyWages, "P" },
    };
    // The static outlives the call, so the reference stays good until the program shuts down.
    return rows;
}

// Matches the whole name, case included: "newreport_hrdf" finds nothing, and neither does an empty
// name. The row's Users are not looked at, so a setup listed for commands only is given to any
// caller that names it.
IReportSetupPtr TSetup_Payroll::NewReport(const QString& name)
{
    // The first match ends the search, so a second row with the same Name would never be reached
    // from here. The rows are taken by reference, which saves copying seven pointers a step.
    for (const auto& r : ReportSetups())
        if (name == QLatin1String(r.Name)) {
            // All four arguments have the same type, so their order matters and the compiler will
            // not catch a mix-up: parameter form, data form, processor, group. For
            // "NewReport_Tax_CP8D_2019" they are Tax.CP8D.PF, Tax.CP8D.2016.DF, Tax.CP8D.2019.DP
            // and rg_Tax_CP8D_2016. Nothing here checks that a form or processor of that name
            // exists.
            const IReportSetupPtr setup =
                TReportSetup::New(QLatin1String(r.ParamForm), QLatin1String(r.DataForm), QLatin1String(r.DataProcessor), QLatin1String(r.ReportGroup));
            // The split field is not among the arguments of New above, so it is set before the
            // setup leaves this function. Without this step the row's choice, be it the default
            // Employee, Code or kWholeReport, would not reach the setup.
            setup->SetSplitField(QLatin1String(r.SplitField));
            return setup;
        }
    // Reached only when no row matched. A miss is thrown rather than returned as an empty pointer,
    // and the message carries the name asked for, which is what shows a mistyped text in one of
    // the functions below.
    throw EKeyNotFound(QStringLiteral("No report setup %1").arg(name));
}

// This function and those below give each row a name the compiler knows, so a caller that
// misspells one fails to build, where a wrong text given to NewReport fails only at run time. The
// text inside each call must equal the row's Name letter for letter. The functions stand in the
// order of the rows, which makes a missing one easy to find.
IReportSetupPtr TSetup_Payroll::NewReport_EIS_Borang2() { return NewReport(QStringLiteral("NewReport_EIS_Borang2")); }
IReportSetupPtr TSetup_Payroll::NewReport_EIS_Lampiran1() { return NewReport(QStringLiteral("NewReport_EIS_Lampiran1")); }
IReportSetupPtr TSetup_Payroll::NewReport_EPF_BorangA() { return NewReport(QStringLiteral("NewReport_EPF_BorangA")); }
// The row lists government forms, processing screens and commands together, so an edit to it
// changes the report for all three.
IReportSetupPtr TSetup_Payroll::NewReport_HRDF() { return NewReport(QStringLiteral("NewReport_HRDF")); }
// The report group of this row is a GUID written out in the table, not an rg_ constant, so a
// change to the constants does not touch it. The same holds for Coinage, ContribInfo, Credit,
// CreditBank and Yearly_Individual.
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_Cheque() { return NewReport(QStringLiteral("NewReport_Payroll_Cheque")); }
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_Coinage() { return NewReport(QStringLiteral("NewReport_Payroll_Coinage")); }
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_ContribInfo() { return NewReport(QStringLiteral("NewReport_Payroll_ContribInfo")); }
// Uses the data form, processor and report group of NewReport_Payroll_CreditBank. The group's GUID
// is written out in both rows, so it has to be changed in both to keep the two reports on the same
// group.
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_Credit() { return NewReport(QStringLiteral("NewReport_Payroll_Credit")); }
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_CreditBank() { return NewReport(QStringLiteral("NewReport_Payroll_CreditBank")); }
IReportSetupPtr TSetup_Payroll::NewReport_PendingPayrollListing() { return NewReport(QStringLiteral("NewReport_PendingPayrollListing")); }
// Splits by Employee through the default. The screen tests run this setup for a PRKey, write a
// remark through its data form and also create Payroll.Payslip.PF by name, so renaming a form in
// the row affects them too.
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_PaySlip() { return NewReport(QStringLiteral("NewReport_Payroll_PaySlip")); }
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_Summary() { return NewReport(QStringLiteral("NewReport_Payroll_Summary")); }
IReportSetupPtr TSetup_Payroll::NewReport_WorkUnit_Summary() { return NewReport(QStringLiteral("NewReport_WorkUnit_Summary")); }
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_Yearly() { return NewReport(QStringLiteral("NewReport_Payroll_Yearly")); }
// A row of its own, not a variation worked out from NewReport_Payroll_Yearly: it has the separate
// parameter form Payroll.Yearly.Individual.PF, and a change to one row leaves the other as it was.
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_Yearly_Individual() { return NewReport(QStringLiteral("NewReport_Payroll_Yearly_Individual")); }
IReportSetupPtr TSetup_Payroll::NewReport_PTPTN() { return NewReport(QStringLiteral("NewReport_PTPTN")); }
// The four SOCSO rows, from here to SOCSO_EIS_Contrib, each have their own forms, processor and
// group, and all of them use kWholeReport.
IReportSetupPtr TSetup_Payroll::NewReport_SOCSO_Borang2() { return NewReport(QStringLiteral("NewReport_SOCSO_Borang2")); }
IReportSetupPtr TSetup_Payroll::NewReport_SOCSO_Borang3() { return NewReport(QStringLiteral("NewReport_SOCSO_Borang3")); }
IReportSetupPtr TSetup_Payroll::NewReport_SOCSO_Borang8A() { return NewReport(QStringLiteral("NewReport_SOCSO_Borang8A")); }
IReportSetupPtr TSetup_Payroll::NewReport_SOCSO_EIS_Contrib() { return NewReport(QStringLiteral("NewReport_SOCSO_EIS_Contrib")); }
IReportSetupPtr TSetup_Payroll::NewReport_TabungHaji() { return NewReport(QStringLiteral("NewReport_TabungHaji")); }
// Shares neither form nor group with NewReport_Tax_BorangCP39A in spite of the near names, so a
// change meant for both has to be made in two rows.
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangCP39() { return NewReport(QStringLiteral("NewReport_Tax_BorangCP39")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangCP39A() { return NewReport(QStringLiteral("NewReport_Tax_BorangCP39A")); }
// The name has no year, but the row is fixed to Tax.BorangEA.2005.DP and rg_Tax_BorangEA_2005. The
// setup thus has the same parts as NewReport_Tax_BorangEA_2005 and does not follow the newest
// year; a caller that needs another year calls the function of that year.
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEA() { return NewReport(QStringLiteral("NewReport_Tax_BorangEA")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEA_2005() { return NewReport(QStringLiteral("NewReport_Tax_BorangEA_2005")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEA_2008() { return NewReport(QStringLiteral("NewReport_Tax_BorangEA_2008")); }
// The BorangEA rows share one parameter form and one data form; the year changes only the
// processor and, at times, the group. The group rg_Tax_BorangEA_2016 serves 2016, 2019 and 2020.
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEA_2016() { return NewReport(QStringLiteral("NewReport_Tax_BorangEA_2016")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEA_2019() { return NewReport(QStringLiteral("NewReport_Tax_BorangEA_2019")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEA_2020() { return NewReport(QStringLiteral("NewReport_Tax_BorangEA_2020")); }
// A new group starts here, rg_Tax_BorangEA_2021, and 2022 uses it too, with a processor of its
// own.
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEA_2021() { return NewReport(QStringLiteral("NewReport_Tax_BorangEA_2021")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEA_2022() { return NewReport(QStringLiteral("NewReport_Tax_BorangEA_2022")); }
// The one BorangEC row listed for commands as well as government forms; the later years are listed
// for government forms only.
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEC_2009() { return NewReport(QStringLiteral("NewReport_Tax_BorangEC_2009")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEC_2016() { return NewReport(QStringLiteral("NewReport_Tax_BorangEC_2016")); }
// The processor is that of 2019 but the group is still rg_Tax_BorangEC_2016, so a change to that
// group reaches 2016, 2019 and 2020 together.
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEC_2019() { return NewReport(QStringLiteral("NewReport_Tax_BorangEC_2019")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEC_2020() { return NewReport(QStringLiteral("NewReport_Tax_BorangEC_2020")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEC_2021() { return NewReport(QStringLiteral("NewReport_Tax_BorangEC_2021")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEC_2022() { return NewReport(QStringLiteral("NewReport_Tax_BorangEC_2022")); }
// The row points to the 2015 data form and processor, though neither this name nor the group's
// carries a year.
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP21() { return NewReport(QStringLiteral("NewReport_Tax_CP21")); }
// The only row split by Code. If the last field were dropped from it, the setup would quietly fall
// back to Employee.
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP22() { return NewReport(QStringLiteral("NewReport_Tax_CP22")); }
// Unlike NewReport_Tax_CP22, this row and that of CP22B leave the split field at Employee.
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP22A() { return NewReport(QStringLiteral("NewReport_Tax_CP22A")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP22B() { return NewReport(QStringLiteral("NewReport_Tax_CP22B")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP8() { return NewReport(QStringLiteral("NewReport_Tax_CP8")); }
// Not a double of a dated row, as BorangEA is: it shares the data form and group of
// NewReport_Tax_CP8D_2013 but has its own processor, Tax.CP8D.DP.
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP8D() { return NewReport(QStringLiteral("NewReport_Tax_CP8D")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP8D_2013() { return NewReport(QStringLiteral("NewReport_Tax_CP8D_2013")); }
// Here the data form changes with the year as well. Tax.CP8D.2016.DF and rg_Tax_CP8D_2016 serve
// 2016, 2019 and 2020, each with its own processor.
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP8D_2016() { return NewReport(QStringLiteral("NewReport_Tax_CP8D_2016")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP8D_2019() { return NewReport(QStringLiteral("NewReport_Tax_CP8D_2019")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP8D_2020() { return NewReport(QStringLiteral("NewReport_Tax_CP8D_2020")); }
// Data form, processor and group all move to 2022 together, so nothing but the parameter form is
// shared with the earlier years.
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP8D_2022() { return NewReport(QStringLiteral("NewReport_Tax_CP8D_2022")); }
// This row and that of 2022 differ only in name and processor. Both split by Employee, where the
// CP8D rows above keep the whole report in one file.
IReportSetupPtr TSetup_Payroll::NewReport_Tax_EADtl_2021() { return NewReport(QStringLiteral("NewReport_Tax_EADtl_2021")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_EADtl_2022() { return NewReport(QStringLiteral("NewReport_Tax_EADtl_2022")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_eData_Praisi_2016() { return NewReport(QStringLiteral("NewReport_Tax_eData_Praisi_2016")); }
// Starts a data form and group that 2019 and 2020 go on using; the row of 2016 has its own of
// both.
IReportSetupPtr TSetup_Payroll::NewReport_Tax_eData_Praisi_2017() { return NewReport(QStringLiteral("NewReport_Tax_eData_Praisi_2017")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_eData_Praisi_2019() { return NewReport(QStringLiteral("NewReport_Tax_eData_Praisi_2019")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_eData_Praisi_2020() { return NewReport(QStringLiteral("NewReport_Tax_eData_Praisi_2020")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_eData_Praisi_2021() { return NewReport(QStringLiteral("NewReport_Tax_eData_Praisi_2021")); }
// A year in the name fixes only the processor: this setup has Tax.eData.Praisi.2022.DP with the
// data form and group of 2021.
IReportSetupPtr TSetup_Payroll::NewReport_Tax_eData_Praisi_2022() { return NewReport(QStringLiteral("NewReport_Tax_eData_Praisi_2022")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_Lampiran2() { return NewReport(QStringLiteral("NewReport_Tax_Lampiran2")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_LampiranB() { return NewReport(QStringLiteral("NewReport_Tax_LampiranB")); }
// Split by Employee through the default, while its neighbours Lampiran2, LampiranB and Zakat are
// kept whole.
IReportSetupPtr TSetup_Payroll::NewReport_Tax_PCB2() { return NewReport(QStringLiteral("NewReport_Tax_PCB2")); }
IReportSetupPtr TSetup_Payroll::NewReport_Zakat() { return NewReport(QStringLiteral("NewReport_Zakat")); }
// From here to the end the rows follow one pattern: this one has
// Payroll.Trans.Yearly.AdvanceDeduct.DF, PT.Yearly.AdvanceDeduct.DP and rg_YearlyAdvanceDeduct.
// The form and the processor start differently, so one name cannot be made from the other by
// changing its ending. All of them are listed for processing screens only and split by Employee.
IReportSetupPtr TSetup_Payroll::NewReport_YearlyAdvanceDeduct() { return NewReport(QStringLiteral("NewReport_YearlyAdvanceDeduct")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyAdvancePaid() { return NewReport(QStringLiteral("NewReport_YearlyAdvancePaid")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyAllowance() { return NewReport(QStringLiteral("NewReport_YearlyAllowance")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyBonus() { return NewReport(QStringLiteral("NewReport_YearlyBonus")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyClaim() { return NewReport(QStringLiteral("NewReport_YearlyClaim")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyCommission() { return NewReport(QStringLiteral("NewReport_YearlyCommission")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyCompensation() { return NewReport(QStringLiteral("NewReport_YearlyCompensation")); }
// Follows the pattern of the yearly rows, not that of the tax forms with CP in their names.
IReportSetupPtr TSetup_Payroll::NewReport_YearlyCP38() { return NewReport(QStringLiteral("NewReport_YearlyCP38")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyDeduction() { return NewReport(QStringLiteral("NewReport_YearlyDeduction")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyDirector() { return NewReport(QStringLiteral("NewReport_YearlyDirector")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyLoan() { return NewReport(QStringLiteral("NewReport_YearlyLoan")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyOvertime() { return NewReport(QStringLiteral("NewReport_YearlyOvertime")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyPaidLeave() { return NewReport(QStringLiteral("NewReport_YearlyPaidLeave")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyTaxBenefit() { return NewReport(QStringLiteral("NewReport_YearlyTaxBenefit")); }
// A different row from NewReport_YearlyDeduction; the two stay apart because NewReport compares
// whole names, not parts of them.
IReportSetupPtr TSetup_Payroll::NewReport_YearlyTaxDeduction() { return NewReport(QStringLiteral("NewReport_YearlyTaxDeduction")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyUnpaidLeave() { return NewReport(QStringLiteral("NewReport_YearlyUnpaidLeave")); }
// The last row, so the search passes every other name before it finds this one. That cost is small
// and is paid once per setup made.
IReportSetupPtr TSetup_Payroll::NewReport_YearlyWages() { return NewReport(QStringLiteral("NewReport_YearlyWages")); }
