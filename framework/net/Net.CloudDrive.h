#pragma once
// The company's cloud file share: download addresses of files stored in a
// shared folder, and the small client the company profile publishes its
// folders with (the server's sharing and sign-in web API over THttpClient).
//
// A stored file name is one query value of the address, never part of its
// path, so a name holding "/", "?" or a scheme cannot point anywhere but at a
// file of that folder.
//
// The client signs in with the server's browser login flow, which hands out
// an application password of its own; that password is revoked when the
// profile is done with it. Neither a password nor a share's password ever
// appears in a message.

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <optional>

#include "Errors.h"

// The server refused or could not be understood (the message says why).
class ECloudDriveError : public EUserError {
public:
    using EUserError::EUserError;
};

// What the browser login flow hands back.
struct TNextCloudCredential {
    QString Server;
    QString LoginName;
    QString AppPassword;
    bool IsEmpty() const { return LoginName.isEmpty() || AppPassword.isEmpty(); }
};

// A login flow started: the address the user signs in at, and what to poll.
struct TNextCloudLoginFlow {
    QUrl Login;
    QUrl PollEndpoint;
    QString PollToken;
};

// A protected share of a folder: its link and the password that opens it.
struct TNextCloudShare {
    QString Url;
    QString Password;
};

class TNextCloud {
public:
    // The download address of a file of the shared folder whose share link is
    // given ("https://host/s/<token>"); empty when either is empty.
    static QString GetDownloadURL(const QString& shareLink, const QString& fileName);

    // A client of the server ("host", "host:port", optionally with a path or
    // given as an address, whose scheme is then ignored) over the scheme
    // ("https"; plain "http" only where a test asks for it). Login name and
    // password may be empty for the login flow.
    TNextCloud(const QString& server, const QString& loginName, const QString& scheme, const QString& appPassword);

    // Starts the browser login flow under the product's name.
    TNextCloudLoginFlow LoginV2(const QString& productName) const;
    // One poll of a started flow: the credential once the user signed in,
    // nothing while the flow waits.
    static std::optional<TNextCloudCredential> PollLoginV2(const TNextCloudLoginFlow& flow);
    // Revokes this client's application password on the server.
    void DeleteAppPassword() const;

    // A public read-only link share of the folder; its link.
    QString CreateFolderShare(const QString& path) const;
    // A link share of the folder opened by a fresh random password, labelled
    // with the name given (the company's).
    TNextCloudShare CreateProtectedFolderShare(const QString& path, const QString& label) const;
    // Deletes the password-protected link shares of the folder that carry
    // the label; other shares of the folder stay.
    void DeleteProtectedFolderShare(const QString& path, const QString& label) const;

    // The text a protected share is kept as: link and password sealed
    // (XSalsa20-Poly1305) with a key derived from the deployment's key text
    // by Argon2id with a random salt of the link's own; "p2." and the
    // base64url, without padding, of salt, nonce and sealed bytes.
    // OpenProtectedShareLink reverses it (and still opens the "p1." links of
    // earlier versions, whose key was the key text's plain hash) and raises
    // ECloudDriveError for a text that does not open with the key.
    static QString EncodeProtectedShareLink(const TNextCloudShare& share, const QString& keyText);
    static TNextCloudShare OpenProtectedShareLink(const QString& encoded, const QString& keyText);

private:
    QUrl Address(const QString& path) const;

    QString FScheme;
    QString FHost;
    int FPort = -1;
    QString FBasePath;
    QString FLoginName;
    QString FAppPassword;
};
