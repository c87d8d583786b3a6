// The shipped leave rules through the leave-rule runner: flexible lunch,
// traveller and flexible working hours over one day's exceptions.

#include "TA.Script.h"
#include "TA.Rules.Testing.h"
#include "TA.Session.h"
#include "TA.TestCase.h"

using namespace TARulesTesting;

namespace {

// Feeds one day's rows to a leave-rule script and compares what the run leaves in the in-memory
// datasets. Scenario tables are registered during static initialisation. For a scenario, Check
// fills FLeaveDS and sometimes FOTDS, ProcessLeaveTrans runs the named script over the three
// datasets, and CheckLeaveResult and CheckOTResult compare the record under the cursor. Rows must
// go in before the run, and the cursor must be placed with First or Next before a comparison.
// Input rows and expected times share this date, so whole date-times can be compared.
const TDateTime kDay = TDateTime::EncodeDate(2023, 5, 17);

TDateTime At(const QString& hhmm)
{
    return ClockTime(kDay, hhmm);
}

// The day's exceptions ("LeaveDS"), its overtime ("OTDS") and the
// flexi-hours output ("TransDS"), all of one shape.
class TTest_TA_Leave : public ::testing::Test {
protected:
    // "LI 07:00-08:00 60": the row's type, times and minutes.
    void AddTrans(const IMemDataSetPtr& ds, const QString& row) { AddAttendanceRow(ds, kDay, row); }

    // Runs the rule with the day's figures and the work session's times.
    void ProcessLeaveTrans(const char* script, int totalLateIn, int totalEarlyOut, int clockStatus, int locationStatus,
        const char* workStart = "08:30", const char* workEnd = "18:15", int workDuration = 525)
    {
        // The default session spans 585 minutes, 08:30 to 18:15, but counts 525. workDuration is
        // not computed from the two times, so a caller that changes them must pass a matching
        // figure. The json text is not compared.
        QString json;
        // The flexi-hours output goes in before the overtime. All three datasets have the same
        // type, so swapping them would still compile.
        TTA_LeaveRule::Process(TATestCase::Company(), TATestCase::ScriptGuid(script), FLeaveDS, FTransDS, FOTDS, totalLateIn,
            totalEarlyOut, clockStatus, locationStatus, At(QString::fromLatin1(workStart)), At(QString::fromLatin1(workEnd)),
            workDuration, json);
    }

    // Reads the current record and moves nothing. The dataset is a parameter because both the
    // exceptions and the flexi-hours output are compared here. Duration is the row's full length,
    // while AdjAllowable holds the minutes left after the rule, so the two may differ.
    static void CheckLeaveResult(const IMemDataSetPtr& ds, const QString& start, const QString& end, int duration,
        int adjAllowable, int transType)
    {
        EXPECT_EQ(At(start), ds->FieldByName(QStringLiteral("StartTime"))->AsDateTime());
        EXPECT_EQ(At(end), ds->FieldByName(QStringLiteral("EndTime"))->AsDateTime());
        EXPECT_EQ(duration, ds->FieldByName(QStringLiteral("Duration"))->AsInteger());
        EXPECT_EQ(adjAllowable, ds->FieldByName(QStringLiteral("AdjAllowable"))->AsInteger());
        EXPECT_EQ(transType, ds->FieldByName(QStringLiteral("TransType"))->AsInteger());
        EXPECT_EQ(QString(), ds->FieldByName(QStringLiteral("Remark"))->AsString());
    }

    // Compares the current record of FOTDS. Allowable and AdjAllowable are separate expectations
    // because they can differ: the last overtime row of the flexible-hours Test12 has 15 and 0.
    void CheckOTResult(const QString& start, const QString& end, int duration, int allowable, int adjAllowable, const char* code)
    {
        EXPECT_EQ(At(start), FOTDS->FieldByName(QStringLiteral("StartTime"))->AsDateTime());
        EXPECT_EQ(At(end), FOTDS->FieldByName(QStringLiteral("EndTime"))->AsDateTime());
        EXPECT_EQ(duration, FOTDS->FieldByName(QStringLiteral("Duration"))->AsInteger());
        EXPECT_EQ(allowable, FOTDS->FieldByName(QStringLiteral("Allowable"))->AsInteger());
        EXPECT_EQ(adjAllowable, FOTDS->FieldByName(QStringLiteral("AdjAllowable"))->AsInteger());
        EXPECT_EQ(0, FOTDS->FieldByName(QStringLiteral("BreakTime"))->AsInteger());
        EXPECT_EQ(QString(), FOTDS->FieldByName(QStringLiteral("Remark"))->AsString());
        EXPECT_EQ(QString::fromLatin1(code), FOTDS->FieldByName(QStringLiteral("PICode"))->AsString());
    }

