#pragma once
// Snapshot goldens of the screens: widget trees kept as text under
// tests/golden.

#include "Text.Golden.h"

inline ::testing::AssertionResult ScreenMatchesGolden(const QString& name, const QString& text)
{
    return TextMatchesGolden(QStringLiteral(TESSALY_SCREENS_GOLDEN_DIR), name, text);
}
