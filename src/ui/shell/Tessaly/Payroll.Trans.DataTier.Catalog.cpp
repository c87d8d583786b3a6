// The client modules and persistence bindings of payroll transactions, run
// records, year-end documents, pay sheets and the acceptable dates: their
// keys, registered against the packages that serve them.

#include "DataSnap.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollTransClientModuleNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Payroll.Trans.DSC.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

const std::vector<QString>& PayrollTransBindingNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Payroll.Trans.OPF.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kPayrollTransDataTierNamesUnit(
    [] {
        TDataSnapClientFactory::Register(PayrollTransClientModuleNames(), QStringLiteral("Tessaly.Payroll.DSC.bpl"));
        TDataSnapOPFFactory::Register(PayrollTransBindingNames(), QStringLiteral("Tessaly.Payroll.OPF.bpl"));
    },
    [] {
        TDataSnapClientFactory::UnRegister(PayrollTransClientModuleNames());
        TDataSnapOPFFactory::UnRegister(PayrollTransBindingNames());
    });
} // namespace
