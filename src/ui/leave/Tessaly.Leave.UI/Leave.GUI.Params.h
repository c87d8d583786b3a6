#pragma once
// What the leave screens hand a print, or the read of a record: the codes
// of the rows selected in a browse list, the code of the record shown, and
// a calendar's year.

#include "Report.FormSet.Screens.h"

TCatalog_ValuesPtr LeaveParams_BrowseCodes(const TReportParamsContext& context);
TCatalog_ValuesPtr LeaveParams_EntryCode(const TReportParamsContext& context);
// The calendar's code, the year of the days shown and its picture
// ("Calendar", the bytes of a PNG).
TCatalog_ValuesPtr LeaveParams_Report_EF_Calendar(const TReportParamsContext& context);
// The year the calendar's days are read for: the entry form's.
TCatalog_ValuesPtr LeaveParams_Form_EF_Calendar(const TReportParamsContext& context);
