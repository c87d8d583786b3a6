#pragma once
// The names of the payroll package's drag-and-drop actions ("<source
// form>.<control>,<target form>.<control>"), one list per registration:
// employees dragged onto the pay-item entry grids, then the rows of each HR
// browse grid dragged onto the payroll report parameter forms. The package
// registers each list with its action (Payroll.DragAndDrop.Action.Reg.cpp),
// the program's name table the names (ScreenNameLists).

#include <QtCore/QString>
#include <vector>

namespace PayrollDragDrop {

// The pay-item entry forms whose grid view takes dropped employees.
inline constexpr const char* kPayItemForms[] = {
    "TWages_Payroll_MY_fm", "TAllowance_Payroll_MY_fm", "TOvertime_Payroll_MY_fm", "TOvertime_Payroll_Pending_MY_fm",
    "TCommission_Payroll_MY_fm", "TClaim_Payroll_MY_fm", "TPaidLeave_Payroll_MY_fm", "TDirector_Payroll_MY_fm",
    "TDirector_Payroll_MY2009_fm", "TBonus_Payroll_MY_fm", "TBonus_Payroll_MY2009_fm", "TAdvancePaid_Payroll_MY_fm",
    "TLoan_Payroll_MY_fm", "TDeduction_Payroll_MY_fm", "TCP38_Payroll_MY_fm", "TCP38_Payroll_Pending_MY_fm",
    "TUnpaidLeave_Payroll_MY_fm", "TAdvanceDeduct_Payroll_MY_fm", "TTaxBenefit_Payroll_MY_fm", "TTaxDeduction_Payroll_MY_fm",
};

// The payroll report parameter forms, in registration order.
inline constexpr const char* kReportForms[] = {
    "TPF_PayrollPayslip", "TPF_PayrollCheque", "TPF_PayrollCoinage", "TPF_PayrollSummary_Workunit",
    "TPF_PayrollYearly_Individual", "TPF_PayrollContribInfo", "TPF_PayrollSummary", "TPF_PayrollYearly",
    "TPF_SOCSOBorang2", "TPF_SOCSOBorang3", "TPF_Tax_BorangEA", "TPF_Tax_BorangEC",
    "TPF_Tax_CP22", "TPF_Tax_CP22A", "TPF_Tax_PCB2",
};

// Report forms without a task filter.
inline constexpr const char* kNoTaskFilter[] = { "TPF_SOCSOBorang2", "TPF_SOCSOBorang3", "TPF_Tax_BorangEA", "TPF_Tax_CP22", "TPF_Tax_CP22A" };

struct TSource {
    const char* Form;
    const char* Lookup;
};

// The browse grids whose rows fill the report forms' filters.
inline constexpr TSource kSources[] = {
    { "TBF_Employee", "HR_Employee" }, { "TBF_Branch", "HR_Branch" }, { "TBF_Department", "HR_Department" },
    { "TBF_Group", "HR_Group" }, { "TBF_Project", "HR_Project" }, { "TBF_Job", "HR_Job" }, { "TBF_Task", "HR_Task" },
};

// The pay-item grids' list, then one list per source in the order of
// kSources. A report form's frame is named after its class without the
// leading T.
inline std::vector<std::vector<QString>> NameLists()
{
    std::vector<std::vector<QString>> lists;
    std::vector<QString> payItems;
    for (const char* form : kPayItemForms)
        payItems.push_back(QStringLiteral("TBF_Employee.gv,") + QLatin1String(form) + QStringLiteral(".gv"));
    lists.push_back(std::move(payItems));
    for (const auto& source : kSources) {
        const QString sourceForm = QLatin1String(source.Form);
        std::vector<QString> reports;
        for (const char* form : kReportForms) {
            const QString target = QLatin1String(form);
            bool taskFilter = true;
            for (const char* f : kNoTaskFilter)
                if (target == QLatin1String(f))
                    taskFilter = false;
            if (sourceForm == QLatin1String("TBF_Task") && !taskFilter)
                continue;
            reports.push_back(sourceForm + QStringLiteral(".gv,") + target + QLatin1Char('.') + target.mid(1));
        }
        lists.push_back(std::move(reports));
    }
    return lists;
}

} // namespace PayrollDragDrop
