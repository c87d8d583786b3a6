// The HTTP client against the loopback server: answers of every status,
// verbs with bodies, the size cap, the time limit, refused TLS and the
// addresses it does not go to.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtNetwork/QTcpServer>
#include <thread>

#include "Net.Loopback.h"

namespace {

using TReply = TLoopbackHttpServer::TReply;

TReply Text(int status, const QByteArray& reason, const QByteArray& body)
{
    TReply r;
    r.Status = status;
    r.Reason = reason;
    r.Body = body;
    r.Headers.push_back({ "X-Trace", "t1" });
    return r;
}

// The message of the failure of a request, or "(answered)".
QString Failure(const THttpRequest& request)
{
    try {
        THttpClient::Send(request);
    } catch (const EHttpError& e) {
        return e.Message();
    }
    return QStringLiteral("(answered)");
}

TEST(HttpClient, AnAnswerOfAnyStatusComesBackWithReasonAndBody)
{
    const struct {
        int Status;
        QByteArray Reason, Body;
    } cases[] = {
        { 200, "OK", "[1,2]" },
        { 204, "No Content", "" },
        { 404, "Not Found", "no such page" },
        { 500, "Internal Server Error", "it broke" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Status);
        TLoopbackHttpServer server([&](const auto&) { return Text(c.Status, c.Reason, c.Body); });
        const THttpResponse r = THttpClient::Get(server.Url("/holidays?year=2024&country=MY"));
        EXPECT_EQ(r.Status, c.Status);
        EXPECT_EQ(r.Reason, QString::fromLatin1(c.Reason));
        EXPECT_EQ(r.Body, c.Body);
        EXPECT_EQ(r.Header("x-trace"), "t1");
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests()[0].Verb, "GET");
        EXPECT_EQ(server.Requests()[0].Target, "/holidays?year=2024&country=MY");
    }
}

// Any verb, with its body and the caller's headers.
TEST(HttpClient, VerbsCarryTheirBodiesAndHeaders)
{
    TLoopbackHttpServer server([](const TLoopbackHttpServer::TRequest& r) { return Text(201, "Created", r.Verb + ":" + r.Body); });
    for (const QByteArray verb : { "POST", "PUT", "PATCH", "PURGE", "DELETE", "GET" }) {
        SCOPED_TRACE(verb.toStdString());
        THttpRequest request;
        request.Verb = verb;
        request.Url = server.Url("/clock");
        request.Body = "{\"in\":\"08:59\"}";
        request.Headers.push_back({ "Content-Type", "application/json" });
        request.Headers.push_back({ "Authorization", "Bearer x" });
        const THttpResponse r = THttpClient::Send(request);
        EXPECT_EQ(r.Status, 201);
        EXPECT_EQ(r.Body, verb + ":{\"in\":\"08:59\"}");
        const auto seen = server.Requests().back();
        EXPECT_EQ(seen.Header("content-type"), "application/json");
        EXPECT_EQ(seen.Header("authorization"), "Bearer x");
    }
}

// A gzip answer reaches the caller decompressed; a transfer cut off after
// part of its body is a failure, never a short answer.
TEST(HttpClient, GzipAnswersAreReadAndCutTransfersFail)
{
    const QByteArray body = QByteArray("{\"rows\":[") + QByteArray(5000, '7') + "]}";
    TLoopbackHttpServer server([&](const TLoopbackHttpServer::TRequest& r) {
        TReply reply = TLoopbackHttpServer::Json(body);
        reply.Gzip = r.Target != "/plain-cut";
        if (r.Target.endsWith("cut"))
            reply.DropAfter = 10;
        return reply;
    });
    const THttpResponse r = THttpClient::Get(server.Url("/whole"));
    EXPECT_EQ(r.Body, body);
    EXPECT_EQ(r.Header("content-encoding"), "gzip");
    EXPECT_TRUE(server.Requests()[0].Header("accept-encoding").contains("gzip"));
    EXPECT_NE(Failure([&] {
        THttpRequest q;
        q.Url = server.Url("/cut");
        q.TimeoutMs = 2000;
        return q;
    }()),
        QStringLiteral("(answered)"));
    EXPECT_NE(Failure([&] {
        THttpRequest q;
        q.Url = server.Url("/plain-cut");
        q.TimeoutMs = 2000;
        return q;
    }()),
        QStringLiteral("(answered)"));
    EXPECT_EQ(THttpGzip::Decompress(THttpGzip::Compress(body), body.size()), body);
    // A body that unpacks past the cap is refused.
    EXPECT_THROW(THttpGzip::Decompress(THttpGzip::Compress(body), body.size() - 1), EHttpError);
}

