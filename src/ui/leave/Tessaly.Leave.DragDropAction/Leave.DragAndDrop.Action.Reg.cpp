#include "Leave.DragAndDrop.Action.Reg.h"

#include "DragAndDrop.Action.Catalog.h"

namespace {

struct TLeaveDragSource {
    const char* Form;
    const char* Lookup;
};

const TLeaveDragSource kLeaveSources[] = {
    { "TBF_Employee", "HR_Employee" }, { "TBF_Branch", "HR_Branch" }, { "TBF_Department", "HR_Department" },
    { "TBF_Group", "HR_Group" }, { "TBF_Project", "HR_Project" }, { "TBF_Job", "HR_Job" }, { "TBF_Task", "HR_Task" },
};

const char* const kLeaveReportTargets[] = {
    "TPF_LeaveApplication.PF_LeaveApplication", "TPF_LeaveAttendance.PF_LeaveAttendance",
    "TPF_LeaveBalance.PF_LeaveBalance", "TPF_LeaveYearly.PF_LeaveYearly",
};

std::vector<TDragDropActionList> gLeaveLists;

} // namespace

std::vector<TDragDropActionList> LeaveDragDrop::ActionLists()
{
    std::vector<TDragDropActionList> lists;
    for (const auto& source : kLeaveSources) {
        TDragDropActionList list { {}, std::make_shared<TDragDropAction_SetLookupValue_Factory>(QStringLiteral("gvCode"), QLatin1String(source.Lookup)) };
        for (const char* target : kLeaveReportTargets)
            list.Names.push_back(QLatin1String(source.Form) + QStringLiteral(".gv,") + QLatin1String(target));
        lists.push_back(std::move(list));
    }
    return lists;
}

namespace {
const TRegistrationUnit kLeaveDragDropUnit(
    [] {
        gLeaveLists = LeaveDragDrop::ActionLists();
        for (const auto& list : gLeaveLists)
            TDragDropActionCatalog::Instance().Register(list.Names, list.Factory);
    },
    [] {
        for (const auto& list : gLeaveLists)
            TDragDropActionCatalog::Instance().UnRegister(list.Names);
        gLeaveLists.clear();
    });
} // namespace
