#pragma once
// The error types every package raises and catches. Each carries its message
// as text; what() gives it in UTF-8.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// A key added to a store that already holds it.
class EDuplicateKey : public Exception {
public:
    EDuplicateKey();
    explicit EDuplicateKey(const QString& key);
};

// A key asked for (not tried) that the store lacks.
class EKeyNotFound : public Exception {
public:
    EKeyNotFound();
    explicit EKeyNotFound(const QString& key);
};

// An object lacks the interface it is asked for.
class EIntfCastError : public Exception {
public:
    EIntfCastError();
};

// A broken assumption of the code; the message names the source file and line.
class EAssertionFailed : public Exception {
public:
    EAssertionFailed(const QString& message, const char* file, int line);
    const QString& Text() const noexcept { return FText; }

private:
    QString FText;
};

// An operation a class declares but does not implement.
class EAbstractError : public Exception {
public:
    EAbstractError();
};

// Arithmetic that leaves the range of its type (never wraps).
class EOverflow : public Exception {
public:
    explicit EOverflow(const QString& what = QString());
};

class EZeroDivide : public Exception {
public:
    EZeroDivide();
};

// Text that does not convert to the value asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An index or argument outside its valid range.
class EArgumentOutOfRange : public Exception {
public:
    EArgumentOutOfRange();
    explicit EArgumentOutOfRange(const QString& message);
};

// A failed check with a message of the message table (refusals, bad input).
class EUserError : public Exception {
public:
    using Exception::Exception;
};

[[noreturn]] void RaiseAssertion(const QString& message, const char* file, int line);

// Assertion with a message: raises EAssertionFailed naming the source file.
#define TESSALY_ASSERT(cond, msg)                                   \
    do {                                                            \
        if (!(cond))                                                \
            ::RaiseAssertion(QStringLiteral(msg), __FILE__, __LINE__); \
    } while (0)

// The failure of an operation that a class (a statute year, say) does not support.
#define TESSALY_NOT_SUPPORTED() ::RaiseAssertion(QStringLiteral("Not supported"), __FILE__, __LINE__)
