#include "Payroll.Setup.FormSets.h"

#include "Payroll.Report.Groups.h"
#include "Payroll.Report.Templates.h"

const std::vector<TPaySheetDetailRow>& PaySheetDetailRows()
{
    static const std::vector<TPaySheetDetailRow> rows {
        { "D_Wages", "Payroll.PaySheet.Wages.BO", "Payroll.PaySheet.Wages.BO", "Payroll.PaySheet.Wages.BO" },
        { "D_Allowance", "Payroll.PaySheet.Allowance.BO", "Payroll.PaySheet.Allowance.BO", "Payroll.PaySheet.Allowance.BO" },
        { "D_Overtime", "Payroll.PaySheet.Overtime.BO", "Payroll.PaySheet.Overtime.BO", "Payroll.PaySheet.Overtime.BO" },
        { "D_Commission", "Payroll.PaySheet.Commission.BO", "Payroll.PaySheet.Commission.BO", "Payroll.PaySheet.Commission.BO" },
        { "D_Claim", "Payroll.PaySheet.Claim.UI.BO", "Payroll.PaySheet.Claim.UI.BO", "Payroll.PaySheet.Claim.UI.BO" },
        { "D_PaidLeave", "Payroll.PaySheet.PaidLeave.BO", "Payroll.PaySheet.PaidLeave.BO", "Payroll.PaySheet.PaidLeave.BO" },
        { "D_Director", "Payroll.PaySheet.Director.2008.BO", "Payroll.PaySheet.Director.2009.BO", "Payroll.PaySheet.Director.2016.BO" },
        { "D_Bonus", "Payroll.PaySheet.Bonus.2008.BO", "Payroll.PaySheet.Bonus.2009.BO", "Payroll.PaySheet.Bonus.2016.BO" },
        { "D_AdvancePaid", "", "Payroll.PaySheet.AdvancePaid.BO", "Payroll.PaySheet.AdvancePaid.BO" },
        { "D_Compensation", "", "Payroll.PaySheet.Compensation.BO", "Payroll.PaySheet.Compensation.BO" },
        { "D_BorneAllowance", "Payroll.PaySheet.BorneAllowance.BO", "Payroll.PaySheet.BorneAllowance.BO", "Payroll.PaySheet.BorneAllowance.BO" },
        { "D_Loan", "Payroll.PaySheet.Loan.BO", "Payroll.PaySheet.Loan.BO", "Payroll.PaySheet.Loan.BO" },
        { "D_Deduction", "Payroll.PaySheet.Deduction.BO", "Payroll.PaySheet.Deduction.2009.BO", "Payroll.PaySheet.Deduction.2009.BO" },
        { "D_UnpaidLeave", "Payroll.PaySheet.UnpaidLeave.BO", "Payroll.PaySheet.UnpaidLeave.BO", "Payroll.PaySheet.UnpaidLeave.BO" },
        { "D_CP38", "Payroll.PaySheet.CP38.BO", "Payroll.PaySheet.CP38.BO", "Payroll.PaySheet.CP38.BO" },
        { "D_AdvanceDeduct", "", "Payroll.PaySheet.AdvanceDeduct.BO", "Payroll.PaySheet.AdvanceDeduct.BO" },
        { "D_TaxBenefit", "", "Payroll.PaySheet.TaxBenefit.BO", "Payroll.PaySheet.TaxBenefit.BO" },
        { "D_TaxDeduction", "", "Payroll.PaySheet.TaxDeduction.BO", "Payroll.PaySheet.TaxDeduction.BO" },
        { "D_EE", "Payroll.PaySheet.EE.BO", "Payroll.PaySheet.EE.BO", "Payroll.PaySheet.EE.BO" },
        { "D_ER", "Payroll.PaySheet.ER.BO", "Payroll.PaySheet.ER.BO", "Payroll.PaySheet.ER.BO" },
        { "D_SE", "Payroll.PaySheet.SE.BO", "Payroll.PaySheet.SE.BO", "Payroll.PaySheet.SE.BO" },
        { "D_SR", "Payroll.PaySheet.SR.BO", "Payroll.PaySheet.SR.BO", "Payroll.PaySheet.SR.BO" },
        { "D_PC", "Payroll.PaySheet.PC.BO", "Payroll.PaySheet.PC.BO", "Payroll.PaySheet.PC.BO" },
        { "D_EmpInfo", "Payroll.PaySheet.EmpInfo.BO", "Payroll.PaySheet.EmpInfo.BO", "Payroll.PaySheet.EmpInfo.BO" },
        { "D_FixedAL", "Payroll.PaySheet.FixedAL.BO", "Payroll.PaySheet.FixedAL.BO", "Payroll.PaySheet.FixedAL.BO" },
        { "D_FixedDE", "Payroll.PaySheet.FixedDE.BO", "Payroll.PaySheet.FixedDE.BO", "Payroll.PaySheet.FixedDE.BO" },
        { "D_FixedTB", "", "Payroll.PaySheet.FixedTB.BO", "Payroll.PaySheet.FixedTB.BO" },
        { "D_ProcessInfo", "Payroll.PaySheet.ProcessInfo.BO", "Payroll.PaySheet.ProcessInfo.BO", "Payroll.PaySheet.ProcessInfo.BO" },
        { "D_PT_Info", "Payroll.PaySheet.PTInfo.BO", "Payroll.PaySheet.PTInfo.2009.BO", "Payroll.PaySheet.PTInfo.2009.BO" },
        { "D_PT_Info_Child", "Payroll.PaySheet.PTInfoChild.BO", "Payroll.PaySheet.PTInfoChild.BO", "Payroll.PaySheet.PTInfoChild.BO" },
        { "D_ToDateContrib", "Payroll.PaySheet.ToDateContrib.BO", "Payroll.PaySheet.ToDateContrib.BO", "Payroll.PaySheet.ToDateContrib.BO" },
        { "D_YTD_Tax", "", "Payroll.PaySheet.YTD.Tax.BO", "Payroll.PaySheet.YTD.Tax.BO" },
        { "D_YTD_Tax_Deduction", "", "Payroll.PaySheet.YTD.TaxDeduction.BO", "Payroll.PaySheet.YTD.TaxDeduction.BO" },
        { "D_YTD_Opening_Balance", "", "Payroll.PaySheet.YTD.OpeningBalance.BO", "Payroll.PaySheet.YTD.OpeningBalance.BO" },
        { "D_YTD_Allowance_TaxCode", "", "Payroll.PaySheet.YTD.Allowance.TaxCode.BO", "Payroll.PaySheet.YTD.Allowance.TaxCode.BO" },
        { "D_ToDate_Allowance_TaxCode", "", "Payroll.PaySheet.ToDate.Allowance.TaxCode.BO", "Payroll.PaySheet.ToDate.Allowance.TaxCode.BO" },
        { "D_ToDate_AutoTrans_TaxDeduction", "", "", "Payroll.PaySheet.ToDate.AutoTrans.TaxDeduction.BO" },
        { "D_ToDate_Remuneration", "", "Payroll.PaySheet.ToDate.Remuneration.BO", "Payroll.PaySheet.ToDate.Remuneration.BO" },
    };
    return rows;
}

