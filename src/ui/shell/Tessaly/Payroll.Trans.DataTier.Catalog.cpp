// The client modules and persistence bindings of payroll transactions, run
// records, year-end documents, pay sheets and the acceptable dates: their
// keys, registered against the packages that serve them.

#include "DataSnap.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollTransClientModuleNames()
{
    static const std::vector<QString> names {
        "Payroll.Trans.Wages.DSC",
        "Payroll.Trans.Wages.Pending.DSC",
        "Payroll.Trans.Allowance.DSC",
        "Payroll.Trans.Allowance.Pending.DSC",
        "Payroll.Trans.Overtime.DSC",
        "Payroll.Trans.Overtime.Pending.DSC",
        "Payroll.Trans.Claim.DSC",
        "Payroll.Trans.Claim.Pending.DSC",
        "Payroll.Trans.Director.DSC",
        "Payroll.Trans.Director.Pending.DSC",
        "Payroll.Trans.Commission.DSC",
        "Payroll.Trans.Commission.Pending.DSC",
        "Payroll.Trans.Bonus.DSC",
        "Payroll.Trans.Bonus.Pending.DSC",
        "Payroll.Trans.Compensation.DSC",
        "Payroll.Trans.Compensation.Pending.DSC",
        "Payroll.Trans.AdvancePaid.DSC",
        "Payroll.Trans.AdvancePaid.Pending.DSC",
        "Payroll.Trans.Loan.DSC",
        "Payroll.Trans.Loan.Pending.DSC",
        "Payroll.Trans.Deduction.DSC",
        "Payroll.Trans.Deduction.Pending.DSC",
        "Payroll.Trans.AdvanceDeduct.DSC",
        "Payroll.Trans.AdvanceDeduct.Pending.DSC",
        "Payroll.Trans.CP38.DSC",
        "Payroll.Trans.CP38.Pending.DSC",
        "Payroll.Trans.PaidLeave.DSC",
        "Payroll.Trans.PaidLeave.Pending.DSC",
        "Payroll.Trans.UnpaidLeave.DSC",
        "Payroll.Trans.UnpaidLeave.Pending.DSC",
        "Payroll.Trans.TaxBenefit.DSC",
        "Payroll.Trans.TaxBenefit.Pending.DSC",
        "Payroll.Trans.TaxDeduction.DSC",
        "Payroll.Trans.TaxDeduction.Pending.DSC",
        "Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.DSC",
        "Payroll.Processor.DSC",
        "Payroll.Process.DSC",
        "Payroll.Process.Default.DSC",
        "Payroll.LastProcess.DSC",
        "Payroll.Info.DSC",
        "Payroll.PaySheet.2008.DSC",
        "Payroll.PaySheet.2009.DSC",
        "Payroll.PaySheet.2012.DSC",
        "Payroll.PaySheet.2016.DSC",
        "Payroll.Trans.DSC",
        "Payroll.EA.DSC",
        "Payroll.EC.DSC",
        "Payroll.Delete.DSC",
        "Payroll.Delete.Single.Employee.DSC",
        "Payroll.Reset.Single.Employee.DSC",
        "Payroll.Contrib.Bonus.DSC",
        "Payroll.Contrib.Director.DSC",
        "Payroll.Contrib.PaidLeave.DSC",
        "Payroll.Contrib.UnpaidLeave.DSC",
        "Tax.Receipt.DSC",
        "Payroll.Trans.Opening.DSC",
        "Payroll.HRDF.DSC",
        "System.AllowDate.DSC",
    };
    return names;
}

const std::vector<QString>& PayrollTransBindingNames()
{
    static const std::vector<QString> names {
        "Payroll.Process.OPF",
        "Payroll.LastProcess.OPF",
        "Payroll.Info.OPF",
        "Payroll.PaySheet.2008.OPF",
        "Payroll.PaySheet.2009.OPF",
        "Payroll.PaySheet.2012.OPF",
        "Payroll.PaySheet.2016.OPF",
        "Payroll.PaySheet.2019.OPF",
        "Payroll.PaySheet.2022.OPF",
        "Payroll.Delete.OPF",
        "Payroll.Delete.Single.Employee.OPF",
        "Payroll.Reset.Single.Employee.OPF",
        "Payroll.Trans.OPF",
        "Payroll.Trans.Wages.OPF",
        "Payroll.Trans.Allowance.OPF",
        "Payroll.Trans.Overtime.OPF",
        "Payroll.Trans.Commission.OPF",
        "Payroll.Trans.Claim.OPF",
        "Payroll.Trans.PaidLeave.OPF",
        "Payroll.Trans.Director.OPF",
        "Payroll.Trans.Bonus.OPF",
        "Payroll.Trans.Compensation.OPF",
        "Payroll.Trans.AdvancePaid.OPF",
        "Payroll.Trans.Loan.OPF",
        "Payroll.Trans.Deduction.OPF",
        "Payroll.Trans.CP38.OPF",
        "Payroll.Trans.UnpaidLeave.OPF",
        "Payroll.Trans.AdvanceDeduct.OPF",
        "Payroll.Trans.TaxBenefit.OPF",
        "Payroll.Trans.TaxDeduction.OPF",
        "Payroll.Trans.Wages.Pending.OPF",
        "Payroll.Trans.Allowance.Pending.OPF",
        "Payroll.Trans.Overtime.Pending.OPF",
        "Payroll.Trans.Commission.Pending.OPF",
        "Payroll.Trans.Claim.Pending.OPF",
        "Payroll.Trans.PaidLeave.Pending.OPF",
        "Payroll.Trans.Director.Pending.OPF",
        "Payroll.Trans.Bonus.Pending.OPF",
        "Payroll.Trans.Compensation.Pending.OPF",
        "Payroll.Trans.AdvancePaid.Pending.OPF",
        "Payroll.Trans.Loan.Pending.OPF",
        "Payroll.Trans.Deduction.Pending.OPF",
        "Payroll.Trans.CP38.Pending.OPF",
        "Payroll.Trans.UnpaidLeave.Pending.OPF",
        "Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.OPF",
        "Payroll.Trans.AdvanceDeduct.Pending.OPF",
        "Payroll.Trans.TaxBenefit.Pending.OPF",
        "Payroll.Trans.TaxDeduction.Pending.OPF",
        "Payroll.EA.OPF",
        "Payroll.EC.OPF",
        "Payroll.Trans.Opening.OPF",
        "Payroll.HRDF.OPF",
        "System.AllowDate.OPF",
    };
    return names;
}

namespace {
const TRegistrationUnit kPayrollTransDataTierNamesUnit(
    [] {
        TDataSnapClientFactory::Register(PayrollTransClientModuleNames(), QStringLiteral("Tessaly.Payroll.DSC.bpl"));
        TDataSnapOPFFactory::Register(PayrollTransBindingNames(), QStringLiteral("Tessaly.Payroll.OPF.bpl"));
    },
    [] {
        TDataSnapClientFactory::UnRegister(PayrollTransClientModuleNames());
        TDataSnapOPFFactory::UnRegister(PayrollTransBindingNames());
    });
} // namespace
