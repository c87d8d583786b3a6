// The synchronisation run against the stand-in, headless: the requests a run
// with every right and option issues, in order; what a run without rights
// leaves out; the e-mail check that stops a run before anything is sent;
// the service out of reach; Stop Sync between two pay processes; the
// settings of a completed run only; the order in which the interface
// thread hears of the end of a failed run.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <csignal>
#include <cstdio>

#include "App.AutoCreateView.h"
#include "App.Clock.h"
#include "App.UserEmployeeRestriction.h"
#include "BO.Question.h"
#include "Cloud.StandIn.h"
#include "Cloud.Test.Support.h"
#include "DB.Firebird.h"
#include "DB.Registry.h"
#include "DB.TestDatabase.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.Session.h"
#include "Payroll.Cloud.Sync.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Seed.h"
#include "SQL.Clauses.h"

namespace {

// An approved application of E1 for 4 July, as the service holds it.
QByteArray CloudSyncApprovedLeave(int key)
{
    return QStringLiteral(R"({"autokey":%1,"employee":"E1","leavedate":"2024-07-04T00:00:00.000Z","postdate":"2024-07-04T00:00:00.000Z",)"
                          R"("description":"Leave","leavetype":"AL","leaveday":"1","leavefrom":null,"leaveto":null,"sign":null,"source_dockey":null,)"
                          R"("status":1,"attachments":null})")
        .arg(key)
        .toUtf8();
}

class CloudSyncTest : public ::testing::Test {
protected:
    CloudSyncTest()
        : Clock(TDateTime::EncodeDateTime(2024, 7, 10, 10, 30, 0))
    {
        qputenv("TESSALY_SECRET_KEY_FILE", QString(Keys.path() + QStringLiteral("/secret.key")).toUtf8());
        TPayrollSeed::TEmployee e;
        for (const char* code : { "E1", "E2" }) {
            e.Code = QString::fromLatin1(code);
            Seed.Employee(e);
        }
        Seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Email = LOWER(Code) || '@acme.test'"));
        Seed.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET CompanyName = 'Acme Sdn Bhd', BRN = '123-A', CompanyID = 42, APIVer = 1"));
        StandIn.AddCompany(1, 42, "{}");
        Settings.Address = StandIn.Address();
        Settings.TimeoutMs = 5000;
    }
    ~CloudSyncTest() override { qunsetenv("TESSALY_SECRET_KEY_FILE"); }

    int64_t Process(int year, int month)
    {
        const int64_t pr = Seed.Db->NextValue(QStringLiteral("PT_PROCESS"));
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, RowVer) VALUES (?, ?, ?, ?, 1)"),
            { pr, TDateTime::EndOfMonth(year, month).DateOnly(), month, year });
        for (const char* code : { "E1", "E2" })
            Seed.Db->Execute(QStringLiteral("INSERT INTO PT_INFO (AutoKey, PRKey, Employee, PaymentMethod, PayType) VALUES (?, ?, ?, '----', 1)"),
                { Seed.Db->NextValue(QStringLiteral("PT_INFO")), pr, QString::fromLatin1(code) });
        return pr;
    }

    TZevodavIviri_ControllerPtr NewController()
    {
        auto c = TZevodavIviri_Controller::Create(Seed.Db, Ui);
        c->SetCloudSettings(Settings).SetConnectionFactory([this] { return Seed.Connect(); });
        c->SetOnAfterSync([this](auto) { Events << QStringLiteral("after sync"); Ended = true; })
            .SetOnUpdateStatus([this](auto, const QString& t) { Status << t; })
            .SetOnUpdateLastSynced([this](auto, const QString& t) { Events << QStringLiteral("last synced ") + t; })
            .SetOnLoadLeaveApp([this](auto, const TLeaveApps& a) { Events << QStringLiteral("leave apps %1").arg(a.size()); })
            .SetOnLoadLeaveAppLog([this](auto, const TLeaveAppLogs& l) { Events << QStringLiteral("leave logs %1").arg(l.size()); })
            .SetOnLoadClaimTran([this](auto, TClaimTrans t) { Events << QStringLiteral("claims %1").arg(t.size()); })
            .SetOnLoadTimeAttendance([this](auto, const TTimeAttendanceDataSets& d, const std::array<TDateTime, 2>& dates) {
                Events << QStringLiteral("attendance %1 to %2").arg(d[0] ? d[0]->RecordCount() : -1).arg(dates[1].ToDateTime().toString(Qt::ISODateWithMs));
            })
            .SetOnUpdateButtonVisible([this](auto, bool v) { Events << QStringLiteral("update button %1").arg(v); })
            .SetOnError([this](auto, const QString& t) { Events << QStringLiteral("error ") + t; })
            .SetOnInformation([this](auto, const QString& t) { Events << QStringLiteral("information ") + t; })
            .SetPublishPayslip([this](const TCloudPublishing& publishing, int64_t prKey, const QString& report) {
                EXPECT_FALSE(publishing.IsOver(Seed.Db)) << "publishing uses the run's connection";
                Events << QStringLiteral("publish payslip %1 %2").arg(prKey).arg(report);
            })
            .SetPublishEAForm([this](const TCloudPublishing&, int year, const QString& report) {
                Events << QStringLiteral("publish eaform %1 %2").arg(year).arg(report);
            });
        return c;
    }
    void EveryRight(TZevodavIviri_Controller& c)
    {
        c.SetManageClaim(true).SetManageLeaveApp(true).SetManagePayroll(true).SetManageTimeAttendance(true);
    }
    void EveryOption(TZevodavIviri_Controller& c)
    {
        c.SetIncludePayrollInfo(true)
            .SetIncludeEAFormInfo(true)
            .SetIncludeLeaveAppLog(true)
            .SetIncludeReportPayslip(true)
            .SetPayslipYear(2024)
            .SetPayslipMonth(6)
            .SetPayslipReport(QStringLiteral("{PAYSLIP}"))
            .SetIncludeReportEAForm(true)
            .SetEAFormYear(2023)
            .SetEAFormReport(QStringLiteral("{EA}"))
            .SetURL_Restricted(QStringLiteral("https://files.acme.test/s/r1"));
    }
    // Runs and takes the interface thread's share until the run has ended.
    void RunSync(TZevodavIviri_Controller& c, bool resync = false, bool ombrel = true, bool corvane = true)
    {
        Ended = false;
        c.Sync(resync, ombrel, corvane);
        ASSERT_TRUE(Ui->RunUntil([this] { return Ended; }, 60000));
        ASSERT_TRUE(c.WaitForRun(60000));
        Ui->RunPending();
    }
    // The requests as "<verb> <path>", the base address and query left out.
    QStringList Requests() const
    {
        QStringList out;
        for (QString line : StandIn.Log()) {
            line.replace(QStringLiteral("/api/1/"), QString());
            line.replace(QStringLiteral("/api/"), QString());
            out << line.section(u'?', 0, 0);
        }
        return out;
    }
    QString Stored(const char* key) const { return TDBRegistry(Seed.Db).Get(QLatin1String(key)); }

    QTemporaryDir Keys;
    TAppClockOverride Clock;
    TPayrollSeed Seed;
    TCloudStandIn StandIn;
    TCloudSettings Settings;
    std::shared_ptr<TQueuedUIThread> Ui = std::make_shared<TQueuedUIThread>();
    QStringList Events, Status;
    bool Ended = false;
};

