#pragma once
// A synchronous HTTP client: one request, its answer or an exception.
//
// Each calling thread has its own network access manager (made on the first
// request of the thread, kept for the next ones); the request runs in a local
// event loop on the caller's thread, so the process needs its
// QCoreApplication, as the program has. TLS peers are always verified
// against the system's certificate authorities: there is no switch to turn
// that off. An answer of any status comes back with its status, reason
// phrase and body, so the caller decides what a 404 means; a failure to get
// an answer at all (no connection, a TLS error, the time limit, an answer
// larger than allowed, a body cut off part-way or shorter than its
// Content-Length) raises EHttpError. A write (any verb but GET, HEAD and
// OPTIONS) goes on a fresh connection and is sent exactly once: when the
// connection ends before its answer, the network layer's own repeat is
// refused and the request fails, since the service may have taken it; only
// the caller may decide to send it again. Answers
// may come gzip-compressed; the caller reads them decompressed. Only http
// and https addresses are
// sent: an address taken from a setting can never make this client read a
// local file or another scheme.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <utility>
#include <vector>

#include "Errors.h"

// No answer to a request (the message says why).
class EHttpError : public Exception {
public:
    using Exception::Exception;
};

using THttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

class THttpRequest {
public:
    QByteArray Verb = QByteArrayLiteral("GET");
    QUrl Url;
    THttpHeaders Headers;
    // Sent with any verb that carries one (POST, PUT, PATCH, custom ones).
    QByteArray Body;
    // The whole exchange, from connecting to the last byte of the answer.
    int TimeoutMs = 30000;
    // An answer with a longer body is not read: the request fails.
    qint64 MaxResponseBytes = 8 * 1024 * 1024;
};

class THttpResponse {
public:
    int Status = 0;
    QString Reason;
    THttpHeaders Headers;
    QByteArray Body;
    // The value of a header of the answer (names without regard to case);
    // empty when it has none.
    QByteArray Header(const QByteArray& name) const;
};

// gzip bodies (RFC 1952). Decompress raises EHttpError for a stream cut
// off or broken, and for one that unpacks to more than maxBytes.
class THttpGzip {
public:
    static QByteArray Compress(const QByteArray& data);
    static QByteArray Decompress(const QByteArray& data, qint64 maxBytes);
};

class THttpClient {
public:
    static THttpResponse Send(const THttpRequest& request);
    static THttpResponse Get(const QUrl& url, int timeoutMs = 30000);
    // Whether the address names this machine's own loopback ("localhost",
    // 127.0.0.0/8, ::1): the only host a service address taken from a
    // setting may reach over plain http.
    static bool IsLoopback(const QUrl& url);
};
