// The HR business objects: their keys, registered against the package that
// makes them.

#include "BO.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& HRBONames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "HR.BO.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kHRBONamesUnit(
    [] { TBOFactory::Register(HRBONames(), QStringLiteral("Tessaly.HRBO.impl.bpl")); }, [] { TBOFactory::UnRegister(HRBONames()); });
} // namespace
