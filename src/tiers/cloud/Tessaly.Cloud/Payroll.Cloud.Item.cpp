/*
 * Builds, sends and judges single HTTP exchanges with the cloud service, and looks after the
 * address, time limit and token they need. Every request is put together in NewEndPoint;
 * NewCompanyEndPoint and NewBackendEndPoint only add what the item knows and pass on to it. A
 * caller then adds a body with SetJsonBody, sends with Execute and hands the reply to
 * CheckResponse, because Execute returns a reply without looking at its status. TCloudToken works
 * on the company's database alone, within whatever transaction its caller holds.
 */
#include "Payroll.Cloud.Item.h"

#include <nlohmann/json.hpp>

#include "DB.Connection.h"
#include "DB.Settings.h"
#include "Errors.h"
#include "Payroll.ResStr.Common.h"
#include "Secret.h"

namespace {

QString CloudSetting(const char* env, const char* key)
{
    return TDBConnectionParams::ProgramSetting(env, QLatin1String(key));
}

// The reason of a failure to get an answer, without the address the
// step already names.
QString CloudUnreachableReason(const THttpRequest& request, QString reason)
{
    // The text is cut by matching the HTTP client's wording, the address followed by a colon or
    // preceded by "from". If that wording changes, nothing is removed and the message merely names
    // the address as well.
    const QString url = request.Url.toString(QUrl::RemoveUserInfo);
    reason.replace(url + QStringLiteral(": "), QString());
    reason.replace(QStringLiteral(" from ") + url, QString());
    return reason;
}

} // namespace

TCloudSettings TCloudSettings::FromSettings()
{
    TCloudSettings s;
    s.Address = CloudSetting("TESSALY_CLOUD_SERVICE", "Cloud/ServiceAddress");
    bool ok = false;
    const int timeout = CloudSetting("TESSALY_CLOUD_TIMEOUT_MS", "Cloud/TimeoutMs").toInt(&ok);
    // Text that is not a number, zero and negative values all leave the five minutes the struct
    // starts with.
    if (ok && timeout > 0)
        s.TimeoutMs = timeout;
    return s;
}

QUrl TCloudSettings::BaseAddress(int version) const
{
    if (Address.isEmpty())
        throw ECloudError(FormatResString(rc_CloudServiceAddressNotSet, { TDBConnectionParams::SettingsFilePath() }));
    QUrl url(Address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Plain http passes for a loopback host only. A query, fragment or user name is refused
    // because the version and the resource are appended to the path later. The message leaves out
    // user information, since the setting may hold a password.
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty()
        || !(scheme == u"https" || (scheme == u"http" && THttpClient::IsLoopback(url))))
        throw ECloudError(FormatResString(rc_CloudServiceAddressNotHttps, { url.toString(QUrl::RemoveUserInfo) }));
    QString path = url.path();
    // Trailing slashes go first so that the version becomes exactly one segment: "/api//" with
    // version 3 gives "/api/3", and an empty path gives "/3".
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + u'/' + QString::number(version));
    return url;
}

void TCloudToken::Unlink(const IDBConnectionPtr& connection)
{
    connection->Execute(QStringLiteral("UPDATE SY_PROFILE SET CompanyID = NULL, APIVer = NULL"));
    Store(connection, QString());
    connection->Execute(QStringLiteral("UPDATE LV_APP SET Cloud_AutoKey = NULL"));
    connection->Execute(QStringLiteral("UPDATE PT_CL SET Cloud_AutoKey = NULL"));
}

