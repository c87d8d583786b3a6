// The business objects of the attendance screens: their keys, registered
// against the package that makes them.

#include "BO.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& TABOUINames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "TA.BO.UI.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kTABOUINamesUnit(
    [] { TBOFactory::Register(TABOUINames(), QStringLiteral("Tessaly.TABO.UI.impl.bpl")); }, [] { TBOFactory::UnRegister(TABOUINames()); });
} // namespace
