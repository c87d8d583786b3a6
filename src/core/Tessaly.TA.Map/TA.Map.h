#pragma once
// One place on a map (coordinate and address) and the maps key it is shown
// with. The key is the company profile's "GoogleMapsAPIKey"; when the profile
// has none, the key service's answer. The key service's address is a
// setting only, never built in: the environment's TESSALY_MAPKEY_SERVICE,
// else the user's settings file (KeyServiceAddress of its Maps group); an https address whose path ends in
// "/google-map-keys" (plain http only to this machine's loopback). Its 200
// answer is the key Base64-encoded ten times over; any other answer, and
// any failure on the way, give no key. The key is never logged or shown.
//
// Geocoding (address to coordinate and back) belongs to the map kit, which
// the screens hand in as an IGeocoder: the one a test set, else the
// geocoding service whose address is a setting only (TGeocoder_Http), else
// none.

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <memory>

#include "DataSnap.Session.h"

class IGeocoder {
public:
    virtual ~IGeocoder() = default;
    virtual void SetAPIKey(const QString& key) = 0;
    // The coordinate ("latitude,longitude") of an address text.
    virtual QString Coordinate(const QString& address) = 0;
    // The address text of a point.
    virtual QString Address(double latitude, double longitude) = 0;
    // Why the last lookup found no place when the service could not tell
    // (not set, no answer, the key refused), in the words the user reads;
    // empty when it answered and found none.
    virtual QString Problem() const { return QString(); }
};
using IGeocoderPtr = std::shared_ptr<IGeocoder>;

// The geocoder the map screens use: the one set (a test's fake), else the
// service of the setting, else one that finds no place.
class TGeocoders {
public:
    static IGeocoderPtr Current();
    static void SetCurrent(IGeocoderPtr geocoder);
};

// A geocoding service over HTTP. Its address is a setting only, never built
// in: the environment's TESSALY_GEOCODER_SERVICE, else the user's settings
// file (GeocoderAddress of its Maps group); https, or plain http to this machine's
// loopback, without a query. A lookup is "GET <address>/geocode?address=..."
// or "GET <address>/reverse?lat=...&lng=...", the maps key in the header
// "X-Api-Key" only (never in the address, never logged); the answer is JSON
// {"results": [{"lat": ..., "lng": ..., "address": "..."}]} and its first
// result counts. No result, a refusal (401, 403 for a wrong key), another
// status or no answer at all find no place.
class TGeocoder_Http final : public IGeocoder {
public:
    explicit TGeocoder_Http(QUrl service)
        : FService(std::move(service))
    {
    }
    // The service's address when it is one to go to; empty otherwise.
    static QUrl ServiceAddress();
    void SetAPIKey(const QString& key) override { FKey = key; }
    QString Coordinate(const QString& address) override;
    QString Address(double latitude, double longitude) override;
    // The status of the last lookup (0: no answer).
    int LastStatus() const { return FLastStatus; }
    QString Problem() const override;
    static constexpr int RequestTimeoutMs = 15000;

private:
    bool Lookup(const QString& path, const QList<std::pair<QString, QString>>& query, double& latitude, double& longitude, QString& address);
    QUrl FService;
    QString FKey;
    int FLastStatus = 0;
};

class TMap {
public:
    // Obtains the key and gives it to the geocoder.
    TMap(IDataSnapBrokerPtr broker, IGeocoderPtr geocoder);

    const QString& Address() const { return FAddress; }
    const QString& CompanyName() const { return FCompanyName; }
    const QString& Coordinate() const { return FCoordinate; }
    // The kept key; while there is none, the profile and then the key
    // service are asked again.
    QString APIKey();
    // The key obtained so far, without asking again.
    const QString& KeptAPIKey() const { return FAPIKey; }

    // Looks the address up; false, the place left as it was, when no place
    // was found.
    bool SetAddress(const QString& address);
    // Why the last search found no place, in the user's words.
    QString SearchProblem(const QString& address) const;
    void SetCoordinate(const QString& coordinate);

    // The key service's address when it is one the map goes to; empty
    // otherwise (not set, not https, another path).
    static QUrl KeyServiceAddress();
    // The key in a key service's answer: the body decoded ten times; empty
    // when a decoding fails.
    static QString DecodeKey(const QByteArray& body);
    static constexpr int KeyRequestTimeoutMs = 15000;

private:
    void GetAddress();
    QString FAddress;
    QString FAPIKey;
    QString FCompanyName;
    QString FCoordinate;
    IDataSnapBrokerPtr FBroker;
    IGeocoderPtr FGeocode;
};
