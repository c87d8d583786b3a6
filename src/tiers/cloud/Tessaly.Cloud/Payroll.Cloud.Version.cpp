/*
 * Settles which cloud registration a run works under. Sync reads the stored CompanyID and APIVer
 * under the profile row lock, builds the company record, then refreshes the registration at the
 * service or posts a new one, copying the old history when the stored version differs. Its
 * requests are built by NewBackendEndPoint and mostly sent through VersionSend, which raises on a
 * failing status, so an error leaves Sync before SY_PROFILE is written. TProvider_CompanyInfo only
 * reads what a handshake stored and sends nothing.
 */
#include "Payroll.Cloud.Version.h"


#include "DB.JSON.h"
#include "DB.RowLock.h"
#include "DataSnap.Connections.h"
#include "DataSnap.ProfileRules.h"
#include "Net.CloudDrive.h"
#include "Payroll.Cloud.Reply.h"
#include "Payroll.ResStr.Common.h"
#include "SQL.Clauses.h"
#include "Secret.h"
#include "App.Settings.h"

namespace {

// The whole leave and claim history of a company may come back.
constexpr qint64 kCloudHistoryBytes = 256LL * 1024 * 1024;
// Reply limit for the lookup of one company, which is a single JSON object, unlike the history
// above.
constexpr qint64 kCloudCompanyBytes = 1024 * 1024;
// Sent as datefrom when the old registration's history is copied: the query wants a date, and no
// real leave or claim falls before this one.
constexpr char kCloudEarliestDate[] = "0100-01-01";

// The columns Get selects. Get reads its fields by name from this one row, so a column it uses has
// to be listed here too.
const char* const kCompanyColumns[] = { "CompanyName", "CompanyAlias", "BRN", "BRN2", "Remark", "Attention", "Address1", "Address2", "Address3",
    "Address4", "Phone1", "Phone2", "Fax1", "Email", "BizNature", "TimeZone", "TimeZoneBias", "MultiApproval", "EmailNotif_Ombrel",
    "SMTP_URI", "URL_Quarvel", "URL_Restricted" };

std::string CompanyText(const IDS& row, const char* column)
{
    return JsonUtf8(row.FieldByName(QLatin1String(column))->AsString());
}

// A null column goes out as JSON null and not as 0, so an unset value stays distinct from a stored
// zero.
TJsonObject CompanyInteger(const IDS& row, const char* column)
{
    const IDSFieldPtr f = row.FieldByName(QLatin1String(column));
    return f->IsNull() ? TJsonObject(nullptr) : TJsonObject(f->AsInt64());
}

// The token is the same whichever version is addressed; only the base address depends on the
// version. Sync uses this to talk to the old and the new registration side by side.
TCloudAddress VersionAddress(const TCloudSettings& settings, int version, const QString& token)
{
    TCloudAddress a;
    a.Url = settings.BaseAddress(version);
    a.TimeoutMs = settings.TimeoutMs;
    a.Token = token;
    return a;
}

// Returning at all means a 2xx status, since CheckResponse throws otherwise. Sync calls this
// without looking at the result where only success matters.
THttpResponse VersionSend(const THttpRequest& request)
{
    const THttpResponse reply = TCloud_Item::Execute(request);
    TCloud_Version::CheckResponse(reply);
    return reply;
}

// The company's record as the service answers for it: nothing when it does
// not know the company, else its record, a JSON object; anything else is
// refused before a registration is made of it.
bool VersionUnknown(const THttpRequest& request, const THttpResponse& reply)
{
    if (reply.Body.trimmed().isEmpty())
        return true;
    if (!CloudReply::Object(reply.Body))
        CloudReply::Refuse(request, reply.Body, LoadResString(rc_CloudExpectCompany));
    return false;
}

// The request is taken by value, so the body is set on a copy that can be passed straight on to
// VersionSend.
THttpRequest VersionJson(THttpRequest request, const QByteArray& body)
{
    TCloud_Item::SetJsonBody(request, body);
    return request;
}

} // namespace

// A variable that is set but blank counts as unset, because the text is trimmed before the test;
// the settings file is asked next.
QString TJSONProvider_Company::LinkKeySetting()
{
    const QString env = qEnvironmentVariable("TESSALY_DRIVE_LINK_KEY").trimmed();
    if (!env.isEmpty())
        return env;
    return TAppSettings::Open()->value(QStringLiteral("Drive/LinkKey")).toString().trimmed();
}