namespace {
// Layout columns of the detail table: 1 = 2008, 2 = 2009/2012, 3 = 2016 on.
TFormSetDocumentSetup PaySheetSetupOf(const char* mainBO, const char* clientModule, const char* entryForm, int layout,
    const TCatalog_ValuesPtr& printParams)
{
    TFormSetDocumentSetup s;
    s.Title = QStringLiteral("Payroll.PaySheet");
    s.ClientModule = QLatin1String(clientModule);
    s.EntryFormID = QLatin1String(entryForm);
    s.DataSets.emplace_back(QStringLiteral("Main"), QLatin1String(mainBO));
    for (const auto& r : PaySheetDetailRows()) {
        const char* bo = layout == 1 ? r.BO2008 : layout == 2 ? r.BO2009 : r.BO2016;
        if (*bo)
            s.DataSets.emplace_back(QLatin1String(r.DataSet), QLatin1String(bo));
    }
    // Every era prints the payslip, so one set of templates serves them all.
    s.Print = { QStringLiteral("Payroll.Payslip.DP"), QLatin1String(rg_Payroll_PaySlip), printParams };
    return s;
}

TGridFormSetSetup PendingOf(const TGridFormSetSetup& open, const QString& kind, const QString& caption)
{
    TGridFormSetSetup p = open;
    p.Caption = QStringLiteral("Pending ") + caption;
    if (kind == QLatin1String("CP38") || kind == QLatin1String("Overtime"))
        p.FormID = kind + QStringLiteral(".Payroll.Pending.Form");
    p.ClientModule = QStringLiteral("Payroll.Trans.%1.Pending.DSC").arg(kind);
    if (open.BusinessObject.endsWith(QLatin1String(".Open.BO")))
        p.BusinessObject = QStringLiteral("Payroll.Trans.%1.Pending.BO").arg(kind);
    return p;
}

TClassicFormSetSetup MasterDataOf(const char* x, const char* caption, const char* table, const char* mainBO, const char* group)
{
    const QString name = QLatin1String(x);
    TClassicFormSetSetup s;
    s.Caption = QLatin1String(caption);
    s.ClientModule = QStringLiteral("Payroll.%1.DSC").arg(name);
    s.BrowseFormID = QStringLiteral("Payroll.%1.Browse").arg(name);
    s.BrowseTable = QLatin1String(table);
    s.EntryFormID = QStringLiteral("Payroll.%1.Entry").arg(name);
    s.DataProcessor = QStringLiteral("Payroll.%1.DP").arg(name);
    s.ReportGroup = QLatin1String(group);
    s.BrowseParamsProvider = QStringLiteral("Payroll.%1.Browse.Params.Report").arg(name);
    s.EntryParamsProvider = QStringLiteral("Payroll.%1.Entry.Params.Report").arg(name);
    s.DataSets.emplace_back(QStringLiteral("Main"), QLatin1String(mainBO));
    if (name == QLatin1String("Frequency"))
        s.DataSets.emplace_back(QStringLiteral("FrequencyDetail"), QStringLiteral("Payroll.Frequency.Detail.UI.BO"));
    return s;
}
} // namespace

