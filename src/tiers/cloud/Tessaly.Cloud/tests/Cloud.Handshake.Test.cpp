// The company handshake over a company database and the stand-in: what a
// run sends in each state of the registration, what it stores, and that a
// failure, a refusal or a second user at once leave the profile sound.

#include <gtest/gtest.h>

#include <thread>

#include "Cloud.StandIn.h"
#include "DataSnap.ProfileRules.h"
#include "Net.CloudDrive.h"
#include "Payroll.Cloud.Version.h"
#include "DB.TestDatabase.h"
#include "Payroll.Seed.h"
#include "Secret.h"

namespace {

using TReply = TLoopbackHttpServer::TReply;

class CloudHandshake : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("TESSALY_SECRET_KEY_FILE", QString(Keys.path() + QStringLiteral("/secret.key")).toUtf8());
        Settings.Address = StandIn.Address();
        Settings.TimeoutMs = 1000;
        Seed.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET CompanyName = 'Acme Sdn Bhd', BRN = '123-A', BRN2 = NULL"));
    }
    void TearDown() override { qunsetenv("TESSALY_SECRET_KEY_FILE"); }

    void Registered(const TVariant& id, const TVariant& version)
    {
        Seed.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET CompanyID = ?, APIVer = ?"), { id, version });
    }
    // CompanyID and APIVer as stored ("null" for none).
    QString Stored() const
    {
        const auto text = [&](const char* column) {
            const TVariant v = Seed.Value(QStringLiteral("SELECT %1 FROM SY_PROFILE").arg(QLatin1String(column)));
            return v.IsNull() ? QStringLiteral("null") : v.AsString();
        };
        return text("CompanyID") + u'/' + text("APIVer");
    }
    int64_t Sync(bool& resync, const IDBConnectionPtr& connection = nullptr)
    {
        TCloudAddress address;
        int64_t id = -1;
        TCloud_Version::Sync(connection ? connection : Seed.Db, resync, address, id, Settings, [&](const QString& n) { Notices << n; });
        EXPECT_EQ(address.Url.toString(), StandIn.Address() + QStringLiteral("/1"));
        return id;
    }

    QTemporaryDir Keys;
    TPayrollSeed Seed;
    TCloudStandIn StandIn;
    TCloudSettings Settings;
    QStringList Notices;
};

TEST_F(CloudHandshake, AFreshDatabaseRegistersTheCompany)
{
    bool resync = false;
    EXPECT_EQ(Sync(resync), 1000);
    EXPECT_EQ(StandIn.Log(), (QStringList { "GET /api/1/companies/0", "POST /api/1/companies" }));
    EXPECT_EQ(StandIn.Requests()[0].Header("Accept-Encoding"), "identity");
    EXPECT_EQ(Stored(), QStringLiteral("1000/1"));
    EXPECT_TRUE(resync);
    const auto company = StandIn.Company(1, 1000);
    ASSERT_TRUE(company);
    EXPECT_TRUE(company->Record.startsWith("{\"companyname\":\"Acme Sdn Bhd\",\"companyalias\":\"\",\"registerno\":\"123-A\","));
    EXPECT_TRUE(company->Record.contains("\"timezonebias\":480,\"multiapproval\":0,\"emailnotif_ombrel\":1,"));
    EXPECT_TRUE(Notices.isEmpty());

    int64_t id = 0;
    TCloudAddress address;
    EXPECT_TRUE(TProvider_CompanyInfo::Get(Seed.Db, id, address, Settings));
    EXPECT_EQ(id, 1000);
    EXPECT_EQ(address.Url.toString(), StandIn.Address() + QStringLiteral("/1"));
}

// A company never linked to the service is answered as such, even where no
// service address is set at all (a pay run asks this of every company).
TEST_F(CloudHandshake, CompanyInfoOfAnUnregisteredCompany)
{
    int64_t id = -1;
    TCloudAddress address;
    EXPECT_FALSE(TProvider_CompanyInfo::Get(Seed.Db, id, address, Settings));
    EXPECT_EQ(id, 0);
    EXPECT_FALSE(TProvider_CompanyInfo::Get(Seed.Db, id, address, TCloudSettings()));
    EXPECT_TRUE(address.Url.isEmpty());
}

