#pragma once
// The HR package's drag-and-drop actions: employees and code-table rows
// dragged from the HR browse grids onto the loan report parameter forms fill
// their filters.

#include "DragDrop.h"

namespace HRDragDrop {
// The four lists in registration order, one per source list.
std::vector<TDragDropActionList> ActionLists();
} // namespace HRDragDrop