// Steps 5 to 27 with everything on: the requests in the run's order, one
// pay-sheet request per pay process, one publishing call per pay process of
// the month, the status line naming each step, the screen told in order.
TEST_F(CloudSyncTest, EveryRightAndOptionIssuesEveryStepInOrder)
{
    const int64_t june = Process(2024, 6);
    const int64_t june2 = Process(2024, 6);
    Process(2024, 5);
    StandIn.Put(TCloudStandIn::TKind::LeaveApp, 42,
        R"({"autokey":31,"employee":"E1","leavedate":"2024-07-04T00:00:00.000Z","postdate":"2024-07-04T00:00:00.000Z","description":"Leave",)"
        R"("leavetype":"AL","leaveday":"1","leavefrom":null,"leaveto":null,"sign":null,"source_dockey":null,"status":0,"attachments":null})");
    const auto c = NewController();
    EveryRight(*c);
    EveryOption(*c);
    RunSync(*c);

    EXPECT_EQ(Requests().join(u'\n').toStdString(), (QStringList { QStringLiteral("GET companies/42"), QStringLiteral("PUT companies/company"), QStringLiteral("POST employees/packetmeta"), QStringLiteral("POST employees/packets"), QStringLiteral("POST branch/packets"), QStringLiteral("POST leavetype/packets"), QStringLiteral("POST leavegroup/packets"), QStringLiteral("POST leaveentitle/packetmeta"), QStringLiteral("POST leaveentitle/packets"), QStringLiteral("GET leaveapps/leavebycompany"), QStringLiteral("POST paysheet/packetmeta"), QStringLiteral("POST paysheet/packets"), QStringLiteral("POST paysheet/packets"), QStringLiteral("POST paysheet/packets"), QStringLiteral("POST eaform/packets"), QStringLiteral("POST managers/packets"), QStringLiteral("POST claims/packets"), QStringLiteral("POST claimtrans/packets"), QStringLiteral("GET claimtrans/claimtransbycompany"), QStringLiteral("GET leaveapps/leavebykey"), QStringLiteral("DELETE timeattendancecalendar/deletenotinyearlist"), QStringLiteral("POST timeattendanceot/packets"), QStringLiteral("DELETE timeattendancelocation/deletenotinyearlist"), QStringLiteral("DELETE timeattendancesummary/deletenotinyearlist"), QStringLiteral("POST timeattendance/timeattendancelogbycompany") }.join(u'\n').toStdString())) << Status.join(u'\n').toStdString();
    EXPECT_EQ(Status.join(u'\n').toStdString(), (QStringList { QStringLiteral("Zire dizev version."), QStringLiteral("Sync employee."), QStringLiteral("Sync branch."), QStringLiteral("Sync leave type."), QStringLiteral("Sync leave group."), QStringLiteral("Sync leave entitlement."), QStringLiteral("Sync leave application."), QStringLiteral("Sync paysheet."), QStringLiteral("Sync eaform."), QStringLiteral("Sync manager."), QStringLiteral("Sync claim."), QStringLiteral("Sync claim tran."), QStringLiteral("Sync leave application log."), QStringLiteral("Sync payslip."), QStringLiteral("Sync EA Form report."), QStringLiteral("Sync calendar."), QStringLiteral("Sync time attendance ot."), QStringLiteral("Sync time attendance traveller location."), QStringLiteral("Sync time attendance."), QStringLiteral("Sync completed.") }.join(u'\n').toStdString()));
    EXPECT_EQ(Events.join(u'\n').toStdString(),
        (QStringList { QStringLiteral("leave apps 1"), QStringLiteral("claims 0"), QStringLiteral("leave logs 1"), QStringLiteral("publish payslip %1 {PAYSLIP}").arg(june), QStringLiteral("publish payslip %1 {PAYSLIP}").arg(june2), QStringLiteral("publish eaform 2023 {EA}"), QStringLiteral("attendance 0 to 2024-07-09T23:59:59.059"), QStringLiteral("update button 1"), QStringLiteral("last synced 2024-07-10T10:30:00.000Z"), QStringLiteral("update button 1"), QStringLiteral("after sync") }.join(u'\n').toStdString()));
    EXPECT_EQ(Stored("last.synced"), QStringLiteral("2024-07-10T10:30:00.000Z"));
    EXPECT_EQ(Stored("cloud.report.payslip"), QStringLiteral("{PAYSLIP}"));
    EXPECT_EQ(Stored("cloud.report.eaform.2023"), QStringLiteral("{EA}"));
    EXPECT_EQ(Stored("sync.payroll.info"), QStringLiteral("True"));
    EXPECT_EQ(c->LeaveApps().size(), 1u);
}

// A user without any of the four rights: master data, managers, claim
// types, calendars, overtime codes and locations only; the log dictionary
// emptied and no log callback.
TEST_F(CloudSyncTest, WithoutRightsOnlyTheStepsThatNeedNone)
{
    Process(2024, 6);
    const auto c = NewController();
    EveryOption(*c);
    RunSync(*c);
    EXPECT_EQ(Requests().join(u'\n').toStdString(),
        (QStringList { QStringLiteral("GET companies/42"), QStringLiteral("PUT companies/company"), QStringLiteral("POST employees/packetmeta"), QStringLiteral("POST employees/packets"), QStringLiteral("POST branch/packets"), QStringLiteral("POST leavetype/packets"), QStringLiteral("POST leavegroup/packets"), QStringLiteral("POST leaveentitle/packetmeta"), QStringLiteral("POST leaveentitle/packets"), QStringLiteral("POST managers/packets"), QStringLiteral("POST claims/packets"), QStringLiteral("DELETE timeattendancecalendar/deletenotinyearlist"), QStringLiteral("POST timeattendanceot/packets"), QStringLiteral("DELETE timeattendancelocation/deletenotinyearlist") }.join(u'\n').toStdString()));
    EXPECT_EQ(Events.join(u'\n').toStdString(), (QStringList { QStringLiteral("last synced 2024-07-10T10:30:00.000Z"), QStringLiteral("update button 1"), QStringLiteral("after sync") }.join(u'\n').toStdString()));
    EXPECT_TRUE(c->LeaveAppLogs().empty());
}

