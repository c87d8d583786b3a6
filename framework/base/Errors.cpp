/*
 * Builds the messages of the error types and hands them to the base class, which keeps each one
 * twice: as a QString for the program and as UTF-8 for what(). Failed assertions enter through
 * RaiseAssertion, which throws with the source place added to the text.
 */
#include "Errors.h"

// FUtf8 is made from FMessage, not from the moved-out parameter, so FMessage must stay declared
// first. The pointer what() gives leads into FUtf8 and holds only while the exception lives.
Exception::Exception(QString message)
    : FMessage(std::move(message))
    , FUtf8(FMessage.toUtf8())
{
}

EDuplicateKey::EDuplicateKey()
    : Exception(QStringLiteral("Duplicates not allowed"))
{
}

EDuplicateKey::EDuplicateKey(const QString& key)
    : Exception(QStringLiteral("Duplicates not allowed: %1").arg(key))
{
}

EKeyNotFound::EKeyNotFound()
    : Exception(QStringLiteral("Item not found"))
{
}

EKeyNotFound::EKeyNotFound(const QString& key)
    : Exception(QStringLiteral("Item not found: %1").arg(key))
{
}

EIntfCastError::EIntfCastError()
    : Exception(QStringLiteral("Interface not supported"))
{
}

static QString AssertionText(const QString& message, const char* file, int line)
{
    QString m = message.isEmpty() ? QStringLiteral("Assertion failure") : message;
    return QStringLiteral("%1 (%2, line %3)").arg(m, QString::fromUtf8(file)).arg(line);
}

// Message() includes file and line, Text() is the bare message; an empty message becomes the same
// default in both.
EAssertionFailed::EAssertionFailed(const QString& message, const char* file, int line)
    : Exception(AssertionText(message, file, line))
    , FText(message.isEmpty() ? QStringLiteral("Assertion failure") : message)
{
}

void RaiseAssertion(const QString& message, const char* file, int line)
{
    throw EAssertionFailed(message, file, line);
}

EAbstractError::EAbstractError()
    : Exception(QStringLiteral("Abstract Error"))
{
}

EOverflow::EOverflow(const QString& what)
    : Exception(what.isEmpty() ? QStringLiteral("Arithmetic overflow") : QStringLiteral("Arithmetic overflow: %1").arg(what))
{
}

EZeroDivide::EZeroDivide()
    : Exception(QStringLiteral("Division by zero"))
{
}

EArgumentOutOfRange::EArgumentOutOfRange()
    : Exception(QStringLiteral("Argument out of range"))
{
}

EArgumentOutOfRange::EArgumentOutOfRange(const QString& message)
    : Exception(message)
{
}
