// The request frame against the stand-in: how replies are judged, how
// requests are built, the service address a setting may name, and the
// failures of the transport.

#include <gtest/gtest.h>

#include <string_view>

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include "App.Settings.h"
#include "Cloud.StandIn.h"
#include "DB.Settings.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Cloud.Packet.h"
#include "Payroll.Cloud.Version.h"

namespace {

using TReply = TLoopbackHttpServer::TReply;

// A reply made by hand, so that the judging of status and body is tested without a server or a
// connection.
THttpResponse CloudReply(int status, const QByteArray& reason, const QByteArray& body)
{
    THttpResponse r;
    r.Status = status;
    r.Reason = QString::fromLatin1(reason);
    r.Body = body;
    return r;
}

// Turns the outcome of a call into a text to compare: the message of the Exception it raised, or
// "(passed)" when it raised none. An exception of another family is not caught and fails the test
// by itself.
template <class F>
QString CloudFailure(F f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(passed)");
}

// A request the stand-in answers (or cuts off) ends on that answer; the
// time allowed is only a stop for a hung run, never reached on a loaded
// machine. Only the silent server's case waits for the time itself.
constexpr int kAnsweredWithinMs = 60000;

TCloudAddress CloudAt(const TCloudStandIn& standIn, int version = 1)
{
    TCloudSettings s;
    s.Address = standIn.Address();
    s.TimeoutMs = kAnsweredWithinMs;
    TCloudAddress a;
    a.Url = s.BaseAddress(version);
    a.TimeoutMs = s.TimeoutMs;
    return a;
}

TEST(CloudFrame, AFailingReplyRaisesTheTextOfItsBody)
{
    // An item looks for its text in the body, depending on the status: 404 gives the error alone,
    // 500 joins error and description as "E: D", and 400 with only a description falls back to the
    // reason phrase. So does a body that is empty, not JSON, or JSON but not an object. The
    // handshake ignores the body and gives "404 - Reason", except for 401, where both name the
    // credentials. Any 2xx passes, whatever its body holds.
    const struct {
        int Status;
        const char* Body;
        const char* Item;    // what an item raises
        const char* Version; // what the handshake raises
    } cases[] = {
        { 404, R"({"error":"E","description":"D"})", "E", "404 - Reason" },
        { 500, R"({"error":"E","description":"D"})", "E: D", "500 - Reason" },
        { 500, R"({"description":"D"})", "D", "500 - Reason" },
        { 400, R"({"description":"D"})", "Reason", "400 - Reason" },
        { 502, "<html><body>Bad gateway</body></html>", "Reason", "502 - Reason" },
        { 503, "[\"E\"]", "Reason", "503 - Reason" },
        { 409, "", "Reason", "409 - Reason" },
        { 401, R"({"error":"E"})", "The cloud service refused this company's credentials: E", "The cloud service refused this company's credentials: E" },
        { 401, "", "The cloud service refused this company's credentials", "The cloud service refused this company's credentials" },
        { 204, "", "(passed)", "(passed)" },
        { 299, "not json", "(passed)", "(passed)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Status);
        const THttpResponse r = CloudReply(c.Status, "Reason", c.Body);
        EXPECT_EQ(CloudFailure([&] { TCloud_Item::CheckResponse(r); }), QString::fromUtf8(c.Item));
        EXPECT_EQ(CloudFailure([&] { TCloud_Version::CheckResponse(r); }), QString::fromUtf8(c.Version));
    }
}

TEST(CloudFrame, RequestsJoinTheBasePathAndCarryTheirHeadersOnly)
{
    TCloudAddress a;
    a.Url = QUrl(QStringLiteral("http://127.0.0.1:9/api/1"));
    a.TimeoutMs = 1234;
    // The company number is larger than 32 bits can hold, so a narrowing on its way into the
    // header would show.
    const TCloud_Item plain(a, 5000000000LL, {});
    // The path brings its own query, which has to stay a query after the join: an escaped question
    // mark would make it part of the path.
    const THttpRequest none = plain.NewBackendEndPoint("GET", QStringLiteral("leaveapps/leavebycompany?datefrom=0100-01-01"), {}, {});
    EXPECT_EQ(none.Url.toString(), QStringLiteral("http://127.0.0.1:9/api/1/leaveapps/leavebycompany?datefrom=0100-01-01"));
    EXPECT_TRUE(none.Headers.empty());
    EXPECT_EQ(none.TimeoutMs, 1234);
    EXPECT_EQ(none.MaxResponseBytes, TCloud_Item::ReplyNotRead);

    const THttpRequest company = plain.NewCompanyEndPoint("POST", QStringLiteral("employees/packets"));
    // Without a token there is no authorization header at all, rather than an empty one; the
    // company's number is the only header.
    ASSERT_EQ(company.Headers.size(), 1u);
    EXPECT_EQ(company.Headers[0].first, "companyid");
    EXPECT_EQ(company.Headers[0].second, "5000000000");

    a.Token = QStringLiteral("tok");
    const THttpRequest bearer = TCloud_Item(a, 1, {}).NewCompanyEndPoint("GET", QStringLiteral("x"));
    ASSERT_EQ(bearer.Headers.size(), 2u);
    EXPECT_EQ(bearer.Headers[1].second, "Bearer tok");

    // One entry in the first list with none to match it in the second is refused, as is a verb the
    // frame does not know. Both fail while the request is built, before anything could be sent.
    EXPECT_THROW(plain.NewBackendEndPoint("GET", QStringLiteral("x"), { QStringLiteral("a") }, {}), Exception);
    EXPECT_THROW(plain.NewBackendEndPoint("PATCH", QStringLiteral("x"), {}, {}), Exception);
}

TEST(CloudFrame, TheServiceAddressIsHttpsOrTheLoopback)
{
    const struct {
        const char* Address;
        const char* Base; // nullptr: refused
    } cases[] = {
        { "https://cloud.example.test/api", "https://cloud.example.test/api/1" },
        { "https://cloud.example.test:8443/api/", "https://cloud.example.test:8443/api/1" },
        { "http://127.0.0.1:8080/api", "http://127.0.0.1:8080/api/1" },
        { "http://localhost/", "http://localhost/1" },
        { "http://cloud.example.test/api", nullptr },
        { "ftp://cloud.example.test/api", nullptr },
        { "https://cloud.example.test/api?x=1", nullptr },
        { "https://user:pw@cloud.example.test/api", nullptr },
        { "", nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Address);
        TCloudSettings s;
        s.Address = QString::fromLatin1(c.Address);
        if (c.Base) {
            EXPECT_EQ(s.BaseAddress(1).toString(), QString::fromLatin1(c.Base));
        } else {
            const QString m = CloudFailure([&] { s.BaseAddress(1); });
            EXPECT_TRUE(m.startsWith(QStringLiteral("The cloud service address")) || m.startsWith(QStringLiteral("This computer is not set up for the cloud service")))
                << m.toStdString();
            // The refusal may be shown or logged, so it must not repeat the password that stood in
            // the address.
            EXPECT_FALSE(m.contains(QStringLiteral("pw")));
        }
    }
}

// An address not set is told with the place to set it, and is read from
// that place: the Cloud group of the settings file, under the environment.
TEST(CloudFrame, AnAddressNotSetIsToldWhereToSetIt)
{
    const QTemporaryDir folder;
    // Points the user's settings at the temporary folder, for both formats, so that the test
    // neither reads nor changes the settings of whoever runs it. The variable is cleared as well,
    // since the environment outranks the file and would hide that the address is not set.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    qunsetenv("TESSALY_CLOUD_SERVICE");
    EXPECT_EQ(CloudFailure([] { TCloudSettings::FromSettings().BaseAddress(1); }),
        FormatResString(rc_CloudServiceAddressNotSet, { TDBConnectionParams::SettingsFilePath() }));
    EXPECT_TRUE(TDBConnectionParams::SettingsFilePath().startsWith(folder.path()));
    TAppSettings::Open()->setValue(QStringLiteral("Cloud/ServiceAddress"), QStringLiteral("https://cloud.example.test/api"));
    // FromSettings reads the file at each call, so the address just written is seen without a
    // restart.
    EXPECT_EQ(TCloudSettings::FromSettings().BaseAddress(1).toString(), QStringLiteral("https://cloud.example.test/api/1"));
}

TEST(CloudFrame, SettingsComeFromTheEnvironment)
{
    qputenv("TESSALY_CLOUD_SERVICE", "http://127.0.0.1:1/api");
    qputenv("TESSALY_CLOUD_TIMEOUT_MS", "1000");
    const TCloudSettings s = TCloudSettings::FromSettings();
    // Cleared before the first check, so that the tests after this one in the same process do not
    // inherit the address or the short timeout. The settings were already copied into s.
    qunsetenv("TESSALY_CLOUD_SERVICE");
    qunsetenv("TESSALY_CLOUD_TIMEOUT_MS");
    EXPECT_EQ(s.Address, QStringLiteral("http://127.0.0.1:1/api"));
    EXPECT_EQ(s.TimeoutMs, 1000);
}

// No answer is a failure naming the service and the step; a cancelled run
// sends nothing; an empty callback stops nothing.
TEST(CloudFrame, TransportFailuresNameTheServiceAndTheStep)
{
    TCloudStandIn tls(true);
    const QString refused = CloudFailure([&] { TCloud_Branch(CloudAt(tls), 7, {}).Sync(); });
    EXPECT_TRUE(refused.startsWith(QStringLiteral("The cloud service did not answer while POST branch/packets: "))) << refused.toStdString();
    EXPECT_TRUE(tls.Log().isEmpty());
    // A connection dropped half-way: the step once, and why, without the
    // address again.
    TCloudStandIn dropping;
    // Requests are counted from 1: this cuts off the first one.
    dropping.DropRequest(1);
    const QString dropped = CloudFailure([&] { TCloud_Branch(CloudAt(dropping), 7, {}).Sync(); });
    EXPECT_TRUE(dropped.startsWith(QStringLiteral("The cloud service did not answer while POST branch/packets: "))) << dropped.toStdString();
    EXPECT_FALSE(dropped.contains(QStringLiteral("http"))) << dropped.toStdString();
    EXPECT_EQ(dropped.count(QStringLiteral("branch/packets")), 1) << dropped.toStdString();
    // Sent once: a second try would be answered whole and hide the cut.
    EXPECT_EQ(dropping.Log(), QStringList { QStringLiteral("POST /api/1/branch/packets") });

    // This server takes the request and never replies, so only the client's own time limit ends
    // the wait. It is kept to one second because the test really waits for it, and the message has
    // to name it.
    TLoopbackHttpServer silent([](const auto&) {
        TReply r;
        r.Silent = true;
        return r;
    });
    TCloudAddress a;
    a.Url = silent.Url(QStringLiteral("/api/1"));
    a.TimeoutMs = 1000;
    const QString late = CloudFailure([&] { TCloud_Branch(a, 7, {}).Sync(); });
    EXPECT_TRUE(late.contains(QStringLiteral("within 1000 ms"))) << late.toStdString();

    TCloudStandIn standIn;
    bool polled = false;
    // What the callback raises comes out of Sync with its own text, not wrapped as a failure of
    // the service, so a cancelled run can be told from a broken connection. The polled flag proves
    // that the callback was asked at all.
    const QString cancelled = CloudFailure([&] {
        TCloud_Branch(CloudAt(standIn), 7, {}, [&] {
            polled = true;
            throw EUserError(QStringLiteral("stopped"));
        }).Sync();
    });
    EXPECT_TRUE(polled);
    EXPECT_EQ(cancelled, QStringLiteral("stopped"));
    EXPECT_TRUE(standIn.Log().isEmpty());
    TCloud_Branch(CloudAt(standIn), 7, {}, TCheckCancelled()).Sync();
    // Exactly one entry: the run with the empty callback was sent, and the cancelled one before it
    // left nothing behind.
    EXPECT_EQ(standIn.Log(), QStringList { QStringLiteral("POST /api/1/branch/packets") });
}

// The service's refusal of a token it does not know.
TEST(CloudFrame, AMissingTokenIsRefusedInTheSystemsWords)
{
    TCloudStandIn standIn;
    standIn.RequireToken(QStringLiteral("s3cr3t-t0ken"));
    TCloudAddress a = CloudAt(standIn);
    EXPECT_EQ(CloudFailure([&] { TCloud_Branch(a, 7, {}).Sync(); }), QStringLiteral("The cloud service refused this company's credentials: unauthorized"));
    a.Token = QStringLiteral("s3cr3t-t0ken");
    TCloud_Branch(a, 7, {}).Sync();
    EXPECT_EQ(standIn.Requests().back().Header("Authorization"), "Bearer s3cr3t-t0ken");
    // This header is not among those the frame adds itself; it shows that the client offers to
    // take compressed replies.
    EXPECT_TRUE(standIn.Requests().back().Header("Accept-Encoding").contains("gzip"));
}

} // namespace

// The client runs its requests in event loops, which need the application
// object.
int CloudSyncKilledChild(const QString& database);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The same program also serves as the child process of a sync that gets killed: with this
    // switch and a database it runs that sync instead of the tests. The argument count is checked
    // first, so argv[1] and argv[2] exist when they are read, and the branch comes before
    // GoogleTest looks at the arguments.
    if (argc == 3 && std::string_view(argv[1]) == "--kill-sync")
        return CloudSyncKilledChild(QString::fromUtf8(argv[2]));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
