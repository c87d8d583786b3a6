// The clock-log processor fed with prepared datasets: how one employee's
// clock pairs are set against a calendar of four days (2022-06-12 to
// 2022-06-15), and how the pairs of a day add up to its summary. No
// database: the processor runs without a connection.

#include <optional>

#include "App.Clock.h"
#include "TA.Cloud.h"
#include "TA.Rules.Testing.h"
#include "TA.TestCase.h"

using namespace TARulesTesting;

namespace {

// The one employee of the fixture. The same code has to stand in the clock pairs, the leave and
// the calendar map, where it is the key.
const QString kEmployee = QStringLiteral("00001");

// Decimal fields get precision 18 and scale 2, enough for half a day of leave as 0.5; other types
// get 0 for both. Size is given for the string fields and left at 0 elsewhere.
TFieldDef Def(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    d.Precision = type == TFieldType::Decimal ? 18 : 0;
    d.Scale = type == TFieldType::Decimal ? 2 : 0;
    return d;
}

// A day of June 2022. The calendar built in SetUp covers 12 to 15, so the scenarios keep to these
// numbers.
TDateTime Day(int day)
{
    return TDateTime::EncodeDate(2022, 6, day);
}

// "14:30" on the day, or "2022-06-16 02:30".
TDateTime Time(TDateTime day, const char* text)
{
    const QString t = QString::fromLatin1(text);
    // Longer than "hh:mm" means that the text carries its own date, and the day argument is
    // ignored: "2022-06-16 02:30" becomes "2022-06-16T02:30:00" before parsing. This is how a
    // night shift reaches into the next morning.
    if (t.size() > 5)
        return TDateTime::Parse(QString(t).replace(u' ', u'T') + QStringLiteral(":00"));
    return ClockTime(day, t);
}

// One clock pair as a test appends it; no clock-in or clock-out where its
// key is 0.
struct TPair {
    // The scenarios fill this struct by position, so the order of the members matters: { 1, 2,
    // "09:30", "14:00", nullptr, 0, 1 } sets IsTraveller and leaves LocationStatus at 0. In or Out
    // may be null where its key is 0, because AddPair then doesn't read it.
    int InKey, OutKey;
    const char* In;
    const char* Out;
    const char* ActualOut = nullptr; // when the recorded time differs from the adjusted one
    int LocationStatus = 0;
    int IsTraveller = 0;
};

// LeaveDay is decimal text, "1" for a whole day or "0.5" for a part of it, and Minutes is the time
// covered, such as 540 or 120. Without LeaveDay the minutes are ignored.
struct TLeaveApp {
    const char* LeaveDay = nullptr; // none when null
    int Minutes = 0;
};

// The shared fixture: the employee, the empty datasets and the calendar.
class TTestCase_LogProcessor : public ::testing::Test {
protected:
    // Runs before each test on a new fixture object, so no rows carry over between scenarios. It
    // leaves the clock pairs, the leave and the stored results empty; Check adds what its scenario
    // needs and then calls Prepare.
    void SetUp() override
    {
        FMaxDate = TAppClock::Now();
        FEmpDS = TMemDataSet::New(QStringLiteral("Employee"));
        FEmpDS->AddFields({ Def("Code", TFieldType::String, 30), Def("ResignDate", TFieldType::DateTime), Def("WorkOT", TFieldType::BigInt) });
        FEmpDS->Append();
        FEmpDS->SetValue(QStringLiteral("Code"), kEmployee);
        FEmpDS->SetValue(QStringLiteral("WorkOT"), TVariant());

        // One row per clock pair. The tests write the keys and the times, while WorkDuration,
        // DiffInTime and DiffOutTime stay empty until the processor computes them, which is what
        // the Test_NoOut scenario relies on.
        FMainDS = TMemDataSet::New(QStringLiteral("Main"));
        FMainDS->AddFields({ Def("Employee", TFieldType::String, 30), Def("AutoKey", TFieldType::BigInt), Def("CalKey", TFieldType::BigInt),
            Def("TransDate", TFieldType::Date), Def("InKey", TFieldType::BigInt), Def("OutKey", TFieldType::BigInt),
            Def("ExpectedInTime", TFieldType::DateTime), Def("ExpectedOutTime", TFieldType::DateTime), Def("Session", TFieldType::String, 20),
            Def("DayType", TFieldType::Integer), Def("SessionInNo", TFieldType::Integer), Def("SessionOutNo", TFieldType::Integer),
            Def("ActualInTime", TFieldType::DateTime), Def("ActualOutTime", TFieldType::DateTime), Def("AdjInTime", TFieldType::DateTime),
            Def("AdjOutTime", TFieldType::DateTime), Def("DiffInTime", TFieldType::Integer), Def("DiffOutTime", TFieldType::Integer),
            Def("WorkDuration", TFieldType::Integer), Def("BreakTime", TFieldType::Integer), Def("LocationStatus", TFieldType::Integer),
            Def("IsTraveller", TFieldType::Integer), Def("IsOT", TFieldType::Integer), Def("AttachmentsIn", TFieldType::Blob),
            Def("AttachmentsOut", TFieldType::Blob), Def("RemarkIn", TFieldType::String, 100), Def("RemarkOut", TFieldType::String, 100),
            Def("Status", TFieldType::Integer) });
        FMainSummaryDS = TMemDataSet::New(QStringLiteral("MainSummary"));
        FMainSummaryDS->AddFields({ Def("AutoKey", TFieldType::BigInt), Def("CalKey", TFieldType::BigInt), Def("TransDate", TFieldType::Date),
            Def("Employee", TFieldType::String, 30), Def("TotalWork", TFieldType::Integer), Def("TotalOT", TFieldType::Integer),
            Def("TotalBreakTime", TFieldType::Integer), Def("TotalLateIn", TFieldType::Integer), Def("TotalEarlyOut", TFieldType::Integer),
            Def("ClockStatus", TFieldType::SmallInt), Def("LocationStatus", TFieldType::SmallInt), Def("Status", TFieldType::Integer) });
        // One field list for both the overtime and the leave dataset, so a field added here
        // appears in both.
        const TFieldDefs trans { Def("AutoKey", TFieldType::BigInt), Def("Employee", TFieldType::String, 30), Def("TransDate", TFieldType::Date),
            Def("PostDate", TFieldType::Date), Def("DayType", TFieldType::Integer), Def("Session", TFieldType::String, 20),
            Def("OTPeriod", TFieldType::Integer), Def("CalKey", TFieldType::BigInt), Def("StartTime", TFieldType::DateTime),
            Def("EndTime", TFieldType::DateTime), Def("Duration", TFieldType::Integer), Def("Allowable", TFieldType::Integer),
            Def("AdjAllowable", TFieldType::Integer), Def("BreakTime", TFieldType::Integer), Def("IsOT", TFieldType::Integer),
            Def("TransType", TFieldType::Integer), Def("PIType", TFieldType::String, 2), Def("PICode", TFieldType::String, 20),
            Def("Remark", TFieldType::String, 100), Def("Script", TFieldType::Blob), Def("Status", TFieldType::Integer) };
        FOTDS = TMemDataSet::New(QStringLiteral("OT"));
        FOTDS->AddFields(trans);
        FLeaveDS = TMemDataSet::New(QStringLiteral("Leave"));
        FLeaveDS->AddFields(trans);

        // One row per calendar day. The buffers are in minutes: none on the 12th, 15 each way on
        // the 13th. The 15th is the night shift, whose end needs a full date because it falls on
        // the 16th.
        const struct {
            int day;
            const char* session;
            const char *start, *end;
            int lateIn;
            int earlyOut; // -2: not set
            bool logClock;
        } days[] = {
            { 12, "S01", "08:00", "18:00", 0, 0, true },
            { 13, "S02", "08:00", "18:00", 15, 15, true },
            { 14, "S03", "08:00", "18:00", -1, -2, false },
            { 15, "S04", "21:00", "2022-06-16 07:00", -1, -2, true },
        };
        std::vector<TCalendarDatePtr> calendar;
        int64_t key = 0;
        for (const auto& d : days) {
            const TDateTime date = Day(d.day);
            auto day = std::make_shared<TCalendarDate>(date, QString::fromLatin1(d.session), QString(), TADayType::WorkDay);
            // Keys run from 1 to 4 in the order of the table, so the 12th has key 1. The rows of
            // FCalendarDateDS below and the CalKey written by AddPair depend on this numbering.
            day->AutoKey = ++key;
            day->WorkStart = Time(date, d.start);
            day->WorkEnd = Time(date, d.end);
            // Minutes without the break: 08:00 to 18:00 is 600, less 60 for 13:00 to 14:00. The
            // night shift comes to the same 540, from 21:00 to 07:00 less the hour from 02:00.
            day->WorkDuration = 540;
            day->SetLateInBuffer(d.lateIn);
            // With -2 the setter is not called and the day keeps whatever default it has; -1 in
            // the late-in column is passed on as a value.
            if (d.earlyOut != -2)
                day->SetEarlyOutBuffer(d.earlyOut);
            if (d.logClock)
                day->SetLogClock(true);
            day->SetLogGPS(true);
            day->SetLogPhoto(true);
            // The two sessions must add up to the 540 minutes set above: 300 and 240 in either
            // branch. The gap between them is the break.
            if (d.day == 15) {
                day->AddSession(TSessionPair(Time(date, "21:00"), Time(date, "2022-06-16 02:00")));
                day->AddSession(TSessionPair(Time(date, "2022-06-16 03:00"), Time(date, "2022-06-16 07:00")));
            } else {
                day->AddSession(TSessionPair(Time(date, "08:00"), Time(date, "13:00")));
                day->AddSession(TSessionPair(Time(date, "14:00"), Time(date, "18:00")));
            }
            calendar.push_back(day);
        }
        FCalendarDates.insert(kEmployee, calendar);

        FCalendarDateDS = TMemDataSet::New(QStringLiteral("CalendarDate"));
        FCalendarDateDS->AddFields({ Def("AutoKey", TFieldType::BigInt), Def("Employee", TFieldType::String, 30),
            Def("TransDate", TFieldType::Date), Def("WorkDuration", TFieldType::Integer) });
        // The same four days as rows, with the keys and dates of the calendar objects: i = 0 gives
        // key 1 and the 12th, i = 3 gives key 4 and the 15th. A day added to one must be added to
        // the other.
        for (int i = 0; i < 4; ++i) {
            FCalendarDateDS->Append();
            FCalendarDateDS->SetValue(QStringLiteral("AutoKey"), i + 1);
            FCalendarDateDS->SetValue(QStringLiteral("Employee"), kEmployee);
            FCalendarDateDS->SetValue(QStringLiteral("TransDate"), Day(12 + i));
            FCalendarDateDS->SetValue(QStringLiteral("WorkDuration"), 540);
        }

        FLeaveAppDS = TMemDataSet::New(QStringLiteral("LeaveApp"));
        FLeaveAppDS->AddFields({ Def("Code", TFieldType::String, 30), Def("LeaveDate", TFieldType::Date), Def("LeaveDay", TFieldType::Decimal),
            Def("TimeInMinute", TFieldType::Decimal) });
        // The pairs and, below, the day totals of an earlier run. Both stay empty except in the
        // scenario with StoredMorning set.
        FLogPairDS = TMemDataSet::New(QStringLiteral("LogPair"));
        FLogPairDS->AddFields({ Def("AutoKey", TFieldType::BigInt), Def("CalKey", TFieldType::BigInt), Def("InKey", TFieldType::BigInt),
            Def("OutKey", TFieldType::BigInt), Def("TransDate", TFieldType::Date), Def("Employee", TFieldType::String, 30),
            Def("SessionInNo", TFieldType::Integer), Def("SessionOutNo", TFieldType::Integer), Def("DiffInTime", TFieldType::Integer),
            Def("DiffOutTime", TFieldType::Integer) });
        FSummaryDS = TMemDataSet::New(QStringLiteral("Summary"));
        FSummaryDS->AddFields({ Def("AutoKey", TFieldType::BigInt), Def("CalKey", TFieldType::BigInt), Def("Employee", TFieldType::String, 30),
            Def("TransDate", TFieldType::Date), Def("TotalWork", TFieldType::Integer), Def("TotalOT", TFieldType::Integer),
            Def("TotalBreakTime", TFieldType::Integer), Def("TotalLateIn", TFieldType::Integer), Def("TotalEarlyOut", TFieldType::Integer),
            Def("ClockStatus", TFieldType::Integer) });
    }

