/*
 * Pairs each source's drop names with an action factory for its lookup, and keeps these pairs in
 * the catalog from the package's load to its unload.
 */
#include "Leave.DragAndDrop.Action.Reg.h"

#include "DragAndDrop.Action.Catalog.h"
#include "Leave.DragAndDrop.Names.h"

namespace {
// Keeps what was registered at load, so that unload removes the same names without building the
// lists again.
std::vector<TDragDropActionList> gLeaveLists;
} // namespace

std::vector<TDragDropActionList> LeaveDragDrop::ActionLists()
{
    std::vector<TDragDropActionList> lists;
    const auto names = NameLists();
    // Names and sources are paired by index: at i = 1 the "TBF_Branch" names get the "HR_Branch"
    // lookup.
    for (size_t i = 0; i < names.size(); ++i)
        lists.push_back({ names[i], std::make_shared<TDragDropAction_SetLookupValue_Factory>(QStringLiteral("gvCode"), QLatin1String(kSources[i].Lookup)) });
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
