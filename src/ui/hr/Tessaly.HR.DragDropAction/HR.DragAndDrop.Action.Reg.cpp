#include "HR.DragAndDrop.Action.Reg.h"

#include "DragAndDrop.Action.Catalog.h"

namespace {

const QString kHRHistoryTarget = QStringLiteral("TPF_Loan_Repayment_History.PF_Loan_Repayment_History");
const QString kHRScheduleTarget = QStringLiteral("TPF_Loan_Repayment_Schedule.PF_Loan_Repayment_Schedule");

struct THRDragSource {
    const char* Form;
    const char* Lookup;
    // Only employees fill the schedule form's filter: it has no other.
    bool ToSchedule;
};

const THRDragSource kHRSources[] = {
    { "TBF_Employee", "HR_Employee", true },
    { "TBF_Branch", "HR_Branch", false },
    { "TBF_Department", "HR_Department", false },
    { "TBF_Group", "HR_Group", false },
};

std::vector<TDragDropActionList> gHRLists;

} // namespace

std::vector<TDragDropActionList> HRDragDrop::ActionLists()
{
    std::vector<TDragDropActionList> lists;
    for (const auto& source : kHRSources) {
        TDragDropActionList list { {}, std::make_shared<TDragDropAction_SetLookupValue_Factory>(QStringLiteral("gvCode"), QLatin1String(source.Lookup)) };
        const QString from = QLatin1String(source.Form) + QStringLiteral(".gv,");
        list.Names.push_back(from + kHRHistoryTarget);
        if (source.ToSchedule)
            list.Names.push_back(from + kHRScheduleTarget);
        lists.push_back(std::move(list));
    }
    return lists;
}

namespace {
const TRegistrationUnit kHRDragDropUnit(
    [] {
        gHRLists = HRDragDrop::ActionLists();
        for (const auto& list : gHRLists)
            TDragDropActionCatalog::Instance().Register(list.Names, list.Factory);
    },
    [] {
        for (const auto& list : gHRLists)
            TDragDropActionCatalog::Instance().UnRegister(list.Names);
        gHRLists.clear();
    });
} // namespace
