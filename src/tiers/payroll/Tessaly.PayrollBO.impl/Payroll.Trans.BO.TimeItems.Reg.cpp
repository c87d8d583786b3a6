// Registers the overtime and leave items in the package's business-object
// catalog, and removes the same keys at unload.

#include "BO.Catalog.h"
#include "Payroll.BO.Reg.h"
#include "Payroll.Trans.BO.Leave.h"
#include "Payroll.Trans.BO.Overtime.h"

const std::vector<QString>& PayrollTimeItemBOKeys()
{
    // Overtime and both kinds of leave have a pending and an open key each; unpaid leave alone has
    // a third, for a single record.
    static const std::vector<QString> keys {
        "Payroll.Trans.Overtime.Pending.BO",
        "Payroll.Trans.Overtime.Open.BO",
        "Payroll.Trans.PaidLeave.Pending.BO",
        "Payroll.Trans.PaidLeave.Open.BO",
        "Payroll.Trans.UnpaidLeave.Pending.BO",
        "Payroll.Trans.UnpaidLeave.Open.BO",
        "Payroll.Trans.UnpaidLeave.SingleRecord.Internal.BO",
    };
    return keys;
}

namespace {
const TRegistrationUnit kPayrollTimeItemBORegUnit(
    [] {
        // Creators are matched to keys by position, so the fourth key, PaidLeave.Open, gets
        // TBO_PaidLeave_Open. Two creators in the wrong order would still compile.
        TBOCatalog::Register(PayrollTimeItemBOKeys(),
            { &NewBOOf<TBO_Overtime_Pending>, &NewBOOf<TBO_Overtime_Open>, &NewBOOf<TBO_PaidLeave_Pending>, &NewBOOf<TBO_PaidLeave_Open>,
                &NewBOOf<TBO_UnpaidLeave_Pending>, &NewBOOf<TBO_UnpaidLeave_Open>, &NewBOOf<TBO_UnpaidLeave_SingleRecord_Internal> });
    },
    [] { TBOCatalog::UnRegister(PayrollTimeItemBOKeys()); });
} // namespace
