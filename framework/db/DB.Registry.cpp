/*
 * Reads and writes the rows of SY_REGISTRY by name, as text in RValue or bytes in RData. A missing
 * row reads as an empty value and raises nothing.
 */
#include "DB.Registry.h"

TDBRegistry::TDBRegistry(IDBConnectionPtr connection)
    : FConnection(std::move(connection))
{
}

QString TDBRegistry::Get(const QString& key) const
{
    const IDSPtr row = FConnection->Open(QStringLiteral("SELECT RValue FROM SY_REGISTRY WHERE RName = ?"), { key });
    return row->Eof() ? QString() : row->Field(0)->AsString();
}

bool TDBRegistry::Has(const QString& key) const
{
    // A row whose text is empty counts as absent here, while HasRow() still finds it.
    return !Get(key).isEmpty();
}

bool TDBRegistry::HasRow(const QString& key) const
{
    return !FConnection->Open(QStringLiteral("SELECT 1 FROM SY_REGISTRY WHERE RName = ?"), { key })->Eof();
}

void TDBRegistry::Set(const QString& key, const QString& value)
{
    // MATCHING (RName) makes this one statement for both cases: it changes the row of that name or
    // inserts it.
    FConnection->Execute(QStringLiteral("UPDATE OR INSERT INTO SY_REGISTRY (RName, RType, RValue, RowVer) VALUES (?, 1, ?, 0) MATCHING (RName)"),
        { key, value });
}

QByteArray TDBRegistry::GetBytes(const QString& key) const
{
    const IDSPtr row = FConnection->Open(QStringLiteral("SELECT RData FROM SY_REGISTRY WHERE RName = ?"), { key });
    return row->Eof() ? QByteArray() : row->Field(0)->AsBytes();
}

void TDBRegistry::SetBytes(const QString& key, const QByteArray& value)
{
    FConnection->Execute(
        QStringLiteral("UPDATE OR INSERT INTO SY_REGISTRY (RName, RType, RData, RowVer) VALUES (?, 4, ?, 0) MATCHING (RName)"), { key, TVariant(value) });
}

bool TDBRegistry::ToBoolean(const QString& text)
{
    // " TRUE " and "1" are true; anything else, such as "yes" or an empty text, is false.
    const QString t = text.trimmed();
    return t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || t == QStringLiteral("1");
}
