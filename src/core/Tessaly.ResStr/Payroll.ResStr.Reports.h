#pragma once
// The messages of reports and dashboards: captions, columns and choices.
// One area of the message table; Payroll.ResStr.h includes every area.

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "Payroll.ResStr.Reports.inc"
#undef TESSALY_RESSTR
