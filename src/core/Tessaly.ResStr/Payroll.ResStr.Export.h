#pragma once
// The messages of the agency, bank and tax-authority files.
// One area of the message table; Payroll.ResStr.h includes every area.

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "Payroll.ResStr.Export.inc"
#undef TESSALY_RESSTR
