// The cloud file share: download addresses of files of a shared folder, and
// the client's sign-in, shares and revocation against a loopback server that
// answers as the share server's web API does.

#include <gtest/gtest.h>

#include <sodium.h>

#include <QtCore/QUrlQuery>

#include "Net.CloudDrive.h"
#include "Net.Loopback.h"

namespace {

using TReply = TLoopbackHttpServer::TReply;
using TRequest = TLoopbackHttpServer::TRequest;

TReply Ocs(const QByteArray& data, int status = 200, int code = 200, const QByteArray& message = "OK")
{
    return TLoopbackHttpServer::Json(
        R"({"ocs":{"meta":{"status":")" + QByteArray(code == 200 ? "ok" : "failure") + R"(","statuscode":)" + QByteArray::number(code)
            + R"(,"message":")" + message + R"("},"data":)" + data + "}}",
        status);
}

QString Server(const TLoopbackHttpServer& server) { return QStringLiteral("127.0.0.1:%1").arg(server.Port()); }

QUrlQuery Form(const TRequest& r) { return QUrlQuery(QString::fromUtf8(r.Body)); }

QString Failure(const std::function<void()>& run)
{
    try {
        run();
    } catch (const ECloudDriveError& e) {
        return e.Message();
    }
    return QStringLiteral("(went through)");
}

} // namespace

