// The attendance review without its widgets, over a throwaway company: the
// merge of stored rows into the processor's datasets, the Log master and
// detail rows and the composed Clock Status, the filter, the OT colouring,
// the actions and their checks, the write-back of a recalculation, the pair
// editor's checks and write-back, and the attendance map's points and route.

#include <gtest/gtest.h>

#include "App.Clock.h"
#include "Cloud.Lookup.ClauseFactory.h"
#include "Cloud.TA.LogPair.Edit.h"
#include "Cloud.TA.Map.h"
#include "Cloud.TA.Review.h"
#include "Errors.h"
#include "Payroll.Cloud.Item.h"
#include "Payroll.Seed.h"
#include "Payroll.Cloud.TA.Record.h"
#include "ResourceString.h"
#include "TA.Cloud.h"

namespace {

// Both helpers fix the month to March 2024, so a test names a moment by day, hour and minute
// alone. The expected messages spell that month out, as in "Mar 2024" and "04/03/2024", so moving
// the helpers to another month breaks those strings.
TDateTime RvDay(int d) { return TDateTime::EncodeDate(2024, 3, d); }
TDateTime RvAt(int d, int h, int m, int s = 0) { return TDateTime::EncodeDateTime(2024, 3, d, h, m, s); }

// The fixture holds the five datasets a review works on: 0 the pairs, 1 the day summaries, 2
// overtime, 3 leave and 4 the downloaded clock records. A test fills Sets and the database first,
// then calls Load and Apply. The review keeps working on the same datasets, so tests read its
// write-backs straight from Sets.
class ReviewTest : public ::testing::Test {
protected:
    ReviewTest()
        : Clock(RvDay(20))
    {
        // One TEmployee is reused for both codes, so the two employees differ in code and name
        // alone. The UPDATE gives them the names "Person E1" and "Person E2", which the expected
        // notes and refusals quote.
        TPayrollSeed::TEmployee e;
        for (const char* code : { "E1", "E2" }) {
            e.Code = QString::fromLatin1(code);
            Seed.Employee(e);
            Seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = ?, Branch = 'HQ' WHERE Code = ?"), { QStringLiteral("Person %1").arg(e.Code), e.Code });
        }
        // The processor is never run here; it serves to build empty result datasets with the
        // fields a real run has. It is a local, so Sets must hold the datasets beyond its life.
        TTALog_Processor p(nullptr, RvDay(1), false);
        p.CreateResultDatasets();
        Sets = p.GetDatasets();
        // The fifth dataset is made by hand with the record's own field list, since the review and
        // the pair editor look clock records up by those field names.
        Sets[4] = TMemDataSet::New(QStringLiteral("Log"));
        Sets[4]->AddFields(TCloud_TimeAttendanceRecord::ClockRecordFields());
    }

    // A processed pair of the day; null times stay null.
    void Pair(const char* employee, int day, TDateTime in, TDateTime out, int diffIn = 0, int diffOut = 0, int breakTime = 0, int64_t calKey = 0)
    {
        const IMemDataSetPtr& ds = Sets[0];
        ds->Append();
        ds->SetValue(QStringLiteral("Employee"), QString::fromLatin1(employee));
        // Without a key given, the day decides it: day 4 gets 104. Tests that compare returned
        // calendar keys pass their own, such as 77, so that two pairs can share a calendar day.
        ds->SetValue(QStringLiteral("CalKey"), calKey ? calKey : int64_t(100 + day));
        ds->SetValue(QStringLiteral("TransDate"), RvDay(day));
        if (!in.IsNull()) {
            // A key is taken from the counter just when the time exists, so a complete pair uses
            // two keys and a half pair one. The first clock in of a test therefore has key 1,
            // which the pair editor's test counts on.
            ds->SetValue(QStringLiteral("InKey"), int64_t(NextKey++));
            ds->SetValue(QStringLiteral("ActualInTime"), in);
            ds->SetValue(QStringLiteral("AdjInTime"), in);
        }
        if (!out.IsNull()) {
            ds->SetValue(QStringLiteral("OutKey"), int64_t(NextKey++));
            ds->SetValue(QStringLiteral("ActualOutTime"), out);
            ds->SetValue(QStringLiteral("AdjOutTime"), out);
        }
        // The expected day is fixed at 09:00 to 18:00, and the differences below are stored as
        // passed, not worked out from the times. A caller must keep them in step: a clock in at
        // 09:15 goes with -15 (late is negative), a clock out at 18:20 with 20.
        ds->SetValue(QStringLiteral("ExpectedInTime"), RvAt(day, 9, 0));
        ds->SetValue(QStringLiteral("ExpectedOutTime"), RvAt(day, 18, 0));
        ds->SetValue(QStringLiteral("DiffInTime"), diffIn);
        ds->SetValue(QStringLiteral("DiffOutTime"), diffOut);
        ds->SetValue(QStringLiteral("BreakTime"), breakTime);
        // A break marks the pair as overtime. Tests that need a break on an unmarked pair have to
        // reset this field afterwards.
        ds->SetValue(QStringLiteral("IsOT"), breakTime ? 1 : 0);
        ds->SetValue(QStringLiteral("Status"), 1);
        // The cursor stays on the posted row, and several tests rely on it to change the pair they
        // just added. Another Pair call in between would send such a change to the wrong row.
        ds->Post();
    }
    void Summary(const char* employee, int day, int clockStatus, int lateIn = 0, int earlyOut = 0, int location = 2)
    {
        const IMemDataSetPtr& ds = Sets[1];
        ds->Append();
        ds->SetValue(QStringLiteral("Employee"), QString::fromLatin1(employee));
        ds->SetValue(QStringLiteral("TransDate"), RvDay(day));
        ds->SetValue(QStringLiteral("ClockStatus"), clockStatus);
        ds->SetValue(QStringLiteral("TotalLateIn"), lateIn);
        ds->SetValue(QStringLiteral("TotalEarlyOut"), earlyOut);
        // The fixed 70 minutes of overtime and 10 of break make every day with a summary show 60
        // minutes of overtime on the Log tab.
        ds->SetValue(QStringLiteral("TotalOT"), 70);
        ds->SetValue(QStringLiteral("TotalBreakTime"), 10);
        // The default location 2 is the one the filter test switches off through GPS[2]; a day
        // that must survive that filter needs another value or no summary.
        ds->SetValue(QStringLiteral("LocationStatus"), location);
        ds->Post();
    }
    // Overtime (set 2) or leave (set 3) of the day.
    void Trans(int set, const char* employee, int day, int transType, TDateTime start, TDateTime end, int minutes, const char* piType = "",
        const char* piCode = "")
    {
        const IMemDataSetPtr& ds = Sets[size_t(set)];
        ds->Append();
        ds->SetValue(QStringLiteral("Employee"), QString::fromLatin1(employee));
        ds->SetValue(QStringLiteral("TransDate"), RvDay(day));
        ds->SetValue(QStringLiteral("CalKey"), int64_t(100 + day));
        // A null start or end is left unset, not written as a zero time, because leave rows are
        // matched by whether their times are equal, and two empty starts count as equal.
        if (!start.IsNull())
            ds->SetValue(QStringLiteral("StartTime"), start);
        if (!end.IsNull())
            ds->SetValue(QStringLiteral("EndTime"), end);
        // The three minute fields start equal. AdjAllowable is the one a reviewer changes and the
        // one the notes and tests add up.
        ds->SetValue(QStringLiteral("Duration"), minutes);
        ds->SetValue(QStringLiteral("Allowable"), minutes);
        ds->SetValue(QStringLiteral("AdjAllowable"), minutes);
        ds->SetValue(QStringLiteral("TransType"), transType);
        ds->SetValue(QStringLiteral("PIType"), QString::fromLatin1(piType));
        ds->SetValue(QStringLiteral("PICode"), QString::fromLatin1(piCode));
        ds->SetValue(QStringLiteral("Status"), 1);
        ds->Post();
    }
    // Adds one attendance calendar day of day type 3 and session S1 and returns its key, for
    // stored rows to refer to. It doesn't look for an existing day, so two calls for the same
    // employee and day give two rows with different keys.
    int64_t Calendar(const char* employee, int day)
    {
        const int64_t key = Seed.Db->NextValue(QStringLiteral("TA_CALENDAR"));
        Seed.Db->Execute(QStringLiteral("INSERT INTO TA_CALENDAR (AutoKey, CalDate, Employee, DayType, Session) VALUES (?, ?, ?, 3, 'S1')"),
            { TVariant(key), RvDay(day), QString::fromLatin1(employee) });
        return key;
    }
    // Stores a transaction as an earlier save would have left it and returns its key, which
    // PendingItem takes as its source. Each call makes a calendar day of its own, so rows of one
    // date have different CalKeys and can be matched to the run's rows by employee and date, not
    // by that key.
    int64_t StoredTrans(const char* employee, int day, int transType, TDateTime start, TDateTime end, int adjAllowable, const char* piType = "")
    {
        const int64_t key = Seed.Db->NextValue(QStringLiteral("TA_TRANS"));
        // Duration and Allowable stay at 30 whatever the times say; adjAllowable is what counts
        // for loading. A row with 0 there has nothing to claim and isn't brought into the review.
        Seed.Db->Execute(QStringLiteral("INSERT INTO TA_TRANS (AutoKey, CalKey, TransDate, PostDate, Employee, StartTime, EndTime, Duration, Allowable, "
                                        "AdjAllowable, BreakTime, IsOT, TransType, PIType, PICode) VALUES (?, ?, ?, ?, ?, ?, ?, 30, 30, ?, 0, 0, ?, ?, '')"),
            { TVariant(key), TVariant(Calendar(employee, day)), RvDay(day), RvDay(day), QString::fromLatin1(employee),
                start.IsNull() ? TVariant() : TVariant(start), end.IsNull() ? TVariant() : TVariant(end), adjAllowable, transType,
                QString::fromLatin1(piType) });
        return key;
    }
    // The pending overtime item a stored overtime row made; paid: a pay
    // run's line holds it.
    void PendingItem(const char* employee, int day, int64_t source, int minutes, bool paid)
    {
        const int64_t item = Seed.Db->NextValue(QStringLiteral("PT_OT"));
        // SourceKey ties the item to the TA_TRANS row it came from. That link is how a stored
        // overtime row is known to have been given to payroll.
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_OT (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, TimeInMinute, "
                                        "SourceKey) VALUES (?, ?, ?, ?, ?, '', '', '', 'OTH', ?, ?)"),
            { TVariant(item), RvDay(day), RvDay(day), RvDay(day), QString::fromLatin1(employee), minutes, TVariant(source) });
        // The pay line points at the item by TransKey and at pay run 9 by a fixed key. A test that
        // passes paid must insert PT_PROCESS row 9 itself, or the note has no month to name.
        if (paid)
            Seed.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) "
                                            "VALUES (?, 9, ?, 'OT', ?, '', '', '', 30)"),
                { TVariant(Seed.Db->NextValue(QStringLiteral("PT_TRANS"))), TVariant(item), QString::fromLatin1(employee) });
    }
    // A month-end pay run of March holding the employee.
    void CloseMarch(const char* employee)
    {
        const int64_t pr = Seed.Db->NextValue(QStringLiteral("PT_PROCESS"));
        // IsMonthEnd is 1 and the run covers the whole month, 1 to 31 March. A post date in April
        // is still open for the same employee.
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, PayYear, PayMonth, ProcDate, DateFrom, DateTo, IsMonthEnd, RowVer) "
                                        "VALUES (?, 2024, 3, ?, ?, ?, 1, 1)"),
            { TVariant(pr), RvDay(31), RvDay(1), RvDay(31) });
        // The run closes the month for the employees listed in PT_INFO. After CloseMarch("E2") the
        // days of E1 can still be edited, which the tests use as the counter-example.
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_INFO (AutoKey, PRKey, Employee, PaymentMethod, PayType, RowVer) VALUES (?, ?, ?, '----', 1, 1)"),
            { TVariant(Seed.Db->NextValue(QStringLiteral("PT_INFO"))), TVariant(pr), QString::fromLatin1(employee) });
    }

    // Loads the 1st to the 19th, the last full day before the fixed clock of the 20th, and applies
    // a filter of the whole month with its other conditions at their defaults. Sets and the
    // database must be filled before the call, since rows added later aren't in the review's
    // master and detail rows.
    TTimeAttendanceReview LoadedReview()
    {
        TTimeAttendanceReview r(Seed.Db);
        r.Load(Sets, RvDay(1), RvDay(19));
        TTAReviewFilter f;
        f.From = RvDay(1);
        f.To = RvDay(31);
        r.Apply(f);
        return r;
    }
    static int Count(const IMemDataSetPtr& ds) { return ds->RecordCount(); }

    // Members are built in the order declared and destroyed in reverse, so the clock override
    // stands before Seed is created and until after it is gone. Moving it below Seed would let the
    // seed run on the real date.
    TAppClockOverride Clock;
    TPayrollSeed Seed;
    std::array<IMemDataSetPtr, 5> Sets;
    int NextKey = 1;
};

