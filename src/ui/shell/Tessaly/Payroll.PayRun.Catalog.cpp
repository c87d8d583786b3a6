// The pay-run request, the run headers, removing and computing runs again,
// and the documents of runs and the year end: the business-object keys and
// the bindings not named with the pay items (Payroll.Trans.DataTier.Catalog),
// registered against the packages that serve them.

#include "BO.Catalog.h"
#include "DataSnap.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollPayRunBindingNames()
{
    static const std::vector<QString> names {
        "Payroll.Processor.OPF",
        "Tax.Receipt.OPF",
    };
    return names;
}

const std::vector<QString>& PayrollPayRunBONames()
{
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
        TDataSnapOPFFactory::Register(PayrollPayRunBindingNames(), QStringLiteral("Tessaly.Payroll.OPF.bpl"));
        TBOFactory::Register(PayrollPayRunBONames(), QStringLiteral("Tessaly.PayrollBO.impl.bpl"));
    },
    [] {
        TDataSnapOPFFactory::UnRegister(PayrollPayRunBindingNames());
        TBOFactory::UnRegister(PayrollPayRunBONames());
    });
} // namespace
