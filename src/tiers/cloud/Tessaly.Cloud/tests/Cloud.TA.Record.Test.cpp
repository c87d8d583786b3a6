// The attendance record store over a company database: log pairs, daily
// summaries, a day's overtime and leave transactions, the pending overtime
// and leave applications they make through payroll's and the leave
// module's bindings, and the pending clock records that go to the cloud.

#include <gtest/gtest.h>

#include "App.Clock.h"
#include "Cloud.Test.Support.h"
#include "Host.Names.h"
#include "Payroll.Cloud.TA.Record.h"
#include "Payroll.Seed.h"
#include "TA.Cloud.h"

namespace {

TDateTime RecDay(int d) { return TDateTime::EncodeDate(2024, 3, d); }
TDateTime RecAt(int d, int h, int m) { return TDateTime::EncodeDateTime(2024, 3, d, h, m, 0); }

class AttendanceStoreTest : public ::testing::Test {
protected:
    AttendanceStoreTest()
        : Clock(RecDay(20))
    {
        TPayrollSeed::TEmployee e;
        for (const char* code : { "E1", "E2" }) {
            e.Code = QString::fromLatin1(code);
            Seed.Employee(e);
        }
        Seed.Db->Execute(QStringLiteral("INSERT INTO PR_OT (AutoKey, Code, Description, IsDefault, IsActive, ContribAttr, Rate, UnitType, PayRate, "
                                        "RowVer) VALUES (?, 'OTH', 'Overtime OTH', 0, 1, 13, 1.5, 'H', NULL, 0)"),
            { Seed.Db->NextValue(QStringLiteral("PR_OT")) });
        TTALog_Processor p(nullptr, RecDay(1), false);
        p.CreateResultDatasets();
        const auto ds = p.GetDatasets();
        Sets = ds;
    }

    void Pair(const char* employee, int day, TVariant key, TVariant inKey, TVariant outKey, int status = 1)
    {
        const IMemDataSetPtr& ds = Sets[0];
        ds->Append();
        ds->SetValue(QStringLiteral("Employee"), QString::fromLatin1(employee));
        ds->SetValue(QStringLiteral("AutoKey"), key);
        ds->SetValue(QStringLiteral("CalKey"), int64_t(7));
        ds->SetValue(QStringLiteral("TransDate"), RecDay(day));
        ds->SetValue(QStringLiteral("InKey"), inKey);
        ds->SetValue(QStringLiteral("OutKey"), outKey);
        ds->SetValue(QStringLiteral("ActualInTime"), RecAt(day, 9, 0));
        ds->SetValue(QStringLiteral("ActualOutTime"), RecAt(day, 18, 0));
        ds->SetValue(QStringLiteral("AdjInTime"), RecAt(day, 9, 0));
        ds->SetValue(QStringLiteral("AdjOutTime"), RecAt(day, 18, 0));
        ds->SetValue(QStringLiteral("WorkDuration"), 480);
        ds->SetValue(QStringLiteral("RemarkIn"), QStringLiteral("new in"));
        ds->SetValue(QStringLiteral("RemarkOut"), QStringLiteral("new out"));
        ds->SetValue(QStringLiteral("Status"), status);
        ds->Post();
    }
    // An overtime (set 2) or leave (set 3) transaction.
    void Trans(int set, const char* employee, int day, const char* piType, const char* piCode, int adjAllowable, int status = 1, int transType = 1)
    {
        const IMemDataSetPtr& ds = Sets[size_t(set)];
        ds->Append();
        ds->SetValue(QStringLiteral("Employee"), QString::fromLatin1(employee));
        ds->SetValue(QStringLiteral("TransDate"), RecDay(day));
        ds->SetValue(QStringLiteral("PostDate"), RecDay(day));
        ds->SetValue(QStringLiteral("CalKey"), int64_t(7));
        ds->SetValue(QStringLiteral("StartTime"), RecAt(day, 18, 0));
        ds->SetValue(QStringLiteral("EndTime"), RecAt(day, 20, 0));
        ds->SetValue(QStringLiteral("Duration"), 120);
        ds->SetValue(QStringLiteral("Allowable"), adjAllowable);
        ds->SetValue(QStringLiteral("AdjAllowable"), adjAllowable);
        ds->SetValue(QStringLiteral("BreakTime"), 0);
        ds->SetValue(QStringLiteral("TransType"), transType);
        ds->SetValue(QStringLiteral("PIType"), QString::fromLatin1(piType));
        ds->SetValue(QStringLiteral("PICode"), QString::fromLatin1(piCode));
        ds->SetValue(QStringLiteral("Status"), status);
        ds->Post();
    }
    void StoredTrans(const char* employee, int day, int transType)
    {
        Seed.Db->Execute(QStringLiteral("INSERT INTO TA_TRANS (AutoKey, PIType, PICode, TransDate, Employee, TransType, Duration, RowVer) "
                                        "VALUES (?, '', '', ?, ?, ?, 10, 0)"),
            { Seed.Db->NextValue(QStringLiteral("TA_TRANS")), RecDay(day), QString::fromLatin1(employee), transType });
    }
    void Store(TDateTime minDate = RecAt(10, 0, 0))
    {
        TCloud_TimeAttendanceRecord(TCloudAddress(), 42).AppendTARecords(Seed.Db, minDate, Sets);
    }
    std::string Rows(const QString& sql) const { return CloudTestRows(Seed.Db, sql); }