// Each group of rows below covers one matching rule of Load, and the counts at the end add the
// groups up. A new row in any group therefore changes an expected count.
TEST_F(ReviewTest, LoadMergesStoredRowsByTheirKeysAndLeavesNoClockRecords)
{
    // A stored pair the processor holds already, and one it does not.
    const int64_t cal = Calendar("E1", 4);
    // Pairs 501 and 502 are identical but for their keys: 501 has clock records 601 and 701, 502
    // has 602 and 702. Whether a stored pair is already held can thus be decided by key alone, not
    // by its times.
    for (int64_t key : { 501, 502 })
        Seed.Db->Execute(QStringLiteral("INSERT INTO TA_LOG_PAIR (AutoKey, CalKey, TransDate, Employee, InKey, OutKey, ActualInTime, AdjInTime, "
                                        "ActualOutTime, AdjOutTime, DiffInTime, DiffOutTime) VALUES (?, ?, ?, 'E1', ?, ?, ?, ?, ?, ?, 0, 0)"),
            { TVariant(key), TVariant(cal), RvDay(4), TVariant(key + 100), TVariant(key + 200), RvAt(4, 9, 0), RvAt(4, 9, 0), RvAt(4, 18, 0),
                RvAt(4, 18, 0) });
    // A day stored as absent without records (10 April) that the run
    // evaluated again, its records come: the run's pair stands, neither the
    // stored row without records nor its absence.
    Seed.Db->Execute(QStringLiteral("INSERT INTO TA_LOG_PAIR (AutoKey, CalKey, TransDate, Employee) VALUES (503, ?, ?, 'E1')"),
        { TVariant(Calendar("E1", 10)), RvDay(10) });
    StoredTrans("E1", 10, TAClockLog::Absent, RvAt(10, 9, 0), {}, 480);
    Pair("E1", 10, RvAt(10, 9, 0), RvAt(10, 18, 0));
    Pair("E1", 4, RvAt(4, 9, 0), RvAt(4, 18, 0));
    // This goes to the pair added last, the one of the 4th. It makes the processor's pair the same
    // as stored pair 501, so Load must not add that one a second time.
    Sets[0]->SetValue(QStringLiteral("AutoKey"), int64_t(501));
    // Stored leave against what the processor made: an absence of the same
    // day is known whatever its times, a late in only by its start, an
    // early out only by its end.
    Trans(3, "E1", 5, TAClockLog::Absent, RvAt(5, 9, 0), {}, 480);
    Trans(3, "E1", 6, TAClockLog::LateIn, RvAt(6, 9, 0), {}, 10);
    Trans(3, "E1", 7, TAClockLog::EarlyOut, {}, RvAt(7, 17, 0), 10);
    StoredTrans("E1", 5, TAClockLog::Absent, RvAt(5, 10, 0), {}, 480);     // same day and type: held
    StoredTrans("E1", 6, TAClockLog::LateIn, RvAt(6, 9, 0), {}, 10);       // same start: held
    StoredTrans("E1", 6, TAClockLog::LateIn, RvAt(6, 13, 0), {}, 10);      // another start: added
    StoredTrans("E1", 7, TAClockLog::EarlyOut, {}, RvAt(7, 16, 0), 10);    // another end: added
    StoredTrans("E1", 8, TAClockLog::Leave, {}, {}, 480, "LV");           // an action chosen: not loaded
    StoredTrans("E1", 9, TAClockLog::TimeOff, RvAt(9, 14, 0), {}, 0);     // nothing claimable: not loaded
    // The run judged a day it found overtime on over all its pairs: its
    // rows stand for the day's stored ones; a day it left alone brings its
    // stored overtime.
    Trans(2, "E1", 4, TAClockLog::Overtime, RvAt(4, 18, 0), RvAt(4, 19, 0), 60);
    StoredTrans("E1", 4, TAClockLog::Overtime, RvAt(4, 18, 0), RvAt(4, 19, 0), 60);
    StoredTrans("E1", 7, TAClockLog::Overtime, RvAt(7, 18, 0), RvAt(7, 18, 30), 30);
    // A downloaded clock record is put in beforehand to show that Load empties this dataset; the
    // review starts without leftovers from the download.
    Sets[4]->Append();
    Sets[4]->SetValue(QStringLiteral("AutoKey"), int64_t(9));
    Sets[4]->Post();

    TTimeAttendanceReview r(Seed.Db);
    // Load answers the calendar keys of days with a missing clock in or out. All pairs that remain
    // after the merge are complete, so the answer is empty.
    const std::vector<int64_t> unpaired = r.Load(Sets, RvDay(1), RvDay(19));
    EXPECT_TRUE(unpaired.empty());
    // The run's two pairs, of the 10th and the 4th, plus stored pair 502. Pair 501 is held already
    // and 503 gives way to the run's pair of its day.
    EXPECT_EQ(Count(Sets[0]), 3);
    // The run's row of the 4th and the stored one of the 7th; the stored row of the 4th is not
    // added beside the run's.
    EXPECT_EQ(Count(Sets[2]), 2);
    // The run's three rows, plus the late in that starts at 13:00 and the early out that ends at
    // 16:00. The stored absence of the 10th is left out because the run found clock records for
    // that day.
    EXPECT_EQ(Count(Sets[3]), 5);
    EXPECT_EQ(Count(Sets[4]), 0);
    EXPECT_FALSE(Sets[0]->Locate(QStringLiteral("AutoKey"), { TVariant(int64_t(503)) }));
    EXPECT_EQ(r.Employees().value(QStringLiteral("E1")).Name, QStringLiteral("Person E1"));
    EXPECT_FALSE(r.Employees().contains(QStringLiteral("E2"))) << "only the employees that have pairs";
}

TEST_F(ReviewTest, LoadWithoutPairsReadsEveryEmployeeAndAnswersTheDaysOfUnpairedRecords)
{
    {
        // With no pairs there are no employees to narrow the read to, so the whole list comes
        // back. The block ends this review before the same datasets are loaded again below.
        TTimeAttendanceReview r(Seed.Db);
        r.Load(Sets, RvDay(1), RvDay(19));
        EXPECT_TRUE(r.Employees().contains(QStringLiteral("E1")));
        EXPECT_TRUE(r.Employees().contains(QStringLiteral("E2")));
    }
    // Day 77 has one pair without a clock out and one complete pair, day 78 lacks a clock in, and
    // day 79 is complete. Load must answer 77 and 78, each one time.
    Pair("E1", 4, RvAt(4, 9, 0), {}, 0, 0, 0, 77);
    Pair("E1", 4, RvAt(4, 13, 0), RvAt(4, 18, 0), 0, 0, 0, 77);
    Pair("E2", 5, {}, RvAt(5, 18, 0), 0, 0, 0, 78);
    Pair("E2", 6, RvAt(6, 9, 0), RvAt(6, 18, 0), 0, 0, 0, 79);
    TTimeAttendanceReview r(Seed.Db);
    EXPECT_EQ(r.Load(Sets, RvDay(1), RvDay(19)), (std::vector<int64_t> { 77, 78 }));
    // The calendar key picks the day, and the list then takes all of its pairs, the complete one
    // too, because a missing time is judged beside the day's other records. No Apply is needed
    // before this call.
    r.FillFilteredLogPairs({ 77 });
    EXPECT_EQ(Count(r.FilteredLogPairs()), 2) << "the whole employee-day";
}

// An in-tap waiting for its out on a day the attendance calendar lacks: the
// day is answered too, and the log lists its pairs (never an empty list of
// "0 errors").
TEST_F(ReviewTest, UnpairedRecordsOnADayWithoutACalendarDayAreListed)
{
    // Clears the calendar key of the pair added last, so it has to be called right after each
    // Pair; otherwise the default key of 108 would remain on that pair.
    const auto noDay = [&] {
        Sets[0]->Edit();
        Sets[0]->SetValue(QStringLiteral("CalKey"), TVariant());
        Sets[0]->Post();
    };
    // All three pairs end up with the same empty calendar key. The review must tell the days apart
    // by employee and date, or E2's complete day would be listed with E1's.
    Pair("E1", 8, RvAt(8, 9, 0), {});
    noDay();
    Pair("E1", 8, RvAt(8, 13, 0), RvAt(8, 18, 0));
    noDay();
    Pair("E2", 8, RvAt(8, 9, 0), RvAt(8, 18, 0));
    noDay();
    TTimeAttendanceReview r(Seed.Db);
    const std::vector<int64_t> unpaired = r.Load(Sets, RvDay(1), RvDay(19));
    // NoCalendarDay stands in the answer for all days without a key. An empty answer here would
    // tell the caller that nothing is unpaired.
    EXPECT_EQ(unpaired, std::vector<int64_t> { TCloud_TimeAttendanceRecord::NoCalendarDay });
    r.FillFilteredLogPairs(unpaired);
    EXPECT_EQ(Count(r.FilteredLogPairs()), 2) << "E1's day, not E2's";
}

