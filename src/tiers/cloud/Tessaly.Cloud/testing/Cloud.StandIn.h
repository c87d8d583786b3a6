#pragma once
// A stateful stand-in for the cloud service, for tests and benchmarks: a
// handler over the loopback server that keeps companies by API version,
// the rows each packet item sent (by key, with the version the service
// holds), the leave applications with their approval logs, the claims and
// the clock records of each company (each by its key), and answers the
// requests of the cloud items as the service would. Replies go gzip when the
// request accepts it.
//
// Base address: Address() (a path "/api"; each API version below it).
// A test may require a bearer token, cut the connection in the middle of the
// n-th request (counted from 1; nothing of that request is applied), or
// answer a route itself (Answer).

#include <map>
#include <optional>

#include "Net.Loopback.h"

class TCloudStandIn {
public:
    using TRequest = TLoopbackHttpServer::TRequest;
    using TReply = TLoopbackHttpServer::TReply;

    struct TCompany {
        QByteArray Record;
        int Status = 0;
        // Rows by the service's key, as JSON texts.
        std::map<int64_t, QByteArray> LeaveApps;
        std::map<int64_t, std::vector<QByteArray>> LeaveLogs;
        std::map<int64_t, QByteArray> Claims;
        std::map<int64_t, QByteArray> ClockLogs;
    };
    // A row the service holds: its version and its text.
    struct TRow {
        int RowVer = 0;
        QByteArray Data;
    };

    explicit TCloudStandIn(bool tls = false);
    ~TCloudStandIn();

    // The service's address, as the setting names it.
    QString Address() const;
    // Every request as "<verb> <target>", in order.
    QStringList Log() const;
    std::vector<TRequest> Requests() const { return FServer->Requests(); }

    // Companies by version and identifier.
    void AddCompany(int version, int64_t id, const QByteArray& record, int status = 0);
    std::optional<TCompany> Company(int version, int64_t id) const;
    int CompanyCount(int version) const;
    int64_t NextID = 1000;

    // The rows a resource holds for a company (by row key: the key member,
    // with the employee for pay sheets).
    std::map<QString, TRow> Rows(int64_t companyID, const QString& resource) const;
    // The last packet body posted to a resource of the company, unwrapped:
    // the row texts.
    std::vector<QByteArray> Packets(int64_t companyID, const QString& resource) const;

    // A row of the company under the version the items speak (1), by its
    // "autokey" (a new key when it has none); answers the key.
    enum class TKind { LeaveApp, Claim, ClockLog };
    int64_t Put(TKind kind, int64_t companyID, const QByteArray& json);
    std::map<int64_t, QByteArray> Held(TKind kind, int64_t companyID) const;
    // The member of a held row, as JSON text (empty when absent).
    QByteArray Member(TKind kind, int64_t companyID, int64_t key, const char* member) const;

    // The clock-record download serves every record held, whatever period
    // was asked, each as many times as this says (a service that sends
    // records again).
    int ClockRepeats = 1;
    // When set, the clock-record download serves only the records whose
    // adjusted time, this many minutes ahead of UTC (the company's zone),
    // lies in the period asked, as the service itself does.
    std::optional<int> ClockPeriodBias;
    // The leave download sends each application as many times as this says.
    int LeaveRepeats = 1;
    // The claim downloads send each claim as many times as this says.
    int ClaimRepeats = 1;

    // The bodies the publishing put to a route of the company ("paysheet/<PRKey>",
    // "eaform/<year>"), in order.
    std::vector<QByteArray> Published(int64_t companyID, const QString& route) const;
    // The documents of those bodies, in order, each written decoded (the PDF
    // as uploaded) into the folder as "<n>.pdf": its employee and its file.
    std::vector<std::pair<QString, QString>> PublishedDocuments(int64_t companyID, const QString& route, const QString& folder) const;

    void RequireToken(const QString& token);
    void DropRequest(int n);
    void Answer(std::function<std::optional<TReply>(const TRequest&, int version, const QString& route)> answer);

private:
    TReply Handle(const TRequest& request);
    TReply Serve(const TRequest& request);
    std::optional<TReply> ServeRows(const TRequest& request, TCompany& company, const QString& route, const QUrl& url);
    std::optional<TReply> ServePublished(const TRequest& request, int64_t company, const QString& route);
    static std::map<int64_t, QByteArray>& Store(TCompany& company, TKind kind);

    mutable std::mutex FLock;
    std::map<int, std::map<int64_t, TCompany>> FCompanies;
    std::map<std::pair<int64_t, QString>, std::map<QString, TRow>> FRows;
    // Versions offered by the last packet meta, by company, resource and key.
    std::map<std::pair<int64_t, QString>, std::map<int64_t, int>> FOffered;
    std::map<std::pair<int64_t, QString>, std::vector<QByteArray>> FPackets;
    std::map<std::pair<int64_t, QString>, std::vector<QByteArray>> FPublished;
    QString FToken;
    int FDrop = -1;
    int FCount = 0;
    std::function<std::optional<TReply>(const TRequest&, int, const QString&)> FAnswer;
    std::unique_ptr<TLoopbackHttpServer> FServer;
};
