/*
 * Builds the error's message once, at construction, and keeps its parts for separate reading.
 */
#include "Script.Error.h"

// FormatText runs before the members exist, so it is static and takes each part as a parameter.
EScriptError::EScriptError(const QString& scriptName, int line, int column, const QString& reason)
    : Exception(FormatText(scriptName, line, column, reason))
    , FScriptName(scriptName)
    , FLine(line)
    , FColumn(column)
    , FReason(reason)
{
}

QString EScriptError::FormatText(const QString& scriptName, int line, int column, const QString& reason)
{
    if (scriptName.isEmpty())
        return QStringLiteral("Line %1, column %2: %3").arg(line).arg(column).arg(reason);
    return QStringLiteral("%1, line %2, column %3: %4").arg(scriptName).arg(line).arg(column).arg(reason);
}