    TAppClockOverride Clock;
    TPayrollSeed Seed;
    std::array<IMemDataSetPtr, 5> Sets;
};

TEST_F(AttendanceStoreTest, LogPairsAreInsertedOrUpdatedByTheirKeyAndStatus)
{
    Seed.Db->Execute(QStringLiteral("INSERT INTO TA_LOG_PAIR (AutoKey, CalKey, InKey, TransDate, Employee, ActualInTime, ExpectedInTime, "
                                    "ExpectedOutTime, RemarkIn, InByManager, IsTraveller, IsPending, RowVer) "
                                    "VALUES (500, 7, 11, ?, 'E1', ?, ?, ?, 'stored in', 1, 1, 0, 3)"),
        { RecDay(11), RecAt(11, 8, 55), RecAt(11, 9, 0), RecAt(11, 18, 0) });
    Seed.Db->Execute(QStringLiteral("INSERT INTO TA_LOG_PAIR (AutoKey, CalKey, TransDate, Employee, RemarkOut, IsPending, RowVer) "
                                    "VALUES (501, 7, ?, 'E2', 'kept', 0, 0)"),
        { RecDay(11) });
    // A clock record made on the desktop has a negative key.
    Pair("E1", 12, TVariant(), int64_t(-3), int64_t(21));
    Pair("E2", 12, TVariant(), int64_t(31), int64_t(32));
    // The stored open pair completed (it lost its session), and a stored
    // pair this run did not change.
    Pair("E1", 11, int64_t(500), int64_t(11), int64_t(12));
    Pair("E2", 11, int64_t(501), TVariant(), TVariant(), 0);
    Store();

    EXPECT_EQ(Rows(QStringLiteral("SELECT Employee, InKey, OutKey, IsPending, RowVer, RemarkIn, RemarkOut FROM TA_LOG_PAIR "
                                  "WHERE AutoKey NOT IN (500, 501) ORDER BY Employee")),
        "E1,-3,21,1,0,new in,new out;E2,31,32,0,0,new in,new out");
    // The update leaves what the clock-in wrote and forgets the lost
    // session's expected times.
    EXPECT_EQ(Rows(QStringLiteral("SELECT InKey, OutKey, IsPending, RowVer, RemarkIn, RemarkOut, InByManager, IsTraveller, "
                                  "ActualInTime, ExpectedInTime, ExpectedOutTime FROM TA_LOG_PAIR WHERE AutoKey = 500")),
        "11,12,1,4,stored in,new out,1,1,2024-03-11T08:55:00,,");
    EXPECT_EQ(Rows(QStringLiteral("SELECT RemarkOut, IsPending, RowVer FROM TA_LOG_PAIR WHERE AutoKey = 501")), "kept,0,0");
}

TEST_F(AttendanceStoreTest, SummariesTakeTheirNewKeys)
{
    const IMemDataSetPtr& ds = Sets[1];
    for (int day : { 12, 13 }) {
        ds->Append();
        ds->SetValue(QStringLiteral("CalKey"), int64_t(7));
        ds->SetValue(QStringLiteral("TransDate"), RecDay(day));
        ds->SetValue(QStringLiteral("Employee"), QStringLiteral("E1"));
        ds->SetValue(QStringLiteral("TotalWork"), day * 10);
        ds->SetValue(QStringLiteral("Status"), 1);
        ds->Post();
    }
    Store();
    ds->First();
    const int64_t key = ds->FieldByName(QStringLiteral("AutoKey"))->AsInt64();
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT TotalWork FROM TA_SUMMARY WHERE AutoKey = ?"), { key }), 120);
    ds->Edit();
    ds->SetValue(QStringLiteral("TotalWork"), 99);
    ds->Post();
    Store();
    EXPECT_EQ(Rows(QStringLiteral("SELECT TotalWork, RowVer FROM TA_SUMMARY ORDER BY TransDate")), "99,1;130,1");
}

// A day's overtime is replaced as a whole; a day with an incomplete row
// posts none of it; a complete day becomes pending overtime of payroll.
TEST_F(AttendanceStoreTest, ADaysOvertimeIsReplacedAndOnlyACompleteDayIsPosted)
{
    StoredTrans("E1", 12, 1);
    StoredTrans("E1", 12, 2);
    Trans(2, "E1", 12, "OT", "OTH", 120);
    Trans(2, "E1", 12, "OT", "", 60, 0);
    Trans(2, "E2", 12, "OT", "OTH", 90);
    Store();
    EXPECT_EQ(Rows(QStringLiteral("SELECT Employee, TransType, PIType, PICode, AdjAllowable FROM TA_TRANS ORDER BY Employee, TransType, AdjAllowable")),
        "E1,1,,,60;E1,1,,OTH,120;E1,2,,,;E2,1,OT,OTH,90");
    Sets[2]->SetRecNo(Sets[2]->RecordCount() - 1);
    const int64_t source = Sets[2]->FieldByName(QStringLiteral("AutoKey"))->AsInt64();
    EXPECT_EQ(Sets[2]->FieldByName(QStringLiteral("PIType"))->AsString(), "OT");
    EXPECT_EQ(Rows(QStringLiteral("SELECT Employee, Code, TimeInMinute, SourceKey FROM PT_OT")),
        QStringLiteral("E2,OTH,90,%1").arg(source).toStdString());
}

// A day's overtime given to payroll (120 minutes of E1 on 12 March, a
// pending item made of it) and then written again: the item goes with the
// row it was made of, and the day's new rows make their own, so that
// TA_TRANS and the pending overtime agree; an item a pay run has paid stays
// with its row, the rest of the day written beside it.
struct TOvertimeRewriteCase {
    const char* Checks;
    bool Paid;            // a month end of March paid the item
    bool CarryStored;     // the day's rows carry the stored row (as the review merges it)
    const char* PIType;   // the day's action
    std::vector<int> New; // the minutes of the day's new rows
    // The day's overtime after the rewrite, "minutes PIType pending" a row
    // (pending: the minutes of its item, "-" none), by minutes.
    const char* Day;
    bool Told; // the clerk is told a paid row was kept
};

void PrintTo(const TOvertimeRewriteCase& c, std::ostream* os)
{
    *os << c.Checks;
}

class OvertimeRewrite : public AttendanceStoreTest, public ::testing::WithParamInterface<TOvertimeRewriteCase> {
};

TEST_P(OvertimeRewrite, TheDaysPendingItemsFollowItsRows)
{
    const TOvertimeRewriteCase& c = GetParam();
    Trans(2, "E1", 12, "OT", "OTH", 120);
    Store();
    const int64_t stored = Seed.Count(QStringLiteral("SELECT AutoKey FROM TA_TRANS"));
    const int64_t item = Seed.Count(QStringLiteral("SELECT TransKey FROM PT_OT WHERE SourceKey = ?"), { stored });
    ASSERT_GT(item, 0);
    if (c.Paid) {
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, PayYear, PayMonth, ProcDate, DateFrom, DateTo, IsMonthEnd) "
                                        "VALUES (9, 2024, 3, ?, ?, ?, 1)"),
            { RecDay(31), RecDay(1), RecDay(31) });
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount) "
                                        "VALUES (1, 9, ?, 'OT', 'E1', '', '', '', 30)"),
            { item });
    }
    for (const IMemDataSetPtr& ds : Sets)
        if (ds)
            ds->EmptyDataSet();
    if (c.CarryStored) {
        Trans(2, "E1", 12, c.PIType, "OTH", 120);
        Sets[2]->Edit();
        Sets[2]->SetValue(QStringLiteral("AutoKey"), stored);
        Sets[2]->SetValue(QStringLiteral("RowVer"), 0);
        Sets[2]->Post();
    }
    for (int minutes : c.New) {
        Trans(2, "E1", 12, c.PIType, "OTH", minutes);
        // Its post date past the paid month, as the processor gives it.
        if (c.Paid) {
            Sets[2]->Edit();
            Sets[2]->SetValue(QStringLiteral("PostDate"), TDateTime::EncodeDate(2024, 4, 12));
            Sets[2]->Post();
        }
    }
    QStringList told;
    TCloud_TimeAttendanceRecord(TCloudAddress(), 42).AppendTARecords(Seed.Db, RecAt(10, 0, 0), Sets, {}, &told);

    EXPECT_EQ(Rows(QStringLiteral("SELECT T.AdjAllowable || ' ' || TRIM(COALESCE(T.PIType, '')) || ' ' || COALESCE(CAST(P.TimeInMinute AS INTEGER), '-') "
                                  "FROM TA_TRANS T LEFT OUTER JOIN PT_OT P ON P.SourceKey = T.AutoKey ORDER BY T.AdjAllowable")),
        c.Day);
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_OT P WHERE NOT EXISTS (SELECT 1 FROM TA_TRANS T WHERE T.AutoKey = P.SourceKey)")), 0)
        << "an item whose row is gone";
    EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM TA_TRANS WHERE AutoKey = ?"), { stored }), c.Paid ? 1 : 0);
    EXPECT_EQ(told, c.Told ? QStringList { QStringLiteral("The overtime of E1 on 12/03/2024 was paid in the payroll of Mar 2024: its 120 minutes are "
                                                          "kept as paid, and only the rest of the day is written again.") }
                           : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cases, OvertimeRewrite,
    ::testing::Values(TOvertimeRewriteCase { "the day carried again with a later row: one item a row", false, true, "OT", { 60 }, "60 OT 60;120 OT 120", false },
        TOvertimeRewriteCase { "the day recalculated without the stored row: its item goes", false, false, "OT", { 90 }, "90 OT 90", false },
        TOvertimeRewriteCase { "the day left unassigned takes its item back", false, true, "", { 60 }, "60  -;120  -", false },
        TOvertimeRewriteCase { "the day cancelled takes its item back", false, true, "CC", {}, "120 CC -", false },
        TOvertimeRewriteCase { "a paid row stays with its item, the later row beside it", true, false, "OT", { 60 }, "60 OT 60;120 OT 120", false },
        TOvertimeRewriteCase { "a paid row the day carries is kept and told", true, true, "CC", { 60 }, "60 CC -;120 OT 120", true }));

