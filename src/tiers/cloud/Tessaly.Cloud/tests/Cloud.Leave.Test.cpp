// Leave applications between the stand-in and a company database: the
// download with its hourly leave and its refusals, the round trip of an
// approved application through the leave module's batch binding, the
// repair of taken applications LV_APP lacks, batching, and what a dropped
// connection, a refused write-back or a 401 leave behind.

#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "App.Clock.h"
#include "BO.Binding.h"
#include "Cloud.StandIn.h"
#include "Cloud.Test.Support.h"
#include "DataSnap.Session.h"
#include "Leave.BO.Intf.h"
#include "Payroll.Cloud.Leave.h"
#include "Payroll.Seed.h"

namespace {

using TLJ = nlohmann::ordered_json;
using TKind = TCloudStandIn::TKind;

class CloudLeaveTest : public ::testing::Test {
protected:
    CloudLeaveTest()
        : Clock(TDateTime::EncodeDate(2024, 3, 15))
    {
        TPayrollSeed::TEmployee e;
        for (const char* code : { "E1", "E2" }) {
            e.Code = QString::fromLatin1(code);
            Seed.Employee(e);
        }
        Seed.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET CompanyID = 42, APIVer = 1, TimeZoneBias = 480, URL_Quarvel = 'https://files.acme.test/s/k1'"));
        Seed.Db->Execute(QStringLiteral("UPDATE PR_CONTRIB SET WorkingHourPerDay = 8"));
        StandIn.AddCompany(1, 42, "{}");
    }
    TCloudAddress At() const { return CloudTestAddress(StandIn); }
    // An application of the service.
    static TLJ App(int64_t key, const char* employee, int status, const char* date = "2024-03-04", const char* type = "AL")
    {
        return TLJ { { "autokey", key }, { "employee", employee }, { "leavedate", std::string(date) + "T00:00:00.000Z" },
            { "postdate", std::string(date) + "T00:00:00.000Z" }, { "description", "Leave" }, { "leavetype", type }, { "leaveday", "1" },
            { "leavefrom", nullptr }, { "leaveto", nullptr }, { "sign", nullptr }, { "source_dockey", nullptr }, { "status", status },
            { "attachments", nullptr } };
    }
    void Put(const TLJ& app) { StandIn.Put(TKind::LeaveApp, 42, QByteArray::fromStdString(app.dump())); }
    int CloudStatus(int64_t key) const { return StandIn.Member(TKind::LeaveApp, 42, key, "status").toInt(); }
    TLeaveApps Download(QStringList* refusals = nullptr) const
    {
        TLeaveApps apps;
        const TCloud_LeaveApp_Download item(At(), 42);
        item.Sync(Seed.Db, TDateTime::EncodeDate(2024, 1, 1), apps);
        if (refusals)
            *refusals = item.Refusals();
        return apps;
    }
    std::string Rows(const QString& sql) const { return CloudTestRows(Seed.Db, sql); }
    // The bodies posted to the leave packets, as their application counts.
    std::vector<size_t> PacketSizes() const
    {
        std::vector<size_t> out;
        for (const auto& r : StandIn.Requests())
            if (r.Verb == "POST" && r.Target.endsWith("/leaveapps/packets"))
                out.push_back(TLJ::parse(r.Body.toStdString())["leaveapps"].size());
        return out;
    }
    // An application the clerk saves on the desktop.
    void Clerk(const IDBConnectionPtr& db, const char* employee, TDateTime date)
    {
        const auto broker = TDataSnapBroker::New(db, std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int>(), true));
        auto binding = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("LV.LeaveApp.Batch.OPF"));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(date));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(date));
        binding->Load();
        auto row = IntfCast<IBO_LV_App_Batch>(binding->Append());
        row->SetCode(QString::fromLatin1(employee));
        row->SetLeaveDate(date);
        row->SetLeaveType(QStringLiteral("AL"));
        binding->Save();
    }

    TAppClockOverride Clock;
    TPayrollSeed Seed;
    TCloudStandIn StandIn;
};

