// Registers the pay-run bindings in the package's binding catalog, one
// instance per key, and removes the same keys at unload.

#include "DataSnap.Catalog.h"
#include "Payroll.OPF.Reg.h"
#include "Payroll.Processor.OPF.h"

const std::vector<QString>& PayrollPayRunOPFKeys()
{
    static const std::vector<QString> keys {
        "Payroll.Processor.OPF",
        "Payroll.Process.OPF",
        "Payroll.LastProcess.OPF",
        "Payroll.Delete.OPF",
        "Payroll.Delete.Single.Employee.OPF",
        "Payroll.Reset.Single.Employee.OPF",
        "Payroll.Trans.OPF",
        "Payroll.Trans.Opening.OPF",
        "Payroll.HRDF.OPF",
        "Tax.Receipt.OPF",
    };
    return keys;
}

namespace {
const TRegistrationUnit kPayrollPayRunOPFRegUnit(
    [] {
        const std::vector<IDataSnapOPFPtr> bindings {
            std::make_shared<TOPF_PayrollProcessor>(),
            std::make_shared<TOPF_PT_Process>(),
            std::make_shared<TOPF_LastProcess>(),
            std::make_shared<TOPF_Delete_Payroll>(),
            std::make_shared<TOPF_Delete_Single_Employee>(),
            std::make_shared<TOPF_Reset_Single_Employee>(),
            std::make_shared<TOPF_Payroll_Trans>(),
            std::make_shared<TOPF_OpeningPayrollTrans>(),
            std::make_shared<TOPF_HRDF>(),
            std::make_shared<TOPF_Tax_Receipt>(),
        };
        TDataSnapOPFCatalog::Register(PayrollPayRunOPFKeys(), bindings, int(bindings.size()) - 1);
    },
    [] { TDataSnapOPFCatalog::UnRegister(PayrollPayRunOPFKeys(), int(PayrollPayRunOPFKeys().size()) - 1); });
} // namespace
