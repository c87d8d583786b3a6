#include "Payroll.Trans.Setup.h"

#include "Errors.h"

namespace {
// The returns of a month or year: one document, not a file per employee.
constexpr const char* kWholeReport = "";
// A notice of the employee records themselves: a file per record's code.
constexpr const char* kByEmployeeRecord = "Code";
} // namespace

const std::vector<TPayrollReportSetupRow>& TSetup_Payroll::ReportSetups()
{
    static const std::vector<TPayrollReportSetupRow> rows {
        { "NewReport_EIS_Borang2", "EIS.Borang2.PF", "", "EIS.Borang2.DP", "{E9FC5297-430A-4A8F-B2ED-5F8B4D57CE89}", "C", kWholeReport },
        { "NewReport_EIS_Lampiran1", "EIS.Lampiran1.PF", "EIS.Lampiran1.DF", "EIS.Lampiran1.DP", "{EB0301AF-EA4C-4EA4-B1CC-5F3587D3EA4A}", "P, C", kWholeReport },
        { "NewReport_EPF_BorangA", "EPF.BorangA.PF", "EPF.BorangA.DF", "EPF.BorangA.DP", "{9BC23918-6EDA-4269-8448-59E8028F843E}", "P, C", kWholeReport },
        { "NewReport_HRDF", "Payroll.HRDF.PF", "Payroll.HRDF.DF", "Payroll.HRDF.DP", "{EE9AF7F0-2466-4872-876E-61DF63DF8FB3}", "G, P, C", kWholeReport },
        { "NewReport_Payroll_Cheque", "Payroll.Cheque.PF", "Payroll.Cheque.DF", "Payroll.Cheque.DP", "{4A967ECD-EFB6-403E-8FC7-DB0F80B9349C}", "U, C" },
        { "NewReport_Payroll_Coinage", "Payroll.Coinage.PF", "Payroll.Coinage.DF", "Payroll.Coinage.DP", "{6F077690-3AB0-4639-9955-298C41DB70A3}", "U, C" },
        { "NewReport_Payroll_ContribInfo", "Payroll.Contrib.Info.PF", "Payroll.Contrib.Info.DF", "Payroll.Contrib.Info.DP", "{EA551FC2-3C36-49E7-B9CE-615428261BC0}", "C" },
        { "NewReport_Payroll_Credit", "", "Payroll.CreditBank.DF", "Payroll.CreditBank.DP", "{1E34E8E3-6328-496E-B0CD-549C5250439D}", "U" },
        { "NewReport_Payroll_CreditBank", "Payroll.CreditBank.PF", "Payroll.CreditBank.DF", "Payroll.CreditBank.DP", "{1E34E8E3-6328-496E-B0CD-549C5250439D}", "C" },
        { "NewReport_PendingPayrollListing", "PendingPayrollListing.PF", "", "", "", "C" },
        { "NewReport_Payroll_PaySlip", "Payroll.Payslip.PF", "Payroll.Payslip.DF", "Payroll.Payslip.DP", "{CE5F27EE-7BD9-432D-8CE9-1E21305D021F}", "P, C" },
        { "NewReport_Payroll_Summary", "Payroll.Summary.PF", "", "", "", "P, C" },
        { "NewReport_WorkUnit_Summary", "WorkUnit.Summary.PF", "", "", "", "C" },
        { "NewReport_Payroll_Yearly", "Payroll.Yearly.PF", "", "", "", "P, C" },
        { "NewReport_Payroll_Yearly_Individual", "Payroll.Yearly.Individual.PF", "Payroll.Yearly.Individual.DF", "Payroll.Yearly.Individual.DP", "{417A5680-0910-4BA0-891A-903076845391}", "P, C" },
        { "NewReport_PTPTN", "Payroll.PTPTN.PF", "Payroll.PTPTN.DF", "Payroll.PTPTN.DP", "{AFD99055-BC5E-4E6B-894C-7BF2AE6271EC}", "C", kWholeReport },
        { "NewReport_SOCSO_Borang2", "SOCSO.Borang2.PF", "SOCSO.Borang2.DF", "SOCSO.Borang2.DP", "{D54F3961-0231-4267-9EA6-0FF2D2A8638F}", "C", kWholeReport },
        { "NewReport_SOCSO_Borang3", "SOCSO.Borang3.PF", "SOCSO.Borang3.DF", "SOCSO.Borang3.DP", "{DC65A4FD-69FD-4A8D-810D-8BF89737F348}", "C", kWholeReport },
        { "NewReport_SOCSO_Borang8A", "SOCSO.Borang8A.PF", "SOCSO.Borang8A.DF", "SOCSO.Borang8A.DP", "{95A0A9FC-FC2F-4D7A-B41E-A3A3B1D0818E}", "P, C", kWholeReport },
        { "NewReport_SOCSO_EIS_Contrib", "SOCSO.EIS.Contrib.PF", "SOCSO.EIS.Contrib.DF", "SOCSO.EIS.Contrib.DP", "{ACA1AF33-5473-460F-9595-54251F07EA2C}", "P, C", kWholeReport },
        { "NewReport_TabungHaji", "Payroll.TabungHaji.PF", "Payroll.TabungHaji.DF", "Payroll.TabungHaji.DP", "{1535DCCC-7FE9-4D86-966A-3EB4083642BB}", "C", kWholeReport },
        { "NewReport_Tax_BorangCP39", "Tax.BorangCP39.PF", "Tax.BorangCP39.DF", "", "{DB81F4BC-2458-4C97-B9B0-BA9E0D79EFAD}", "P, C", kWholeReport },
        { "NewReport_Tax_BorangCP39A", "Tax.BorangCP39A.PF", "Tax.BorangCP39A.DF", "", "{19B54D59-1A75-45D2-9275-825E0481C5AB}", "C", kWholeReport },
        { "NewReport_Tax_BorangEA", "Tax.BorangEA.PF", "Tax.BorangEA.DF", "Tax.BorangEA.2005.DP", "{1CBE69A3-081D-4700-8835-BB283AA67917}", "P, C" },
        { "NewReport_Tax_BorangEA_2005", "Tax.BorangEA.PF", "Tax.BorangEA.DF", "Tax.BorangEA.2005.DP", "{1CBE69A3-081D-4700-8835-BB283AA67917}", "G" },
        { "NewReport_Tax_BorangEA_2008", "Tax.BorangEA.PF", "Tax.BorangEA.DF", "Tax.BorangEA.2008.DP", "{63109405-B244-445B-B736-4C8C77C9F991}", "G" },
        { "NewReport_Tax_BorangEA_2016", "Tax.BorangEA.PF", "Tax.BorangEA.DF", "Tax.BorangEA.2016.DP", "{963C408A-77F4-4FA3-9D9E-41CA9D45D8CD}", "G" },
        { "NewReport_Tax_BorangEA_2019", "Tax.BorangEA.PF", "Tax.BorangEA.DF", "Tax.BorangEA.2019.DP", "{963C408A-77F4-4FA3-9D9E-41CA9D45D8CD}", "G" },
        { "NewReport_Tax_BorangEA_2020", "Tax.BorangEA.PF", "Tax.BorangEA.DF", "Tax.BorangEA.2020.DP", "{963C408A-77F4-4FA3-9D9E-41CA9D45D8CD}", "G" },
        { "NewReport_Tax_BorangEA_2021", "Tax.BorangEA.PF", "Tax.BorangEA.DF", "Tax.BorangEA.2021.DP", "{C6E3B840-8D89-4124-B272-B95DBEE98F04}", "G" },
        { "NewReport_Tax_BorangEA_2022", "Tax.BorangEA.PF", "Tax.BorangEA.DF", "Tax.BorangEA.2022.DP", "{C6E3B840-8D89-4124-B272-B95DBEE98F04}", "G" },
        { "NewReport_Tax_BorangEC_2009", "Tax.BorangEC.PF", "Tax.BorangEC.DF", "Tax.BorangEC.2009.DP", "{8357D606-170E-4D6F-A5B2-BC009C31E6CF}", "G, C" },
        { "NewReport_Tax_BorangEC_2016", "Tax.BorangEC.PF", "Tax.BorangEC.DF", "Tax.BorangEC.2016.DP", "{3954016D-0CF7-4CFF-B7FE-CCFC2ECB3B13}", "G" },
        { "NewReport_Tax_BorangEC_2019", "Tax.BorangEC.PF", "Tax.BorangEC.DF", "Tax.BorangEC.2019.DP", "{3954016D-0CF7-4CFF-B7FE-CCFC2ECB3B13}", "G" },
        { "NewReport_Tax_BorangEC_2020", "Tax.BorangEC.PF", "Tax.BorangEC.DF", "Tax.BorangEC.2020.DP", "{3954016D-0CF7-4CFF-B7FE-CCFC2ECB3B13}", "G" },
        { "NewReport_Tax_BorangEC_2021", "Tax.BorangEC.PF", "Tax.BorangEC.DF", "Tax.BorangEC.2021.DP", "{C058A7A6-AA6C-4A9B-A906-D944551A2DF0}", "G" },
        { "NewReport_Tax_BorangEC_2022", "Tax.BorangEC.PF", "Tax.BorangEC.DF", "Tax.BorangEC.2022.DP", "{C058A7A6-AA6C-4A9B-A906-D944551A2DF0}", "G" },
        { "NewReport_Tax_CP21", "Tax.CP21.PF", "Tax.CP21.2015.DF", "Tax.CP21.2015.DP", "{34E278AA-2C76-49D9-9C08-01EBE1859264}", "C" },
        { "NewReport_Tax_CP22", "Tax.CP22.PF", "Tax.CP22.DF", "Tax.CP22.DP", "{9926A996-537B-4AB0-9882-F3EC7D144396}", "C", kByEmployeeRecord },
        { "NewReport_Tax_CP22A", "Tax.CP22A.PF", "Tax.CP22A.DF", "Tax.CP22A.DP", "{05A78566-3138-4DCD-81DB-4B3E41E59D37}", "C" },
        { "NewReport_Tax_CP22B", "Tax.CP22B.PF", "Tax.CP22B.DF", "Tax.CP22B.DP", "{C518EA63-7DD4-4FA5-B202-56D5A3B0B4F0}", "C" },
        { "NewReport_Tax_CP8", "Tax.CP8.PF", "Tax.CP8.DF", "Tax.CP8.DP", "{949C2BE0-2A18-45CF-9FDB-1E793BE606C0}", "C", kWholeReport },
        { "NewReport_Tax_CP8D", "Tax.CP8D.PF", "Tax.CP8D.DF", "Tax.CP8D.DP", "{0CDE6C34-6CF5-4F63-B058-019FA28C03EE}", "G, C", kWholeReport },
        { "NewReport_Tax_CP8D_2013", "Tax.CP8D.PF", "Tax.CP8D.DF", "Tax.CP8D.2013.DP", "{0CDE6C34-6CF5-4F63-B058-019FA28C03EE}", "G", kWholeReport },
        { "NewReport_Tax_CP8D_2016", "Tax.CP8D.PF", "Tax.CP8D.2016.DF", "Tax.CP8D.2016.DP", "{537B5C66-5F46-4331-912D-44F006CC24EB}", "G", kWholeReport },
        { "NewReport_Tax_CP8D_2019", "Tax.CP8D.PF", "Tax.CP8D.2016.DF", "Tax.CP8D.2019.DP", "{537B5C66-5F46-4331-912D-44F006CC24EB}", "G", kWholeReport },
        { "NewReport_Tax_CP8D_2020", "Tax.CP8D.PF", "Tax.CP8D.2016.DF", "Tax.CP8D.2020.DP", "{537B5C66-5F46-4331-912D-44F006CC24EB}", "G", kWholeReport },
        { "NewReport_Tax_CP8D_2022", "Tax.CP8D.PF", "Tax.CP8D.2022.DF", "Tax.CP8D.2022.DP", "{26315150-A33D-4A52-9CD2-0E7DE859629A}", "G", kWholeReport },
        { "NewReport_Tax_EADtl_2021", "", "Tax.EADtl.DF", "Tax.EADtl.2021.DP", "{9DEFBA9B-0AA4-40EF-99D2-1422F697C86D}", "G" },
        { "NewReport_Tax_EADtl_2022", "", "Tax.EADtl.DF", "Tax.EADtl.2022.DP", "{9DEFBA9B-0AA4-40EF-99D2-1422F697C86D}", "G" },
        { "NewReport_Tax_eData_Praisi_2016", "Tax.eData.Praisi.PF", "Tax.eData.Praisi.2016.DF", "Tax.eData.Praisi.2016.DP", "{7D5EEBBA-4F85-4DEA-B118-ADBCF65B5010}", "G, C", kWholeReport },
        { "NewReport_Tax_eData_Praisi_2017", "Tax.eData.Praisi.PF", "Tax.eData.Praisi.2017.DF", "Tax.eData.Praisi.2017.DP", "{D1CF43F6-B182-4CAC-986A-DCA56135523F}", "G", kWholeReport },
        { "NewReport_Tax_eData_Praisi_2019", "Tax.eData.Praisi.PF", "Tax.eData.Praisi.2017.DF", "Tax.eData.Praisi.2019.DP", "{D1CF43F6-B182-4CAC-986A-DCA56135523F}", "G", kWholeReport },
        { "NewReport_Tax_eData_Praisi_2020", "Tax.eData.Praisi.PF", "Tax.eData.Praisi.2017.DF", "Tax.eData.Praisi.2020.DP", "{D1CF43F6-B182-4CAC-986A-DCA56135523F}", "G", kWholeReport },
        { "NewReport_Tax_eData_Praisi_2021", "Tax.eData.Praisi.PF", "Tax.eData.Praisi.2021.DF", "Tax.eData.Praisi.2021.DP", "{638E566E-EA91-42F2-B299-300C93338B86}", "G", kWholeReport },
        { "NewReport_Tax_eData_Praisi_2022", "Tax.eData.Praisi.PF", "Tax.eData.Praisi.2021.DF", "Tax.eData.Praisi.2022.DP", "{638E566E-EA91-42F2-B299-300C93338B86}", "G", kWholeReport },
        { "NewReport_Tax_Lampiran2", "Tax.Lampiran2.PF", "Tax.Lampiran2.DF", "Tax.Lampiran2.DP", "{0F313864-3F33-41D7-A992-861A0F89B52C}", "C", kWholeReport },
        { "NewReport_Tax_LampiranB", "Tax.LampiranB.PF", "Tax.LampiranB.2019.DF", "Tax.LampiranB.2019.DP", "{31D07EB1-EBB6-4365-9419-ECD1CEBA9DDA}", "C", kWholeReport },
        { "NewReport_Tax_PCB2", "Tax.PCB2.PF", "Tax.PCB2.DF", "", "{C59F8A4A-5912-4E3D-B9B3-F1687A95451B}", "C" },
        { "NewReport_Zakat", "Payroll.Zakat.PF", "Payroll.Zakat.DF", "Payroll.Zakat.DP", "{71D821C0-C409-4A21-889F-B4D30A654086}", "C", kWholeReport },
        { "NewReport_YearlyAdvanceDeduct", "", "Payroll.Trans.Yearly.AdvanceDeduct.DF", "PT.Yearly.AdvanceDeduct.DP", "{1094C3F1-2E5D-48C1-BD6D-3359F8ABF74F}", "P" },
        { "NewReport_YearlyAdvancePaid", "", "Payroll.Trans.Yearly.AdvancePaid.DF", "PT.Yearly.AdvancePaid.DP", "{7AA6FB21-01C3-48A6-AAC4-D568450B69A5}", "P" },
        { "NewReport_YearlyAllowance", "", "Payroll.Trans.Yearly.Allowance.DF", "PT.Yearly.Allowance.DP", "{2C465DFB-4CE8-4FF2-9714-77AE04875D68}", "P" },
        { "NewReport_YearlyBonus", "", "Payroll.Trans.Yearly.Bonus.DF", "PT.Yearly.Bonus.DP", "{DAFA407D-3BCC-4D49-89E5-E3C781243F22}", "P" },
        { "NewReport_YearlyClaim", "", "Payroll.Trans.Yearly.Claim.DF", "PT.Yearly.Claim.DP", "{6011DC69-2875-4C58-B046-6CE34AD5D690}", "P" },
        { "NewReport_YearlyCommission", "", "Payroll.Trans.Yearly.Commission.DF", "PT.Yearly.Commission.DP", "{D0D9CC85-742A-4A79-A4EC-41DF8E78A5C5}", "P" },
        { "NewReport_YearlyCompensation", "", "Payroll.Trans.Yearly.Compensation.DF", "PT.Yearly.Compensation.DP", "{4A3F5CAB-A64C-44C8-8253-8DB7F447F958}", "P" },
        { "NewReport_YearlyCP38", "", "Payroll.Trans.Yearly.CP38.DF", "PT.Yearly.CP38.DP", "{992FD4D9-5C7F-46EB-96C8-B7844119F81D}", "P" },
        { "NewReport_YearlyDeduction", "", "Payroll.Trans.Yearly.Deduction.DF", "PT.Yearly.Deduction.DP", "{60504F12-5A99-43D2-871A-3DCC30A685A4}", "P" },
        { "NewReport_YearlyDirector", "", "Payroll.Trans.Yearly.Director.DF", "PT.Yearly.Director.DP", "{025B4B91-D10F-4318-900F-E0746084AFD8}", "P" },
        { "NewReport_YearlyLoan", "", "Payroll.Trans.Yearly.Loan.DF", "PT.Yearly.Loan.DP", "{3BCF2980-C899-4E9F-8183-06FE99BD70D2}", "P" },
        { "NewReport_YearlyOvertime", "", "Payroll.Trans.Yearly.Overtime.DF", "PT.Yearly.Overtime.DP", "{7685FE5E-58D6-4DBA-B067-777163A6776D}", "P" },
        { "NewReport_YearlyPaidLeave", "", "Payroll.Trans.Yearly.PaidLeave.DF", "PT.Yearly.PaidLeave.DP", "{0686FA81-CC01-4229-912F-B0002D512A63}", "P" },
        { "NewReport_YearlyTaxBenefit", "", "Payroll.Trans.Yearly.TaxBenefit.DF", "PT.Yearly.TaxBenefit.DP", "{4607F664-B421-4C55-88ED-5CA87EB853B9}", "P" },
        { "NewReport_YearlyTaxDeduction", "", "Payroll.Trans.Yearly.TaxDeduction.DF", "PT.Yearly.TaxDeduction.DP", "{81B90321-6C2A-4E38-A481-687B8593561F}", "P" },
        { "NewReport_YearlyUnpaidLeave", "", "Payroll.Trans.Yearly.UnpaidLeave.DF", "PT.Yearly.UnpaidLeave.DP", "{F59E6FFE-3DB1-4007-A22C-C05F9CBD7677}", "P" },
        { "NewReport_YearlyWages", "", "Payroll.Trans.Yearly.Wages.DF", "PT.Yearly.Wages.DP", "{48DFF206-AF1C-4D99-ADF8-7570FBD835A1}", "P" },
    };
    return rows;
}