// Hourly leave becomes days by the employee's working hours, its times
// local; attachments become links; a cancelled application never comes.
TEST_F(CloudLeaveTest, TheDownloadConvertsHourlyLeaveAndSkipsCancelled)
{
    TLJ hourly = App(11, "E1", 0);
    hourly["leavefrom"] = "2024-03-04T09:00:00.000Z";
    hourly["leaveto"] = "2024-03-04T13:00:00Z";
    Put(hourly);
    hourly["autokey"] = 12;
    hourly["sign"] = -1;
    Put(hourly);
    TLJ attached = App(13, "E2", 6);
    attached["attachments"] = QByteArray("mc.pdf\r\nnote one.jpg\n").toBase64().toStdString();
    attached["source_dockey"] = "77";
    Put(attached);
    Put(App(14, "E1", 3));

    const TLeaveApps apps = Download();
    ASSERT_EQ(apps.size(), 3u);
    EXPECT_EQ(apps[0]->LeaveDay().ToString(true), "0.5");
    EXPECT_EQ(apps[1]->LeaveDay().ToString(true), "-0.5");
    EXPECT_EQ(apps[0]->LeaveFrom()->ToString(), "2024-03-04T17:00:00");
    EXPECT_EQ(TCloud_LeaveApp_Upload::DescriptionOf(*apps[0]), "Leave by 240 min (05:00pm - 09:00pm)");
    EXPECT_EQ(apps[2]->LeaveDay().ToString(true), "1");
    EXPECT_EQ(apps[2]->DocKey(), 77);
    EXPECT_EQ(apps[2]->AttachmentCount(), 2);
    EXPECT_EQ(apps[2]->AttachmentsToStringArray(), (QStringList { "mc.pdf", "note one.jpg" }));
    EXPECT_TRUE(apps[2]->AttachmentURLs()[1].startsWith(QStringLiteral("https://files.acme.test/s/k1")));
    EXPECT_FALSE(apps[2]->Modified());
}

