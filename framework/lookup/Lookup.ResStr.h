#pragma once
// The messages of the lookups.

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "Lookup.ResStr.inc"
#undef TESSALY_RESSTR
