// Attendance with the stand-in: clock records down (time zone, seconds,
// attachments, refusals), adjusted records up with their keys written back
// by type, the overtime codes with the members of their rules, the year
// providers and the year lists.

#include <gtest/gtest.h>

#include <QtCore/QCryptographicHash>
#include <nlohmann/json.hpp>

#include "App.Clock.h"
#include "Cloud.StandIn.h"
#include "Cloud.Test.Support.h"
#include "Payroll.Cloud.TA.Record.h"
#include "Payroll.Cloud.TA.h"
#include "Payroll.Seed.h"

namespace {

using TTJ = nlohmann::ordered_json;

class CloudAttendanceTest : public ::testing::Test {
protected:
    CloudAttendanceTest()
        : Clock(TDateTime::EncodeDate(2024, 3, 15))
    {
        // One employee value is reused and only its code changes. E1 and E2 are the codes the
        // tests count on as known; E9 must stay unseeded for its refusal to occur.
        TPayrollSeed::TEmployee e;
        for (const char* code : { "E1", "E2" }) {
            e.Code = QString::fromLatin1(code);
            Seed.Employee(e);
        }
        // The company number here has to agree with AddCompany below, with Put and with the 42
        // given to the items under test. The bias turns 00:30 UTC into 08:30 local.
        Seed.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET CompanyID = 42, APIVer = 1, TimeZoneBias = 480, URL_Quarvel = 'https://files.acme.test/s/k1'"));
        StandIn.AddCompany(1, 42, "{}");
    }
    TCloudAddress At() const { return CloudTestAddress(StandIn); }
    static TTJ Record(int64_t key, const char* employee, const char* transDate, const char* adjusted, int type)
    {
        // Gives a well-formed record, so a test spoils or replaces just the member it is about.
        // The attachments member starts as null, which must come down as a count of zero.
        return TTJ { { "autokey", key }, { "employee", employee }, { "transdate", transDate }, { "adjtransdate", adjusted }, { "breaktime", 0 },
            { "transtype", type }, { "geolat", 3.1390 }, { "geolong", 101.6869 }, { "isot", 0 }, { "bymanager", 0 }, { "isrealtime", true },
            { "remark", "" }, { "stateattr", 1 }, { "attachments", nullptr } };
    }
    void Put(const TTJ& r) { StandIn.Put(TCloudStandIn::TKind::ClockLog, 42, QByteArray::fromStdString(r.dump())); }
    // A rule script as its generator leaves it: the block, the rule, and the
    // digest of the two.
    QString RuleScript(const QString& block, bool edited = false)
    {
        // The digest covers the UTF-8 bytes of this text alone, not the blank line that separates
        // the two. Changing the line ends or the layout here changes the digest with it.
        const QString text = QStringLiteral("(*\r\n%1\r\n*)\r\nbegin\r\nend.").arg(block);
        QString script = text + QStringLiteral("\r\n\r\n") + QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
        // The edit comes after the digest was taken, so the script no longer matches its own
        // digest. Editing before the hash would make it look untouched.
        if (edited)
            script.replace(QStringLiteral("begin"), QStringLiteral("begin { by hand }"));
        // Seven zeros and one digit fill the first group of eight, so the format holds for up to
        // nine scripts in a test.
        const QString guid = QStringLiteral("{0000000%1-0000-0000-0000-000000000000}").arg(++FScripts);
        Seed.Db->Execute(QStringLiteral("INSERT INTO SY_DIY (AutoKey, GUID, Description, DIYType, DataVer, Data) VALUES (?, ?, 'rule', 4, 1, ?)"),
            { Seed.Db->NextValue(QStringLiteral("SY_DIY")), guid, script.toUtf8() });
        // The caller stores this GUID as the OTRule of an overtime detail, which is how the detail
        // finds its script.
        return guid;
    }
    // Columns are joined by commas and rows by semicolons, with a null shown as nothing: "44,0;,1"
    // is two rows, the second with a null first column.
    std::string Rows(const QString& sql) const { return CloudTestRows(Seed.Db, sql); }

