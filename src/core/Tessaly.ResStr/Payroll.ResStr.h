#pragma once
// The shared message table: captions, messages (rc_), help-topic names (hc_)
// and module captions (mc_) of every package. The names are the contract;
// LoadResString gives the text, FormatResString fills its placeholders.

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "Payroll.ResStr.inc"
#undef TESSALY_RESSTR

// Every entry of the table, in table order.
const TResStr* const* PayrollResStrEntries(size_t& count);
