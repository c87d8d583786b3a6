#pragma once
// The messages of leave: applications, entitlements, leave types, holidays.
// One area of the message table; Payroll.ResStr.h includes every area.

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "Payroll.ResStr.Leave.inc"
#undef TESSALY_RESSTR
