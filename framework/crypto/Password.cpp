#include "Password.h"

#include <sodium.h>

#include "Errors.h"

namespace {

void PasswordSodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    TESSALY_ASSERT(ready, "The cryptography library starts");
}

} // namespace

QString TPasswordHash::Make(const QString& password)
{
    PasswordSodiumReady();
    const QByteArray clear = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, clear.constData(), static_cast<unsigned long long>(clear.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw Exception(QStringLiteral("Out of memory while protecting a password"));
    return QString::fromLatin1(out);
}

bool TPasswordHash::Verify(const QString& stored, const QString& password)
{
    if (!IsHash(stored))
        return false;
    PasswordSodiumReady();
    const QByteArray hash = stored.toLatin1();
    const QByteArray clear = password.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), clear.constData(), static_cast<unsigned long long>(clear.size())) == 0;
}

bool TPasswordHash::IsHash(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2id$")) && stored.size() < static_cast<int>(crypto_pwhash_STRBYTES);
}
