#pragma once
// EScriptError: a script that does not compile or fails while running. Its
// message names the script (when it has a name), the line and the column, and
// the reason, e.g.
//   Payroll.Rounding.pas, line 3, column 12: Unknown identifier 'Foo'
//   Line 1, column 36: Division by zero
// Hooks raise this text unchanged.

#include <QtCore/QString>

#include "Errors.h"

class EScriptError : public Exception {
public:
    EScriptError(const QString& scriptName, int line, int column, const QString& reason);

    const QString& ScriptName() const noexcept { return FScriptName; }
    int Line() const noexcept { return FLine; }
    int Column() const noexcept { return FColumn; }
    const QString& Reason() const noexcept { return FReason; }

    static QString FormatText(const QString& scriptName, int line, int column, const QString& reason);

private:
    QString FScriptName;
    int FLine;
    int FColumn;
    QString FReason;
};
