// The payroll business objects: their keys, registered against the package
// that makes them.

#include "BO.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollMasterBONames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Payroll.BO.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kPayrollBONamesUnit(
    [] { TBOFactory::Register(PayrollMasterBONames(), QStringLiteral("Tessaly.PayrollBO.impl.bpl")); }, [] { TBOFactory::UnRegister(PayrollMasterBONames()); });
} // namespace