TEST_F(ReviewTest, LogRowsAddUpAnEmployeeDaysPairs)
{
    // Four pairs over three days: two on the 4th that must share one master row, one without a
    // clock out on the 5th and one without a clock in on the 6th. The detail rows keep all four.
    Pair("E1", 4, RvAt(4, 9, 15), RvAt(4, 12, 0), -15, 0);
    Pair("E1", 4, RvAt(4, 13, 0), RvAt(4, 18, 20), 0, 20, 10);
    Pair("E1", 5, RvAt(5, 9, 0), {});
    Pair("E1", 6, {}, RvAt(6, 18, 0));
    // This and the next value go to the pair of the 6th, the last one added. The list has three
    // file names and two line breaks, so counting breaks alone would give 2 instead of 3.
    Sets[0]->SetValue(QStringLiteral("AttachmentsIn"), QByteArray("a.jpg\r\nb.jpg\r\nc.pdf"));
    Sets[0]->SetValue(QStringLiteral("IsTraveller"), 1);
    Summary("E1", 4, TAClockLog::StatusLateOrEarly, 15);
    const TTimeAttendanceReview r = LoadedReview();

    ASSERT_EQ(Count(r.LogMaster()), 3);
    ASSERT_EQ(Count(r.LogDetails()), 4);
    const IMemDataSetPtr& m = r.LogMaster();
    const IMemDataSetPtr& d = r.LogDetails();
    // CountsOfLogMaster reads the master row the cursor stands on, so the row has to be chosen
    // before each status check below.
    m->SetRecNo(0);
    EXPECT_EQ(m->FieldByName("LateInCount")->AsInteger(), 1);
    EXPECT_EQ(m->FieldByName("TotalOT")->AsInteger(), 60) << "the summary's overtime less its break";
    EXPECT_EQ(m->FieldByName("Name")->AsString(), QStringLiteral("Person E1"));
    EXPECT_EQ(TTimeAttendanceReview::ClockStatusText(r.CountsOfLogMaster()), QStringLiteral("Late in"));
    d->SetRecNo(0);
    EXPECT_EQ(d->FieldByName("LateIn")->AsInteger(), 15);
    d->SetRecNo(1);
    // The second pair ends at 18:20, 20 minutes after the expected end, and has a break of 10: 20
    // - 10 = 10.
    EXPECT_EQ(d->FieldByName("OT")->AsInteger(), 10) << "20 minutes past the end less the break";
    m->SetRecNo(1);
    EXPECT_EQ(TTimeAttendanceReview::ClockStatusText(r.CountsOfLogMaster()), QStringLiteral("No clock out"));
    m->SetRecNo(2);
    // The traveller mark of a pair is added to the day's status; it doesn't replace the missing
    // clock in.
    EXPECT_EQ(TTimeAttendanceReview::ClockStatusText(r.CountsOfLogMaster()), QStringLiteral("No clock in, Traveller"));
    d->SetRecNo(3);
    EXPECT_EQ(d->FieldByName("AttachmentsIn")->AsInteger(), 3);
    // The text holds one line break for each of the three addresses, where the stored list has two
    // breaks between its three names.
    EXPECT_EQ(d->FieldByName("AttachmentsURLIn")->AsString().count(QStringLiteral("\r\n")), 3);
}

// A day whose summary came without totals shows 0 minutes late and early,
// as every other day without any, never an empty cell beside a 0.
TEST_F(ReviewTest, TotalsTheSummaryLeavesOutAreZero)
{
    Pair("E1", 4, RvAt(4, 9, 0), RvAt(4, 18, 0));
    Pair("E1", 5, RvAt(5, 9, 0), RvAt(5, 18, 0));
    Summary("E1", 4, TAClockLog::StatusOnTime);
    // The 4th keeps its summary but loses two totals, while the 5th has no summary at all. Both
    // ways of having no value must end in the same zeros.
    Sets[1]->Edit();
    for (const char* total : { "TotalLateIn", "TotalEarlyOut" })
        Sets[1]->SetValue(QLatin1String(total), TVariant());
    Sets[1]->Post();
    const TTimeAttendanceReview r = LoadedReview();
    ASSERT_EQ(Count(r.LogMaster()), 2);
    for (int row = 0; row < 2; ++row) {
        r.LogMaster()->SetRecNo(row);
        for (const char* total : { "TotalLateIn", "TotalEarlyOut", "TotalOT" }) {
            EXPECT_FALSE(r.LogMaster()->FieldByName(QLatin1String(total))->IsNull()) << row << " " << total;
            // Comparing with a string_view compares the characters; two plain char pointers would
            // compare addresses. The one value that isn't zero is the overtime of row 0, whose
            // summary gives 70 - 10 = 60, while row 1 has no summary and shows 0.
            EXPECT_EQ(r.LogMaster()->FieldByName(QLatin1String(total))->AsInteger(), total == std::string_view("TotalOT") && row == 0 ? 60 : 0)
                << row << " " << total;
        }
    }
}

TEST(ReviewClockStatus, ComposedFromTheCountsInOrder)
{
    // The text names each count above zero in a fixed order and adds the number in brackets from 2
    // upwards, so a count of 1 gives "Late in" and 2 gives "Late in(2)". With every count at zero
    // the day reads "On time".
    struct Case {
        TTAClockCounts counts;
        const char* text;
    } cases[] = {
        { {}, "On time" },
        { { .LateIn = 1 }, "Late in" },
        { { .LateIn = 2, .EarlyOut = 1 }, "Late in(2), Early out" },
        { { .NoClockOut = 3, .Traveller = 1 }, "No clock out(3), Traveller" },
        { { .Absent = 1, .Leave = 1, .TimeOff = 2 }, "Absent, Leave, Time off(2)" },
        { { .LateIn = 1, .EarlyOut = 1, .NoClockIn = 1, .NoClockOut = 1, .Absent = 1, .Leave = 1, .Traveller = 1, .TimeOff = 1 },
            "Late in, Early out, No clock in, No clock out, Absent, Leave, Traveller, Time off" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TTimeAttendanceReview::ClockStatusText(c.counts), QString::fromLatin1(c.text));
}

TEST_F(ReviewTest, FilterByClockStatusGPSAndDate)
{
    Pair("E1", 4, RvAt(4, 9, 0), RvAt(4, 18, 0));
    Summary("E1", 4, TAClockLog::StatusOnTime);
    Pair("E1", 5, RvAt(5, 9, 0), RvAt(5, 18, 0)); // no summary
    Pair("E1", 6, RvAt(6, 9, 10), RvAt(6, 18, 0), -10);
    // The summary says on time while the minutes say 10 late. The filter must go by the minutes,
    // so this day stays when On Time is switched off. Its location 3 also keeps it when GPS[2] is
    // off.
    Summary("E1", 6, TAClockLog::StatusOnTime, 10, 0, 3);
    Pair("E2", 2, RvAt(2, 9, 0), RvAt(2, 18, 0)); // February's neighbour day, outside the dates below
    // The review is loaded once and filtered several times. Each Apply has to start from all
    // loaded rows and not from the rows the last filter left; otherwise the later cases, such as
    // the 4 without dates, would come out too small.
    TTimeAttendanceReview r(Seed.Db);
    r.Load(Sets, RvDay(1), RvDay(19));
    struct Case {
        // The counts follow from the four days. On Time off removes the 4th and leaves the 5th and
        // 6th. Outside off removes the 4th by its location 2. Without dates E2's 2 March joins the
        // three of E1. The condition on E2 gives 0, as its one day lies before the 3rd.
        const char* name;
        std::function<void(TTAReviewFilter&)> set;
        int masters;
    } cases[] = {
        { "every day of the dates", [](TTAReviewFilter&) {}, 3 },
        { "On Time off: the on-time day goes, the late one and the one without summary stay",
            [](TTAReviewFilter& f) { f.ClockStatus[TTAReviewClockItem::OnTime] = false; }, 2 },
        { "Outside off", [](TTAReviewFilter& f) { f.GPS[2] = false; }, 2 },
        { "no date condition", [](TTAReviewFilter& f) { f.DateOn = false; }, 4 },
        { "employee condition", [](TTAReviewFilter& f) { f.Accept = [](const QString&, const QString& e, const TTAReviewEmployee&) { return e == u"E2"; }; }, 0 },
    };
    for (const Case& c : cases) {
        // A fresh filter for each case keeps a switch turned off by one case from reaching the
        // next.
        TTAReviewFilter f;
        f.From = RvDay(3);
        f.To = RvDay(31);
        c.set(f);
        r.Apply(f);
        EXPECT_EQ(Count(r.LogMaster()), c.masters) << c.name;
    }
}

TEST_F(ReviewTest, OTTabColoursADayByItsMissingCodesAndLeaveTabShowsNoOvertime)
{
    // The 4th has one row with a code and one without, the 5th has its single overtime row coded.
    // The rows of set 2 and set 3 with a type foreign to their tab must not count in either master
    // row.
    Pair("E1", 4, RvAt(4, 9, 0), RvAt(4, 20, 0));
    Pair("E1", 5, RvAt(5, 9, 0), RvAt(5, 20, 0));
    Trans(2, "E1", 4, TAClockLog::Overtime, RvAt(4, 18, 0), RvAt(4, 19, 0), 60, "OT", "OT1");
    Trans(2, "E1", 4, TAClockLog::Overtime, RvAt(4, 19, 0), RvAt(4, 20, 0), 60, "OT", "");
    Trans(2, "E1", 5, TAClockLog::Overtime, RvAt(5, 18, 0), RvAt(5, 20, 0), 120, "OT", "OT1");
    Trans(2, "E1", 5, TAClockLog::LateIn, RvAt(5, 9, 0), {}, 5);
    Trans(3, "E1", 5, TAClockLog::Overtime, RvAt(5, 18, 0), {}, 5);
    Trans(3, "E1", 5, TAClockLog::EarlyOut, {}, RvAt(5, 17, 0), 30, "UL", "UPL");
    const TTimeAttendanceReview r = LoadedReview();

    ASSERT_EQ(Count(r.OTMaster()), 2);
    EXPECT_EQ(Count(r.OTDetails()), 3);
    // The late in of set 2 is the fourth row: it passes the filter but is not overtime, so the
    // three detail rows leave it out.
    EXPECT_EQ(Count(r.FilteredOT()), 4) << "overtime rows of other types only in the filtered rows";
    const IMemDataSetPtr& m = r.OTMaster();
    m->SetRecNo(0);
    // One missing code is enough to colour the whole day red, although the other hour of the 4th
    // has OT1.
    EXPECT_EQ(TTimeAttendanceReview::OTColour(m->FieldByName("Action")->AsString(), m->FieldByName("EmptyCodeCount")->AsInteger()),
        TTimeAttendanceReview::TOTColour::Red);
    m->SetRecNo(1);
    EXPECT_EQ(TTimeAttendanceReview::OTColour(m->FieldByName("Action")->AsString(), m->FieldByName("EmptyCodeCount")->AsInteger()),
        TTimeAttendanceReview::TOTColour::Green);
    // The action is judged before the codes: a cancelled day is paid nothing, so its two missing
    // codes give no colour.
    EXPECT_EQ(TTimeAttendanceReview::OTColour(QStringLiteral("Cancelled"), 2), TTimeAttendanceReview::TOTColour::None);
    // Of the two leave rows the one typed as overtime is dropped. The other shows its stored UL as
    // the action "Unpaid Leave" and its code as the leave type.
    ASSERT_EQ(Count(r.LeaveRows()), 1);
    r.LeaveRows()->First();
    EXPECT_EQ(r.LeaveRows()->FieldByName("Action")->AsString(), QStringLiteral("Unpaid Leave"));
    EXPECT_EQ(r.LeaveRows()->FieldByName("LeaveType")->AsString(), QStringLiteral("UPL"));
}

// Stored overtime shows on the OT tab whatever its action: a day a pay run
// paid as it stands, its action and post date refused in the words of its
// note and its rows kept from the overtime editor; a day given to payroll
// and not paid yet, cancelled or still open takes an action as any.
TEST_F(ReviewTest, StoredOvertimeShowsWithItsActionAndAPaidDayStaysAsPaid)
{
    Pair("E1", 4, RvAt(4, 9, 0), RvAt(4, 20, 0));
    // The key must be 9, the pay run PendingItem writes on a paid line; the note takes "Mar 2024"
    // from this row.
    Seed.Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, PayYear, PayMonth, ProcDate, DateFrom, DateTo, IsMonthEnd, RowVer) "
                                    "VALUES (9, 2024, 3, ?, ?, ?, 1, 1)"),
        { RvDay(31), RvDay(1), RvDay(31) });
    // StoredTrans runs first and hands its key to PendingItem, which links the item to the row.
    // With paid set, a pay line holds the item and the day is fixed; the 8th below has an item
    // without such a line and stays open.
    PendingItem("E1", 4, StoredTrans("E1", 4, TAClockLog::Overtime, RvAt(4, 18, 0), RvAt(4, 20, 0), 120, "OT"), 120, true);
    StoredTrans("E1", 5, TAClockLog::Overtime, RvAt(5, 18, 0), RvAt(5, 19, 0), 60, "CC");
    StoredTrans("E1", 6, TAClockLog::Overtime, RvAt(6, 18, 0), RvAt(6, 19, 0), 60);
    StoredTrans("E1", 7, TAClockLog::Overtime, RvAt(7, 18, 0), RvAt(7, 19, 0), 0, "OT"); // nothing claimable: not loaded
    PendingItem("E1", 8, StoredTrans("E1", 8, TAClockLog::Overtime, RvAt(8, 18, 0), RvAt(8, 19, 0), 60, "OT"), 60, false);
    TTimeAttendanceReview r = LoadedReview();

    const IMemDataSetPtr& m = r.OTMaster();
    QStringList days;
    for (m->First(); !m->Eof(); m->Next())
        days << QStringLiteral("%1 %2 %3")
                    .arg(m->FieldByName("TransDate")->AsDate().Day())
                    .arg(m->FieldByName("Action")->AsString(), m->FieldByName("Note")->AsString());
    const QString paid = QStringLiteral("The overtime of Person E1 on 04/03/2024 was paid in the payroll of Mar 2024: it is no longer changed here.");
    // The rows come in date order, so row 0 is the 4th, 1 the 5th, 2 the 6th and 3 the 8th; the
    // calls below use these numbers. CC shows as Cancelled and an empty type as Unassigned.
    EXPECT_EQ(days, QStringList({ "4 Overtime " + paid, "5 Cancelled ", "6 Unassigned ", "8 Overtime " }));
    EXPECT_EQ(r.ValidateOTDay(0), paid);
    for (int row : { 1, 2, 3 })
        EXPECT_EQ(r.ValidateOTDay(row), QString()) << row;
    QStringList offered;
    for (r.FilteredOT()->First(); !r.FilteredOT()->Eof(); r.FilteredOT()->Next())
        offered << QString::number(r.FilteredOT()->FieldByName("TransDate")->AsDate().Day());
    EXPECT_EQ(offered, QStringList({ "5", "6", "8" })) << "the overtime editor is given what may still change";
    // The paid row is still among the details, so the reviewer sees it. It is missing from the
    // rows given to the editor alone.
    EXPECT_EQ(Count(r.OTDetails()), 4);

    // The cancelled day paid after all: its rows take the action.
    r.SetOTPostDate(1, TDateTime::EncodeDate(2024, 4, 5));
    // The action reaches the dataset rows of the 5th by employee and day. Row 1 must still be the
    // 5th at this point, so nothing may re-sort or filter the master rows before it.
    r.SetOTAction(1, QStringLiteral("Overtime"));
    for (Sets[2]->First(); !Sets[2]->Eof(); Sets[2]->Next()) {
        const int day = Sets[2]->FieldByName("TransDate")->AsDate().Day();
        SCOPED_TRACE(day);
        // Stored rows are loaded with status 0, and taking an action sets 1. The check over all
        // rows shows that the other days were left untouched.
        EXPECT_EQ(Sets[2]->FieldByName("Status")->AsInteger(), day == 5 ? 1 : 0);
        EXPECT_EQ(Sets[2]->FieldByName("PIType")->AsString(), QLatin1String(day == 6 ? "" : "OT"));
    }
}

