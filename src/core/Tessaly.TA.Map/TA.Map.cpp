#include "TA.Map.h"

#include <QtCore/QSettings>
#include <QtNetwork/QHostAddress>

#include "DataSnap.OPF.h"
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
};

IGeocoderPtr& GeocoderSlot()
{
    static IGeocoderPtr slot;
    return slot;
}

} // namespace

IGeocoderPtr TGeocoders::Current()
{
    return GeocoderSlot() ? GeocoderSlot() : std::make_shared<TGeocoder_None>();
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
    QString text = qEnvironmentVariable("TESSALY_MAPKEY_SERVICE").trimmed();
    if (text.isEmpty())
        text = QSettings(QStringLiteral("Tessaly"), QStringLiteral("Tessaly")).value(QStringLiteral("Maps/KeyServiceAddress")).toString().trimmed();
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

void TMap::SetAddress(const QString& address)
{
    FCoordinate = FGeocode->Coordinate(address);
    GetAddress();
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