    // Appends one clock pair. The fixed CalKey of 1 belongs to the 12th, so withCalKey suits pairs
    // of that day; the summary scenarios that have pairs all use it.
    void AddPair(TDateTime day, const TPair& p, bool withCalKey)
    {
        FMainDS->Append();
        FMainDS->SetValue(QStringLiteral("Employee"), kEmployee);
        FMainDS->SetValue(QStringLiteral("TransDate"), day);
        if (withCalKey)
            FMainDS->SetValue(QStringLiteral("CalKey"), 1);
        // A key of 0 leaves the key and both times of that side empty, which is how a missing
        // clock-in or clock-out is expressed. It also keeps a null text away from Time.
        if (p.InKey) {
            FMainDS->SetValue(QStringLiteral("InKey"), int64_t(p.InKey));
            FMainDS->SetValue(QStringLiteral("ActualInTime"), Time(day, p.In));
            FMainDS->SetValue(QStringLiteral("AdjInTime"), Time(day, p.In));
        }
        if (p.OutKey) {
            FMainDS->SetValue(QStringLiteral("OutKey"), int64_t(p.OutKey));
            // The recorded time goes to ActualOutTime and the adjusted one to AdjOutTime; they are
            // equal unless ActualOut is given. With "12:50" and "13:00" the work is expected to
            // end at 12:50, the adjusted time.
            FMainDS->SetValue(QStringLiteral("ActualOutTime"), Time(day, p.ActualOut ? p.ActualOut : p.Out));
            FMainDS->SetValue(QStringLiteral("AdjOutTime"), Time(day, p.Out));
        }
        // Zero leaves the field empty instead of storing 0, and the same goes for LocationStatus.
        if (p.IsTraveller)
            FMainDS->SetValue(QStringLiteral("IsTraveller"), p.IsTraveller);
        if (p.LocationStatus)
            FMainDS->SetValue(QStringLiteral("LocationStatus"), p.LocationStatus);
    }

