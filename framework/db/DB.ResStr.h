#pragma once
// The messages of the database layer.

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "DB.ResStr.inc"
#undef TESSALY_RESSTR
