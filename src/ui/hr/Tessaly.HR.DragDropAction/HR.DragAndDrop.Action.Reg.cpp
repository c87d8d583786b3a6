/*
 * Builds one lookup-filling action factory per source and keeps it registered under that source's
 * drop names while the package is loaded.
 */
#include "HR.DragAndDrop.Action.Reg.h"

#include "DragAndDrop.Action.Catalog.h"
#include "HR.DragAndDrop.Names.h"

namespace {
// Kept from load to unload, so that the names removed are the ones that were registered.
std::vector<TDragDropActionList> gHRLists;
} // namespace

std::vector<TDragDropActionList> HRDragDrop::ActionLists()
{
    std::vector<TDragDropActionList> lists;
    const auto names = NameLists();
    // NameLists() walks kSources in order, so one index serves both: i = 0 pairs the two
    // TBF_Employee names with HR_Employee.
    for (size_t i = 0; i < names.size(); ++i)
        lists.push_back({ names[i], std::make_shared<TDragDropAction_SetLookupValue_Factory>(QStringLiteral("gvCode"), QLatin1String(kSources[i].Lookup)) });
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
