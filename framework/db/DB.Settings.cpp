#include "DB.Settings.h"

#include <QtCore/QSettings>

namespace {
struct TSetting {
    const char* Key;
    const char* Environment;
    const char* Default;
};

// The user name of an embedded database only labels the attachment (Firebird
// checks no password in-process); its conventional default is the database
// owner's name. A server needs the real account in the settings.
const TSetting kSettings[] = {
    { "UserName", "TESSALY_DB_USER", "SYSDBA" },
    { "Password", "TESSALY_DB_PASSWORD", "" },
    { "Role", "TESSALY_DB_ROLE", "" },
};

QString Setting(const TSetting& s)
{
    if (qEnvironmentVariableIsSet(s.Environment))
        return qEnvironmentVariable(s.Environment);
    QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tessaly"), QStringLiteral("Tessaly"));
    const QString key = QStringLiteral("Database/") + QString::fromLatin1(s.Key);
    if (file.contains(key))
        return file.value(key).toString();
    return QString::fromUtf8(s.Default);
}
} // namespace

bool TDBConnectionParams::IsEmbedded() const
{
    const QString d = Database.trimmed();
    if (d.startsWith(QStringLiteral("inet"), Qt::CaseInsensitive) || d.startsWith(QStringLiteral("xnet"), Qt::CaseInsensitive)
        || d.startsWith(QStringLiteral("wnet"), Qt::CaseInsensitive))
        return !d.contains(QStringLiteral("://"));
    // "host:path" and "host/port:path" name a server; a path has no colon
    // before its first slash.
    const qsizetype colon = d.indexOf(u':');
    if (colon < 0)
        return true;
    const qsizetype slash = d.indexOf(u'/');
    return slash >= 0 && slash < colon && d.startsWith(u'/');
}

TDBConnectionParams TDBConnectionParams::FromSettings(const QString& database)
{
    TDBConnectionParams p;
    p.Database = database;
    p.UserName = Setting(kSettings[0]);
    p.Password = Setting(kSettings[1]);
    p.Role = Setting(kSettings[2]);
    return p;
}

QString TDBConnectionParams::DefaultSetting(const QString& key)
{
    for (const auto& s : kSettings)
        if (key == QLatin1String(s.Key))
            return QString::fromUtf8(s.Default);
    return QString();
}