TFormSetDocumentSetup TSetup_PaySheet::NewPaySheet_2008(const TCatalog_ValuesPtr& printParams)
{
    return PaySheetSetupOf("Payroll.PaySheet.2008.BO", "Payroll.PaySheet.2008.DSC", "PaySheet.Classic.Payroll.2008.Form", 1, printParams);
}

TFormSetDocumentSetup TSetup_PaySheet::NewPaySheet_2009(const TCatalog_ValuesPtr& printParams)
{
    return PaySheetSetupOf("Payroll.PaySheet.2009.BO", "Payroll.PaySheet.2009.DSC", "PaySheet.Classic.Payroll.2009.Form", 2, printParams);
}

TFormSetDocumentSetup TSetup_PaySheet::NewPaySheet_2012(const TCatalog_ValuesPtr& printParams)
{
    return PaySheetSetupOf("Payroll.PaySheet.2012.BO", "Payroll.PaySheet.2012.DSC", "PaySheet.Classic.Payroll.2009.Form", 2, printParams);
}

TFormSetDocumentSetup TSetup_PaySheet::NewPaySheet_2016(const TCatalog_ValuesPtr& printParams)
{
    return PaySheetSetupOf("Payroll.PaySheet.2016.BO", "Payroll.PaySheet.2016.DSC", "PaySheet.Classic.Payroll.2009.Form", 3, printParams);
}

TFormSetDocumentSetup TSetup_PaySheet::NewPaySheet_2018(const TCatalog_ValuesPtr& printParams)
{
    return PaySheetSetupOf("Payroll.PaySheet.2016.BO", "Payroll.PaySheet.2016.DSC", "PaySheet.Classic.Payroll.2018.Form", 3, printParams);
}

TFormSetDocumentSetup TSetup_PaySheet::NewPaySheet_2019(const TCatalog_ValuesPtr& printParams)
{
    return PaySheetSetupOf("Payroll.PaySheet.2019.BO", "Payroll.PaySheet.2016.DSC", "PaySheet.Classic.Payroll.2018.Form", 3, printParams);
}

TFormSetDocumentSetup TSetup_PaySheet::NewPaySheet_2022(const TCatalog_ValuesPtr& printParams)
{
    return PaySheetSetupOf("Payroll.PaySheet.2022.BO", "Payroll.PaySheet.2016.DSC", "PaySheet.Classic.Payroll.2018.Form", 3, printParams);
}

