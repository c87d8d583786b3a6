// The overtime and leave items: their business-object keys, registered
// against the package that makes them.

#include "BO.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollTimeItemBONames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Payroll.Trans.BO.TimeItems.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kPayrollTimeItemBONamesUnit(
    [] { TBOFactory::Register(PayrollTimeItemBONames(), QStringLiteral("Tessaly.PayrollBO.impl.bpl")); },
    [] { TBOFactory::UnRegister(PayrollTimeItemBONames()); });
} // namespace