TEST(CloudDrive, DownloadAddressOfAStoredFile)
{
    const struct {
        const char* Link;
        const char* Name;
        const char* Expected;
    } cases[] = {
        { "https://files.example.my/s/AbC123", "mc.pdf", "https://files.example.my/s/AbC123/download?path=%2F&files=mc.pdf" },
        { "  https://files.example.my/s/AbC123/ ", "mc.pdf", "https://files.example.my/s/AbC123/download?path=%2F&files=mc.pdf" },
        // Spaces, non-ASCII and query characters are encoded as the one value they are.
        { "https://files.example.my/s/AbC123", "sijil cuti & klinik #2.jpg",
            "https://files.example.my/s/AbC123/download?path=%2F&files=sijil%20cuti%20%26%20klinik%20%232.jpg" },
        { "https://files.example.my/s/AbC123", "r\xC3\xA9sit.png", "https://files.example.my/s/AbC123/download?path=%2F&files=r%C3%A9sit.png" },
        // A name that looks like a path or an address stays a file name.
        { "https://files.example.my/s/AbC123", "../../etc/passwd", "https://files.example.my/s/AbC123/download?path=%2F&files=..%2F..%2Fetc%2Fpasswd" },
        { "https://files.example.my/s/AbC123", "https://evil.example/x", "https://files.example.my/s/AbC123/download?path=%2F&files=https%3A%2F%2Fevil.example%2Fx" },
        { "", "mc.pdf", "" },
        { "https://files.example.my/s/AbC123", "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TNextCloud::GetDownloadURL(QString::fromUtf8(c.Link), QString::fromUtf8(c.Name)), QString::fromUtf8(c.Expected)) << c.Name;
}

TEST(CloudDrive, SignInFlowPollsUntilTheUserHasSignedInThenRevokes)
{
    int polls = 0;
    TLoopbackHttpServer server([&](const TRequest& r) -> TReply {
        if (r.Target == "/index.php/login/v2")
            return TLoopbackHttpServer::Json(R"({"poll":{"token":"tok-1","endpoint":"https://cloud.example.my/login/v2/poll"},"login":"https://cloud.example.my/login/v2/flow/abc"})");
        if (r.Target == "/login/v2/poll")
            return ++polls < 3 ? TReply { 404, "Not Found", {}, {} }
                               : TLoopbackHttpServer::Json(R"({"server":"https://cloud.example.my","loginName":"hr@contoh","appPassword":"app-Secret-1"})");
        if (r.Target.startsWith("/ocs/v2.php/core/apppassword"))
            return Ocs("[]");
        return TReply { 500, "Unexpected", {}, {} };
    });
    const TNextCloud anonymous(Server(server), QString(), QStringLiteral("http"), QString());
    TNextCloudLoginFlow flow = anonymous.LoginV2(QStringLiteral("Tessaly"));
    EXPECT_EQ(flow.Login.toString(), "https://cloud.example.my/login/v2/flow/abc");
    EXPECT_EQ(flow.PollToken, "tok-1");
    EXPECT_EQ(flow.PollEndpoint.toString(), "https://cloud.example.my/login/v2/poll");
    // The loopback server stands in for the poll address.
    flow.PollEndpoint = server.Url(QStringLiteral("/login/v2/poll"));
    EXPECT_FALSE(TNextCloud::PollLoginV2(flow));
    EXPECT_FALSE(TNextCloud::PollLoginV2(flow));
    const auto credential = TNextCloud::PollLoginV2(flow);
    ASSERT_TRUE(credential);
    EXPECT_EQ(credential->Server, "https://cloud.example.my");
    EXPECT_EQ(credential->LoginName, "hr@contoh");
    EXPECT_EQ(credential->AppPassword, "app-Secret-1");

    TNextCloud(Server(server), credential->LoginName, QStringLiteral("http"), credential->AppPassword).DeleteAppPassword();
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].Verb, "POST");
    EXPECT_EQ(requests[0].Header("User-Agent"), "Tessaly");
    EXPECT_EQ(Form(requests[1]).queryItemValue("token"), "tok-1");
    EXPECT_EQ(requests[4].Verb, "DELETE");
    EXPECT_EQ(requests[4].Header("OCS-APIRequest"), "true");
    EXPECT_EQ(requests[4].Header("Authorization"), "Basic " + QByteArray("hr@contoh:app-Secret-1").toBase64());
}

TEST(CloudDrive, OpenAndProtectedSharesOfAFolder)
{
    TLoopbackHttpServer server([&](const TRequest& r) -> TReply {
        const QUrlQuery form = Form(r);
        if (r.Verb == "POST" && form.queryItemValue("password").isEmpty())
            return Ocs(R"({"id":"11","share_type":3,"url":"https://cloud.example.my/s/OpenTok"})");
        if (r.Verb == "POST")
            return Ocs(R"({"id":"12","share_type":3,"url":"https://cloud.example.my/s/RestTok","label":"Contoh"})");
        if (r.Verb == "GET")
            return Ocs(R"([{"id":"11","share_type":3,"label":"","url":"https://cloud.example.my/s/OpenTok"},
                           {"id":"12","share_type":3,"label":"Contoh Sdn Bhd","password":"$2y$hash"},
                           {"id":"13","share_type":3,"label":"Other Company","password":"$2y$hash"},
                           {"id":14,"share_type":3,"label":"Contoh Sdn Bhd","password":"$2y$hash"},
                           {"id":"15","share_type":0,"label":"Contoh Sdn Bhd","share_with":"someone"}])");
        return Ocs("[]");
    });
    const TNextCloud cloud(Server(server), QStringLiteral("hr@contoh"), QStringLiteral("http"), QStringLiteral("app-Secret-1"));
    EXPECT_EQ(cloud.CreateFolderShare(QStringLiteral("/Apps/Quarvel")), "https://cloud.example.my/s/OpenTok");
    const TNextCloudShare restricted = cloud.CreateProtectedFolderShare(QStringLiteral("/Apps/tessaly-restricted"), QStringLiteral("Contoh Sdn Bhd"));
    EXPECT_EQ(restricted.Url, "https://cloud.example.my/s/RestTok");
    EXPECT_GE(restricted.Password.size(), 20);
    EXPECT_NE(restricted.Password, cloud.CreateProtectedFolderShare(QStringLiteral("/x"), QStringLiteral("y")).Password);
    cloud.DeleteProtectedFolderShare(QStringLiteral("/Apps/tessaly-restricted"), QStringLiteral("Contoh Sdn Bhd"));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 6u);
    const QUrlQuery open = Form(requests[0]);
    EXPECT_EQ(open.queryItemValue("path", QUrl::FullyDecoded), "/Apps/Quarvel");
    EXPECT_EQ(open.queryItemValue("shareType"), "3");
    EXPECT_EQ(open.queryItemValue("permissions"), "1");
    const QUrlQuery prot = Form(requests[1]);
    EXPECT_EQ(prot.queryItemValue("label", QUrl::FullyDecoded), "Contoh Sdn Bhd");
    EXPECT_EQ(prot.queryItemValue("password", QUrl::FullyDecoded), restricted.Password);
    EXPECT_EQ(requests[3].Verb, "GET");
    EXPECT_EQ(requests[3].Target, "/ocs/v2.php/apps/files_sharing/api/v1/shares?path=%2FApps%2Ftessaly-restricted&format=json");
    // Only the protected link shares under the company's name go; the open
    // share, another company's and a share with a person stay.
    EXPECT_EQ(requests[4].Verb, "DELETE");
    EXPECT_EQ(requests[4].Target, "/ocs/v2.php/apps/files_sharing/api/v1/shares/12?format=json");
    EXPECT_EQ(requests[5].Target, "/ocs/v2.php/apps/files_sharing/api/v1/shares/14?format=json");
}

TEST(CloudDrive, RefusalsAreErrorsWithoutThePassword)
{
    TLoopbackHttpServer server([&](const TRequest& r) -> TReply {
        if (r.Target.startsWith("/index.php/login/v2"))
            return TLoopbackHttpServer::Json(R"({"login":"https://x"})");
        if (r.Target.contains("poll"))
            return TReply { 403, "Forbidden", {}, {} };
        if (r.Verb == "GET")
            return Ocs("[]", 401, 997, "Current user is not logged in");
        return Ocs("[]", 200, 404, "Wrong path, file/folder does not exist");
    });
    const TNextCloud cloud(Server(server), QStringLiteral("hr@contoh"), QStringLiteral("http"), QStringLiteral("app-Secret-1"));
    const struct {
        const char* Name;
        std::function<void()> Run;
        const char* Message;
    } cases[] = {
        { "no such folder", [&] { cloud.CreateFolderShare(QStringLiteral("/Apps/None")); }, "Wrong path" },
        { "refused sign-in", [&] { cloud.DeleteProtectedFolderShare(QStringLiteral("/Apps/x"), QStringLiteral("c")); }, "997" },
        { "unreadable flow", [&] { cloud.LoginV2(QStringLiteral("Tessaly")); }, "could not be read" },
        { "poll refused", [&] { TNextCloud::PollLoginV2({ QUrl("https://x"), server.Url(QStringLiteral("/poll")), QStringLiteral("t") }); }, "403" },
        { "not https", [] { TNextCloud(QStringLiteral("cloud.example.my"), QString(), QStringLiteral("ftp"), QString()); }, "only over https" },
        { "no server", [] { TNextCloud(QString(), QString(), QStringLiteral("https"), QString()); }, "No server" },
    };
    for (const auto& c : cases) {
        const QString message = Failure(c.Run);
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.Message))) << c.Name << ": " << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("app-Secret-1"))) << c.Name;
    }
}