    TAppClockOverride Clock;
    TPayrollSeed Seed;
    TCloudStandIn StandIn;
    int FScripts = 0;
};

TEST_F(CloudAttendanceTest, ClockRecordsComeDownInLocalTime)
{
    TTJ first = Record(1, "E1", "2024-01-02T00:30:15Z", "2024-01-02T00:30:45.500Z", 1);
    // The names travel as one base64 text with a line feed between them; three names must give a
    // count of 3 in the same order.
    first["attachments"] = QByteArray("in.jpg\nmap.png\nnote.txt").toBase64().toStdString();
    Put(first);
    // This text carries its own offset. Read as UTC it would land at 17:00 local instead of 09:00.
    Put(Record(2, "E1", "2024-01-02T09:00:00+08:00", "2024-01-02T09:00:00+08:00", 2));
    TTJ hostile = Record(3, "E9", "2024-01-02T10:00:00Z", "2024-01-02T10:00:00Z", 1);
    Put(hostile);
    hostile = Record(4, "E2", "yesterday", "2024-01-02T10:00:00Z", 1);
    Put(hostile);
    hostile = Record(5, "E2", "2024-01-02T10:00:00Z", "2024-01-02T10:00:00Z", 1);
    hostile["geolat"] = "north";
    Put(hostile);
    // A clock out the officer completed on the desktop has no clock time of
    // its own: it comes down at the time he gave it.
    TTJ completed = Record(6, "E2", "", "2024-01-02T10:00:00Z", 2);
    completed["transdate"] = nullptr;
    Put(completed);
    // The reverse of record 6: the clock time is present and the adjusted time is not. The
    // adjusted time is the one a record cannot do without, so this one is refused.
    TTJ noTime = Record(7, "E2", "2024-01-02T10:00:00Z", "2024-01-02T10:00:00Z", 2);
    noTime["adjtransdate"] = nullptr;
    Put(noTime);

    TTimeAttendanceLogs logs;
    const TCloud_TimeAttendanceLog_Download item(At(), 42);
    item.Sync(Seed.Db, TDateTime::EncodeDateTime(2024, 3, 1, 0, 0, 0), TDateTime::EncodeDateTime(2024, 3, 31, 23, 59, 59), logs);
    // The range goes out as local time, without the eight hour shift, and with its spaces escaped.
    EXPECT_TRUE(StandIn.Log().back().contains(QStringLiteral("datefrom=2024-03-01%2000:00:00&dateto=2024-03-31%2023:59:59")))
        << StandIn.Log().back().toStdString();
    // Seven records were put and four are refused, which leaves keys 1, 2 and 6 in that order. The
    // assertion stops the test before the indexes below could run past the end.
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[2].AutoKey, 6);
    EXPECT_EQ(logs[2].TransDate, TDateTime::EncodeDateTime(2024, 1, 2, 18, 0, 0));
    EXPECT_EQ(logs[2].AdjTransDate, logs[2].TransDate);
    EXPECT_EQ(logs[0].TransDate, TDateTime::EncodeDateTime(2024, 1, 2, 8, 30, 15));
    // 00:30:45.500 UTC becomes 08:30:00: the seconds of the adjusted time are cut, not rounded up
    // to 08:31, while the clock time above keeps its 15 seconds.
    EXPECT_EQ(logs[0].AdjTransDate, TDateTime::EncodeDateTime(2024, 1, 2, 8, 30, 0));
    EXPECT_EQ(logs[0].AttachmentCount(), 3);
    EXPECT_TRUE(logs[0].AttachmentURLs[2].contains(QStringLiteral("note.txt")));
    EXPECT_EQ(logs[1].AttachmentCount(), 0);
    EXPECT_TRUE(logs[1].Attachments.isEmpty());
    // A zone in the text is honoured.
    EXPECT_EQ(logs[1].TransDate, TDateTime::EncodeDateTime(2024, 1, 2, 9, 0, 0));
    EXPECT_EQ(logs[0].StateAttr, 1);
    EXPECT_TRUE(logs[0].IsRealTime);
    // A bad record is left out on its own and the later ones are still read. Each refusal names
    // the record's key and the first reason, in the order received.
    EXPECT_EQ(item.Refusals(), (QStringList { "Clock record 3 of the cloud service was not taken: employee E9 is not in this company",
                                   "Clock record 4 of the cloud service was not taken: its clock time (yesterday) is not a date and time",
                                   "Clock record 5 of the cloud service was not taken: its geolat is not a number",
                                   "Clock record 7 of the cloud service was not taken: its adjusted clock time is missing" }));
}

