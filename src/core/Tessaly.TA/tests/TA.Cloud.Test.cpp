// The clock-log processor over a throwaway company: the window and the
// employees it reads, the pairing of hostile clock data, the pay-run check
// behind posting dates, and the overtime and leave rules it runs.

#include <gtest/gtest.h>

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTime>
#include <QtCore/QUuid>

#include "DB.Connection.h"
#include "DIY.Scripts.h"
#include "App.Clock.h"
#include "Payroll.DB.h"
#include "Script.Provider.h"
#include "TA.Cloud.h"
#include "TA.OTRule.h"
#include "TA.Rules.Testing.h"
#include "TA.Session.h"

namespace {

TDateTime At(int y, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0)
{
    return TDateTime::EncodeDateTime(y, m, d, h, min, s, ms);
}

class ClockLogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Dir = new QTemporaryDir;
        Db = TPayrollDB::Create(Dir->filePath(QStringLiteral("company.fdb")));
    }
    static void TearDownTestSuite()
    {
        Db->Close();
        Db.reset();
        delete Dir;
    }

    static void AddEmployee(const QString& code, int active, TDateTime resign = TDateTime(), const QString& workOT = QStringLiteral("NONE"))
    {
        Db->Execute(QStringLiteral("INSERT INTO HR_EMP (AutoKey, Code, Gender, Branch, HRGroup, Department, Category, Project, Job, Task, "
                                   "Nationality, Race, Religion, Calendar, WagesType, Contrib, Frequency, PaymentMethod, LeaveGroup, "
                                   "WorkOT, IsActive, ResignDate) VALUES (?, ?, 'M', '', '', '', '', '', '', '', 'MY', '', 'I', '', '', '', "
                                   "'', '', '', ?, ?, ?)"),
            { Db->NextValue(QStringLiteral("HR_EMP")), code, workOT, active, resign.IsNull() ? TVariant() : TVariant(resign) });
    }

    // A work day 08:00-18:00 of the sessions 08:00-12:00 and 13:00-18:00.
    static int64_t AddDay(const QString& employee, TDateTime date, const QString& session = QStringLiteral("S1"))
    {
        const int64_t key = Db->NextValue(QStringLiteral("TA_CALENDAR"));
        auto at = [date](int hour) { return TDateTime::FromMs(date.Ms() + hour * 3600000); };
        Db->Execute(QStringLiteral("INSERT INTO TA_CALENDAR (AutoKey, CalDate, WorkStart, WorkEnd, Employee, DayType, Session, WorkDuration, "
                                   "LateInBuffer, EarlyOutBuffer, SessionIn1, SessionOut1, SessionIn2, SessionOut2, LogClock) "
                                   "VALUES (?, ?, ?, ?, ?, 3, ?, 540, 0, 0, ?, ?, ?, ?, 1)"),
            { key, date, at(8), at(18), employee, session, at(8), at(12), at(13), at(18) });
        return key;
    }

    static void AddStoredPair(const QString& employee, int64_t calKey, TDateTime date, int64_t inKey, int64_t outKey)
    {
        Db->Execute(QStringLiteral("INSERT INTO TA_LOG_PAIR (AutoKey, CalKey, InKey, OutKey, TransDate, Employee, AdjInTime, RemarkIn) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, 'stored')"),
            { Db->NextValue(QStringLiteral("TA_LOG_PAIR")), calKey, inKey, outKey ? TVariant(outKey) : TVariant(), date, employee,
                TDateTime::FromMs(date.Ms() + 8 * 3600000) });
    }

    // A script under the GUID, through the store of user scripts, filed
    // under no kind.
    static void AddScript(const QString& guid, const QString& text)
    {
        const auto session = std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true);
        TDIYScripts::Create(TDataSnapBroker::New(Db, session), QString(), guid, text, guid);
    }

    static IMemDataSetPtr ClockRecords()
    {
        auto ds = TMemDataSet::New(QStringLiteral("Log"));
        auto def = [](const char* name, TFieldType type, int size = 0) {
            TFieldDef d;
            d.Name = QString::fromLatin1(name);
            d.DataType = type;
            d.Size = size;
            return d;
        };
        ds->AddFields({ def("Employee", TFieldType::String, 30), def("AutoKey", TFieldType::BigInt), def("TransDate", TFieldType::DateTime),
            def("AdjTransDate", TFieldType::DateTime), def("TransType", TFieldType::Integer), def("StateAttr", TFieldType::Integer),
            def("ByManager", TFieldType::Integer), def("Remark", TFieldType::String, 100), def("Attachments", TFieldType::Blob),
            def("IsOT", TFieldType::Integer), def("BreakTime", TFieldType::Integer) });
        return ds;
    }

    static void AddRecord(const IMemDataSetPtr& log, const QString& employee, int64_t key, TDateTime time, int type, int attr = 0)
    {
        log->Append();
        log->SetValue(QStringLiteral("Employee"), employee);
        log->SetValue(QStringLiteral("AutoKey"), key);
        log->SetValue(QStringLiteral("TransDate"), time);
        log->SetValue(QStringLiteral("AdjTransDate"), time);
        log->SetValue(QStringLiteral("TransType"), type);
        log->SetValue(QStringLiteral("StateAttr"), attr);
    }

    // The pairs of one employee, as "in-out" keys in row order.
    static QStringList Pairs(const IMemDataSetPtr& main, const QString& employee)
    {
        QStringList pairs;
        for (main->First(); !main->Eof(); main->Next())
            if (main->FieldByName(QStringLiteral("Employee"))->AsString() == employee)
                pairs << QStringLiteral("%1-%2").arg(main->FieldByName(QStringLiteral("InKey"))->AsString(),
                             main->FieldByName(QStringLiteral("OutKey"))->AsString());
        return pairs;
    }

    static QTemporaryDir* Dir;
    static IDBConnectionPtr Db;
};
QTemporaryDir* ClockLogTest::Dir = nullptr;
IDBConnectionPtr ClockLogTest::Db;

