#pragma once
// The messages of the screen framework.

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "UI.ResStr.inc"
#undef TESSALY_RESSTR
