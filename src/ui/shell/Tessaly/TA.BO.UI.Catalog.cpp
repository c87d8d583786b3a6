// The business objects of the attendance screens: their keys, registered
// against the package that makes them.

#include "BO.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& TABOUINames()
{
    static const std::vector<QString> names { "TA.WorkSession.UI.BO", "TA.WorkLocation.UI.BO" };
    return names;
}

namespace {
const TRegistrationUnit kTABOUINamesUnit(
    [] { TBOFactory::Register(TABOUINames(), QStringLiteral("Tessaly.TABO.UI.impl.bpl")); }, [] { TBOFactory::UnRegister(TABOUINames()); });
} // namespace