// A clock out the officer completed in the review's log dialog has no clock
// time of its own: it goes up with the time he gave it, so that the service
// never sends it back without one.
TEST_F(CloudAttendanceTest, AClockOutCompletedOnTheDesktopGoesUpWithItsTime)
{
    const IMemDataSetPtr records = TMemDataSet::New(QStringLiteral("ClockLog"));
    records->AddFields(TCloud_TimeAttendanceRecord::ClockRecordFields());
    records->Append();
    records->SetValue(QStringLiteral("AutoKey"), int64_t(-1));
    records->SetValue(QStringLiteral("Employee"), QStringLiteral("E2"));
    // Only the adjusted time is set; TransDate stays empty, which is the case under test. 18:00
    // local must go up as 10:00 UTC in both members.
    records->SetValue(QStringLiteral("AdjTransDate"), TDateTime::EncodeDateTime(2024, 3, 12, 18, 0, 0));
    records->SetValue(QStringLiteral("TransType"), 2);
    records->Post();
    TCloud_TimeAttendanceLog_Upload(At(), 42).Sync(Seed.Db, {}, {}, records);
    const TTJ sent = TTJ::parse(StandIn.Requests().back().Body.toStdString())["timeattendancelogs"];
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["transdate"], "2024-03-12T10:00:00.000Z");
    EXPECT_EQ(sent[0]["adjtransdate"], "2024-03-12T10:00:00.000Z");
}

// The pending pairs go up; the keys of the reply land by type and time; only
// the pairs sent stop being pending.
TEST_F(CloudAttendanceTest, AdjustedRecordsGoUpAndTheirKeysComeBack)
{
    const TDateTime day = TDateTime::EncodeDate(2024, 3, 12);
    // The clock-in has the negative key -5, not yet known to the service, and the clock-out
    // already has key 44. The pair therefore covers both a new record and an existing one.
    Seed.Db->Execute(QStringLiteral("INSERT INTO TA_LOG_PAIR (AutoKey, CalKey, InKey, OutKey, TransDate, Employee, AdjInTime, AdjOutTime, BreakTime, "
                                    "IsOT, IsPending, RowVer) VALUES (1, 7, -5, 44, ?, 'E1', ?, ?, 15, 1, 1, 0)"),
        { day, TDateTime::EncodeDateTime(2024, 3, 12, 9, 5, 0), TDateTime::EncodeDateTime(2024, 3, 12, 18, 0, 0) });
    Seed.Db->Execute(QStringLiteral("INSERT INTO TA_LOG_PAIR (AutoKey, CalKey, TransDate, Employee, AdjInTime, IsPending, RowVer) "
                                    "VALUES (2, 7, ?, 'E2', ?, 1, 0)"),
        { day, TDateTime::EncodeDateTime(2024, 3, 12, 8, 0, 0) });
    IMemDataSetPtr records;
    TCloud_TimeAttendanceRecord(At(), 42).GetPendingRecords(Seed.Db, records);
    // E2's open pair has a clock-in to send and no clock-out; only E1's
    // pair goes this time.
    ASSERT_EQ(records->RecordCount(), 3);
    // Record numbers count from zero, so 2 is the third record, E2's clock-in, after the in and
    // out of E1.
    records->SetRecNo(2);
    records->Delete();
    // The range passed in is far from the records on purpose: the request must carry the span of
    // the records themselves, 09:05 to 18:00.
    TCloud_TimeAttendanceLog_Upload(At(), 42).Sync(Seed.Db, TDateTime::EncodeDate(2000, 1, 1), TDateTime::EncodeDate(2000, 1, 2), records);

    const auto request = StandIn.Requests().back();
    EXPECT_TRUE(request.Target.contains("packets?datefrom=2024-03-12%2009:05:00&dateto=2024-03-12%2018:00:00")) << request.Target.toStdString();
    const TTJ sent = TTJ::parse(request.Body.toStdString())["timeattendancelogs"];
    ASSERT_EQ(sent.size(), 2u);
    // The negative local key is sent as null, while 44 below is sent as it is.
    EXPECT_EQ(sent[0]["autokey"], nullptr);
    EXPECT_EQ(sent[0]["adjtransdate"], "2024-03-12T01:05:00.000Z");
    // Records made here go with the time they were given, never without one.
    EXPECT_EQ(sent[0]["transdate"], "2024-03-12T01:05:00.000Z");
    EXPECT_EQ(sent[1]["transdate"], "2024-03-12T10:00:00.000Z");
    EXPECT_EQ(sent[1]["autokey"], 44);
    EXPECT_EQ(sent[1]["breaktime"], 15);
    EXPECT_EQ(sent[1]["isrealtime"], 1);
    const int64_t inKey = Seed.Count(QStringLiteral("SELECT InKey FROM TA_LOG_PAIR WHERE AutoKey = 1"));
    EXPECT_GT(inKey, 0);
    // Key 44 is unchanged and E1's pair is no longer pending. E2's pair was not sent, so it keeps
    // its null OutKey and stays pending.
    EXPECT_EQ(Rows(QStringLiteral("SELECT OutKey, IsPending FROM TA_LOG_PAIR ORDER BY AutoKey")), "44,0;,1");

    // A reply that is no JSON object writes nothing back.
    Seed.Db->Execute(QStringLiteral("UPDATE TA_LOG_PAIR SET IsPending = 1"));
    StandIn.Answer([](const TCloudStandIn::TRequest&, int, const QString& route) -> std::optional<TCloudStandIn::TReply> {
        if (route == u"timeattendance/packets")
            return TLoopbackHttpServer::Json("accepted");
        return std::nullopt;
    });
    // The same records are sent again, so the pending marks would be cleared if this reply were
    // accepted.
    TCloud_TimeAttendanceLog_Upload(At(), 42).Sync(Seed.Db, {}, {}, records);
    EXPECT_EQ(Rows(QStringLiteral("SELECT IsPending FROM TA_LOG_PAIR ORDER BY AutoKey")), "1;1");
}