// Two employees of one address: the run ends at the check, before the
// handshake; nothing is sent, nothing stored; the screen hears of the end,
// then the message, then the error.
TEST_F(CloudSyncTest, ASharedEmailStopsTheRunBeforeAnythingIsSent)
{
    Seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Email = 'same@acme.test'"));
    const auto c = NewController();
    EveryRight(*c);
    RunSync(*c);
    EXPECT_TRUE(StandIn.Log().isEmpty());
    EXPECT_EQ(Status.join(u'\n').toStdString(), "Employees (E2 and E1) cannot have the same email (same@acme.test).");
    EXPECT_EQ(Events.join(u'\n').toStdString(), (QStringList { QStringLiteral("after sync"), QStringLiteral("error Employees (E2 and E1) cannot have the same email (same@acme.test).") }.join(u'\n').toStdString()));
    EXPECT_EQ(Stored("last.synced"), QString());
}

// The service out of reach: the run ends at the handshake naming the host;
// nothing is stored and the screen may start again.
TEST_F(CloudSyncTest, TheServiceOutOfReachEndsTheRunAtTheHandshake)
{
    TDBRegistry(Seed.Db).Set(QStringLiteral("last.synced"), QStringLiteral("2024-01-10T09:15:30.000Z"));
    Settings.Address = QStringLiteral("http://127.0.0.1:9/api");
    const auto c = NewController();
    EveryRight(*c);
    RunSync(*c);
    EXPECT_EQ(Status.join(u'\n').toStdString(), (QStringList { QStringLiteral("Zire dizev version."), QStringLiteral("Cannot reach the cloud service at 127.0.0.1") }.join(u'\n').toStdString()));
    EXPECT_EQ(Events.join(u'\n').toStdString(), (QStringList { QStringLiteral("after sync"), QStringLiteral("error Cannot reach the cloud service at 127.0.0.1") }.join(u'\n').toStdString()));
    EXPECT_EQ(Stored("last.synced"), QStringLiteral("2024-01-10T09:15:30.000Z"));
    EXPECT_EQ(c->LastSynced(), QStringLiteral("2024-01-10T09:15:30.000Z"));
}

// Stop Sync while the first pay process goes up: the run stops before the
// next one, the settings stay as they were, a refused reply in the middle
// of a run shows its step's message.
TEST_F(CloudSyncTest, StopSyncEndsTheRunBeforeTheNextPayProcess)
{
    for (int m = 1; m <= 3; ++m)
        Process(2024, m);
    const auto c = NewController();
    EveryRight(*c);
    StandIn.Answer([&](const TCloudStandIn::TRequest&, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
        if (route.startsWith(QStringLiteral("paysheet/packets")))
            c->StopSync();
        return std::nullopt;
    });
    RunSync(*c);
    EXPECT_EQ(Requests().filter(QStringLiteral("paysheet/packets")).size(), 1);
    EXPECT_EQ(Status.mid(Status.size() - 2).join(u'\n').toStdString(), (QStringList { QStringLiteral("Sync paysheet."), QStringLiteral("Operation cancelled.") }.join(u'\n').toStdString()));
    EXPECT_EQ(Stored("last.synced"), QString());
    EXPECT_EQ(c->LastError(), QStringLiteral("Operation cancelled."));
}

// Two users start a run of the company at once: the second is refused at
// once with the first one's name and sends nothing, while the first goes
// on to its end; once it has ended, the second user's run goes through.
TEST_F(CloudSyncTest, ASecondUsersRunIsRefusedAtOnceWhileTheFirstLasts)
{
    Process(2024, 1);
    const auto first = NewController();
    first->SetUserName(QStringLiteral("ALI"));
    EveryRight(*first);
    const auto second = NewController();
    second->SetUserName(QStringLiteral("BOSS"));
    EveryRight(*second);
    bool secondEnded = false;
    QStringList secondErrors;
    second->SetOnAfterSync([&](auto) { secondEnded = true; }).SetOnError([&](auto, const QString& t) { secondErrors << t; });

    qint64 refusedInMs = -1;
    int requestsBeforeSecond = -1, requestsAfterSecond = -1;
    StandIn.Answer([&](const TCloudStandIn::TRequest&, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
        if (route.startsWith(QStringLiteral("paysheet/packets")) && refusedInMs < 0) {
            requestsBeforeSecond = StandIn.Log().size();
            QElapsedTimer t;
            t.start();
            second->Sync(false, true, true);
            EXPECT_TRUE(second->WaitForRun(30000));
            refusedInMs = t.elapsed();
            requestsAfterSecond = StandIn.Log().size();
        }
        return std::nullopt;
    });
    RunSync(*first);
    EXPECT_EQ(first->LastError(), QString());
    EXPECT_NE(Stored("last.synced"), QString());
    EXPECT_GE(refusedInMs, 0);
    EXPECT_LT(refusedInMs, 5000) << "refused at once, not after the lock timeout";
    EXPECT_EQ(requestsAfterSecond, requestsBeforeSecond) << "the refused run sends nothing";
    const QString refusal = QStringLiteral("A cloud synchronisation of this company is already running (user ALI)");
    EXPECT_EQ(second->LastError(), refusal);
    ASSERT_TRUE(Ui->RunUntil([&] { return secondEnded; }, 10000));
    Ui->RunPending();
    EXPECT_EQ(secondErrors, QStringList { refusal });
    EXPECT_EQ(Stored("cloud.sync.user"), QStringLiteral("ALI"));

    StandIn.Answer({});
    secondEnded = false;
    second->Sync(false, true, true);
    ASSERT_TRUE(second->WaitForRun(60000));
    EXPECT_EQ(second->LastError(), QString());
    EXPECT_EQ(Stored("cloud.sync.user"), QStringLiteral("BOSS"));
}

