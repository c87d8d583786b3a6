#include "Cloud.StandIn.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QUrlQuery>
#include <nlohmann/json.hpp>

namespace {

using TStandInJson = nlohmann::ordered_json;

TLoopbackHttpServer::TReply StandInText(int status, const QByteArray& reason, const QByteArray& body)
{
    TLoopbackHttpServer::TReply r = TLoopbackHttpServer::Json(body, status, reason);
    r.Gzip = true;
    return r;
}

// The member that keys the rows of a resource.
const char* StandInKeyMember(const QString& resource)
{
    if (resource == u"employees")
        return "autokey";
    if (resource == u"leaveentitle")
        return "transno";
    if (resource == u"paysheet")
        return "prkey";
    return nullptr;
}

QString StandInRowKey(const QString& resource, const TStandInJson& data)
{
    const char* member = StandInKeyMember(resource);
    if (!member || !data.contains(member))
        return QString();
    QString key = QString::number(data[member].get<int64_t>());
    if (resource == u"paysheet" && data.contains("employee"))
        key += u',' + QString::fromStdString(data["employee"].get<std::string>());
    return key;
}

} // namespace

TCloudStandIn::TCloudStandIn(bool tls)
{
    FServer = std::make_unique<TLoopbackHttpServer>([this](const TRequest& r) { return Handle(r); }, tls);
}

TCloudStandIn::~TCloudStandIn() { FServer.reset(); }

QString TCloudStandIn::Address() const { return FServer->Url(QStringLiteral("/api")).toString(); }

QStringList TCloudStandIn::Log() const
{
    QStringList out;
    for (const auto& r : FServer->Requests())
        out << QString::fromLatin1(r.Verb + ' ' + r.Target);
    return out;
}

void TCloudStandIn::AddCompany(int version, int64_t id, const QByteArray& record, int status)
{
    std::lock_guard lock(FLock);
    TCompany c;
    c.Record = record;
    c.Status = status;
    FCompanies[version][id] = c;
}

std::optional<TCloudStandIn::TCompany> TCloudStandIn::Company(int version, int64_t id) const
{
    std::lock_guard lock(FLock);
    const auto v = FCompanies.find(version);
    if (v == FCompanies.end() || !v->second.count(id))
        return std::nullopt;
    return v->second.at(id);
}

int TCloudStandIn::CompanyCount(int version) const
{
    std::lock_guard lock(FLock);
    const auto v = FCompanies.find(version);
    return v == FCompanies.end() ? 0 : int(v->second.size());
}

std::map<QString, TCloudStandIn::TRow> TCloudStandIn::Rows(int64_t companyID, const QString& resource) const
{
    std::lock_guard lock(FLock);
    const auto it = FRows.find({ companyID, resource });
    return it == FRows.end() ? std::map<QString, TRow>() : it->second;
}

std::vector<QByteArray> TCloudStandIn::Packets(int64_t companyID, const QString& resource) const
{
    std::lock_guard lock(FLock);
    const auto it = FPackets.find({ companyID, resource });
    return it == FPackets.end() ? std::vector<QByteArray>() : it->second;
}

void TCloudStandIn::RequireToken(const QString& token)
{
    std::lock_guard lock(FLock);
    FToken = token;
}

void TCloudStandIn::DropRequest(int n)
{
    std::lock_guard lock(FLock);
    FDrop = n;
}

void TCloudStandIn::Answer(std::function<std::optional<TReply>(const TRequest&, int, const QString&)> answer)
{
    std::lock_guard lock(FLock);
    FAnswer = std::move(answer);
}

TCloudStandIn::TReply TCloudStandIn::Handle(const TRequest& request)
{
    // What the service cannot read is a bad request, never a fault of the
    // server's thread.
    try {
        return Serve(request);
    } catch (const std::exception& e) {
        return StandInText(400, "Bad Request", QByteArray::fromStdString(TStandInJson { { "error", e.what() } }.dump()));
    }
}