// Minutes outside work on pairs not marked Is OT made no overtime: the day
// says so on its Log row and is offered on the OT tab, when the day's rule
// would take them (at least its MinOT, 30 for E1's work day; any minute
// without a rule, E2's). A marked day with its overtime is not offered.
TEST_F(ReviewTest, MinutesOutsideWorkNotMarkedAsOvertimeAreToldAndOffered)
{
    Seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET WorkOT = 'WOT1' WHERE Code = 'E1'"));
    Seed.Db->Execute(QStringLiteral("INSERT INTO TA_OT (AutoKey, Code) VALUES (?, 'WOT1')"), { TVariant(Seed.Db->NextValue(QStringLiteral("TA_OT"))) });
    // Two rule lines fit the same day type, period and session, with minimums of 30 and 60. The 45
    // minutes of the 6th are offered below, so the smaller minimum must decide; the 20 minutes of
    // the 5th fall short of both.
    for (const int minOT : { 30, 60 })
        Seed.Db->Execute(QStringLiteral("INSERT INTO TA_OT_DTL (AutoKey, Code, DayType, OTPeriod, Session, MinOT) VALUES (?, 'WOT1', 3, 3, 'S1', ?)"),
            { TVariant(Seed.Db->NextValue(QStringLiteral("TA_OT_DTL"))), TVariant(minOT) });
    Pair("E1", 4, RvAt(4, 9, 0), RvAt(4, 20, 35), 0, 155);
    Pair("E1", 5, RvAt(5, 9, 0), RvAt(5, 18, 20), 0, 20);
    // The clock in at 08:00 is 60 minutes before work. Less the break of 15 this leaves 45, so
    // minutes before the start count as well as those after the end.
    Pair("E1", 6, RvAt(6, 8, 0), RvAt(6, 18, 0), 60, 0, 15);
    Pair("E2", 4, RvAt(4, 9, 0), RvAt(4, 20, 0), 0, 120, 10);
    Trans(2, "E2", 4, TAClockLog::Overtime, RvAt(4, 18, 0), RvAt(4, 20, 0), 110, "", "OT1");
    Pair("E2", 7, RvAt(7, 9, 0), RvAt(7, 19, 0), 0, 60);
    // Pair marks a row with a break as overtime, so the marks are cleared here for all. The day
    // type and session have to equal those of the rule lines, or E1's minimum would not be found.
    for (Sets[0]->First(); !Sets[0]->Eof(); Sets[0]->Next()) {
        Sets[0]->SetValue(QStringLiteral("DayType"), 3);
        Sets[0]->SetValue(QStringLiteral("Session"), QStringLiteral("S1"));
        Sets[0]->SetValue(QStringLiteral("IsOT"), 0);
        Sets[0]->Post();
    }
    // E2's 4th gets its mark back. Its 110 minutes are already an overtime row, and offering its
    // 120 minutes outside work again would count them twice.
    ASSERT_TRUE(Sets[0]->Locate("Employee;TransDate", { QStringLiteral("E2"), RvDay(4) }));
    Sets[0]->SetValue(QStringLiteral("IsOT"), 1);
    Sets[0]->Post();
    const TTimeAttendanceReview r = LoadedReview();

    QStringList unmarked;
    for (const auto& [day, minutes] : r.UnmarkedOvertime())
        unmarked << QStringLiteral("%1 %2 %3").arg(day.Employee).arg(day.Day.ToDate().day()).arg(minutes);
    // E1's 6th: an hour before work less the quarter-hour break.
    EXPECT_EQ(unmarked, QStringList({ "E1 4 155", "E1 6 45", "E2 7 60" }));
    ASSERT_TRUE(r.LogMaster()->Locate("Employee;TransDate", { QStringLiteral("E1"), RvDay(4) }));
    EXPECT_EQ(r.LogMaster()->FieldByName("Unmarked")->AsInteger(), 155);
    EXPECT_EQ(r.LogMaster()->FieldByName("Note")->AsString(),
        QStringLiteral("155 minutes outside work are not overtime: the clock record was not marked Is OT. To pay them, choose Overtime for the day "
                       "on the OT tab."));
    ASSERT_TRUE(r.LogMaster()->Locate("Employee;TransDate", { QStringLiteral("E1"), RvDay(5) }));
    // Minutes under the rule's minimum would make no overtime even if marked, so the day gets no
    // note that invites paying them.
    EXPECT_EQ(r.LogMaster()->FieldByName("Note")->AsString(), QString());
    QStringList offered;
    for (r.OTMaster()->First(); !r.OTMaster()->Eof(); r.OTMaster()->Next())
        offered << QStringLiteral("%1 %2 %3 %4")
                       .arg(r.OTMaster()->FieldByName("Employee")->AsString())
                       .arg(r.OTMaster()->FieldByName("TransDate")->AsDateTime().ToDate().day())
                       .arg(r.OTMaster()->FieldByName("Unmarked")->AsInteger())
                       .arg(r.OTMaster()->FieldByName("Action")->AsString());
    // The day with real overtime comes first, with 0 unmarked minutes. The offered days follow by
    // employee and day, and have no overtime rows behind them yet.
    EXPECT_EQ(offered, QStringList({ "E2 4 0 Unassigned", "E1 4 155 Unassigned", "E1 6 45 Unassigned", "E2 7 60 Unassigned" }));
}