TFormSetDocumentSetup TSetup_PaySheet::NewPaySheet(int payYear, const TCatalog_ValuesPtr& printParams)
{
    if (payYear >= 2022)
        return NewPaySheet_2022(printParams);
    if (payYear >= 2019)
        return NewPaySheet_2019(printParams);
    if (payYear >= 2018)
        return NewPaySheet_2018(printParams);
    if (payYear >= 2016)
        return NewPaySheet_2016(printParams);
    if (payYear >= 2012)
        return NewPaySheet_2012(printParams);
    if (payYear >= 2009)
        return NewPaySheet_2009(printParams);
    return NewPaySheet_2008(printParams);
}

TGridFormSetSetup TSetup_Trans::NewAdvanceDeduct()
{
    return { QStringLiteral("Advance Deduct"), QStringLiteral("AdvanceDeduct.Payroll.Form"), QStringLiteral("Payroll.Trans.AdvanceDeduct.DSC"), QStringLiteral("Payroll.Trans.AdvanceDeduct.BO"), QStringLiteral("PT.AdvanceDeduct.DP"), QLatin1String(rg_YearlyAdvanceDeduct) };
}

TGridFormSetSetup TSetup_Trans::NewAdvancePaid()
{
    return { QStringLiteral("Advance Paid"), QStringLiteral("AdvancePaid.Payroll.Form"), QStringLiteral("Payroll.Trans.AdvancePaid.DSC"), QStringLiteral("Payroll.Trans.AdvancePaid.BO"), QStringLiteral("PT.AdvancePaid.DP"), QLatin1String(rg_YearlyAdvancePaid) };
}

TGridFormSetSetup TSetup_Trans::NewAllowance()
{
    return { QStringLiteral("Allowance"), QStringLiteral("Allowance.Payroll.Form"), QStringLiteral("Payroll.Trans.Allowance.DSC"), QStringLiteral("Payroll.Trans.Allowance.Open.BO"), QStringLiteral("PT.Allowance.DP"), QLatin1String(rg_YearlyAllowance) };
}

TGridFormSetSetup TSetup_Trans::NewBonus()
{
    return { QStringLiteral("Bonus"), QStringLiteral("Bonus.Payroll.Form"), QStringLiteral("Payroll.Trans.Bonus.DSC"), QStringLiteral("Payroll.Trans.Bonus.BO"), QStringLiteral("PT.Bonus.DP"), QLatin1String(rg_YearlyBonus) };
}

TGridFormSetSetup TSetup_Trans::NewClaim()
{
    return { QStringLiteral("Claim"), QStringLiteral("Claim.Payroll.Form"), QStringLiteral("Payroll.Trans.Claim.DSC"), QStringLiteral("Payroll.Trans.Claim.BO"), QStringLiteral("PT.Claim.DP"), QLatin1String(rg_YearlyClaim) };
}

TGridFormSetSetup TSetup_Trans::NewCommission()
{
    return { QStringLiteral("Commission"), QStringLiteral("Commission.Payroll.Form"), QStringLiteral("Payroll.Trans.Commission.DSC"), QStringLiteral("Payroll.Trans.Commission.BO"), QStringLiteral("PT.Commission.DP"), QLatin1String(rg_YearlyCommission) };
}

TGridFormSetSetup TSetup_Trans::NewCompensation()
{
    return { QStringLiteral("Employment Loss Compensation"), QStringLiteral("Compensation.Payroll.Form"), QStringLiteral("Payroll.Trans.Compensation.DSC"), QStringLiteral("Payroll.Trans.Compensation.BO"), QStringLiteral("PT.Compensation.DP"), QLatin1String(rg_YearlyCompensation) };
}

TGridFormSetSetup TSetup_Trans::NewCP38()
{
    return { QStringLiteral("CP38"), QStringLiteral("CP38.Payroll.Form"), QStringLiteral("Payroll.Trans.CP38.DSC"), QStringLiteral("Payroll.Trans.CP38.BO"), QStringLiteral("PT.CP38.DP"), QLatin1String(rg_YearlyCP38) };
}

