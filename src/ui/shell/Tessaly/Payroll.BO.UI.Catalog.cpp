// The business objects of the payroll screens: their keys, registered
// against the package that makes them.

#include "BO.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollBOUINames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Payroll.BO.UI.Names.inc"
#include "Payroll.Trans.BO.UI.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kPayrollBOUINamesUnit(
    [] { TBOFactory::Register(PayrollBOUINames(), QStringLiteral("Tessaly.PayrollBO.UI.impl.bpl")); },
    [] { TBOFactory::UnRegister(PayrollBOUINames()); });
} // namespace
