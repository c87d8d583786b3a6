#pragma once
// Per-database settings: texts by key in SY_REGISTRY; absent reads as "".
// Values longer than a short text (a document, a file's bytes) are byte
// streams in the row's data column.

#include "DB.Connection.h"

class TDBRegistry {
public:
    explicit TDBRegistry(IDBConnectionPtr connection);
    QString Get(const QString& key) const;
    // Whether the key holds a value.
    bool Has(const QString& key) const;
    // Whether the key has its row, a value in it or not.
    bool HasRow(const QString& key) const;
    void Set(const QString& key, const QString& value);
    // The byte stream under the key; empty when absent or empty.
    QByteArray GetBytes(const QString& key) const;
    void SetBytes(const QString& key, const QByteArray& value);
    // "True" or "False", as the settings store keeps a Boolean; a stored
    // text reads true when it is "True" or "1" (any case).
    static QString FromBoolean(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
    static bool ToBoolean(const QString& text);

private:
    IDBConnectionPtr FConnection;
};