// Before 09:00 the window ends on the day before yesterday, from 09:00 on
// yesterday, read from the system's one clock.
TEST_F(ClockLogTest, TheWindowEndsYesterdayFromNineInTheMorning)
{
    const struct {
        TDateTime Now, End;
    } cases[] = { { At(2024, 3, 10, 8, 59, 59, 999), At(2024, 3, 8, 23, 59, 59, 59) },
        { At(2024, 3, 10, 9, 0, 0, 0), At(2024, 3, 9, 23, 59, 59, 59) }, { At(2024, 3, 1, 0, 0), At(2024, 2, 28, 23, 59, 59, 59) } };
    for (const auto& c : cases) {
        TAppClockOverride clock(c.Now);
        TTALog_Processor p(Db, At(2024, 3, 1), false);
        p.PrepareData();
        EXPECT_EQ(p.MaxDate(), c.End) << c.Now.ToString().toStdString();
    }
}

// Only active employees who had not resigned before the cut-off take part;
// a record after an employee's resignation is set aside, one on the day is
// paired. Every record that is not paired is reported with its reason.
TEST_F(ClockLogTest, EmployeesAndResignationDecideWhatIsPaired)
{
    AddEmployee(QStringLiteral("R-ACTIVE"), 1);
    AddEmployee(QStringLiteral("R-MAY31"), 1, At(2023, 5, 31));
    AddEmployee(QStringLiteral("R-JUNE1"), 1, At(2023, 6, 1));
    AddEmployee(QStringLiteral("R-GONE"), 0);
    TAppClockOverride clock(At(2023, 6, 10, 12, 0));
    TTALog_Processor p(Db, At(2023, 5, 30), false);
    p.PrepareData();
    auto log = ClockRecords();
    AddRecord(log, QStringLiteral("R-MAY31"), 1, At(2023, 5, 30, 8, 0), TAClockLog::ClockIn);
    AddRecord(log, QStringLiteral("R-GONE"), 2, At(2023, 6, 1, 8, 0), TAClockLog::ClockIn);
    AddRecord(log, QStringLiteral("R-JUNE1"), 3, At(2023, 6, 1, 8, 0), TAClockLog::ClockIn);
    AddRecord(log, QStringLiteral("R-JUNE1"), 4, At(2023, 6, 1, 17, 0), TAClockLog::ClockOut);
    AddRecord(log, QStringLiteral("R-JUNE1"), 5, At(2023, 6, 2, 8, 0), TAClockLog::ClockIn);
    AddRecord(log, QStringLiteral("R-ACTIVE"), 6, At(2023, 6, 2, 8, 0), TAClockLog::ClockIn);
    p.PairLog(log);
    const auto main = p.GetDatasets()[0];
    EXPECT_EQ(Pairs(main, QStringLiteral("R-JUNE1")), QStringList { "3-4" });
    EXPECT_EQ(Pairs(main, QStringLiteral("R-ACTIVE")), QStringList { "6-" });
    EXPECT_TRUE(Pairs(main, QStringLiteral("R-MAY31")).isEmpty());
    std::map<int64_t, TUnpairedReason> unpaired;
    for (const auto& u : p.Unpaired())
        unpaired[u.AutoKey] = u.Reason;
    EXPECT_EQ(unpaired, (std::map<int64_t, TUnpairedReason> { { 1, TUnpairedReason::NotSelected }, { 2, TUnpairedReason::NotSelected },
                            { 5, TUnpairedReason::AfterResignation } }));
    EXPECT_EQ(p.GetDatasets()[4], log);
}

// Hostile clock data: duplicates, times out of order, the last millisecond
// of a day and the next midnight, codes that differ by case or a trailing
// blank, records of unknown kinds. No record joins another employee's row,
// and each is paired, left open or reported.
TEST_F(ClockLogTest, HostileClockDataIsPairedWithinItsEmployeeOrReported)
{
    AddEmployee(QStringLiteral("H1"), 1);
    AddEmployee(QStringLiteral("h1"), 1);
    TAppClockOverride clock(At(2024, 4, 10, 12, 0));
    TTALog_Processor p(Db, At(2024, 4, 1), false);
    p.PrepareData();
    auto log = ClockRecords();
    // Out of order: the clock-out arrives first in the list.
    AddRecord(log, QStringLiteral("H1"), 11, At(2024, 4, 1, 17, 0), TAClockLog::ClockOut);
    AddRecord(log, QStringLiteral("H1 "), 10, At(2024, 4, 1, 8, 0), TAClockLog::ClockIn);
    // The same clock-out twice.
    AddRecord(log, QStringLiteral("H1"), 11, At(2024, 4, 1, 17, 0), TAClockLog::ClockOut);
    // Across midnight, to the millisecond.
    AddRecord(log, QStringLiteral("H1"), 12, At(2024, 4, 1, 23, 59, 59, 999), TAClockLog::ClockIn);
    AddRecord(log, QStringLiteral("H1"), 13, At(2024, 4, 2, 0, 0), TAClockLog::ClockOut);
    // The other employee, whose code differs only by case, clocks in only.
    AddRecord(log, QStringLiteral("h1"), 20, At(2024, 4, 1, 12, 0), TAClockLog::ClockIn);
    AddRecord(log, QStringLiteral("h1"), 21, At(2024, 4, 1, 12, 30), 9);
    AddRecord(log, QStringLiteral("NOBODY"), 30, At(2024, 4, 1, 9, 0), TAClockLog::ClockOut);
    p.PairLog(log);
    const auto main = p.GetDatasets()[0];
    EXPECT_EQ(Pairs(main, QStringLiteral("H1")), (QStringList { "10-11", "12-13" }));
    EXPECT_EQ(Pairs(main, QStringLiteral("h1")), QStringList { "20-" });
    ASSERT_EQ(p.Unpaired().size(), 3u);
    EXPECT_EQ(p.Unpaired()[0].AutoKey, 30);
    EXPECT_EQ(p.Unpaired()[0].Reason, TUnpairedReason::NotSelected);
    EXPECT_EQ(p.Unpaired()[1].AutoKey, 11);
    EXPECT_EQ(p.Unpaired()[1].Reason, TUnpairedReason::Repeated);
    EXPECT_EQ(p.Unpaired()[2].AutoKey, 21);
    EXPECT_EQ(p.Unpaired()[2].Reason, TUnpairedReason::UnknownType);
}

