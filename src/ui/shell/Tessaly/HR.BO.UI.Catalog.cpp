// The business objects of the HR entry screens: their keys, registered
// against the package that makes them.

#include "BO.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& HRBOUINames()
{
    static const std::vector<QString> names { "HR.Employee.UI.BO", "HR.Loan.UI.BO" };
    return names;
}

namespace {
const TRegistrationUnit kHRBOUINamesUnit(
    [] { TBOFactory::Register(HRBOUINames(), QStringLiteral("Tessaly.HRBO.UI.impl.bpl")); }, [] { TBOFactory::UnRegister(HRBOUINames()); });
} // namespace
