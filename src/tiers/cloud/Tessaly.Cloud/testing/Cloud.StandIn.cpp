/*
 * Plays the cloud service in memory behind a loopback HTTP server, so that tests can run the real
 * requests. A request goes through Handle to Serve, which applies the dropped request, the token
 * check and the test's own answer in that order before the built-in routes; ServeRows covers
 * leave, claims and clock records, ServePublished the documents. Tests fill and inspect the same
 * maps from outside, and both sides take FLock. Companies are kept by API version and identifier,
 * while packets, rows and published bodies are kept by company identifier and resource or route.
 */
#include "Cloud.StandIn.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QUrlQuery>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

using TStandInJson = nlohmann::ordered_json;

// Replies made here are marked for gzip, so a client under test also meets compressed bodies.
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
    // Null marks a resource without keyed rows: packetmeta refuses it, and packets records its
    // rows without storing them by key.
    return nullptr;
}

// The key under which a row is held. A paysheet row adds its employee, since several employees can
// share one prkey: prkey 12 with employee "E01" gives "12,E01". The result is empty when the
// resource or the row has no key.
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

// An empty body is read as an empty object, because parsing empty text would throw.
TStandInJson StandInParse(const QByteArray& text) { return TStandInJson::parse(text.isEmpty() ? QByteArray("{}") : text); }
QByteArray StandInDump(const TStandInJson& j) { return QByteArray::fromStdString(j.dump()); }

// An integer member; the default for anything else.
int64_t StandInInt(const TStandInJson& row, const char* member, int64_t otherwise = 0)
{
    const auto it = row.find(member);
    return it != row.end() && it->is_number_integer() ? it->get<int64_t>() : otherwise;
}

// A date text of a query or a row, as the service compares them.
QString StandInDay(const QString& text) { return text.left(10); }

} // namespace

TCloudStandIn::TCloudStandIn(bool tls)
{
    // The handler captures this and works on the members, so the object has to stay where it was
    // built while the server exists.
    FServer = std::make_unique<TLoopbackHttpServer>([this](const TRequest& r) { return Handle(r); }, tls);
}

// The server goes first, while the maps and the lock its handler uses still exist.
TCloudStandIn::~TCloudStandIn() { FServer.reset(); }

// The address carries no version; the client adds it, and Serve expects /api/<version>/<route>.
QString TCloudStandIn::Address() const { return FServer->Url(QStringLiteral("/api")).toString(); }

QStringList TCloudStandIn::Log() const
{
    QStringList out;
    for (const auto& r : FServer->Requests())
        out << QString::fromLatin1(r.Verb + ' ' + r.Target);
    return out;
}

// Replaces a company already held under this version and identifier, together with its leave,
// claims and clock records, since a fresh TCompany is assigned.
void TCloudStandIn::AddCompany(int version, int64_t id, const QByteArray& record, int status)
{
    std::lock_guard lock(FLock);
    TCompany c;
    c.Record = record;
    c.Status = status;
    FCompanies[version][id] = c;
}

// Answers a copy made under the lock, so a test can read it while the server goes on working.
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

// Uses find and not the index operator, so asking for something never sent gives an empty map
// without adding an entry.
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

// The reference points into the company passed in, so it is valid only as long as that company is,
// and for a held one the caller must have the lock.
std::map<int64_t, QByteArray>& TCloudStandIn::Store(TCompany& c, TKind kind)
{
    return kind == TKind::LeaveApp ? c.LeaveApps : (kind == TKind::Claim ? c.Claims : c.ClockLogs);
}

// Seeds one row in API version 1, creating the company if it is not there. A row with no autokey,
// or a null one, takes the next identifier; a row whose key is already held replaces the old one.
// The key used is returned.
int64_t TCloudStandIn::Put(TKind kind, int64_t companyID, const QByteArray& json)
{
    std::lock_guard lock(FLock);
    TStandInJson row = StandInParse(json);
    if (!row.contains("autokey") || row["autokey"].is_null())
        row["autokey"] = NextID++;
    const int64_t key = row["autokey"].get<int64_t>();
    Store(FCompanies[1][companyID], kind)[key] = StandInDump(row);
    return key;
}