TEST_F(AttendanceStoreTest, LeaveBeforeTheWindowReplacesTheDayAndInsideItIsAdded)
{
    StoredTrans("E1", 9, 1);
    StoredTrans("E1", 9, 2);
    StoredTrans("E1", 12, 2);
    // On the window's first day: before it, since the window starts later
    // that day.
    Trans(3, "E1", 10, "LV", "AL", 240, 1, 5);
    Trans(3, "E1", 9, "", "", 15, 1, 2);
    Trans(3, "E1", 9, "", "", 5, 0, 3);
    Trans(3, "E1", 12, "UL", "", 30, 1, 5);
    Store(RecAt(10, 8, 0));
    EXPECT_EQ(Rows(QStringLiteral("SELECT TransDate, TransType, PIType, PICode, Duration FROM TA_TRANS ORDER BY TransDate, TransType, AutoKey")),
        "2024-03-09,1,,,10;2024-03-09,2,,,120;2024-03-09,3,,,120;2024-03-10,5,LV,AL,120;2024-03-12,2,,,10;2024-03-12,5,,,120");
    // Only the complete leave row makes an application, with a day count.
    EXPECT_EQ(Rows(QStringLiteral("SELECT Code, LeaveDate, LeaveType, TimeInMinute, SourceKey FROM LV_APP")),
        QStringLiteral("E1,2024-03-10,AL,240,%1").arg(Seed.Count(QStringLiteral("SELECT AutoKey FROM TA_TRANS WHERE PICode = 'AL'"))).toStdString());
    EXPECT_GT(Seed.Value(QStringLiteral("SELECT LeaveDay FROM LV_APP")).AsBcd().Sign(), 0);
}