TEST_F(ReviewTest, AnActionIsCheckedAndTheLastFailingCheckIsShown)
{
    Pair("E1", 4, RvAt(4, 9, 0), RvAt(4, 18, 0));
    Pair("E1", 5, RvAt(5, 9, 0), {});
    CloseMarch("E2");
    // Both conditions are in place before the load: the missing clock out of E1 on the 5th and the
    // closed March of E2.
    const TTimeAttendanceReview r = LoadedReview();
    const QString closed = QStringLiteral("Employee [E2] payroll (Mar 2024) already closed.\r\nPlease assign a valid Post Date for this record.");
    const QString unpaired = QStringLiteral("Not allowed to choose this action.\r\nThere are records with error for employee (E1) on 05/03/2024");
    // Actions that give something to payroll need a post date, an open month and complete pairs.
    // Cancelled and Unassigned ask for none of these. It is the month of the post date that
    // counts: the 4 March record of E2 is refused with a March post date and accepted with 1
    // April.
    struct Case {
        const char* action;
        const char* employee;
        int day;
        TDateTime postDate;
        QString error;
    } cases[] = {
        { "Overtime", "E1", 4, {}, QStringLiteral("Please assign post date for this record.") },
        { "Overtime", "E1", 4, RvDay(4), QString() },
        { "Leave", "E2", 4, RvDay(4), closed },
        { "Leave", "E2", 4, TDateTime::EncodeDate(2024, 4, 1), QString() },
        { "Unpaid Leave", "E1", 5, RvDay(5), unpaired },
        { "Unpaid Leave", "E1", 5, {}, unpaired }, // both fail: the last one is shown
        { "Cancelled", "E1", 5, {}, QString() },
        { "Unassigned", "E2", 4, {}, QString() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.ValidateAction(QString::fromLatin1(c.action), QString::fromLatin1(c.employee), RvDay(c.day), c.postDate), c.error)
            << c.action << " " << c.employee << " " << c.day;
    // A post date checked by itself has its own ending of the message, and an empty one passes
    // because there is no month to test.
    EXPECT_EQ(r.ValidatePostDate(QStringLiteral("E2"), RvDay(9)), QStringLiteral("Employee [E2] payroll (Mar 2024) already closed, edit is not allowed"));
    EXPECT_EQ(r.ValidatePostDate(QStringLiteral("E2"), {}), QString());
    EXPECT_TRUE(r.CheckEditable(QStringLiteral("E1"), RvDay(9)));
}

TEST_F(ReviewTest, TheOTActionGoesToEveryRowOfTheDayAndAPostDateAloneChangesNothing)
{
    Pair("E1", 4, RvAt(4, 9, 0), RvAt(4, 21, 0));
    for (int h : { 18, 19, 20 })
        Trans(2, "E1", 4, TAClockLog::Overtime, RvAt(4, h, 0), RvAt(4, h + 1, 0), 60);
    // Trans posts its rows with status 1, which is also the value an action sets. Resetting them
    // to 0 makes the change visible.
    for (Sets[2]->First(); !Sets[2]->Eof(); Sets[2]->Next())
        Sets[2]->SetValue(QStringLiteral("Status"), 0);
    TTimeAttendanceReview r = LoadedReview();
    r.SetOTPostDate(0, RvDay(25));
    // The post date is kept for the day, but the rows aren't marked as changed until an action is
    // chosen; otherwise a date alone would send undecided overtime to be saved.
    for (Sets[2]->First(); !Sets[2]->Eof(); Sets[2]->Next())
        EXPECT_EQ(Sets[2]->FieldByName("Status")->AsInteger(), 0);
    r.SetOTPostDate(0, RvDay(25));
    r.SetOTAction(0, QStringLiteral("Overtime"));
    // One master row stands for the three hourly rows from 18:00 to 21:00. All three must get the
    // type, the post date and the status, or the day would be paid in part.
    for (Sets[2]->First(); !Sets[2]->Eof(); Sets[2]->Next()) {
        EXPECT_EQ(Sets[2]->FieldByName("Status")->AsInteger(), 1);
        EXPECT_EQ(Sets[2]->FieldByName("PIType")->AsString(), QStringLiteral("OT"));
        EXPECT_EQ(Sets[2]->FieldByName("PostDate")->AsDate(), RvDay(25));
    }
    EXPECT_TRUE(r.IsEdited());
    r.OTMaster()->SetRecNo(0);
    EXPECT_EQ(r.OTMaster()->FieldByName("Action")->AsString(), QStringLiteral("Overtime"));
}

// A day the run found more overtime on is judged by the run as a whole,
// over all its pairs, to be decided again: its rows undecided in place of
// the stored overtime given to payroll or cancelled, and its row says how
// many minutes were decided before; what a pay run has paid stays out (the
// run made only the rest of the day) and its row says so. A decided day
// the run left alone shows as it was decided.
TEST_F(ReviewTest, ADayWithMoreOvertimeTakesBackItsDecidedOvertimeSaveWhatIsPaid)
{
    Seed.Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, PayYear, PayMonth, ProcDate, DateFrom, DateTo, IsMonthEnd, RowVer) "
                                    "VALUES (9, 2024, 3, ?, ?, ?, 1, 1)"),
        { RvDay(31), RvDay(1), RvDay(31) });
    // Four stored days, each with another fate: the 4th of E1 is given to payroll but not paid,
    // its 5th is paid, its 6th is given to payroll and left alone by the run, and E2's 4th is
    // cancelled.
    PendingItem("E1", 4, StoredTrans("E1", 4, TAClockLog::Overtime, RvAt(4, 18, 0), RvAt(4, 19, 45), 105, "OT"), 105, false);
    PendingItem("E1", 5, StoredTrans("E1", 5, TAClockLog::Overtime, RvAt(5, 18, 0), RvAt(5, 20, 0), 120, "OT"), 120, true);
    PendingItem("E1", 6, StoredTrans("E1", 6, TAClockLog::Overtime, RvAt(6, 18, 0), RvAt(6, 19, 30), 90, "OT"), 90, false);
    StoredTrans("E2", 4, TAClockLog::Overtime, RvAt(4, 18, 0), RvAt(4, 18, 45), 45, "CC");
    Pair("E1", 4, RvAt(4, 20, 0), RvAt(4, 21, 0));
    Pair("E2", 4, RvAt(4, 9, 0), RvAt(4, 19, 30));
    // The run's rows for the 4th repeat the stored 105 minutes and add 60, so the note must ask
    // for an action on 165. E2's 45 and 30 make 75. For the paid 5th the run has just the 30
    // minutes after the paid 120.
    Trans(2, "E1", 4, TAClockLog::Overtime, RvAt(4, 18, 0), RvAt(4, 19, 45), 105);
    Trans(2, "E1", 4, TAClockLog::Overtime, RvAt(4, 20, 0), RvAt(4, 21, 0), 60);
    Trans(2, "E1", 5, TAClockLog::Overtime, RvAt(5, 20, 30), RvAt(5, 21, 0), 30);
    Trans(2, "E2", 4, TAClockLog::Overtime, RvAt(4, 18, 0), RvAt(4, 18, 45), 45);
    Trans(2, "E2", 4, TAClockLog::Overtime, RvAt(4, 19, 0), RvAt(4, 19, 30), 30);
    TTimeAttendanceReview r = LoadedReview();
    QStringList days;
    for (r.OTMaster()->First(); !r.OTMaster()->Eof(); r.OTMaster()->Next())
        days << QStringLiteral("%1 %2 %3 %4")
                    .arg(r.OTMaster()->FieldByName("Employee")->AsString())
                    .arg(r.OTMaster()->FieldByName("TransDate")->AsDate().ToDate().day())
                    .arg(r.OTMaster()->FieldByName("Action")->AsString(), r.OTMaster()->FieldByName("Note")->AsString());
    // The test is about the texts, not the order of the master rows, so both lists are sorted
    // first. The sort is by characters, which puts "E1 4 105" before "E1 4 60".
    days.sort();
    EXPECT_EQ(days, QStringList({ "E1 4 Unassigned 105 minutes of this day's overtime were decided before its later clock records came: choose its "
                                  "action again, for all of its 165 minutes.",
                        "E1 5 Unassigned The overtime of Person E1 on 05/03/2024 was paid in the payroll of Mar 2024: its 120 minutes are kept as "
                        "paid, and only the rest of the day is written again.",
                        "E1 6 Overtime ",
                        "E2 4 Unassigned 45 minutes of this day's overtime were decided before its later clock records came: choose its action "
                        "again, for all of its 75 minutes." }))
        << days.join(u'|').toStdString();
    QStringList rows;
    for (Sets[2]->First(); !Sets[2]->Eof(); Sets[2]->Next())
        rows << QStringLiteral("%1 %2 %3 [%4]")
                    .arg(Sets[2]->FieldByName("Employee")->AsString())
                    .arg(Sets[2]->FieldByName("TransDate")->AsDate().ToDate().day())
                    .arg(Sets[2]->FieldByName("AdjAllowable")->AsInteger())
                    .arg(Sets[2]->FieldByName("PIType")->AsString());
    rows.sort();
    // The 105 minutes of E1's 4th stand once and without a type: the stored row marked OT didn't
    // come in beside the run's. The paid 120 of the 5th are absent, and the 6th keeps its OT.
    EXPECT_EQ(rows, QStringList({ "E1 4 105 []", "E1 4 60 []", "E1 5 30 []", "E1 6 90 [OT]", "E2 4 30 []", "E2 4 45 []" }));
}