// A row that cannot be read is refused on its own, naming its key.
TEST_F(CloudLeaveTest, HostileRowsAreRefusedOneByOne)
{
    const struct {
        const char* Member;
        TLJ Value;
        const char* Why;
    } cases[] = {
        { "leaveday", TLJ::object(), "its leaveday is not a number" },
        { "employee", "E9", "employee E9 is not in this company" },
        { "employee", 12, "its employee is not a text" },
        { "leavedate", "2150-01-01T00:00:00Z", "its leavedate (2150-01-01T00:00:00Z) lies outside the years 2000 to 2099" },
        { "postdate", "next week", "its postdate is not an ISO 8601 date and time" },
        { "leavetype", "AL'; DELETE FROM LV_APP; --", nullptr },
        { "status", "1", "its status is not a whole number" },
        { "attachments", "###", "its attachments is not base64 text" },
    };
    int64_t key = 100;
    for (const auto& c : cases) {
        TLJ app = App(++key, "E1", 0);
        app[c.Member] = c.Value;
        Put(app);
    }
    TLJ noEmployee = App(++key, "E1", 0);
    noEmployee.erase("employee");
    Put(noEmployee);
    QStringList refusals;
    const TLeaveApps apps = Download(&refusals);
    ASSERT_EQ(apps.size(), 1u);
    EXPECT_EQ(apps[0]->LeaveType(), "AL'; DELETE FROM LV_APP; --");
    QStringList expected;
    key = 100;
    for (const auto& c : cases) {
        ++key;
        if (c.Why)
            expected << QStringLiteral("Leave application %1 of the cloud service was not taken: %2").arg(key).arg(QString::fromLatin1(c.Why));
    }
    expected << QStringLiteral("Leave application %1 of the cloud service was not taken: it has no employee").arg(++key);
    EXPECT_EQ(refusals.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST_F(CloudLeaveTest, OnlyAChangeOfStatusOrRejectReasonModifies)
{
    Put(App(21, "E1", 0));
    const TLeaveAppPtr app = Download().at(0);
    // The approval screen shows the logged reason as the one entered.
    app->SetoRejectReason(QStringLiteral("Busy month"));
    app->SetRejectReason(QStringLiteral("Busy month"));
    EXPECT_FALSE(app->Modified());
    app->SetRejectReason(QStringLiteral("Too busy"));
    EXPECT_TRUE(app->Modified());
    app->SetRejectReason(QStringLiteral("Busy month"));
    app->SetStatus(2);
    EXPECT_TRUE(app->Modified());

    // Only the modified one is reported, with its reject reason.
    Put(App(22, "E1", 0));
    const TLeaveApps both = Download();
    both[0]->SetStatus(2);
    both[0]->SetRejectReason(QStringLiteral("Too busy"));
    TCloud_LeaveApp_Upload(At(), 42).S01_Sync(Seed.Db, false, both);
    const TLJ sent = TLJ::parse(StandIn.Requests().back().Body.toStdString())["leaveapps"];
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["autokey"], 21);
    EXPECT_EQ(sent[0]["logdescription"], "Too busy");
    EXPECT_EQ(sent[0]["status"], 2);
}

// Approved: one LV_APP row with the cloud key, reported as taken (5); a
// desktop application goes as 4 and learns its key. The next download
// brings the taken one back until S02 has reported it with its row.
TEST_F(CloudLeaveTest, AnApprovedApplicationMakesOneRowAndIsReportedTaken)
{
    Put(App(31, "E1", 1, "2024-03-05"));
    Put(App(32, "E2", 0, "2024-03-06"));
    Clerk(Seed.Db, "E2", TDateTime::EncodeDate(2024, 3, 11));
    Seed.Db->Execute(QStringLiteral("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, TimeInMinute) "
                                    "VALUES (9000, 'E1', '2024-03-12', '2024-03-12', 'AL', 0, 0)"));
    const TCloud_LeaveApp_Upload upload(At(), 42);
    upload.S01_Sync(Seed.Db, false, Download());
    EXPECT_EQ(Rows(QStringLiteral("SELECT Code, LeaveDate, LeaveType, LeaveDay, Cloud_AutoKey FROM LV_APP WHERE Code = 'E1'")), "E1,2024-03-05,AL,1,31");
    const int64_t docKey = Seed.Count(QStringLiteral("SELECT DocKey FROM LV_APP WHERE Cloud_AutoKey = 31"));
    EXPECT_EQ(CloudStatus(31), 5);
    EXPECT_EQ(StandIn.Member(TKind::LeaveApp, 42, 31, "source_dockey").toLongLong(), docKey);
    const int64_t clerkKey = Seed.Count(QStringLiteral("SELECT Cloud_AutoKey FROM LV_APP WHERE Code = 'E2'"));
    EXPECT_EQ(CloudStatus(clerkKey), 4);
    // The desktop rows (the one of no days too) and the taken one, then the
    // taken one with its row; the row of no days is gone.
    EXPECT_EQ(PacketSizes(), (std::vector<size_t> { 3, 1 }));
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM LV_APP WHERE DocKey = 9000")), 0);

    TLeaveApps again = Download();
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0]->Status(), 5);
    upload.S02_Sync(Seed.Db, again);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]->Cloud_AutoKey(), 32);
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM LV_APP")), 2);
    EXPECT_EQ(CloudStatus(31), 4);
    EXPECT_EQ(Download().size(), 1u);
}

TEST_F(CloudLeaveTest, TwoHundredFiftyReportsGoAsHundredHundredFifty)
{
    TLeaveApps apps;
    for (int i = 0; i < 250; ++i) {
        apps.push_back(std::make_shared<Cloud::TLeaveApp>(QByteArray(), QStringList(), 1000 + i, 0, QStringLiteral("E1"), TDateTime::EncodeDate(2024, 3, 4),
            std::nullopt, std::nullopt, TDateTime::EncodeDate(2024, 3, 4), QStringLiteral("Leave"), QStringLiteral("AL"), TBcd(1), QString(), 0));
        apps.back()->SetStatus(2);
    }
    TCloud_LeaveApp_Upload(At(), 42).S01_Sync(Seed.Db, false, apps);
    EXPECT_EQ(PacketSizes(), (std::vector<size_t> { 100, 100, 50 }));
}

