#pragma once
// Snapshot goldens of the grid widgets: text kept under tests/golden,
// rewritten from what a test gave when TESSALY_WRITE_GOLDEN=1, so a changed
// screen is reviewed as a diff.

#include <gtest/gtest.h>

#include <QtCore/QFile>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline ::testing::AssertionResult GridMatchesGolden(const QString& name, const QString& text)
{
    QFile file(QStringLiteral(TESSALY_GRID_GOLDEN_DIR "/") + name);
    if (qEnvironmentVariableIntValue("TESSALY_WRITE_GOLDEN") == 1) {
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return ::testing::AssertionFailure() << "cannot write " << file.fileName().toStdString();
        file.write(text.toUtf8());
        return ::testing::AssertionSuccess();
    }
    if (!file.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "no golden " << file.fileName().toStdString();
    const QString golden = QString::fromUtf8(file.readAll());
    if (golden == text)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "differs from " << name.toStdString() << ":\n--- golden\n"
                                         << golden.toStdString() << "--- now\n"
                                         << text.toStdString();
}
