// The attendance summary over a week of clock data that the clock-log
// processor wrote: the days the clock-status flags choose, each day's lines
// and clock-status text, and the period's totals per employee.

#include "TA.DP.Fixture.h"

#include "TA.Summary.Lines.h"

namespace {

const char* const kShare = "https://files.example.com/s/Ab12";

class AttendanceSummary : public TAReportTest {
protected:
    static QString LongRuleName()
    {
        return QStringLiteral("Company rule for late arrivals of the branch staff, agreed with the union in 2023 and kept until further "
                              "notice from HR");
    }

    static void SetUpTestSuite()
    {
        TAReportTest::SetUpTestSuite();
        auto hr = Hr();
        hr.Employee({ .Code = "E1", .Branch = "HQ" });
        hr.Employee({ .Code = "E2", .Branch = "HQ" });
        hr.Employee({ .Code = "E3", .Branch = "KL" });
        Seed().Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET URL_Quarvel = ?"), { QString::fromLatin1(kShare) });
        auto& ta = Ta();
        ta.Session("S1", 9, 0, 540);
        ta.Session("S2", 9, 0, 540, { { 180, 60 } });
        ta.Session("SR", 9, 0, 540, {}, ta.Script(LongRuleName(), QStringLiteral("begin end.")));

        // E1: one session a day.
        ta.Weeks("E1", D(2024, 3, 4), D(2024, 3, 10), "S1");
        ta.LeaveDay("E1", D(2024, 3, 4), "AL", "Half day", "0.5");
        ta.ClockIn("E1", { TAAt(D(2024, 3, 4), "08:58"), TAAt(D(2024, 3, 4), "09:00") });
        ta.ClockOut("E1", { TAAt(D(2024, 3, 4), "18:02"), TAAt(D(2024, 3, 4), "18:00") });
        ta.Pair("E1", D(2024, 3, 5), "09:00", "12:00");
        ta.Pair("E1", D(2024, 3, 5), "12:45", "18:00");
        ta.Pair("E1", D(2024, 3, 6), "09:20", "18:00");
        ta.Pair("E1", D(2024, 3, 7), "09:00", "17:30");
        ta.OvertimePair("E1", D(2024, 3, 9), "10:00", "12:30", 30); // Saturday, a rest day

        // E2: two sessions a day; overtime decided differently each day; a
        // weekend of public holidays.
        ta.Weeks("E2", D(2024, 3, 4), D(2024, 3, 8), "S2");
        ta.Day("E2", D(2024, 3, 9), 2);
        ta.Day("E2", D(2024, 3, 10), 2);
        ta.Pair("E2", D(2024, 3, 4), "09:00", "12:00");
        ta.Pair("E2", D(2024, 3, 4), "13:00", "18:00");
        ta.Pair("E2", D(2024, 3, 5), "09:00", "12:00");
        ta.OvertimePair("E2", D(2024, 3, 6), "09:00", "19:30");
        ta.OvertimePair("E2", D(2024, 3, 7), "09:00", "19:00");
        ta.OvertimePair("E2", D(2024, 3, 8), "09:00", "20:00");
        ta.OvertimePair("E2", D(2024, 3, 9), "08:00", "12:00");

        // E3: a leave day, a day travelling with photos, a late day under
        // the company's own rule.
        ta.Weeks("E3", D(2024, 3, 4), D(2024, 3, 6), "SR");
        ta.LeaveDay("E3", D(2024, 3, 4), "AL", "Annual leave");
        ta.ClockIn("E3", { .At = TAAt(D(2024, 3, 5), "09:00"), .Traveller = true, .Remark = "Site visit", .Attachments = "gate.jpg\nteam photo.jpg" });
        ta.ClockOut("E3", { .At = TAAt(D(2024, 3, 5), "18:00"), .Traveller = true });
        ta.Pair("E3", D(2024, 3, 6), "09:30", "18:00");

        EXPECT_EQ(ta.Process(D(2024, 3, 4), D(2024, 3, 10)), 0);
        ta.AssignOvertime("E1", D(2024, 3, 9));
        ta.AssignOvertime("E2", D(2024, 3, 6));
        ta.AssignOvertime("E2", D(2024, 3, 8), "CC");
        ta.AssignOvertime("E2", D(2024, 3, 9));
    }

