#pragma once
// The framework's own messages (lookups, forms, packages).

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "App.ResStr.inc"
#undef TESSALY_RESSTR
