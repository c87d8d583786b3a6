// The pay items of the quantity and payment kinds, benefits in kind and tax
// reliefs: their business-object keys, registered against the package that
// makes them.

#include "BO.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollItemBONames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Payroll.Item.BO.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kPayrollItemBONamesUnit(
    [] { TBOFactory::Register(PayrollItemBONames(), QStringLiteral("Tessaly.PayrollBO.impl.bpl")); },
    [] { TBOFactory::UnRegister(PayrollItemBONames()); });
} // namespace