TEST_F(ReviewTest, DeductibleAndActionFollowEachOtherAndAPostedRowFindsItsTransaction)
{
    Pair("E1", 4, RvAt(4, 9, 0), RvAt(4, 18, 0));
    Trans(3, "E1", 4, TAClockLog::TimeOff, RvAt(4, 14, 0), RvAt(4, 15, 0), 60, "LV", "AL");
    Trans(3, "E1", 4, TAClockLog::Absent, {}, {}, 480);
    TTimeAttendanceReview r = LoadedReview();
    const IMemDataSetPtr& rows = r.LeaveRows();
    ASSERT_EQ(Count(rows), 2);
    // The leave rows are not in the order they were added: the absence is row 0 and the time off
    // row 1. The assertion on the next line guards that order, which the calls below depend on.
    rows->SetRecNo(1);
    ASSERT_EQ(rows->FieldByName("ClockStatus")->AsInteger(), TAClockLog::TimeOff);
    rows->SetValue(QStringLiteral("AdjAllowable"), 0);
    // DeductibleChanged has to be called after the minutes are set, since it reads them from the
    // row. Zero minutes turn the action to Cancelled and drop the leave type AL.
    r.DeductibleChanged(1);
    EXPECT_EQ(rows->FieldByName("Action")->AsString(), QStringLiteral("Cancelled"));
    EXPECT_EQ(rows->FieldByName("LeaveType")->AsString(), QString());
    rows->SetValue(QStringLiteral("AdjAllowable"), 30);
    r.DeductibleChanged(1);
    // Going back to 30 minutes doesn't restore Leave and AL; the action returns to Unassigned and
    // the reviewer has to choose again.
    EXPECT_EQ(rows->FieldByName("Action")->AsString(), QStringLiteral("Unassigned"));
    // A time off is found by employee, day and type; its start may differ.
    rows->SetValue(QStringLiteral("StartTime"), RvAt(4, 14, 30));
    rows->SetValue(QStringLiteral("Remark"), QStringLiteral("dentist"));
    // Until this call the edits stand in the shown row alone. It looks up the matching row in the
    // leave dataset and writes remark, minutes and type to it, here although the start moved from
    // 14:00 to 14:30.
    r.PostLeaveRow(1);
    ASSERT_TRUE(Sets[3]->Locate("TransType", { TVariant(TAClockLog::TimeOff) }));
    EXPECT_EQ(Sets[3]->FieldByName("Remark")->AsString(), QStringLiteral("dentist"));
    EXPECT_EQ(Sets[3]->FieldByName("AdjAllowable")->AsInteger(), 30);
    EXPECT_EQ(Sets[3]->FieldByName("PIType")->AsString(), QString());
    // An absence also needs an equal start (both empty).
    rows->SetRecNo(0);
    // Both starts are still empty here, so the absence is found and the action is stored as UL.
    rows->SetValue(QStringLiteral("Action"), QStringLiteral("Unpaid Leave"));
    r.PostLeaveRow(0);
    ASSERT_TRUE(Sets[3]->Locate("TransType", { TVariant(TAClockLog::Absent) }));
    EXPECT_EQ(Sets[3]->FieldByName("PIType")->AsString(), QStringLiteral("UL"));
    // With a start of 09:00 against an empty one the lookup finds no row. Leave would have stored
    // another type, so the UL that remains shows that the post wrote nothing.
    rows->SetValue(QStringLiteral("StartTime"), RvAt(4, 9, 0));
    rows->SetValue(QStringLiteral("Action"), QStringLiteral("Leave"));
    r.PostLeaveRow(0);
    EXPECT_EQ(Sets[3]->FieldByName("PIType")->AsString(), QStringLiteral("UL")) << "no row of that start: nothing written";
}

TEST_F(ReviewTest, RecalculatedDaysReplaceTheirOvertimeAndLeave)
{
    Pair("E1", 4, RvAt(4, 9, 0), RvAt(4, 20, 0));
    Pair("E1", 5, RvAt(5, 9, 0), RvAt(5, 20, 0));
    Summary("E1", 4, TAClockLog::StatusOnTime);
    Trans(2, "E1", 4, TAClockLog::Overtime, RvAt(4, 18, 0), RvAt(4, 20, 0), 120, "OT", "OT1");
    Trans(2, "E1", 5, TAClockLog::Overtime, RvAt(5, 18, 0), RvAt(5, 20, 0), 120, "OT", "OT1");
    Trans(3, "E1", 4, TAClockLog::LateIn, RvAt(4, 9, 0), {}, 5, "LV", "AL");
    TTimeAttendanceReview r = LoadedReview();

    // As in the fixture, this processor just supplies empty datasets; the rows below play the
    // result of a recalculation of the 4th.
    TTALog_Processor p(nullptr, RvDay(1), true);
    p.CreateResultDatasets();
    auto results = p.GetDatasets();
    results[0]->Append();
    results[0]->SetValue(QStringLiteral("Employee"), QStringLiteral("E1"));
    results[0]->SetValue(QStringLiteral("TransDate"), RvDay(4));
    results[0]->SetValue(QStringLiteral("ActualInTime"), RvAt(4, 9, 0));
    results[0]->SetValue(QStringLiteral("ActualOutTime"), RvAt(4, 20, 0));
    // The clock out itself stays at 20:00 and the adjusted one moves to 19:00, which is why the
    // overtime falls from 120 to 60 minutes.
    results[0]->SetValue(QStringLiteral("AdjOutTime"), RvAt(4, 19, 0));
    results[0]->SetValue(QStringLiteral("WorkDuration"), 600);
    results[0]->Post();
    results[1]->Append();
    results[1]->SetValue(QStringLiteral("Employee"), QStringLiteral("E1"));
    results[1]->SetValue(QStringLiteral("TransDate"), RvDay(4));
    results[1]->SetValue(QStringLiteral("TotalOT"), 60);
    results[1]->SetValue(QStringLiteral("Status"), 1);
    results[1]->Post();
    results[2]->Append();
    results[2]->SetValue(QStringLiteral("Employee"), QStringLiteral("E1"));
    results[2]->SetValue(QStringLiteral("TransDate"), RvDay(4));
    results[2]->SetValue(QStringLiteral("StartTime"), RvAt(4, 18, 0));
    results[2]->SetValue(QStringLiteral("EndTime"), RvAt(4, 19, 0));
    results[2]->SetValue(QStringLiteral("AdjAllowable"), 60);
    results[2]->SetValue(QStringLiteral("TransType"), 1);
    results[2]->SetValue(QStringLiteral("Script"), QByteArray(R"({"name":"Evening"})"));
    results[2]->Post();
    results[3]->Append();
    results[3]->SetValue(QStringLiteral("Employee"), QStringLiteral("E1"));
    results[3]->SetValue(QStringLiteral("TransDate"), RvDay(4));
    results[3]->SetValue(QStringLiteral("EndTime"), RvAt(4, 19, 0));
    results[3]->SetValue(QStringLiteral("TransType"), TAClockLog::EarlyOut);
    results[3]->Post();
    // The second argument names the recalculated days. Overtime and leave of these days are
    // removed before the new rows go in, so a day that lost its overtime doesn't keep the old row.
    // Days not named, such as the 5th, are left as they are.
    r.SetDatasetValue(results, { { QStringLiteral("E1"), RvDay(4) } });

    ASSERT_EQ(Count(Sets[2]), 2) << "the 4th's overtime replaced, the 5th's kept";
    ASSERT_TRUE(Sets[2]->Locate("Employee;TransDate", { QStringLiteral("E1"), RvDay(4) }));
    EXPECT_EQ(Sets[2]->FieldByName("AdjAllowable")->AsInteger(), 60);
    EXPECT_EQ(Sets[2]->FieldByName("PIType")->AsString(), QString()) << "the action given before is gone with its row";
    // The result row had no status. The write-back sets 1 itself, so the replaced row counts as
    // changed when the review is saved.
    EXPECT_EQ(Sets[2]->FieldByName("Status")->AsInteger(), 1);
    EXPECT_EQ(TTimeAttendanceReview::ScriptName(Sets[2]->FieldByName("Script")->AsBytes()), QStringLiteral("Evening"));
    // The late in of the old result is gone and the early out has taken its place, though the two
    // differ in type; the replacement goes by day and not by matching rows.
    ASSERT_EQ(Count(Sets[3]), 1);
    Sets[3]->First();
    EXPECT_EQ(Sets[3]->FieldByName("TransType")->AsInteger(), TAClockLog::EarlyOut);
    EXPECT_EQ(Sets[3]->FieldByName("EndTime")->AsDateTime(), RvAt(4, 19, 0));
    // An empty start in the result stays empty and isn't turned into a zero time.
    EXPECT_TRUE(Sets[3]->FieldByName("StartTime")->IsNull());
    ASSERT_TRUE(Sets[0]->Locate("Employee;TransDate", { QStringLiteral("E1"), RvDay(4) }));
    // Pairs and summaries are updated in their existing rows. The pair's adjusted clock out goes
    // from 20:00 to 19:00, and the summary's overtime from 70 to 60.
    EXPECT_EQ(Sets[0]->FieldByName("AdjOutTime")->AsDateTime(), RvAt(4, 19, 0));
    ASSERT_TRUE(Sets[1]->Locate("Employee;TransDate", { QStringLiteral("E1"), RvDay(4) }));
    EXPECT_EQ(Sets[1]->FieldByName("TotalOT")->AsInteger(), 60);
}

TEST_F(ReviewTest, TheSecondReviewerOfADayIsRefusedAndTheDayNeverHoldsTheOvertimeOfBoth)
{
    StoredTrans("E1", 4, TAClockLog::Overtime, RvAt(4, 18, 0), RvAt(4, 19, 0), 60);
    StoredTrans("E1", 4, TAClockLog::Overtime, RvAt(4, 19, 0), RvAt(4, 20, 0), 60);
    // Plays one reviewer from loading to choosing an action, without saving. The array is copied,
    // but its pointers still lead to the caller's datasets, so the chosen action can be saved from
    // them later.
    const auto review = [&](std::array<IMemDataSetPtr, 5> sets, const char* action) {
        auto r = std::make_shared<TTimeAttendanceReview>(Seed.Db);
        r->Load(sets, RvDay(1), RvDay(19));
        TTAReviewFilter f;
        f.DateOn = false;
        r->Apply(f);
        EXPECT_EQ(r->OTMaster()->RecordCount(), 1);
        r->SetOTPostDate(0, RvDay(25));
        r->SetOTAction(0, QString::fromLatin1(action));
        return r;
    };
    // The second reviewer needs datasets of his own. With Sets for both, the second action would
    // overwrite the first in memory and there would be no conflict to find.
    TTALog_Processor p(nullptr, RvDay(1), false);
    p.CreateResultDatasets();
    auto other = p.GetDatasets();
    other[4] = TMemDataSet::New(QStringLiteral("Log"));
    // Both read the day before either saves.
    const auto first = review(Sets, "Cancelled");
    const auto second = review(other, "Overtime");
    // Saves the first reviewer's day, which changes the stored rows the second one has loaded. The
    // next save must notice this before it writes anything.
    TCloud_TimeAttendanceRecord(TCloudAddress(), 0).AppendTARecords(Seed.Db, RvDay(1), Sets);
    try {
        TCloud_TimeAttendanceRecord(TCloudAddress(), 0).AppendTARecords(Seed.Db, RvDay(1), other);
        ADD_FAILURE() << "the second save went through";
    } catch (const ECloudError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The overtime of E1 on 04/03/2024 was changed by another user since it was loaded. Synchronise again to review it."));
    }
    // Type 1 is overtime. Exactly two rows, both CC, show that the refused save neither added its
    // own rows nor changed one of the two.
    const IDSPtr stored = Seed.Db->Open(QStringLiteral("SELECT PIType FROM TA_TRANS WHERE Employee = 'E1' AND TransType = 1"));
    QStringList types;
    for (stored->First(); !stored->Eof(); stored->Next())
        types << stored->Field(0)->AsString();
    EXPECT_EQ(types, (QStringList { QStringLiteral("CC"), QStringLiteral("CC") })) << "the first reviewer's day, whole";
}

