#pragma once
// The captions of the menu, commands, access rights and document types, the
// help topics (hc_) and the module captions (mc_).
// One area of the message table; Payroll.ResStr.h includes every area.

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "Payroll.ResStr.Menu.inc"
#undef TESSALY_RESSTR
