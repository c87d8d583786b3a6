#pragma once
// The file writers' clock is the system's one clock (App.Clock.h): writers
// that put today's date into a file or its name ask it, and tests fix it.
// These names stay for the writers and tests written against them.

#include "App.Clock.h"

using TExportClock = TAppClock;
using TExportClockOverride = TAppClockOverride;