// The states of the registration: what is sent, what is stored, and
// whether everything must be sent again.
struct THandshakeCase {
    const char* Name;
    TVariant ID, Version;
    int OldStatus;     // of the company under its stored version; -1: unknown there
    int OldReply;      // a status the old version answers the company's GET with; 0: as it holds it
    bool Resync;       // the user's choice
    QStringList Sent;
    const char* Stored;
    bool ResyncAfter;
};

void PrintTo(const THandshakeCase& c, std::ostream* os) { *os << c.Name; }

class CloudHandshakeStates : public CloudHandshake, public ::testing::WithParamInterface<THandshakeCase> {};

TEST_P(CloudHandshakeStates, SendAndStore)
{
    const THandshakeCase& c = GetParam();
    Registered(c.ID, c.Version);
    const int version = c.Version.IsNull() ? 0 : c.Version.AsInteger();
    if (c.OldStatus >= 0)
        StandIn.AddCompany(version, c.ID.AsInt64(), "{\"companyname\":\"Acme\"}", c.OldStatus);
    if (c.OldReply)
        StandIn.Answer([&](const auto& r, int v, const QString& route) -> std::optional<TReply> {
            if (v == version && r.Verb == "GET" && route.startsWith(QStringLiteral("companies/")))
                return TLoopbackHttpServer::Json("{\"error\":\"gone\"}", c.OldReply, c.OldReply == 404 ? "Not Found" : "Server Error");
            return std::nullopt;
        });
    bool resync = c.Resync;
    Sync(resync);
    EXPECT_EQ(StandIn.Log(), c.Sent);
    EXPECT_EQ(Stored(), QString::fromLatin1(c.Stored));
    EXPECT_EQ(resync, c.ResyncAfter);
}

const QString kStatus1 = QStringLiteral("PUT /api/2/companies/companystatus");
INSTANTIATE_TEST_SUITE_P(Registration, CloudHandshakeStates,
    ::testing::Values(
        THandshakeCase { "KnownUnderTheProgramsVersion", 77, 1, 0, 0, false, { "GET /api/1/companies/77", "PUT /api/1/companies/company" },
            "77/1", false },
        THandshakeCase { "KnownAndAResyncAsked", 77, 1, 0, 0, true, { "GET /api/1/companies/77", "PUT /api/1/companies/company" }, "77/1", true },
        THandshakeCase { "UnknownUnderTheProgramsVersion", 77, 1, -1, 0, false, { "GET /api/1/companies/77", "POST /api/1/companies" }, "1000/1",
            true },
        THandshakeCase { "NewerVersionMigrates", 77, 2, 0, 0, false,
            { "GET /api/2/companies/77", "PUT /api/2/companies/companystatus", "POST /api/1/companies",
                "GET /api/2/leaveapps/leavebycompany?datefrom=0100-01-01", "POST /api/1/leaveapps/packets",
                "GET /api/2/claimtrans/claimtransbycompany?datefrom=0100-01-01", "POST /api/1/claimtrans/packets",
                "PUT /api/2/companies/companystatus" },
            "1000/2", true },
        THandshakeCase { "OldRecordWithStatusOnePutsOnlyTheEnd", 77, 2, 1, 0, false,
            { "GET /api/2/companies/77", "POST /api/1/companies", "GET /api/2/leaveapps/leavebycompany?datefrom=0100-01-01",
                "POST /api/1/leaveapps/packets", "GET /api/2/claimtrans/claimtransbycompany?datefrom=0100-01-01", "POST /api/1/claimtrans/packets",
                "PUT /api/2/companies/companystatus" },
            "1000/2", true },
        THandshakeCase { "OldVersionDoesNotKnowTheCompany", 77, 2, -1, 404, false, { "GET /api/2/companies/77", "POST /api/1/companies" },
            "1000/2", true },
        THandshakeCase { "OldVersionHasNoRecordOfIt", 77, 2, -1, 0, false, { "GET /api/2/companies/77", "POST /api/1/companies" }, "1000/2",
            true }));

TEST_F(CloudHandshake, AMigrationCopiesLeaveAndClaimsAndMarksTheOldRecord)
{
    Registered(77, 2);
    StandIn.AddCompany(2, 77, "{}", 0);
    bool resync = false;
    EXPECT_EQ(Sync(resync), 1000);
    EXPECT_EQ(StandIn.Company(2, 77)->Status, 2);
    const auto requests = StandIn.Requests();
    EXPECT_EQ(requests[1].Body, "{\"status\":1}");
    EXPECT_EQ(requests[1].Header("companyid"), "77");
    EXPECT_EQ(requests[4].Body, "{\"leaveapps\":[]}");
    EXPECT_EQ(requests[4].Header("companyid"), "1000");
    EXPECT_EQ(requests[3].Header("companyid"), "77");
}

