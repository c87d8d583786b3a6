// Registers the transaction, run, document, pay-sheet and acceptable-date
// bindings in the package's binding catalog, one instance per key.

#include "DataSnap.Catalog.h"
#include "Payroll.Trans.OPF.h"

const std::vector<QString>& PayrollTransOPFKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.Trans.OPF.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {
const TRegistrationUnit kPayrollTransOPFRegUnit(
    [] {
        const std::vector<IDataSnapOPFPtr> bindings {
#define TESSALY_NAME(key, cls) std::make_shared<cls>(),
#include "Payroll.Trans.OPF.Names.inc"
#undef TESSALY_NAME
        };
        TDataSnapOPFCatalog::Register(PayrollTransOPFKeys(), bindings, int(bindings.size()) - 1);
    },
    [] { TDataSnapOPFCatalog::UnRegister(PayrollTransOPFKeys(), int(PayrollTransOPFKeys().size()) - 1); });
} // namespace