// Two taken applications, one already in LV_APP: one row is written, both
// are reported with their rows.
TEST_F(CloudLeaveTest, TheRepairWritesOnlyWhatLVAppLacks)
{
    Seed.Db->Execute(QStringLiteral("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, TimeInMinute, Cloud_AutoKey) "
                                    "VALUES (9001, 'E1', '2024-03-07', '2024-03-07', 'AL', 1, 480, 41)"));
    Put(App(41, "E1", 5, "2024-03-07"));
    Put(App(42, "E2", 5, "2024-03-08"));
    TLeaveApps apps = Download();
    TCloud_LeaveApp_Upload(At(), 42).S02_Sync(Seed.Db, apps);
    EXPECT_TRUE(apps.empty());
    EXPECT_EQ(Rows(QStringLiteral("SELECT Code, Cloud_AutoKey FROM LV_APP ORDER BY Cloud_AutoKey")), "E1,41;E2,42");
    EXPECT_EQ(PacketSizes(), (std::vector<size_t> { 2 }));
}

// The leave module's rules refuse one approved application: it is named by
// its key, not reported as taken, and the other goes in.
TEST_F(CloudLeaveTest, ARefusedApplicationIsNamedAndTheOthersGoIn)
{
    Put(App(51, "E1", 1, "2024-03-05", "NOSUCH"));
    Put(App(52, "E2", 1, "2024-03-06"));
    const TCloud_LeaveApp_Upload upload(At(), 42);
    upload.S01_Sync(Seed.Db, false, Download());
    EXPECT_EQ(Rows(QStringLiteral("SELECT Code, Cloud_AutoKey FROM LV_APP")), "E2,52");
    ASSERT_EQ(upload.Refusals().size(), 1);
    EXPECT_TRUE(upload.Refusals()[0].startsWith(QStringLiteral("Leave application 51 of employee E1 on 05/03/2024 was not taken into payroll: ")))
        << upload.Refusals()[0].toStdString();
    EXPECT_EQ(CloudStatus(51), 1);
    EXPECT_EQ(CloudStatus(52), 5);
}

// A dropped download writes nothing; a write-back that fails after the
// rows committed leaves them, and the next exchange adds nothing.
TEST_F(CloudLeaveTest, ARetryAfterADroppedConnectionAddsNothing)
{
    Put(App(61, "E1", 1));
    StandIn.DropRequest(1);
    EXPECT_THROW(Download(), ECloudError);
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM LV_APP")), 0);

    int posts = 0;
    StandIn.Answer([&](const TCloudStandIn::TRequest& r, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
        if (r.Verb == "POST" && route == u"leaveapps/packets" && ++posts == 2)
            return TLoopbackHttpServer::Json("{\"error\":\"try later\"}", 503, "Service Unavailable");
        return std::nullopt;
    });
    const TCloud_LeaveApp_Upload upload(At(), 42);
    EXPECT_THROW(upload.S01_Sync(Seed.Db, false, Download()), ECloudError);
    EXPECT_EQ(Rows(QStringLiteral("SELECT Code, Cloud_AutoKey FROM LV_APP")), "E1,61");
    StandIn.Answer({});
    TLeaveApps again = Download();
    upload.S01_Sync(Seed.Db, false, {});
    upload.S02_Sync(Seed.Db, again);
    EXPECT_EQ(Rows(QStringLiteral("SELECT Code, Cloud_AutoKey FROM LV_APP")), "E1,61");
}

// The service takes the packet of the exchange and goes away without a
// byte of an answer: the packet reached it once, never a second time
// behind the run's back; the run fails saying so, and keeps nothing of the
// step. The next exchange takes the application once.
TEST_F(CloudLeaveTest, APacketTheServiceDropsUnansweredReachesItOnce)
{
    Put(App(75, "E1", 1));
    const TLeaveApps apps = Download();
    StandIn.Answer([](const TCloudStandIn::TRequest& r, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
        if (r.Verb != "POST" || route != u"leaveapps/packets")
            return std::nullopt;
        TCloudStandIn::TReply gone;
        gone.CloseUnanswered = true;
        return gone;
    });
    const TCloud_LeaveApp_Upload upload(At(), 42);
    try {
        upload.S01_Sync(Seed.Db, false, apps);
        ADD_FAILURE() << "the exchange went through";
    } catch (const ECloudError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("The cloud service did not answer while POST leaveapps/packets: "))) << e.Message().toStdString();
    }
    EXPECT_EQ(StandIn.Log().filter(QStringLiteral("POST /api/1/leaveapps/packets")).size(), 1) << StandIn.Log().join(u'|').toStdString();
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM LV_APP")), 0);
    StandIn.Answer({});
    upload.S01_Sync(Seed.Db, false, apps);
    EXPECT_EQ(Rows(QStringLiteral("SELECT Code, LeaveDay, Cloud_AutoKey FROM LV_APP")), "E1,1,75");
    EXPECT_EQ(CloudStatus(75), 5);
}

