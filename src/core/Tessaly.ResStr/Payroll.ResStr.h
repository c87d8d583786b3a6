#pragma once
// The whole shared message table: captions, messages (rc_), help-topic names
// (hc_) and module captions (mc_) of every package, for what needs all of it
// (the table's own source and test). A unit includes only the areas it uses,
// Payroll.ResStr.<area>.h, so that editing a message rebuilds only the users
// of its area.

#include "Payroll.ResStr.PayRun.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.ResStr.HR.h"
#include "Payroll.ResStr.Leave.h"
#include "Payroll.ResStr.TA.h"
#include "Payroll.ResStr.Export.h"
#include "Payroll.ResStr.Reports.h"
#include "Payroll.ResStr.Menu.h"
#include "Payroll.ResStr.Common.h"

// Every entry of the table, in table order.
const TResStr* const* PayrollResStrEntries(size_t& count);