IReportSetupPtr TSetup_Payroll::NewReport(const QString& name)
{
    for (const auto& r : ReportSetups())
        if (name == QLatin1String(r.Name)) {
            const IReportSetupPtr setup =
                TReportSetup::New(QLatin1String(r.ParamForm), QLatin1String(r.DataForm), QLatin1String(r.DataProcessor), QLatin1String(r.ReportGroup));
            setup->SetSplitField(QLatin1String(r.SplitField));
            return setup;
        }
    throw EKeyNotFound(QStringLiteral("No report setup %1").arg(name));
}

IReportSetupPtr TSetup_Payroll::NewReport_EIS_Borang2() { return NewReport(QStringLiteral("NewReport_EIS_Borang2")); }
IReportSetupPtr TSetup_Payroll::NewReport_EIS_Lampiran1() { return NewReport(QStringLiteral("NewReport_EIS_Lampiran1")); }
IReportSetupPtr TSetup_Payroll::NewReport_EPF_BorangA() { return NewReport(QStringLiteral("NewReport_EPF_BorangA")); }
IReportSetupPtr TSetup_Payroll::NewReport_HRDF() { return NewReport(QStringLiteral("NewReport_HRDF")); }
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_Cheque() { return NewReport(QStringLiteral("NewReport_Payroll_Cheque")); }
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_Coinage() { return NewReport(QStringLiteral("NewReport_Payroll_Coinage")); }
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_ContribInfo() { return NewReport(QStringLiteral("NewReport_Payroll_ContribInfo")); }
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_Credit() { return NewReport(QStringLiteral("NewReport_Payroll_Credit")); }
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_CreditBank() { return NewReport(QStringLiteral("NewReport_Payroll_CreditBank")); }
IReportSetupPtr TSetup_Payroll::NewReport_PendingPayrollListing() { return NewReport(QStringLiteral("NewReport_PendingPayrollListing")); }
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_PaySlip() { return NewReport(QStringLiteral("NewReport_Payroll_PaySlip")); }
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_Summary() { return NewReport(QStringLiteral("NewReport_Payroll_Summary")); }
IReportSetupPtr TSetup_Payroll::NewReport_WorkUnit_Summary() { return NewReport(QStringLiteral("NewReport_WorkUnit_Summary")); }
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_Yearly() { return NewReport(QStringLiteral("NewReport_Payroll_Yearly")); }
IReportSetupPtr TSetup_Payroll::NewReport_Payroll_Yearly_Individual() { return NewReport(QStringLiteral("NewReport_Payroll_Yearly_Individual")); }
IReportSetupPtr TSetup_Payroll::NewReport_PTPTN() { return NewReport(QStringLiteral("NewReport_PTPTN")); }
IReportSetupPtr TSetup_Payroll::NewReport_SOCSO_Borang2() { return NewReport(QStringLiteral("NewReport_SOCSO_Borang2")); }
IReportSetupPtr TSetup_Payroll::NewReport_SOCSO_Borang3() { return NewReport(QStringLiteral("NewReport_SOCSO_Borang3")); }
IReportSetupPtr TSetup_Payroll::NewReport_SOCSO_Borang8A() { return NewReport(QStringLiteral("NewReport_SOCSO_Borang8A")); }
IReportSetupPtr TSetup_Payroll::NewReport_SOCSO_EIS_Contrib() { return NewReport(QStringLiteral("NewReport_SOCSO_EIS_Contrib")); }
IReportSetupPtr TSetup_Payroll::NewReport_TabungHaji() { return NewReport(QStringLiteral("NewReport_TabungHaji")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangCP39() { return NewReport(QStringLiteral("NewReport_Tax_BorangCP39")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangCP39A() { return NewReport(QStringLiteral("NewReport_Tax_BorangCP39A")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEA() { return NewReport(QStringLiteral("NewReport_Tax_BorangEA")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEA_2005() { return NewReport(QStringLiteral("NewReport_Tax_BorangEA_2005")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEA_2008() { return NewReport(QStringLiteral("NewReport_Tax_BorangEA_2008")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEA_2016() { return NewReport(QStringLiteral("NewReport_Tax_BorangEA_2016")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEA_2019() { return NewReport(QStringLiteral("NewReport_Tax_BorangEA_2019")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEA_2020() { return NewReport(QStringLiteral("NewReport_Tax_BorangEA_2020")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEA_2021() { return NewReport(QStringLiteral("NewReport_Tax_BorangEA_2021")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEA_2022() { return NewReport(QStringLiteral("NewReport_Tax_BorangEA_2022")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEC_2009() { return NewReport(QStringLiteral("NewReport_Tax_BorangEC_2009")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEC_2016() { return NewReport(QStringLiteral("NewReport_Tax_BorangEC_2016")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEC_2019() { return NewReport(QStringLiteral("NewReport_Tax_BorangEC_2019")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEC_2020() { return NewReport(QStringLiteral("NewReport_Tax_BorangEC_2020")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEC_2021() { return NewReport(QStringLiteral("NewReport_Tax_BorangEC_2021")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_BorangEC_2022() { return NewReport(QStringLiteral("NewReport_Tax_BorangEC_2022")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP21() { return NewReport(QStringLiteral("NewReport_Tax_CP21")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP22() { return NewReport(QStringLiteral("NewReport_Tax_CP22")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP22A() { return NewReport(QStringLiteral("NewReport_Tax_CP22A")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP22B() { return NewReport(QStringLiteral("NewReport_Tax_CP22B")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP8() { return NewReport(QStringLiteral("NewReport_Tax_CP8")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP8D() { return NewReport(QStringLiteral("NewReport_Tax_CP8D")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP8D_2013() { return NewReport(QStringLiteral("NewReport_Tax_CP8D_2013")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP8D_2016() { return NewReport(QStringLiteral("NewReport_Tax_CP8D_2016")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP8D_2019() { return NewReport(QStringLiteral("NewReport_Tax_CP8D_2019")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP8D_2020() { return NewReport(QStringLiteral("NewReport_Tax_CP8D_2020")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_CP8D_2022() { return NewReport(QStringLiteral("NewReport_Tax_CP8D_2022")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_EADtl_2021() { return NewReport(QStringLiteral("NewReport_Tax_EADtl_2021")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_EADtl_2022() { return NewReport(QStringLiteral("NewReport_Tax_EADtl_2022")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_eData_Praisi_2016() { return NewReport(QStringLiteral("NewReport_Tax_eData_Praisi_2016")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_eData_Praisi_2017() { return NewReport(QStringLiteral("NewReport_Tax_eData_Praisi_2017")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_eData_Praisi_2019() { return NewReport(QStringLiteral("NewReport_Tax_eData_Praisi_2019")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_eData_Praisi_2020() { return NewReport(QStringLiteral("NewReport_Tax_eData_Praisi_2020")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_eData_Praisi_2021() { return NewReport(QStringLiteral("NewReport_Tax_eData_Praisi_2021")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_eData_Praisi_2022() { return NewReport(QStringLiteral("NewReport_Tax_eData_Praisi_2022")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_Lampiran2() { return NewReport(QStringLiteral("NewReport_Tax_Lampiran2")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_LampiranB() { return NewReport(QStringLiteral("NewReport_Tax_LampiranB")); }
IReportSetupPtr TSetup_Payroll::NewReport_Tax_PCB2() { return NewReport(QStringLiteral("NewReport_Tax_PCB2")); }
IReportSetupPtr TSetup_Payroll::NewReport_Zakat() { return NewReport(QStringLiteral("NewReport_Zakat")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyAdvanceDeduct() { return NewReport(QStringLiteral("NewReport_YearlyAdvanceDeduct")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyAdvancePaid() { return NewReport(QStringLiteral("NewReport_YearlyAdvancePaid")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyAllowance() { return NewReport(QStringLiteral("NewReport_YearlyAllowance")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyBonus() { return NewReport(QStringLiteral("NewReport_YearlyBonus")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyClaim() { return NewReport(QStringLiteral("NewReport_YearlyClaim")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyCommission() { return NewReport(QStringLiteral("NewReport_YearlyCommission")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyCompensation() { return NewReport(QStringLiteral("NewReport_YearlyCompensation")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyCP38() { return NewReport(QStringLiteral("NewReport_YearlyCP38")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyDeduction() { return NewReport(QStringLiteral("NewReport_YearlyDeduction")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyDirector() { return NewReport(QStringLiteral("NewReport_YearlyDirector")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyLoan() { return NewReport(QStringLiteral("NewReport_YearlyLoan")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyOvertime() { return NewReport(QStringLiteral("NewReport_YearlyOvertime")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyPaidLeave() { return NewReport(QStringLiteral("NewReport_YearlyPaidLeave")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyTaxBenefit() { return NewReport(QStringLiteral("NewReport_YearlyTaxBenefit")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyTaxDeduction() { return NewReport(QStringLiteral("NewReport_YearlyTaxDeduction")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyUnpaidLeave() { return NewReport(QStringLiteral("NewReport_YearlyUnpaidLeave")); }
IReportSetupPtr TSetup_Payroll::NewReport_YearlyWages() { return NewReport(QStringLiteral("NewReport_YearlyWages")); }