// A failing reply half-way: the run ends there with the reply's text.
TEST_F(CloudSyncTest, ARefusedReplyEndsTheRunWithItsText)
{
    const auto c = NewController();
    StandIn.Answer([](const TCloudStandIn::TRequest&, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
        if (route.startsWith(QStringLiteral("claims/packets"))) {
            TCloudStandIn::TReply r;
            r.Status = 500;
            r.Reason = "Internal Server Error";
            r.Body = R"({"error":"Claim types","description":"database is read-only"})";
            return r;
        }
        return std::nullopt;
    });
    RunSync(*c);
    EXPECT_EQ(Status.mid(Status.size() - 2).join(u'\n').toStdString(), (QStringList { QStringLiteral("Sync claim."), QStringLiteral("Claim types: database is read-only") }.join(u'\n').toStdString()));
    EXPECT_EQ(Requests().last(), QStringLiteral("POST claims/packets"));
    EXPECT_EQ(Stored("last.synced"), QString());
}

// Attendance reviewed after a run is stored by the next run before its clock
// records go up. When that upload fails, the rerun stores nothing twice: one
// pending overtime and one overtime transaction, however many runs follow.
TEST_F(CloudSyncTest, AFailedAttendanceUploadAndARerunStoreTheOvertimeOnce)
{
    Seed.Db->Execute(QStringLiteral("INSERT INTO PR_OT (AutoKey, Code, Description, IsDefault, IsActive, ContribAttr, Rate, UnitType, PayRate, "
                                    "RowVer) VALUES (?, 'OTH', 'Overtime OTH', 0, 1, 13, 1.5, 'H', NULL, 0)"),
        { Seed.Db->NextValue(QStringLiteral("PR_OT")) });
    const auto c = NewController();
    c->SetManageTimeAttendance(true);
    RunSync(*c);
    const TTimeAttendanceDataSets& sets = c->TimeAttendanceDataSets();
    ASSERT_TRUE(sets[2] && sets[4]);

    // The review: two hours of overtime on 8 July, and its clock-out.
    const TDateTime day = TDateTime::EncodeDate(2024, 7, 8);
    const TDateTime out = TDateTime::EncodeDateTime(2024, 7, 8, 20, 0, 0);
    sets[2]->Append();
    for (const auto& [field, value] : std::vector<std::pair<const char*, TVariant>> { { "Employee", QStringLiteral("E2") }, { "TransDate", day },
             { "PostDate", day }, { "CalKey", int64_t(7) }, { "StartTime", TDateTime::EncodeDateTime(2024, 7, 8, 18, 0, 0) }, { "EndTime", out },
             { "Duration", 120 }, { "Allowable", 120 }, { "AdjAllowable", 120 }, { "BreakTime", 0 }, { "TransType", 1 }, { "PIType", QStringLiteral("OT") },
             { "PICode", QStringLiteral("OTH") }, { "Status", 1 } })
        sets[2]->SetValue(QLatin1String(field), value);
    sets[2]->Post();
    sets[4]->Append();
    for (const auto& [field, value] : std::vector<std::pair<const char*, TVariant>> { { "Employee", QStringLiteral("E2") }, { "TransDate", out },
             { "AdjTransDate", out }, { "BreakTime", 0 }, { "IsOT", 1 }, { "TransType", 2 } })
        sets[4]->SetValue(QLatin1String(field), value);
    sets[4]->Post();

    bool fail = true;
    int uploads = 0;
    StandIn.Answer([&](const TCloudStandIn::TRequest&, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
        if (!route.startsWith(QStringLiteral("timeattendance/packets")))
            return std::nullopt;
        ++uploads;
        if (!fail)
            return std::nullopt;
        TCloudStandIn::TReply r;
        r.Status = 500;
        r.Reason = "Internal Server Error";
        r.Body = R"({"error":"Clock records","description":"connection reset"})";
        return r;
    });
    const auto stored = [&] {
        return CloudTestRows(Seed.Db, QStringLiteral("SELECT (SELECT COUNT(*) FROM PT_OT WHERE Employee = 'E2'), "
                                                     "(SELECT COUNT(*) FROM TA_TRANS WHERE Employee = 'E2') FROM RDB$DATABASE"));
    };
    Events.clear();
    RunSync(*c);
    EXPECT_EQ(uploads, 1);
    EXPECT_TRUE(Events.filter(QStringLiteral("error")).join(u'|').contains(QStringLiteral("connection reset"))) << Events.join(u'|').toStdString();
    EXPECT_EQ(stored(), "1,1");
    EXPECT_EQ(sets[2]->RecordCount(), 0) << "what was stored is not kept for the next run";

    fail = false;
    Events.clear();
    RunSync(*c);
    EXPECT_TRUE(Events.filter(QStringLiteral("error")).isEmpty()) << Events.join(u'|').toStdString();
    EXPECT_EQ(stored(), "1,1");
    RunSync(*c);
    EXPECT_EQ(stored(), "1,1");
}

// A service that sends every clock record twice in each download, whatever
// period was asked: the first run pairs each record once, the runs after it
// store those pairs and pair nothing again, so the days' work times stay
// what was worked.
TEST_F(CloudSyncTest, RecordsTheCloudSendsAgainArePairedAndStoredOnce)
{
    const auto at = [](int day, int hour) { return TDateTime::EncodeDateTime(2024, 7, day, hour, 0, 0); };
    int64_t key = 500;
    for (int day = 1; day <= 5; ++day) {
        Seed.Db->Execute(QStringLiteral("INSERT INTO TA_CALENDAR (AutoKey, CalDate, WorkStart, WorkEnd, Employee, DayType, Session, WorkDuration, "
                                        "LateInBuffer, EarlyOutBuffer, SessionIn1, SessionOut1, LogClock) VALUES (?, ?, ?, ?, 'E1', 3, 'S1', 540, 0, 0, ?, ?, 1)"),
            { Seed.Db->NextValue(QStringLiteral("TA_CALENDAR")), TDateTime::EncodeDate(2024, 7, day), at(day, 9), at(day, 18), at(day, 9), at(day, 18) });
        for (const auto& [hour, type] : { std::pair { 1, 1 }, std::pair { 10, 2 } }) {
            // 09:00 and 18:00 local, kept by the service in UTC.
            const QString utc = at(day, hour).ToDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.000Z"));
            StandIn.Put(TCloudStandIn::TKind::ClockLog, 42,
                QStringLiteral(R"({"autokey":%1,"employee":"E1","transdate":"%2","adjtransdate":"%2","breaktime":0,"transtype":%3,"geolat":3.139,)"
                               R"("geolong":101.6869,"isot":0,"bymanager":0,"isrealtime":true,"remark":"","stateattr":0,"attachments":null})")
                    .arg(++key).arg(utc).arg(type).toUtf8());
        }
    }
    Seed.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET TimeZoneBias = 480"));
    StandIn.ClockRepeats = 2;
    const auto c = NewController();
    c->SetManageTimeAttendance(true);
    RunSync(*c);
    ASSERT_TRUE(c->TimeAttendanceDataSets()[0]);
    EXPECT_EQ(c->TimeAttendanceDataSets()[0]->RecordCount(), 5) << "one pair a day";
    const auto stored = [&] {
        return CloudTestRows(Seed.Db, QStringLiteral("SELECT (SELECT COUNT(*) FROM TA_LOG_PAIR), (SELECT COUNT(DISTINCT InKey) FROM TA_LOG_PAIR), "
                                                     "(SELECT COUNT(*) FROM TA_SUMMARY), (SELECT COUNT(*) FROM TA_TRANS), "
                                                     "(SELECT SUM(TotalWork) FROM TA_SUMMARY WHERE TransDate = '2024-07-02') FROM RDB$DATABASE"));
    };
    for (int run = 2; run <= 4; ++run) {
        Events.clear();
        RunSync(*c);
        EXPECT_TRUE(Events.filter(QStringLiteral("error")).isEmpty()) << Events.join(u'|').toStdString();
        EXPECT_EQ(stored(), "5,5,5,0,540") << "run " << run;
    }
}