    void AddLeave(TDateTime day, const TLeaveApp& leave)
    {
        if (!leave.LeaveDay)
            return;
        FLeaveAppDS->Append();
        FLeaveAppDS->SetValue(QStringLiteral("Code"), kEmployee);
        FLeaveAppDS->SetValue(QStringLiteral("LeaveDate"), day);
        FLeaveAppDS->SetValue(QStringLiteral("LeaveDay"), TBcd::Parse(QString::fromLatin1(leave.LeaveDay)));
        FLeaveAppDS->SetValue(QStringLiteral("TimeInMinute"), TBcd(leave.Minutes));
    }

    // Hands the fixture's datasets and calendar to the processor, as they
    // are: the calendar is the processor's from now on.
    void Prepare(TTALog_Processor& p)
    {
        // Nine of the arguments are datasets of the same pointer type, so the compiler can't catch
        // two of them swapped. The calendar is moved out, so Prepare is to be called once per
        // test, after the last AddPair and AddLeave. The fixture keeps its dataset pointers and
        // can compare them with what the processor returns.
        p.PrepareTestCaseData(FMainDS, FMainSummaryDS, FOTDS, FLeaveDS, FLeaveAppDS, FEmpDS, FLogPairDS, FSummaryDS, FCalendarDateDS,
            std::move(FCalendarDates), TAppClock::Now());
    }