// A service that sends records again, whatever period was asked: records
// whose keys stored pairs hold (in the window or long before it, on any
// day), a key given twice and records outside the window are set aside;
// only the new pair is made, on its own day. A second run over the same
// records once that pair is stored pairs nothing.
TEST_F(ClockLogTest, StoredRepeatedAndOutOfWindowRecordsAreNeverPairedAgain)
{
    const QString code = QStringLiteral("D1");
    AddEmployee(code, 1);
    const TDateTime june3 = At(2024, 6, 3), june4 = At(2024, 6, 4), may6 = At(2024, 5, 6);
    const int64_t calendar4 = AddDay(code, june4);
    AddStoredPair(code, AddDay(code, june3), june3, 701, 702);
    // A pair stored long ago, and one a faulty run put on the wrong day.
    AddStoredPair(code, AddDay(code, may6), may6, 703, 704);
    AddStoredPair(code, calendar4, june4, 709, 0);
    TAppClockOverride clock(At(2024, 6, 10, 12, 0));
    const auto log = ClockRecords();
    AddRecord(log, code, 701, At(2024, 6, 3, 8, 0), TAClockLog::ClockIn);
    AddRecord(log, code, 702, At(2024, 6, 3, 17, 0), TAClockLog::ClockOut);
    AddRecord(log, code, 703, At(2024, 5, 6, 8, 0), TAClockLog::ClockIn);
    AddRecord(log, code, 704, At(2024, 5, 6, 17, 0), TAClockLog::ClockOut);
    AddRecord(log, code, 709, At(2024, 5, 7, 8, 0), TAClockLog::ClockIn);
    AddRecord(log, code, 705, At(2024, 6, 4, 8, 5), TAClockLog::ClockIn);
    AddRecord(log, code, 706, At(2024, 6, 4, 17, 30), TAClockLog::ClockOut);
    AddRecord(log, code, 706, At(2024, 6, 4, 17, 30), TAClockLog::ClockOut);
    AddRecord(log, code, 707, At(2024, 5, 20, 8, 0), TAClockLog::ClockIn);
    AddRecord(log, code, 708, At(2024, 6, 10, 8, 0), TAClockLog::ClockIn);

    TTALog_Processor p(Db, june3, false);
    p.PrepareData();
    p.PairLog(log);
    p.Process(p.GetDatasets()[0]);
    const auto main = p.GetDatasets()[0];
    EXPECT_EQ(Pairs(main, code), QStringList { "705-706" });
    ASSERT_TRUE(main->Locate(QStringLiteral("InKey"), { TVariant(int64_t(705)) }));
    EXPECT_EQ(main->FieldByName(QStringLiteral("TransDate"))->AsDateTime(), june4);
    EXPECT_EQ(main->FieldByName(QStringLiteral("CalKey"))->AsInt64(), calendar4);
    std::map<int64_t, TUnpairedReason> unpaired;
    for (const auto& u : p.Unpaired())
        unpaired[u.AutoKey] = u.Reason;
    using R = TUnpairedReason;
    EXPECT_EQ(unpaired, (std::map<int64_t, R> { { 701, R::AlreadyStored }, { 702, R::AlreadyStored }, { 703, R::AlreadyStored },
                            { 704, R::AlreadyStored }, { 706, R::Repeated }, { 707, R::OutsideWindow }, { 708, R::OutsideWindow },
                            { 709, R::AlreadyStored } }));

    Db->Execute(QStringLiteral("INSERT INTO TA_LOG_PAIR (AutoKey, CalKey, InKey, OutKey, TransDate, Employee, AdjInTime, AdjOutTime) "
                               "VALUES (?, ?, 705, 706, ?, ?, ?, ?)"),
        { Db->NextValue(QStringLiteral("TA_LOG_PAIR")), calendar4, june4, code, At(2024, 6, 4, 8, 5), At(2024, 6, 4, 17, 30) });
    TTALog_Processor again(Db, june3, false);
    again.PrepareData();
    again.PairLog(log);
    EXPECT_TRUE(Pairs(again.GetDatasets()[0], code).isEmpty());
}

// A clock record sent again under another key: the same employee's clock
// in or out at the same moment as clocked is set aside as the record it
// repeats, whether that came earlier in the download or is stored; another
// kind of record at that moment, or the moment an officer moved a clock
// in to, is a record of its own. On 4 June 2024; times to the second.
struct TSameRecordCase {
    const char* Checks;
    // A stored pair: in key, clocked and adjusted in, out key, clocked and
    // adjusted out ("" none); no pair when the first key is 0.
    struct {
        int64_t InKey;
        const char *ActualIn, *AdjIn;
        int64_t OutKey;
        const char *ActualOut, *AdjOut;
    } Stored;
    std::vector<std::tuple<int64_t, const char*, int>> Records; // key, moment, type
    std::map<int64_t, int64_t> SetAside;                        // key: the key it repeats
    QStringList Pairs;
};

void PrintTo(const TSameRecordCase& c, std::ostream* os)
{
    *os << c.Checks;
}

class ClockLogSameRecord : public ClockLogTest, public ::testing::WithParamInterface<TSameRecordCase> {
};

TEST_P(ClockLogSameRecord, ARecordSentAgainUnderAnotherKeyIsSetAsideByWhatItIs)
{
    const TSameRecordCase& c = GetParam();
    static int employees = 0;
    const QString code = QStringLiteral("SR%1").arg(++employees);
    AddEmployee(code, 1);
    const TDateTime day = At(2024, 6, 4);
    const auto at = [&](const char* hms) {
        return *hms ? TVariant(TDateTime::FromMs(day.Ms() + QTime(0, 0).msecsTo(QTime::fromString(QLatin1String(hms), QStringLiteral("HH:mm:ss")))))
                    : TVariant();
    };
    const auto key = [](int64_t k) { return k ? TVariant(k) : TVariant(); };
    if (c.Stored.InKey)
        Db->Execute(QStringLiteral("INSERT INTO TA_LOG_PAIR (AutoKey, CalKey, InKey, OutKey, TransDate, Employee, ActualInTime, AdjInTime, "
                                   "ActualOutTime, AdjOutTime) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { Db->NextValue(QStringLiteral("TA_LOG_PAIR")), AddDay(code, day), key(c.Stored.InKey), key(c.Stored.OutKey), day, code,
                at(c.Stored.ActualIn), at(c.Stored.AdjIn), at(c.Stored.ActualOut), at(c.Stored.AdjOut) });
    TAppClockOverride clock(At(2024, 6, 10, 12, 0));
    TTALog_Processor p(Db, At(2024, 6, 3), false);
    p.PrepareData();
    const auto log = ClockRecords();
    for (const auto& [k, moment, type] : c.Records)
        AddRecord(log, code, k, at(moment).AsDateTime(), type);
    p.PairLog(log);
    EXPECT_EQ(Pairs(p.GetDatasets()[0], code), c.Pairs);
    std::map<int64_t, int64_t> setAside;
    for (const auto& u : p.Unpaired()) {
        EXPECT_EQ(u.Reason, TUnpairedReason::SameRecord) << u.AutoKey;
        setAside[u.AutoKey] = u.Repeats;
    }
    EXPECT_EQ(setAside, c.SetAside);
}