// A synchronisation made before the phones upload: the days already over
// by the working date (1 to 3 July; the clerk works on 4 July) are marked
// absent without records, and none after. Once the records are up, the next
// window starts at the first of those days still open, so every record is
// read and the absences give way to the days worked; the day still without
// records is listed again, once, until the clerk decides it. A period
// fetched again brings a record the phone sent late, and nothing twice.
TEST_F(CloudSyncTest, AnEarlySynchronisationLosesNoClockRecords)
{
    const auto at = [](int day, int hour) { return TDateTime::EncodeDateTime(2024, 7, day, hour, 0, 0); };
    for (int day = 1; day <= 5; ++day)
        Seed.Db->Execute(QStringLiteral("INSERT INTO TA_CALENDAR (AutoKey, CalDate, WorkStart, WorkEnd, Employee, DayType, Session, WorkDuration, "
                                        "LateInBuffer, EarlyOutBuffer, SessionIn1, SessionOut1, LogClock) VALUES (?, ?, ?, ?, 'E1', 3, 'S1', 540, 0, 0, ?, ?, 1)"),
            { Seed.Db->NextValue(QStringLiteral("TA_CALENDAR")), TDateTime::EncodeDate(2024, 7, day), at(day, 9), at(day, 18), at(day, 9), at(day, 18) });
    Seed.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET TimeZoneBias = 480"));
    StandIn.ClockPeriodBias = 480;
    int64_t key = 900;
    // 09:00 to 18:00 local of each day, as the service keeps them (UTC).
    const auto upload = [&](int day, int inHour, int outHour) {
        for (const auto& [hour, type] : { std::pair { inHour - 8, 1 }, std::pair { outHour - 8, 2 } })
            StandIn.Put(TCloudStandIn::TKind::ClockLog, 42,
                QStringLiteral(R"({"autokey":%1,"employee":"E1","transdate":"%2","adjtransdate":"%2","breaktime":0,"transtype":%3,"geolat":3.139,)"
                               R"("geolong":101.6869,"isot":0,"bymanager":0,"isrealtime":true,"remark":"","stateattr":0,"attachments":null})")
                    .arg(++key)
                    .arg(at(day, hour).ToDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.000Z")))
                    .arg(type)
                    .toUtf8());
    };
    const auto c = NewController();
    auto session = std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true);
    session->SetWorkingDate(TDateTime::EncodeDate(2024, 7, 4));
    c->SetManageTimeAttendance(true).SetSession(session);
    const auto stored = [&] {
        return CloudTestRows(Seed.Db, QStringLiteral("SELECT (SELECT COUNT(*) FROM TA_LOG_PAIR WHERE InKey IS NULL AND OutKey IS NULL), "
                                                     "(SELECT COUNT(*) FROM TA_LOG_PAIR WHERE InKey IS NOT NULL), (SELECT COUNT(*) FROM TA_TRANS), "
                                                     "(SELECT COUNT(*) FROM TA_SUMMARY), (SELECT SUM(TotalWork) FROM TA_SUMMARY) FROM RDB$DATABASE"));
    };
    const auto lastDownload = [&] { return StandIn.Log().filter(QStringLiteral("timeattendancelogbycompany")).last(); };
    // 1 to 3 July absent, stored once however often the clerk runs again:
    // each run lists the days still open again.
    for (int run = 1; run <= 3; ++run) {
        RunSync(*c);
        EXPECT_EQ(c->TimeAttendanceDataSets()[0]->RecordCount(), 3) << "run " << run;
    }
    EXPECT_EQ(stored(), "3,0,3,3,0");
    // The phone uploads every day but 2 July, when E1 was away.
    for (int day : { 1, 3, 4, 5 })
        upload(day, 9, 18);
    RunSync(*c);
    EXPECT_TRUE(lastDownload().contains(QStringLiteral("datefrom=2024-07-01%2000:00:00&"))) << lastDownload().toStdString();
    EXPECT_EQ(c->TimeAttendanceDataSets()[0]->RecordCount(), 5) << "every day's records are read, and 2 July still without any";
    // 2 July is listed again as absent, for the clerk to decide: he cancels it.
    const IMemDataSetPtr leave = c->TimeAttendanceDataSets()[3];
    ASSERT_EQ(leave->RecordCount(), 1);
    leave->First();
    EXPECT_EQ(leave->FieldByName(QStringLiteral("TransDate"))->AsDateTime(), TDateTime::EncodeDate(2024, 7, 2));
    EXPECT_EQ(leave->FieldByName(QStringLiteral("TransType"))->AsInteger(), 4);
    leave->SetValue(QStringLiteral("PIType"), TVariant(QStringLiteral("CC")));
    RunSync(*c);
    EXPECT_EQ(stored(), "1,4,1,5,2160") << "the days worked replace their absences, the day away keeps one";
    EXPECT_TRUE(lastDownload().contains(QStringLiteral("datefrom=2024-07-05%2018:00:01&"))) << lastDownload().toStdString();

    // The phone sends 3 July's overtime late, after the window has passed
    // it: the clerk fetches 2 and 3 July again.
    upload(3, 19, 21);
    c->SetFetchAgain(TDateTime::EncodeDate(2024, 7, 2), TDateTime::EncodeDate(2024, 7, 3));
    RunSync(*c);
    // The days asked for, then the run's own window.
    const QStringList downloads = StandIn.Log().filter(QStringLiteral("timeattendancelogbycompany"));
    ASSERT_GE(downloads.size(), 2);
    EXPECT_TRUE(downloads[downloads.size() - 2].contains(QStringLiteral("datefrom=2024-07-02%2000:00:00&dateto=2024-07-03%2023:59:59")))
        << downloads[downloads.size() - 2].toStdString();
    EXPECT_TRUE(downloads.last().contains(QStringLiteral("datefrom=2024-07-05%2018:00:01&"))) << downloads.last().toStdString();
    EXPECT_EQ(c->TimeAttendanceDataSets()[0]->RecordCount(), 1) << "only the record not stored yet";
    for (int run = 1; run <= 2; ++run) {
        c->SetFetchAgain(TDateTime::EncodeDate(2024, 7, 1), TDateTime::EncodeDate(2024, 7, 5));
        RunSync(*c);
        EXPECT_EQ(stored(), "1,5,1,5,2160") << "run " << run;
    }
}

