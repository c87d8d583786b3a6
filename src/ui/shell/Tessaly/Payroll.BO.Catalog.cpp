// The payroll business objects: their keys, registered against the package
// that makes them.

#include "BO.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollMasterBONames()
{
    static const std::vector<QString> names {
        "Payroll.Profile.BO",
        "Payroll.Frequency.BO",
        "Payroll.Frequency.Detail.BO",
        "Payroll.Contribution.BO",
        "Payroll.PaymentMethod.BO",
        "Payroll.Wages.BO",
        "Payroll.Overtime.BO",
        "Payroll.Allowance.BO",
        "Payroll.Deduction.BO",
        "Payroll.Commission.BO",
        "Payroll.Claim.BO",
        "System.AllowDate.BO",
    };
    return names;
}

namespace {
const TRegistrationUnit kPayrollBONamesUnit(
    [] { TBOFactory::Register(PayrollMasterBONames(), QStringLiteral("Tessaly.PayrollBO.impl.bpl")); }, [] { TBOFactory::UnRegister(PayrollMasterBONames()); });
} // namespace
