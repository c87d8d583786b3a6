#pragma once
// What payroll offers for customisation: the three classic pay-sheet entry
// forms and the three kinds of calculation script, registered while the
// package is loaded.

#include <QtCore/QStringList>

namespace PayrollDIY {
// The classic pay-sheet entry forms, in order (2008, 2009, 2018).
const QStringList& FormIDs();
// The calculation scripts: overtime pay rate, payroll rounding, bonus wages.
const QStringList& ScriptIDs();
} // namespace PayrollDIY
