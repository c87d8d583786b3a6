#pragma once
// The payroll package's drag-and-drop actions: employees dragged onto the
// pay-item entry grids append a row each; employees and code-table rows
// dragged onto the payroll report parameter forms fill their filters.

#include <vector>

#include "DragDrop.h"

namespace PayrollDragDrop {
// The eight lists in registration order: the pay-item grids of the employee
// list, then the report forms of each of the seven sources.
std::vector<TDragDropActionList> ActionLists();
} // namespace PayrollDragDrop