// Any failing answer stops the handshake with the profile as it was; the
// failing old version's answer names its status.
TEST_F(CloudHandshake, AFailureAtAnyStepLeavesTheProfileUntouched)
{
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        TCloudStandIn standIn;
        Settings.Address = standIn.Address();
        standIn.AddCompany(2, 77, "{}", 0);
        standIn.DropRequest(n);
        Registered(77, 2);
        bool resync = false;
        TCloudAddress address;
        int64_t id = 0;
        try {
            TCloud_Version::Sync(Seed.Db, resync, address, id, Settings);
            ADD_FAILURE() << "the handshake went through";
        } catch (const ECloudError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("The cloud service did not answer while "))) << e.Message().toStdString();
        }
        EXPECT_EQ(Stored(), QStringLiteral("77/2"));
        // The next run starts over: once the new registration went through, the
        // retry registers another company (the service cannot tell them apart).
        TCloud_Version::Sync(Seed.Db, resync, address, id, Settings);
        EXPECT_EQ(standIn.CompanyCount(1), n >= 4 ? 2 : 1);
    }
    Settings.Address = StandIn.Address();
    Registered(77, 2);
    StandIn.Answer([](const auto&, int v, const QString&) -> std::optional<TReply> {
        if (v == 2)
            return TLoopbackHttpServer::Json("", 503, "Service Unavailable");
        return std::nullopt;
    });
    bool resync = false;
    TCloudAddress address;
    int64_t id = 0;
    EXPECT_THROW(
        try { TCloud_Version::Sync(Seed.Db, resync, address, id, Settings); } catch (const ECloudError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("503 - Service Unavailable"));
            throw;
        },
        ECloudError);
    EXPECT_EQ(Stored(), QStringLiteral("77/2"));
}

TEST_F(CloudHandshake, ADatabaseOfANewerVersionKeepsItsVersion)
{
    Registered(77, 3);
    StandIn.AddCompany(3, 77, "{}", 0);
    bool resync = false;
    Sync(resync);
    EXPECT_EQ(Stored(), QStringLiteral("1000/3"));
    EXPECT_TRUE(resync);
}

TEST_F(CloudHandshake, TheRegisterNumberIsBRN2WhenSet)
{
    EXPECT_TRUE(TJSONProvider_Company::Get(Seed.Db).contains("\"registerno\":\"123-A\""));
    Seed.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET BRN2 = '202401000001'"));
    EXPECT_TRUE(TJSONProvider_Company::Get(Seed.Db).contains("\"registerno\":\"202401000001\""));
}

// The mail server's password and the restricted link go in the clear inside
// the record only; one that does not open goes empty and the user is told.
TEST_F(CloudHandshake, SealedSecretsAreOpenedForTheRecordOnly)
{
    TSMTPSettings smtp;
    smtp.Host = QStringLiteral("mail.acme.test");
    smtp.Port = 587;
    smtp.UserName = QStringLiteral("payroll");
    smtp.Password = TSecret::Protect(QStringLiteral("m@il-pw"));
    const QString link = TNextCloud::EncodeProtectedShareLink({ QStringLiteral("https://drive.acme.test/s/abc"), QStringLiteral("share-pw") },
        QStringLiteral("link-key"));
    Seed.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET SMTP_URI = ?, URL_Restricted = ?"), { smtp.ToURI(), link });

    const QByteArray record = TJSONProvider_Company::Get(Seed.Db, {}, QStringLiteral("link-key"));
    EXPECT_TRUE(record.contains("\"smtp_uri\":\"smtp://payroll:m%40il-pw@mail.acme.test:587/\"")) << record.toStdString();
    EXPECT_TRUE(record.contains(R"("url_restricted":"{\"url\":\"https://drive.acme.test/s/abc\",\"password\":\"share-pw\"}")")) << record.toStdString();

    QStringList told;
    const QByteArray closed = TJSONProvider_Company::Get(Seed.Db, [&](const QString& n) { told << n; }, QStringLiteral("another-key"));
    EXPECT_TRUE(closed.contains("\"url_restricted\":\"\""));
    EXPECT_FALSE(closed.contains(link.toUtf8()));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("The restricted share link of the company profile does not open"))) << told[0].toStdString();

    Seed.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET SMTP_URI = 'smtp://payroll:s1.AAAA@mail.acme.test/'"));
    told.clear();
    const QByteArray broken = TJSONProvider_Company::Get(Seed.Db, [&](const QString& n) { told << n; }, QStringLiteral("link-key"));
    EXPECT_TRUE(broken.contains("\"smtp_uri\":\"\""));
    EXPECT_FALSE(broken.contains("s1.AAAA"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("mail server password")));
}