TGridFormSetSetup TSetup_Trans::NewDeduction()
{
    return { QStringLiteral("Deduction"), QStringLiteral("Deduction.Payroll.Form"), QStringLiteral("Payroll.Trans.Deduction.DSC"), QStringLiteral("Payroll.Trans.Deduction.BO"), QStringLiteral("PT.Deduction.DP"), QLatin1String(rg_YearlyDeduction) };
}

TGridFormSetSetup TSetup_Trans::NewDirector()
{
    return { QStringLiteral("Director"), QStringLiteral("Director.Payroll.Form"), QStringLiteral("Payroll.Trans.Director.DSC"), QStringLiteral("Payroll.Trans.Director.BO"), QStringLiteral("PT.Director.DP"), QLatin1String(rg_YearlyDirector) };
}

TGridFormSetSetup TSetup_Trans::NewLoan()
{
    return { QStringLiteral("Loan"), QStringLiteral("Loan.Payroll.Form"), QStringLiteral("Payroll.Trans.Loan.DSC"), QStringLiteral("Payroll.Trans.Loan.BO"), QStringLiteral("PT.Loan.DP"), QLatin1String(rg_YearlyLoan) };
}

TGridFormSetSetup TSetup_Trans::NewOvertime()
{
    return { QStringLiteral("Overtime"), QStringLiteral("Overtime.Payroll.Form"), QStringLiteral("Payroll.Trans.Overtime.DSC"), QStringLiteral("Payroll.Trans.Overtime.Open.BO"), QStringLiteral("PT.Overtime.DP"), QLatin1String(rg_YearlyOvertime) };
}

TGridFormSetSetup TSetup_Trans::NewPaidLeave()
{
    return { QStringLiteral("PaidLeave"), QStringLiteral("PaidLeave.Payroll.Form"), QStringLiteral("Payroll.Trans.PaidLeave.DSC"), QStringLiteral("Payroll.Trans.PaidLeave.Open.BO"), QStringLiteral("PT.PaidLeave.DP"), QLatin1String(rg_YearlyPaidLeave) };
}

TGridFormSetSetup TSetup_Trans::NewTaxBenefit()
{
    return { QStringLiteral("Tax Benefit"), QStringLiteral("TaxBenefit.Payroll.Form"), QStringLiteral("Payroll.Trans.TaxBenefit.DSC"), QStringLiteral("Payroll.Trans.TaxBenefit.Open.BO"), QStringLiteral("PT.TaxBenefit.DP"), QLatin1String(rg_YearlyTaxBenefit) };
}

TGridFormSetSetup TSetup_Trans::NewTaxDeduction()
{
    return { QStringLiteral("Optional Tax Relief"), QStringLiteral("TaxDeduction.Payroll.Form"), QStringLiteral("Payroll.Trans.TaxDeduction.DSC"), QStringLiteral("Payroll.Trans.TaxDeduction.Open.BO"), QStringLiteral("PT.TaxDeduction.DP"), QLatin1String(rg_YearlyTaxDeduction) };
}

TGridFormSetSetup TSetup_Trans::NewTaxReceipt()
{
    return { QStringLiteral("Tax Receipt"), QStringLiteral("Tax.Receipt.Form"), QStringLiteral("Tax.Receipt.DSC"), QStringLiteral("Tax.Receipt.BO"), QStringLiteral("Tax.Receipt.DP"), QStringLiteral("{54F498C0-CE11-4C20-8C94-964D9188B036}") };
}

TGridFormSetSetup TSetup_Trans::NewUnpaidLeave()
{
    return { QStringLiteral("UnpaidLeave"), QStringLiteral("UnpaidLeave.Payroll.Form"), QStringLiteral("Payroll.Trans.UnpaidLeave.DSC"), QStringLiteral("Payroll.Trans.UnpaidLeave.Open.BO"), QStringLiteral("PT.UnpaidLeave.DP"), QLatin1String(rg_YearlyUnpaidLeave) };
}

TGridFormSetSetup TSetup_Trans::NewWages()
{
    return { QStringLiteral("Wages"), QStringLiteral("Wages.Payroll.Form"), QStringLiteral("Payroll.Trans.Wages.DSC"), QStringLiteral("Payroll.Trans.Wages.BO"), QStringLiteral("PT.Wages.DP"), QLatin1String(rg_YearlyWages) };
}