TEST_F(CloudAttendanceTest, OvertimeCodesCarryTheMembersOfTheirRules)
{
    // Option 1 uses the tier limits MaxOT1 to MaxOT3. MaxOT3 is left out of the block and must
    // come out as 0, while the members of the other option come out as null.
    const QString tier = RuleScript(QStringLiteral("OTRuleOption=1\r\nOTStart=0\r\nMaxOT1=60\r\nMaxOT2=30"));
    // Option 0 uses MaxOT and the start times. A start time missing from the block comes out as
    // null, not as zero.
    const QString clock = RuleScript(QStringLiteral("OTRuleOption=0\r\nMaxOT=240\r\nOTStart2=19:30:00"));
    const QString edited = RuleScript(QStringLiteral("OTRuleOption=0\r\nMaxOT=240"), true);
    // The company's own codes only.
    Seed.Db->Execute(QStringLiteral("DELETE FROM TA_OT_DTL"));
    Seed.Db->Execute(QStringLiteral("DELETE FROM TA_OT"));
    Seed.Db->Execute(QStringLiteral("INSERT INTO TA_OT (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (1, 'WOT', 'Work OT', 1, 1, 0)"));
    const auto detail = [&](int key, const char* code, const QString& rule) {
        Seed.Db->Execute(QStringLiteral("INSERT INTO TA_OT_DTL (AutoKey, Code, DayType, OTPeriod, Session, MinOT, OT1, OT2, OT3, OTRule, RowVer) "
                                        "VALUES (?, ?, 3, 3, 'S1', 30, 'OT1', 'OT2', '', ?, 0)"),
            { key, QString::fromLatin1(code), rule });
    };
    detail(11, "WOT", tier);
    detail(12, "WOT", clock);
    detail(13, "WOT", edited);
    // No TA_OT row has the code NONE, so this detail must not appear: one code with three details
    // is expected from four detail rows.
    detail(14, "NONE", clock);
    const auto texts = TJSONProvider_TimeAttendanceOT::Get(Seed.Db, true);
    ASSERT_EQ(texts.size(), 1u);
    const TTJ code = TTJ::parse(texts[0].toStdString());
    // The code was inserted with RowVer 0 and is expected to go out as 1, while its details keep
    // 0.
    EXPECT_EQ(code["rowver"], 1);
    const TTJ& details = code["timeattendanceotdetail"];
    ASSERT_EQ(details.size(), 3u);
    // Comparing the whole text also fixes the order of the members, which a comparison of parsed
    // values by name would miss.
    EXPECT_EQ(details[0].dump(), R"({"autokey":11,"code":"WOT","daytype":3,"otperiod":3,"session":"S1","minot":30,"maxot":null,"maxot1":60,)"
                                 R"("maxot2":30,"maxot3":0,"otstart":null,"otstart1":null,"otstart2":null,"otstart3":null,"ot1":"OT1","ot2":"OT2","ot3":"","rowver":0})");
    EXPECT_EQ(details[1]["maxot"], 240);
    EXPECT_EQ(details[1]["maxot1"], nullptr);
    EXPECT_EQ(details[1]["otstart1"], nullptr);
    // A time without a date goes on day zero, 1899-12-30, and is not shifted by the bias: 19:30
    // stays 19:30 despite the Z.
    EXPECT_EQ(details[1]["otstart2"], "1899-12-30T19:30:00.000Z");
    // The edited script fails its digest, so its MaxOT of 240 is not used and the detail still
    // goes out, with null.
    EXPECT_EQ(details[2]["maxot"], nullptr);
}

