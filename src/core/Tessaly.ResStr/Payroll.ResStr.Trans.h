#pragma once
// The messages of pay items and transactions: the items' captions, posting
// dates, advances, claims, contributions, accounting.
// One area of the message table; Payroll.ResStr.h includes every area.

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "Payroll.ResStr.Trans.inc"
#undef TESSALY_RESSTR
