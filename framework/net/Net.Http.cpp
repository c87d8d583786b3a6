#include "Net.Http.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslConfiguration>
#include <algorithm>
#include <cstring>
#include <zlib.h>

namespace {

// The calling thread's manager. At the end of the thread it goes with it;
// the main thread's outlives the application object and is left to the
// process's end rather than destroyed without it.
class THttpThreadManager {
public:
    ~THttpThreadManager()
    {
        if (QCoreApplication::instance())
            delete FManager;
    }
    QNetworkAccessManager& Get()
    {
        if (!FManager)
            FManager = new QNetworkAccessManager();
        return *FManager;
    }

private:
    QNetworkAccessManager* FManager = nullptr;
};

thread_local THttpThreadManager tHttpManager;

QString HttpUrlText(const QUrl& url)
{
    // Never a password into a message.
    return url.toString(QUrl::RemoveUserInfo);
}

// Whether the verb only reads: the network layer may send such a request
// again on its own when a connection closes before its answer.
bool HttpReadsOnly(const QByteArray& verb)
{
    return verb == "GET" || verb == "HEAD" || verb == "OPTIONS";
}

// The body of a write, readable once. The network layer sends a request
// again by itself when the connection closes before the answer, rewinding
// its body; this body cannot be rewound, so a write the service may have
// taken fails instead of reaching it twice.
class THttpOnceBody : public QIODevice {
public:
    explicit THttpOnceBody(const QByteArray& data)
        : FData(data)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return FData.size() - FAt + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min(maxSize, qint64(FData.size()) - FAt);
        if (n <= 0)
            return -1;
        memcpy(data, FData.constData() + FAt, size_t(n));
        FAt += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray FData;
    qint64 FAt = 0;
};

} // namespace

