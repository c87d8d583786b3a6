#pragma once
// Golden files: the bytes an agency expects, kept under tests/golden as
// binary fixtures (line ends and code page as they stand).

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>

QByteArray ReadGolden(const QString& name);

// Equal bytes, or the first difference with its record and column.
::testing::AssertionResult SameBytes(const QByteArray& expected, const QByteArray& actual);

// The records of a text file split at CR LF (the last one without it).
QList<QByteArray> Records(const QByteArray& data);