TGridFormSetSetup TSetup_Trans::NewPendingAdvanceDeduct() { return PendingOf(NewAdvanceDeduct(), QStringLiteral("AdvanceDeduct"), QStringLiteral("Advance Deduct")); }
TGridFormSetSetup TSetup_Trans::NewPendingAdvancePaid() { return PendingOf(NewAdvancePaid(), QStringLiteral("AdvancePaid"), QStringLiteral("Advance Paid")); }
TGridFormSetSetup TSetup_Trans::NewPendingAllowance() { return PendingOf(NewAllowance(), QStringLiteral("Allowance"), QStringLiteral("Allowance")); }
TGridFormSetSetup TSetup_Trans::NewPendingBonus() { return PendingOf(NewBonus(), QStringLiteral("Bonus"), QStringLiteral("Bonus")); }
TGridFormSetSetup TSetup_Trans::NewPendingClaim() { return PendingOf(NewClaim(), QStringLiteral("Claim"), QStringLiteral("Claim")); }
TGridFormSetSetup TSetup_Trans::NewPendingCommission() { return PendingOf(NewCommission(), QStringLiteral("Commission"), QStringLiteral("Commission")); }
TGridFormSetSetup TSetup_Trans::NewPendingCompensation() { return PendingOf(NewCompensation(), QStringLiteral("Compensation"), QStringLiteral("Employment Loss Compensation")); }
TGridFormSetSetup TSetup_Trans::NewPendingCP38() { return PendingOf(NewCP38(), QStringLiteral("CP38"), QStringLiteral("CP38")); }
TGridFormSetSetup TSetup_Trans::NewPendingDeduction() { return PendingOf(NewDeduction(), QStringLiteral("Deduction"), QStringLiteral("Deduction")); }
TGridFormSetSetup TSetup_Trans::NewPendingDirector() { return PendingOf(NewDirector(), QStringLiteral("Director"), QStringLiteral("Director")); }
TGridFormSetSetup TSetup_Trans::NewPendingLoan() { return PendingOf(NewLoan(), QStringLiteral("Loan"), QStringLiteral("Loan")); }
TGridFormSetSetup TSetup_Trans::NewPendingOvertime() { return PendingOf(NewOvertime(), QStringLiteral("Overtime"), QStringLiteral("Overtime")); }
TGridFormSetSetup TSetup_Trans::NewPendingPaidLeave() { return PendingOf(NewPaidLeave(), QStringLiteral("PaidLeave"), QStringLiteral("Paid Leave")); }
TGridFormSetSetup TSetup_Trans::NewPendingTaxBenefit() { return PendingOf(NewTaxBenefit(), QStringLiteral("TaxBenefit"), QStringLiteral("Tax Benefit")); }
TGridFormSetSetup TSetup_Trans::NewPendingTaxDeduction() { return PendingOf(NewTaxDeduction(), QStringLiteral("TaxDeduction"), QStringLiteral("Optional Tax Relief")); }
TGridFormSetSetup TSetup_Trans::NewPendingUnpaidLeave() { return PendingOf(NewUnpaidLeave(), QStringLiteral("UnpaidLeave"), QStringLiteral("Unpaid Leave")); }
TGridFormSetSetup TSetup_Trans::NewPendingWages() { return PendingOf(NewWages(), QStringLiteral("Wages"), QStringLiteral("Wages")); }

std::vector<TGridFormSetSetup> TSetup_Trans::OpenGrids()
{
    return { NewAdvanceDeduct(), NewAdvancePaid(), NewAllowance(), NewBonus(), NewClaim(), NewCommission(), NewCompensation(), NewCP38(), NewDeduction(), NewDirector(), NewLoan(), NewOvertime(), NewPaidLeave(), NewTaxBenefit(), NewTaxDeduction(), NewUnpaidLeave(), NewWages(), NewTaxReceipt() };
}

