#pragma once
// The names of the HR package's drag-and-drop actions ("<source form>.gv,
// <target form>.<control>"), one list per registration: employees and
// code-table rows dragged from the HR browse grids onto the loan report
// parameter forms. The package registers each list with the action that
// fills the form's filter from its source's lookup
// (HR.DragAndDrop.Action.Reg.cpp), the program's name table the names
// (ScreenNameLists).

#include <QtCore/QString>
#include <vector>

namespace HRDragDrop {

struct TSource {
    const char* Form;
    const char* Lookup;
    // Only employees fill the schedule form's filter: it has no other.
    bool ToSchedule;
};

inline constexpr TSource kSources[] = {
    { "TBF_Employee", "HR_Employee", true },
    { "TBF_Branch", "HR_Branch", false },
    { "TBF_Department", "HR_Department", false },
    { "TBF_Group", "HR_Group", false },
};

inline constexpr const char* kHistoryTarget = "TPF_Loan_Repayment_History.PF_Loan_Repayment_History";
inline constexpr const char* kScheduleTarget = "TPF_Loan_Repayment_Schedule.PF_Loan_Repayment_Schedule";

// One list per source, in the order of kSources.
inline std::vector<std::vector<QString>> NameLists()
{
    std::vector<std::vector<QString>> lists;
    for (const auto& source : kSources) {
        const QString from = QLatin1String(source.Form) + QStringLiteral(".gv,");
        std::vector<QString> names { from + QLatin1String(kHistoryTarget) };
        if (source.ToSchedule)
            names.push_back(from + QLatin1String(kScheduleTarget));
        lists.push_back(std::move(names));
    }
    return lists;
}

} // namespace HRDragDrop