QByteArray THttpResponse::Header(const QByteArray& name) const
{
    for (const auto& [key, value] : Headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

bool THttpClient::IsLoopback(const QUrl& url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

QByteArray THttpGzip::Compress(const QByteArray& data)
{
    z_stream z {};
    // 15 + 16: a gzip wrapper around the deflate stream.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw EHttpError(QStringLiteral("gzip: no compressor"));
    QByteArray out(int(deflateBound(&z, uLong(data.size()))) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    if (rc != Z_STREAM_END)
        throw EHttpError(QStringLiteral("gzip: compression failed"));
    return out;
}

QByteArray THttpGzip::Decompress(const QByteArray& data, qint64 maxBytes)
{
    z_stream z {};
    if (inflateInit2(&z, 15 + 16) != Z_OK)
        throw EHttpError(QStringLiteral("gzip: no decompressor"));
    QByteArray out;
    char chunk[16384];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(chunk, qsizetype(sizeof chunk - z.avail_out));
        if (out.size() > maxBytes) {
            inflateEnd(&z);
            throw EHttpError(QStringLiteral("The answer is larger than %1 bytes").arg(maxBytes));
        }
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END)
        throw EHttpError(QStringLiteral("The answer was cut off or is not a whole gzip stream"));
    return out;
}

THttpResponse THttpClient::Get(const QUrl& url, int timeoutMs)
{
    THttpRequest request;
    request.Url = url;
    request.TimeoutMs = timeoutMs;
    return Send(request);
}

THttpResponse THttpClient::Send(const THttpRequest& request)
{
    if (!QCoreApplication::instance())
        throw EHttpError(QStringLiteral("HTTP requests need the application object"));
    const QString scheme = request.Url.scheme().toLower();
    if (!request.Url.isValid() || (scheme != u"http" && scheme != u"https"))
        throw EHttpError(QStringLiteral("Not an HTTP address: %1").arg(HttpUrlText(request.Url)));

    QNetworkRequest r(request.Url);
    bool encodingAsked = false;
    for (const auto& [name, value] : request.Headers) {
        r.setRawHeader(name, value);
        encodingAsked = encodingAsked || name.compare("Accept-Encoding", Qt::CaseInsensitive) == 0;
    }
    // gzip is decompressed here, not by the network layer: so a stream cut
    // off part-way is a failure, and the cap holds for what it unpacks to.
    if (!encodingAsked)
        r.setRawHeader("Accept-Encoding", "gzip");
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    r.setSslConfiguration(tls);
    // Redirects are followed only where they keep or raise the protection.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    r.setTransferTimeout(0);

    QNetworkAccessManager& manager = tHttpManager.Get();
    const bool write = !HttpReadsOnly(request.Verb);
    THttpOnceBody body(request.Body);
    QNetworkReply* reply = nullptr;
    if (!write) {
        reply = request.Body.isEmpty() && request.Verb == "GET" ? manager.get(r) : manager.sendCustomRequest(r, request.Verb, request.Body);
    } else {
        // A write goes on a connection of its own: one kept from an earlier
        // answer may be closed by the server as the write goes out, and the
        // write, never sent again, would be lost on it.
        manager.clearConnectionCache();
        r.setHeader(QNetworkRequest::ContentLengthHeader, request.Body.size());
        r.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        reply = manager.sendCustomRequest(r, request.Verb, &body);
    }
    // Gone when the request is: outside the loop, so deleting it at once is
    // safe, and a reply whose request failed stops at once.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* p) {
        p->disconnect();
        p->abort();
        delete p;
    });

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false, tooLarge = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        if (received > request.MaxResponseBytes || total > request.MaxResponseBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(request.TimeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    if (timedOut)
        throw EHttpError(QStringLiteral("No answer from %1 within %2 ms").arg(HttpUrlText(request.Url)).arg(request.TimeoutMs));
    if (tooLarge)
        throw EHttpError(QStringLiteral("The answer from %1 is larger than %2 bytes").arg(HttpUrlText(request.Url)).arg(request.MaxResponseBytes));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // An error with a status is an answer (404, 500 ...); without one there
    // was no answer. A status whose body was cut off (the connection lost
    // part-way, a broken transfer) is no answer either: never a short body.
    const int error = int(reply->error());
    const bool transport = (error > 0 && error < 200) || (error >= 300 && error < 400);
    if (reply->error() == QNetworkReply::ContentReSendError)
        throw EHttpError(QStringLiteral("%1: the connection ended before an answer; a write is never sent a second time, as the service may have taken it")
                             .arg(HttpUrlText(request.Url)));
    if (!status.isValid() || transport)
        throw EHttpError(QStringLiteral("%1: %2").arg(HttpUrlText(request.Url), reply->errorString()));

    THttpResponse response;
    response.Status = status.toInt();
    response.Reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.Headers.push_back({ name, value });
    response.Body = reply->readAll();
    // The network layer ends an answer whose connection closes part-way
    // through its body now with an error, now (as the events fall) as if
    // the body were whole: the body must be as long as its header said.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && request.Verb != "HEAD" && response.Status != 204 && response.Status != 304 && response.Status >= 200
        && length.toLongLong() != response.Body.size())
        throw EHttpError(QStringLiteral("%1: the answer was cut off after %2 of its %3 bytes")
                             .arg(HttpUrlText(request.Url))
                             .arg(response.Body.size())
                             .arg(length.toLongLong()));
    if (!encodingAsked && response.Header("Content-Encoding").trimmed().compare("gzip", Qt::CaseInsensitive) == 0) {
        try {
            response.Body = THttpGzip::Decompress(response.Body, request.MaxResponseBytes);
        } catch (const EHttpError& e) {
            throw EHttpError(QStringLiteral("%1: %2").arg(HttpUrlText(request.Url), e.Message()));
        }
    }
    if (response.Body.size() > request.MaxResponseBytes)
        throw EHttpError(QStringLiteral("The answer from %1 is larger than %2 bytes").arg(HttpUrlText(request.Url)).arg(request.MaxResponseBytes));
    return response;
}
