#pragma once
// Snapshot goldens kept as text files: a test compares what a screen or grid
// gives with the file of that name in its golden folder; with
// TESSALY_WRITE_GOLDEN=1 it rewrites the file instead, so a changed screen is
// reviewed as a diff.

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QString>

inline ::testing::AssertionResult TextMatchesGolden(const QString& folder, const QString& name, const QString& text)
{
    QFile file(folder + u'/' + name);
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
