#pragma once
// The messages several areas share, and those of the tools: data import,
// cloud sync, employee photos.
// One area of the message table; Payroll.ResStr.h includes every area.

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "Payroll.ResStr.Common.inc"
#undef TESSALY_RESSTR
