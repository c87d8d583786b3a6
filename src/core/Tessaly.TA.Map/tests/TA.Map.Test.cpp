// The maps key: the profile's key wins without a request; else the key
// service of the setting, its 200 answer decoded ten times, anything else no
// key; a key once found is kept. A place's address follows its coordinate.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include "DataSnap.OPF.h"
#include "Net.Loopback.h"
#include "Payroll.Seed.h"
#include "TA.Location.Processor.h"
#include "DB.Settings.h"
#include "Payroll.ResStr.TA.h"
#include "TA.Map.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

class TFakeGeocoder : public IGeocoder {
public:
    void SetAPIKey(const QString& key) override { Keys << key; }
    QString Coordinate(const QString& address) override { return address == u"KLCC" ? QStringLiteral("3.1579,101.7116") : QString(); }
    QString Address(double latitude, double longitude) override { return QStringLiteral("near %1 %2").arg(latitude).arg(longitude); }
    QStringList Keys;
};

QByteArray MapEncoded(const QByteArray& key, int times = 10)
{
    QByteArray b = key;
    for (int i = 0; i < times; ++i)
        b = b.toBase64();
    return b;
}

class MapKeyTest : public ::testing::Test {
protected:
    MapKeyTest()
    {
        qputenv("TESSALY_SECRET_KEY_FILE", KeyDir.filePath(QStringLiteral("secret.key")).toLocal8Bit());
        Broker = TDataSnapBroker::New(S.Db, TDataSnapSession::Open(S.Db, QStringLiteral("ADMIN")));
    }
    ~MapKeyTest() override
    {
        qunsetenv("TESSALY_MAPKEY_SERVICE");
        qunsetenv("TESSALY_SECRET_KEY_FILE");
    }
    void ProfileKey(const QString& key)
    {
        auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Single, Broker, QStringLiteral("Payroll.Profile.OPF"));
        pf->Open();
        pf->Records()->SetValue(QStringLiteral("GoogleMapsAPIKey"), key);
        pf->Records()->SetValue(QStringLiteral("CompanyName"), QStringLiteral("Syarikat Contoh"));
        pf->Records()->Post();
        pf->Save();
    }
    QTemporaryDir KeyDir;
    TPayrollSeed S;
    IDataSnapBrokerPtr Broker;
};

TEST_F(MapKeyTest, TheProfilesKeyWinsWithoutARequest)
{
    TLoopbackHttpServer server([](const auto&) { return TLoopbackHttpServer::TReply { 200, "OK", {}, MapEncoded("service-key") }; });
    qputenv("TESSALY_MAPKEY_SERVICE", server.Url(QStringLiteral("/v1/google-map-keys")).toString().toUtf8());
    ProfileKey(QStringLiteral("profile-key"));
    const auto geo = std::make_shared<TFakeGeocoder>();
    TMap map(Broker, geo);
    EXPECT_EQ(map.APIKey(), "profile-key");
    EXPECT_EQ(map.CompanyName(), "Syarikat Contoh");
    EXPECT_EQ(geo->Keys, QStringList { "profile-key" });
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(MapKeyTest, WithoutAProfileKeyTheServiceAnswers)
{
    TLoopbackHttpServer::TReply reply;
    TLoopbackHttpServer server([&](const auto&) { return reply; });
    const QString address = server.Url(QStringLiteral("/v1/google-map-keys")).toString();
    const struct {
        const char* Name;
        QString Setting;
        int Status;
        QByteArray Body;
        const char* Key;
        size_t Requests;
    } cases[] = {
        { "decoded ten times", address, 200, MapEncoded("AIza-key"), "AIza-key", 1 },
        { "nine times is no key", address, 200, MapEncoded("AIza-key", 9), "", 1 },
        { "refused", address, 403, MapEncoded("AIza-key"), "", 1 },
        { "not Base64", address, 200, "%%%", "", 1 },
        { "another path", server.Url(QStringLiteral("/v1/keys")).toString(), 200, MapEncoded("AIza-key"), "", 0 },
        { "plain http away from this machine", QStringLiteral("http://keys.example/google-map-keys"), 200, MapEncoded("x"), "", 0 },
        { "not set", QString(), 200, MapEncoded("x"), "", 0 },
    };
    size_t before = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        qputenv("TESSALY_MAPKEY_SERVICE", c.Setting.toUtf8());
        reply = TLoopbackHttpServer::TReply { c.Status, "X", {}, c.Body };
        const auto geo = std::make_shared<TFakeGeocoder>();
        TMap map(Broker, geo);
        EXPECT_EQ(geo->Keys, QStringList { QString::fromLatin1(c.Key) });
        EXPECT_EQ(server.Requests().size() - before, c.Requests);
        before = server.Requests().size();
    }

    // A key found is kept; while there is none every request asks again.
    qputenv("TESSALY_MAPKEY_SERVICE", address.toUtf8());
    reply = TLoopbackHttpServer::TReply { 500, "Down", {}, {} };
    TMap map(Broker, std::make_shared<TFakeGeocoder>());
    EXPECT_EQ(map.APIKey(), "");
    reply = TLoopbackHttpServer::TReply { 200, "OK", {}, MapEncoded("late-key") };
    EXPECT_EQ(map.APIKey(), "late-key");
    reply = TLoopbackHttpServer::TReply { 200, "OK", {}, MapEncoded("other") };
    EXPECT_EQ(map.APIKey(), "late-key");
    EXPECT_EQ(server.Requests().size() - before, 3u); // made, asked again, then kept
}