TEST_F(ReviewTest, TheLeaveTypesOfARowsActionWithTheirBalances)
{
    auto& db = *Seed.Db;
    // Types: code, active, entitled, unpaid.
    for (const auto& [code, active, entitle, unpaid] : { std::tuple { "ZAL", 1, 1, 0 }, std::tuple { "ZOFF", 1, 0, 0 }, std::tuple { "ZUL", 1, 0, 1 },
             std::tuple { "ZOLD", 0, 1, 0 } }) {
        db.Execute(QStringLiteral("INSERT INTO LV_TYPE (AutoKey, Code, Description, IsActive, IsDefault, IsEntitle, IsUnpaid, IsBF) VALUES (?, ?, ?, ?, 0, ?, ?, 0)"),
            { db.NextValue(QStringLiteral("LV_TYPE")), code, code, active, entitle, unpaid });
        db.Execute(QStringLiteral("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType) VALUES (?, 'ZG1', ?)"), { db.NextValue(QStringLiteral("LV_GROUP_DTL")), code });
    }
    db.Execute(QStringLiteral("UPDATE HR_EMP SET LeaveGroup = 'ZG1' WHERE Code = 'E1'"));
    db.Execute(QStringLiteral("INSERT INTO LV_ENTITLE (TransNo, EntitleYear, Code, LeaveType, BFDays, Days, RowVer) VALUES (?, 2024, 'E1', 'ZAL', 12, 14, 1)"),
        { db.NextValue(QStringLiteral("LV_ENTITLE")) });
    // Five days taken up to 31 March, one after it.
    for (const auto& [day, days] : { std::pair { 4, "2" }, std::pair { 29, "3" }, std::pair { 40, "1" } })
        db.Execute(QStringLiteral("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, TimeInMinute) VALUES (?, 'E1', ?, ?, 'ZAL', ?, 0)"),
            { db.NextValue(QStringLiteral("LV_APP")), RvDay(1).AddDays(day - 1), RvDay(1).AddDays(day - 1), TBcd::Parse(QString::fromLatin1(days)) });
    QString action;
    // The factory is given functions and not values, and asks them each time it opens. Changing
    // the local action is therefore enough to get another list from the same factory, but the
    // local must outlive it.
    const TClauseFactory_ActionCode factory([&] { return TVariant(action); }, [] { return TVariant(QStringLiteral("E1")); },
        [] { return TVariant(RvDay(15)); });
    const auto codes = [&](const char* a) {
        action = QString::fromLatin1(a);
        QStringList list;
        const IDSPtr rows = factory.Open(Seed.Db);
        for (rows->First(); !rows->Eof(); rows->Next())
            list << rows->Field(0)->AsString();
        return list;
    };
    EXPECT_EQ(codes("Leave"), QStringList { QStringLiteral("ZAL") }) << "paid, entitled and active";
    EXPECT_EQ(codes("Unpaid Leave"), QStringList { QStringLiteral("ZUL") });
    for (const char* other : { "Overtime", "Cancelled", "Unassigned" })
        EXPECT_TRUE(codes(other).isEmpty()) << other;
    action = QStringLiteral("Leave");
    const IDSPtr row = factory.Open(Seed.Db);
    ASSERT_FALSE(row->Eof());
    EXPECT_EQ(row->FieldByName("Taken")->AsBcd().ToString(true), QStringLiteral("5"));
    // Brought forward and entitled days less those taken: 12 + 14 - 5 = 21. The day in April is
    // not taken off.
    EXPECT_EQ(row->FieldByName("YearBalance")->AsBcd().ToString(true), QStringLiteral("21"));
    // The month's share is 26 / 12 * 3 - 5, about 1.5 for March. The division doesn't come out
    // even, and the digits kept depend on the database, so the expected value is computed there
    // and not written as a constant.
    const IDSPtr expected = Seed.Db->Open(QStringLiteral("SELECT (CAST(12 AS DECIMAL(18,8)) + CAST(14 AS DECIMAL(18,8)))/12*3-5 FROM RDB$DATABASE"));
    EXPECT_EQ(row->FieldByName("MonthBalance")->AsBcd().ToString(true), expected->Field(0)->AsBcd().ToString(true)) << "the database's own arithmetic";
    EXPECT_EQ(factory.FirstCode(Seed.Db), QStringLiteral("ZAL"));
}

// The pair editor over the review's pairs.
class PairEditTest : public ReviewTest {
protected:
    // Makes an editor over the review's filtered pairs and the shared clock records, with the 19th
    // as the last synchronised day. LoadReview has to run first, as Review is null until then. Two
    // editors made in one test write to the same Sets[4].
    TTALogPairEdit Editor(bool errorMode, int64_t tempKey = 0)
    {
        TTALogPairEdit e(Seed.Db, Sets[4], RvDay(19), tempKey, errorMode);
        e.SetLogPairRecords(Review->FilteredLogPairs());
        return e;
    }
    void LoadReview()
    {
        Review = std::make_unique<TTimeAttendanceReview>(LoadedReview());
    }
    std::unique_ptr<TTimeAttendanceReview> Review;
};

TEST_F(PairEditTest, ClockTimesAreHeldToTheDayAndTo24Hours)
{
    // The rows are numbered from 0 in this order: a pair of exactly 24 hours, one without a clock
    // in, one without a clock out, and one on the last synchronised day.
    Pair("E1", 4, RvAt(4, 0, 0), RvAt(5, 0, 0));
    Pair("E1", 6, {}, RvAt(6, 18, 0));
    Pair("E1", 7, RvAt(7, 9, 0), {});
    Pair("E1", 19, RvAt(19, 9, 0), RvAt(19, 18, 0));
    LoadReview();
    TTALogPairEdit e = Editor(false);
    const QString day24 = QStringLiteral("Clock out must within 24 hours from clock in");
    // The limit of 24 hours is inclusive: 00:00 to 00:00 the next day is 1,440 minutes and passes,
    // 00:01 is refused. A clock out with no clock in to measure from gets the same message.
    struct Case {
        const char* name;
        bool clockIn;
        int row;
        TDateTime value;
        QString error;
    } cases[] = {
        { "clock in exactly 1,440 minutes before the clock out", true, 0, RvAt(4, 0, 0), QString() },
        { "a row of the last synchronised day", true, 3, RvAt(19, 18, 0), QStringLiteral("Records synced until 19/03/2024.\r\nThere might still be logs for "
                                                                                      "E1 on 20/03/2024.\r\nEditing for this record is not allowed.") },
        { "clock in on another day", true, 0, RvAt(3, 23, 0), QStringLiteral("Clock in must be on 04/03/2024") },
        { "clock in cleared", true, 0, {}, QStringLiteral("Cannot clear time, user need to enter a date time value") },
        { "clock out before the clock in", false, 0, RvAt(3, 23, 59), QStringLiteral("Clock out must be later than clock in") },
        { "clock out one minute beyond the day", false, 0, RvAt(5, 0, 1), day24 },
        { "clock out exactly a day later", false, 0, RvAt(5, 0, 0), QString() },
        { "clock out without a clock in", false, 1, RvAt(6, 19, 0), day24 },
    };
    for (const Case& c : cases) {
        // The cursor is put on row 0 before each check, so a check that used the current row in
        // place of the row it was given would fail for rows 1 and 3.
        e.Rows()->SetRecNo(0);
        const QString error = c.clockIn ? e.ValidateClockIn(c.row, c.value) : e.ValidateClockOut(c.row, c.value);
        EXPECT_EQ(error, c.error) << c.name;
    }
    EXPECT_EQ(e.ValidateBreakTime(2), QStringLiteral("User need to fill in clock out time first")) << "both fail: the second shown";
    EXPECT_EQ(e.ValidateBreakTime(0), QStringLiteral("Please check OT before editing break time"));
    // Seconds are cut from both times before subtracting, so 08:00:59 to 17:00:00 gives 540
    // minutes; with the seconds kept it would be less than that.
    EXPECT_EQ(TTALogPairEdit::WorkMinutes(RvAt(4, 8, 0, 59), RvAt(4, 17, 0, 0)), 540);
    EXPECT_EQ(TTALogPairEdit::WorkMinutes(RvAt(4, 9, 0), RvAt(4, 9, 0)), 0);
}

// A missing clock out is typed as a time on the pair's day (a clock out
// before the clock in on the next), or as a date and time; anything else is
// refused with the forms it takes. An empty cell opens at the day's expected
// time, which error mode fills from the day's calendar where the pair has
// none.
TEST_F(PairEditTest, AMissingClockTimeIsTypedAsATimeOrADateAndTime)
{
    const int64_t calendar = Calendar("E1", 8);
    Seed.Db->Execute(QStringLiteral("UPDATE TA_CALENDAR SET WorkStart = ?, WorkEnd = ? WHERE AutoKey = ?"),
        { RvAt(8, 8, 30), RvAt(8, 17, 30), TVariant(calendar) });
    // The clock in at 22:15 is late on purpose: a typed clock out of 11:45 PM falls after it and
    // stays on the 8th, while 01:30 AM falls before it and moves to the 9th.
    Pair("E1", 8, RvAt(8, 22, 15), {}, 0, 0, 0, calendar);
    Sets[0]->Edit();
    // The pair's own expected times are removed, so the 08:30 and 17:30 checked below can come
    // from nowhere but the calendar day, and not from the 09:00 and 18:00 the helper sets.
    for (const char* f : { "ExpectedInTime", "ExpectedOutTime" })
        Sets[0]->SetValue(QLatin1String(f), TVariant());
    Sets[0]->Post();
    LoadReview();
    TTALogPairEdit e = Editor(true);
    ASSERT_EQ(e.Rows()->RecordCount(), 1);
    e.Rows()->SetRecNo(0);
    EXPECT_EQ(e.Rows()->FieldByName("ExpectedInTime")->AsDateTime(), RvAt(8, 8, 30));
    EXPECT_EQ(e.Rows()->FieldByName("ExpectedOutTime")->AsDateTime(), RvAt(8, 17, 30));
    EXPECT_EQ(e.OpeningTime(0, false), RvAt(8, 17, 30));
    EXPECT_EQ(e.OpeningTime(0, true), RvAt(8, 8, 30));

    const QString refused = QStringLiteral("is not a time. Type a time such as 06:00 PM, or a date and time such as 08/03/2024 06:00 PM.");
    // A clock in is kept on the pair's day whatever its hour, so 12:00 AM is the start of the 8th.
    // An empty text is read as a null time and not refused. An hour of 13 with PM, 24:00, an hour
    // without minutes and 31 February are all refused.
    struct Case {
        const char* text;
        bool clockIn;
        TDateTime read;
        bool refusedText = false;
    } cases[] = {
        { "06:00 PM", true, RvAt(8, 18, 0) },
        { "6:05pm", true, RvAt(8, 18, 5) },
        { "18:00", true, RvAt(8, 18, 0) },
        { "12:00 AM", true, RvAt(8, 0, 0) },
        { "12:30 PM", true, RvAt(8, 12, 30) },
        { "11:45 PM", false, RvAt(8, 23, 45) },
        { "01:30 AM", false, RvAt(9, 1, 30) }, // before the clock in: the next day
        { "08/03/2024 06:00 PM", false, RvAt(8, 18, 0) },
        { " 09/03/2024 02:00 ", false, RvAt(9, 2, 0) },
        { "", false, TDateTime() },
        { "13:00 PM", false, {}, true },
        { "24:00", false, {}, true },
        { "6 PM", false, {}, true },
        { "31/02/2024 06:00 PM", false, {}, true },
        { "tomorrow", false, {}, true },
    };
    for (const Case& c : cases) {
        if (c.refusedText) {
            try {
                e.ReadClockTime(0, QString::fromLatin1(c.text), c.clockIn);
                ADD_FAILURE() << c.text << " was read";
            } catch (const EUserError& error) {
                // The message quotes the text without its outer blanks, so the expected string
                // trims it as well.
                EXPECT_EQ(error.Message(), QStringLiteral("\"%1\" ").arg(QString::fromLatin1(c.text).trimmed()) + refused) << c.text;
            }
            continue;
        }
        EXPECT_EQ(e.ReadClockTime(0, QString::fromLatin1(c.text), c.clockIn), c.read) << c.text;
    }
}

