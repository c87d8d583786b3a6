/*
 * Talks to a cloud file server over HTTP: it signs a user in, makes and removes link shares of
 * folders, and packs a share's link and password into one encrypted text. A sign-in runs in two
 * steps: LoginV2 starts it, and PollLoginV2 is called again until it gives a credential, whose
 * parts can then build the object that manages shares. Requests to the sharing API pass through
 * CloudOcsData, which turns a refusal into ECloudDriveError. Sealing and opening links need no
 * server; both ends need the same key text, and the text's prefix selects how the key is derived
 * from it.
 */
#include "Net.CloudDrive.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <sodium.h>

#include "Net.Http.h"

namespace {

// Shared by creating (POST), listing (GET) and, with a share's id appended, deleting. Address puts
// the server's base path in front, so the leading slash is needed.
const char kSharesApi[] = "/ocs/v2.php/apps/files_sharing/api/v1/shares";
// A link share, read-only.
constexpr int kShareTypeLink = 3;
constexpr int kPermissionRead = 1;

// Percent-encodes names and values, so that a separator inside a value cannot split it: path with
// the value /A&B becomes path=%2FA%26B.
QByteArray CloudFormBody(const std::vector<std::pair<QString, QString>>& values)
{
    QByteArray body;
    for (const auto& [name, value] : values) {
        // After the first pair the body holds at least its equals sign, so this test puts the
        // separator between pairs and never in front.
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

// The "data" of an answer of the sharing web API, after its status checks.
QJsonValue CloudOcsData(const THttpResponse& response, const QString& what)
{
    // A body that is not JSON gives empty objects here instead of an error, so the checks below
    // work for any answer. The parameter what completes the sentence "refused to ...", so callers
    // pass a verb phrase.
    const QJsonDocument doc = QJsonDocument::fromJson(response.Body);
    const QJsonObject meta = doc.object().value(QStringLiteral("ocs")).toObject().value(QStringLiteral("meta")).toObject();
    // The API reports its own status inside the body. Without one the HTTP status stands in: a 502
    // with an HTML page gives code 502 and, as message, the HTTP reason.
    const int code = meta.value(QStringLiteral("statuscode")).toInt(response.Status);
    // Both statuses must pass, since a refusal may show in either. The body's code may start at
    // 100 because the older form of this API reports success as 100.
    if (response.Status < 200 || response.Status > 299 || code < 100 || code > 299) {
        QString message = meta.value(QStringLiteral("message")).toString();
        if (message.isEmpty())
            message = response.Reason;
        throw ECloudDriveError(QStringLiteral("The cloud file share refused to %1 (%2 %3).").arg(what, QString::number(code), message));
    }
    // Missing data comes back as an undefined value, which callers turn into an empty object or
    // array; those that need a link check for it themselves.
    return doc.object().value(QStringLiteral("ocs")).toObject().value(QStringLiteral("data"));
}

// Needs CloudSodium to have run, as the characters come from libsodium's random generator.
QString CloudRandomPassword()
{
    // Letters, digits and a sign, each class at least once, so that a
    // server's password rules accept it.
    static const char lower[] = "abcdefghijkmnopqrstuvwxyz";
    static const char upper[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
    static const char digits[] = "23456789";
    static const char signs[] = "-_.!+=";
    // The callers pass sizeof minus one so that the terminating zero of the array is never picked.
    // randombytes_uniform draws evenly below n, which a plain remainder would not.
    const auto pick = [](const char* from, size_t n) { return QChar::fromLatin1(from[randombytes_uniform(uint32_t(n))]); };
    QString out;
    // Twenty characters over four classes give five of each. The shuffle below then runs from
    // index 19 down to 1, swapping each with a partner from 0 up to and including itself, which
    // makes every order equally likely.
    for (int i = 0; i < 20; ++i) {
        switch (i % 4) {
        case 0: out += pick(lower, sizeof lower - 1); break;
        case 1: out += pick(upper, sizeof upper - 1); break;
        case 2: out += pick(digits, sizeof digits - 1); break;
        default: out += pick(signs, sizeof signs - 1); break;
        }
    }
    // Shuffle, so the classes are not in a fixed order.
    for (qsizetype i = out.size() - 1; i > 0; --i)
        std::swap(out[i], out[qsizetype(randombytes_uniform(uint32_t(i + 1)))]);
    return out;
}

// May be called any number of times: sodium_init returns 1 when the library is already running,
// and only a negative result is a failure. Each public method that uses random numbers or
// encryption calls it first.
void CloudSodium()
{
    if (sodium_init() < 0)
        throw ECloudDriveError(QStringLiteral("The cryptography library could not be started."));
}

// Links written before the salted derivation ("p1."): the key text's hash.
// Only read, so that stored links still open; never written.
QByteArray CloudLinkKeyUnsalted(const QString& keyText)
{
    // The hash takes no key and no salt, so the same key text always gives the same key. Changing
    // anything here would stop stored "p1." links from opening.
    const QByteArray text = keyText.toUtf8();
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(key.data()), size_t(key.size()), reinterpret_cast<const unsigned char*>(text.constData()),
        size_t(text.size()), nullptr, 0);
    return key;
}

// The key of a "p2." link: Argon2id over the key text with the link's own
// salt, so that a key text cannot be tried against every link at once and
// each guess costs real time and memory.
QByteArray CloudLinkKey(const QString& keyText, const QByteArray& salt)
{
    const QByteArray text = keyText.toUtf8();
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    // Reads crypto_pwhash_SALTBYTES bytes of salt without being told a length, so the caller must
    // pass at least that many. The two limits and the algorithm are not stored in the link:
    // changing them would yield other keys, and existing "p2." links would no longer open.
    if (crypto_pwhash(reinterpret_cast<unsigned char*>(key.data()), static_cast<unsigned long long>(key.size()), text.constData(),
            static_cast<unsigned long long>(text.size()), reinterpret_cast<const unsigned char*>(salt.constData()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw ECloudDriveError(QStringLiteral("There is not enough memory to open the protected share link."));
    return key;
}

constexpr int kCloudLinkSaltBytes = crypto_pwhash_SALTBYTES;

// The URL-safe alphabet without padding lets the text stand in a URL unescaped. Encoding and
// decoding share these options and must keep agreeing.
const QByteArray::Base64Options kCloudLinkBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

} // namespace

// Gives the address that downloads one file from the top folder of a share, %2F being the encoded
// slash of that folder. A file named "a b&c.txt" is sent as a%20b%26c.txt.
QString TNextCloud::GetDownloadURL(const QString& shareLink, const QString& fileName)
{
    QString link = shareLink.trimmed();
    while (link.endsWith(u'/'))
        link.chop(1);
    // Tested after the trimming, so a link of nothing but blanks and slashes also counts as empty.
    // The answer is then an empty string, not an exception.
    if (link.isEmpty() || fileName.isEmpty())
        return QString();
    return link + QStringLiteral("/download?path=%2F&files=") + QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

TNextCloud::TNextCloud(const QString& server, const QString& loginName, const QString& scheme, const QString& appPassword)
    : FScheme(scheme.isEmpty() ? QStringLiteral("https") : scheme.toLower())
    , FLoginName(loginName)
    , FAppPassword(appPassword)
{
    const QString text = server.trimmed();
    // Text without a scheme gets one so that the host is parsed as a host. A server typed as
    // host:8443/base/ gives port 8443 and, after the loop below, base path /base. A scheme typed
    // with the server serves only this parsing; requests use FScheme.
    const QUrl url = QUrl::fromUserInput(text.contains(QStringLiteral("://")) ? text : FScheme + QStringLiteral("://") + text);
    FHost = url.host();
    // Is -1 when no port was typed, which Address hands back to QUrl as "the scheme's default
    // port".
    FPort = url.port();
    FBasePath = url.path();
    while (FBasePath.endsWith(u'/'))
        FBasePath.chop(1);
    if (FHost.isEmpty())
        throw ECloudDriveError(QStringLiteral("No server of the cloud file share is set up."));
    if (FScheme != u"https" && FScheme != u"http")
        throw ECloudDriveError(QStringLiteral("The cloud file share is reached only over https."));
}

// The path must start with a slash, because the constructor stripped the one at the end of the
// base path.
QUrl TNextCloud::Address(const QString& path) const
{
    QUrl url;
    url.setScheme(FScheme);
    url.setHost(FHost);
    url.setPort(FPort);
    url.setPath(FBasePath + path);
    return url;
}

namespace {
// The OCS-APIRequest header is what the server demands of calls to its web API. An empty login
// leaves out the Authorization header, which LoginV2 relies on as it has no credential yet.
THttpRequest CloudRequest(const QByteArray& verb, const QUrl& url, const QString& login, const QString& password)
{
    THttpRequest r;
    r.Verb = verb;
    r.Url = url;
    r.Headers.push_back({ "OCS-APIRequest", "true" });
    r.Headers.push_back({ "Accept", "application/json" });
    if (!login.isEmpty())
        r.Headers.push_back({ "Authorization", "Basic " + (login.toUtf8() + ':' + password.toUtf8()).toBase64() });
    return r;
}
} // namespace

TNextCloudLoginFlow TNextCloud::LoginV2(const QString& productName) const
{
    THttpRequest r = CloudRequest("POST", Address(QStringLiteral("/index.php/login/v2")), QString(), QString());
    r.Headers.push_back({ "User-Agent", productName.toUtf8() });
    const THttpResponse answer = THttpClient::Send(r);
    if (answer.Status != 200)
        throw ECloudDriveError(QStringLiteral("The cloud file share did not start a sign-in (%1 %2).").arg(answer.Status).arg(answer.Reason));
    const QJsonObject o = QJsonDocument::fromJson(answer.Body).object();
    const QJsonObject poll = o.value(QStringLiteral("poll")).toObject();
    // The user signs in at the first address in a browser, while the program asks the second one
    // with the token.
    TNextCloudLoginFlow flow { QUrl(o.value(QStringLiteral("login")).toString()), QUrl(poll.value(QStringLiteral("endpoint")).toString()),
        poll.value(QStringLiteral("token")).toString() };
    // Missing JSON fields have become empty strings and addresses by now, so this one test catches
    // an unreadable body as well as an incomplete one.
    if (!flow.Login.isValid() || flow.Login.isEmpty() || !flow.PollEndpoint.isValid() || flow.PollEndpoint.isEmpty() || flow.PollToken.isEmpty())
        throw ECloudDriveError(QStringLiteral("The cloud file share's answer to a sign-in could not be read."));
    return flow;
}

// Asks once and does not wait. No value means the user has not finished yet and the caller may ask
// again with the same flow; any other failure raises.
std::optional<TNextCloudCredential> TNextCloud::PollLoginV2(const TNextCloudLoginFlow& flow)
{
    // Built without CloudRequest and Address because the endpoint is a full address given by the
    // server, and the token in the body takes the place of a login.
    THttpRequest r;
    r.Verb = "POST";
    r.Url = flow.PollEndpoint;
    r.Headers.push_back({ "Content-Type", "application/x-www-form-urlencoded" });
    r.Body = CloudFormBody({ { QStringLiteral("token"), flow.PollToken } });
    const THttpResponse answer = THttpClient::Send(r);
    // The flow answers 404 until the user has signed in.
    if (answer.Status == 404)
        return std::nullopt;
    if (answer.Status != 200)
        throw ECloudDriveError(QStringLiteral("The cloud file share's sign-in failed (%1 %2).").arg(answer.Status).arg(answer.Reason));
    const QJsonObject o = QJsonDocument::fromJson(answer.Body).object();
    TNextCloudCredential c { o.value(QStringLiteral("server")).toString(), o.value(QStringLiteral("loginName")).toString(),
        o.value(QStringLiteral("appPassword")).toString() };
    if (c.IsEmpty() || c.Server.isEmpty())
        throw ECloudDriveError(QStringLiteral("The cloud file share's answer to a sign-in could not be read."));
    return c;
}

// Revokes the very password this object signs in with, so its later requests can no longer
// authenticate with it. The answer's data is dropped; the call to CloudOcsData is there to raise
// on a refusal.
void TNextCloud::DeleteAppPassword() const
{
    QUrl url = Address(QStringLiteral("/ocs/v2.php/core/apppassword"));
    url.setQuery(QStringLiteral("format=json"));
    CloudOcsData(THttpClient::Send(CloudRequest("DELETE", url, FLoginName, FAppPassword)), QStringLiteral("revoke the sign-in"));
}

// The link carries no password: whoever has it can read the folder. DeleteProtectedFolderShare
// passes over such shares.
QString TNextCloud::CreateFolderShare(const QString& path) const
{
    QUrl url = Address(QString::fromLatin1(kSharesApi));
    url.setQuery(QStringLiteral("format=json"));
    THttpRequest r = CloudRequest("POST", url, FLoginName, FAppPassword);
    r.Headers.push_back({ "Content-Type", "application/x-www-form-urlencoded" });
    r.Body = CloudFormBody({ { QStringLiteral("path"), path }, { QStringLiteral("shareType"), QString::number(kShareTypeLink) },
        { QStringLiteral("permissions"), QString::number(kPermissionRead) } });
    const QString link = CloudOcsData(THttpClient::Send(r), QStringLiteral("share %1").arg(path)).toObject().value(QStringLiteral("url")).toString();
    if (link.isEmpty())
        throw ECloudDriveError(QStringLiteral("The cloud file share gave no link for %1.").arg(path));
    return link;
}

TNextCloudShare TNextCloud::CreateProtectedFolderShare(const QString& path, const QString& label) const
{
    CloudSodium();
    QUrl url = Address(QString::fromLatin1(kSharesApi));
    url.setQuery(QStringLiteral("format=json"));
    THttpRequest r = CloudRequest("POST", url, FLoginName, FAppPassword);
    r.Headers.push_back({ "Content-Type", "application/x-www-form-urlencoded" });
    TNextCloudShare share;
    // Made here and sent along, not read back from the server; the returned share is where the
    // caller gets it. The label sent with it is what DeleteProtectedFolderShare later looks for.
    share.Password = CloudRandomPassword();
    r.Body = CloudFormBody({ { QStringLiteral("path"), path }, { QStringLiteral("shareType"), QString::number(kShareTypeLink) },
        { QStringLiteral("permissions"), QString::number(kPermissionRead) }, { QStringLiteral("password"), share.Password },
        { QStringLiteral("label"), label } });
    share.Url = CloudOcsData(THttpClient::Send(r), QStringLiteral("share %1").arg(path)).toObject().value(QStringLiteral("url")).toString();
    if (share.Url.isEmpty())
        throw ECloudDriveError(QStringLiteral("The cloud file share gave no link for %1.").arg(path));
    return share;
}

// Removes every matching share of the path, and does nothing when none matches. A refusal raises
// at once and leaves the remaining ones in place; calling again lists afresh and goes on with
// those.
void TNextCloud::DeleteProtectedFolderShare(const QString& path, const QString& label) const
{
    QUrl url = Address(QString::fromLatin1(kSharesApi));
    url.setQuery(QStringLiteral("path=") + QString::fromLatin1(QUrl::toPercentEncoding(path)) + QStringLiteral("&format=json"));
    const QJsonArray shares = CloudOcsData(THttpClient::Send(CloudRequest("GET", url, FLoginName, FAppPassword)), QStringLiteral("list the shares of %1").arg(path)).toArray();
    for (const QJsonValue& v : shares) {
        const QJsonObject s = v.toObject();
        // A password shows in either of two fields of the listing. For a link without one,
        // share_with is null and so not a string.
        const bool isProtected = !s.value(QStringLiteral("password")).toString().isEmpty() || s.value(QStringLiteral("share_with")).isString();
        if (s.value(QStringLiteral("share_type")).toInt(-1) != kShareTypeLink || !isProtected || s.value(QStringLiteral("label")).toString() != label)
            continue;
        // The id may arrive as text or as a number; "42" and 42 both give 42. Calling toString on
        // a JSON number would give an empty text.
        const QString id = s.value(QStringLiteral("id")).isString() ? s.value(QStringLiteral("id")).toString() : QString::number(s.value(QStringLiteral("id")).toInteger());
        QUrl one = Address(QString::fromLatin1(kSharesApi) + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(id)));
        one.setQuery(QStringLiteral("format=json"));
        CloudOcsData(THttpClient::Send(CloudRequest("DELETE", one, FLoginName, FAppPassword)), QStringLiteral("stop sharing %1").arg(path));
    }
}

// The result is "p2." and the Base64 of salt, nonce, authentication code and encrypted JSON, in
// that order. Salt and nonce are fresh each time, so sealing the same share twice gives different
// texts.
QString TNextCloud::EncodeProtectedShareLink(const TNextCloudShare& share, const QString& keyText)
{
    CloudSodium();
    if (keyText.isEmpty())
        throw ECloudDriveError(QStringLiteral("No key for protected share links is set up."));
    const QByteArray plain = QJsonDocument(QJsonObject { { QStringLiteral("url"), share.Url }, { QStringLiteral("password"), share.Password } })
                                 .toJson(QJsonDocument::Compact);
    // With libsodium's sizes of 16, 24 and 16 bytes, a JSON text of 60 bytes makes a buffer of
    // 116. The pointers below point into it, so it must not be resized while they are in use.
    QByteArray sealed(kCloudLinkSaltBytes + int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size(), '\0');
    auto* salt = reinterpret_cast<unsigned char*>(sealed.data());
    // Salt and nonce lie side by side, so one call fills both. It must come before the key is
    // derived, which reads the salt from the buffer.
    randombytes_buf(salt, kCloudLinkSaltBytes + crypto_secretbox_NONCEBYTES);
    const QByteArray key = CloudLinkKey(keyText, sealed.left(kCloudLinkSaltBytes));
    unsigned char* nonce = salt + kCloudLinkSaltBytes;
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()), size_t(plain.size()), nonce,
        reinterpret_cast<const unsigned char*>(key.constData()));
    return QStringLiteral("p2.") + QString::fromLatin1(sealed.toBase64(kCloudLinkBase64));
}

// An unknown prefix, an empty key text, damaged text and a wrong key all raise the same error;
// only a failed "p2." key derivation has its own.
TNextCloudShare TNextCloud::OpenProtectedShareLink(const QString& encoded, const QString& keyText)
{
    CloudSodium();
    const auto refuse = [] { return ECloudDriveError(QStringLiteral("The protected share link does not open with the key set up.")); };
    const bool salted = encoded.startsWith(QStringLiteral("p2."));
    if (!(salted || encoded.startsWith(QStringLiteral("p1."))) || keyText.isEmpty())
        throw refuse();
    // Drops the three characters of the prefix. Without the abort option Qt would skip characters
    // outside the alphabet and decode the rest.
    const auto decoded = QByteArray::fromBase64Encoding(encoded.mid(3).toLatin1(), kCloudLinkBase64 | QByteArray::AbortOnBase64DecodingErrors);
    const int saltBytes = salted ? kCloudLinkSaltBytes : 0;
    // The shortest "p2." content is 56 bytes, the shortest "p1." content, which has no salt, 40.
    // The test also keeps the size of the plain text below from going negative.
    if (!decoded || decoded.decoded.size() < saltBytes + int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        throw refuse();
    const QByteArray key = salted ? CloudLinkKey(keyText, decoded.decoded.left(saltBytes)) : CloudLinkKeyUnsalted(keyText);
    const QByteArray sealed = decoded.decoded.mid(saltBytes);
    QByteArray plain(sealed.size() - int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES), '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    // Checks the authentication code before decrypting, so a changed byte fails here instead of
    // giving garbled text. A changed salt fails too, as it leads to another key.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
            size_t(sealed.size()) - crypto_secretbox_NONCEBYTES, nonce, reinterpret_cast<const unsigned char*>(key.constData()))
        != 0)
        throw refuse();
    const QJsonObject o = QJsonDocument::fromJson(plain).object();
    return { o.value(QStringLiteral("url")).toString(), o.value(QStringLiteral("password")).toString() };
}
