#pragma once
// Snapshot goldens of the grid widgets, kept under tests/golden.

#include "Text.Golden.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline ::testing::AssertionResult GridMatchesGolden(const QString& name, const QString& text)
{
    return TextMatchesGolden(QStringLiteral(TESSALY_GRID_GOLDEN_DIR), name, text);
}
