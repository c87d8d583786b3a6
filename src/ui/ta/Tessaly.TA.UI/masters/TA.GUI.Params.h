#pragma once
// What the attendance masters hand a print: the codes of the rows selected
// in a browse list, or the code of the record shown.

#include "Report.FormSet.Screens.h"

TCatalog_ValuesPtr TAParams_BrowseCodes(const TReportParamsContext& context);
// Only "Code" is answered; a record not filled answers nothing.
TCatalog_ValuesPtr TAParams_EntryCode(const TReportParamsContext& context);
