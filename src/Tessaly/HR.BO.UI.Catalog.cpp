// The business objects of the HR entry screens: their keys, registered
// against the package that makes them. The loan's joins with the loan
// object.

#include "BO.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& HRBOUINames()
{
    static const std::vector<QString> names { "HR.Employee.UI.BO" };
    return names;
}

namespace {
const TRegistrationUnit kHRBOUINamesUnit(
    [] { TBOFactory::Register(HRBOUINames(), QStringLiteral("Tessaly.HRBO.UI.impl.bpl")); }, [] { TBOFactory::UnRegister(HRBOUINames()); });
} // namespace
