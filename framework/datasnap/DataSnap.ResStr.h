#pragma once
// The messages of the data tiers.

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "DataSnap.ResStr.inc"
#undef TESSALY_RESSTR