TEST_F(PairEditTest, APostCutsSecondsAndMakesClockRecordsWithTemporaryKeysThatDecrease)
{
    Pair("E1", 4, RvAt(4, 8, 0), {});
    Pair("E1", 5, RvAt(5, 8, 0), {});
    LoadReview();
    // The editor is given -7 as the last temporary key used, so its first new record must get -8.
    // Negative keys can't meet the positive keys of stored records.
    TTALogPairEdit e = Editor(true, -7);
    EXPECT_EQ(e.Caption(), QStringLiteral("Time Attendance Log (2 error)"));
    TTALogPairEdit::TValues v = e.ValuesOf(0);
    // With its 59 seconds cut, this clock in equals the 08:00 the pair already has. The post must
    // see no change in it and make a record for the clock out alone.
    v.AdjIn = RvAt(4, 8, 0, 59);
    v.AdjOut = RvAt(4, 17, 0, 0);
    EXPECT_EQ(e.Post(0, v), 540);
    EXPECT_EQ(e.TempAutoKey(), -8);
    // The count in the caption is worked out again after the post: the 4th is complete now and
    // just the 5th still lacks its clock out.
    EXPECT_EQ(e.Caption(), QStringLiteral("Time Attendance Log (1 error)"));
    const IMemDataSetPtr& log = e.LogRecords();
    ASSERT_TRUE(log->Locate("AutoKey", { TVariant(int64_t(-8)) }));
    EXPECT_EQ(log->FieldByName("AdjTransDate")->AsDateTime(), RvAt(4, 17, 0));
    EXPECT_EQ(log->FieldByName("TransType")->AsInteger(), 2);
    // The pair points at the new record, so a second edit updates it.
    e.Rows()->SetRecNo(0);
    EXPECT_EQ(e.Rows()->FieldByName("OutKey")->AsInt64(), -8);
    v.AdjOut = RvAt(4, 17, 30);
    e.Post(0, v);
    // The key didn't move on, because the pair's OutKey already names record -8. A new record for
    // each edit would leave two clock outs for one day.
    EXPECT_EQ(e.TempAutoKey(), -8);
    ASSERT_TRUE(log->Locate("AutoKey", { TVariant(int64_t(-8)) }));
    EXPECT_EQ(log->FieldByName("AdjTransDate")->AsDateTime(), RvAt(4, 17, 30));
    // The clock in moved: its record is the pair's own (key 1), created here
    // since the review emptied the downloaded records.
    v.AdjIn = RvAt(4, 7, 45);
    e.Post(0, v);
    EXPECT_TRUE(log->Locate("AutoKey;TransType", { TVariant(int64_t(1)), TVariant(1) }));
    // One clock out with the temporary key and one clock in with the real key 1; the three posts
    // made no further records.
    EXPECT_EQ(log->RecordCount(), 2);
    // The review's pair took the change, and the day is listed once.
    ASSERT_TRUE(Review->FilteredLogPairs()->Locate("Employee;TransDate", { QStringLiteral("E1"), RvDay(4) }));
    EXPECT_EQ(Review->FilteredLogPairs()->FieldByName("AdjOutTime")->AsDateTime(), RvAt(4, 17, 30));
    EXPECT_EQ(Review->FilteredLogPairs()->FieldByName("Status")->AsInteger(), 1);
    // Three posts touched the same employee and day, which is recalculated as a whole, so listing
    // it once is enough.
    ASSERT_EQ(e.ModifiedDates().size(), 1u);
    EXPECT_EQ(e.ModifiedDates()[0].Key(), QStringLiteral("E1,2024-03-04"));
    // A second editor given the key goes on below it.
    TTALogPairEdit next = Editor(true, e.TempAutoKey());
    // In error mode the repaired 4th is no longer listed, so row 0 of the new editor is the 5th.
    TTALogPairEdit::TValues w = next.ValuesOf(0);
    w.AdjOut = RvAt(5, 17, 0);
    next.Post(0, w);
    // Counting on from -8 keeps the two editors' records apart in the clock records they share;
    // starting afresh could give two records the same key.
    EXPECT_EQ(next.TempAutoKey(), -9);
}

TEST_F(PairEditTest, DaysWithPostedItemsOrInAClosedMonthAreRefused)
{
    Pair("E1", 4, RvAt(4, 9, 0), RvAt(4, 18, 0));
    Pair("E2", 4, RvAt(4, 9, 0), RvAt(4, 18, 0));
    LoadReview();
    // The month is closed after the review was loaded. The refusal below therefore has to come
    // from the database at the time of the check, not from what the review read before.
    CloseMarch("E2");
    Seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = 'Person E1' WHERE Code = 'E1'"));
    TTALogPairEdit e = Editor(false);
    // Turns the exception of CheckEditable into its text, and an editable row into an empty
    // string, so both outcomes can be compared in the same way.
    const auto refusal = [&](int row) {
        try {
            e.CheckEditable(row);
        } catch (const EUserError& error) {
            return error.Message();
        }
        return QString();
    };
    // The rows are looked up by employee so that the test doesn't depend on their order; -1 would
    // mean the pair isn't listed.
    const int rowE1 = e.Rows()->Locate("Employee", { QStringLiteral("E1") }) ? e.Rows()->RecNo() : -1;
    const int rowE2 = e.Rows()->Locate("Employee", { QStringLiteral("E2") }) ? e.Rows()->RecNo() : -1;
    EXPECT_EQ(refusal(rowE1), QString());
    EXPECT_EQ(refusal(rowE2), QStringLiteral("Employee [Person E2] payroll (Mar 2024) already closed, edit is not allowed"));
    Seed.Db->Execute(QStringLiteral("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, TimeInMinute, SourceKey) "
                                    "VALUES (?, 'E1', ?, ?, 'AL', 1, 0, 5)"),
        { TVariant(Seed.Db->NextValue(QStringLiteral("LV_APP"))), RvDay(4), RvDay(4) });
    // The same row could be edited a moment ago. The leave application added in between, which has
    // a source key and the pair's date, is what makes the day refused.
    EXPECT_EQ(refusal(rowE1), QStringLiteral("Not allowed to edit.\r\nPending OT / Leave for Person E1 on 04/03/2024 has been posted previously."));
}

TEST(ReviewMap, LocationKindsOfClockAndStatusRecords)
{
    using namespace TAClockLog;
    // A clock record counts as in the office unless its traveller bit is set. For a location
    // record the outside bit wins over the inside one, the not-inside bit makes it offline even
    // beside the inside bit, and no bit at all is offline too. A type that is neither, such as 9,
    // falls back to in the office.
    struct Case {
        int type, attr, status;
    } cases[] = {
        { ClockIn, AttrTraveller, LocationTraveller },
        { ClockOut, 0, LocationInOffice },
        { Location, AttrInsideOffice | AttrNotInside, LocationOffline },
        { Location, AttrInsideOffice, LocationInOffice },
        { Location, AttrOutsideOffice | AttrInsideOffice, LocationOutside },
        { Location, 0, LocationOffline },
        { 9, AttrOutsideOffice, LocationInOffice },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TTimeAttendanceMap::SetLocationStatus(c.type, c.attr), c.status) << c.type << "/" << c.attr;
}

TEST(ReviewMap, TheRouteRestartsAtEveryClockInAndAHiddenPointStillStartsTheNextLine)
{
    // All points have the same coordinates and an empty time, so the route can depend on nothing
    // but the order, the types and the visibility.
    const auto points = [](std::initializer_list<int> types) {
        std::vector<TTimeAttendanceMap> p;
        for (int t : types)
            p.emplace_back(TDateTime(), 3.1, 101.6, t, 0);
        return p;
    };
    // Segments that don't draw are part of the route as well, so they are dropped here and the
    // lines compared as pairs of point numbers.
    const auto drawn = [](const std::vector<TTAMapSegment>& route) {
        std::vector<std::pair<int, int>> lines;
        for (const TTAMapSegment& s : route)
            if (s.Draws())
                lines.emplace_back(s.From, s.To);
        return lines;
    };
    using L = std::vector<std::pair<int, int>>;
    EXPECT_EQ(drawn(TTAMapRoute(points({ 1, 2, 1, 2 }), { true, true, true, true })), (L { { 0, 1 }, { 2, 3 } }));
    // Point 2 is hidden, so the line to it isn't drawn, but the line from it to point 3 is. The
    // visibility of a segment's end decides, not that of its start.
    EXPECT_EQ(drawn(TTAMapRoute(points({ 1, 3, 3, 2 }), { true, true, false, true })), (L { { 0, 1 }, { 2, 3 } }));
}

TEST(ReviewMap, PointsOfTheCoordinateReplyInTheCompanysTime)
{
    const QByteArray reply = R"({"timeattendancecoordinates":[
        {"adjtransdate":"2024-03-04T01:00:00Z","geolat":3.139,"geolong":101.6869,"transtype":1,"stateattr":1},
        {"adjtransdate":"2024-03-04T10:30:00.000Z","geolat":3.2,"geolong":101.7,"transtype":3,"stateattr":4}]})";
    // The offset is in minutes: 480 is eight hours, so 01:00 UTC becomes 09:00 and 10:30 becomes
    // 18:30. The two times also differ in form, without and with milliseconds, and both must be
    // read.
    const auto p = TTAMapPoints(reply, 480);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].TransDate, RvAt(4, 9, 0));
    EXPECT_EQ(p[0].LocationStatus, TAClockLog::LocationTraveller);
    EXPECT_EQ(p[1].TransDate, RvAt(4, 18, 30));
    EXPECT_EQ(p[1].LocationStatus, TAClockLog::LocationOutside);
    // An array in place of the expected object, and text that isn't JSON, both give no points and
    // no exception, so the map simply stays empty.
    EXPECT_TRUE(TTAMapPoints("[]", 480).empty());
    EXPECT_TRUE(TTAMapPoints("not json", 480).empty());
}

} // namespace
