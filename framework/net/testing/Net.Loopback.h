#pragma once
// A loopback HTTP server for tests: it listens on 127.0.0.1 on a free port,
// on a thread of its own, and answers each request with what the handler
// returns (on the server's thread). Plain HTTP, or HTTPS with the fixed
// self-signed certificate of this folder, which no client trusts. It keeps
// every request it received, in order (any verb, with its body: GET and
// DELETE may carry one). A gzip-encoded request body is kept decompressed.

#include <QtCore/QUrl>
#include <functional>
#include <mutex>
#include <vector>

#include "Net.Http.h"

class TLoopbackHttpServer {
public:
    class TRequest {
    public:
        QByteArray Verb;
        // The path and query as the request line gave them.
        QByteArray Target;
        THttpHeaders Headers;
        QByteArray Body;
        QByteArray Header(const QByteArray& name) const;
    };
    class TReply {
    public:
        int Status = 200;
        QByteArray Reason = QByteArrayLiteral("OK");
        THttpHeaders Headers;
        QByteArray Body;
        // Without a Content-Length: the body ends when the connection closes.
        bool NoLength = false;
        // No answer at all; the connection stays open until the server stops.
        bool Silent = false;
        // No byte of an answer: the connection is closed once the request
        // is read (a service that took the request and then went away).
        bool CloseUnanswered = false;
        // The body goes gzip-compressed ("Content-Encoding: gzip") when the
        // request accepts it.
        bool Gzip = false;
        // The headers announce the whole body, then only this many bytes of
        // it are sent and the connection is dropped (a transfer cut off).
        qsizetype DropAfter = -1;
    };
    using THandler = std::function<TReply(const TRequest&)>;

    explicit TLoopbackHttpServer(THandler handler, bool tls = false);
    ~TLoopbackHttpServer();
    TLoopbackHttpServer(const TLoopbackHttpServer&) = delete;
    TLoopbackHttpServer& operator=(const TLoopbackHttpServer&) = delete;

    quint16 Port() const { return FPort; }
    // The address of the path and query on this server.
    QUrl Url(const QString& pathAndQuery) const;
    std::vector<TRequest> Requests() const;

    // A reply of the status with a JSON body.
    static TReply Json(const QByteArray& body, int status = 200, const QByteArray& reason = QByteArrayLiteral("OK"));

private:
    class TThread;
    friend class TThread;
    void Record(const TRequest& request);

    THandler FHandler;
    bool FTls;
    quint16 FPort = 0;
    std::unique_ptr<TThread> FThread;
    mutable std::mutex FLock;
    std::vector<TRequest> FRequests;
};