// Clock records on a day the attendance calendar lacks (a company that has
// none): the first download asks from day 0; the pair is kept, told by
// employee and date, and never ends a run; once the day is made, the kept
// pair joins it.
TEST_F(CloudSyncTest, ClockRecordsOnADayWithoutACalendarDayAreKeptAndTold)
{
    int64_t key = 700;
    for (const auto& [hour, type] : { std::pair { 1, 1 }, std::pair { 10, 2 } }) {
        const QString utc = TDateTime::EncodeDateTime(2024, 7, 2, hour, 0, 0).ToDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.000Z"));
        StandIn.Put(TCloudStandIn::TKind::ClockLog, 42,
            QStringLiteral(R"({"autokey":%1,"employee":"E1","transdate":"%2","adjtransdate":"%2","breaktime":0,"transtype":%3,"geolat":3.139,)"
                           R"("geolong":101.6869,"isot":0,"bymanager":0,"isrealtime":true,"remark":"","stateattr":0,"attachments":null})")
                .arg(++key).arg(utc).arg(type).toUtf8());
    }
    Seed.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET TimeZoneBias = 480"));
    const auto c = NewController();
    c->SetManageTimeAttendance(true);
    RunSync(*c);
    const QStringList downloads = StandIn.Log().filter(QStringLiteral("timeattendancelogbycompany"));
    ASSERT_EQ(downloads.size(), 1);
    EXPECT_TRUE(downloads[0].contains(QStringLiteral("datefrom=1899-12-30%2000:00:00&"))) << downloads[0].toStdString();

    for (int run = 2; run <= 3; ++run) {
        Events.clear();
        RunSync(*c);
        EXPECT_TRUE(Events.filter(QStringLiteral("error")).isEmpty()) << Events.join(u'|').toStdString();
        EXPECT_EQ(CloudTestRows(Seed.Db, QStringLiteral("SELECT Employee, CalKey, InKey, OutKey FROM TA_LOG_PAIR")), "E1,0,701,702") << "run " << run;
    }
    const int64_t day = Seed.Db->NextValue(QStringLiteral("TA_CALENDAR"));
    Seed.Db->Execute(QStringLiteral("INSERT INTO TA_CALENDAR (AutoKey, CalDate, Employee, DayType, Session) VALUES (?, ?, 'E1', 3, 'S1')"),
        { TVariant(day), TDateTime::EncodeDate(2024, 7, 2) });
    RunSync(*c);
    EXPECT_EQ(CloudTestRows(Seed.Db, QStringLiteral("SELECT CalKey FROM TA_LOG_PAIR")), std::to_string(day));
}

// What the run kept without a calendar day is told once, by employee and
// date, in the notice of the completed run.
TEST_F(CloudSyncTest, TheRunThatKeepsAPairWithoutACalendarDayTellsIt)
{
    int64_t key = 800;
    for (const auto& [hour, type] : { std::pair { 1, 1 }, std::pair { 10, 2 } })
        StandIn.Put(TCloudStandIn::TKind::ClockLog, 42,
            QStringLiteral(R"({"autokey":%1,"employee":"E2","transdate":"%2","adjtransdate":"%2","breaktime":0,"transtype":%3,"geolat":0,)"
                           R"("geolong":0,"isot":0,"bymanager":0,"isrealtime":true,"remark":"","stateattr":0,"attachments":null})")
                .arg(++key)
                .arg(TDateTime::EncodeDateTime(2024, 7, 3, hour, 0, 0).ToDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.000Z")))
                .arg(type)
                .toUtf8());
    Seed.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET TimeZoneBias = 480"));
    const auto c = NewController();
    c->SetManageTimeAttendance(true);
    RunSync(*c);
    Events.clear();
    RunSync(*c);
    const QString told = FormatResString(rc_CloudSyncNotTaken, { FormatResString(rc_CloudClockDayWithoutCalendar, { "E2", "03/07/2024" }) });
    EXPECT_EQ(Events.filter(QStringLiteral("information ")), QStringList { QStringLiteral("information ") + told }) << Events.join(u'|').toStdString();
}

// Two approved applications of one employee for one day, and a desktop
// whose questions would be answered: the run asks the desktop nothing, takes
// the first, and names the second in its notice, with the application of an
// employee the company does not have; the next runs go through.
TEST_F(CloudSyncTest, ARulesQuestionDuringARunIsAnsweredByTheRunItself)
{
    for (int key : { 41, 42 })
        StandIn.Put(TCloudStandIn::TKind::LeaveApp, 42, CloudSyncApprovedLeave(key));
    // And one of an employee the company does not have: listed, not hidden.
    StandIn.Put(TCloudStandIn::TKind::LeaveApp, 42, CloudSyncApprovedLeave(43).replace("\"E1\"", "\"E9\""));
    auto desktop = std::make_shared<TScriptedQuestions>();
    for (int i = 0; i < 10; ++i)
        desktop->Answer(qb_Yes);
    TQuestionsOverride use(desktop);
    const auto c = NewController();
    c->SetManageLeaveApp(true);
    RunSync(*c);
    for (int run = 2; run <= 3; ++run) {
        Events.clear();
        RunSync(*c);
        EXPECT_TRUE(Events.filter(QStringLiteral("error")).isEmpty()) << Events.join(u'|').toStdString();
        EXPECT_EQ(CloudTestRows(Seed.Db, QStringLiteral("SELECT Cloud_AutoKey FROM LV_APP WHERE Code = 'E1'")), "41") << "run " << run;
        const QStringList told = Events.filter(QStringLiteral("information "));
        ASSERT_EQ(told.size(), 1) << Events.join(u'|').toStdString();
        EXPECT_TRUE(told[0].contains(QStringLiteral("Leave application 42 of employee E1 on 04/07/2024 was not taken into payroll: ")))
            << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(QStringLiteral("Leave application 43 of the cloud service was not taken: employee E9 is not in this company")))
            << told[0].toStdString();
    }
    EXPECT_TRUE(desktop->Asked().empty()) << desktop->Texts().join(u'|').toStdString();
}

