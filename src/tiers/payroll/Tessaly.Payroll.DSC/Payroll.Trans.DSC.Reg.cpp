// Makes the transaction and pay-sheet client modules of
// Payroll.Trans.DSC.Names.inc reachable by key, and names the server package
// for the server modules the transaction modules name.

#include "DataSnap.Catalog.h"
#include "Payroll.PaySheet.DSC.h"
#include "Payroll.Trans.DSC.h"

const std::vector<QString>& PayrollTransDSCKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.Trans.DSC.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const std::vector<QString>& PayrollTransDSMServiceNames()
{
    static const std::vector<QString> keys {
        "Payroll.Trans.Wages.DSM",
        "Payroll.Trans.Wages.Pending.DSM",
        "Payroll.Trans.Allowance.DSM",
        "Payroll.Trans.Allowance.Pending.DSM",
        "Payroll.Trans.Overtime.DSM",
        "Payroll.Trans.Overtime.Pending.DSM",
        "Payroll.Trans.Claim.DSM",
        "Payroll.Trans.Claim.Pending.DSM",
        "Payroll.Trans.Director.DSM",
        "Payroll.Trans.Director.Pending.DSM",
        "Payroll.Trans.Commission.DSM",
        "Payroll.Trans.Commission.Pending.DSM",
        "Payroll.Trans.Bonus.DSM",
        "Payroll.Trans.Bonus.Pending.DSM",
        "Payroll.Trans.Compensation.DSM",
        "Payroll.Trans.Compensation.Pending.DSM",
        "Payroll.Trans.AdvancePaid.DSM",
        "Payroll.Trans.AdvancePaid.Pending.DSM",
        "Payroll.Trans.Loan.DSM",
        "Payroll.Trans.Loan.Pending.DSM",
        "Payroll.Trans.Deduction.DSM",
        "Payroll.Trans.Deduction.Pending.DSM",
        "Payroll.Trans.AdvanceDeduct.DSM",
        "Payroll.Trans.AdvanceDeduct.Pending.DSM",
        "Payroll.Trans.CP38.DSM",
        "Payroll.Trans.CP38.Pending.DSM",
        "Payroll.Trans.PaidLeave.DSM",
        "Payroll.Trans.PaidLeave.Pending.DSM",
        "Payroll.Trans.UnpaidLeave.DSM",
        "Payroll.Trans.UnpaidLeave.Pending.DSM",
        "Payroll.Trans.TaxBenefit.DSM",
        "Payroll.Trans.TaxBenefit.Pending.DSM",
        "Payroll.Trans.TaxDeduction.DSM",
        "Payroll.Trans.TaxDeduction.Pending.DSM",
        "Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.DSM",
        "Payroll.Processor.DSM",
        "Payroll.Process.DSM",
        "Payroll.Process.Default.DSM",
        "Payroll.LastProcess.DSM",
        "Payroll.Info.DSM",
        "Payroll.Trans.DSM",
        "Payroll.EA.DSM",
        "Payroll.EC.DSM",
        "Payroll.Delete.DSM",
        "Payroll.Delete.Single.Employee.DSM",
        "Payroll.Reset.Single.Employee.DSM",
        "Payroll.Contrib.Bonus.DSM",
        "Payroll.Contrib.Director.DSM",
        "Payroll.Contrib.PaidLeave.DSM",
        "Payroll.Contrib.UnpaidLeave.DSM",
        "Tax.Receipt.DSM",
        "Payroll.Trans.Opening.DSM",
        "Payroll.HRDF.DSM",
        "Payroll.Process.Employee.DSM",
        "Payroll.Trans.Opening.Employee.DSM",
        "Payroll.Pending.Count.DSM",
        "Payroll.Pending.Day.DSM",
        "Payroll.Processor.Employee.DSM",
        "Payroll.Process.Before.DSM",
        "Payroll.Process.Year.DSM",
        "Payroll.Process.Period.DSM",
        "Payroll.Year.Count.DSM",
        "System.AllowDate.DSM",
    };
    return keys;
}

namespace {

std::vector<TDataSnapClientClass> PayrollTransDSCClasses()
{
    return {
#define TESSALY_NAME(key, cls) &NewDataSnapClientOf<cls>,
#include "Payroll.Trans.DSC.Names.inc"
#undef TESSALY_NAME
    };
}

// Server-module keys first, so a module made at once finds its server. A
// key the program's tables or another unit already give to a package stays
// with it: only the keys registered here are removed again.
const TSharedNamesUnit<TDSPModuleFactory> kPayrollTransDSMCatalogUnit(PayrollTransDSMServiceNames, QStringLiteral("Tessaly.Payroll.DSM.bpl"));

const TRegistrationUnit kPayrollTransDSCRegUnit([] { TDataSnapClientCatalog::Register(PayrollTransDSCKeys(), PayrollTransDSCClasses()); },
    [] { TDataSnapClientCatalog::UnRegister(PayrollTransDSCKeys()); });

} // namespace
