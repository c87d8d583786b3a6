#include "Secret.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include "App.ResStr.h"
#include "ResourceString.h"

namespace {

constexpr char kSecretPrefix[] = "s1.";
constexpr int kSecretPrefixLength = 3;
constexpr auto kSecretBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

[[noreturn]] void SecretRefuse(const TResStr& entry, std::initializer_list<TFormatArg> args = {})
{
    throw ESecretError(FormatResString(entry, args));
}

void SecretInit()
{
    static const int ok = sodium_init();
    if (ok < 0)
        throw ESecretError(QStringLiteral("The cryptography library could not be started"));
}

// The key, wiped when it goes.
class TSecretKeyBytes {
public:
    unsigned char Bytes[crypto_secretbox_KEYBYTES];
    TSecretKeyBytes() = default;
    TSecretKeyBytes(const TSecretKeyBytes&) = delete;
    TSecretKeyBytes& operator=(const TSecretKeyBytes&) = delete;
    ~TSecretKeyBytes() { sodium_memzero(Bytes, sizeof Bytes); }
};

QString SecretSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Reads the key; false when the file does not exist.
bool ReadSecretKey(const QString& path, TSecretKeyBytes& key)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT)
            return false;
        SecretRefuse(rc_SecretKeyFileUnreadable, { path, SecretSystemError() });
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const QString error = SecretSystemError();
        ::close(fd);
        SecretRefuse(rc_SecretKeyFileUnreadable, { path, error });
    }
    // A key others can read protects nothing from them.
    if (!S_ISREG(st.st_mode) || (st.st_mode & 077) != 0 || st.st_size != crypto_secretbox_KEYBYTES) {
        ::close(fd);
        SecretRefuse(rc_SecretKeyFileInvalid, { path, QString::number(crypto_secretbox_KEYBYTES) });
    }
    ssize_t got = 0;
    while (got < ssize_t(sizeof key.Bytes)) {
        const ssize_t n = ::read(fd, key.Bytes + got, sizeof key.Bytes - size_t(got));
        if (n <= 0) {
            const QString error = n < 0 ? SecretSystemError() : QStringLiteral("end of file");
            ::close(fd);
            SecretRefuse(rc_SecretKeyFileUnreadable, { path, error });
        }
        got += n;
    }
    ::close(fd);
    return true;
}

// The key's folder: one this call makes (with any missing folder above it)
// is its owner's alone; one that exists is never changed, and is refused
// when others may write into it, as they could then swap the key for one of
// their own.
void MakeSecretKeyFolder(const QString& path, const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    struct stat st {};
    if (::stat(native.constData(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            SecretRefuse(rc_SecretKeyFileNotCreated, { path, QStringLiteral("%1 is not a folder").arg(folder) });
        if ((st.st_mode & 022) != 0)
            SecretRefuse(rc_SecretKeyFolderShared, { folder });
        return;
    }
    if (errno != ENOENT)
        SecretRefuse(rc_SecretKeyFileNotCreated, { path, SecretSystemError() });
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder && !QFileInfo::exists(parent))
        MakeSecretKeyFolder(path, parent);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        SecretRefuse(rc_SecretKeyFileNotCreated, { path, SecretSystemError() });
    // Made by this call or by another process at the same moment: either
    // way it must not be open to others.
    if (::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || (st.st_mode & 022) != 0)
        SecretRefuse(rc_SecretKeyFolderShared, { folder });
}

// Writes a new key; false when another process made the file first.
bool CreateSecretKey(const QString& path, TSecretKeyBytes& key)
{
    MakeSecretKeyFolder(path, QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return false;
        SecretRefuse(rc_SecretKeyFileNotCreated, { path, SecretSystemError() });
    }
    randombytes_buf(key.Bytes, sizeof key.Bytes);
    const bool written = ::write(fd, key.Bytes, sizeof key.Bytes) == ssize_t(sizeof key.Bytes) && ::fsync(fd) == 0;
    const QString error = written ? QString() : SecretSystemError();
    ::close(fd);
    if (!written) {
        ::unlink(native.constData());
        SecretRefuse(rc_SecretKeyFileNotCreated, { path, error });
    }
    return true;
}

void LoadSecretKey(TSecretKeyBytes& key, bool create)
{
    const QString path = TSecret::KeyFilePath();
    if (ReadSecretKey(path, key))
        return;
    if (!create)
        SecretRefuse(rc_SecretKeyFileMissing, { path });
    if (!CreateSecretKey(path, key) && !ReadSecretKey(path, key))
        SecretRefuse(rc_SecretKeyFileMissing, { path });
}

} // namespace

QString TSecret::KeyFilePath()
{
    const QString set = qEnvironmentVariable("TESSALY_SECRET_KEY_FILE");
    if (!set.isEmpty())
        return set;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/tessaly/secret.key");
}

QString TSecret::Protect(const QString& clear)
{
    if (clear.isEmpty())
        return QString();
    SecretInit();
    TSecretKeyBytes key;
    LoadSecretKey(key, true);
    QByteArray plain = clear.toUtf8();
    QByteArray sealed(int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
        static_cast<unsigned long long>(plain.size()), out, key.Bytes);
    sodium_memzero(plain.data(), size_t(plain.size()));
    return QString::fromLatin1(kSecretPrefix) + QString::fromLatin1(sealed.toBase64(kSecretBase64));
}

bool TSecret::IsProtected(const QString& stored)
{
    return stored.startsWith(QLatin1String(kSecretPrefix));
}

QString TSecret::Reveal(const QString& stored)
{
    if (stored.isEmpty())
        return QString();
    if (!IsProtected(stored))
        SecretRefuse(rc_SecretNotProtected);
    const auto result = QByteArray::fromBase64Encoding(stored.mid(kSecretPrefixLength).toLatin1(), kSecretBase64 | QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray* decoded = &result.decoded;
    const qsizetype overhead = qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    if (!result || decoded->size() < overhead)
        SecretRefuse(rc_SecretDoesNotOpen, { KeyFilePath() });
    SecretInit();
    TSecretKeyBytes key;
    LoadSecretKey(key, false);
    const auto* in = reinterpret_cast<const unsigned char*>(decoded->constData());
    QByteArray plain(decoded->size() - overhead, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), in + crypto_secretbox_NONCEBYTES,
            static_cast<unsigned long long>(decoded->size()) - crypto_secretbox_NONCEBYTES, in, key.Bytes)
        != 0)
        SecretRefuse(rc_SecretDoesNotOpen, { KeyFilePath() });
    QString clear = QString::fromUtf8(plain);
    sodium_memzero(plain.data(), size_t(plain.size()));
    return clear;
}

int TSecret::ProtectedLength(int clearBytes)
{
    const int raw = int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + clearBytes;
    return kSecretPrefixLength + (raw * 4 + 2) / 3;
}
