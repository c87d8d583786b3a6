/*
 * Builds the payroll drag-and-drop lists, each pairing a set of names with one action factory, and
 * puts them into the shared action catalog. The registration unit holds two callbacks over
 * gPayrollLists: one fills it and registers each list, the other unregisters those same lists and
 * empties it.
 */
#include "Payroll.DragAndDrop.Action.Reg.h"

#include "DragAndDrop.Action.Catalog.h"
#include "Payroll.DragAndDrop.Names.h"

namespace {
const QString kCodeColumn = QStringLiteral("gvCode");
std::vector<TDragDropActionList> gPayrollLists;
} // namespace

std::vector<TDragDropActionList> PayrollDragDrop::ActionLists()
{
    const auto names = NameLists();
    std::vector<TDragDropActionList> lists;
    lists.push_back({ names[0], std::make_shared<TDragDropAction_AppendByKeyField_Factory>(kCodeColumn, QStringLiteral("Employee")) });
    // names[0] is the pay-item list, so names[i] belongs to kSources[i - 1]: names[7] gets
    // kSources[6], HR_Task.
    for (size_t i = 1; i < names.size(); ++i)
        lists.push_back({ names[i], std::make_shared<TDragDropAction_SetLookupValue_Factory>(kCodeColumn, QLatin1String(kSources[i - 1].Lookup)) });
    return lists;
}

namespace {
const TRegistrationUnit kPayrollDragDropUnit(
    [] {
        gPayrollLists = PayrollDragDrop::ActionLists();
        for (const auto& list : gPayrollLists)
            TDragDropActionCatalog::Instance().Register(list.Names, list.Factory);
    },
    [] {
        for (const auto& list : gPayrollLists)
            TDragDropActionCatalog::Instance().UnRegister(list.Names);
        gPayrollLists.clear();
    });
} // namespace