std::map<int64_t, QByteArray> TCloudStandIn::Held(TKind kind, int64_t companyID) const
{
    std::lock_guard lock(FLock);
    const auto v = FCompanies.find(1);
    if (v == FCompanies.end() || !v->second.count(companyID))
        return {};
    // Store wants a company it may change, so this const method works on a copy and returns the
    // rows by value.
    TCompany c = v->second.at(companyID);
    return Store(c, kind);
}

// Answers the member as JSON text: a string comes back with its quotes and a null as "null". Empty
// bytes mean that the row or the member is missing.
QByteArray TCloudStandIn::Member(TKind kind, int64_t companyID, int64_t key, const char* member) const
{
    const auto rows = Held(kind, companyID);
    const auto it = rows.find(key);
    if (it == rows.end())
        return QByteArray();
    const TStandInJson row = StandInParse(it->second);
    return row.contains(member) ? StandInDump(row[member]) : QByteArray();
}

// Called by Serve with FLock held, so it uses the company directly. A route it does not know gives
// nullopt, and Serve goes on to its later routes.
std::optional<TCloudStandIn::TReply> TCloudStandIn::ServeRows(const TRequest& request, TCompany& company, const QString& route, const QUrl& url)
{
    const QByteArray& verb = request.Verb;
    const QUrlQuery query(url);
    const auto reply = [](const TStandInJson& body) { return StandInText(200, "OK", StandInDump(body)); };

    // Leave applications.
    if (verb == "GET" && route == u"leaveapps/leavebycompany") {
        const QString from = StandInDay(query.queryItemValue(QStringLiteral("datefrom")));
        TStandInJson rows = TStandInJson::array();
        for (const auto& [key, text] : company.LeaveApps) {
            const TStandInJson row = StandInParse(text);
            // Rows the program sent from its own register stay the program's.
            if (StandInInt(row, "status") == 4)
                continue;
            // Days are compared as text, which for year-month-day is also date order.
            // "2024-03-01T08:00" is cut to "2024-03-01" and is kept for a datefrom of that same
            // day. A row without a text leavedate is not filtered.
            if (row.is_object() && row.contains("leavedate") && row["leavedate"].is_string() && StandInDay(QString::fromStdString(row["leavedate"].get<std::string>())) < from)
                continue;
            // LeaveRepeats sends a row several times over to imitate a service that repeats
            // itself; 0 or less still sends it once.
            for (int n = 0; n < std::max(1, LeaveRepeats); ++n)
                rows.push_back(row);
        }
        return reply(TStandInJson { { "leaveapps", rows } });
    }
    if (verb == "POST" && route == u"leaveapps/packets") {
        const TStandInJson body = StandInParse(request.Body);
        TStandInJson pairs = TStandInJson::array();
        for (const auto& e : body.at("leaveapps")) {
            int64_t key = e.contains("autokey") && !e["autokey"].is_null() ? e["autokey"].get<int64_t>() : NextID++;
            // For a key already held, the stored row is the base and just its status, and
            // source_dockey if sent, are taken from the packet. For a new key the sent entry
            // itself is the base.
            TStandInJson row = company.LeaveApps.count(key) ? StandInParse(company.LeaveApps[key]) : e;
            // A new row keeps its attachment lines as the download sends
            // them: base64 of the lines, or null for none.
            if (!company.LeaveApps.count(key) && row.contains("attachments") && row["attachments"].is_array()) {
                QStringList lines;
                for (const auto& line : row["attachments"])
                    lines << QString::fromStdString(line.get<std::string>());
                row["attachments"] = lines.isEmpty() ? TStandInJson() : TStandInJson(lines.join(u'\n').toUtf8().toBase64().toStdString());
            }
            row["autokey"] = key;
            // For a new row this is the sent status already, so nothing counts as changed. A held
            // row going from 1 to 4 gets a log entry, while a new row sent with 4 gets one only if
            // it brings a logdescription.
            const int64_t before = StandInInt(row, "status", -1);
            row["status"] = e.at("status");
            if (e.contains("source_dockey") && !e["source_dockey"].is_null()) {
                row["source_dockey"] = e["source_dockey"];
                // Only entries with a source_dockey are answered, paired with the key they got, so
                // the sender can match its own documents to the service's keys.
                pairs.push_back(TStandInJson { { "autokey", key }, { "source_dockey", e["source_dockey"] } });
            }
            if (e.contains("logdescription") || before != StandInInt(row, "status", -1))
                company.LeaveLogs[key].push_back(StandInDump(TStandInJson { { "postdate", "2024-03-01T00:00:00.000Z" },
                    { "description", e.value("logdescription", std::string()) }, { "status", row["status"] }, { "name", nullptr } }));
            // Stored last, because the test for a new row above asks whether the key is already
            // held.
            company.LeaveApps[key] = StandInDump(row);
        }
        return reply(TStandInJson { { "leaveapps", pairs } });
    }
    if (verb == "DELETE" && route == u"leaveapps/committedleave") {
        for (auto it = company.LeaveApps.begin(); it != company.LeaveApps.end();) {
            const int64_t status = StandInInt(StandInParse(it->second), "status");
            // erase returns the following element, so the iterator stays valid whether the row
            // goes or stays.
            it = (status == 4 || status == 5) ? company.LeaveApps.erase(it) : std::next(it);
        }
        return StandInText(200, "OK", "");
    }
    if (verb == "GET" && route == u"leaveapps/leavebykey") {
        TStandInJson rows = TStandInJson::array();
        // A key without log entries answers an empty list, not an error.
        for (const QByteArray& entry : company.LeaveLogs[query.queryItemValue(QStringLiteral("autokey")).toLongLong()])
            rows.push_back(StandInParse(entry));
        return reply(TStandInJson { { "leaveapplog", rows } });
    }

    // Claims.
    const auto inPeriod = [&](const TStandInJson& row, const TStandInJson& body) {
        // Both ends of the period count: with dateto 2024-03-31 a claim of that day is in. A claim
        // without a text postdate has an empty day, which sorts before a non-empty datefrom and so
        // drops out.
        const auto date = row.find("postdate");
        const QString day = date != row.end() && date->is_string() ? StandInDay(QString::fromStdString(date->get<std::string>())) : QString();
        if (day < query.queryItemValue(QStringLiteral("datefrom")) || day > query.queryItemValue(QStringLiteral("dateto")))
            return false;
        const auto& employees = body.at("employees");
        // An empty employee list means no restriction, not no employees.
        if (employees.empty())
            return true;
        for (const auto& e : employees)
            if (e == row.value("employee", TStandInJson()))
                return true;
        return false;
    };
    if (verb == "GET" && route == u"claimtrans/claimtransbycompany") {
        // This GET carries a body: the employees are sent there while the period is in the query.
        const TStandInJson body = StandInParse(request.Body);
        TStandInJson rows = TStandInJson::array();
        for (const auto& [key, text] : company.Claims) {
            const TStandInJson row = StandInParse(text);
            for (int n = 0; inPeriod(row, body) && n < std::max(1, ClaimRepeats); ++n)
                rows.push_back(row);
        }
        return reply(TStandInJson { { "claimtrans", rows } });
    }
    if (verb == "PUT" && route == u"claimtrans/pendingcommit") {
        const TStandInJson body = StandInParse(request.Body);
        for (auto& [key, text] : company.Claims) {
            TStandInJson row = StandInParse(text);
            if (StandInInt(row, "status") == 1 && inPeriod(row, body)) {
                row["status"] = 5;
                // text refers to the stored value, so this assignment changes the claim held by
                // the company. Only claims with status 1 move to 5, so repeating the request
                // changes nothing more.
                text = StandInDump(row);
            }
        }
        return StandInText(200, "OK", "");
    }
    if (verb == "PUT" && route == u"claimtrans") {
        const TStandInJson body = StandInParse(request.Body);
        const int64_t key = body.at("autokey").get<int64_t>();
        if (!company.Claims.count(key))
            return StandInText(404, "Not Found", "{\"error\":\"no such claim\"}");
        TStandInJson row = StandInParse(company.Claims[key]);
        // The sender must name the lastmodified it last saw. With 3 stored, a request naming 3
        // succeeds and makes it 4; a second request still naming 3 gets 409. A missing value
        // counts as 0 on either side.
        if (StandInInt(row, "lastmodified") != StandInInt(body, "lastmodified"))
            return StandInText(409, "Conflict", "{\"error\":\"the claim was changed by someone else\"}");
        row["status"] = body.at("status");
        // An absent rejectreason is stored as null, so a reason from an earlier change does not
        // linger.
        row["rejectreason"] = body.value("rejectreason", TStandInJson());
        row["lastmodified"] = StandInInt(row, "lastmodified") + 1;
        row["username"] = request.Header("username").toStdString();
        company.Claims[key] = StandInDump(row);
        return reply(TStandInJson { { "lastmodified", row["lastmodified"] } });
    }
    if (verb == "POST" && route == u"claimtrans/packets") {
        const TStandInJson body = StandInParse(request.Body);
        TStandInJson pairs = TStandInJson::array();
        for (const auto& e : body.at("claimtrans")) {
            const int64_t key = e.contains("autokey") && !e["autokey"].is_null() ? e["autokey"].get<int64_t>() : NextID++;
            // A negative rowver is a request to delete. It is handled before status is read, so
            // such an entry needs none, and it gets no pair in the answer.
            if (e.contains("rowver") && e["rowver"].is_number_integer() && e["rowver"].get<int64_t>() < 0) {
                company.Claims.erase(key);
                continue;
            }
            // As with leave, a held claim keeps its stored members and takes status and
            // source_transkey from the packet.
            TStandInJson row = company.Claims.count(key) ? StandInParse(company.Claims[key]) : e;
            row["autokey"] = key;
            row["status"] = e.at("status");
            if (e.contains("source_transkey") && !e["source_transkey"].is_null()) {
                row["source_transkey"] = e["source_transkey"];
                pairs.push_back(TStandInJson { { "autokey", key }, { "source_transkey", e["source_transkey"] } });
            }
            company.Claims[key] = StandInDump(row);
        }
        return reply(TStandInJson { { "claimtrans", pairs } });
    }

    // Clock records.
    if (verb == "POST" && route == u"timeattendance/timeattendancelogbycompany") {
        TStandInJson rows = TStandInJson::array();
        const auto asked = [&](const TStandInJson& row) {
            // Without a ClockPeriodBias the period in the query is ignored and the records are all
            // returned.
            if (!ClockPeriodBias)
                return true;
            const auto at = row.find("adjtransdate");
            if (at == row.end() || !at->is_string())
                return false;
            QDateTime utc = QDateTime::fromString(QString::fromStdString(at->get<std::string>()), Qt::ISODateWithMs);
            // The bias is in minutes and turns the record's UTC time into local time before the
            // comparison: with 480, 2024-03-01T16:30:00Z becomes "2024-03-01 16:30:00" plus eight
            // hours, "2024-03-02 00:30:00", and belongs to 2 March. The fixed layout lets plain
            // text comparison give time order.
            const QString local = utc.toUTC().addSecs(int64_t(*ClockPeriodBias) * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            return local >= query.queryItemValue(QStringLiteral("datefrom")) && local <= query.queryItemValue(QStringLiteral("dateto"));
        };
        // The repeat loop is the outer one, so the whole list comes again after its end, unlike
        // leave and claims, where the copies of a row stand side by side.
        for (int n = 0; n < std::max(1, ClockRepeats); ++n)
            for (const auto& [key, text] : company.ClockLogs)
                if (const TStandInJson row = StandInParse(text); asked(row))
                    rows.push_back(row);
        return reply(TStandInJson { { "timeattendancelogs", rows } });
    }
    if (verb == "POST" && route == u"timeattendance/packets") {
        const TStandInJson body = StandInParse(request.Body);
        TStandInJson stored = TStandInJson::array();
        for (const auto& e : body.at("timeattendancelogs")) {
            const int64_t key = e.contains("autokey") && !e["autokey"].is_null() ? e["autokey"].get<int64_t>() : NextID++;
            TStandInJson row = company.ClockLogs.count(key) ? StandInParse(company.ClockLogs[key]) : TStandInJson::object();
            // The members sent are laid over the stored record and the others are kept, so a
            // partial record updates only what it names.
            for (const auto& [member, value] : e.items())
                row[member] = value;
            row["autokey"] = key;
            company.ClockLogs[key] = StandInDump(row);
            // Indexing a member the record lacks adds it as null, so the answer has the same
            // members throughout; the record was stored just before and is not touched by this.
            stored.push_back(TStandInJson { { "autokey", key }, { "employee", row["employee"] }, { "adjtransdate", row["adjtransdate"] },
                { "transtype", row["transtype"] } });
        }
        return reply(TStandInJson { { "timeattendancelogs", stored } });
    }
    if (verb == "POST" && route == u"timeattendance/timeattendancecoordinatesbycompany") {
        TStandInJson rows = TStandInJson::array();
        const std::string employee = request.Header("employee").toStdString();
        for (const auto& [key, text] : company.ClockLogs) {
            const TStandInJson row = StandInParse(text);
            // Compared as a JSON string, so a record whose employee is a number does not match the
            // header.
            if (row.value("employee", TStandInJson()) == TStandInJson(employee))
                rows.push_back(TStandInJson { { "adjtransdate", row.value("adjtransdate", TStandInJson()) }, { "geolat", row.value("geolat", TStandInJson()) },
                    { "geolong", row.value("geolong", TStandInJson()) }, { "stateattr", row.value("stateattr", TStandInJson()) },
                    { "transtype", row.value("transtype", TStandInJson()) } });
        }
        return reply(TStandInJson { { "timeattendancecoordinates", rows } });
    }
    return std::nullopt;
}

std::vector<QByteArray> TCloudStandIn::Published(int64_t companyID, const QString& route) const
{
    std::lock_guard lock(FLock);
    const auto it = FPublished.find({ companyID, route });
    return it == FPublished.end() ? std::vector<QByteArray>() : it->second;
}

// Writes the decoded documents of a route into the folder as 1.pdf, 2.pdf and so on, numbered
// across the published bodies in the order received, and pairs each path with its employee. The
// folder has to exist; a file that cannot be opened raises an error.
std::vector<std::pair<QString, QString>> TCloudStandIn::PublishedDocuments(int64_t companyID, const QString& route, const QString& folder) const
{
    std::vector<std::pair<QString, QString>> documents;
    const char* member = route.startsWith(u"paysheet/") ? "payslip" : "eaform";
    for (const QByteArray& body : Published(companyID, route)) {
        const TStandInJson parsed = TStandInJson::parse(body);
        for (const auto& e : parsed.at(member)) {
            const QString path = QDir(folder).filePath(QStringLiteral("%1.pdf").arg(documents.size() + 1));
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw std::runtime_error("cannot write " + path.toStdString());
            out.write(QByteArray::fromBase64(QByteArray::fromStdString(e.at("data").get<std::string>())));
            documents.emplace_back(QString::fromStdString(e.at("employee").get<std::string>()), path);
        }
    }
    return documents;
}

std::optional<TCloudStandIn::TReply> TCloudStandIn::ServePublished(const TRequest& request, int64_t company, const QString& route)
{
    const QStringList parts = route.split(u'/');
    // Takes only a PUT with exactly two route parts, such as paysheet/12; anything else is left to
    // the routes that follow in Serve.
    if (request.Verb != "PUT" || parts.size() != 2 || (parts[0] != u"paysheet" && parts[0] != u"eaform"))
        return std::nullopt;
    // A body of the documents of one pay process or EA year: each entry
    // names its employee, its data and a file name made of the data's hash.
    const TStandInJson body = TStandInJson::parse(request.Body);
    const auto& entries = body.at(parts[0] == u"paysheet" ? "payslip" : "eaform");
    for (const auto& e : entries) {
        const std::string data = e.at("data").get<std::string>();
        // The hash is taken over the base64 text as sent, not over the decoded document.
        const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(data), QCryptographicHash::Sha256).toHex();
        if (!QByteArray::fromStdString(e.at("filename").get<std::string>()).startsWith(hash))
            return StandInText(400, "Bad Request", "{\"error\":\"file name is not the hash of the data\"}");
    }
    // Reached only when the file names have all matched, so a refused body leaves no trace. A
    // second body for the same route is added after the first and does not replace it.
    FPublished[{ company, route }].push_back(request.Body);
    return StandInText(200, "OK", "");
}