constexpr int kIn = TAClockLog::ClockIn, kOut = TAClockLog::ClockOut;
INSTANTIATE_TEST_SUITE_P(Cases, ClockLogSameRecord,
    ::testing::Values(
        TSameRecordCase { "a pair sent twice in one download under other keys is paired once", { 0, "", "", 0, "", "" },
            { { 601, "08:55:00", kIn }, { 602, "20:30:00", kOut }, { 611, "08:55:00", kIn }, { 612, "20:30:00", kOut } },
            { { 611, 601 }, { 612, 602 } }, { "601-602" } },
        TSameRecordCase { "a stored pair sent again under other keys", { 701, "08:55:00", "08:55:00", 702, "20:30:00", "20:30:00" },
            { { 801, "08:55:00", kIn }, { 802, "20:30:00", kOut } }, { { 801, 701 }, { 802, 702 } }, {} },
        TSameRecordCase { "a clock out the officer completed comes back under a key of the service", { 703, "09:00:00", "09:00:00", -3, "", "18:00:00" },
            { { 803, "18:00:00", kOut } }, { { 803, 0 } }, {} },
        TSameRecordCase { "a clock in the officer moved is its moment as clocked", { 704, "09:10:00", "09:00:00", 705, "18:00:00", "18:00:00" },
            { { 804, "09:10:00", kIn }, { 805, "09:00:00", kIn } }, { { 804, 704 } }, { "805-" } },
        TSameRecordCase { "a clock in at the moment of the stored clock out, and a second later, are records of their own",
            { 706, "09:00:00", "09:00:00", 707, "13:00:00", "13:00:00" },
            { { 806, "13:00:00", kIn }, { 807, "18:00:00", kOut }, { 808, "18:00:01", kIn } }, {}, { "806-807", "808-" } }));

// A clock-out that opens an employee's run completes the last stored pair
// when it is still open, however long ago it was made; an open pair with a
// later pair after it is left alone.
TEST_F(ClockLogTest, AClockOutCompletesTheLastStoredPairWhenItIsOpen)
{
    AddEmployee(QStringLiteral("S-OPEN"), 1);
    AddEmployee(QStringLiteral("S-CLOSED"), 1);
    const TDateTime old = At(2023, 1, 5);
    AddStoredPair(QStringLiteral("S-OPEN"), AddDay(QStringLiteral("S-OPEN"), old), old, 501, 0);
    AddStoredPair(QStringLiteral("S-CLOSED"), AddDay(QStringLiteral("S-CLOSED"), old), old, 601, 0);
    AddStoredPair(QStringLiteral("S-CLOSED"), AddDay(QStringLiteral("S-CLOSED"), old.AddDays(1)), old.AddDays(1), 603, 604);
    TAppClockOverride clock(At(2024, 5, 10, 12, 0));
    TTALog_Processor p(Db, At(2024, 5, 1), false);
    p.PrepareData();
    auto log = ClockRecords();
    AddRecord(log, QStringLiteral("S-OPEN"), 502, At(2024, 5, 1, 17, 0), TAClockLog::ClockOut);
    AddRecord(log, QStringLiteral("S-CLOSED"), 602, At(2024, 5, 1, 17, 0), TAClockLog::ClockOut);
    p.PairLog(log);
    const auto main = p.GetDatasets()[0];
    EXPECT_EQ(Pairs(main, QStringLiteral("S-OPEN")), QStringList { "501-502" });
    EXPECT_EQ(Pairs(main, QStringLiteral("S-CLOSED")), QStringList { "-602" });
    ASSERT_TRUE(main->Locate(QStringLiteral("InKey"), { TVariant(int64_t(501)) }));
    EXPECT_FALSE(main->FieldByName(QStringLiteral("AutoKey"))->IsNull());
    EXPECT_EQ(main->FieldByName(QStringLiteral("TransDate"))->AsDateTime(), old);
    EXPECT_EQ(main->FieldByName(QStringLiteral("RemarkIn"))->AsString(), QStringLiteral("stored"));
}

// Posting dates move past month-end pay runs that cover the day, one month
// at a time, keeping the day of the month where the month has it; a run that
// is not month-end does not count.
TEST_F(ClockLogTest, PostingDatesRollPastProcessedMonthEnds)
{
    auto run = [](int month, int monthEnd, const QString& employee) {
        const int64_t pr = Db->NextValue(QStringLiteral("PT_PROCESS"));
        Db->Execute(QStringLiteral("INSERT INTO PT_Process (PRKey, ProcDate, DateFrom, DateTo, PayMonth, PayYear, IsMonthEnd) "
                                   "VALUES (?, ?, ?, ?, ?, 2024, ?)"),
            { pr, TDateTime::EndOfMonth(2024, month).DateOnly(), At(2024, month, 1), TDateTime::EndOfMonth(2024, month).DateOnly(), month,
                monthEnd });
        Db->Execute(QStringLiteral("INSERT INTO PT_Info (AutoKey, PRKey, Employee, PaymentMethod, PayType) VALUES (?, ?, ?, 'CASH', 1)"),
            { Db->NextValue(QStringLiteral("PT_INFO")), pr, employee });
    };
    run(1, 1, QStringLiteral("P1"));
    run(2, 1, QStringLiteral("P1"));
    run(3, 0, QStringLiteral("P1"));
    run(1, 1, QStringLiteral("P2"));
    TTALog_Processor p(Db, At(2024, 1, 1), false);
    EXPECT_TRUE(p.CheckPayrollProcessed(QStringLiteral("P1"), At(2024, 2, 29)));
    EXPECT_FALSE(p.CheckPayrollProcessed(QStringLiteral("P1"), At(2024, 3, 15)));
    EXPECT_FALSE(p.CheckPayrollProcessed(QStringLiteral("P'1"), At(2024, 1, 15)));
    EXPECT_EQ(p.PostingDate(QStringLiteral("P1"), At(2024, 1, 15)), At(2024, 3, 15)); // two runs in a row
    EXPECT_EQ(p.PostingDate(QStringLiteral("P2"), At(2024, 1, 31)), At(2024, 2, 29)); // one run, clipped
    EXPECT_EQ(p.PostingDate(QStringLiteral("P2"), At(2024, 2, 10)), At(2024, 2, 10));
}

