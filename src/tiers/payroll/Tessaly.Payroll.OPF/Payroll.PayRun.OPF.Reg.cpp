// Registers the bindings of the pay-run request and tax receipts in the package's binding catalog, one
// instance per key, and removes the same keys at unload.

#include "DataSnap.Catalog.h"
#include "Payroll.OPF.Reg.h"
#include "Payroll.Processor.OPF.h"

const std::vector<QString>& PayrollPayRunOPFKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.PayRun.OPF.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {
const TRegistrationUnit kPayrollPayRunOPFRegUnit(
    [] {
        const std::vector<IDataSnapOPFPtr> bindings {
#define TESSALY_NAME(key, cls) std::make_shared<cls>(),
#include "Payroll.PayRun.OPF.Names.inc"
#undef TESSALY_NAME
        };
        TDataSnapOPFCatalog::Register(PayrollPayRunOPFKeys(), bindings, int(bindings.size()) - 1);
    },
    [] { TDataSnapOPFCatalog::UnRegister(PayrollPayRunOPFKeys(), int(PayrollPayRunOPFKeys().size()) - 1); });
} // namespace