// A 401 in the middle of the exchange: the approved rows written before it
// are rolled back with everything else.
TEST_F(CloudLeaveTest, A401InTheMiddleLeavesNothingHalfWritten)
{
    Put(App(71, "E1", 1));
    Clerk(Seed.Db, "E2", TDateTime::EncodeDate(2024, 3, 11));
    const TLeaveApps apps = Download();
    StandIn.Answer([](const TCloudStandIn::TRequest& r, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
        if (r.Verb == "POST" && route == u"leaveapps/packets")
            return TLoopbackHttpServer::Json("{\"error\":\"unauthorized\"}", 401, "Unauthorized");
        return std::nullopt;
    });
    try {
        TCloud_LeaveApp_Upload(At(), 42).S01_Sync(Seed.Db, false, apps);
        ADD_FAILURE() << "no refusal";
    } catch (const ECloudError& e) {
        EXPECT_EQ(e.Message(), "The cloud service refused this company's credentials: unauthorized");
    }
    EXPECT_EQ(Rows(QStringLiteral("SELECT Code, Cloud_AutoKey FROM LV_APP")), "E2,");
    EXPECT_EQ(CloudStatus(71), 1);
}

// A resync forgets every key once the service has forgotten its side.
TEST_F(CloudLeaveTest, AResyncSendsTheRegisterAgain)
{
    Put(App(81, "E1", 1));
    const TCloud_LeaveApp_Upload upload(At(), 42);
    upload.S01_Sync(Seed.Db, false, Download());
    StandIn.Answer([](const TCloudStandIn::TRequest& r, int, const QString&) -> std::optional<TCloudStandIn::TReply> {
        if (r.Verb == "DELETE")
            return TLoopbackHttpServer::Json("{\"error\":\"busy\"}", 500, "Internal Server Error");
        return std::nullopt;
    });
    EXPECT_THROW(upload.S01_Sync(Seed.Db, true, {}), ECloudError);
    EXPECT_EQ(Rows(QStringLiteral("SELECT Cloud_AutoKey FROM LV_APP")), "81");
    StandIn.Answer({});
    upload.S01_Sync(Seed.Db, true, {});
    const int64_t key = Seed.Count(QStringLiteral("SELECT Cloud_AutoKey FROM LV_APP"));
    EXPECT_NE(key, 81);
    EXPECT_EQ(CloudStatus(key), 4);
    EXPECT_TRUE(StandIn.Member(TKind::LeaveApp, 42, 81, "status").isEmpty());
}

// An approved application is taken, and the run stops before its list is
// renewed; the next run is a resync with the same list. The resync clears
// the row's key, but the application knows its row and takes it back: one
// row, whole day or half (the leave rules would let a second half day of
// one date in), nothing refused, reported as taken. A service that kept
// the application as taken with its row, after the row lost its key, gets
// the row back under its key too.
class CloudLeaveResync : public CloudLeaveTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CloudLeaveResync, StoresAnApplicationTakenBeforeOnce)
{
    TLJ app = App(85, "E1", 1, "2024-03-06");
    app["leaveday"] = GetParam();
    Put(app);
    const TLeaveApps held = Download();
    const TCloud_LeaveApp_Upload upload(At(), 42);
    upload.S01_Sync(Seed.Db, false, held);
    const std::string row = std::string(GetParam()) + ",85";
    ASSERT_EQ(Rows(QStringLiteral("SELECT LeaveDay, Cloud_AutoKey FROM LV_APP")), row);

    upload.S01_Sync(Seed.Db, true, held);
    EXPECT_EQ(Rows(QStringLiteral("SELECT LeaveDay, Cloud_AutoKey FROM LV_APP")), row);
    EXPECT_TRUE(upload.Refusals().isEmpty()) << upload.Refusals().join(u'|').toStdString();
    EXPECT_EQ(CloudStatus(85), 5);
    EXPECT_EQ(StandIn.Held(TKind::LeaveApp, 42).size(), 1u);

