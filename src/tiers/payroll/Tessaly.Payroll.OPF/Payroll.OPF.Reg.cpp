// Registers the master-data bindings in the package's binding catalog, one
// instance per key, and removes the same keys at unload.

#include "DataSnap.Catalog.h"
#include "Payroll.OPF.Reg.h"
#include "Payroll.OPF.h"

const std::vector<QString>& PayrollMasterOPFKeys()
{
    static const std::vector<QString> keys {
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
    return keys;
}

namespace {
const TRegistrationUnit kPayrollOPFRegUnit(
    [] {
        const std::vector<IDataSnapOPFPtr> bindings {
            std::make_shared<TOPF_Payroll_Profile>(),
            std::make_shared<TOPF_Payroll_Frequency>(),
            std::make_shared<TOPF_Payroll_Contribution>(),
            std::make_shared<TOPF_Payroll_PaymentMethod>(),
            std::make_shared<TOPF_Payroll_Wages>(),
            std::make_shared<TOPF_Payroll_Overtime>(),
            std::make_shared<TOPF_Payroll_Allowance>(),
            std::make_shared<TOPF_Payroll_Deduction>(),
            std::make_shared<TOPF_Payroll_Commission>(),
            std::make_shared<TOPF_Payroll_Claim>(),
        };
        TDataSnapOPFCatalog::Register(PayrollMasterOPFKeys(), bindings, 9);
    },
    [] { TDataSnapOPFCatalog::UnRegister(PayrollMasterOPFKeys(), 9); });
} // namespace
