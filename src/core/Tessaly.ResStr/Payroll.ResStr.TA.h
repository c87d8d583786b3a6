#pragma once
// The messages of time attendance: calendars, sessions, schedules, clocking,
// locations and overtime.
// One area of the message table; Payroll.ResStr.h includes every area.

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "Payroll.ResStr.TA.inc"
#undef TESSALY_RESSTR