// A run killed (kill -9) in the middle of the leave step, the approved
// application already written into LV_APP in the step's transaction: the
// company holds nothing of the step, and a rerun takes the application once.
TEST_F(CloudSyncTest, AKillDuringTheLeaveStepLeavesItUndoneAndARerunCompletes)
{
    const QString name = Seed.DatabaseName();
    Seed.Db->Close();
    {
        TTestChild child({ QStringLiteral("--kill-sync"), name });
        EXPECT_EQ(child.Wait(), -1) << child.Output().toStdString();
    }
    Seed.Db = Seed.Connect();
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM LV_APP")), 0);

    StandIn.Put(TCloudStandIn::TKind::LeaveApp, 42, CloudSyncApprovedLeave(31));
    const auto c = NewController();
    c->SetManageLeaveApp(true);
    for (int run = 1; run <= 3; ++run) {
        Events.clear();
        RunSync(*c);
        EXPECT_TRUE(Events.filter(QStringLiteral("error")).isEmpty()) << Events.join(u'|').toStdString();
    }
    EXPECT_EQ(CloudTestRows(Seed.Db, QStringLiteral("SELECT Code, Cloud_AutoKey FROM LV_APP")), "E1,31");
    // Taken (5), then reported back from LV_APP (4).
    EXPECT_EQ(StandIn.Member(TCloudStandIn::TKind::LeaveApp, 42, 31, "status"), "4");
}

// Switching "Include Employee Payroll Info" sends every employee again once;
// the next run sends only what changed.
TEST_F(CloudSyncTest, ThePayrollInfoSwitchResendsEveryEmployeeOnce)
{
    const auto c = NewController();
    RunSync(*c);
    const auto employeesSent = [&] { return StandIn.Packets(42, QStringLiteral("employees")).size(); };
    EXPECT_EQ(employeesSent(), 2u);
    RunSync(*c);
    EXPECT_EQ(employeesSent(), 0u);
    c->SetIncludePayrollInfo(false);
    RunSync(*c);
    EXPECT_EQ(employeesSent(), 2u);
    EXPECT_EQ(Stored("sync.payroll.info"), QStringLiteral("False"));
    RunSync(*c);
    EXPECT_EQ(employeesSent(), 0u);
    // A new screen reads the stored choice.
    EXPECT_FALSE(NewController()->IncludePayrollInfo());
}

