#pragma once
// The messages of the file writers' common layer.

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "Export.ResStr.inc"
#undef TESSALY_RESSTR
