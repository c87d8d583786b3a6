#pragma once
// The messages of the pay run: runs and their closing, the statute rules'
// refusals and categories, child reliefs, the year end.
// One area of the message table; Payroll.ResStr.h includes every area.

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "Payroll.ResStr.PayRun.inc"
#undef TESSALY_RESSTR