    Seed.Db->Execute(QStringLiteral("UPDATE LV_APP SET Cloud_AutoKey = NULL"));
    TLeaveApps again = Download();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]->Status(), 5);
    upload.S02_Sync(Seed.Db, again);
    EXPECT_EQ(Rows(QStringLiteral("SELECT LeaveDay, Cloud_AutoKey FROM LV_APP")), row);
    EXPECT_EQ(CloudStatus(85), 4);
}

INSTANTIATE_TEST_SUITE_P(Days, CloudLeaveResync, ::testing::Values("1", "0.5"));

// A half day approved and taken, whose reports that it was taken never
// reach the service (it answers them and keeps the application approved,
// without its row), then a resync: the service sends it again approved,
// under its key or a new one, or both. One half day in the register, which
// takes the key it comes under and is reported taken; a second application
// for the same leave is set aside by name.
struct TLeaveResent {
    const char* Name;
    std::vector<int64_t> Sent; // the keys the download after the resync sends
    const char* Register;      // LeaveDay and Cloud_AutoKey of LV_APP
    const char* Refused;
};
void PrintTo(const TLeaveResent& c, std::ostream* os) { *os << c.Name; }

class CloudLeaveResent : public CloudLeaveTest, public ::testing::WithParamInterface<TLeaveResent> {};

TEST_P(CloudLeaveResent, AHalfDaySentAgainAfterAResyncIsStoredOnce)
{
    const auto halfDay = [](int64_t key) {
        TLJ app = App(key, "E1", 1, "2024-03-06");
        app["leaveday"] = "0.5";
        return app;
    };
    Put(halfDay(85));
    StandIn.Answer([](const TCloudStandIn::TRequest& r, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
        if (r.Verb == "POST" && route == u"leaveapps/packets")
            return TLoopbackHttpServer::Json("{\"leaveapps\":[]}");
        return std::nullopt;
    });
    const TCloud_LeaveApp_Upload upload(At(), 42);
    upload.S01_Sync(Seed.Db, false, Download());
    ASSERT_EQ(Rows(QStringLiteral("SELECT LeaveDay, Cloud_AutoKey FROM LV_APP")), "0.5,85");
    ASSERT_EQ(CloudStatus(85), 1);

    TLJ sent = TLJ::array();
    for (const int64_t key : GetParam().Sent)
        sent.push_back(halfDay(key));
    StandIn.Answer([&](const TCloudStandIn::TRequest& r, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
        if (r.Verb == "GET" && route == u"leaveapps/leavebycompany")
            return TLoopbackHttpServer::Json(QByteArray::fromStdString(TLJ { { "leaveapps", sent } }.dump()));
        return std::nullopt;
    });
    const TLeaveApps again = Download();
    StandIn.Answer({});
    const TCloud_LeaveApp_Upload resync(At(), 42);
    resync.S01_Sync(Seed.Db, true, again);
    EXPECT_EQ(Rows(QStringLiteral("SELECT LeaveDay, Cloud_AutoKey FROM LV_APP")), GetParam().Register);
    EXPECT_EQ(resync.Refusals().join(u'|').toStdString(), GetParam().Refused);
    const int64_t taken = Seed.Count(QStringLiteral("SELECT Cloud_AutoKey FROM LV_APP"));
    EXPECT_EQ(CloudStatus(taken), 5);
}

INSTANTIATE_TEST_SUITE_P(Keys, CloudLeaveResent,
    ::testing::Values(TLeaveResent { "UnderItsKey", { 85 }, "0.5,85", "" }, TLeaveResent { "UnderANewKey", { 86 }, "0.5,86", "" },
        TLeaveResent { "UnderBoth", { 85, 86 }, "0.5,85",
            "Leave application 86 of employee E1 on 06/03/2024 was not taken into payroll: payroll holds the employee's AL of that day already, "
            "as application 85 of the cloud service" }));

