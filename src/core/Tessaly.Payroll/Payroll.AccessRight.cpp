#include "Payroll.AccessRight.h"

#include "Payroll.AccessRight.Work.h"

#include <iterator>

#include "App.Commands.h"
#include "App.ResStr.h"
#include "DIY.Catalog.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.FieldRules.h"
#include "DataSnap.ProfileRules.h"
#include "Payroll.Command.Table.h"
#include "Payroll.ResStr.Menu.h"

namespace {


// The kinds of script a screen saves with its own record, under that
// screen's right; every other script is kept by the Scripts screen's right.
const std::pair<const char*, const char16_t*> kPayrollScriptRights[] = {
    { "PR_OT_PAYRATE", ar_Maintain_Overtime },
    { "PR_ROUNDING", ar_Maintain_Payment_Method },
    { "PR_BO_WAGES", ar_Maintain_Employee },
    { "TA_REWARD", ar_Maintain_Employee },
    { "LV_ENTITLE_POLICY", ar_Maintain_Leave_Group },
    { "LV_ENTITLE_PROCESSOR", ar_Maintain_Leave_Group },
    { "LV_CALC_AMOUNT", ar_Maintain_Leave_Group },
    { "LV_CALC_BF", ar_Maintain_Leave_Group },
    { "TA_OT_RULE", ar_Manage_Cloud_TimeAttendance },
    { "TA_LEAVE_RULE", ar_Manage_Cloud_TimeAttendance },
};

bool PayrollAccessRightIsDenial(const TPayrollAccessRightDef& def)
{
    return def.Caption == &rc_NotAllowedViewPayrollDashboard || def.Caption == &rc_NotAllowedViewLeaveDashboard;
}

// Registered while the library is loaded, like the rest of its catalogs.
class TPayrollAccessRightRegistrar {
public:
    TPayrollAccessRightRegistrar() { RegisterPayrollAccessRights(); }
    ~TPayrollAccessRightRegistrar() { UnRegisterPayrollAccessRights(); }
};
const TPayrollAccessRightRegistrar kPayrollAccessRightRegistrar;

} // namespace

namespace {
// The rows of the command table that are items of the rights tree.
const std::vector<TPayrollAccessRightDef>& PayrollAccessRightList()
{
    static const std::vector<TPayrollAccessRightDef> defs = [] {
        std::vector<TPayrollAccessRightDef> out;
        for (const auto& row : PayrollCommandRows())
            if (row.IsRight())
                out.push_back({ row.Guid, row.Right.Rights, row.Right.Group, row.RightCaption() });
        return out;
    }();
    return defs;
}
} // namespace

const TPayrollAccessRightDef* PayrollAccessRightDefs(size_t& count)
{
    count = PayrollAccessRightList().size();
    return PayrollAccessRightList().data();
}

void RegisterPayrollAccessRights()
{
    auto& repository = TAccessRightItem_Repository::Instance();
    for (const auto& def : PayrollAccessRightList())
        repository.Register(QString::fromUtf16(def.ID), def.Rights, LoadResString(*def.Group), LoadResString(*def.Caption),
            PayrollAccessRightIsDenial(def));
    TDIYScriptRights::SetMaintainAll(QString::fromUtf16(ar_Maintain_Scripts));
    for (const auto& [kind, right] : kPayrollScriptRights)
        TDIYScriptRights::RegisterKind(QLatin1String(kind), QString::fromUtf16(right));
    // What each right's work is on a served company's database.
    RegisterPayrollServerWork();
}

void UnRegisterPayrollAccessRights()
{
    auto& repository = TAccessRightItem_Repository::Instance();
    for (const auto& def : PayrollAccessRightList())
        repository.UnRegister(QString::fromUtf16(def.ID));
    for (const auto& [kind, right] : kPayrollScriptRights)
        TDIYScriptRights::UnRegisterKind(QLatin1String(kind));
    TDIYScriptRights::SetMaintainAll(QString());
    UnRegisterPayrollServerWork();
}
