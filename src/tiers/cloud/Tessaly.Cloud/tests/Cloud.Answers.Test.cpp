// Answers of the service that are not what was asked for: every exchange
// refuses them naming itself and what came back, and takes nothing of them
// (no registration under a guessed identifier, no "no applications").

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "Cloud.StandIn.h"
#include "Cloud.Test.Support.h"
#include "Payroll.Cloud.Claim.h"
#include "Payroll.Cloud.Leave.h"
#include "Payroll.Cloud.Packet.h"
#include "Payroll.Cloud.TA.h"
#include "Payroll.Cloud.Version.h"
#include "Payroll.Seed.h"

namespace {

// One case of the suite: the exchange to run, the route whose answer is replaced, the body sent
// there and the exact message that must come back. The test body is the same for every case, so a
// new exchange is covered by adding a value to the list at the end.
struct TWrongAnswer {
    const char* checks;
    // The route answered (the resource below the version, no query).
    const char* route;
    // Sent as it stands, so it may be broken JSON or empty.
    QByteArray body;
    // The company is known to the service (its GET answers its record).
    bool known;
    std::function<void(const IDBConnectionPtr&, const TCloudAddress&, const TCloudSettings&)> exchange;
    // Compared as a whole, so rewording the message means changing it here too.
    const char* refusal;
};
// GoogleTest finds this by argument-dependent lookup and shows the label for a case instead of a
// dump of the struct's bytes.
void PrintTo(const TWrongAnswer& c, std::ostream* os) { *os << c.checks; }

// Gives each case a fresh company registered as 42 under API version 1, and a loopback service of
// its own for the exchanges to call.
class CloudWrongAnswer : public ::testing::TestWithParam<TWrongAnswer> {
protected:
    CloudWrongAnswer()
    {
        // The variable belongs to the whole process, while the folder it points into goes away
        // with the fixture. The destructor clears it so that later tests don't inherit a path that
        // is gone.
        qputenv("TESSALY_SECRET_KEY_FILE", QString(Keys.path() + QStringLiteral("/secret.key")).toUtf8());
        TPayrollSeed::TEmployee e;
        e.Code = QStringLiteral("E1");
        Seed.Employee(e);
        // The test reads these two values back at the end, so they must match the first two
        // figures expected there.
        Seed.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET CompanyName = 'Acme Sdn Bhd', CompanyID = 42, APIVer = 1"));
        Settings.Address = StandIn.Address();
        Settings.TimeoutMs = 5000;
    }
    ~CloudWrongAnswer() override { qunsetenv("TESSALY_SECRET_KEY_FILE"); }

    QTemporaryDir Keys;
    TPayrollSeed Seed;
    TCloudStandIn StandIn;
    TCloudSettings Settings;
};

// Takes the shape of an exchange but ignores the address handed in, since the synchronisation
// works from the settings. Its results go into locals that are dropped; the test judges by the
// exception and the database.
void Handshake(const IDBConnectionPtr& c, const TCloudAddress&, const TCloudSettings& settings)
{
    bool resync = false;
    TCloudAddress address;
    int64_t id = 0;
    TCloud_Version::Sync(c, resync, address, id, settings);
}

} // namespace

TEST_P(CloudWrongAnswer, IsRefusedNamingTheExchangeAndTakesNothing)
{
    const TWrongAnswer& c = GetParam();
    // When the company isn't added, the handshake goes on to register it, which is how the two
    // cases for POST companies reach their route.
    if (c.known)
        StandIn.AddCompany(1, 42, "{}");
    const QString route = QString::fromLatin1(c.route);
    StandIn.Answer([&](const TCloudStandIn::TRequest&, int, const QString& r) -> std::optional<TCloudStandIn::TReply> {
        if (r != route)
            return std::nullopt;
        // The status is a plain 200, so the refusal has to come from reading the body and not from
        // an HTTP error.
        return TLoopbackHttpServer::Json(c.body, 200, "OK");
    });
    QString message;
    // If the exchange accepts the answer, the message stays empty and the comparison below fails.
    // An exception of another type isn't caught and fails the case as well.
    try {
        c.exchange(Seed.Db, CloudTestAddress(StandIn), Settings);
    } catch (const ECloudError& e) {
        message = e.Message();
    }
    EXPECT_EQ(message.toStdString(), c.refusal);
    // Nothing of it was taken: the registration, the leave register and the
    // attendance stay as they were.
    EXPECT_EQ(CloudTestRows(Seed.Db, QStringLiteral("SELECT CompanyID, APIVer, (SELECT COUNT(*) FROM LV_APP), (SELECT COUNT(*) FROM TA_LOG_PAIR) "
                                                     "FROM SY_PROFILE")),
        "42,1,0,0");
}