TEST(CloudDrive, ProtectedLinksOpenOnlyWithTheirKey)
{
    const TNextCloudShare share { QStringLiteral("https://cloud.example.my/s/RestTok"), QStringLiteral("pw-9Xa!") };
    const QString key = QString(1519, u'K');
    const QString encoded = TNextCloud::EncodeProtectedShareLink(share, key);
    EXPECT_TRUE(encoded.startsWith(QStringLiteral("p2.")));
    EXPECT_FALSE(encoded.contains(QStringLiteral("RestTok")));
    EXPECT_FALSE(encoded.contains(QStringLiteral("pw-9Xa")));
    EXPECT_NE(encoded, TNextCloud::EncodeProtectedShareLink(share, key)) << "a fresh nonce each time";
    const TNextCloudShare opened = TNextCloud::OpenProtectedShareLink(encoded, key);
    EXPECT_EQ(opened.Url, share.Url);
    EXPECT_EQ(opened.Password, share.Password);

    QString changed = encoded;
    changed[10] = changed[10] == u'A' ? u'B' : u'A';
    for (const auto& [text, withKey] : { std::pair { encoded, QString(1519, u'L') }, { changed, key }, { QStringLiteral("p1.!!"), key },
             { share.Url, key }, { encoded, QString() } })
        EXPECT_NE(Failure([&] { TNextCloud::OpenProtectedShareLink(text, withKey); }), "(went through)") << text.left(20).toStdString();
    EXPECT_NE(Failure([&] { TNextCloud::EncodeProtectedShareLink(share, QString()); }), "(went through)");
}

// A link kept by an earlier version (the key text's plain BLAKE2b hash as the
// key, "p1.") still opens, and only with its key.
TEST(CloudDrive, LinksOfTheUnsaltedFormStillOpen)
{
    const QString key = QStringLiteral("office-key");
    QByteArray k(crypto_secretbox_KEYBYTES, '\0');
    const QByteArray text = key.toUtf8();
    crypto_generichash(reinterpret_cast<unsigned char*>(k.data()), size_t(k.size()), reinterpret_cast<const unsigned char*>(text.constData()),
        size_t(text.size()), nullptr, 0);
    const QByteArray plain = R"({"url":"https://cloud.example.my/s/Old","password":"pw"})";
    QByteArray sealed(int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()), size_t(plain.size()), nonce,
        reinterpret_cast<const unsigned char*>(k.constData()));
    const QString old = QStringLiteral("p1.") + QString::fromLatin1(sealed.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    const TNextCloudShare opened = TNextCloud::OpenProtectedShareLink(old, key);
    EXPECT_EQ(opened.Url, "https://cloud.example.my/s/Old");
    EXPECT_EQ(opened.Password, "pw");
    EXPECT_NE(Failure([&] { TNextCloud::OpenProtectedShareLink(old, QStringLiteral("other-key")); }), "(went through)");
}