    // Not assigned anywhere in the fixture: the processor is built with the default value, that
    // is, with no connection.
    IDBConnectionPtr FConn;
    TDateTime FMaxDate;
    IMemDataSetPtr FEmpDS, FMainDS, FMainSummaryDS, FOTDS, FLeaveDS, FLeaveAppDS, FLogPairDS, FSummaryDS, FCalendarDateDS;
    TCalendarDates FCalendarDates;
};

// ---- The paired-log step ----

struct TMainResult {
    // Minutes. A negative difference is a late arrival or an early leave and a positive one the
    // reverse: in at 08:15 for 08:00 gives -15, out at 18:30 for 18:00 gives 30.
    int WorkDuration, DiffInTime, DiffOutTime;
};

// An expected leave row. In the scenarios TransType is 2 for a late arrival, 3 for an early leave,
// 4 for an absent day and 6 for time off. Duration is not simply End less Start: the absent day
// runs from 08:00 to 18:00 but counts 540, without the break.
struct TTransResult {
    const char *Start, *End;
    int Duration, TransType;
};

struct TPairedScenario {
    std::string Name;
    int Day;
    std::vector<TPair> Pairs;
    TLeaveApp Leave;
    std::vector<TMainResult> Main; // empty: the computed fields are expected empty
    // Compared in order from the first leave row. Rows beyond the list are not looked at, so an
    // empty list makes no claim; NoLeaveOnTheDay is the member that demands that there are none.
    std::vector<TTransResult> Trans;
    bool SortMain = false;
    bool NoLeaveOnTheDay = false;
};

class TTestCase_LogProcessor_ProcessPairedLog : public TTestCase_LogProcessor {
public:
    void Check(const TPairedScenario& c);
};

// Runs the paired-log step alone and compares its two outputs, the completed clock pairs and the
// leave rows. Pairs and leave go into the datasets before Prepare hands them over.
void TTestCase_LogProcessor_ProcessPairedLog::Check(const TPairedScenario& c)
{
    const TDateTime day = Day(c.Day);
    TTALog_Processor processor(FConn, day, false);
    for (const TPair& p : c.Pairs)
        AddPair(day, p, false);
    AddLeave(day, c.Leave);
    Prepare(processor);
    processor.ProcessPairedLog();
    const auto datasets = processor.GetDatasets();

    const IMemDataSetPtr& main = datasets[0];
    // Compares pointers: the processor must have worked in the fixture's own dataset and not in
    // another one. A failure ends the check here, since the comparisons below would read the wrong
    // rows.
    ASSERT_EQ(main, FMainDS);
    // Results are compared by position, so a scenario with several pairs asks for the order by
    // clock-in time to match its list.
    if (c.SortMain)
        main->Sort(QStringLiteral("TransDate;Employee;AdjInTime"));
    main->First();
    if (c.Main.empty()) {
        EXPECT_TRUE(main->FieldByName(QStringLiteral("WorkDuration"))->IsNull());
        EXPECT_TRUE(main->FieldByName(QStringLiteral("DiffInTime"))->IsNull());
        EXPECT_TRUE(main->FieldByName(QStringLiteral("DiffOutTime"))->IsNull());
    }
    for (const TMainResult& r : c.Main) {
        // Stops when the processor left fewer rows than expected, before a field is read past the
        // end. For an absent day no pair is added, yet a row of zeros is expected, so the
        // processor has to supply that row itself.
        ASSERT_FALSE(main->Eof());
        EXPECT_EQ(r.WorkDuration, main->FieldByName(QStringLiteral("WorkDuration"))->AsInteger());
        EXPECT_EQ(r.DiffInTime, main->FieldByName(QStringLiteral("DiffInTime"))->AsInteger());
        EXPECT_EQ(r.DiffOutTime, main->FieldByName(QStringLiteral("DiffOutTime"))->AsInteger());
        main->Next();
    }

    const IMemDataSetPtr& leave = datasets[3];
    ASSERT_EQ(leave, FLeaveDS);
    leave->First();
    for (const TTransResult& t : c.Trans) {
        ASSERT_FALSE(leave->Eof());
        EXPECT_EQ(day, leave->FieldByName(QStringLiteral("TransDate"))->AsDateTime());
        EXPECT_EQ(Time(day, t.Start), leave->FieldByName(QStringLiteral("StartTime"))->AsDateTime());
        EXPECT_EQ(Time(day, t.End), leave->FieldByName(QStringLiteral("EndTime"))->AsDateTime());
        EXPECT_EQ(t.Duration, leave->FieldByName(QStringLiteral("Duration"))->AsInteger());
        EXPECT_EQ(t.TransType, leave->FieldByName(QStringLiteral("TransType"))->AsInteger());
        leave->Next();
    }
    if (c.NoLeaveOnTheDay) {
        // The filter narrows the dataset to the day, so leave rows on other calendar days don't
        // count. It stays set, which does no harm as nothing reads the rows afterwards.
        leave->SetFilter(TMemFilter().Equal(QStringLiteral("TransDate"), day));
        EXPECT_EQ(0, leave->RecordCount());
    }
    // The datasets are returned by position: 0 the pairs, 1 the summary, 3 the leave. After this
    // step alone, positions 2 and 4 are expected to be null.
    EXPECT_EQ(nullptr, datasets[2]);
    EXPECT_EQ(nullptr, datasets[4]);
}

// Work stops at the session's end: 14:30 to 18:30 gives 210, with the last 30 in DiffOutTime. A
// single pair across the break counts it, so 08:00 to 18:00 gives 600 and not 540. On the 13th, a
// deviation of 10 minutes is within the buffer and becomes 0, but one of 30 counts in full, not
// less 15. Test_OvernightSession ends its work at 02:00, giving 300, and has 30 left over.
const TPairedScenario kLogProcessor_ProcessPairedLogCases[] = {
    { "Test_LateInEarlyOut", 12, { { 1, 2, "08:15", "12:55" } }, {}, { { 280, -15, -5 } },
        { { "08:00", "08:15", 15, 2 }, { "12:55", "13:00", 5, 3 } } },
    { "Test_LateInLateOut", 12, { { 1, 2, "14:30", "18:30" } }, {}, { { 210, -30, 30 } }, { { "14:00", "14:30", 30, 2 } } },
    { "Test_NoOut", 12, { { 1, 0, "14:30", nullptr } }, {}, {}, {} },
    { "Test_Absent", 12, {}, {}, { { 0, 0, 0 } }, { { "08:00", "18:00", 540, 4 } } },
    { "Test_LateInEarlyOutWithBuffer1", 13, { { 1, 2, "08:10", "12:50", "13:00" } }, {}, { { 280, 0, 0 } }, {} },
    { "Test_LateInEarlyOutWithBuffer2", 13, { { 1, 2, "08:30", "12:20", "13:00" } }, {}, { { 230, -30, -40 } },
        { { "08:00", "08:30", 30, 2 }, { "12:20", "13:00", 40, 3 } } },
    { "Test_SkipBreak", 12, { { 1, 2, "08:00", "18:00" } }, {}, { { 600, 0, 0 } }, {} },
    { "Test_SkipBreakWithEarlyOut", 12, { { 1, 2, "08:00", "17:50" } }, {}, { { 590, 0, -10 } }, {} },
    { "Test_MultiInOut", 12, { { 1, 2, "08:00", "09:10" }, { 3, 4, "09:20", "13:00" }, { 5, 6, "14:00", "18:00" } }, {},
        { { 70, 0, 0 }, { 220, 0, 0 }, { 240, 0, 0 } }, {}, true },
    { "Test_ClockAfterWork", 12, { { 1, 2, "19:00", "21:00" } }, {}, { { 0, 120, 0 } }, {} },
    { "Test_EarlyIn", 12, { { 1, 2, "07:30", "13:00" } }, {}, { { 300, 30, 0 } }, {} },
    { "Test_Traveler", 12, { { 1, 2, "09:30", "14:00", nullptr, 0, 1 } }, {}, { { 210, -90, 60 } }, {} },
    { "Test_OvernightSession", 15, { { 1, 2, "21:00", "2022-06-16 02:30" } }, {}, { { 300, 0, 30 } }, {} },
    { "Test_LeaveWholeDay", 12, {}, { "1", 540 }, { { 0, 0, 0 } }, {}, false, true },
    // The two hours of leave cover the late arrival: only the afternoon
    // not worked is left, as time off.
    { "Test_Leave", 12, { { 1, 2, "10:00", "13:00" } }, { "0.5", 120 }, { { 180, -120, 0 } }, { { "14:00", "18:00", 240, 6 } } },
};
// Check is declared in this class itself, so the member pointer already names the fixture to
// create and no template arguments are needed.
const bool kLogProcessor_ProcessPairedLogCasesRegistered [[maybe_unused]] =
    RegisterCases("ta", "TTestCase_LogProcessor_ProcessPairedLog", "Check", kLogProcessor_ProcessPairedLogCases,
        &TTestCase_LogProcessor_ProcessPairedLog::Check);

// ---- The daily summary ----

struct TSummaryResult {
    // Totals of the day in minutes. In the scenarios ClockStatus is 1 for absent, 2 for a missing
    // clock-out, 3 for complete, 4 for incomplete, 5 for leave of the whole day and 6 for time
    // off.
    int TotalWork, TotalOT, TotalLateIn, TotalEarlyOut, ClockStatus;
};

struct TSummaryScenario {
    std::string Name;
    int Day;
    std::vector<TPair> Pairs;
    TLeaveApp Leave = {};
    std::optional<TSummaryResult> Summary = std::nullopt; // none: only "LocationStatus" or a count is compared
    // Compared when Summary is none and a summary row is expected; otherwise its value has no
    // effect.
    int LocationStatus = 0;
    bool StoredMorning = false;
    bool NoSummaryOnTheDay = false;
    // When set, the first leave row is compared as well. It has no effect together with
    // NoSummaryOnTheDay, which ends the check earlier.
    std::optional<TTransResult> FirstLeave = std::nullopt;
    // Filters the leave to the day before taking the first row, and leaves its start and end out
    // of the comparison; the day, duration and type still count.
    bool LeaveOfTheDayOnly = false;
};

class TTestCase_LogProcessor_ProcessSummary : public TTestCase_LogProcessor {
public:
    void Check(const TSummaryScenario& c);
};

// Runs both steps on the same datasets, so a wrong total can come from either. Unlike the
// paired-log check, the pairs carry their calendar key.
void TTestCase_LogProcessor_ProcessSummary::Check(const TSummaryScenario& c)
{
    const TDateTime day = Day(c.Day);
    TTALog_Processor processor(FConn, day, false);
    if (c.StoredMorning) {
        // An earlier run processed the morning of the day.
        FLogPairDS->Append();
        // Keys 1 and 2 are the morning's clock-in and clock-out. The scenario itself adds the
        // afternoon with keys 3 and 4, so the two don't collide.
        FLogPairDS->SetValue(QStringLiteral("AutoKey"), 1);
        FLogPairDS->SetValue(QStringLiteral("CalKey"), 1);
        FLogPairDS->SetValue(QStringLiteral("InKey"), 1);
        FLogPairDS->SetValue(QStringLiteral("OutKey"), 2);
        FLogPairDS->SetValue(QStringLiteral("TransDate"), day);
        FLogPairDS->SetValue(QStringLiteral("Employee"), kEmployee);
        FLogPairDS->SetValue(QStringLiteral("SessionInNo"), 1);
        FSummaryDS->Append();
        // The totals of a morning from 07:45 to 12:50: 290 minutes of work from 08:00, 15 before
        // it as overtime and 10 missing at the end. The afternoon from 14:00 to 19:00 adds 240 and
        // 60, so the day must come to 530 and 75 with the early leave still 10.
        const std::pair<const char*, TVariant> stored[] = { { "AutoKey", 1 }, { "CalKey", 1 }, { "Employee", kEmployee },
            { "TransDate", day }, { "TotalWork", 290 }, { "TotalOT", 15 }, { "TotalLateIn", 0 }, { "TotalEarlyOut", 10 },
            { "ClockStatus", 4 } };
        for (const auto& [field, value] : stored)
            FSummaryDS->SetValue(QLatin1String(field), value);
    }
    for (const TPair& p : c.Pairs)
        AddPair(day, p, true);
    AddLeave(day, c.Leave);
    Prepare(processor);
    processor.ProcessPairedLog();
    processor.ProcessSummary();
    const auto datasets = processor.GetDatasets();

    const IMemDataSetPtr& summary = datasets[1];
    ASSERT_EQ(summary, FMainSummaryDS);
    // The scenario for the 14th, the day without SetLogClock, expects no summary row even though
    // nobody clocked in. The check returns here because what follows needs a row.
    if (c.NoSummaryOnTheDay) {
        summary->SetFilter(TMemFilter().Equal(QStringLiteral("TransDate"), day));
        EXPECT_EQ(0, summary->RecordCount());
        return;
    }
    summary->First();
    // Must hold before any field is read; ASSERT leaves the function where EXPECT would go on.
    ASSERT_FALSE(summary->Eof());
    if (c.Summary) {
        EXPECT_EQ(day, summary->FieldByName(QStringLiteral("TransDate"))->AsDateTime());
        EXPECT_EQ(c.Summary->TotalWork, summary->FieldByName(QStringLiteral("TotalWork"))->AsInteger());
        EXPECT_EQ(c.Summary->TotalOT, summary->FieldByName(QStringLiteral("TotalOT"))->AsInteger());
        EXPECT_EQ(c.Summary->TotalLateIn, summary->FieldByName(QStringLiteral("TotalLateIn"))->AsInteger());
        EXPECT_EQ(c.Summary->TotalEarlyOut, summary->FieldByName(QStringLiteral("TotalEarlyOut"))->AsInteger());
        EXPECT_EQ(c.Summary->ClockStatus, summary->FieldByName(QStringLiteral("ClockStatus"))->AsInteger());
    } else {
        EXPECT_EQ(c.LocationStatus, summary->FieldByName(QStringLiteral("LocationStatus"))->AsInteger());
    }
    if (c.FirstLeave) {
        const IMemDataSetPtr& leave = datasets[3];
        if (c.LeaveOfTheDayOnly)
            leave->SetFilter(TMemFilter().Equal(QStringLiteral("TransDate"), day));
        leave->First();
        ASSERT_FALSE(leave->Eof());
        EXPECT_EQ(day, leave->FieldByName(QStringLiteral("TransDate"))->AsDateTime());
        if (!c.LeaveOfTheDayOnly) {
            EXPECT_EQ(Time(day, c.FirstLeave->Start), leave->FieldByName(QStringLiteral("StartTime"))->AsDateTime());
            EXPECT_EQ(Time(day, c.FirstLeave->End), leave->FieldByName(QStringLiteral("EndTime"))->AsDateTime());
        }
        EXPECT_EQ(c.FirstLeave->Duration, leave->FieldByName(QStringLiteral("Duration"))->AsInteger());
        EXPECT_EQ(c.FirstLeave->TransType, leave->FieldByName(QStringLiteral("TransType"))->AsInteger());
    }
}

// Builds a scenario on the 12th that leaves Summary empty, which makes Check compare
// LocationStatus and no totals.
TSummaryScenario Located(std::string name, std::vector<TPair> pairs, int status)
{
    TSummaryScenario s { std::move(name), 12, std::move(pairs) };
    s.LocationStatus = status;
    return s;
}

// Time within the sessions is work and time outside them overtime: 07:45 to 13:00 and 14:00 to
// 19:00 give 540 and 15 + 60 = 75. A pair without a clock-out adds nothing but sets status 2, even
// beside a complete pair. In Test_TimeOff the gap from 09:00 to 09:30 is lost, leaving 60 + 210 +
// 240 = 510. For the location, one pair with 3 decides the day; without a 3, a 1 outweighs any 2,
// and 2 remains when all pairs have it.
const TSummaryScenario kLogProcessor_ProcessSummaryCases[] = {
    { "Test_Absent1", 12, {}, {}, TSummaryResult { 0, 0, 0, 0, 1 } },
    { "Test_Absent2", 14, {}, {}, std::nullopt, 0, false, true },
    { "Test_Abnormal1", 12, { { 1, 0, "08:00", nullptr } }, {}, TSummaryResult { 0, 0, 0, 0, 2 } },
    { "Test_Abnormal2", 12, { { 1, 0, "08:00", nullptr }, { 2, 3, "14:00", "18:45" } }, {},
        TSummaryResult { 240, 45, 0, 0, 2 } },
    { "Test_Normal", 12, { { 1, 2, "07:45", "13:00" }, { 3, 4, "14:00", "19:00" } }, {}, TSummaryResult { 540, 75, 0, 0, 3 } },
    { "Test_Incomplete", 12, { { 1, 2, "07:45", "13:00" }, { 3, 4, "14:00", "17:00" } }, {},
        TSummaryResult { 480, 15, 0, 60, 4 }, 0, false, false, TTransResult { "17:00", "18:00", 60, 3 } },
    { "Test_TimeOff", 12,
        { { 1, 2, "08:00", "09:00" }, { 3, 4, "09:30", "13:00", "2022-06-13 00:00" }, { 5, 6, "14:00", "18:00" } }, {},
        TSummaryResult { 510, 0, 0, 0, 6 }, 0, false, false, TTransResult { "09:00", "09:30", 30, 6 }, true },
    { "Test_LeaveWholeDay", 12, {}, { "1", 540 }, TSummaryResult { 0, 0, 0, 0, 5 } },
    { "Test_Leave", 12, { { 1, 2, "10:00", "13:00" }, { 3, 4, "14:00", "18:00" } }, { "0.5", 120 },
        TSummaryResult { 420, 0, 120, 0, 3 } },
    { "Test_SyncHalfway", 12, { { 3, 4, "14:00", "19:00" } }, {}, TSummaryResult { 530, 75, 0, 10, 4 }, 0, true },
    Located("Test_LS_NotInOffice1", { { 1, 2, "07:45", "13:00", nullptr, 3 }, { 3, 4, "14:00", "19:00", nullptr, 2 } }, 3),
    Located("Test_LS_NotInOffice2",
        { { 1, 2, "07:45", "09:00", nullptr, 3 }, { 3, 4, "09:15", "13:00", nullptr, 1 }, { 3, 4, "14:00", "19:00", nullptr, 2 } }, 3),
    Located("Test_LS_Offline",
        { { 1, 2, "07:45", "09:00", nullptr, 2 }, { 3, 4, "09:15", "13:00", nullptr, 1 }, { 3, 4, "14:00", "19:00", nullptr, 2 } }, 1),
    Located("Test_LS_Normal", { { 1, 2, "07:45", "13:00", nullptr, 2 }, { 3, 4, "14:00", "19:00", nullptr, 2 } }, 2),
};
const bool kLogProcessor_ProcessSummaryCasesRegistered [[maybe_unused]] =
    RegisterCases("ta", "TTestCase_LogProcessor_ProcessSummary", "Check", kLogProcessor_ProcessSummaryCases,
        &TTestCase_LogProcessor_ProcessSummary::Check);

} // namespace
