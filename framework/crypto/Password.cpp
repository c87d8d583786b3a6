#include "Password.h"

#include <atomic>
#include <sodium.h>

#include "Errors.h"

namespace {

void PasswordSodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    TESSALY_ASSERT(ready, "The cryptography library starts");
}

std::atomic<uint64_t> gPasswordHashes { 0 };

// A hash, with the limits Make uses, of 32 random bytes that were not kept:
// what a stored text that is no hash is checked against, the result thrown
// away.
constexpr const char* kPasswordStandIn = "$argon2id$v=19$m=65536,t=2,p=1$UcyLRCwgQKu7pj407sffJA$J/ARO0/BE26uw0ZnVd/80Fnn9+Ps0ks+SzX7MoAeE2E";

} // namespace

QString TPasswordHash::Make(const QString& password)
{
    PasswordSodiumReady();
    const QByteArray clear = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    ++gPasswordHashes;
    if (crypto_pwhash_str(out, clear.constData(), static_cast<unsigned long long>(clear.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw Exception(QStringLiteral("Out of memory while protecting a password"));
    return QString::fromLatin1(out);
}

bool TPasswordHash::Verify(const QString& stored, const QString& password)
{
    PasswordSodiumReady();
    const bool hashed = IsHash(stored);
    const QByteArray hash = hashed ? stored.toLatin1() : QByteArray(kPasswordStandIn);
    const QByteArray clear = password.toUtf8();
    ++gPasswordHashes;
    const bool matches = crypto_pwhash_str_verify(hash.constData(), clear.constData(), static_cast<unsigned long long>(clear.size())) == 0;
    return hashed && matches;
}

uint64_t TPasswordHash::Computed()
{
    return gPasswordHashes.load();
}

bool TPasswordHash::IsHash(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2id$")) && stored.size() < static_cast<int>(crypto_pwhash_STRBYTES);
}