// A scheduled day without records is marked absent only from the
// employee's join date, and only once it is over by the working date: a
// synchronisation made before the phones upload marks no day that is still
// to come, nor one before he joined.
TEST_F(ClockLogTest, AbsenceStartsAtTheJoinDateAndEndsBeforeTheWorkingDate)
{
    const QString code = QStringLiteral("J1");
    AddEmployee(code, 1);
    Db->Execute(QStringLiteral("UPDATE HR_EMP SET JoinDate = ? WHERE Code = ?"), { At(2024, 7, 3), code });
    for (int d = 1; d <= 5; ++d)
        AddDay(code, At(2024, 7, d));
    TAppClockOverride clock(At(2024, 7, 20, 12, 0));
    TTALog_Processor p(Db, At(2024, 7, 1), false);
    p.SetWorkingDate(At(2024, 7, 5));
    p.PrepareData();
    p.Process(p.GetDatasets()[0]);
    QStringList absent;
    const auto leave = p.GetDatasets()[3];
    for (leave->First(); !leave->Eof(); leave->Next())
        if (leave->FieldByName(QStringLiteral("Employee"))->AsString() == code)
            absent << leave->FieldByName(QStringLiteral("TransDate"))->AsDateTime().ToDate().toString(Qt::ISODate) + u' '
                    + leave->FieldByName(QStringLiteral("TransType"))->AsString();
    EXPECT_EQ(absent, QStringList({ "2024-07-03 4", "2024-07-04 4" }));
}

// Approved leave, whole or part of a day, covers its hours in the day's
// evaluation. The day is 08:00-18:00 (sessions 08:00-12:00 and
// 13:00-18:00, 540 minutes).
struct TLeaveCoverCase {
    const char* Checks;
    std::vector<std::pair<const char*, const char*>> Leave; // days, minutes of each application
    std::vector<std::pair<const char*, const char*>> Pairs; // clock in, clock out
    QStringList Rows;                                       // "type start-end minutes" left
};

void PrintTo(const TLeaveCoverCase& c, std::ostream* os)
{
    *os << c.Checks;
}

class ClockLogLeaveCover : public ClockLogTest, public ::testing::WithParamInterface<TLeaveCoverCase> {
};

TEST_P(ClockLogLeaveCover, ApprovedLeaveCoversItsHours)
{
    const TLeaveCoverCase& c = GetParam();
    static int employees = 0;
    const QString code = QStringLiteral("LC%1").arg(++employees);
    AddEmployee(code, 1);
    const TDateTime day = At(2024, 8, 5);
    AddDay(code, day);
    for (const auto& [days, minutes] : c.Leave)
        Db->Execute(QStringLiteral("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, TimeInMinute) VALUES (?, ?, ?, ?, 'MC', ?, ?)"),
            { Db->NextValue(QStringLiteral("LV_APP")), code, day, day, TBcd::Parse(QString::fromLatin1(days)),
                minutes ? TVariant(TBcd::Parse(QString::fromLatin1(minutes))) : TVariant() });
    TAppClockOverride clock(At(2024, 8, 6, 12, 0));
    TTALog_Processor p(Db, day, false);
    p.PrepareData();
    const auto main = p.GetDatasets()[0];
    int64_t key = 4000 + employees * 10;
    for (const auto& [in, out] : c.Pairs) {
        main->Append();
        main->SetValue(QStringLiteral("Employee"), code);
        main->SetValue(QStringLiteral("InKey"), ++key);
        main->SetValue(QStringLiteral("OutKey"), ++key);
        main->SetValue(QStringLiteral("AdjInTime"), TARulesTesting::ClockTime(day, QString::fromLatin1(in)));
        main->SetValue(QStringLiteral("AdjOutTime"), TARulesTesting::ClockTime(day, QString::fromLatin1(out)));
    }
    p.Process(main);
    QStringList rows;
    const auto leave = p.GetDatasets()[3];
    for (leave->First(); !leave->Eof(); leave->Next())
        if (leave->FieldByName(QStringLiteral("Employee"))->AsString() == code)
            rows << QStringLiteral("%1 %2-%3 %4")
                        .arg(leave->FieldByName(QStringLiteral("TransType"))->AsString(),
                            leave->FieldByName(QStringLiteral("StartTime"))->AsDateTime().ToDateTime().toString(QStringLiteral("HH:mm")),
                            leave->FieldByName(QStringLiteral("EndTime"))->AsDateTime().ToDateTime().toString(QStringLiteral("HH:mm")),
                            leave->FieldByName(QStringLiteral("AdjAllowable"))->AsString());
    EXPECT_EQ(rows, c.Rows);
    const bool judged = std::any_of(p.LeaveDates().begin(), p.LeaveDates().end(), [&](const auto& k) { return k.first.Employee == code; });
    EXPECT_EQ(judged, !c.Rows.isEmpty()) << "a day with nothing left is not given to the leave rule";
}

INSTANTIATE_TEST_SUITE_P(Cases, ClockLogLeaveCover,
    ::testing::Values(
        TLeaveCoverCase { "without leave, the morning not clocked is time off", {}, { { "13:00", "18:00" } }, { "6 08:00-12:00 240" } },
        TLeaveCoverCase { "half a day's leave covers the morning not clocked", { { "0.5", "240" } }, { { "13:00", "18:00" } }, {} },
        TLeaveCoverCase { "two hours' leave covers a late arrival of two hours", { { "0.25", "120" } }, { { "10:00", "18:00" } }, {} },
        TLeaveCoverCase { "an hour's leave leaves the second hour late", { { "0.125", "60" } }, { { "10:00", "18:00" } }, { "2 09:00-10:00 60" } },
        TLeaveCoverCase { "leave covers an early leaving", { { "0.5", "240" } }, { { "08:00", "15:00" } }, {} },
        TLeaveCoverCase { "half a day's leave leaves the rest of an absent day absent", { { "0.5", "240" } }, {}, { "4 12:00-18:00 300" } },
        TLeaveCoverCase { "half a day without minutes covers half the day's work", { { "0.5", nullptr } }, {}, { "4 12:30-18:00 270" } },
        TLeaveCoverCase { "two half days on one day are a whole day", { { "0.5", "240" }, { "0.5", "240" } }, {}, {} }));

