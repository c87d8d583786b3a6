#pragma once
// The code a new company gives the default row of its code tables (its one
// branch, department, wages item and the like). Screens and printed forms
// show it as no code at all: the row's description already names it.

#include <QtCore/QString>

#include "Variant.h"

inline bool IsDefaultCode(const QString& code) { return code.trimmed() == QLatin1String("----"); }

inline QString ShownCode(const QString& code) { return IsDefaultCode(code) ? QString() : code; }

// The same for a grid's code column (its cell's text).
inline QString ShownCodeText(const TVariant& code) { return ShownCode(code.AsString()); }
