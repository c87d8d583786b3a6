#pragma once
// The messages of signing in, of the main window and of restricting users.

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "App.Shell.ResStr.inc"
#undef TESSALY_RESSTR