// ---- Overtime and leave records, through the rules' runners ----

// An overtime rule that codes every interval it is given with the rule's
// first code and allows all of its minutes.
const char* const kCopyRule = R"(begin
  OTTransDS.First;
  while not OTTransDS.Eof do begin
    TransDS.Append;
    TransDS.FieldByName('StartTime').AsDateTime := OTTransDS.FieldByName('StartTime').AsDateTime;
    TransDS.FieldByName('EndTime').AsDateTime := OTTransDS.FieldByName('EndTime').AsDateTime;
    TransDS.FieldByName('Duration').AsInteger := OTTransDS.FieldByName('Duration').AsInteger;
    TransDS.FieldByName('Allowable').AsInteger := OTTransDS.FieldByName('Duration').AsInteger;
    TransDS.FieldByName('AdjAllowable').AsInteger := OTTransDS.FieldByName('Duration').AsInteger;
    TransDS.FieldByName('PICode').AsString := OTDS.FieldByName('OT1').AsString;
    TransDS.Post;
    OTTransDS.Next;
  end;
end.)";

// A leave rule that allows nothing of a late arrival, and adds an hour of
// overtime.
const char* const kLeaveRule = R"(begin
  LeaveDS.First;
  while not LeaveDS.Eof do begin
    if LeaveDS.FieldByName('TransType').AsInteger = 2 then begin
      LeaveDS.Edit;
      LeaveDS.FieldByName('AdjAllowable').AsInteger := 0;
      LeaveDS.Post;
    end;
    LeaveDS.Next;
  end;
  OTDS.Append;
  OTDS.FieldByName('StartTime').AsDateTime := aWorkEnd;
  OTDS.FieldByName('EndTime').AsDateTime := IncHour(aWorkEnd, 1);
  OTDS.FieldByName('Duration').AsInteger := 60;
  OTDS.FieldByName('AdjAllowable').AsInteger := 60;
  OTDS.FieldByName('PICode').AsString := 'LR';
  OTDS.Post;
end.)";

class ClockLogRulesTest : public ClockLogTest {
protected:
    // One employee on a day 08:00-18:00; the pairs are appended to the
    // result dataset and processed with the rules given.
    struct TRule {
        int OTPeriod, MinOT;
        const char* Code;
    };

    void Run(const QString& employee, const std::vector<TRule>& rules, const QString& leaveRule,
        const std::vector<std::pair<const char*, const char*>>& pairs)
    {
        AddEmployee(employee, 1, TDateTime(), QStringLiteral("WOT-") + employee);
        const TDateTime day = At(2024, 6, 3);
        const QString session = QStringLiteral("S-") + employee;
        AddDay(employee, day, session);
        Db->Execute(QStringLiteral("INSERT INTO TA_OT (AutoKey, Code) VALUES (?, ?)"),
            { Db->NextValue(QStringLiteral("TA_OT")), QStringLiteral("WOT-") + employee });
        for (const TRule& r : rules)
            Db->Execute(QStringLiteral("INSERT INTO TA_OT_DTL (AutoKey, Code, DayType, OTPeriod, Session, MinOT, OT1, OTRule) "
                                       "VALUES (?, ?, 3, ?, ?, ?, ?, ?)"),
                { Db->NextValue(QStringLiteral("TA_OT_DTL")), QStringLiteral("WOT-") + employee, r.OTPeriod, session, r.MinOT,
                    QString::fromLatin1(r.Code), Guid(QStringLiteral("copy")) });
        Db->Execute(QStringLiteral("INSERT INTO TA_SESSION (AutoKey, Code, LeaveRules) VALUES (?, ?, ?)"),
            { Db->NextValue(QStringLiteral("TA_SESSION")), session, leaveRule.isEmpty() ? TVariant() : TVariant(leaveRule) });
        TAppClockOverride clock(At(2024, 6, 4, 12, 0));
        P = std::make_unique<TTALog_Processor>(Db, day, false);
        P->PrepareData();
        auto main = P->GetDatasets()[0];
        int64_t key = 900;
        for (const auto& [in, out] : pairs) {
            main->Append();
            main->SetValue(QStringLiteral("Employee"), employee);
            main->SetValue(QStringLiteral("InKey"), ++key);
            main->SetValue(QStringLiteral("OutKey"), ++key);
            main->SetValue(QStringLiteral("AdjInTime"), TARulesTesting::ClockTime(day, QString::fromLatin1(in)));
            main->SetValue(QStringLiteral("AdjOutTime"), TARulesTesting::ClockTime(day, QString::fromLatin1(out)));
            main->SetValue(QStringLiteral("IsOT"), 1);
        }
        P->Process(main);
    }

    static QString Guid(const QString& name)
    {
        static std::map<QString, QString> guids;
        auto it = guids.find(name);
        if (it == guids.end()) {
            const QString guid = QUuid::createUuid().toString().toUpper();
            AddScript(guid, QString::fromLatin1(name == QLatin1String("copy") ? kCopyRule : kLeaveRule));
            it = guids.emplace(name, guid).first;
        }
        return it->second;
    }

    // "code minutes" of the employee's processed overtime, in order.
    QStringList Overtime(const QString& employee) const
    {
        QStringList rows;
        const auto ot = P->GetDatasets()[2];
        for (ot->First(); !ot->Eof(); ot->Next())
            if (ot->FieldByName(QStringLiteral("Employee"))->AsString() == employee)
                rows << QStringLiteral("%1 %2 p%3").arg(ot->FieldByName(QStringLiteral("PICode"))->AsString(),
                             ot->FieldByName(QStringLiteral("AdjAllowable"))->AsString(), ot->FieldByName(QStringLiteral("OTPeriod"))->AsString());
        return rows;
    }

    std::unique_ptr<TTALog_Processor> P;
};

