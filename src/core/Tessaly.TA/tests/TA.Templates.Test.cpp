// The attendance templates the program ships: their index entries, and the
// rules they implement through the engine, on the examples that pin them
// down beside the verification suites'.

#include <gtest/gtest.h>

#include "Script.DBDataset.h"
#include "Script.Resource.h"
#include "Script.Scripter.h"
#include "TA.OTRule.h"
#include "TA.Rules.Testing.h"

using namespace TARulesTesting;

namespace {

// The field list is taken by value and moved into the dataset. The shared pointer lets a test go
// on reading the dataset after a script has filled it.
TScriptMemDatasetPtr NewDataset(std::vector<TScriptFieldDef> fields)
{
    return std::make_shared<TScriptMemDataset>(std::move(fields));
}

// Entries are compared by position, so a template that is added, moved or renamed in the index
// needs the same change in `expected`.
TEST(AttendanceTemplates, TheIndexDescribesTheSevenTemplates)
{
    // The variable names are compared as ordered lists. Their endings matter too: a name ending in
    // DS is bound to a dataset further down, any other to 0.
    const QStringList ot = {"AllowAdHoc", "MaxOT", "MaxOT1", "MaxOT2", "MaxOT3", "OTStart", "OTStart1", "OTStart2",
        "OTStart3", "OTDS", "OTTransDS", "TransDS"};
    const QStringList leave = {"LeaveDS", "TransDS", "OTDS", "aTotalLateIn", "aTotalEarlyOut", "aClockStatus",
        "aLocationStatus", "aWorkStart", "aWorkEnd", "aWorkDuration"};
    const QStringList reward = {"aDateFrom", "aDateTo", "aAL", "aEmployeeDS", "aSummaryDS", "aDetailDS", "aTransDS"};
    const struct {
        const char *Guid, *Kind, *Name, *Description;
        QStringList Variables;
    } expected[] = {
        {"{F3E4570F-E738-4686-886A-9B1F889E2393}", TAScriptKind::OTRule, "TA.OTRule.ClockTime.pas", "OT Code Rule By Clock Time", ot},
        {"{A9F34615-BC0B-4676-B4B6-C7F2E907C20D}", TAScriptKind::OTRule, "TA.OTRule.Tier.pas", "OT Code Rule By Tier", ot},
        {"{937106FF-A0BD-4904-92F7-1849AFB75447}", TAScriptKind::OTRule, "TA.OTRule.OTRateByFixedHrs.pas", "OT Code Rule Fixed Hours", ot},
        {"{1900FADE-CDF3-48EA-915F-5291BC5488A4}", TAScriptKind::LeaveRule, "TA.LeaveRule.FlexiLunchTime.pas", "Flexible Lunch Time", leave},
        {"{682D634C-7F76-492C-9FE4-316B4ACD3E2B}", TAScriptKind::LeaveRule, "TA.LeaveRule.FlexiWorkingHour.pas", "Flexi Working Hour", leave},
        {"{CA9AD227-7013-4081-87D5-9879D239D37A}", TAScriptKind::LeaveRule, "TA.LeaveRule.Traveller.pas",
            "Traveller - Set Late In, Early Out, Time Off to 0", leave},
        {"{1383812B-3E30-4178-80F2-F557084B96E3}", TAScriptKind::Reward, "Attendance.Reward.OT2H.Meal.pas",
            "Work OT >= 2 Hours Per Day, Meal Allowance Is Given.", reward},
    };
    // Pointers to the index's own entries rather than copies, because the FindByGuid check
    // compares addresses.
    std::vector<const TScriptTemplateInfo*> index;
    // Templates of other script types are passed over, so they may be added to the index without
    // touching this test.
    for (const auto& t : TScriptResource::Index())
        if (t.ScriptType.startsWith(QLatin1String("TA_")))
            index.push_back(&t);
    // This has to stop the test: the loop uses one subscript for both lists and would read past
    // the end of `expected` if the index were longer.
    ASSERT_EQ(index.size(), std::size(expected));
    for (size_t i = 0; i < index.size(); ++i) {
        const TScriptTemplateInfo& t = *index[i];
        SCOPED_TRACE(t.Name.toStdString());
        EXPECT_EQ(t.Guid.toStdString(), expected[i].Guid);
        EXPECT_EQ(t.ScriptType.toStdString(), expected[i].Kind);
        EXPECT_EQ(t.Name.toStdString(), expected[i].Name);
        EXPECT_EQ(t.Description.toStdString(), expected[i].Description);
        EXPECT_EQ(t.Variables, expected[i].Variables);
        EXPECT_TRUE(t.Imports.empty());
        EXPECT_EQ(TScriptResource::FindByGuid(t.Guid), &t);
        // Shipped, and a script the engine compiles.
        TScripter s;
        TScriptResource::Load(s, t.Name);
        // Every listed variable gets a value before the script runs. The order of the branches
        // counts: OTDS ends in DS as well, so the overtime rules' table of codes must be tried
        // before the general dataset case. A leave rule's OTDS falls through to plain attendance
        // rows.
        for (const QString& v : t.Variables)
            if (v == u"OTDS" && t.ScriptType == QLatin1String(TAScriptKind::OTRule))
                s.SetDataset(v, ScriptDatasetOf(OTCodes(OTSection("fixed-hours")))); // the codes' fields, no row
            else if (v.endsWith(QLatin1String("DS")))
                s.SetDataset(v, ScriptDatasetOf(AttendanceRows(v)));
            else
                s.SetVariable(v, 0);
        // A failure comes back as a result with its text, so it is recorded under the template's
        // name and the remaining templates are still tried.
        EXPECT_TRUE(s.Execute()) << s.ErrorText().toStdString();
    }
}

// ---- Overtime by fixed hours ----

TEST(AttendanceTemplates, FixedHoursPayTheDayAtOneRate)
{
    // The rate follows the day's total, not the single row. 20 + 9 = 29 minutes earn nothing, 20 +
    // 10 = 30 put DR20 on both rows, and 300 + 180 = 480 put HW30 on both.
    const TDateTime day = TDateTime::EncodeDate(2023, 9, 12);
    const struct {
        // A row is written as its kind, its from and to times and its minutes.
        std::vector<const char*> Pairs;
        std::vector<const char*> Codes;
    } cases[] = {
        {{"OT 09:00-09:20 20", "OT 10:00-10:09 9"}, {}},
        {{"OT 09:00-09:20 20", "OT 10:00-10:10 10"}, {"DR20", "DR20"}},
        {{"OT 09:00-14:00 300", "OT 15:00-18:00 180"}, {"HW30", "HW30"}},
    };
    // One loaded script serves the three cases. Each case binds new datasets, so no row is carried
    // over from the case before.
    TScripter s;
    TScriptResource::Load(s, QStringLiteral("TA.OTRule.OTRateByFixedHrs.pas"));
    for (const auto& c : cases) {
        const auto trans = AttendanceRows(QStringLiteral("OTTransDS"));
        for (const char* p : c.Pairs)
            AddAttendanceRow(trans, day, QString::fromLatin1(p));
        // The rule writes its rows here. The handle is kept so that they can be read once the
        // script has run.
        const auto result = AttendanceRows(QStringLiteral("TransDS"));
        // This table has no rows, so the expected codes cannot have been read from it.
        s.SetDataset(QStringLiteral("OTDS"), ScriptDatasetOf(AttendanceRows(QStringLiteral("OTDS"))));
        s.SetDataset(QStringLiteral("OTTransDS"), ScriptDatasetOf(trans));
        s.SetDataset(QStringLiteral("TransDS"), ScriptDatasetOf(result));
        s.Run();
        QStringList codes;
        for (result->First(); !result->Eof(); result->Next())
            codes << result->FieldByName(QStringLiteral("PICode"))->AsString();
        QStringList expected;
        for (const char* code : c.Codes)
            expected << QString::fromLatin1(code);
        // Comparing whole lists checks the number of rows and their order along with the codes.
        EXPECT_EQ(codes, expected) << c.Pairs.front();
    }
}

// ---- Leave rules ----

const TDateTime kLeaveDay = TDateTime::EncodeDate(2023, 5, 17);

// Each instance creates its own three datasets. The rules change AdjAllowable in LeaveDS in place
// and add rows to OTDS and TransDS. The members are handles, so a run passed by const reference
// can still be changed by the script.
struct TLeaveRun {
    IMemDataSetPtr LeaveDS = AttendanceRows(QStringLiteral("LeaveDS"));
    IMemDataSetPtr OTDS = AttendanceRows(QStringLiteral("OTDS"));
    IMemDataSetPtr TransDS = AttendanceRows(QStringLiteral("TransDS"));
};

// As the leave-rule runner: the three datasets, then the day's figures.
void RunLeaveRule(TScripter& s, const TLeaveRun& run, std::array<int, 4> figures, const char* start, const char* end, int duration)
{
    // All datasets and variables are bound again on each call, which lets one loaded scripter be
    // used for many runs without keeping anything from the last.
    s.SetDataset(QStringLiteral("LeaveDS"), ScriptDatasetOf(run.LeaveDS));
    s.SetDataset(QStringLiteral("OTDS"), ScriptDatasetOf(run.OTDS));
    s.SetDataset(QStringLiteral("TransDS"), ScriptDatasetOf(run.TransDS));
    // The figures come in a fixed order: late in, early out, clock status, location status.
    s.SetVariable(QStringLiteral("aTotalLateIn"), figures[0]);
    s.SetVariable(QStringLiteral("aTotalEarlyOut"), figures[1]);
    s.SetVariable(QStringLiteral("aClockStatus"), figures[2]);
    s.SetVariable(QStringLiteral("aLocationStatus"), figures[3]);
    s.SetVariable(QStringLiteral("aWorkStart"), ClockTime(kLeaveDay, QString::fromLatin1(start)));
    s.SetVariable(QStringLiteral("aWorkEnd"), ClockTime(kLeaveDay, QString::fromLatin1(end)));
    // The duration is passed on its own and is not worked out from start and end. 08:30 to 18:15
    // spans 585 minutes, yet the lunch cases pass 525.
    s.SetVariable(QStringLiteral("aWorkDuration"), duration);
    s.Run();
}

TEST(AttendanceTemplates, TravellerAndFlexibleLunchRules)
{
    TScripter traveller;
    TScriptResource::Load(traveller, QStringLiteral("TA.LeaveRule.Traveller.pas"));
    // The expected minutes stand in the order the rows are added below. Location status 4 clears
    // late in, early out and time off; with 3 or 1 the same rows keep their 15, 15 and 45.
    for (const auto& [location, expected] : {std::pair{4, std::vector<int>{0, 0, 0, 60}}, std::pair{3, std::vector<int>{15, 15, 45, 60}},
             std::pair{1, std::vector<int>{15, 15, 45, 60}}}) {
        TLeaveRun run;
        AddAttendanceRow(run.LeaveDS, kLeaveDay, QStringLiteral("LI 08:30-08:45 15"));
        AddAttendanceRow(run.LeaveDS, kLeaveDay, QStringLiteral("EO 18:00-18:15 15"));
        AddAttendanceRow(run.LeaveDS, kLeaveDay, QStringLiteral("TO 13:00-13:45 45"));
        AddAttendanceRow(run.LeaveDS, kLeaveDay, QStringLiteral("AB 08:30-09:30 60")); // absence still counts
        RunLeaveRule(traveller, run, {15, 15, 4, location}, "08:30", "18:15", 525);
        EXPECT_EQ(AdjAllowable(run.LeaveDS), expected) << location;
    }

    // Time off wholly inside 12:00-15:00 is relieved of an hour, never below 0.
    TScripter lunch;
    TScriptResource::Load(lunch, QStringLiteral("TA.LeaveRule.FlexiLunchTime.pas"));
    // The hour comes off the row's own minutes, not its span: 90 - 60 = 30, while 12:00-15:00 with
    // 60 minutes gives 0. That row also shows that both ends of the window belong to it. Starting
    // at 11:30 or ending at 15:15 loses the relief, and a late in is left alone even inside the
    // window.
    const std::pair<const char*, int> cases[] = {{"TO 12:30-14:00 90", 30}, {"TO 11:30-13:00 90", 90}, {"TO 14:00-15:15 75", 75},
        {"TO 12:00-12:45 45", 0}, {"TO 12:00-15:00 60", 0}, {"LI 12:00-12:45 45", 45}};
    for (const auto& [row, adjusted] : cases) {
        TLeaveRun run;
        AddAttendanceRow(run.LeaveDS, kLeaveDay, QString::fromLatin1(row));
        RunLeaveRule(lunch, run, {0, 0, 6, 2}, "08:30", "18:15", 525);
        EXPECT_EQ(AdjAllowable(run.LeaveDS), std::vector<int>{adjusted}) << row;
    }
    // Each time off inside the window gets the whole hour: there is no daily total.
    TLeaveRun two;
    // 90 - 60 = 30 and 60 - 60 = 0. If the two rows shared one hour, the second would keep its 60.
    AddAttendanceRow(two.LeaveDS, kLeaveDay, QStringLiteral("TO 12:00-13:30 90"));
    AddAttendanceRow(two.LeaveDS, kLeaveDay, QStringLiteral("TO 13:45-14:45 60"));
    RunLeaveRule(lunch, two, {0, 0, 6, 2}, "08:30", "18:15", 525);
    EXPECT_EQ(AdjAllowable(two.LeaveDS), (std::vector<int>{30, 0}));
    // Seven runs have gone through this scripter by now. Binding new datasets and variables must
    // not make it compile again.
    EXPECT_EQ(lunch.CompileCount(), 1);
}

TEST(AttendanceTemplates, FlexibleWorkingHoursOnAShorterSession)
{
    // A session of 540 minutes may be 60 minutes short of the 480 minimum.
    TScripter s;
    TScriptResource::Load(s, QStringLiteral("TA.LeaveRule.FlexiWorkingHour.pas"));

    TLeaveRun flexi;
    // Leaving 90 minutes early makes 450 of the 540 minutes, which is 30 below the minimum. Those
    // 30 are what the rule has to report.
    AddAttendanceRow(flexi.LeaveDS, kLeaveDay, QStringLiteral("EO 16:30-18:00 90"));
    RunLeaveRule(s, flexi, {0, 90, 4, 2}, "09:00", "18:00", 540);
    // The reads below need a current row, so the test stops here if there is none.
    ASSERT_EQ(flexi.TransDS->RecordCount(), 1);
    flexi.TransDS->First();
    EXPECT_EQ(flexi.TransDS->FieldByName(QStringLiteral("AdjAllowable"))->AsInteger(), 30);
    EXPECT_EQ(flexi.TransDS->FieldByName(QStringLiteral("Allowable"))->AsInteger(), 30);
    EXPECT_EQ(flexi.TransDS->FieldByName(QStringLiteral("TransType"))->AsInteger(), 7);
    EXPECT_EQ(flexi.TransDS->FieldByName(QStringLiteral("TransDate"))->AsDateTime(), kLeaveDay);
    // The row carries the session's full duration and not the minutes missing.
    EXPECT_EQ(flexi.TransDS->FieldByName(QStringLiteral("Duration"))->AsInteger(), 540);
    EXPECT_EQ(flexi.OTDS->RecordCount(), 0);

    // Minutes above 480 are split into rows of an hour, each listed with its Allowable and then
    // its AdjAllowable. 540 leaves 60, one row; 720 leaves 240, four rows, of which the last has
    // no code and is adjusted to 0.
    const struct {
        int Duration;
        std::vector<std::pair<const char*, std::pair<int, int>>> Overtime;
    } cases[] = {
        {540, {{"DR05", {60, 60}}}},
        {720, {{"DR05", {60, 60}}, {"DR10", {60, 60}}, {"DR20", {60, 60}}, {"", {60, 0}}}},
    };
    for (const auto& c : cases) {
        TLeaveRun run;
        // Time off of 0 minutes takes nothing away, so the whole duration counts.
        AddAttendanceRow(run.LeaveDS, kLeaveDay, QStringLiteral("TO 10:00-10:00 0"));
        // The clock times are the same for both cases; the duration alone makes the difference in
        // overtime.
        RunLeaveRule(s, run, {0, 0, 3, 2}, "07:00", "19:00", c.Duration);
        EXPECT_EQ(run.TransDS->RecordCount(), 0);
        // The loop below steps through OTDS once per expected entry, so the counts must agree
        // before it starts.
        ASSERT_EQ(run.OTDS->RecordCount(), int(c.Overtime.size())) << c.Duration;
        run.OTDS->First();
        for (const auto& [code, minutes] : c.Overtime) {
            EXPECT_EQ(run.OTDS->FieldByName(QStringLiteral("PICode"))->AsString(), QString::fromLatin1(code));
            EXPECT_EQ(run.OTDS->FieldByName(QStringLiteral("Allowable"))->AsInteger(), minutes.first);
            EXPECT_EQ(run.OTDS->FieldByName(QStringLiteral("AdjAllowable"))->AsInteger(), minutes.second);
            EXPECT_EQ(run.OTDS->FieldByName(QStringLiteral("TransType"))->AsInteger(), 1);
            run.OTDS->Next();
        }
    }
}

// ---- Attendance reward ----

TEST(AttendanceTemplates, TheMealRewardPaysDaysOfTwoHoursOvertime)
{
    // The four datasets are built by hand: employee, summary and detail are read by the script,
    // and trans starts empty to receive the rewards.
    auto employee = NewDataset({{QStringLiteral("Code"), TScriptFieldType::String, 20},
        {QStringLiteral("Nationality"), TScriptFieldType::String, 20}});
    employee->AppendRecord({QStringLiteral("E001"), QStringLiteral("MY")});
    auto summary = NewDataset({{QStringLiteral("TransDate"), TScriptFieldType::Date},
        {QStringLiteral("TotalWork"), TScriptFieldType::Integer}, {QStringLiteral("TotalOT"), TScriptFieldType::Integer},
        {QStringLiteral("TotalBreakTime"), TScriptFieldType::Integer}, {QStringLiteral("TotalLateIn"), TScriptFieldType::Integer},
        {QStringLiteral("TotalEarlyOut"), TScriptFieldType::Integer}, {QStringLiteral("ClockStatus"), TScriptFieldType::Integer},
        {QStringLiteral("DayType"), TScriptFieldType::Integer}});
    auto detail = NewDataset({{QStringLiteral("TransDate"), TScriptFieldType::Date},
        {QStringLiteral("In1"), TScriptFieldType::DateTime}, {QStringLiteral("Out1"), TScriptFieldType::DateTime},
        {QStringLiteral("ClaimableOT"), TScriptFieldType::Integer}, {QStringLiteral("Index"), TScriptFieldType::Integer}});
    auto trans = NewDataset({{QStringLiteral("TransDate"), TScriptFieldType::Date},
        {QStringLiteral("PostDate"), TScriptFieldType::Date}, {QStringLiteral("PIType"), TScriptFieldType::String, 2},
        {QStringLiteral("PICode"), TScriptFieldType::String, 20}, {QStringLiteral("Description"), TScriptFieldType::String, 100},
        {QStringLiteral("WorkUnit"), TScriptFieldType::Bcd, 0, 8}, {QStringLiteral("TimeInMinute"), TScriptFieldType::Integer},
        {QStringLiteral("Rate"), TScriptFieldType::Bcd, 0, 8}, {QStringLiteral("Amount"), TScriptFieldType::Currency}});
    // One figure per day from the 11th to the 17th. 119 on the 12th is a minute short, while 120
    // on the 14th and 300 on the 16th qualify.
    const int overtime[] = {0, 119, 45, 120, 0, 300, 0};
    for (int d = 0; d < 7; ++d) {
        const TDateTime day = TDateTime::EncodeDate(2023, 9, 11 + d);
        // Values are given in the order of the field list, so a field added there needs its value
        // in the same place here.
        summary->AppendRecord({day, 480, overtime[d], 60, 0, 0, 3, 3});
        detail->AppendRecord({day, ClockTime(day, QStringLiteral("08:00")), ClockTime(day, QStringLiteral("17:00")), overtime[d], 1});
    }
    // Links detail to summary on the date, which must be done before the script receives the two.
    detail->SetMasterLink(summary, QStringLiteral("TransDate"), QStringLiteral("TransDate"), QStringLiteral("Index"));

    TScripter s;
    TScriptResource::Load(s, QStringLiteral("Attendance.Reward.OT2H.Meal.pas"));
    // The script takes a date as a number of days, hence the conversion. The two bounds are the
    // first and last day filled above.
    s.SetVariable(QStringLiteral("aDateFrom"), TScriptValue::FromDouble(ScriptDateTimeToDays(TDateTime::EncodeDate(2023, 9, 11))));
    s.SetVariable(QStringLiteral("aDateTo"), TScriptValue::FromDouble(ScriptDateTimeToDays(TDateTime::EncodeDate(2023, 9, 17))));
    // This code comes back as the PICode of the rows written.
    s.SetVariable(QStringLiteral("aAL"), QStringLiteral("MEAL"));
    s.SetDataset(QStringLiteral("aEmployeeDS"), employee);
    s.SetDataset(QStringLiteral("aSummaryDS"), summary);
    s.SetDataset(QStringLiteral("aDetailDS"), detail);
    s.SetDataset(QStringLiteral("aTransDS"), trans);
    s.Run();

    ASSERT_EQ(trans->RecordCount(), 2);
    trans->First();
    // The rows are expected in date order, one for each qualifying day.
    for (int d : {14, 16}) {
        EXPECT_EQ(trans->FieldValue(QStringLiteral("TransDate")).AsDateTime(), TDateTime::EncodeDate(2023, 9, d));
        EXPECT_EQ(trans->FieldValue(QStringLiteral("PostDate")).AsDateTime(), TDateTime::EncodeDate(2023, 9, d));
        EXPECT_EQ(trans->FieldValue(QStringLiteral("PIType")).AsString(), QStringLiteral("AL"));
        EXPECT_EQ(trans->FieldValue(QStringLiteral("PICode")).AsString(), QStringLiteral("MEAL"));
        EXPECT_EQ(trans->FieldValue(QStringLiteral("Description")).AsString(), QStringLiteral("OT meal allowance"));
        // One unit at rate 20 on both days: 300 minutes of overtime earn no more than 120.
        EXPECT_EQ(trans->FieldValue(QStringLiteral("WorkUnit")).AsBcd(), TBcd(1));
        EXPECT_EQ(trans->FieldValue(QStringLiteral("Rate")).AsBcd(), TBcd(20));
        // The amount and the minutes are left null, which is not the same as 0.
        EXPECT_TRUE(trans->FieldValue(QStringLiteral("Amount")).IsNull());
        EXPECT_TRUE(trans->FieldValue(QStringLiteral("TimeInMinute")).IsNull());
        trans->Next();
    }
}

} // namespace