void TCloudToken::Store(const IDBConnectionPtr& connection, const QString& clear)
{
    if (clear.isEmpty()) {
        // Removal clears the token on every profile row, while storing writes only the row with
        // the lowest AutoKey, the one Read opens.
        connection->Execute(QStringLiteral("UPDATE SY_PROFILE SET CloudToken = NULL WHERE CloudToken IS NOT NULL"));
        return;
    }
    constexpr int kWidth = 255;
    // Measured on the sealed form of the UTF-8 bytes, not on characters, because the sealed text
    // is what the column has to hold. The check comes before the write so that the user gets a
    // reason instead of a database error.
    if (TSecret::ProtectedLength(int(clear.toUtf8().size())) > kWidth) {
        int longest = 0;
        // Searches upwards for the longest clear token, in bytes, that still fits, so that the
        // message can state the limit.
        while (TSecret::ProtectedLength(longest + 1) <= kWidth)
            ++longest;
        throw ECloudError(FormatResString(rc_CloudTokenTooLong, { longest }));
    }
    // No row updated means that the company has no profile row, which must not pass for a stored
    // token.
    if (connection->Execute(QStringLiteral("UPDATE SY_PROFILE SET CloudToken = ? WHERE AutoKey = (SELECT MIN(AutoKey) FROM SY_PROFILE)"),
            { TSecret::Protect(clear) })
        == 0)
        throw ECloudError(LoadResString(rc_CloudTokenNoProfile));
}

QString TCloudToken::Read(const IDBConnectionPtr& connection)
{
    const IDSPtr row = connection->Open(QStringLiteral("SELECT FIRST 1 CloudToken FROM SY_PROFILE ORDER BY AutoKey"));
    return row->Eof() || row->Field(0)->IsNull() || row->Field(0)->AsString().isEmpty() ? QString() : TSecret::Reveal(row->Field(0)->AsString());
}

// FCompanyID stays 0 here, and NewCompanyEndPoint would send that 0 as the company; an item built
// this way uses NewBackendEndPoint.
TCloud_Item::TCloud_Item(TCloudAddress address, TCheckCancelled checkCancelled)
    : FCheckCancelled(std::move(checkCancelled))
    , FProvider(std::move(address))
{
}

TCloud_Item::TCloud_Item(TCloudAddress address, int64_t companyID, TCheckCancelled checkCancelled)
    : FCheckCancelled(std::move(checkCancelled))
    , FProvider(std::move(address))
    , FCompanyID(companyID)
{
}

void TCloud_Item::CheckCancelled() const
{
    if (FCheckCancelled)
        FCheckCancelled();
}

THttpRequest TCloud_Item::NewEndPoint(const TCloudAddress& provider, const QByteArray& method, const QString& resource,
    const QStringList& headerNames, const QStringList& headerValues, qint64 maxReplyBytes)
{
    TESSALY_ASSERT(headerNames.size() == headerValues.size(), "cloud request headers: names and values differ in number");
    TESSALY_ASSERT(method == "POST" || method == "PUT" || method == "GET" || method == "DELETE", "cloud request: unknown method");
    THttpRequest r;
    r.Verb = method;
    // The resource joins the base path; its query stays a query.
    QUrl url = provider.Url;
    // QUrl would encode a question mark set as part of a path, so the resource is split first:
    // "leaveapps/leavebykey?autokey=7" adds "/leaveapps/leavebykey" to the path and "autokey=7" as
    // the query.
    const qsizetype q = resource.indexOf(u'?');
    url.setPath(url.path() + u'/' + (q < 0 ? resource : resource.left(q)));
    if (q >= 0)
        url.setQuery(resource.mid(q + 1));
    r.Url = url;
    r.TimeoutMs = provider.TimeoutMs;
    r.MaxResponseBytes = maxReplyBytes;
    // gzip answers are accepted and decompressed by the client itself.
    for (qsizetype i = 0; i < headerNames.size(); ++i)
        r.Headers.push_back({ headerNames[i].toUtf8(), headerValues[i].toUtf8() });
    if (!provider.Token.isEmpty())
        r.Headers.push_back({ QByteArrayLiteral("Authorization"), "Bearer " + provider.Token.toUtf8() });
    return r;
}

THttpRequest TCloud_Item::NewBackendEndPoint(const QByteArray& method, const QString& resource, const QStringList& headerNames,
    const QStringList& headerValues, qint64 maxReplyBytes) const
{
    return NewEndPoint(FProvider, method, resource, headerNames, headerValues, maxReplyBytes);
}

