// The overtime and leave items: their business-object keys, registered
// against the package that makes them.

#include "BO.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollTimeItemBONames()
{
    static const std::vector<QString> names {
        "Payroll.Trans.Overtime.Pending.BO",
        "Payroll.Trans.Overtime.Open.BO",
        "Payroll.Trans.PaidLeave.Pending.BO",
        "Payroll.Trans.PaidLeave.Open.BO",
        "Payroll.Trans.UnpaidLeave.Pending.BO",
        "Payroll.Trans.UnpaidLeave.Open.BO",
        "Payroll.Trans.UnpaidLeave.SingleRecord.Internal.BO",
    };
    return names;
}

namespace {
const TRegistrationUnit kPayrollTimeItemBONamesUnit(
    [] { TBOFactory::Register(PayrollTimeItemBONames(), QStringLiteral("Tessaly.PayrollBO.impl.bpl")); },
    [] { TBOFactory::UnRegister(PayrollTimeItemBONames()); });
} // namespace
