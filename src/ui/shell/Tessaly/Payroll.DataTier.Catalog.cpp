// The payroll client modules and persistence bindings: their keys,
// registered against the packages that serve them.

#include "DataSnap.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollMasterClientModuleNames()
{
    static const std::vector<QString> names {
        "Payroll.Profile.DSC",
        "Payroll.Frequency.DSC",
        "Payroll.Contribution.DSC",
        "Payroll.Wages.DSC",
        "Payroll.Allowance.DSC",
        "Payroll.Deduction.DSC",
        "Payroll.Overtime.DSC",
        "Payroll.PaymentMethod.DSC",
        "Payroll.Claim.DSC",
        "Payroll.Commission.DSC",
        "Payroll.Type.MY.DSC",
    };
    return names;
}

const std::vector<QString>& PayrollMasterBindingNames()
{
    static const std::vector<QString> names {
        "Payroll.Profile.OPF",
        "Payroll.Frequency.OPF",
        "Payroll.Contribution.OPF",
        "Payroll.PaymentMethod.OPF",
        "Payroll.Wages.OPF",
        "Payroll.Overtime.OPF",
        "Payroll.Allowance.OPF",
        "Payroll.Deduction.OPF",
        "Payroll.Commission.OPF",
        "Payroll.Claim.OPF",
    };
    return names;
}

namespace {
const TRegistrationUnit kPayrollDataTierNamesUnit(
    [] {
        TDataSnapClientFactory::Register(PayrollMasterClientModuleNames(), QStringLiteral("Tessaly.Payroll.DSC.bpl"));
        TDataSnapOPFFactory::Register(PayrollMasterBindingNames(), QStringLiteral("Tessaly.Payroll.OPF.bpl"));
    },
    [] {
        TDataSnapClientFactory::UnRegister(PayrollMasterClientModuleNames());
        TDataSnapOPFFactory::UnRegister(PayrollMasterBindingNames());
    });
} // namespace
