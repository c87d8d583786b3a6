// The lookup forms and properties of the HR, leave, payroll and attendance
// lookup packages, registered against the package files that serve them.

#include "Lookup.Catalog.h"
#include "Lookup.Names.h"

const std::vector<TLookupNameList>& LookupNameLists()
{
    static const std::vector<TLookupNameList> lists {
        { "HR.Lookup.Catalog", QStringLiteral("Tessaly.HR.Lookup.bpl"),
            { "Branch.LF", "Category.LF", "Department.LF", "Employee.LF", "Group.LF", "Job.LF", "Project.LF", "Race.LF", "Task.LF",
                "History.Type.LF" } },
        { "HR.Lookup.Catalog", QStringLiteral("Tessaly.HR.Lookup.bpl"),
            { "Branch.LP", "Category.LP", "Department.LP", "Employee.LP", "Employee.Active.LP", "Employee.Traveller.LP", "Group.LP", "Job.LP",
                "Project.LP", "Race.LP", "Task.LP", "History.Type.LP" } },
        { "Leave.Lookup.Catalog", QStringLiteral("Tessaly.Leave.Lookup.bpl"), { "Calendar.LF", "LeaveGroup.LF", "LeaveType.LF" } },
        { "Leave.Lookup.Catalog", QStringLiteral("Tessaly.Leave.Lookup.bpl"),
            { "Calendar.LP", "LeaveGroup.LP", "LeaveType.LP", "LeaveType.UL.LP", "LeaveType.PL.LP", "Employee.LeaveType.LP",
                "Script.LP.LeaveEntitlement.Policy", "Script.LP.LeaveEntitlement.Processor", "Script.LP.LeaveCalcAmount",
                "Script.LP.LeaveCalcBF" } },
        { "Payroll.Lookup.Catalog", QStringLiteral("Tessaly.Payroll.Lookup.bpl"),
            { "Allowance.LF", "Bank.LF", "Claim.LF", "Commission.LF", "Contribution.LF", "Deduction.LF", "Frequency.LF", "Overtime.LF",
                "PaymentMethod.LF", "Wages.LF", "Payroll.Process.LF", "TaxBenefit.LF", "TaxDeduction.LF", "TaxAllowance.LF",
                "TaxDeductChild.LF", "GLAccount.LF", "MSIC.LF" } },
        { "Payroll.Lookup.Catalog", QStringLiteral("Tessaly.Payroll.Lookup.bpl"),
            { "Allowance.LP", "Bank.LP", "Bank.Giro.LP", "Claim.LP", "Commission.LP", "Contribution.LP", "Deduction.LP", "Frequency.LP",
                "Overtime.LP", "PaymentMethod.LP", "PaymentMethod.XF.LP", "PaymentMethod.Cheque.LP", "PaymentMethod.Cash.LP", "Wages.LP",
                "Payroll.Process.LP", "Script.LP.OTPayRate", "Script.LP.Rounding", "Script.LP.BonusWages", "TaxBenefit.LP",
                "TaxDeduction.LP", "TaxAllowance.LP", "TaxDeductChild.LP", "GLAccount.LP", "MSIC.LP" } },
        { "TA.Lookup.Catalog", QStringLiteral("Tessaly.TA.Lookup.bpl"), { "WorkSession.LF", "WorkOT.LF", "ActionCode.LF" } },
        { "TA.Lookup.Catalog", QStringLiteral("Tessaly.TA.Lookup.bpl"),
            { "WorkSession.LP", "WorkOT.LP", "Script.LP.OTRule", "Script.LP.LeaveRule", "Script.LP.AttendanceReward", "ActionCode.LP" } },
    };
    return lists;
}

namespace {
const TRegistrationUnit kLookupNamesUnit(
    [] {
        for (const auto& list : LookupNameLists())
            TLookupFactory::Register(list.PackageFileName, list.Names);
    },
    [] {
        const auto& lists = LookupNameLists();
        for (auto it = lists.rbegin(); it != lists.rend(); ++it)
            TLookupFactory::UnRegister(it->Names);
    });
} // namespace
