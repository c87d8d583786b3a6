#pragma once
// Users' passwords are kept as salted, deliberately slow hashes (Argon2id,
// libsodium's interactive limits), never as the password or a fast digest:
// a copy of the company file does not give the passwords away, and trying
// guesses against it costs the memory and time of each hash. The stored
// form is libsodium's text ("$argon2id$v=19$m=...,t=...,p=...$salt$hash",
// under 128 characters: SY_USER.Passwd holds it).

#include <QtCore/QString>
#include <cstdint>

class TPasswordHash {
public:
    // The stored form of a password; a new random salt each time.
    static QString Make(const QString& password);
    // Whether the password matches a stored form. A stored text that is not
    // a hash of this kind (empty, a password kept in the clear, no user of
    // that name) matches nothing, after the same work as a hash: checked
    // against a fixed hash nobody knows the password of, so how long the
    // answer takes does not tell which names exist.
    static bool Verify(const QString& stored, const QString& password);
    static bool IsHash(const QString& stored);
    // How many slow hashes this process has computed (made or checked).
    static uint64_t Computed();
};
