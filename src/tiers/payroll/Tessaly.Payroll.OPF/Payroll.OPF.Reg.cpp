// Registers the master-data bindings in the package's binding catalog, one
// instance per key, and removes the same keys at unload.

#include "DataSnap.Catalog.h"
#include "Payroll.OPF.Reg.h"
#include "Payroll.OPF.h"

const std::vector<QString>& PayrollMasterOPFKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.OPF.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {
const TRegistrationUnit kPayrollOPFRegUnit(
    [] {
        const std::vector<IDataSnapOPFPtr> bindings {
#define TESSALY_NAME(key, cls) std::make_shared<cls>(),
#include "Payroll.OPF.Names.inc"
#undef TESSALY_NAME
        };
        TDataSnapOPFCatalog::Register(PayrollMasterOPFKeys(), bindings, int(bindings.size()) - 1);
    },
    [] { TDataSnapOPFCatalog::UnRegister(PayrollMasterOPFKeys(), int(PayrollMasterOPFKeys().size()) - 1); });
} // namespace