// The bodies cover text that isn't JSON, JSON of the wrong kind, a number out of range and no body
// at all. The message quotes what came back, except for the empty body, which it calls "nothing".
INSTANTIATE_TEST_SUITE_P(CloudAnswers, CloudWrongAnswer,
    ::testing::Values(
        TWrongAnswer { "the company's record that is no JSON", "companies/42", "{not json", true, Handshake,
            "The cloud service answered GET companies/42 with text that is not JSON (\"{not json\") where the company's record (a JSON object) or "
            "nothing was expected; nothing of the answer was taken." },
        TWrongAnswer { "the company's record as a list", "companies/42", "[1,2]", true, Handshake,
            "The cloud service answered GET companies/42 with a JSON list (\"[1,2]\") where the company's record (a JSON object) or nothing was "
            "expected; nothing of the answer was taken." },
        TWrongAnswer { "a new company's identifier that is no number", "companies", "<html>Welcome</html>", false, Handshake,
            "The cloud service answered POST companies with text that is not JSON (\"<html>Welcome</html>\") where the new company's identifier (a "
            "whole number above 0) was expected; nothing of the answer was taken." },
        TWrongAnswer { "a new company's identifier of 0", "companies", "0", false, Handshake,
            "The cloud service answered POST companies with a JSON number (\"0\") where the new company's identifier (a whole number above 0) was "
            "expected; nothing of the answer was taken." },
        TWrongAnswer { "leave applications as a page of the web", "leaveapps/leavebycompany", "<html><body>Maintenance</body></html>", true,
            [](const IDBConnectionPtr& c, const TCloudAddress& a, const TCloudSettings&) {
                TLeaveApps apps;
                TCloud_LeaveApp_Download(a, 42).Sync(c, TDateTime::EncodeDate(1900, 1, 1), apps);
            },
            "The cloud service answered GET leaveapps/leavebycompany with text that is not JSON (\"<html><body>Maintenance</body></html>\") where a "
            "JSON object was expected; nothing of the answer was taken." },
        TWrongAnswer { "clock records as nothing at all", "timeattendance/timeattendancelogbycompany", "", true,
            [](const IDBConnectionPtr& c, const TCloudAddress& a, const TCloudSettings&) {
                TTimeAttendanceLogs logs;
                TCloud_TimeAttendanceLog_Download(a, 42).Sync(c, TDateTime(), TDateTime::EncodeDate(2024, 7, 9), logs);
            },
            "The cloud service answered POST timeattendance/timeattendancelogbycompany with nothing where a JSON object was expected; nothing of the "
            "answer was taken." },
        TWrongAnswer { "claims as a text", "claimtrans/claimtransbycompany", "\"busy\"", true,
            [](const IDBConnectionPtr& c, const TCloudAddress& a, const TCloudSettings&) {
                // The period spans 1900 to 9999, so the outcome can't hinge on the dates asked
                // for.
                TClaimTrans claims;
                TCloud_ClaimTran_Get(a, 42).Sync(c, TDateTime::EncodeDate(1900, 1, 1), TDateTime::EncodeDate(9999, 12, 31), claims);
            },
            "The cloud service answered GET claimtrans/claimtransbycompany with a JSON text (\"busy\") where a JSON object was expected; nothing "
            "of the answer was taken." },
        TWrongAnswer { "the rows wanted as a list", "employees/packetmeta", "[17]", true,
            [](const IDBConnectionPtr& c, const TCloudAddress& a, const TCloudSettings&) {
                // One row is offered and the keys wanted are asked for in return. The list [17] is
                // valid JSON and even looks like keys, but it is refused because only an object is
                // accepted.
                std::vector<int64_t> keys;
                TCloud_PacketMeta_Employee(a, 42, { TRowVer { 1, 1 } }).Sync(keys);
            },
            "The cloud service answered POST employees/packetmeta with a JSON list (\"[17]\") where a JSON object was expected; nothing of the answer "
            "was taken." }));
