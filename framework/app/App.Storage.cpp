/*
 * Looks up the share storage settings and holds the process's one storage, which is null until
 * SetShare is called. Settings are looked up one by one, so the bucket may come from the
 * environment while the prefix comes from the file.
 */
#include "App.Storage.h"

#include "App.Settings.h"

namespace {

QString AppStorageSetting(QSettings& file, const char* key, const char* environment, const QString& fallback)
{
    const QByteArray env = qgetenv(environment);
    // A variable set to empty text counts as unset, while a key present in the file wins even with
    // an empty value.
    if (!env.isEmpty())
        return QString::fromUtf8(env);
    const QString name = QStringLiteral("Storage/") + QLatin1String(key);
    if (file.contains(name))
        return file.value(name).toString();
    return fallback;
}

IAppShareStoragePtr& AppShareStorage()
{
    static IAppShareStoragePtr storage;
    return storage;
}

} // namespace

TShareStorageSettings TShareStorageSettings::FromSettings(const QString& settingsFile)
{
    const std::unique_ptr<QSettings> file = TAppSettings::Open(settingsFile);
    TShareStorageSettings s;
    s.BucketBase64 = AppStorageSetting(*file, "Bucket", "TESSALY_SHARE_BUCKET", QString());
    s.ShareLinkKey = AppStorageSetting(*file, "ShareLinkKey", "TESSALY_SHARE_LINK_KEY", QStringLiteral("share"));
    s.Prefix = AppStorageSetting(*file, "Prefix", "TESSALY_SHARE_PREFIX", QString());
    return s;
}

TAppShareStorage_Stub::TAppShareStorage_Stub(TShareStorageSettings settings, TStorageMetadataFn metadata)
    : FSettings(std::move(settings))
    , FMetadata(std::move(metadata))
{
}

void TAppShareStorage_Stub::Upload(const QString& name, const QByteArray& bytes)
{
    // The metadata is asked for at each upload, so entries filed earlier keep what was answered
    // then.
    FUploads.push_back({ name, bytes, FMetadata ? FMetadata() : TStorageMetadata() });
}

IAppShareStoragePtr TAppStorage::Share()
{
    return AppShareStorage();
}

void TAppStorage::SetShare(IAppShareStoragePtr storage)
{
    AppShareStorage() = std::move(storage);
}