// A run of a user restricted to E1, the service holding applications,
// claims and clock records of E1 and of E2: E1's taken application is
// written and E1's rows are handed to the screen; E2's are neither written,
// nor handed out, nor named, and stay in the service as they were. The
// clerk's approval of E1's application goes up with the next run.
TEST_F(CloudSyncTest, ARestrictedUsersRunHandsOutAndTakesHisEmployeesRowsOnly)
{
    // The clerk restricted to E1, as the Users screen's save restricts him.
    Seed.Db->Execute(QStringLiteral("INSERT INTO SY_USER (AutoKey, Code, Name, IsActive) VALUES (?, 'CLERK', 'Clerk', 1)"), { Seed.Db->NextValue(QStringLiteral("SY_USER")) });
    TUserEmployeeRestriction::Set(Seed.Db, QStringLiteral("CLERK"), QStringList { QStringLiteral("E1") });
    auto session = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int>());
    session->SetViews(TDataSnapSession::Open(Seed.Db, QStringLiteral("CLERK"))->Views());
    const auto leave = [&](int key, const char* employee, int status, int day) {
        StandIn.Put(TCloudStandIn::TKind::LeaveApp, 42,
            QStringLiteral(R"({"autokey":%1,"employee":"%2","leavedate":"2024-07-0%4T00:00:00.000Z","postdate":"2024-07-0%4T00:00:00.000Z",)"
                           R"("description":"Leave","leavetype":"AL","leaveday":"1","leavefrom":null,"leaveto":null,"sign":null,)"
                           R"("source_dockey":null,"status":%3,"attachments":null})")
                .arg(key)
                .arg(QLatin1String(employee))
                .arg(status)
                .arg(day)
                .toUtf8());
    };
    leave(31, "E1", 5, 4);
    leave(32, "E2", 5, 4);
    leave(33, "E1", 0, 5);
    leave(34, "E2", 0, 5);
    for (const auto& [key, employee] : { std::pair { 41, "E1" }, { 42, "E2" } })
        StandIn.Put(TCloudStandIn::TKind::Claim, 42,
            QStringLiteral(R"({"autokey":%1,"status":0,"postdate":"2024-07-03","entrydate":null,"transdate":null,"employee":"%2","picode":"MED",)"
                           R"("description":"Clinic","ref1":null,"ref2":null,"amount":"45.00","note":null,"attachments":null,"lastmodified":7})")
                .arg(key)
                .arg(QLatin1String(employee))
                .toUtf8());
    const auto at = [](int hour) { return TDateTime::EncodeDateTime(2024, 7, 2, hour, 0, 0); };
    int64_t clock = 500;
    for (const char* employee : { "E1", "E2" }) {
        Seed.Db->Execute(QStringLiteral("INSERT INTO TA_CALENDAR (AutoKey, CalDate, WorkStart, WorkEnd, Employee, DayType, Session, WorkDuration, "
                                        "LateInBuffer, EarlyOutBuffer, SessionIn1, SessionOut1, LogClock) VALUES (?, ?, ?, ?, ?, 3, 'S1', 540, 0, 0, ?, ?, 1)"),
            { Seed.Db->NextValue(QStringLiteral("TA_CALENDAR")), TDateTime::EncodeDate(2024, 7, 2), at(9), at(18), QString::fromLatin1(employee), at(9), at(18) });
        for (const auto& [hour, type] : { std::pair { 9, 1 }, std::pair { 18, 2 } })
            StandIn.Put(TCloudStandIn::TKind::ClockLog, 42,
                QStringLiteral(R"({"autokey":%1,"employee":"%2","transdate":"%3","adjtransdate":"%3","breaktime":0,"transtype":%4,"geolat":3.139,)"
                               R"("geolong":101.6869,"isot":0,"bymanager":0,"isrealtime":true,"remark":"","stateattr":0,"attachments":null})")
                    .arg(++clock)
                    .arg(QLatin1String(employee), at(hour).ToDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.000Z")))
                    .arg(type)
                    .toUtf8());
    }
    QStringList claimed;
    const auto c = NewController();
    c->SetOnLoadClaimTran([&](auto, TClaimTrans t) {
        for (const TClaimTran& claim : t)
            claimed << claim.Employee;
    });
    c->SetManageLeaveApp(true).SetManageClaim(true).SetManageTimeAttendance(true).SetIncludeLeaveAppLog(true).SetSession(session);
    RunSync(*c);
    EXPECT_TRUE(Events.filter(QStringLiteral("error")).isEmpty()) << Events.join(u'\n').toStdString();
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM LV_APP WHERE Code = 'E1' AND Cloud_AutoKey = 31")), 1);
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM LV_APP WHERE Code = 'E2'")), 0);
    // Handed to the screen: E1's pending application, claim and day.
    QStringList shown;
    for (const TLeaveAppPtr& a : c->LeaveApps())
        shown << QStringLiteral("%1 %2").arg(a->Code()).arg(a->Cloud_AutoKey());
    EXPECT_EQ(shown, QStringList { "E1 33" });
    EXPECT_EQ(claimed, QStringList { "E1" });
    QStringList paired;
    const IMemDataSetPtr pairs = c->TimeAttendanceDataSets()[0];
    ASSERT_TRUE(pairs);
    for (pairs->First(); !pairs->Eof(); pairs->Next())
        paired << pairs->FieldByName(QStringLiteral("Employee"))->AsString().trimmed();
    EXPECT_EQ(paired, QStringList { "E1" });
    // Nothing of E2's told, nothing of his changed in the service.
    EXPECT_TRUE(Events.filter(QStringLiteral("information ")).isEmpty()) << Events.join(u'\n').toStdString();
    EXPECT_FALSE(Events.join(u'\n').contains(QStringLiteral("E2"))) << Events.join(u'\n').toStdString();
    EXPECT_EQ(StandIn.Member(TCloudStandIn::TKind::LeaveApp, 42, 32, "status"), QByteArray("5"));
    EXPECT_EQ(StandIn.Member(TCloudStandIn::TKind::LeaveApp, 42, 34, "status"), QByteArray("0"));

    // His decision on his employee's application goes up with the next run.
    c->LeaveApps().front()->SetStatus(CloudLeave::Approved);
    Events.clear();
    RunSync(*c);
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM LV_APP WHERE Code = 'E1' AND Cloud_AutoKey = 33")), 1) << Events.join(u'\n').toStdString();
    EXPECT_TRUE(Events.filter(QStringLiteral("information ")).isEmpty()) << Events.join(u'\n').toStdString();
    EXPECT_EQ(StandIn.Member(TCloudStandIn::TKind::LeaveApp, 42, 33, "status"), QByteArray("4")) << "reported as in payroll";
    EXPECT_EQ(StandIn.Member(TCloudStandIn::TKind::LeaveApp, 42, 34, "status"), QByteArray("0"));
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM LV_APP WHERE Code = 'E2'")), 0);
}

TEST(CloudSyncText, LastSyncedIsLocalTimeWithAZAndNoConversion)
{
    const TDateTime t = TDateTime::EncodeDateTime(2024, 1, 10, 9, 15, 30);
    EXPECT_EQ(TZevodavIviri_Controller::LastSyncedText(t), QStringLiteral("2024-01-10T09:15:30.000Z"));
    EXPECT_EQ(TZevodavIviri_Controller::ParseLastSynced(QStringLiteral("2024-01-10T09:15:30.000Z")), t);
}

} // namespace

// The child of AKillDuringTheLeaveStepLeavesItUndoneAndARerunCompletes: a
// stand-in of its own holding the approved application; a first run brings
// it down, the second dies (SIGKILL) when the application, written into
// LV_APP in the step's transaction, goes up as taken.
int CloudSyncKilledChild(const QString& database)
{
    TCloudStandIn standIn;
    standIn.AddCompany(1, 42, "{}");
    standIn.Put(TCloudStandIn::TKind::LeaveApp, 42, CloudSyncApprovedLeave(31));
    TCloudSettings settings;
    settings.Address = standIn.Address();
    settings.TimeoutMs = 5000;
    const auto open = [database] { return TFBDatabase::Open(TDBConnectionParams::FromSettings(database)); };
    auto ui = std::make_shared<TQueuedUIThread>();
    const auto c = TZevodavIviri_Controller::Create(open(), ui);
    bool ended = false;
    c->SetCloudSettings(settings).SetConnectionFactory(open).SetManageLeaveApp(true);
    c->SetOnAfterSync([&](auto) { ended = true; })
        .SetOnUpdateStatus([](auto, const QString&) {})
        .SetOnUpdateLastSynced([](auto, const QString&) {})
        .SetOnLoadLeaveApp([](auto, const TLeaveApps&) {})
        .SetOnLoadLeaveAppLog([](auto, const TLeaveAppLogs&) {})
        .SetOnLoadClaimTran([](auto, TClaimTrans) {})
        .SetOnLoadTimeAttendance([](auto, const TTimeAttendanceDataSets&, const std::array<TDateTime, 2>&) {})
        .SetOnUpdateButtonVisible([](auto, bool) {})
        .SetOnError([](auto, const QString& t) { std::fprintf(stdout, "error %s\n", qPrintable(t)); })
        .SetOnInformation([](auto, const QString&) {})
        .SetPublishPayslip([](const TCloudPublishing&, int64_t, const QString&) {})
        .SetPublishEAForm([](const TCloudPublishing&, int, const QString&) {});
    for (int run = 1; run <= 2; ++run) {
        if (run == 2)
            standIn.Answer([](const TCloudStandIn::TRequest& r, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
                if (r.Verb == "POST" && route == u"leaveapps/packets")
                    ::raise(SIGKILL);
                return std::nullopt;
            });
        ended = false;
        c->Sync(false, true, false);
        ui->RunUntil([&] { return ended; }, 60000);
        c->WaitForRun(60000);
        ui->RunPending();
    }
    return 3;
}