TCloudStandIn::TReply TCloudStandIn::Serve(const TRequest& request)
{
    std::lock_guard lock(FLock);
    ++FCount;
    if (FCount == FDrop) {
        TReply cut = StandInText(200, "OK", QByteArray(256, ' '));
        cut.Gzip = false;
        cut.DropAfter = 16;
        return cut;
    }
    if (!FToken.isEmpty() && request.Header("Authorization") != "Bearer " + FToken.toUtf8())
        return StandInText(401, "Unauthorized", "{\"error\":\"unauthorized\"}");

    const QUrl url(QString::fromLatin1(request.Target));
    QStringList path = url.path().split(u'/', Qt::SkipEmptyParts);
    if (path.size() < 3 || path[0] != u"api")
        return StandInText(404, "Not Found", "");
    const int version = path[1].toInt();
    const QString route = path.mid(2).join(u'/');
    if (FAnswer)
        if (auto answer = FAnswer(request, version, route))
            return *answer;
    const int64_t company = request.Header("companyid").toLongLong();
    const QByteArray& verb = request.Verb;
    auto& companies = FCompanies[version];

    if (verb == "GET" && path.size() == 4 && path[2] == u"companies") {
        const auto it = companies.find(path[3].toLongLong());
        if (it == companies.end())
            return StandInText(200, "OK", "");
        TStandInJson o = TStandInJson::parse(it->second.Record.isEmpty() ? QByteArray("{}") : it->second.Record);
        o["status"] = it->second.Status;
        return StandInText(200, "OK", QByteArray::fromStdString(o.dump()));
    }
    if (verb == "POST" && route == u"companies") {
        const int64_t id = NextID++;
        companies[id].Record = request.Body;
        return StandInText(200, "OK", QByteArray::number(id));
    }
    if (verb == "PUT" && route == u"companies/company") {
        if (!companies.count(company))
            return StandInText(404, "Not Found", "{\"error\":\"unknown company\"}");
        companies[company].Record = request.Body;
        return StandInText(200, "OK", "");
    }
    if (verb == "PUT" && route == u"companies/companystatus") {
        if (!companies.count(company))
            return StandInText(404, "Not Found", "{\"error\":\"unknown company\"}");
        companies[company].Status = TStandInJson::parse(request.Body)["status"].get<int>();
        return StandInText(200, "OK", "");
    }
    if (verb == "GET" && (route == u"leaveapps/leavebycompany" || route == u"claimtrans/claimtransbycompany")) {
        if (!companies.count(company))
            return StandInText(404, "Not Found", "{\"error\":\"unknown company\"}");
        return StandInText(200, "OK", route.startsWith(u"leave") ? companies[company].LeaveApps : companies[company].ClaimTrans);
    }
    if (verb == "POST" && (route == u"leaveapps/packets" || route == u"claimtrans/packets")) {
        if (!companies.count(company))
            return StandInText(404, "Not Found", "{\"error\":\"unknown company\"}");
        (route.startsWith(u"leave") ? companies[company].LeaveApps : companies[company].ClaimTrans) = request.Body;
        return StandInText(200, "OK", "");
    }
    if (verb == "POST" && route == u"managers/packets") {
        std::vector<QByteArray> texts;
        const TStandInJson body = TStandInJson::parse(request.Body);
        for (const auto& m : body["managers"])
            texts.push_back(QByteArray::fromStdString(m.dump()));
        FPackets[{ company, QStringLiteral("managers") }] = texts;
        return StandInText(200, "OK", "");
    }
    if (verb == "POST" && path.size() == 4 && path[3] == u"packetmeta") {
        const QString resource = path[2];
        const char* member = StandInKeyMember(resource);
        if (!member)
            return StandInText(400, "Bad Request", "{\"error\":\"no packet meta for this resource\"}");
        const TStandInJson body = TStandInJson::parse(request.Body);
        auto& offered = FOffered[{ company, resource }];
        const auto& rows = FRows[{ company, resource }];
        TStandInJson wanted = TStandInJson::array();
        for (const auto& r : body["packetmeta"]) {
            const int64_t key = r[member].get<int64_t>();
            const int rowVer = r["rowver"].is_null() ? 0 : r["rowver"].get<int>();
            offered[key] = rowVer;
            bool held = false;
            for (const auto& [rowKey, row] : rows)
                if (rowKey.section(u',', 0, 0).toLongLong() == key && row.RowVer == rowVer)
                    held = true;
            if (!held)
                wanted.push_back(key);
        }
        return StandInText(200, "OK", QByteArray::fromStdString(TStandInJson { { "packetmeta", wanted } }.dump()));
    }
    if (verb == "POST" && path.size() == 4 && path[3] == u"packets") {
        const QString resource = path[2];
        const TStandInJson body = TStandInJson::parse(request.Body);
        const auto array = body.find(resource.toStdString());
        std::vector<QByteArray> texts;
        if (array == body.end() || !array->is_array())
            return StandInText(400, "Bad Request", "{\"error\":\"no rows\"}");
        for (const auto& item : *array) {
            const QByteArray text = QByteArray::fromStdString(item["data"].dump());
            if (QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex() != QByteArray::fromStdString(item["sha256"].get<std::string>()))
                return StandInText(400, "Bad Request", "{\"error\":\"hash mismatch\"}");
            texts.push_back(text);
        }
        auto& rows = FRows[{ company, resource }];
        const auto& offered = FOffered[{ company, resource }];
        for (size_t i = 0; i < texts.size(); ++i) {
            const TStandInJson data = (*array)[i]["data"];
            const QString key = StandInRowKey(resource, data);
            if (key.isEmpty())
                continue;
            const auto o = offered.find(key.section(u',', 0, 0).toLongLong());
            rows[key] = TRow { o == offered.end() ? 0 : o->second, texts[i] };
        }
        FPackets[{ company, resource }] = texts;
        return StandInText(200, "OK", "");
    }
    return StandInText(404, "Not Found", "{\"error\":\"no such resource\"}");
}
