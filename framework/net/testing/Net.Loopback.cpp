#include "Net.Loopback.h"

#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslServer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <future>

// One connection's bytes until a whole request is there.
class TLoopbackConnection {
public:
    QByteArray Buffer;
    bool Answered = false;
    // A whole request taken off the buffer; false while bytes are missing.
    bool Take(TLoopbackHttpServer::TRequest& request)
    {
        const qsizetype end = Buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        const QList<QByteArray> lines = Buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.Verb = first.value(0);
        request.Target = first.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = lines[i].left(colon).trimmed(), value = lines[i].mid(colon + 1).trimmed();
            request.Headers.push_back({ name, value });
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        if (Buffer.size() < end + 4 + length)
            return false;
        request.Body = Buffer.mid(end + 4, length);
        Buffer.remove(0, end + 4 + length);
        return true;
    }
};

namespace {

QByteArray LoopbackFixture(const char* name)
{
    QFile f(QStringLiteral(TESSALY_NET_TESTING_DIR "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        throw EHttpError(QStringLiteral("Loopback fixture missing: %1").arg(f.fileName()));
    return f.readAll();
}

} // namespace

class TLoopbackHttpServer::TThread : public QThread {
public:
    TThread(TLoopbackHttpServer& owner, std::promise<quint16>& ready) : FOwner(owner), FReady(ready) {}

protected:
    void run() override
    {
        std::unique_ptr<QTcpServer> server;
        if (FOwner.FTls) {
            auto tls = std::make_unique<QSslServer>();
            QSslConfiguration c = QSslConfiguration::defaultConfiguration();
            c.setLocalCertificate(QSslCertificate(LoopbackFixture("Net.Loopback.cert.pem")));
            c.setPrivateKey(QSslKey(LoopbackFixture("Net.Loopback.key.pem"), QSsl::Rsa));
            c.setPeerVerifyMode(QSslSocket::VerifyNone);
            tls->setSslConfiguration(c);
            server = std::move(tls);
        } else {
            server = std::make_unique<QTcpServer>();
        }
        QObject::connect(server.get(), &QTcpServer::pendingConnectionAvailable, server.get(), [&] {
            while (QTcpSocket* socket = server->nextPendingConnection())
                Serve(socket);
        });
        if (!server->listen(QHostAddress::LocalHost, 0)) {
            FReady.set_value(0);
            return;
        }
        FReady.set_value(server->serverPort());
        exec();
    }

private:
    void Serve(QTcpSocket* socket)
    {
        auto connection = std::make_shared<TLoopbackConnection>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, connection] {
            connection->Buffer += socket->readAll();
            TRequest request;
            if (connection->Answered || !connection->Take(request))
                return;
            connection->Answered = true;
            if (request.Header("Content-Encoding").trimmed().compare("gzip", Qt::CaseInsensitive) == 0)
                request.Body = THttpGzip::Decompress(request.Body, 256LL * 1024 * 1024);
            FOwner.Record(request);
            const TReply reply = FOwner.FHandler(request);
            if (reply.Silent)
                return;
            if (reply.CloseUnanswered) {
                socket->disconnectFromHost();
                return;
            }
            const bool gzip = reply.Gzip && request.Header("Accept-Encoding").contains("gzip");
            const QByteArray body = gzip ? THttpGzip::Compress(reply.Body) : reply.Body;
            QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.Status) + ' ' + reply.Reason + "\r\n";
            for (const auto& [name, value] : reply.Headers)
                out += name + ": " + value + "\r\n";
            if (gzip)
                out += "Content-Encoding: gzip\r\n";
            if (!reply.NoLength)
                out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
            out += "Connection: close\r\n\r\n";
            if (reply.DropAfter >= 0) {
                // Closed once the part is sent, never reset: a reset can
                // reach the client before the bytes it has not read, and a
                // request that got no byte of an answer is sent again, so
                // the cut would be answered whole by the next one.
                socket->write(out + body.left(reply.DropAfter));
                socket->disconnectFromHost();
                return;
            }
            socket->write(out + body);
            socket->disconnectFromHost();
        });
    }

    TLoopbackHttpServer& FOwner;
    std::promise<quint16>& FReady;
};

QByteArray TLoopbackHttpServer::TRequest::Header(const QByteArray& name) const
{
    for (const auto& [key, value] : Headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

TLoopbackHttpServer::TLoopbackHttpServer(THandler handler, bool tls)
    : FHandler(std::move(handler))
    , FTls(tls)
{
    std::promise<quint16> ready;
    FThread = std::make_unique<TThread>(*this, ready);
    FThread->start();
    FPort = ready.get_future().get();
    if (FPort == 0) {
        FThread->wait();
        throw EHttpError(QStringLiteral("The loopback server found no port"));
    }
}

TLoopbackHttpServer::~TLoopbackHttpServer()
{
    FThread->quit();
    FThread->wait();
}

QUrl TLoopbackHttpServer::Url(const QString& pathAndQuery) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(FTls ? u"https" : u"http").arg(FPort).arg(pathAndQuery));
}

std::vector<TLoopbackHttpServer::TRequest> TLoopbackHttpServer::Requests() const
{
    std::lock_guard lock(FLock);
    return FRequests;
}

void TLoopbackHttpServer::Record(const TRequest& request)
{
    std::lock_guard lock(FLock);
    FRequests.push_back(request);
}

TLoopbackHttpServer::TReply TLoopbackHttpServer::Json(const QByteArray& body, int status, const QByteArray& reason)
{
    TReply r;
    r.Status = status;
    r.Reason = reason;
    r.Headers.push_back({ "Content-Type", "application/json" });
    r.Body = body;
    return r;
}
