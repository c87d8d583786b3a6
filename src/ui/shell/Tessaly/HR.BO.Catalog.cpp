// The HR business objects: their keys, registered against the package that
// makes them.

#include "BO.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& HRBONames()
{
    static const std::vector<QString> names {
        "HR.Project.BO",
        "HR.Employee.BO",
        "HR.Employee.Allowance.BO",
        "HR.Employee.Deduction.BO",
        "HR.Employee.Child.BO",
        "HR.Employee.History.BO",
        "HR.Employee.Manager.BO",
        "HR.Employee.Claim.BO",
        "HR.Employee.TaxBenefit.BO",
        "HR.Branch.BO",
        "HR.Department.BO",
        "HR.Group.BO",
        "HR.Category.BO",
        "HR.Job.BO",
        "HR.Task.BO",
        "HR.Race.BO",
        "HR.History.Type.BO",
        "HR.Loan.BO",
        "HR.Loan.Transaction.BO",
        "HR.Loan.Schedule.BO",
    };
    return names;
}

namespace {
const TRegistrationUnit kHRBONamesUnit(
    [] { TBOFactory::Register(HRBONames(), QStringLiteral("Tessaly.HRBO.impl.bpl")); }, [] { TBOFactory::UnRegister(HRBONames()); });
} // namespace
