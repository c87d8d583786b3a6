#pragma once
// The leave package's drag-and-drop actions: employees and code-table rows
// dragged onto the leave report parameter forms fill their filters.

#include "DragDrop.h"

namespace LeaveDragDrop {
// The seven lists in registration order, one per source list.
std::vector<TDragDropActionList> ActionLists();
} // namespace LeaveDragDrop
