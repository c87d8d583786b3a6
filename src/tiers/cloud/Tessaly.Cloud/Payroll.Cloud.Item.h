#pragma once
// The frame of every exchange with the cloud service: one HTTP request with
// a JSON (or plain-text) body, built by NewBackendEndPoint and judged by
// CheckResponse.
//
// The service's address is a setting only, never built in
// (TCloudSettings): https, or plain http to this machine's loopback. Each
// item is given the base address of one API version (the address with the
// version as its last path segment), the time limit of a request (a
// setting) and, when the company has one, its bearer token, revealed from
// its sealed form for the requests' header only. Nothing of a request, its
// headers or its body is ever written to a log or a message.
//
// A failing reply raises ECloudError with the reply's own text; a 401 says
// that the service refused the company's credentials, in the service's own
// words when it gives them; no answer at all (no connection, refused TLS,
// the time limit, a transfer cut off) raises ECloudError naming the step
// once, and why. Nothing is retried.

#include <QtCore/QStringList>
#include <functional>

#include "DB.Intf.h"
#include "Net.Http.h"

class ECloudError : public EUserError {
public:
    using EUserError::EUserError;
};

// No answer at all from the service (no connection, refused TLS, the time
// limit, a transfer cut off).
class ECloudUnreachable : public ECloudError {
public:
    using ECloudError::ECloudError;
};

// Polls the run's cancellation: raises to stop the item.
using TCheckCancelled = std::function<void()>;

// Where the cloud service is: the settings of this computer.
//   address: TESSALY_CLOUD_SERVICE, else the settings file's
//            "Cloud/ServiceAddress";
//   time limit of one request in ms: TESSALY_CLOUD_TIMEOUT_MS, else
//            "Cloud/TimeoutMs", else five minutes.
struct TCloudSettings {
    QString Address;
    int TimeoutMs = 300000;

    static TCloudSettings FromSettings();
    // The base address of the API version: the address with "/<version>"
    // as its last path segment. Raises ECloudError for an address that is
    // not set, not https, or plain http to anything but the loopback.
    QUrl BaseAddress(int version) const;
};

// The base address of one API version with what every request of it takes.
struct TCloudAddress {
    QUrl Url;
    int TimeoutMs = 300000;
    // The company's bearer token in the clear, in memory only; empty: none.
    QString Token;
    QString ToString() const { return Url.toString(QUrl::RemoveUserInfo); }
};

// The company's bearer token for the cloud service, kept sealed (TSecret)
// in the company profile's secret column (SY_PROFILE.CloudToken), which on
// a served company only whose work is the company's link reads.
class TCloudToken {
public:
    // Stores the token sealed; an empty one removes it. Raises ECloudError
    // for a token whose sealed form does not fit, and for a company without
    // its profile.
    static void Store(const IDBConnectionPtr& connection, const QString& clear);
    // The token in the clear, empty when none is kept; raises ESecretError
    // when the stored one does not open on this computer.
    static QString Read(const IDBConnectionPtr& connection);
    // Forgets the company's link to the service: its ID and API version, the
    // token and the service's keys of leave applications and claims, as a
    // copy of the company must never speak for the original. In the
    // caller's transaction.
    static void Unlink(const IDBConnectionPtr& connection);
};

class TCloud_Item {
public:
    TCloud_Item(TCloudAddress address, TCheckCancelled checkCancelled);
    TCloud_Item(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled);
    virtual ~TCloud_Item() = default;

    // Calls the callback when one was given; what it raises passes through.
    void CheckCancelled() const;

    // What a reply may hold when an item does not read it; a longer one fails.
    static constexpr qint64 ReplyNotRead = 64 * 1024;

    // A request of the method to the resource (relative to the base
    // address, possibly with a query), with the headers given as two
    // parallel lists (of one length: a programming error otherwise).
    THttpRequest NewBackendEndPoint(const QByteArray& method, const QString& resource, const QStringList& headerNames,
        const QStringList& headerValues, qint64 maxReplyBytes = ReplyNotRead) const;
    // The same with the header "companyid" of the item's company.
    THttpRequest NewCompanyEndPoint(const QByteArray& method, const QString& resource, qint64 maxReplyBytes = ReplyNotRead) const;
    // Returns on a success; raises the reply's own text otherwise.
    static void CheckResponse(const THttpResponse& reply);
    // A 401 raises that the service refused the company's credentials,
    // with the service's own "error" text when it gives one.
    static void CheckCredentials(const THttpResponse& reply);
    // "POST leaveapps/packets": the method and the resource below the
    // version, as a message names the exchange.
    static QString StepOf(const THttpRequest& request);

    // Sends the request; a failure to get an answer raises ECloudError
    // naming the step (the method and resource).
    static THttpResponse Execute(const THttpRequest& request);
    // Sets the body as JSON text.
    static void SetJsonBody(THttpRequest& request, const QByteArray& body, const QByteArray& contentType = QByteArrayLiteral("application/json"));

    const TCloudAddress& Address() const { return FProvider; }
    int64_t CompanyID() const { return FCompanyID; }
    // The rows of the service's replies the item did not take, each with
    // the service's key and why, in the order met.
    const QStringList& Refusals() const { return FRefusals; }

    // The request with the address, time limit and token of the base
    // address given (the handshake talks to two of them).
    static THttpRequest NewEndPoint(const TCloudAddress& provider, const QByteArray& method, const QString& resource,
        const QStringList& headerNames, const QStringList& headerValues, qint64 maxReplyBytes);

protected:
    void Refuse(const QString& message) const { FRefusals << message; }

    TCheckCancelled FCheckCancelled;
    TCloudAddress FProvider;
    int64_t FCompanyID = 0;
    mutable QStringList FRefusals;
};
