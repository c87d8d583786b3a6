#include "Payroll.AccessRight.h"

#include <iterator>

#include "App.Commands.h"
#include "App.ServerGrants.h"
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
    // What the database grants a user of a company on a server by the
    // groups of the rights he holds. An employee's record (wages, identity
    // number, bank account) goes with the human-resource and payroll rights
    // only; the code tables every entry, lookup and pay sheet reads (no
    // employee's rows among them), the pay runs' headers and the company's
    // own tables, every signed-in user reads.
    const QStringList codeTables { "HR_BRANCH", "HR_CATEGORY", "HR_DEPARTMENT", "HR_GROUP", "HR_HISTORY_TYPE", "HR_JOB", "HR_PROJECT",
        "HR_RACE", "HR_TASK", "HR_WA", "PR_*", "LV_TYPE", "LV_GROUP", "LV_GROUP_DTL", "LV_CALENDAR", "LV_CALENDAR_DAYS", "PT_PROCESS", "TA_SESSION" };
    TAppServerGrants::RegisterCommon(QStringList { "SY_*" } + codeTables,
        { "SY_SESSION", "SY_TOKEN", "SY_DOCNO", "SY_DOCNO_DTL", "SY_USER_DF", "SY_GRIDOBJECT" });
    TAppServerGrants::RegisterCommonColumns("SY_USER", { "Setting" });
    // The employee's record shows his attendance and its rules.
    TAppServerGrants::RegisterArea(LoadResString(rc_HumanResource), { "HR_*", "TA_*" });
    // Pay takes the clock's overtime, allowances and unpaid hours; a pay
    // slip shows the leave balances, brought up to date before it reads.
    TAppServerGrants::RegisterArea(LoadResString(rc_Payroll), { "PR_*", "PT_*", "TAX_*", "HR_*", "V_PT_*", "TA_*", "LV_*", "V_LV_*" });
    // A leave application writes the unpaid leave it makes pending, and
    // reads the employee's working calendar.
    // The entitlement run holds its year by a registry row; the cloud's
    // synchronisation keeps its marks there.
    TAppServerGrants::RegisterArea(LoadResString(rc_Leave), { "LV_*", "V_LV_*", "PT_UL", "TA_CALENDAR", "SY_REGISTRY" });
    TAppServerGrants::RegisterArea(LoadResString(rc_Cloud), { "TA_*", "SY_REGISTRY" });
    // The cloud's synchronisation sends the company's employees, their
    // leave, pay slips and forms, and takes back leave, claims and the
    // clock's records; a user restricted to some employees runs none.
    TAppServerGrants::RegisterCompanyWide(LoadResString(rc_Cloud), { "HR_*", "LV_*", "V_LV_*", "PT_*", "V_PT_*", "TAX_*", "SY_PROFILE" });
    TAppServerGrants::RegisterArea(LoadResString(rc_File), { "SY_PROFILE" });
    // The dashboards show every user they do not bar the month's pay by
    // employee and the day's leave and attendance.
    TAppServerGrants::RegisterUnlessDenied(QString::fromUtf16(ar_NotAllowedViewPayrollDashboard), { "PT_TRANS", "HR_EMP" });
    TAppServerGrants::RegisterUnlessDenied(QString::fromUtf16(ar_NotAllowedViewLeaveDashboard), { "V_LV_APP", "LV_APP", "HR_EMP", "TA_LOG_PAIR" });
    TAppServerGrants::RegisterArea(LoadResString(rc_Tools), { "SY_DIY", "SY_DIY_OBJECT" });
    // A screen that saves its own kind of script writes the scripts' table;
    // which kind is the program's to judge.
    for (const auto& [kind, right] : kPayrollScriptRights)
        TAppServerGrants::RegisterRight(QString::fromUtf16(right), { "SY_DIY", "SY_DIY_OBJECT" });
    // A leave or attendance clerk reads employees' names and places, never
    // their pay, identity numbers or bank accounts.
    TAppServerGrants::RegisterRecord({ "Wages", "BonusWages", "NewIC", "OldIC", "Passport", "EPFNo", "SOCSONo", "TaxNo", "SpouseTaxNo", "Bank", "BankAccNo", "Passwd" },
        { LoadResString(rc_HumanResource), LoadResString(rc_Payroll) });
}

void UnRegisterPayrollAccessRights()
{
    auto& repository = TAccessRightItem_Repository::Instance();
    for (const auto& def : PayrollAccessRightList())
        repository.UnRegister(QString::fromUtf16(def.ID));
    for (const auto& [kind, right] : kPayrollScriptRights)
        TDIYScriptRights::UnRegisterKind(QLatin1String(kind));
    TDIYScriptRights::SetMaintainAll(QString());
}