// One transaction: a pending item the rules refuse, or a cancelled run,
// leaves nothing of the call.
TEST_F(AttendanceStoreTest, ARefusalOrACancelWritesNothing)
{
    Pair("E1", 12, TVariant(), int64_t(1), int64_t(2));
    Trans(2, "E1", 12, "OT", "OTH", 120);
    Trans(3, "NOBODY", 12, "LV", "AL", 240, 1, 5);
    EXPECT_THROW(Store(), EUserError);
    EXPECT_ANY_THROW(TCloud_TimeAttendanceRecord(TCloudAddress(), 42, [] { throw ECloudError(QStringLiteral("cancelled")); })
                         .AppendTARecords(Seed.Db, RecDay(10), Sets));
    for (const char* table : { "TA_LOG_PAIR", "TA_TRANS", "PT_OT", "LV_APP" })
        EXPECT_EQ(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 0) << table;
}

TEST_F(AttendanceStoreTest, PendingPairsGiveTwoClockRecords)
{
    const TCloud_TimeAttendanceRecord store(TCloudAddress(), 42);
    IMemDataSetPtr records;
    store.GetPendingRecords(Seed.Db, records);
    ASSERT_TRUE(records);
    EXPECT_EQ(records->RecordCount(), 0);
    Seed.Db->Execute(QStringLiteral("INSERT INTO TA_LOG_PAIR (AutoKey, CalKey, InKey, OutKey, TransDate, Employee, AdjInTime, AdjOutTime, "
                                    "BreakTime, IsOT, IsPending, RowVer) VALUES (1, 7, 0, 44, ?, 'E1', ?, ?, 15, 1, 1, 0)"),
        { RecDay(12), RecAt(12, 9, 0), RecAt(12, 18, 0) });
    Seed.Db->Execute(QStringLiteral("INSERT INTO TA_LOG_PAIR (AutoKey, CalKey, InKey, TransDate, Employee, IsPending, RowVer) "
                                    "VALUES (2, 7, 5, ?, 'E2', 0, 0)"),
        { RecDay(12) });
    store.GetPendingRecords(Seed.Db, records);
    QStringList rows;
    for (records->First(); !records->Eof(); records->Next()) {
        QStringList r;
        for (const char* f : { "AutoKey", "Employee", "AdjTransDate", "BreakTime", "IsOT", "TransType" })
            r << records->FieldByName(QString::fromLatin1(f))->AsString();
        rows << r.join(u',');
    }
    EXPECT_EQ(rows.join(u';').toStdString(), "," "E1,2024-03-12T09:00:00,,1,1;44,E1,2024-03-12T18:00:00,15,1,2");
}

} // namespace