// An answer longer than allowed is not read, whether its length is
// announced or only found while reading; one of exactly the cap is.
TEST(HttpClient, AnAnswerOverTheCapIsRefused)
{
    const qint64 cap = 64 * 1024;
    const struct {
        qint64 Size;
        bool NoLength;
        bool Refused;
    } cases[] = {
        { cap, false, false },
        { cap, true, false },
        { cap + 1, false, true },
        { 4 * cap, true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Size);
        TLoopbackHttpServer server([&](const auto&) {
            TReply r = Text(200, "OK", QByteArray(c.Size, 'x'));
            r.NoLength = c.NoLength;
            return r;
        });
        THttpRequest request;
        request.Url = server.Url("/big");
        request.MaxResponseBytes = cap;
        const QString outcome = Failure(request);
        if (c.Refused)
            EXPECT_TRUE(outcome.contains(QStringLiteral("larger than 65536 bytes"))) << outcome.toStdString();
        else
            EXPECT_EQ(outcome, "(answered)");
    }
}

TEST(HttpClient, AServerThatDoesNotAnswerRunsOutOfTime)
{
    TLoopbackHttpServer server([](const auto&) {
        TReply r;
        r.Silent = true;
        return r;
    });
    THttpRequest request;
    request.Url = server.Url("/slow");
    request.TimeoutMs = 300;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Failure(request), QStringLiteral("No answer from %1 within 300 ms").arg(request.Url.toString()));
    EXPECT_LT(clock.elapsed(), 5000);
}

// A write the service took and then dropped without a byte of an answer
// is never sent again by the transport (the service may have done it):
// exactly one copy reaches the server, and the caller hears of the failure.
TEST(HttpClient, AWriteDroppedUnansweredIsSentOnceAndFails)
{
    const struct {
        QByteArray Verb, Body;
    } cases[] = {
        { "POST", "{\"leaveapps\":[1]}" },
        { "PUT", "{\"status\":1}" },
        { "PATCH", "{\"a\":2}" },
        { "DELETE", "" },
        { "POST", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Verb.toStdString() + " " + c.Body.toStdString());
        TLoopbackHttpServer server([](const TLoopbackHttpServer::TRequest& r) {
            TReply reply = Text(200, "OK", "{}");
            reply.CloseUnanswered = r.Target == "/packets";
            return reply;
        });
        // An earlier request answered by the same server.
        THttpRequest warm;
        warm.Url = server.Url("/warm");
        EXPECT_EQ(THttpClient::Send(warm).Status, 200);
        THttpRequest request;
        request.Verb = c.Verb;
        request.Url = server.Url("/packets");
        request.Body = c.Body;
        request.TimeoutMs = 5000;
        const QString outcome = Failure(request);
        EXPECT_TRUE(outcome.startsWith(request.Url.toString() + ": ")) << outcome.toStdString();
        // Whatever else the transport would have done, give it the time.
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const auto seen = server.Requests();
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[1].Verb, c.Verb);
        EXPECT_EQ(seen[1].Body, c.Body);
        // The server answers again afterwards: the next write goes through.
        request.Url = server.Url("/other");
        EXPECT_EQ(THttpClient::Send(request).Status, 200);
    }
}

// The server's certificate is signed by nobody the system trusts: the
// client refuses it and sends nothing.
TEST(HttpClient, AnUntrustedCertificateIsRefused)
{
    TLoopbackHttpServer server([](const auto&) { return Text(200, "OK", "secret"); }, true);
    THttpRequest request;
    request.Url = server.Url("/holidays");
    request.TimeoutMs = 5000;
    const QString outcome = Failure(request);
    EXPECT_NE(outcome, "(answered)");
    EXPECT_TRUE(outcome.startsWith(request.Url.toString() + ": ")) << outcome.toStdString();
    EXPECT_TRUE(outcome.contains(QStringLiteral("certificate"), Qt::CaseInsensitive)) << outcome.toStdString();
    EXPECT_TRUE(server.Requests().empty());
}

TEST(HttpClient, NoAnswerAndNoHttpAddressAreFailures)
{
    quint16 closed = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closed = probe.serverPort();
    }
    THttpRequest request;
    request.Url = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closed));
    EXPECT_TRUE(Failure(request).startsWith(request.Url.toString() + ": "));

    for (const char* address : { "file:///etc/passwd", "ftp://127.0.0.1/x", "", "http://user:pw@[bad" }) {
        SCOPED_TRACE(address);
        request.Url = QUrl(QString::fromLatin1(address));
        const QString outcome = Failure(request);
        EXPECT_TRUE(outcome.startsWith("Not an HTTP address: ")) << outcome.toStdString();
        EXPECT_FALSE(outcome.contains("pw"));
    }
}

// Each thread sends through a manager of its own.
TEST(HttpClient, ThreadsSendAtOnce)
{
    TLoopbackHttpServer server([](const TLoopbackHttpServer::TRequest& r) { return Text(200, "OK", r.Target); });
    std::vector<QByteArray> bodies(4);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < bodies.size(); ++i)
        threads.emplace_back([&, i] {
            for (int n = 0; n < 3; ++n)
                bodies[i] = THttpClient::Get(server.Url(QStringLiteral("/t%1").arg(i))).Body;
        });
    for (auto& t : threads)
        t.join();
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_EQ(bodies[i], "/t" + QByteArray::number(qulonglong(i)));
    EXPECT_EQ(server.Requests().size(), 12u);
}

} // namespace

// The client runs its requests in event loops, which need the application
// object.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
