/*
 * Fetches the row that matches both the trimmed GUID and the script type, raises when there is
 * none, and decodes the BLOB's bytes as UTF-8 text.
 */
#include "Script.Provider.h"

#include "DB.Connection.h"

TScriptSource TScriptProvider::Get(IDBConnection& connection, const QString& guid)
{
    const QString key = guid.trimmed();
    IDSPtr ds = connection.Open(QStringLiteral("SELECT Description, Data FROM SY_DIY WHERE GUID = ? AND DIYType = ?"),
        { TVariant(key), TVariant(DIYType_Script) });
    if (ds->Eof())
        throw EScriptNotFound(QStringLiteral("Script %1 not found").arg(key));
    TScriptSource r;
    r.GUID = key;
    r.Name = ds->Field(0)->AsString();
    r.Text = QString::fromUtf8(ds->Field(1)->AsBytes());
    return r;
}