// The day's overtime: 06:00-07:30 before work (90 minutes), 12:00-12:30 in
// the break (30) and 18:00-19:40 after work (100). An all-day rule takes
// every interval of at least MinOT minutes in one run; rules per period run
// each period with its own MinOT, and a period without a rule (the break
// here) makes nothing; without any rule the intervals pass unchanged.
TEST_F(ClockLogRulesTest, OvertimeRulesAllDayAndPerPeriodWithMinimum)
{
    const std::vector<std::pair<const char*, const char*>> day { { "06:00", "07:30" }, { "08:00", "12:30" }, { "13:00", "18:00" },
        { "18:00", "19:40" } };
    Run(QStringLiteral("OT-ALL"), { { TAClockLog::PeriodAllDay, 100, "AD" } }, QString(), day);
    EXPECT_EQ(Overtime(QStringLiteral("OT-ALL")), QStringList { "AD 100 p" });
    ASSERT_TRUE(P->GetDatasets()[2]->Locate(QStringLiteral("Employee"), { TVariant("OT-ALL") }));
    const auto ot = P->GetDatasets()[2];
    EXPECT_EQ(ot->FieldByName(QStringLiteral("PostDate"))->AsDateTime(), At(2024, 6, 3));
    EXPECT_EQ(ot->FieldByName(QStringLiteral("TransType"))->AsInteger(), TAClockLog::Overtime);
    EXPECT_EQ(ot->FieldByName(QStringLiteral("Status"))->AsInteger(), 1);
    EXPECT_FALSE(ot->FieldByName(QStringLiteral("Script"))->AsBytes().isEmpty());

    Run(QStringLiteral("OT-PER"), { { TAClockLog::PeriodBeforeWork, 30, "BW" }, { TAClockLog::PeriodAfterWork, 120, "AW" } }, QString(), day);
    EXPECT_EQ(Overtime(QStringLiteral("OT-PER")), QStringList { "BW 90 p" });

    Run(QStringLiteral("OT-NONE"), {}, QString(), day);
    EXPECT_EQ(Overtime(QStringLiteral("OT-NONE")), (QStringList { " 90 p", " 30 p", " 100 p" }));
}

// Each day's overtime takes the code of the rule of its own day type, as
// the shipped tier rule codes it (it reads the rule from the first row it is
// handed): a work day after work at 1.5, a public holiday at 3.0 and a rest
// day at 2.0, among the rules of other employees.
TEST_F(ClockLogRulesTest, EachDayTakesTheCodeOfItsOwnDayTypesRule)
{
    const QString employee = QStringLiteral("OT-DAYS"), workOT = QStringLiteral("WOT-DAYS"), session = QStringLiteral("S-DAYS");
    AddEmployee(employee, 1, TDateTime(), workOT);
    const TDateTime workDay = At(2024, 6, 3), holiday = At(2024, 6, 4), restDay = At(2024, 6, 8);
    AddDay(employee, workDay, session);
    // A holiday and a rest day without a session: the whole day, clocking only.
    for (const auto& [day, type] : { std::pair { holiday, 2 }, std::pair { restDay, 1 } })
        Db->Execute(QStringLiteral("INSERT INTO TA_CALENDAR (AutoKey, CalDate, WorkStart, WorkEnd, Employee, DayType, WorkDuration, "
                                   "LateInBuffer, EarlyOutBuffer, LogClock) VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0, 1)"),
            { Db->NextValue(QStringLiteral("TA_CALENDAR")), day, day, day.AddDays(1), employee, TVariant(type) });
    const auto tier = std::make_shared<TScriptParams_OTRule_Tier>();
    tier->SetOTStart(TASession::TimeOfDay(0, 0));
    tier->SetMaxOT1(720);
    tier->SetOTRuleOption(or_Tier);
    const QString guid = QUuid::createUuid().toString().toUpper();
    AddScript(guid, TWorkOTRule_Script::GetScript(IScriptParams_OTRule_TierPtr(tier)));
    Db->Execute(QStringLiteral("INSERT INTO TA_OT (AutoKey, Code) VALUES (?, ?)"), { Db->NextValue(QStringLiteral("TA_OT")), workOT });
    const struct {
        int DayType, OTPeriod;
        const char* Session;
        const char* Code;
    } rules[] = { { 2, TAClockLog::PeriodAllDay, nullptr, "OT30" }, { 1, TAClockLog::PeriodAllDay, nullptr, "OT20" },
        { 3, TAClockLog::PeriodAfterWork, "S-DAYS", "OT15" } };
    for (const auto& r : rules)
        Db->Execute(QStringLiteral("INSERT INTO TA_OT_DTL (AutoKey, Code, DayType, OTPeriod, Session, MinOT, OT1, OTRule) "
                                   "VALUES (?, ?, ?, ?, ?, 30, ?, ?)"),
            { Db->NextValue(QStringLiteral("TA_OT_DTL")), workOT, r.DayType, r.OTPeriod,
                r.Session ? TVariant(QLatin1String(r.Session)) : TVariant(), TVariant(QLatin1String(r.Code)), guid });

    TAppClockOverride clock(At(2024, 6, 11, 12, 0));
    P = std::make_unique<TTALog_Processor>(Db, workDay, false);
    P->PrepareData();
    auto main = P->GetDatasets()[0];
    int64_t key = 800;
    for (const auto& [day, in, out] : { std::tuple { workDay, "08:00", "20:00" }, std::tuple { holiday, "09:00", "14:00" },
             std::tuple { restDay, "09:00", "13:00" } }) {
        main->Append();
        main->SetValue(QStringLiteral("Employee"), employee);
        main->SetValue(QStringLiteral("InKey"), ++key);
        main->SetValue(QStringLiteral("OutKey"), ++key);
        main->SetValue(QStringLiteral("AdjInTime"), TARulesTesting::ClockTime(day, QLatin1String(in)));
        main->SetValue(QStringLiteral("AdjOutTime"), TARulesTesting::ClockTime(day, QLatin1String(out)));
        main->SetValue(QStringLiteral("IsOT"), 1);
    }
    P->Process(main);
    QStringList coded;
    const auto ot = P->GetDatasets()[2];
    for (ot->First(); !ot->Eof(); ot->Next())
        if (ot->FieldByName(QStringLiteral("Employee"))->AsString() == employee)
            coded << QStringLiteral("%1 %2 %3").arg(ot->FieldByName(QStringLiteral("TransDate"))->AsDateTime().ToDate().toString(Qt::ISODate),
                         ot->FieldByName(QStringLiteral("PICode"))->AsString(), ot->FieldByName(QStringLiteral("AdjAllowable"))->AsString());
    coded.sort();
    EXPECT_EQ(coded, QStringList({ "2024-06-03 OT15 120", "2024-06-04 OT30 300", "2024-06-08 OT20 240" }));
}

