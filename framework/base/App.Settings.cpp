#include "App.Settings.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString& AppSettingsNamedFile()
{
    static QString file;
    return file;
}

constexpr QFileDevice::Permissions kSettingsOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The file exists, empty, with mode 0600 before anything writes it: the
// settings' writer keeps the mode of the file it replaces.
void SettingsMakeOwnersFile(const QString& path)
{
    if (QFileInfo::exists(path))
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::close(fd);
}

// Writes back on leaving and keeps the file its owner's.
class TAppSettingsFile final : public QSettings {
public:
    explicit TAppSettingsFile(const QString& path)
        : QSettings(path, QSettings::IniFormat)
    {
    }
    ~TAppSettingsFile() override
    {
        sync();
        if (QFileInfo::exists(fileName()))
            QFile::setPermissions(fileName(), kSettingsOwnerOnly);
    }
};

void SettingsCarryOver(QSettings& settings)
{
    if (settings.value(QString::fromLatin1(TAppSettings::CarriedOverKey)).toBool())
        return;
    for (const QString& older : TAppSettings::OlderFiles()) {
        if (!QFileInfo::exists(older))
            continue;
        // Both older files were written in the ini layout.
        const QSettings from(older, QSettings::IniFormat);
        for (const QString& key : from.allKeys())
            if (!settings.contains(key))
                settings.setValue(key, from.value(key));
    }
    settings.setValue(QString::fromLatin1(TAppSettings::CarriedOverKey), true);
}

} // namespace

QString TAppSettings::FilePath()
{
    if (!AppSettingsNamedFile().isEmpty())
        return AppSettingsNamedFile();
    // Where Qt puts a user's ini file of the program (QSettings::setPath
    // moves it, as tests do).
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tessaly"), QStringLiteral("Tessaly")).fileName();
}

void TAppSettings::SetFile(const QString& path)
{
    AppSettingsNamedFile() = path;
}

QStringList TAppSettings::OlderFiles()
{
    return { QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tessaly"), QStringLiteral("Tessaly")).fileName(),
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Unknown Organization"), QStringLiteral("tessaly")).fileName() };
}

std::unique_ptr<QSettings> TAppSettings::Open(const QString& file)
{
    const QString path = file.isEmpty() ? FilePath() : file;
    SettingsMakeOwnersFile(path);
    auto settings = std::make_unique<TAppSettingsFile>(path);
    if (file.isEmpty() && AppSettingsNamedFile().isEmpty())
        SettingsCarryOver(*settings);
    return settings;
}
