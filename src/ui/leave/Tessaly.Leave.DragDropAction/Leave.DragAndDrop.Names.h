#pragma once
// The names of the leave package's drag-and-drop actions ("<source form>.gv,
// <target form>.<control>"), one list per registration: employees and
// code-table rows dragged from the HR browse grids onto each leave report
// parameter form. The package registers each list with the action that fills
// the form's filter from its source's lookup
// (Leave.DragAndDrop.Action.Reg.cpp), the program's name table the names
// (ScreenNameLists).

#include <QtCore/QString>
#include <vector>

namespace LeaveDragDrop {

struct TSource {
    const char* Form;
    const char* Lookup;
};

inline constexpr TSource kSources[] = {
    { "TBF_Employee", "HR_Employee" }, { "TBF_Branch", "HR_Branch" }, { "TBF_Department", "HR_Department" },
    { "TBF_Group", "HR_Group" }, { "TBF_Project", "HR_Project" }, { "TBF_Job", "HR_Job" }, { "TBF_Task", "HR_Task" },
};

inline constexpr const char* kReportTargets[] = {
    "TPF_LeaveApplication.PF_LeaveApplication", "TPF_LeaveAttendance.PF_LeaveAttendance",
    "TPF_LeaveBalance.PF_LeaveBalance", "TPF_LeaveYearly.PF_LeaveYearly",
};

// One list per source, in the order of kSources.
inline std::vector<std::vector<QString>> NameLists()
{
    std::vector<std::vector<QString>> lists;
    for (const auto& source : kSources) {
        std::vector<QString> names;
        for (const char* target : kReportTargets)
            names.push_back(QLatin1String(source.Form) + QStringLiteral(".gv,") + QLatin1String(target));
        lists.push_back(std::move(names));
    }
    return lists;
}

} // namespace LeaveDragDrop