std::vector<TGridFormSetSetup> TSetup_Trans::PendingGrids()
{
    return { NewPendingAdvanceDeduct(), NewPendingAdvancePaid(), NewPendingAllowance(), NewPendingBonus(), NewPendingClaim(), NewPendingCommission(), NewPendingCompensation(), NewPendingCP38(), NewPendingDeduction(), NewPendingDirector(), NewPendingLoan(), NewPendingOvertime(), NewPendingPaidLeave(), NewPendingTaxBenefit(), NewPendingTaxDeduction(), NewPendingUnpaidLeave(), NewPendingWages() };
}

TFormSetDocumentSetup TSetup_Trans::NewProcess(const QString& caption)
{
    TFormSetDocumentSetup s;
    s.Title = caption;
    s.ClientModule = QStringLiteral("Payroll.Process.DSC");
    s.DataSets.emplace_back(QStringLiteral("Main"), QStringLiteral("Payroll.Process.BO"));
    s.EntryFormID = QStringLiteral("Payroll.Process.Form");
    s.Print = { QStringLiteral("Payroll.Process.DP"), QStringLiteral("{FD3F69FA-C473-465C-96B2-3BD90AE89D2F}"), nullptr };
    return s;
}

TClassicFormSetSetup TSetup_PR::NewAllowance() { return MasterDataOf("Allowance", "Allowance", "PR_AL", "Payroll.Allowance.BO", "{EFFA2460-0738-4E75-95C1-460BD51928A6}"); }
TClassicFormSetSetup TSetup_PR::NewClaim() { return MasterDataOf("Claim", "Claim", "PR_CL", "Payroll.Claim.BO", "{D3E0E4E4-466A-4E76-AE09-B49CB0C7A991}"); }
TClassicFormSetSetup TSetup_PR::NewCommission() { return MasterDataOf("Commission", "Commission", "PR_CO", "Payroll.Commission.BO", "{4470D97A-066C-4910-A374-3CE0981CC600}"); }
TClassicFormSetSetup TSetup_PR::NewContribution() { return MasterDataOf("Contribution", "Contribution", "PR_CONTRIB", "Payroll.Contribution.UI.BO", "{1E201C78-3185-4B86-B294-52056C2FEF10}"); }
TClassicFormSetSetup TSetup_PR::NewDeduction() { return MasterDataOf("Deduction", "Deduction", "PR_DE", "Payroll.Deduction.BO", "{91046637-C4B6-40C5-B62D-2191FF31258D}"); }
TClassicFormSetSetup TSetup_PR::NewFrequency() { return MasterDataOf("Frequency", "Frequency", "PR_FR", "Payroll.Frequency.BO", "{858F397E-85AD-4A4A-B19F-14527C900C04}"); }
TClassicFormSetSetup TSetup_PR::NewOvertime() { return MasterDataOf("Overtime", "Overtime", "PR_OT", "Payroll.Overtime.BO", "{B18D7489-DD5F-4FBC-97FC-7B7B0179BFBE}"); }
TClassicFormSetSetup TSetup_PR::NewPaymentMethod() { return MasterDataOf("PaymentMethod", "Payment Method", "PR_PM", "Payroll.PaymentMethod.BO", "{077F7860-0439-4239-902C-DF65398469D9}"); }
TClassicFormSetSetup TSetup_PR::NewWages() { return MasterDataOf("Wages", "Wages", "HR_WA", "Payroll.Wages.BO", "{60B71884-8DB7-40C0-B0BF-F132F18BBD8D}"); }

std::vector<TClassicFormSetSetup> TSetup_PR::MasterData()
{
    return { NewAllowance(), NewClaim(), NewCommission(), NewContribution(), NewDeduction(), NewFrequency(), NewOvertime(), NewPaymentMethod(), NewWages() };
}

TFormSetDocumentSetup TSetup_PR::NewProfile()
{
    TFormSetDocumentSetup s;
    s.Title = QStringLiteral("Company Profile");
    s.ClientModule = QStringLiteral("Payroll.Profile.DSC");
    s.DataSets.emplace_back(QStringLiteral("Main"), QStringLiteral("Payroll.Profile.DCF.BO"));
    s.EntryFormID = QStringLiteral("Payroll.Profile.Entry");
    s.Print = { QStringLiteral("System.Profile.DP"), QStringLiteral("{8B8E4AC1-25AC-4D17-8DB9-CB3C07B9AFBF}"), nullptr };
    return s;
}