TEST_F(MapKeyTest, APlacesAddressFollowsItsCoordinate)
{
    TMap map(nullptr, std::make_shared<TFakeGeocoder>());
    EXPECT_TRUE(map.SetAddress(QStringLiteral("KLCC")));
    EXPECT_EQ(map.Coordinate(), "3.1579,101.7116");
    EXPECT_EQ(map.Address(), "near 3.1579 101.712");
    // An address no place is found for leaves the place as it was.
    EXPECT_FALSE(map.SetAddress(QStringLiteral("Nowhere Lane")));
    EXPECT_EQ(map.Coordinate(), "3.1579,101.7116");
    EXPECT_EQ(map.SearchProblem(QStringLiteral("Nowhere Lane")), FormatResString(rc_MapAddressNotFound, { "Nowhere Lane" }));
    map.SetCoordinate(QStringLiteral("not a point"));
    EXPECT_EQ(map.Address(), "");
}

// The geocoding service of the setting: a forward and a reverse lookup,
// no result, a refused key; the key travels in its header only. An address
// that is not one to go to (plain http away from this machine) is never
// asked.
TEST(MapGeocoder, TheServiceOfTheSettingLooksPlacesUp)
{
    TLoopbackHttpServer::TReply reply;
    TLoopbackHttpServer server([&](const auto&) { return reply; });
    qputenv("TESSALY_GEOCODER_SERVICE", server.Url(QStringLiteral("/maps/")).toString().toUtf8());
    const QUrl service = TGeocoder_Http::ServiceAddress();
    ASSERT_FALSE(service.isEmpty());
    TGeocoder_Http geocoder(service);
    geocoder.SetAPIKey(QStringLiteral("AIza-secret"));
    const QByteArray found = R"({"results":[{"lat":3.1578,"lng":101.7119,"address":"Jalan Ampang, Kuala Lumpur"},{"lat":0,"lng":0}]})";
    const QString at = service.toString();
    const struct {
        const char* Name;
        int Status;
        QByteArray Body;
        const char* Coordinate;
        const char* Address;
        QString Problem; // why no place, as the user reads it
    } cases[] = {
        { "found", 200, found, "3.157800,101.711900", "Jalan Ampang, Kuala Lumpur", QString() },
        { "no result", 200, R"({"results":[]})", "", "", QString() },
        { "a wrong key", 401, R"({"error":"key"})", "", "", FormatResString(rc_MapLookupServiceRefusedKey, { at }) },
        { "a key not allowed", 403, found, "", "", FormatResString(rc_MapLookupServiceRefusedKey, { at }) },
        { "not JSON", 200, "<html>", "", "", QString() },
        { "a server error", 500, "", "", "", FormatResString(rc_MapLookupServiceFailed, { at, "500" }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        reply = TLoopbackHttpServer::Json(c.Body, c.Status, "X");
        EXPECT_EQ(geocoder.Coordinate(QStringLiteral("KLCC Tower 2")), QLatin1String(c.Coordinate));
        EXPECT_EQ(geocoder.Problem(), c.Problem);
        EXPECT_EQ(geocoder.Address(3.1578, 101.7119), QLatin1String(c.Address));
        EXPECT_EQ(geocoder.LastStatus(), c.Status);
    }
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 12u);
    EXPECT_EQ(requests[0].Target, "/maps/geocode?address=KLCC%20Tower%202");
    EXPECT_EQ(requests[1].Target, "/maps/reverse?lat=3.157800&lng=101.711900");
    for (const auto& r : requests) {
        EXPECT_EQ(r.Header("X-Api-Key"), "AIza-secret");
        EXPECT_FALSE(r.Target.contains("AIza"));
    }
    // An empty address is not looked up.
    EXPECT_EQ(geocoder.Coordinate(QStringLiteral("  ")), "");
    EXPECT_EQ(server.Requests().size(), 12u);

    // The screens' geocoder is the service's once one is set; with an
    // address not to go to, none is asked.
    EXPECT_TRUE(std::dynamic_pointer_cast<TGeocoder_Http>(TGeocoders::Current()));
    for (const char* refused : { "http://maps.example/", "https://maps.example/?key=1", "ftp://127.0.0.1/" }) {
        qputenv("TESSALY_GEOCODER_SERVICE", refused);
        EXPECT_TRUE(TGeocoder_Http::ServiceAddress().isEmpty()) << refused;
        EXPECT_FALSE(std::dynamic_pointer_cast<TGeocoder_Http>(TGeocoders::Current())) << refused;
    }
    qunsetenv("TESSALY_GEOCODER_SERVICE");
    // None set: the screens' geocoder finds nothing and says where to set it.
    EXPECT_EQ(TGeocoders::Current()->Problem(), FormatResString(rc_MapLookupServiceNotSet, { TDBConnectionParams::SettingsFilePath() }));
    // A service that does not answer says so.
    TGeocoder_Http silent(QUrl(QStringLiteral("http://127.0.0.1:9/maps")));
    EXPECT_EQ(silent.Coordinate(QStringLiteral("KLCC")), "");
    EXPECT_EQ(silent.Problem(), FormatResString(rc_MapLookupServiceNoAnswer, { "http://127.0.0.1:9/maps" }));
}

// Places copied from an employee: his stored places of the range, as read
// back through the attendance binding.
TEST_F(MapKeyTest, AnEmployeesStoredPlacesAreCollected)
{
    TPayrollSeed::TEmployee e;
    for (const char* code : { "E01", "E02" }) {
        e.Code = QString::fromLatin1(code);
        S.Employee(e);
    }
    const std::tuple<const char*, int, const char*, double, double, int> stored[] = {
        { "E01", 3, "Site A", 3.139003, 101.686855, 50 },
        { "E01", 3, "Site B", 3.2, 101.7, 80 },
        { "E02", 3, "Other's", 3.3, 101.8, 60 },
        { "E01", 9, "Out of range", 3.4, 101.9, 70 },
    };
    for (const auto& [employee, day, description, lat, lon, radius] : stored)
        S.Db->Execute(QStringLiteral("INSERT INTO TA_LOCATION (AutoKey, CalDate, Employee, Description, GeoLat, GeoLong, Radius, RowVer) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, 1)"),
            { S.Db->NextValue(QStringLiteral("TA_LOCATION")), TDateTime::EncodeDate(2024, 5, day), QString::fromLatin1(employee),
                QString::fromLatin1(description), TBcd::Parse(QString::number(lat, 'f', 6)), TBcd::Parse(QString::number(lon, 'f', 6)), radius });
    TLocation_Processor p(2024);
    p.AddItem(Broker, TDateTime::EncodeDate(2024, 5, 1), TDateTime::EncodeDate(2024, 5, 5), QStringLiteral("E01"));
    QStringList got;
    for (const auto& [date, places] : p.Items())
        for (const TLocation& l : places)
            got << QStringLiteral("%1 %2 %3 %4").arg(date.ToDate().day()).arg(l.Description, l.Coordinate).arg(l.Radius);
    got.sort();
    EXPECT_EQ(got, QStringList({ "3 Site A 3.139003, 101.686855 50", "3 Site B 3.2, 101.7 80" }));
}

} // namespace

// The HTTP client runs in event loops, which need the application object;
// the settings file is a throwaway one.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
