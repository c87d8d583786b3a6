// The business objects of the HR entry screens: their keys, registered
// against the package that makes them.

#include "BO.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& HRBOUINames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "HR.BO.UI.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kHRBOUINamesUnit(
    [] { TBOFactory::Register(HRBOUINames(), QStringLiteral("Tessaly.HRBO.UI.impl.bpl")); }, [] { TBOFactory::UnRegister(HRBOUINames()); });
} // namespace
