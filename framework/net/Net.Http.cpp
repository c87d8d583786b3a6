#include "Net.Http.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslConfiguration>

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

} // namespace

QByteArray THttpResponse::Header(const QByteArray& name) const
{
    for (const auto& [key, value] : Headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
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
    for (const auto& [name, value] : request.Headers)
        r.setRawHeader(name, value);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    r.setSslConfiguration(tls);
    // Redirects are followed only where they keep or raise the protection.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    r.setTransferTimeout(0);

    QNetworkAccessManager& manager = tHttpManager.Get();
    QNetworkReply* reply = request.Body.isEmpty() && request.Verb == "GET" ? manager.get(r) : manager.sendCustomRequest(r, request.Verb, request.Body);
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
    // was no answer.
    if (!status.isValid())
        throw EHttpError(QStringLiteral("%1: %2").arg(HttpUrlText(request.Url), reply->errorString()));

    THttpResponse response;
    response.Status = status.toInt();
    response.Reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.Headers.push_back({ name, value });
    response.Body = reply->readAll();
    if (response.Body.size() > request.MaxResponseBytes)
        throw EHttpError(QStringLiteral("The answer from %1 is larger than %2 bytes").arg(HttpUrlText(request.Url)).arg(request.MaxResponseBytes));
    return response;
}