    IMemDataSetPtr FLeaveDS = AttendanceRows(QStringLiteral("LeaveDS"));
    IMemDataSetPtr FOTDS = AttendanceRows(QStringLiteral("OTDS"));
    IMemDataSetPtr FTransDS = AttendanceRows(QStringLiteral("TransDS"));
};

// ---- Flexible lunch: time off wholly inside 12:00-15:00 loses the hour ----

struct TLunchScenario {
    std::string Name;
    const char *Start, *End;
    int Minutes, Adjusted;
};

class TTest_TA_Leave_FlexiLunch : public TTest_TA_Leave {
public:
    void Check(const TLunchScenario& c);
};

void TTest_TA_Leave_FlexiLunch::Check(const TLunchScenario& c)
{
    // The two texts fill %1 and %2 in one call, then the number fills %3, giving for example "TO
    // 13:00-14:00 60".
    AddTrans(FLeaveDS, QStringLiteral("TO %1-%2 %3").arg(QLatin1String(c.Start), QLatin1String(c.End)).arg(c.Minutes));
    ProcessLeaveTrans("TA.LeaveRule.FlexiLunchTime.pas", 0, 0, 6, 2);
    FLeaveDS->First();
    CheckLeaveResult(FLeaveDS, c.Start, c.End, c.Minutes, c.Adjusted, 6);
}

// Test3 lies inside the window, so 120 - 60 leaves 60, and Test1 drops to 0. Test2 and Test4 end
// at 15:15, past the window, and keep their full minutes.
const TLunchScenario kTA_Leave_FlexiLunchCases[] = {
    {"Test1", "13:00", "14:00", 60, 0}, {"Test2", "14:45", "15:15", 30, 30},
    {"Test3", "13:00", "15:00", 120, 60}, {"Test4", "14:00", "15:15", 75, 75},
};
// Must stay below its table: objects in one source file are initialised from top to bottom, and
// the table has to be built before it is registered.
const bool kTA_Leave_FlexiLunchCasesRegistered [[maybe_unused]] =
    RegisterCases("ta", "TTest_TA_Leave_FlexiLunch", "Check", kTA_Leave_FlexiLunchCases, &TTest_TA_Leave_FlexiLunch::Check);

// ---- Traveller: late in, early out and time off do not count ----

struct TTravellerScenario {
    std::string Name;
    int LocationStatus;
    // In the order Check adds the rows: late in, early out, time off.
    int Adjusted[3];
};

class TTest_TA_Traveller : public TTest_TA_Leave {
public:
    void Check(const TTravellerScenario& c);
};

void TTest_TA_Traveller::Check(const TTravellerScenario& c)
{
    AddTrans(FLeaveDS, "LI 08:30-08:45 15");
    AddTrans(FLeaveDS, "EO 18:00-18:15 15");
    AddTrans(FLeaveDS, "TO 13:00-13:45 45");
    // The two totals repeat the minutes of the LI and EO rows; the 45 minutes of time off have no
    // total of their own.
    ProcessLeaveTrans("TA.LeaveRule.Traveller.pas", 15, 15, 4, c.LocationStatus);
    FLeaveDS->First();
    CheckLeaveResult(FLeaveDS, "08:30", "08:45", 15, c.Adjusted[0], 2);
    FLeaveDS->Next();
    CheckLeaveResult(FLeaveDS, "18:00", "18:15", 15, c.Adjusted[1], 3);
    FLeaveDS->Next();
    CheckLeaveResult(FLeaveDS, "13:00", "13:45", 45, c.Adjusted[2], 6);
}

// Only the location status differs: with 4 the minutes drop to 0, with 2 they stay whole.
const TTravellerScenario kTA_TravellerCases[] = {
    {"Test1", 4, {0, 0, 0}}, {"Test2", 2, {15, 15, 45}},
};
const bool kTA_TravellerCasesRegistered [[maybe_unused]] =
    RegisterCases("ta", "TTest_TA_Traveller", "Check", kTA_TravellerCases, &TTest_TA_Traveller::Check);

// ---- Flexible working hours: 480 minutes a day within a 720-minute session ----

struct TFlexiScenario {
    std::string Name;
    // Serves as both input and expectation, since Check parses the same texts again after the run.
    std::vector<const char*> Leave;
    const char* OvertimeBefore; // a row in "OTDS" before the run, or none
    // Late and Early are not derived from Leave, so they must be kept in step with its LI and EO
    // rows by hand.
    int Late, Early, Clock, Location;
    int Flexi; // adjusted minutes of the flexi-hours row; -1: none
    std::vector<std::pair<const char*, std::pair<int, int>>> Overtime; // code: allowable / adjusted
};

class TTest_TA_FlexiWorkingHour : public TTest_TA_Leave {
public:
    void Check(const TFlexiScenario& c);
};

void TTest_TA_FlexiWorkingHour::Check(const TFlexiScenario& c)
{
    for (const char* row : c.Leave)
        AddTrans(FLeaveDS, QString::fromLatin1(row));
    if (c.OvertimeBefore)
        AddTrans(FOTDS, QString::fromLatin1(c.OvertimeBefore));
    ProcessLeaveTrans("TA.LeaveRule.FlexiWorkingHour.pas", c.Late, c.Early, c.Clock, c.Location, "07:00", "19:00", 720);

    // The exceptions stay as they were.
    ASSERT_EQ(int(c.Leave.size()), FLeaveDS->RecordCount());
    FLeaveDS->First();
    for (const char* row : c.Leave) {
        // "LI 07:00-08:00 60" splits into type, time span and minutes. The minutes are expected as
        // both duration and adjusted value, since this rule must not reduce them.
        const QStringList p = QString::fromLatin1(row).split(u' ');
        const QStringList t = p[1].split(u'-');
        const int type = p[0] == u"LI" ? 2 : p[0] == u"EO" ? 3 : p[0] == u"AB" ? 4 : 6;
        CheckLeaveResult(FLeaveDS, t[0], t[1], p[2].toInt(), p[2].toInt(), type);
        FLeaveDS->Next();
    }
    // A failed ASSERT returns from Check, so a missing row is never read below.
    ASSERT_EQ(c.Flexi < 0 ? 0 : 1, FTransDS->RecordCount());
    if (c.Flexi >= 0) {
        FTransDS->First();
        CheckLeaveResult(FTransDS, "07:00", "19:00", 720, c.Flexi, 7);
    }
    ASSERT_EQ(int(c.Overtime.size()) + (c.OvertimeBefore ? 1 : 0), FOTDS->RecordCount());
    FOTDS->First();
    if (c.OvertimeBefore) {
        const QStringList t = QString::fromLatin1(c.OvertimeBefore).split(u' ')[1].split(u'-');
        // The 60 minutes are fixed here, so a row given in OvertimeBefore has to last an hour.
        CheckOTResult(t[0], t[1], 60, 60, 60, "");
        FOTDS->Next();
    }
    // Generated rows follow the stored one, in table order. They span the whole session, and only
    // the code and the two minute figures tell them apart.
    for (const auto& [code, minutes] : c.Overtime) {
        CheckOTResult("07:00", "19:00", 720, minutes.first, minutes.second, code);
        FOTDS->Next();
    }
}

// Expected figures come from 720 less the Leave minutes, held against 480. Test2 works 420, so the
// flexi row has 60. Test11 works 720 - 124 = 596, and the 116 over split into 60 and 56. Test12 is
// 195 over: three rows of 60, then 15 without a code, adjusted to 0. At exactly 480, as in Test1,
// no row is added.
const TFlexiScenario kTA_FlexiWorkingHourCases[] = {
    {"Test1", {"EO 15:00-19:00 240"}, nullptr, 0, 240, 4, 2, -1, {}},
    {"Test2", {"EO 14:00-19:00 300"}, nullptr, 0, 300, 4, 2, 60, {}},
    {"Test3", {"EO 18:00-19:00 60"}, nullptr, 0, 60, 4, 2, -1, {{"DR05", {60, 60}}, {"DR10", {60, 60}}, {"DR20", {60, 60}}}},
    {"Test4", {"LI 07:00-08:00 60", "EO 17:00-19:00 120"}, nullptr, 60, 120, 4, 2, -1, {{"DR05", {60, 60}}}},
    {"Test5", {"LI 07:00-08:00 60"}, "OT 19:00-20:00 60", 60, 0, 4, 2, -1,
        {{"DR05", {60, 60}}, {"DR10", {60, 60}}, {"DR20", {60, 60}}}},
    {"Test6", {"LI 07:00-08:00 60", "EO 18:00-19:00 60", "TO 09:00-09:30 30", "TO 13:00-14:00 60"}, nullptr, 60, 60, 4, 2,
        -1, {{"DR05", {30, 30}}}},
    {"Test7", {"LI 07:00-08:00 60", "TO 09:00-11:00 120", "TO 13:00-14:00 60"}, "OT 19:00-20:00 60", 60, 0, 4, 2, -1, {}},
    {"Test8", {"LI 07:00-09:00 120", "TO 09:00-11:00 120", "TO 13:00-15:00 120"}, "OT 19:00-20:00 60", 120, 0, 4, 2, 120, {}},
    {"Test9", {"AB 07:00-19:00 720"}, nullptr, 0, 0, 1, 1, 480, {}},
    {"Test10", {"EO 15:00-19:00 240"}, "OT 06:00-07:00 60", 0, 240, 4, 2, -1, {}},
    {"Test11", {"TO 11:46-11:47 1", "TO 11:51-11:53 2", "TO 13:20-15:21 121"}, nullptr, 0, 0, 6, 2, -1,
        {{"DR05", {60, 60}}, {"DR10", {56, 56}}}},
    {"Test12", {"EO 18:15-19:00 45"}, nullptr, 0, 45, 4, 2, -1,
        {{"DR05", {60, 60}}, {"DR10", {60, 60}}, {"DR20", {60, 60}}, {"", {15, 0}}}},
};
const bool kTA_FlexiWorkingHourCasesRegistered [[maybe_unused]] =
    RegisterCases("ta", "TTest_TA_FlexiWorkingHour", "Check", kTA_FlexiWorkingHourCases, &TTest_TA_FlexiWorkingHour::Check);

} // namespace
