#pragma once
// Golden files: the bytes an agency or a bank expects, kept under
// tests/golden as binary fixtures (line ends and code page as they stand),
// and the content of workbooks as text dumps beside them.

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>

QByteArray ReadGolden(const QString& name);
// Rewrites a golden file from what a writer gave, when the environment asks
// for it (TESSALY_WRITE_GOLDEN=1), so that a changed layout is reviewed as a
// diff of the fixtures. Returns whether it wrote.
bool WriteGoldenIfAsked(const QString& name, const QByteArray& data);

// Equal bytes, or the first difference with its record and column.
::testing::AssertionResult SameBytes(const QByteArray& expected, const QByteArray& actual);

// A writer's status without its warning lines ("[name]: Warning: ..."), and
// the employees those warn of, in their order.
QString WithoutWarnings(const QString& status, QStringList& warned);
// Whether a text has a letter outside the code page of the agency and bank
// files, which a text file warns of.
bool BeyondCodePage(const QString& text);

// The records of a text file split at CR LF (the last one without it).
QList<QByteArray> Records(const QByteArray& data);

// What a spreadsheet program shows of a workbook, one line per item: each
// sheet ("[name]", "[name] active"), its merged ranges and columns, then its
// cells by row and column as "<ref> <type> <number format> <alignment>|<value>"
// ("s" text, "n" number, "str" formula; a line break or tab in a value is
// written "\r", "\n", "\t").
QByteArray CellDump(const QByteArray& xlsx);
