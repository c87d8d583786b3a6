// The pay items of the quantity and payment kinds, benefits in kind and tax
// reliefs: their business-object keys, registered against the package that
// makes them.

#include "BO.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollItemBONames()
{
    static const std::vector<QString> names {
        "Payroll.Trans.Wages.BO",
        "Payroll.Trans.Allowance.Pending.BO",
        "Payroll.Trans.Allowance.Open.BO",
        "Payroll.Trans.Commission.BO",
        "Payroll.Trans.Deduction.BO",
        "Payroll.Trans.Claim.BO",
        "Payroll.Trans.Director.BO",
        "Payroll.Trans.Bonus.BO",
        "Payroll.Trans.AdvancePaid.BO",
        "Payroll.Trans.AdvanceDeduct.BO",
        "Payroll.Trans.Loan.BO",
        "Payroll.Trans.CP38.BO",
        "Payroll.Trans.Compensation.BO",
        "Payroll.Trans.TaxBenefit.Pending.BO",
        "Payroll.Trans.TaxBenefit.Open.BO",
        "Payroll.Trans.TaxDeduction.Pending.BO",
        "Payroll.Trans.TaxDeduction.Open.BO",
    };
    return names;
}

namespace {
const TRegistrationUnit kPayrollItemBONamesUnit(
    [] { TBOFactory::Register(PayrollItemBONames(), QStringLiteral("Tessaly.PayrollBO.impl.bpl")); },
    [] { TBOFactory::UnRegister(PayrollItemBONames()); });
} // namespace
