#include "TA.Map.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QHostAddress>

#include "DB.Settings.h"
#include "DataSnap.OPF.h"
#include "Payroll.ResStr.TA.h"
#include "Net.Http.h"

namespace {

bool MapIsLoopback(const QUrl& url)
{
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(url.host()) && address.isLoopback();
}

class TGeocoder_None final : public IGeocoder {
public:
    void SetAPIKey(const QString&) override {}
    QString Coordinate(const QString&) override { return QString(); }
    QString Address(double, double) override { return QString(); }
    QString Problem() const override { return FormatResString(rc_MapLookupServiceNotSet, { TDBConnectionParams::SettingsFilePath() }); }
};

IGeocoderPtr& GeocoderSlot()
{
    static IGeocoderPtr slot;
    return slot;
}

} // namespace

IGeocoderPtr TGeocoders::Current()
{
    if (GeocoderSlot())
        return GeocoderSlot();
    if (const QUrl service = TGeocoder_Http::ServiceAddress(); !service.isEmpty())
        return std::make_shared<TGeocoder_Http>(service);
    return std::make_shared<TGeocoder_None>();
}

QUrl TGeocoder_Http::ServiceAddress()
{
    const QString text = TDBConnectionParams::ProgramSetting("TESSALY_GEOCODER_SERVICE", QStringLiteral("Maps/GeocoderAddress"));
    if (text.isEmpty())
        return QUrl();
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty()
        || !(scheme == u"https" || (scheme == u"http" && MapIsLoopback(url))))
        return QUrl();
    return url;
}

bool TGeocoder_Http::Lookup(const QString& path, const QList<std::pair<QString, QString>>& query, double& latitude, double& longitude, QString& address)
{
    FLastStatus = 0;
    THttpRequest request;
    request.Url = FService;
    QString base = FService.path();
    while (base.endsWith(u'/'))
        base.chop(1);
    request.Url.setPath(base + u'/' + path);
    QUrlQuery q;
    for (const auto& [name, value] : query)
        q.addQueryItem(name, QString::fromUtf8(QUrl::toPercentEncoding(value)));
    request.Url.setQuery(q);
    if (!FKey.isEmpty())
        request.Headers.push_back({ QByteArrayLiteral("X-Api-Key"), FKey.toUtf8() });
    request.TimeoutMs = RequestTimeoutMs;
    request.MaxResponseBytes = 1024 * 1024;
    try {
        const THttpResponse answer = THttpClient::Send(request);
        FLastStatus = answer.Status;
        if (answer.Status != 200)
            return false;
        const QJsonArray results = QJsonDocument::fromJson(answer.Body).object().value(QStringLiteral("results")).toArray();
        if (results.isEmpty())
            return false;
        const QJsonObject first = results.first().toObject();
        latitude = first.value(QStringLiteral("lat")).toDouble();
        longitude = first.value(QStringLiteral("lng")).toDouble();
        address = first.value(QStringLiteral("address")).toString();
        return first.contains(QStringLiteral("lat")) && first.contains(QStringLiteral("lng"));
    } catch (const Exception&) {
        // No answer: the lookup is unavailable, the point still counts.
        return false;
    }
}

QString TGeocoder_Http::Coordinate(const QString& address)
{
    double latitude = 0, longitude = 0;
    QString found;
    if (address.trimmed().isEmpty() || !Lookup(QStringLiteral("geocode"), { { QStringLiteral("address"), address.trimmed() } }, latitude, longitude, found))
        return QString();
    return QString::asprintf("%.6f,%.6f", latitude, longitude);
}

QString TGeocoder_Http::Address(double latitude, double longitude)
{
    double lat = 0, lng = 0;
    QString found;
    if (!Lookup(QStringLiteral("reverse"),
            { { QStringLiteral("lat"), QString::asprintf("%.6f", latitude) }, { QStringLiteral("lng"), QString::asprintf("%.6f", longitude) } }, lat, lng,
            found))
        return QString();
    return found;
}

QString TGeocoder_Http::Problem() const
{
    const QString service = FService.toString(QUrl::RemoveUserInfo);
    if (FLastStatus == 0)
        return FormatResString(rc_MapLookupServiceNoAnswer, { service });
    if (FLastStatus == 401 || FLastStatus == 403)
        return FormatResString(rc_MapLookupServiceRefusedKey, { service });
    if (FLastStatus != 200)
        return FormatResString(rc_MapLookupServiceFailed, { service, QString::number(FLastStatus) });
    return QString();
}

void TGeocoders::SetCurrent(IGeocoderPtr geocoder)
{
    GeocoderSlot() = std::move(geocoder);
}

TMap::TMap(IDataSnapBrokerPtr broker, IGeocoderPtr geocoder)
    : FBroker(std::move(broker))
    , FGeocode(std::move(geocoder))
{
    FGeocode->SetAPIKey(APIKey());
}

QUrl TMap::KeyServiceAddress()
{
    const QString text = TDBConnectionParams::ProgramSetting("TESSALY_MAPKEY_SERVICE", QStringLiteral("Maps/KeyServiceAddress"));
    if (text.isEmpty())
        return QUrl();
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty()
        || !url.path().endsWith(QLatin1String("/google-map-keys")) || !(scheme == u"https" || (scheme == u"http" && MapIsLoopback(url))))
        return QUrl();
    return url;
}

QString TMap::DecodeKey(const QByteArray& body)
{
    QByteArray text = body.trimmed();
    for (int i = 0; i < 10; ++i) {
        const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return QString();
        text = *decoded;
    }
    return QString::fromUtf8(text).trimmed();
}

QString TMap::APIKey()
{
    if (!FAPIKey.isEmpty())
        return FAPIKey;
    if (FBroker) {
        const IBOPFPtr profile = TDataSnapOPFFactory::New(TPersistenceClass::Single, FBroker, QStringLiteral("Payroll.Profile.OPF"));
        if (profile) {
            profile->Open();
            const IMemDataSetPtr r = profile->Records();
            if (!r->IsEmpty()) {
                FCompanyName = r->FieldByName(QStringLiteral("CompanyName"))->AsString();
                FAPIKey = r->FieldByName(QStringLiteral("GoogleMapsAPIKey"))->AsString().trimmed();
            }
        }
    }
    if (FAPIKey.isEmpty()) {
        const QUrl service = KeyServiceAddress();
        if (!service.isEmpty()) {
            try {
                const THttpResponse answer = THttpClient::Get(service, KeyRequestTimeoutMs);
                if (answer.Status == 200)
                    FAPIKey = DecodeKey(answer.Body);
            } catch (const Exception&) {
                // No answer: no key, the map shows without one.
            }
        }
    }
    return FAPIKey;
}

bool TMap::SetAddress(const QString& address)
{
    const QString found = FGeocode->Coordinate(address);
    if (found.isEmpty())
        return false;
    FCoordinate = found;
    GetAddress();
    return true;
}

QString TMap::SearchProblem(const QString& address) const
{
    const QString problem = FGeocode->Problem();
    return problem.isEmpty() ? FormatResString(rc_MapAddressNotFound, { address }) : problem;
}

void TMap::SetCoordinate(const QString& coordinate)
{
    FCoordinate = coordinate;
    GetAddress();
}

void TMap::GetAddress()
{
    FAddress.clear();
    const QStringList parts = FCoordinate.split(u',');
    bool latOk = false, lonOk = false;
    const double lat = parts.value(0).trimmed().toDouble(&latOk);
    const double lon = parts.value(1).trimmed().toDouble(&lonOk);
    if (parts.size() == 2 && latOk && lonOk)
        FAddress = FGeocode->Address(lat, lon);
}
