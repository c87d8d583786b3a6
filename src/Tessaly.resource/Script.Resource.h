#pragma once
// The script templates shipped with the program, by file name
// ("Payroll.Rounding.pas"). Users start their own scripts from them; the
// verification suites run them as shipped.

#include <QtCore/QStringList>

#include "Errors.h"

class EScriptResourceNotFound : public Exception {
public:
    using Exception::Exception;
};

class TScriptResource {
public:
    // The text of the shipped script of that name, compared without regard
    // to case. Raises EScriptResourceNotFound naming the script when none is
    // shipped under it.
    static QString Text(const QString& name);
    static bool Exists(const QString& name);
    // The file names of every shipped script, sorted.
    static QStringList Names();
};
