#pragma once
// The messages of human resource: employees, their records and their loans.
// One area of the message table; Payroll.ResStr.h includes every area.

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "Payroll.ResStr.HR.inc"
#undef TESSALY_RESSTR
