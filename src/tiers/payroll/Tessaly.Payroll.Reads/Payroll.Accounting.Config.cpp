/*
 * Loads and saves two settings as one value, with a check for changes in between. Write compares
 * the stored pair with the pair its caller got from Read earlier, and replaces both only when they
 * are equal. The broker overloads find the broker's connection and pass it on to the connection
 * overloads.
 */
#include "Payroll.Accounting.Config.h"

#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "DB.Registry.h"
#include "DB.RowLock.h"

namespace Accounting {

TTemplate TStoredConfig::GetTemplate() const
{
    TTemplate t;
    t.LoadFromText(Template);
    return t;
}

TStoredConfig TStoredConfig::Read(const IDBConnectionPtr& connection)
{
    const TDBRegistry registry(connection);
    return { QString::fromUtf8(registry.GetBytes(QLatin1String(TemplateKey))), registry.GetBytes(QLatin1String(GLAccKey)) };
}

bool TStoredConfig::Write(const IDBConnectionPtr& connection, const TStoredConfig& read, const TStoredConfig& next)
{
    const QString keys[] = { QLatin1String(TemplateKey), QLatin1String(GLAccKey) };
    {
        // The rows exist before they are taken, so that two first saves
        // meet at the lock too; an empty value reads as none.
        const IDBTransactionPtr tx = connection->StartTransaction();
        for (const QString& key : keys)
            if (!TDBRegistry(connection).HasRow(key))
                TDBRegistry(connection).SetBytes(key, QByteArray());
        // Committed on its own, so that the rows exist for other connections before anyone waits
        // for the lock below.
        tx->Commit();
    }
    const IDBTransactionPtr tx = connection->StartTransaction();
    TDBRowLock::Take(connection, QStringLiteral("SY_REGISTRY"), QStringLiteral("RName"), { TVariant(keys[0]), TVariant(keys[1]) });
    // Read again under the lock, where another Write cannot come between the check and the save.
    // Both fields count: a changed chart refuses the save even when the template is the same.
    if (Read(connection) != read)
        return false; // released without a commit: nothing written
    TDBRegistry registry(connection);
    registry.SetBytes(keys[0], next.Template.toUtf8());
    registry.SetBytes(keys[1], next.GLAcc);
    tx->Commit();
    return true;
}

TStoredConfig TStoredConfig::Read(const IDataSnapBrokerPtr& broker)
{
    return Read(TDataSnapConnections::Of(*broker));
}

bool TStoredConfig::Write(const IDataSnapBrokerPtr& broker, const TStoredConfig& read, const TStoredConfig& next)
{
    return Write(TDataSnapConnections::Of(*broker), read, next);
}

} // namespace Accounting