    static IDataProcessorPtr Summary(TParams more = {})
    {
        more.push_back({ "DateFrom", Date(D(2024, 3, 4)) });
        more.push_back({ "DateTo", Date(D(2024, 3, 10)) });
        return Run("TA.Summary.DP", more);
    }
    static TParams Flags(std::initializer_list<int> set)
    {
        auto list = TValueList::New();
        for (int i = 0; i < 7; ++i)
            list->Add(TValueBoolean::New(std::find(set.begin(), set.end(), i) != set.end()));
        return { { "SelectAll", TValueBoolean::New(false) }, { "ClockStatus", list } };
    }
    // "day employee" of each row of "Main".
    static QStringList Days(const IMemDataSetPtr& main)
    {
        QStringList out;
        for (main->First(); !main->Eof(); main->Next())
            out << QStringLiteral("%1 %2").arg(main->FieldByName("TransDate")->AsDate().Day()).arg(main->FieldByName("Employee")->AsString());
        return out;
    }
    // The lines of a day as "In1-Out1 | In2-Out2 | ... ; leave ; OT".
    static QStringList Lines(const IDataProcessorPtr& dp, const char* employee, int day)
    {
        const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
        if (!main->Locate("Employee;TransDate", { TVariant(employee), TVariant(D(2024, 3, day)) }))
            return { QStringLiteral("no day") };
        const IMemDataSetPtr detail = dp->GetDataItems().Get("Detail");
        QStringList out;
        for (detail->First(); !detail->Eof(); detail->Next()) {
            QStringList sessions;
            for (int s = 1; s <= 4; ++s) {
                const QString in = detail->FieldByName(QStringLiteral("In%1").arg(s))->AsString();
                const QString o = detail->FieldByName(QStringLiteral("Out%1").arg(s))->AsString();
                sessions << (in.isEmpty() && o.isEmpty() ? QStringLiteral(".") : in + u'-' + o);
            }
            QString line = sessions.join(QStringLiteral(" | "));
            if (!detail->FieldByName("Leave")->IsNull())
                line += QStringLiteral(" ; ") + detail->FieldByName("Leave")->AsString() + u' ' + detail->FieldByName("LeaveDesc")->AsString();
            if (!detail->FieldByName("InOT")->IsNull())
                line += QStringLiteral(" ; OT %1 %2").arg(TTASummaryDayLines::ClockText(detail->FieldByName("InOT")->AsDateTime()), detail->FieldByName("ClaimableOT")->AsString());
            out << line;
        }
        return out;
    }
    static QString Text(const IDataProcessorPtr& dp, const char* employee, int day)
    {
        const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
        if (!main->Locate("Employee;TransDate", { TVariant(employee), TVariant(D(2024, 3, day)) }))
            return QStringLiteral("no day");
        return main->FieldByName("ClockStatus")->AsString();
    }
};

// The clock-status flags choose the days of "Main"; with "SelectAll" every
// day of the chosen employees is there, in date and employee order.
TEST_F(AttendanceSummary, TheFlagsChooseTheDays)
{
    const struct {
        const char* Name;
        TParams Params;
        QStringList Days;
    } cases[] = {
        { "every day", {},
            { "4 E1", "4 E2", "4 E3", "5 E1", "5 E2", "5 E3", "6 E1", "6 E2", "6 E3", "7 E1", "7 E2", "8 E1", "8 E2", "9 E1", "9 E2" } },
        { "a branch", { { "Branch", Codes({ "KL" }) } }, { "4 E3", "5 E3", "6 E3" } },
        { "late in", Flags({ 0 }), { "6 E1", "6 E3" } },
        { "late in or early out", Flags({ 0, 1 }), { "6 E1", "6 E3", "7 E1" } },
        { "time off", Flags({ 2 }), { "5 E1", "5 E2" } },
        { "absent", Flags({ 3 }), { "8 E1" } },
        // Monday of E1 is on time, with half a day of leave applied for.
        { "leave", Flags({ 4 }), { "4 E1", "4 E3" } },
        { "traveller", Flags({ 5 }), { "5 E3" } },
        { "on time", Flags({ 6 }), { "4 E1", "4 E2", "5 E3", "6 E2", "7 E2", "8 E2", "9 E1", "9 E2" } },
        { "no flag", Flags({}), {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Days(Summary(c.Params)->GetDataItems().Get("Main")), c.Days) << c.Name;
}

// Each day's lines and text as the clock-log processor's pairs, overtime
// and leave make them.
TEST_F(AttendanceSummary, DayLinesAndClockStatusText)
{
    const auto dp = Summary();
    const struct {
        const char* Employee;
        int Day;
        QStringList Lines;
        QString Text;
    } cases[] = {
        // Clocked 08:58 and 18:02, adjusted to the session; the leave
        // applied for comes first.
        { "E1", 4, { ". | . | . | . ; AL Half day", "*9:00 AM-*6:00 PM | . | . | ." }, "Leave" },
        { "E1", 5, { "9:00 AM-12:00 PM | . | . | .", "12:45 PM (Time off 45)-6:00 PM | . | . | ." }, "Time off" },
        { "E1", 6, { "9:20 AM (Late in 20)-6:00 PM | . | . | ." }, "Late in" },
        { "E1", 7, { "9:00 AM-5:30 PM (Early out 30) | . | . | ." }, "Early out" },
        { "E1", 8, {}, "Absent" },
        // A rest day's work, outside every session: its clock times in the
        // first session's columns, on the line of its overtime.
        { "E1", 9, { "10:00 AM-12:30 PM | . | . | . ; OT 10:00 AM 120" }, "On time" },
        { "E2", 4, { "9:00 AM-12:00 PM | 1:00 PM-6:00 PM | . | ." }, "On time" },
        { "E2", 5, { "9:00 AM-12:00 PM | --- | . | ." }, "Time off" },
        // Posted overtime shares the line of the day's pair; overtime
        // nobody decided on and cancelled overtime have no line.
        { "E2", 6, { "9:00 AM- | -7:30 PM | . | . ; OT 6:00 PM 90" }, "On time" },
        { "E2", 7, { "9:00 AM- | -7:00 PM | . | ." }, "On time" },
        { "E2", 8, { "9:00 AM- | -8:00 PM | . | ." }, "On time" },
        { "E3", 4, { ". | . | . | . ; AL Annual leave" }, "Leave" },
        { "E3", 5, { "9:00 AM-6:00 PM | . | . | ." }, "Traveller" },
        { "E3", 6, { "9:30 AM (Late in 30)-6:00 PM | . | . | ." }, "Late in, " + LongRuleName() },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Lines(dp, c.Employee, c.Day), c.Lines) << c.Employee << " " << c.Day;
        EXPECT_EQ(Text(dp, c.Employee, c.Day), c.Text) << c.Employee << " " << c.Day;
    }
    // A text is never cut: the field is as wide as the longest.
    const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
    EXPECT_GE(main->FieldByName("ClockStatus")->Def().Size, 9 + LongRuleName().size());
    ASSERT_TRUE(main->Locate("Employee;TransDate", { TVariant("E1"), TVariant(D(2024, 3, 8)) }));
    EXPECT_EQ(main->FieldByName("ActualClockStatus")->AsInteger(), 1);

    // The traveller's photos are links into the company's shared folder,
    // each on a line; the remark is the clock-in's.
    ASSERT_EQ(Lines(dp, "E3", 5).size(), 1);
    const IMemDataSetPtr detail = dp->GetDataItems().Get("Detail");
    detail->First();
    EXPECT_EQ(detail->FieldByName("AttachmentsIn1")->AsString(),
        QString::fromLatin1(kShare) + "/download?path=%2F&files=gate.jpg\r\n" + QString::fromLatin1(kShare) + "/download?path=%2F&files=team%20photo.jpg\r\n");
    EXPECT_EQ(detail->FieldByName("AttachmentsOut1")->AsString(), QString());
    EXPECT_EQ(detail->FieldByName("RemarkIn1")->AsString(), "Site visit");
    EXPECT_EQ(detail->FieldByName("InTime1")->AsDateTime(), TAAt(D(2024, 3, 5), "09:00"));
}

// The period's totals per employee, computed by the database over the
// calendar, the summary days and the decided overtime.
TEST_F(AttendanceSummary, OverallTotals)
{
    const auto dp = Summary();
    const IMemDataSetPtr overall = dp->GetDataItems().Get("Overall");
    const char* const fields[] = { "ExpectedWorkDay", "ExpectedWorkDuration", "ExpectedRestDay", "ExpectedPublicHoliday", "ActualWorkDay", "TotalWork",
        "WorkDayOT", "TotalWorkDayOT", "TimeOff", "TotalTimeOff", "LateIn", "TotalLateIn", "EarlyOut", "TotalEarlyOut", "Absent", "Leave",
        "ActualRestDay", "RestDayOT", "TotalRestDayOT", "ActualPublicHoliday", "PublicHolidayOT", "TotalPublicHolidayOT" };
    const struct {
        const char* Employee;
        const char* Values;
    } cases[] = {
        // Time off on Tuesday (45), Wednesday (late, 20) and Thursday
        // (early, 30); Saturday's 120 minutes of overtime less its 30
        // minutes of break.
        { "E1", "5 2700 2 0 4 2065 0 0 3 95 1 20 1 30 1 0 1 1 90 0 0 0" },
        // Only Wednesday's overtime is posted; the holiday's counts apart.
        // A pair over the lunch hour is worked time.
        { "E2", "5 2400 0 2 5 2280 1 90 1 300 0 0 0 0 0 0 0 0 0 1 1 240" },
        { "E3", "3 1620 0 0 2 1050 0 0 1 30 1 30 0 0 0 1 0 0 0 0 0 0" },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(dp->GetDataItems().Get("Main")->Locate("Employee", { TVariant(c.Employee) })) << c.Employee;
        ASSERT_EQ(overall->RecordCount(), 1) << c.Employee;
        QStringList values;
        for (const char* f : fields)
            values << overall->FieldByName(QLatin1String(f))->AsString();
        EXPECT_EQ(values.join(u' '), QString::fromLatin1(c.Values)) << c.Employee;
    }
    EXPECT_EQ(dp->GetDataItems().Names(), (QStringList { "Main", "Detail", "Overall", "Employee", "Parameter", "Profile" }));
    const IMemDataSetPtr employee = dp->GetDataItems().Get("Employee");
    dp->GetDataItems().Get("Main")->Locate("Employee", { TVariant("E3") });
    EXPECT_EQ(Column(employee, "Branch"), "KL");
}

} // namespace

// With every day shown the totals are added up from the days read, else the
// database gathers them: both give the same fields and the same rows, over
// the week and over days where a sum has no value to add (early out on days
// whose minutes the clock left empty).
TEST_F(AttendanceSummary, TotalsOfTheDaysReadAreTheDatabasesTotals)
{
    const auto table = [](const IDataProcessorPtr& dp) {
        const IMemDataSetPtr overall = dp->GetDataItems().Get("Overall");
        QStringList defs, rows;
        for (const TFieldDef& d : overall->FieldDefs())
            defs << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(d.Name).arg(int(d.DataType)).arg(d.Size).arg(d.Precision).arg(d.Scale).arg(d.Required);
        // "Overall" follows the day of "Main": each employee's rows once.
        const IMemDataSetPtr main = dp->GetDataItems().Get("Main");
        QSet<QString> seen;
        for (main->First(); !main->Eof(); main->Next()) {
            if (seen.contains(main->FieldByName("Employee")->AsString()))
                continue;
            seen.insert(main->FieldByName("Employee")->AsString());
            for (overall->First(); !overall->Eof(); overall->Next()) {
                QStringList row;
                for (int f = 0; f < overall->FieldCount(); ++f)
                    row << (overall->Field(f)->IsNull() ? QStringLiteral("null") : overall->Field(f)->AsString());
                rows << row.join(u' ');
            }
        }
        rows.sort();
        return defs.join(u',') + u'\n' + rows.join(u'\n');
    };
    for (const auto& [from, to] : { std::pair { 4, 10 }, std::pair { 8, 9 }, std::pair { 9, 9 }, std::pair { 6, 7 } }) {
        SCOPED_TRACE(QStringLiteral("%1 to %2 March").arg(from).arg(to).toStdString());
        const TParams period { { "DateFrom", Date(D(2024, 3, from)) }, { "DateTo", Date(D(2024, 3, to)) } };
        TParams chosen = Flags({ 0, 1, 2, 3, 4, 5, 6 });
        chosen.insert(chosen.end(), period.begin(), period.end());
        const QString ofDays = table(Run("TA.Summary.DP", period)), ofDatabase = table(Run("TA.Summary.DP", chosen));
        EXPECT_EQ(ofDays.toStdString(), ofDatabase.toStdString());
        EXPECT_GE(ofDays.count(u'\n'), 2);
    }
}

// A choice of most of the company (two of three) has its employees' rows
// looked up as they are read, a choice of few joins them in the database:
// either way every dataset holds exactly the chosen employees' rows of the
// run over everyone, in the same order.
TEST_F(AttendanceSummary, AChoiceOfEmployeesKeepsTheirRowsOfTheWholeRun)
{
    const auto rows = [](const IDataProcessorPtr& dp, const char* name, const QStringList& employees) {
        const IMemDataSetPtr ds = dp->GetDataItems().Get(QLatin1String(name));
        ds->SetMasterLink(nullptr, QString(), QString());
        QStringList out;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            if (!employees.contains(ds->FieldByName("Employee")->AsString()))
                continue;
            QStringList row;
            for (int f = 0; f < ds->FieldCount(); ++f)
                if (ds->Field(f)->Def().Name != QLatin1String("Index")) // the line's number in its run
                    row << (ds->Field(f)->IsNull() ? QStringLiteral("null") : ds->Field(f)->AsString());
            out << row.join(u' ');
        }
        return out;
    };
    const auto everyone = Summary();
    for (const auto& [branch, employees] : { std::pair { "HQ", QStringList { "E1", "E2" } }, std::pair { "KL", QStringList { "E3" } } }) {
        SCOPED_TRACE(branch);
        const auto chosen = Summary({ { "Branch", Codes({ branch }) } });
        for (const char* name : { "Main", "Detail", "Overall" }) {
            SCOPED_TRACE(name);
            const QStringList all = rows(everyone, name, employees), theirs = rows(chosen, name, { "E1", "E2", "E3" });
            EXPECT_FALSE(theirs.isEmpty());
            EXPECT_EQ(theirs.join(u'\n').toStdString(), all.join(u'\n').toStdString());
        }
    }
}