// Reads the first row of SY_PROFILE into one JSON object. The two secrets are opened first, each
// in its own try block, so one that fails leaves its own member empty and the rest of the record
// still goes out.
QByteArray TJSONProvider_Company::Get(const IDBConnectionPtr& connection, const TCloudNotice& notice, const QString& linkKey)
{
    auto select = std::make_shared<TSQLSelectClause>();
    for (const char* c : kCompanyColumns)
        select->AddField(QLatin1String(c));
    select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("SY_PROFILE")));
    const IDSPtr row = connection->Open(select);
    TJsonObject o = TJsonObject::object();
    // Without a profile row the record is an empty object, "{}", with none of the members below.
    if (row->Eof())
        return QByteArray::fromStdString(o.dump());
    // The notice is optional; an empty std::function would throw when called.
    const auto tell = [&](const QString& what, const QString& why) {
        if (notice)
            notice(FormatResString(rc_CloudSecretSentEmpty, { what, why }));
    };
    QString smtp;
    const QString storedSmtp = row->FieldByName(QStringLiteral("SMTP_URI"))->AsString();
    if (!storedSmtp.isEmpty()) {
        try {
            TSMTPSettings s = TSMTPSettings::Parse(storedSmtp);
            // The password is replaced by its clear text before the URI is rebuilt, so smtp holds
            // a credential in the clear from here on and must not reach a log or a notice. If
            // opening it raises ESecretError, smtp is still empty.
            s.Password = s.ClearPassword();
            smtp = s.ToURI();
        } catch (const ESecretError& e) {
            tell(QStringLiteral("mail server password"), e.Message());
        }
    }
    QString restricted;
    const QString storedLink = row->FieldByName(QStringLiteral("URL_Restricted"))->AsString();
    if (!storedLink.isEmpty()) {
        try {
            const TNextCloudShare share = TNextCloud::OpenProtectedShareLink(storedLink, linkKey);
            // The share travels as JSON text inside a string member: url_restricted holds a text
            // such as {"url":"...","password":"..."}, not a nested object.
            restricted = QString::fromUtf8(QByteArray::fromStdString(TJsonObject { { "url", JsonUtf8(share.Url) }, { "password", JsonUtf8(share.Password) } }.dump()));
        } catch (const ECloudDriveError& e) {
            tell(QStringLiteral("restricted share link"), e.Message());
        }
    }
    const QString brn2 = row->FieldByName(QStringLiteral("BRN2"))->AsString();
    o["companyname"] = CompanyText(*row, "CompanyName");
    o["companyalias"] = CompanyText(*row, "CompanyAlias");
    // BRN2 takes precedence; BRN is sent only when BRN2 is empty.
    o["registerno"] = JsonUtf8(brn2.isEmpty() ? row->FieldByName(QStringLiteral("BRN"))->AsString() : brn2);
    o["remark"] = CompanyText(*row, "Remark");
    o["attention"] = CompanyText(*row, "Attention");
    o["address1"] = CompanyText(*row, "Address1");
    o["address2"] = CompanyText(*row, "Address2");
    o["address3"] = CompanyText(*row, "Address3");
    o["address4"] = CompanyText(*row, "Address4");
    o["phone1"] = CompanyText(*row, "Phone1");
    o["phone2"] = CompanyText(*row, "Phone2");
    o["fax1"] = CompanyText(*row, "Fax1");
    o["email"] = CompanyText(*row, "Email");
    o["biznature"] = CompanyText(*row, "BizNature");
    o["timezone"] = CompanyText(*row, "TimeZone");
    o["timezonebias"] = CompanyInteger(*row, "TimeZoneBias");
    o["multiapproval"] = CompanyInteger(*row, "MultiApproval");
    o["emailnotif_ombrel"] = CompanyInteger(*row, "EmailNotif_Ombrel");
    o["smtp_uri"] = JsonUtf8(smtp);
    o["url_quarvel"] = CompanyText(*row, "URL_Quarvel");
    o["url_restricted"] = JsonUtf8(restricted);
    return QByteArray::fromStdString(o.dump());
}

