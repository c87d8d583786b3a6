#pragma once
// The shared-file storage that files the program publishes go to, with the
// company's profile as metadata. What reaches the storage service is
// behind IAppShareStorage: this build has no client of the service, so the
// program installs the stub, which keeps what it is given in memory.
//
// The bucket's name and the text that share links are made with are
// deployment settings, never code: the environment (TESSALY_SHARE_BUCKET,
// TESSALY_SHARE_LINK_KEY), else the program's settings file (TAppSettings,
// group "Storage": Bucket, ShareLinkKey), else the
// defaults below. The bucket is kept in Base64 (standard alphabet) and
// passed on as such.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Intf.h"

using TStorageMetadata = std::vector<std::pair<QString, QString>>;
using TStorageMetadataFn = std::function<TStorageMetadata()>;

struct TShareStorageSettings {
    QString BucketBase64; // default empty: no bucket
    QString ShareLinkKey; // default "share"
    QString Prefix;       // default empty

    // The settings in effect; a settings file may be named (tests do).
    static TShareStorageSettings FromSettings(const QString& settingsFile = QString());
};

class IAppShareStorage : public virtual IInterface {
public:
    virtual TShareStorageSettings Settings() const = 0;
    // Files a document under a name; the storage asks for the metadata then.
    virtual void Upload(const QString& name, const QByteArray& bytes) = 0;
};
using IAppShareStoragePtr = std::shared_ptr<IAppShareStorage>;

// Keeps every upload, with the metadata asked for it, in memory.
class TAppShareStorage_Stub : public TInterfacedObject, public virtual IAppShareStorage {
public:
    struct TUpload {
        QString Name;
        QByteArray Bytes;
        TStorageMetadata Metadata;
    };
    TAppShareStorage_Stub(TShareStorageSettings settings, TStorageMetadataFn metadata);
    TShareStorageSettings Settings() const override { return FSettings; }
    void Upload(const QString& name, const QByteArray& bytes) override;
    const std::vector<TUpload>& Uploads() const { return FUploads; }

private:
    TShareStorageSettings FSettings;
    TStorageMetadataFn FMetadata;
    std::vector<TUpload> FUploads;
};

// The process's one storage, set at start-up; it lives until the end.
class TAppStorage {
public:
    static IAppShareStoragePtr Share();
    static void SetShare(IAppShareStoragePtr storage);
};