TEST_F(CloudAttendanceTest, YearProvidersAndYearLists)
{
    // One summary row for each year, so that a single year and year 0, which means all years, give
    // different counts.
    for (int year : { 2023, 2024 })
        Seed.Db->Execute(QStringLiteral("INSERT INTO TA_SUMMARY (AutoKey, CalKey, TransDate, Employee, TotalWork, RowVer) VALUES (?, 7, ?, 'E1', 480, 0)"),
            { year, TDateTime::EncodeDate(year, 6, 30) });
    Seed.Db->Execute(QStringLiteral("INSERT INTO TA_CALENDAR (AutoKey, CalDate, Employee, DayType, WorkStart, WorkEnd, RowVer) VALUES (1, ?, 'E1', 3, ?, ?, 0)"),
        { TDateTime::EncodeDate(2024, 3, 12), TDateTime::EncodeDateTime(2024, 3, 12, 9, 0, 0), TDateTime::EncodeDateTime(2024, 3, 12, 18, 0, 0) });
    EXPECT_EQ(TJSONProvider_TimeAttendanceSummary(2024).Get(Seed.Db).size(), 1u);
    EXPECT_EQ(TJSONProvider_TimeAttendanceSummary(0).Get(Seed.Db).size(), 2u);
    EXPECT_EQ(TJSONProvider_TimeAttendanceLocation(0).Get(Seed.Db).size(), 0u);
    const auto calendar = TJSONProvider_TimeAttendanceCalendar(2024).Get(Seed.Db);
    ASSERT_EQ(calendar.size(), 1u);
    EXPECT_EQ(TTJ::parse(calendar[0].toStdString())["workstart"], "2024-03-12T01:00:00.000Z");
    EXPECT_TRUE(TJSONProvider_TimeAttendanceCalendar(2023).Get(Seed.Db).empty());

    TCloud_TimeAttendanceSummary_Delete(At(), 42).Sync(Seed.Db, { 2023, 2024 });
    TCloud_TimeAttendanceCalendar_Delete(At(), 42).Sync(Seed.Db, {});
    const auto requests = StandIn.Requests();
    // Each Sync is expected to send one request, so the last two are the summary and the calendar
    // in call order. The years travel as plain comma-separated text, and an empty list as an empty
    // body.
    EXPECT_EQ(requests[requests.size() - 2].Body, "2023,2024");
    EXPECT_EQ(requests.back().Body, "");
    EXPECT_EQ(requests.back().Header("Content-Type"), "text/plain");
    EXPECT_EQ(StandIn.Log().back(), "DELETE /api/1/timeattendancecalendar/deletenotinyearlist");
}

TEST_F(CloudAttendanceTest, ClockPositionsComeBackAsTheyAre)
{
    // Both employees have a record at the same time, so one coordinate in the reply shows that the
    // choice was made by employee.
    Put(Record(1, "E1", "2024-01-02T00:30:15Z", "2024-01-02T00:30:45Z", 1));
    Put(Record(2, "E2", "2024-01-02T00:30:15Z", "2024-01-02T00:30:45Z", 1));
    QString reply;
    TCloud_TimeAttendanceCoordinates_Download(At(), 42).Sync(QStringLiteral("E1"), TDateTime::EncodeDate(2024, 1, 1), TDateTime::EncodeDate(2024, 1, 31), reply);
    const TTJ o = TTJ::parse(reply.toStdString());
    ASSERT_EQ(o["timeattendancecoordinates"].size(), 1u);
    EXPECT_EQ(o["timeattendancecoordinates"][0]["stateattr"], 1);
    // The employee is passed in a request header.
    EXPECT_EQ(StandIn.Requests().back().Header("employee"), "E1");
}

} // namespace