THttpRequest TCloud_Version::NewBackendEndPoint(const TCloudAddress& provider, const QByteArray& method, const QString& resource,
    const QStringList& headerNames, const QStringList& headerValues, qint64 maxReplyBytes)
{
    THttpRequest r = TCloud_Item::NewEndPoint(provider, method, resource, headerNames, headerValues, maxReplyBytes);
    // The handshake takes its answers as they are, uncompressed.
    r.Headers.push_back({ QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity") });
    return r;
}

void TCloud_Version::CheckResponse(const THttpResponse& reply)
{
    // Only 200 to 299 passes; a redirect such as 302 counts as a failure here.
    if (reply.Status >= 200 && reply.Status <= 299)
        return;
    // Runs before the general throw so that refused credentials get their own error instead of the
    // bare status text.
    TCloud_Item::CheckCredentials(reply);
    throw ECloudError(QStringLiteral("%1 - %2").arg(reply.Status).arg(reply.Reason));
}

int64_t TCloud_Version::Request_Post_Company(const TCloudAddress& provider, const QByteArray& record)
{
    const THttpRequest request = VersionJson(NewBackendEndPoint(provider, "POST", QStringLiteral("companies"), {}, {}), record);
    const THttpResponse reply = VersionSend(request);
    bool ok = false;
    // The reply is a bare number, not JSON: "17" with a line end gives 17. An empty body, other
    // text, 0 or a negative number is refused, so the stored identifier is a positive one.
    const int64_t id = QString::fromUtf8(reply.Body).trimmed().toLongLong(&ok);
    if (!ok || id <= 0)
        CloudReply::Refuse(request, reply.Body, LoadResString(rc_CloudExpectCompanyID));
    return id;
}

void TCloud_Version::Request_Put_CompanyStatus(const TCloudAddress& provider, int64_t companyID, int status)
{
    // The company is named by the companyid header and the body holds just the status, for example
    // {"status":1}. The reply body is not looked at.
    VersionSend(VersionJson(NewBackendEndPoint(provider, "PUT", QStringLiteral("companies/companystatus"), { QStringLiteral("companyid") },
                                { QString::number(companyID) }),
        QByteArrayLiteral("{\"status\":") + QByteArray::number(status) + '}'));
}

void TCloud_Version::Sync(const IDBConnectionPtr& connection, bool& resync, TCloudAddress& address, int64_t& companyID,
    const TCloudSettings& settings, const TCloudNotice& notice)
{
    // The transaction opens before the stored registration is read and is committed after the last
    // request, so the row lock spans the network calls as well.
    const IDBTransactionPtr tx = connection->StartTransaction();
    // Held to the end: a second user's handshake waits here and then sees
    // the registration this one stored.
    TDBRowLock::TakeAll(connection, QStringLiteral("SY_PROFILE"), QStringLiteral("AutoKey"));
    const IDSPtr stored = connection->Open(QStringLiteral("SELECT CompanyID, APIVer FROM V_SY_PROFILE"));
    const int64_t i0 = stored->Eof() ? 0 : stored->Field(0)->AsInt64();
    const int s = stored->Eof() ? 0 : stored->Field(1)->AsInteger();
    stored->Close();
    const int p = APIVersion;
    const QString token = TCloudToken::Read(connection);
    // Built before the first request, so a notice about a secret that does not open comes before
    // the service is contacted.
    const QByteArray record = TJSONProvider_Company::Get(connection, notice);

    const TCloudAddress n = VersionAddress(settings, p, token);
    // Set before the service is asked, whereas companyID is set after the commit. A caller that
    // catches an exception may therefore hold a new address beside an old identifier.
    address = n;
    const QString id0 = QString::number(i0);
    const QStringList company { QStringLiteral("companyid") };
    int64_t id = i0;
    // Only a stored version that is neither 0 nor the program's own leads to a migration. With p =
    // 1, s = 2 asks the version 2 address about the company, while s = 0 and s = 1 go to the
    // branch that uses the program's address alone.
    if (s != 0 && s != p) {
        const TCloudAddress o = VersionAddress(settings, s, token);
        const THttpRequest ask = NewBackendEndPoint(o, "GET", QStringLiteral("companies/") + id0, {}, {}, kCloudCompanyBytes);
        // Sent without VersionSend because a 404 is an expected answer here, handled below as a
        // company to register anew.
        const THttpResponse known = TCloud_Item::Execute(ask);
        if (known.Status >= 200 && known.Status <= 299) {
            if (VersionUnknown(ask, known)) {
                id = Request_Post_Company(n, record);
            } else {
                // VersionUnknown has just found an object in this same body, so the dereference
                // has a value.
                const TJsonObject old = *CloudReply::Object(known.Body);
                const auto status = old.find("status");
                // Only an integer 0 is changed to 1; a missing member, another type or another
                // number leaves the old registration's status alone.
                if (status != old.end() && status->is_number_integer() && status->get<int64_t>() == 0)
                    Request_Put_CompanyStatus(o, i0, 1);
                // Posted before the history is copied, because the packets below name the new
                // identifier in their companyid header.
                id = Request_Post_Company(n, record);
                const QStringList newCompany { QString::number(id) };
                const QString date = QString::fromLatin1(kCloudEarliestDate);
                const THttpResponse leave = VersionSend(
                    NewBackendEndPoint(o, "GET", QStringLiteral("leaveapps/leavebycompany?datefrom=%1").arg(date), company, { id0 }, kCloudHistoryBytes));
                // The old registration's reply body is forwarded byte for byte, so the download
                // and the packets route must share one format.
                VersionSend(VersionJson(NewBackendEndPoint(n, "POST", QStringLiteral("leaveapps/packets"), company, newCompany), leave.Body));
                const THttpResponse claims = VersionSend(NewBackendEndPoint(
                    o, "GET", QStringLiteral("claimtrans/claimtransbycompany?datefrom=%1").arg(date), company, { id0 }, kCloudHistoryBytes));
                VersionSend(VersionJson(NewBackendEndPoint(n, "POST", QStringLiteral("claimtrans/packets"), company, newCompany), claims.Body));
                // Comes last: status 2 is set on the old registration only after leave and claims
                // have both been accepted by the new one.
                Request_Put_CompanyStatus(o, i0, 2);
            }
        } else if (known.Status == 404) {
            id = Request_Post_Company(n, record);
        } else {
            // Throws for the statuses that get here, so the update below is not reached with an
            // unconfirmed identifier.
            CheckResponse(known);
        }
    } else {
        // With nothing stored, id0 is "0" and the service is asked for companies/0; an empty
        // answer then leads to the first registration.
        const THttpRequest ask = NewBackendEndPoint(n, "GET", QStringLiteral("companies/") + id0, {}, {}, kCloudCompanyBytes);
        const THttpResponse known = VersionSend(ask);
        if (VersionUnknown(ask, known)) {
            id = Request_Post_Company(n, record);
        } else {
            VersionSend(VersionJson(NewBackendEndPoint(n, "PUT", QStringLiteral("companies/company"), company, { id0 }), record));
            id = i0;
        }
    }
    // A true from the caller is kept. Otherwise it stays false only when the stored version is not
    // below the program's and the identifier is unchanged: s = 1, p = 1 and the same id give
    // false, while s = 0 or a newly posted id gives true.
    if (!resync)
        resync = !(s >= p && id == i0);
    if (s < p)
        connection->Execute(QStringLiteral("UPDATE SY_PROFILE SET CompanyID = ?, APIVer = ?"), { TVariant(id), TVariant(p) });
    else
        connection->Execute(QStringLiteral("UPDATE SY_PROFILE SET CompanyID = ?"), { TVariant(id) });
    // Ends the row lock too, so a waiting handshake goes on only once the new registration can be
    // read.
    tx->Commit();
    companyID = id;
}

bool TProvider_CompanyInfo::Get(const IDBConnectionPtr& connection, int64_t& companyID, TCloudAddress& address, const TCloudSettings& settings)
{
    const IDSPtr row = connection->Open(QStringLiteral("SELECT CompanyID, APIVer FROM V_SY_PROFILE"));
    // Judged by null and not by value, so a stored 0 would count as registered. On false the
    // address is left as the caller passed it, but companyID has been overwritten.
    const bool registered = !row->Eof() && !row->Field(0)->IsNull();
    companyID = row->Eof() ? 0 : row->Field(0)->AsInt64();
    const int version = row->Eof() ? 0 : row->Field(1)->AsInteger();
    row->Close();
    // A company never linked to the service needs no address: asking for one
    // would refuse the screens (a pay run among them) where none is set.
    if (!registered)
        return false;
    address = VersionAddress(settings, version, TCloudToken::Read(connection));
    return true;
}

bool TProvider_CompanyInfo::Get(const IDataSnapBroker& broker, int64_t& companyID, TCloudAddress& address, const TCloudSettings& settings)
{
    return Get(DataSnapReadConnection(broker), companyID, address, settings);
}