THttpRequest TCloud_Item::NewCompanyEndPoint(const QByteArray& method, const QString& resource, qint64 maxReplyBytes) const
{
    return NewBackendEndPoint(method, resource, { QStringLiteral("companyid") }, { QString::number(FCompanyID) }, maxReplyBytes);
}

// The Content-Type header is appended, not replaced, so call this once per request.
void TCloud_Item::SetJsonBody(THttpRequest& request, const QByteArray& body, const QByteArray& contentType)
{
    request.Body = body;
    request.Headers.push_back({ QByteArrayLiteral("Content-Type"), contentType });
}

QString TCloud_Item::StepOf(const THttpRequest& request)
{
    // The method and the resource below the version's segment, never a
    // value of the query.
    const QStringList segments = request.Url.path().split(u'/', Qt::SkipEmptyParts);
    // The first segment made of digits only counts as the version: "/api/3/leaveapps/packets"
    // gives "leaveapps/packets". Without such a segment the whole path is named.
    qsizetype version = 0;
    while (version < segments.size() && !(segments[version].size() > 0 && std::all_of(segments[version].begin(), segments[version].end(), [](QChar c) {
        return c.isDigit();
    })))
        ++version;
    const QStringList resource = version < segments.size() ? segments.mid(version + 1) : segments;
    return QString::fromLatin1(request.Verb) + u' ' + resource.join(u'/');
}

// Only the client's EHttpError is translated; other exceptions pass through unchanged.
THttpResponse TCloud_Item::Execute(const THttpRequest& request)
{
    try {
        return THttpClient::Send(request);
    } catch (const EHttpError& e) {
        throw ECloudUnreachable(FormatResString(rc_CloudServiceUnreachable, { StepOf(request), CloudUnreachableReason(request, e.Message()) }));
    }
}

namespace {

// A member of a failing reply's JSON object, as text; empty when absent.
QString CloudReplyMember(const nlohmann::json& body, const char* name)
{
    const auto it = body.find(name);
    if (it == body.end() || it->is_null())
        return QString();
    // A member that is not a string is shown as its JSON text, so an error of 5 reads "5".
    return it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump());
}

} // namespace

void TCloud_Item::CheckCredentials(const THttpResponse& reply)
{
    if (reply.Status != 401)
        return;
    // The service's own words say which credentials and why.
    const auto body = nlohmann::json::parse(reply.Body.constData(), reply.Body.constData() + reply.Body.size(), nullptr, false);
    // The parse does not throw: a body that is not JSON yields a value that is no object, and the
    // general message is used.
    const QString said = body.is_object() ? CloudReplyMember(body, "error").trimmed() : QString();
    if (said.isEmpty())
        throw ECloudError(LoadResString(rc_CloudCredentialsRefused));
    throw ECloudError(FormatResString(rc_CloudCredentialsRefusedSaying, { said }));
}

void TCloud_Item::CheckResponse(const THttpResponse& reply)
{
    if (reply.Status >= 200 && reply.Status <= 299)
        return;
    // Runs before the general handling so that a 401 gets the credentials message and not the bare
    // error text.
    CheckCredentials(reply);
    QString message = reply.Reason;
    const auto body = nlohmann::json::parse(reply.Body.constData(), reply.Body.constData() + reply.Body.size(), nullptr, false);
    if (body.is_object()) {
        const auto text = [&](const char* name) { return CloudReplyMember(body, name); };
        QString e = text("error");
        // For a 4xx the "error" text stands alone. For other failures "description" is joined to
        // it: 500 with "Busy" and "try later" gives "Busy: try later", and either one alone is
        // used as it is. With neither, the HTTP reason phrase remains the message.
        if (reply.Status < 400 || reply.Status > 499) {
            const QString d = text("description");
            if (e.isEmpty() && !d.isEmpty())
                e = d;
            else if (!e.isEmpty() && !d.isEmpty())
                e = QStringLiteral("%1: %2").arg(e, d);
        }
        if (!e.isEmpty())
            message = e;
    }
    throw ECloudError(message);
}
