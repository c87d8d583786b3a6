#pragma once
// The master-data maintenance documents of payroll, HR and leave in the
// form-mode repository: one entry per document, under the id of its
// access-right item, each with the flag off. Registered in one call while
// the library is loaded and removed in one call at unload.

#include <vector>

#include "App.FormMode.h"

// The 23 entries in registration order.
const std::vector<TFormModeItem>& PayrollFormModeItems();
void RegisterPayrollFormModes();
void UnRegisterPayrollFormModes();
