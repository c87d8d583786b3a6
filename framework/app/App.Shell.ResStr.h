#pragma once
// The messages of signing in and of the main window.

#include "ResourceString.h"

#define TESSALY_RESSTR(name, text) extern const TResStr name;
#include "App.Shell.ResStr.inc"
#undef TESSALY_RESSTR
