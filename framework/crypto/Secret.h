#pragma once
// Secrets the company database keeps (a mail server's password, a map
// service's key) are stored protected: sealed with a key that lives outside
// the database, so a copy of the company file (a backup, a file sent for
// support) reveals none of them.
//
// The key is a file of 32 random bytes readable by its owner only. Its path
// is the setting TESSALY_SECRET_KEY_FILE, else
// $XDG_CONFIG_HOME/tessaly/secret.key, else ~/.config/tessaly/secret.key.
// The first protection on a computer without the file creates it (mode
// 0600); reading never creates one. A company moved to another computer
// takes that file with it, or its secrets are entered again.
//
// The protected form is text: "s1." and the base64url (no padding) of a
// random nonce and the sealed bytes (XSalsa20-Poly1305), only characters a
// URI carries unescaped. A stored value that does not open with the key (the
// wrong key, a changed text, a secret stored in the clear) raises
// ESecretError and is never handed on as it stands. Neither the clear text
// nor the protected one ever appears in a message.

#include <QtCore/QString>

#include "Errors.h"

class ESecretError : public EUserError {
public:
    using EUserError::EUserError;
};

class TSecret {
public:
    // What a screen shows for a secret that is kept.
    static constexpr const char* Mask = "********";

    // The path of the key file the settings name.
    static QString KeyFilePath();

    // The protected form of a text; an empty text stays empty. Creates the
    // key file when there is none.
    static QString Protect(const QString& clear);
    // The clear text of a protected form; an empty text stays empty.
    static QString Reveal(const QString& stored);
    // Whether a stored text has the protected form's shape (it may still
    // fail to open).
    static bool IsProtected(const QString& stored);
    // The length of the protected form of a text of that many UTF-8 bytes.
    static int ProtectedLength(int clearBytes);
};