namespace {
// Every message the program logs while it lives, whatever the category.
class TCloudLogCapture {
public:
    TCloudLogCapture() { FPrevious = qInstallMessageHandler(&TCloudLogCapture::Keep); }
    ~TCloudLogCapture() { qInstallMessageHandler(FPrevious); }
    static QStringList& Lines()
    {
        static QStringList lines;
        return lines;
    }

private:
    static void Keep(QtMsgType, const QMessageLogContext&, const QString& text) { Lines() << text; }
    QtMessageHandler FPrevious = nullptr;
};
} // namespace

// The token is kept sealed and goes only into the header of the requests.
TEST_F(CloudHandshake, TheBearerTokenIsKeptSealedAndSentInTheHeader)
{
    TCloudLogCapture log;
    TCloudLogCapture::Lines().clear();
    const QString token = QStringLiteral("tok-9f8e7d6c5b4a");
    StandIn.RequireToken(token);
    bool resync = false;
    TCloudAddress address;
    int64_t id = 0;
    EXPECT_THROW(
        try { TCloud_Version::Sync(Seed.Db, resync, address, id, Settings); } catch (const ECloudError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("The cloud service refused this company's credentials: unauthorized"));
            throw;
        },
        ECloudError);
    EXPECT_EQ(Stored(), QStringLiteral("null/null"));

    TCloudToken::Store(Seed.Db, token);
    TCloud_Version::Sync(Seed.Db, resync, address, id, Settings);
    EXPECT_EQ(Stored(), QStringLiteral("1000/1"));
    EXPECT_EQ(address.Token, token);
    for (const auto& r : StandIn.Requests()) {
        if (r.Header("Authorization").isEmpty())
            continue;
        EXPECT_EQ(r.Header("Authorization"), "Bearer " + token.toUtf8());
        EXPECT_FALSE(r.Body.contains(token.toUtf8()));
    }
    // Nowhere in the database in the clear.
    for (const char* table : { "SY_PROFILE", "SY_REGISTRY" }) {
        const IDSPtr ds = Seed.Db->Open(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)));
        for (; !ds->Eof(); ds->Next())
            for (int i = 0; i < ds->FieldCount(); ++i)
                EXPECT_FALSE(ds->Field(i)->AsString().contains(token)) << table;
    }
    EXPECT_EQ(TCloudToken::Read(Seed.Db), token);
    // Nor in what the program logged on the way, refused or served.
    for (const QString& line : TCloudLogCapture::Lines())
        EXPECT_FALSE(line.contains(token)) << line.toStdString();
    EXPECT_THROW(TCloudToken::Store(Seed.Db, QString(300, u't')), ECloudError);
    TCloudToken::Store(Seed.Db, QString());
    EXPECT_EQ(TCloudToken::Read(Seed.Db), QString());
}

// Two users start the handshake at once: one registers, the other waits and
// then refreshes the registration the first one stored.
TEST_F(CloudHandshake, TwoUsersAtOnceRegisterTheCompanyOnce)
{
    std::atomic<int> done { 0 };
    std::vector<int64_t> ids(2);
    std::vector<std::thread> users;
    for (int u = 0; u < 2; ++u)
        users.emplace_back([&, u] {
            const IDBConnectionPtr own = Seed.Connect();
            bool resync = false;
            TCloudAddress address;
            TCloud_Version::Sync(own, resync, address, ids[size_t(u)], Settings);
            own->Close();
            ++done;
        });
    for (auto& t : users)
        t.join();
    EXPECT_EQ(done.load(), 2);
    EXPECT_EQ(StandIn.CompanyCount(1), 1);
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_EQ(Stored(), QString::number(ids[0]) + QStringLiteral("/1"));
}

} // namespace
