// The pay-run request, the run headers, removing and computing runs again,
// and the documents of runs and the year end: their client-module, binding
// and business-object keys, registered against the packages that serve them.

#include "BO.Catalog.h"
#include "DataSnap.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollPayRunClientModuleNames()
{
    // Eleven client modules stand against ten bindings: Payroll.Process.Default.DSC has no OPF key
    // of the same stem, so one list cannot be made from the other by changing the suffix.
    static const std::vector<QString> names {
        "Payroll.Processor.DSC",
        "Payroll.Process.DSC",
        "Payroll.Process.Default.DSC",
        "Payroll.LastProcess.DSC",
        "Payroll.Trans.DSC",
        "Payroll.Delete.DSC",
        "Payroll.Delete.Single.Employee.DSC",
        "Payroll.Reset.Single.Employee.DSC",
        "Tax.Receipt.DSC",
        "Payroll.Trans.Opening.DSC",
        "Payroll.HRDF.DSC",
    };
    return names;
}

const std::vector<QString>& PayrollPayRunBindingNames()
{
    static const std::vector<QString> names {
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
    return names;
}

const std::vector<QString>& PayrollPayRunBONames()
{
    // The stems differ here too. Payroll.Delete.DSC and Payroll.Delete.OPF go with
    // Payroll.Delete.Payroll.BO, Payroll.LastProcess has no business object in this list, and the
    // EA, EC and Info objects have no client module or binding of their own stem.
    static const std::vector<QString> names {
        "Payroll.Processor.BO",
        "Payroll.Process.BO",
        "Payroll.EA.BO",
        "Payroll.EC.BO",
        "Payroll.Info.BO",
        "Payroll.Trans.BO",
        "Payroll.Trans.Opening.BO",
        "Payroll.HRDF.BO",
        "Tax.Receipt.BO",
        "Payroll.Delete.Payroll.BO",
        "Payroll.Delete.Single.Employee.BO",
        "Payroll.Reset.Single.Employee.BO",
    };
    return names;
}

namespace {
const TRegistrationUnit kPayrollPayRunNamesUnit(
    [] {
        // Each kind of key goes to its own factory with its own package. Giving a list to the
        // wrong factory would still compile, as all three lists have the same type.
        TDataSnapClientFactory::Register(PayrollPayRunClientModuleNames(), QStringLiteral("Tessaly.Payroll.DSC.bpl"));
        TDataSnapOPFFactory::Register(PayrollPayRunBindingNames(), QStringLiteral("Tessaly.Payroll.OPF.bpl"));
        TBOFactory::Register(PayrollPayRunBONames(), QStringLiteral("Tessaly.PayrollBO.impl.bpl"));
    },
    [] {
        // Mirrors the three registrations; a list added above needs its counterpart here, or its
        // keys stay behind after the unit withdraws the rest.
        TDataSnapClientFactory::UnRegister(PayrollPayRunClientModuleNames());
        TDataSnapOPFFactory::UnRegister(PayrollPayRunBindingNames());
        TBOFactory::UnRegister(PayrollPayRunBONames());
    });
} // namespace
