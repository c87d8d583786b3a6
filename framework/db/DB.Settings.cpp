#include "DB.Settings.h"

#include <QtCore/QFile>

#include "App.Settings.h"

namespace {
struct TSetting {
    const char* Key;
    const char* Environment;
    const char* Default;
};

// An embedded database checks no password, but the name it is opened under
// owns what it creates: the company account's, so that a company file moved
// to a server is that account's there. A server needs the account's password
// in the settings.
const TSetting kSettings[] = {
    { "UserName", "TESSALY_DB_USER", "TESSALY" },
    { "Password", "TESSALY_DB_PASSWORD", "" },
    { "Role", "TESSALY_DB_ROLE", "" },
};

QString Setting(const TSetting& s)
{
    if (qEnvironmentVariableIsSet(s.Environment))
        return qEnvironmentVariable(s.Environment);
    const auto file = TAppSettings::Open();
    const QString key = QStringLiteral("Database/") + QString::fromLatin1(s.Key);
    if (file->contains(key))
        return file->value(key).toString();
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

QString TDBConnectionParams::ProgramSetting(const char* environment, const QString& key)
{
    const QString value = qEnvironmentVariable(environment).trimmed();
    if (!value.isEmpty())
        return value;
    return TAppSettings::Open()->value(key).toString().trimmed();
}

QString TDBConnectionParams::SettingsFilePath()
{
    return TAppSettings::FilePath();
}

bool TDBConnectionParams::SecureSettingsFile(const QString& path)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (!QFile::exists(path) || (QFile::permissions(path) & others) == 0)
        return false;
    // Reading it through the settings store leaves it its owner's alone.
    return !TAppSettings::Open(path)->value(QStringLiteral("Database/Password")).toString().isEmpty();
}