// A leave rule that allows 0 minutes cancels the row ("CC"); rows keep the
// posting date, the run's record and Status 1; overtime the rule adds is
// dated on the attendance day.
TEST_F(ClockLogRulesTest, ALeaveRuleThatAllowsNothingCancelsTheRow)
{
    Run(QStringLiteral("LV-1"), {}, Guid(QStringLiteral("leave")), { { "08:30", "17:00" } });
    const auto leave = P->GetDatasets()[3];
    leave->SetFilter(TMemFilter().Equal(QStringLiteral("Employee"), "LV-1"));
    ASSERT_EQ(leave->RecordCount(), 2);
    leave->First();
    EXPECT_EQ(leave->FieldByName(QStringLiteral("TransType"))->AsInteger(), TAClockLog::LateIn);
    EXPECT_EQ(leave->FieldByName(QStringLiteral("PIType"))->AsString(), QStringLiteral("CC"));
    EXPECT_EQ(leave->FieldByName(QStringLiteral("Duration"))->AsInteger(), 30);
    EXPECT_FALSE(leave->FieldByName(QStringLiteral("Script"))->AsBytes().isEmpty());
    leave->Next();
    EXPECT_EQ(leave->FieldByName(QStringLiteral("TransType"))->AsInteger(), TAClockLog::EarlyOut);
    EXPECT_EQ(leave->FieldByName(QStringLiteral("PIType"))->AsString(), QString());
    EXPECT_EQ(leave->FieldByName(QStringLiteral("AdjAllowable"))->AsInteger(), 60);
    EXPECT_EQ(leave->FieldByName(QStringLiteral("PostDate"))->AsDateTime(), At(2024, 6, 3));
    EXPECT_EQ(leave->FieldByName(QStringLiteral("Status"))->AsInteger(), 1);
    EXPECT_EQ(Overtime(QStringLiteral("LV-1")), QStringList { "LR 60 p" });
}

// Passes everything to the company's connection, counting the reads of
// stored scripts.
class TScriptReadCounter : public TInterfacedObject, public virtual IDBConnection {
public:
    explicit TScriptReadCounter(IDBConnectionPtr c)
        : FC(std::move(c))
    {
    }
    int ScriptReads = 0;

    QString DatabaseName() const override { return FC->DatabaseName(); }
    bool Connected() const override { return FC->Connected(); }
    void Close() override { FC->Close(); }
    IDBTransactionPtr StartTransaction() override { return FC->StartTransaction(); }
    IDBTransactionPtr StartSnapshot() override { return FC->StartSnapshot(); }
    IDBTransactionPtr StartNoWait() override { return FC->StartNoWait(); }
    bool InTransaction() const override { return FC->InTransaction(); }
    IDBStatementPtr Prepare(const QString& sql) override { return FC->Prepare(sql); }
    int64_t Execute(const QString& sql, const TDBParams& params) override { return FC->Execute(sql, params); }
    int64_t Execute(const ISQLClausePtr& clause, const TDBParams& params) override { return FC->Execute(clause, params); }
    IDSPtr Open(const QString& sql, const TDBParams& params) override
    {
        ScriptReads += sql.contains(QLatin1String("SY_DIY")) ? 1 : 0;
        return FC->Open(sql, params);
    }
    IDSPtr Open(const ISQLClausePtr& clause, const TDBParams& params) override { return FC->Open(clause, params); }
    void ExecuteDDL(const QString& sql) override { FC->ExecuteDDL(sql); }
    void ExecuteDDL(const QStringList& statements) override { FC->ExecuteDDL(statements); }
    TFieldDefs GetFieldDefs(const QString& table) override { return FC->GetFieldDefs(table); }
    int64_t NextValue(const QString& series) override { return FC->NextValue(series); }
    int64_t Reserve(const QString& series, int count) override { return FC->Reserve(series, count); }

private:
    IDBConnectionPtr FC;
};

// A run reads a session's leave rule once however many employee-days it
// runs it on, and every day's rows carry the same record of the script.
TEST_F(ClockLogRulesTest, ARunReadsItsLeaveRuleOnce)
{
    const QString session = QStringLiteral("S-ONCE");
    Db->Execute(QStringLiteral("INSERT INTO TA_SESSION (AutoKey, Code, LeaveRules) VALUES (?, ?, ?)"),
        { Db->NextValue(QStringLiteral("TA_SESSION")), session, Guid(QStringLiteral("leave")) });
    const QStringList employees { QStringLiteral("ONCE-1"), QStringLiteral("ONCE-2") };
    for (const QString& e : employees) {
        AddEmployee(e, 1);
        for (int d = 3; d <= 5; ++d)
            AddDay(e, At(2024, 6, d), session);
    }
    TAppClockOverride clock(At(2024, 6, 6, 12, 0));
    const auto counted = std::make_shared<TScriptReadCounter>(Db);
    TTALog_Processor p(counted, At(2024, 6, 3), false);
    p.PrepareData();
    const auto main = p.GetDatasets()[0];
    int64_t key = 950;
    for (const QString& e : employees)
        for (int d = 3; d <= 5; ++d) {
            const TDateTime day = At(2024, 6, d);
            main->Append();
            main->SetValue(QStringLiteral("Employee"), e);
            main->SetValue(QStringLiteral("InKey"), ++key);
            main->SetValue(QStringLiteral("OutKey"), ++key);
            main->SetValue(QStringLiteral("AdjInTime"), TARulesTesting::ClockTime(day, QStringLiteral("08:30")));
            main->SetValue(QStringLiteral("AdjOutTime"), TARulesTesting::ClockTime(day, QStringLiteral("18:00")));
        }
    counted->ScriptReads = 0;
    p.Process(main);
    EXPECT_EQ(counted->ScriptReads, 1);
    const auto leave = p.GetDatasets()[3];
    leave->SetFilter(TMemFilter().Equal(QStringLiteral("Session"), session));
    ASSERT_EQ(leave->RecordCount(), 6);
    for (leave->First(); !leave->Eof(); leave->Next()) {
        EXPECT_EQ(leave->FieldByName(QStringLiteral("PIType"))->AsString(), QStringLiteral("CC"));
        const QJsonObject record = QJsonDocument::fromJson(leave->FieldByName(QStringLiteral("Script"))->AsBytes()).object();
        EXPECT_EQ(QByteArray::fromBase64(record.value(QStringLiteral("script")).toString().toLatin1()), QByteArray(kLeaveRule));
    }
}

} // namespace