// A clerk saves an application for the employee while the exchange runs:
// the leave module's lock on the employee's row orders the two, and
// neither application is lost.
TEST_F(CloudLeaveTest, AnExchangeWaitsForAClerkSavingTheSameEmployee)
{
    Put(App(101, "E1", 1, "2024-03-05"));
    const TLeaveApps apps = Download();
    const IDBConnectionPtr clerk = Seed.Connect();
    auto held = clerk->StartTransaction();
    Clerk(clerk, "E1", TDateTime::EncodeDate(2024, 3, 13));
    std::atomic<bool> finished { false };
    QString failure;
    std::thread run([&] {
        try {
            const IDBConnectionPtr own = Seed.Connect();
            TCloud_LeaveApp_Upload(At(), 42).S01_Sync(own, false, apps);
            own->Close();
        } catch (const Exception& e) {
            failure = e.Message();
        }
        finished = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_FALSE(finished.load());
    held->Commit();
    run.join();
    clerk->Close();
    EXPECT_EQ(failure.toStdString(), "");
    // The clerk's, committed while the exchange waited, goes up with it.
    EXPECT_EQ(Rows(QStringLiteral("SELECT LeaveDate, Cloud_AutoKey FROM LV_APP ORDER BY LeaveDate")), "2024-03-05,101;2024-03-13,1000");
    EXPECT_EQ(CloudStatus(1000), 4);
    EXPECT_EQ(CloudStatus(101), 5);
}

TEST_F(CloudLeaveTest, TheApprovalLogDropsThePayrollsOwnEntries)
{
    Put(App(91, "E1", 0));
    TLeaveApps apps = Download();
    apps[0]->SetStatus(2);
    apps[0]->SetRejectReason(QStringLiteral("No cover"));
    TCloud_LeaveApp_Upload(At(), 42).S01_Sync(Seed.Db, false, apps);
    TLeaveAppLogs logs;
    TCloud_LeaveAppLog_Download(At(), 42).Sync(apps, logs);
    ASSERT_EQ(logs[91].size(), 1u);
    EXPECT_EQ(logs[91][0].Description, "No cover");
    EXPECT_EQ(logs[91][0].Status, 2);
    EXPECT_EQ(logs[91][0].Name, QString());
    EXPECT_EQ(QString::fromLatin1(c_Leave_Status_Desc[logs[91][0].Status]), "Rejected");
}

} // namespace

// The service sends one application twice in a download, and the run holds
// the list with both copies: it is stored once, and the same list again
// writes nothing more. Two applications of one employee for one day: the
// first is taken, the second set aside by name with the leave rules' words
// (the question the rules would ask no one answers), and the run goes on.
TEST_F(CloudLeaveTest, AnApplicationSentTwiceIsStoredOnceAndOneRefusedIsSetAsideByName)
{
    Put(App(31, "E1", 1, "2024-03-04"));
    StandIn.LeaveRepeats = 2;
    TLeaveApps apps = Download();
    ASSERT_EQ(apps.size(), 1u);
    const TCloud_LeaveApp_Upload upload(At(), 42);
    for (int run = 1; run <= 2; ++run) {
        upload.S01_Sync(Seed.Db, false, { apps[0], apps[0] });
        EXPECT_EQ(Rows(QStringLiteral("SELECT Code, LeaveDay FROM LV_APP WHERE Cloud_AutoKey = 31")), "E1,1") << "run " << run;
        EXPECT_EQ(CloudStatus(31), 5);
    }
    EXPECT_TRUE(upload.Refusals().isEmpty()) << upload.Refusals().join(u'|').toStdString();

    StandIn.LeaveRepeats = 1;
    Put(App(41, "E2", 1, "2024-03-05"));
    Put(App(42, "E2", 1, "2024-03-05"));
    apps = Download();
    TLeaveApps approved;
    for (const TLeaveAppPtr& a : apps)
        if (a->Status() == 1)
            approved.push_back(a);
    ASSERT_EQ(approved.size(), 2u);
    const TCloud_LeaveApp_Upload second(At(), 42);
    second.S01_Sync(Seed.Db, false, approved);
    EXPECT_EQ(Rows(QStringLiteral("SELECT Cloud_AutoKey FROM LV_APP WHERE Code = 'E2'")), "41");
    EXPECT_EQ(CloudStatus(41), 5);
    EXPECT_EQ(CloudStatus(42), 1) << "set aside, not reported as taken";
    ASSERT_EQ(second.Refusals().size(), 1);
    EXPECT_TRUE(second.Refusals()[0].startsWith(QStringLiteral("Leave application 42 of employee E2 on 05/03/2024 was not taken into payroll: ")))
        << second.Refusals()[0].toStdString();
}
