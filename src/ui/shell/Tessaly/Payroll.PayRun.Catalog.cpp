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
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Payroll.PayRun.OPF.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

const std::vector<QString>& PayrollPayRunBONames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Payroll.Trans.BO.Names.inc"
#undef TESSALY_NAME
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