void TCloudStandIn::RequireToken(const QString& token)
{
    std::lock_guard lock(FLock);
    // An empty token switches the check off.
    FToken = token;
}

void TCloudStandIn::DropRequest(int n)
{
    std::lock_guard lock(FLock);
    // Compared with a running count of requests that is not restarted here, so requests served
    // before this call count as well.
    FDrop = n;
}

void TCloudStandIn::Answer(std::function<std::optional<TReply>(const TRequest&, int, const QString&)> answer)
{
    std::lock_guard lock(FLock);
    // The callback gets the request, the version and the route, and runs while Serve holds FLock.
    // Returning nullopt leaves the request to the built-in routes.
    FAnswer = std::move(answer);
}

TCloudStandIn::TReply TCloudStandIn::Handle(const TRequest& request)
{
    // What the service cannot read is a bad request, never a fault of the
    // server's thread.
    try {
        // Missing members, wrong types and broken JSON surface as exceptions from the JSON
        // library, which is why the routes can read bodies without checking each member.
        return Serve(request);
    } catch (const std::exception& e) {
        return StandInText(400, "Bad Request", QByteArray::fromStdString(TStandInJson { { "error", e.what() } }.dump()));
    }
}

TCloudStandIn::TReply TCloudStandIn::Serve(const TRequest& request)
{
    std::lock_guard lock(FLock);
    // Counted before the token check, so refused requests move the number on too.
    ++FCount;
    if (FCount == FDrop) {
        // The request is cut before its route runs, so nothing it sent is stored, although the
        // reply starts as a 200.
        TReply cut = StandInText(200, "OK", QByteArray(256, ' '));
        cut.Gzip = false;
        cut.DropAfter = 16;
        return cut;
    }
    if (!FToken.isEmpty() && request.Header("Authorization") != "Bearer " + FToken.toUtf8())
        return StandInText(401, "Unauthorized", "{\"error\":\"unauthorized\"}");

    const QUrl url(QString::fromLatin1(request.Target));
    // "/api/1/companies/5" splits into api, 1, companies and 5: version 1, route "companies/5" and
    // a path size of 4, the size the routes below test for.
    QStringList path = url.path().split(u'/', Qt::SkipEmptyParts);
    if (path.size() < 3 || path[0] != u"api")
        return StandInText(404, "Not Found", "");
    const int version = path[1].toInt();
    const QString route = path.mid(2).join(u'/');
    if (FAnswer)
        if (auto answer = FAnswer(request, version, route))
            return *answer;
    // A missing or unreadable companyid header gives 0.
    const int64_t company = request.Header("companyid").toLongLong();
    const QByteArray& verb = request.Verb;
    auto& companies = FCompanies[version];

    if (verb == "GET" && path.size() == 4 && path[2] == u"companies") {
        const auto it = companies.find(path[3].toLongLong());
        // An unknown company is a 200 with an empty body, not a 404; this is the answer that
        // VersionUnknown in the handshake takes as not registered.
        if (it == companies.end())
            return StandInText(200, "OK", "");
        TStandInJson o = TStandInJson::parse(it->second.Record.isEmpty() ? QByteArray("{}") : it->second.Record);
        // The status is kept apart from the record and laid over it here, so replacing the record
        // through companies/company does not reset it.
        o["status"] = it->second.Status;
        return StandInText(200, "OK", QByteArray::fromStdString(o.dump()));
    }
    if (verb == "POST" && route == u"companies") {
        // Row keys come from the same counter, so identifiers given out here do not start again
        // per company or per version.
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
    if (route.startsWith(u"leaveapps/") || route == u"claimtrans" || route.startsWith(u"claimtrans/") || route.startsWith(u"timeattendance/")) {
        // Leave, claims and clock routes need a company known under the version in the path. The
        // published, managers, packetmeta and packets routes below make no such check.
        if (!companies.count(company))
            return StandInText(404, "Not Found", "{\"error\":\"unknown company\"}");
        if (auto reply = ServeRows(request, companies[company], route, url))
            return *reply;
    }
    if (auto published = ServePublished(request, company, route))
        return *published;
    if (verb == "POST" && route == u"managers/packets") {
        std::vector<QByteArray> texts;
        const TStandInJson body = TStandInJson::parse(request.Body);
        for (const auto& m : body["managers"])
            texts.push_back(QByteArray::fromStdString(m.dump()));
        // Managers arrive as plain objects without a hash; the list last sent replaces the one
        // before.
        FPackets[{ company, QStringLiteral("managers") }] = texts;
        return StandInText(200, "OK", "");
    }
    // First half of an upload: the client offers keys with their row versions and is told which
    // rows to send. If key 7 is held at version 3, offering 7 with 3 leaves it out of the answer,
    // while 7 with 4 asks for it.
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
            // Remembered for the packets request that follows, whose rows do not say their
            // version.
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
    if (verb == "DELETE" && path.size() == 4 && path[3] == u"deletenotinyearlist") {
        // The request is only recorded for the test to inspect; no held row is deleted.
        FPackets[{ company, path[2] + QStringLiteral("/deletenotinyearlist") }] = { request.Body };
        return StandInText(200, "OK", "");
    }
    // Second half of an upload. Leave, claims, clock records and managers have packets routes of
    // their own above, so this one must stay after them.
    if (verb == "POST" && path.size() == 4 && path[3] == u"packets") {
        const QString resource = path[2];
        const TStandInJson body = TStandInJson::parse(request.Body);
        const auto array = body.find(resource.toStdString());
        std::vector<QByteArray> texts;
        if (array == body.end() || !array->is_array())
            return StandInText(400, "Bad Request", "{\"error\":\"no rows\"}");
        for (const auto& item : *array) {
            // The hash is checked against the data written out again. That works because
            // ordered_json keeps the members in the order sent; a sorted object would give other
            // text and another hash. The hashes are checked for the whole packet before a row is
            // stored.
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
            // Rows without a key are not held, but they still appear in the recorded packet below.
            if (key.isEmpty())
                continue;
            const auto o = offered.find(key.section(u',', 0, 0).toLongLong());
            // The row takes the version offered for its key in packetmeta, or 0 if it was never
            // offered; paysheet rows with the same prkey share one version.
            rows[key] = TRow { o == offered.end() ? 0 : o->second, texts[i] };
        }
        // Only the latest packet of a resource is kept here, whereas the keyed rows add up over
        // several packets.
        FPackets[{ company, resource }] = texts;
        return StandInText(200, "OK", "");
    }
    return StandInText(404, "Not Found", "{\"error\":\"no such resource\"}");
}
