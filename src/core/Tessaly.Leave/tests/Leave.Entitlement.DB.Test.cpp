// Entitlement runs against a company database: the rows a whole year and the
// queue write, what a failure part-way leaves, and two runs of one year at
// once.

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <atomic>
#include <chrono>
#include <thread>

#include "App.Clock.h"
#include "DB.TestDatabase.h"
#include "Leave.Entitlement.DB.h"
#include "Payroll.ResStr.Leave.h"
#include "Payroll.Seed.h"
#include "Script.Error.h"
#include "Script.Resource.h"

namespace {

TDateTime D(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

// A policy that fails from the 31st year of service on.
const char* const kFailingPolicy = "function GetEntitleDays(const aWorkingYear: integer): currency;\r\n"
                                   "begin\r\n"
                                   "  if aWorkingYear > 30 then\r\n"
                                   "    Result := 1 div (aWorkingYear - aWorkingYear)\r\n"
                                   "  else\r\n"
                                   "    Result := 8;\r\n"
                                   "end;\r\n";

// A seeded company whose default leave group runs the shipped scripts: the
// annual policy on AL (which carries balances forward, with the shipped
// carry-forward script), the medical policy on MC; UL is unpaid. Today is
// 15 March 2024.
class LeaveEntitlementDB : public ::testing::Test {
protected:
    LeaveEntitlementDB()
        : Clock(D(2024, 3, 15))
    {
        Processor = Template("Leave.Entitlement.Processor.pas", "LV_ENTITLE_PROCESSOR");
        Annual = Template("Leave.Entitlement.Policy.Annual.pas", "LV_ENTITLE_POLICY");
        Medical = Template("Leave.Entitlement.Policy.Medical.pas", "LV_ENTITLE_POLICY");
        CalcBF = Template("Leave.CalcBF.pas", "LV_CALC_BF");
        Line(QStringLiteral("----"), QStringLiteral("AL"), Annual, Processor, CalcBF);
        Line(QStringLiteral("----"), QStringLiteral("MC"), Medical, Processor, QString());
    }

    QString Template(const char* name, const char* kind)
    {
        return S.Script(QString::fromLatin1(name), TScriptResource::Text(QString::fromLatin1(name)), kind);
    }
    void Line(const QString& group, const QString& type, const QString& policy, const QString& processor, const QString& bf)
    {
        S.Db->Execute(QStringLiteral("UPDATE LV_GROUP_DTL SET GetEntitlePolicy = ?, CalcEntitle = ?, CalcBF = ? WHERE Code = ? AND LeaveType = ?"),
            { policy, processor, bf, group, type });
    }
    void Employee(const QString& code, TDateTime join, TDateTime resign = TDateTime(), bool active = true)
    {
        TPayrollSeed::TEmployee e;
        e.Code = code;
        e.JoinDate = join;
        e.ResignDate = resign;
        e.Active = active;
        S.Employee(e);
    }
    void Stored(int year, const QString& code, const QString& type, const char* days, const char* bf)
    {
        S.Db->Execute(QStringLiteral("INSERT INTO LV_ENTITLE (TransNo, EntitleYear, Code, LeaveType, Days, BFDays, RowVer) VALUES (?, ?, ?, ?, ?, ?, 0)"),
            { S.Db->NextValue(QStringLiteral("LV_ENTITLE")), year, code, type, TBcd::Parse(QString::fromLatin1(days)),
                TBcd::Parse(QString::fromLatin1(bf)) });
    }
    void Taken(const QString& code, const QString& type, TDateTime leave, TDateTime post, const char* days)
    {
        S.Db->Execute(QStringLiteral("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, RowVer) VALUES (?, ?, ?, ?, ?, ?, 0)"),
            { S.Db->NextValue(QStringLiteral("LV_APP")), code, leave, post, type, TBcd::Parse(QString::fromLatin1(days)) });
    }
    void Queue(const QString& code, int year)
    {
        S.Db->Execute(QStringLiteral("INSERT INTO LV_ENTITLE_CALC (AutoKey, Employee, EntitleYear) VALUES (?, ?, ?)"),
            { S.Db->NextValue(QStringLiteral("LV_ENTITLE_CALC")), code, year });
    }

    // "year code type days bf" per row, in that order.
    QStringList Rows(const IDBConnectionPtr& c = nullptr) const
    {
        QStringList r;
        for (IDSPtr ds = (c ? c : S.Db)->Open(QStringLiteral("SELECT EntitleYear, Code, LeaveType, Days, BFDays FROM LV_ENTITLE "
                                                             "ORDER BY EntitleYear, Code, LeaveType"));
             !ds->Eof(); ds->Next())
            r << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(ds->Field(0)->AsString(), ds->Field(1)->AsString(), ds->Field(2)->AsString(), ds->Field(3)->AsBcd().ToString(true),
                         ds->Field(4)->AsBcd().ToString(true));
        return r;
    }
    QStringList YearRows(int year) const { return Rows().filter(QRegularExpression(QStringLiteral("^%1 ").arg(year))); }
    QStringList QueueRows() const
    {
        QStringList r;
        for (IDSPtr ds = S.Db->Open(QStringLiteral("SELECT EntitleYear, Employee FROM LV_ENTITLE_CALC ORDER BY EntitleYear, Employee")); !ds->Eof();
             ds->Next())
            r << ds->Field(0)->AsString() + u' ' + ds->Field(1)->AsString();
        return r;
    }

    static void ProcessYear(IDBConnection& c, int year) { TLVEntitlementProcessor_DB::Process(c, TLVEntitlementProcessor(year, {}, true)); }

    TAppClockOverride Clock;
    TPayrollSeed S;
    QString Processor, Annual, Medical, CalcBF;
};

TEST_F(LeaveEntitlementDB, WholeYearReplacesTheYearsRows)
{
    Employee("E01", D(2022, 1, 1));                 // third year of service: 12 and 18 days
    Employee("E02", D(2023, 1, 1));                 // second year: 8 and 14
    Employee("E03", D(2024, 7, 1));                 // joins in the year: 184 of 366 days
    Employee("E04", TDateTime());                   // no join date: nothing
    Employee("E05", D(2020, 1, 1), D(2023, 12, 31)); // resigned before the year
    Employee("E06", D(2020, 1, 1), TDateTime(), false);
    Employee("E07", D(2020, 1, 1), D(2024, 6, 30)); // fifth year, up to 30 June
    Employee("E08", D(2020, 1, 1));
    Employee("E09", D(2020, 1, 1));
    Employee("E10", D(2020, 1, 1));
    // G2 calculates nothing: the stored days stay, or nothing is written.
    S.Db->Execute(QStringLiteral("INSERT INTO LV_GROUP (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, 'G2', 'G2', 0, 1, 0)"),
        { S.Db->NextValue(QStringLiteral("LV_GROUP")) });
    S.Db->Execute(QStringLiteral("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, CalcEntitle, RowVer) VALUES (?, 'G2', 'AL', ?, 0)"),
        { S.Db->NextValue(QStringLiteral("LV_GROUP_DTL")), Processor });
    S.Db->Execute(QStringLiteral("UPDATE HR_EMP SET LeaveGroup = 'G2' WHERE Code IN ('E08', 'E09')"));
    S.Db->Execute(QStringLiteral("UPDATE HR_EMP SET LeaveGroup = '' WHERE Code = 'E10'"));

    // Last year: E01 had 8 days and 2 brought forward, and took 1.5 days by
    // post date (the day of 29 December was posted in January and belongs to
    // this year).
    Stored(2023, "E01", "AL", "8", "2");
    Taken("E01", "AL", D(2023, 6, 10), D(2023, 6, 10), "1");
    Taken("E01", "AL", D(2022, 12, 30), D(2023, 1, 3), "0.5");
    Taken("E01", "AL", D(2023, 12, 29), D(2024, 1, 2), "1");
    Taken("E01", "MC", D(2023, 3, 1), D(2023, 3, 1), "2");
    // This year as stored before the run.
    Stored(2024, "E01", "UL", "3", "0");  // an unpaid type: removed
    Stored(2024, "E02", "MC", "1", "3");  // MC brings nothing forward: its 3 stay
    Stored(2024, "E05", "AL", "8", "0");  // a leaver: removed
    Stored(2024, "E08", "AL", "5", "1.25"); // no policy: kept as stored
    Stored(2024, "E10", "AL", "4", "0");  // no leave group: removed
    Stored(2024, "GONE", "AL", "4", "0"); // no such employee: removed
    Queue("E01", 2024);
    Queue("E02", 2023);

    ProcessYear(*S.Db, 2024);

    EXPECT_EQ(YearRows(2024), QStringList({
                                  "2024 E01 AL 12 8.5",
                                  "2024 E01 MC 18 0",
                                  "2024 E02 AL 8 0",
                                  "2024 E02 MC 14 3",
                                  "2024 E03 AL 4 0",
                                  "2024 E03 MC 7 0",
                                  "2024 E07 AL 8 0",
                                  "2024 E07 MC 10.9 0",
                                  "2024 E08 AL 5 1.25",
                              }));
    EXPECT_EQ(YearRows(2023), QStringList({ "2023 E01 AL 8 2" }));
    EXPECT_EQ(QueueRows(), QStringList({ "2023 E02" }));
    // Keys from one block, in the order of the records.
    const IDSPtr keys = S.Db->Open(QStringLiteral("SELECT MIN(TransNo), MAX(TransNo), COUNT(*) FROM LV_ENTITLE WHERE EntitleYear = 2024"));
    EXPECT_EQ(keys->Field(1)->AsInt64() - keys->Field(0)->AsInt64() + 1, keys->Field(2)->AsInt64());

    // Run again: the same rows, carried-forward days computed again.
    ProcessYear(*S.Db, 2024);
    EXPECT_EQ(YearRows(2024).size(), 9);
}

// Every field of every record the loader gives, in its order, for the whole
// year and for a list: the group's leave types that are paid (an employee
// whose group code differs only by trailing blanks is in that group, as
// the database compares codes), this year's and last year's stored days,
// last year's days taken by post date; nothing for an employee of an unknown
// group.
TEST_F(LeaveEntitlementDB, TheLoaderGivesEveryRecordWithItsFigures)
{
    Employee("E02", D(2023, 1, 1));
    Employee("E01", D(2022, 1, 1));
    Employee("E03", D(2024, 7, 1), D(2024, 11, 30));
    Employee("E04", D(2021, 3, 1));
    Employee("E05", D(2021, 3, 1));
    Employee("E06", D(2021, 3, 1), D(2023, 6, 30)); // left before the year
    S.Db->Execute(QStringLiteral("UPDATE HR_EMP SET ConfirmDate = ? WHERE Code = 'E01'"), { D(2022, 4, 1) });
    S.Db->Execute(QStringLiteral("INSERT INTO LV_GROUP (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, 'G2', 'G2', 0, 1, 0)"),
        { S.Db->NextValue(QStringLiteral("LV_GROUP")) });
    S.Db->Execute(QStringLiteral("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, CalcEntitle, RowVer) VALUES (?, 'G2', 'MC', ?, 0)"),
        { S.Db->NextValue(QStringLiteral("LV_GROUP_DTL")), Processor });
    S.Db->Execute(QStringLiteral("UPDATE HR_EMP SET LeaveGroup = 'G2' WHERE Code = 'E04'"));
    S.Db->Execute(QStringLiteral("UPDATE HR_EMP SET LeaveGroup = 'G2  ' WHERE Code = 'E02'"));
    S.Db->Execute(QStringLiteral("UPDATE HR_EMP SET LeaveGroup = 'NONE' WHERE Code = 'E05'"));
    Stored(2024, "E01", "AL", "12", "1.5");
    Stored(2024, "E02", "MC", "3", "0");
    Stored(2024, "E05", "AL", "9", "0");
    Stored(2023, "E01", "AL", "8", "2");
    Stored(2023, "E01", "MC", "14", "0");
    Stored(2023, "E03", "T/O", "1", "0.25");
    Taken("E01", "AL", D(2023, 6, 10), D(2023, 6, 10), "1");
    Taken("E01", "AL", D(2023, 12, 29), D(2024, 1, 2), "1"); // this year's
    Taken("E01", "MC", D(2022, 12, 30), D(2023, 1, 3), "0.5");
    Taken("E04", "MC", D(2023, 2, 1), D(2023, 2, 1), "2");

    const QHash<QString, QString> scripts { { Processor, QStringLiteral("processor") }, { Annual, QStringLiteral("annual") },
        { Medical, QStringLiteral("medical") }, { CalcBF, QStringLiteral("bf") } };
    const auto text = [&](const std::vector<TLVEntitlement>& items) {
        QStringList r;
        const auto date = [](TDateTime d) { return d.IsNull() ? QStringLiteral("-") : d.ToDate().toString(Qt::ISODate); };
        const auto script = [&](const QString& guid) { return scripts.value(guid.trimmed(), guid.trimmed().isEmpty() ? QStringLiteral("-") : guid); };
        for (const TLVEntitlement& e : items)
            r << QStringLiteral("%1 %2 %3 %4 %5 %6 %7/%8/%9 %10 %11 %12 %13 %14")
                     .arg(e.Employee, e.LeaveType, date(e.JoinDate), date(e.ConfirmDate), date(e.ResignDate), e.IsBF ? "bf" : "-",
                         script(e.ScriptProcessor), script(e.ScriptCalcEntitle), script(e.ScriptCalcBF))
                     .arg(e.Days.ToString(true), e.BFDays.ToString(true), e.LYDays.ToString(true), e.LYBFDays.ToString(true), e.LYTaken.ToString(true));
        return r;
    };
    const QStringList year {
        "E01 AL 2022-01-01 2022-04-01 - bf annual/processor/bf 12 1.5 8 2 1",
        "E01 MC 2022-01-01 2022-04-01 - - medical/processor/- 0 0 14 0 0.5",
        "E01 T/O 2022-01-01 2022-04-01 - - -/-/- 0 0 0 0 0",
        "E02 MC 2023-01-01 - - - -/processor/- 3 0 0 0 0",
        "E03 AL 2024-07-01 - 2024-11-30 bf annual/processor/bf 0 0 0 0 0",
        "E03 MC 2024-07-01 - 2024-11-30 - medical/processor/- 0 0 0 0 0",
        "E03 T/O 2024-07-01 - 2024-11-30 - -/-/- 0 0 1 0.25 0",
        "E04 MC 2021-03-01 - - - -/processor/- 0 0 0 0 2",
    };
    EXPECT_EQ(text(TLVEntitlementLoader::Execute(*S.Db, 2024, {})), year);
    // A list: its blocks in the list's order, each in code order.
    EXPECT_EQ(text(TLVEntitlementLoader::Execute(*S.Db, 2024, { "E04", "E06", "E05", "E01", "E04" })),
        QStringList({
            "E01 AL 2022-01-01 2022-04-01 - bf annual/processor/bf 12 1.5 8 2 1",
            "E01 MC 2022-01-01 2022-04-01 - - medical/processor/- 0 0 14 0 0.5",
            "E01 T/O 2022-01-01 2022-04-01 - - -/-/- 0 0 0 0 0",
            "E04 MC 2021-03-01 - - - -/processor/- 0 0 0 0 2",
            "E06 AL 2021-03-01 - 2023-06-30 bf annual/processor/bf 0 0 0 0 0",
            "E06 MC 2021-03-01 - 2023-06-30 - medical/processor/- 0 0 0 0 0",
            "E06 T/O 2021-03-01 - 2023-06-30 - -/-/- 0 0 0 0 0",
        }));
}

// A past year is worked for whoever was employed in it: the leavers of
// that year keep their entitlement when the year is processed again.
TEST_F(LeaveEntitlementDB, PastYearSelectsByEmploymentDates)
{
    Employee("E01", D(2022, 1, 1));
    Employee("L01", D(2022, 1, 1), D(2023, 6, 30), false); // left in the year
    Employee("L02", D(2020, 1, 1), D(2022, 12, 31), false); // left before it
    Employee("N01", D(2024, 2, 1));                        // joined after it
    ProcessYear(*S.Db, 2023);
    EXPECT_EQ(YearRows(2023), QStringList({
                                  "2023 E01 AL 8 0",
                                  "2023 E01 MC 14 0",
                                  "2023 L01 AL 4 0",
                                  "2023 L01 MC 6.9 0",
                              }));
    // This year: only who is here.
    ProcessYear(*S.Db, 2024);
    EXPECT_EQ(YearRows(2024), QStringList({
                                  "2024 E01 AL 12 8",
                                  "2024 E01 MC 18 0",
                                  "2024 N01 AL 7.3 0",
                                  "2024 N01 MC 12.8 0",
                              }));
}

TEST_F(LeaveEntitlementDB, RecalculateRewritesTheQueuedEmployeesOnly)
{
    Employee("E01", D(2023, 1, 1));
    Employee("E02", D(2023, 1, 1));
    ProcessYear(*S.Db, 2024);
    // Days entered by hand: E01's brought forward, E02's entitlement.
    S.Db->Execute(QStringLiteral("UPDATE LV_ENTITLE SET BFDays = 8 WHERE Code = 'E01' AND LeaveType = 'AL'"));
    S.Db->Execute(QStringLiteral("UPDATE LV_ENTITLE SET Days = 99 WHERE Code = 'E02' AND LeaveType = 'AL'"));
    // E01's join date moved a year back; 2022 has no rows yet.
    S.Db->Execute(QStringLiteral("UPDATE HR_EMP SET JoinDate = ? WHERE Code = 'E01'"), { D(2022, 1, 1) });
    Queue("E01", 2024);
    Queue("E01", 2024);
    Queue("E01", 2022);

    TLVEntitlementProcessor_DB::Recalculate(*S.Db);
    EXPECT_EQ(Rows(), QStringList({
                          "2022 E01 AL 8 0",
                          "2022 E01 MC 14 0",
                          "2024 E01 AL 12 8",
                          "2024 E01 MC 18 0",
                          "2024 E02 AL 99 0",
                          "2024 E02 MC 14 0",
                      }));
    EXPECT_TRUE(QueueRows().isEmpty());
    // A queue of nothing does nothing.
    TLVEntitlementProcessor_DB::Recalculate(*S.Db);
    EXPECT_EQ(Rows().size(), 6);
}

// A user restricted to E01 runs 2024 through his broker: E01's rows are
// worked out again and his queue entry goes; E02's days set by hand, his
// row of 2023 and his queue entry stay; the loader and the gaps know no
// E02, and a year only E02 has rows in is not processed for him.
TEST_F(LeaveEntitlementDB, ARestrictedUsersRunRewritesHisEmployeesOnly)
{
    Employee("E01", D(2022, 1, 1)); // third year of service: 12 and 18 days
    Employee("E02", D(2022, 1, 1));
    Stored(2024, QStringLiteral("E01"), QStringLiteral("AL"), "99", "0");
    Stored(2024, QStringLiteral("E02"), QStringLiteral("AL"), "5", "0");
    Stored(2023, QStringLiteral("E02"), QStringLiteral("AL"), "8", "0");
    Queue(QStringLiteral("E01"), 2024);
    Queue(QStringLiteral("E02"), 2024);
    // His views, as the view maker makes them.
    TSQLRelationMap views;
    for (const auto& [table, column] : { std::pair { "HR_EMP", "Code" }, { "LV_ENTITLE", "Code" }, { "LV_APP", "Code" }, { "LV_ENTITLE_CALC", "Employee" } }) {
        const QString view = QStringLiteral("V_E01_%1").arg(QLatin1String(table));
        S.Db->ExecuteDDL(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2 WHERE %3 = 'E01'").arg(view, QLatin1String(table), QLatin1String(column)));
        views.Add(QLatin1String(table), view);
    }
    auto clerk = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int>(), true);
    clerk->SetViews(views);
    const IDataSnapBrokerPtr broker = TDataSnapBroker::New(S.Db, clerk);

    EXPECT_TRUE(TLVEntitlementProcessor_DB::Processed(broker, 2024));
    EXPECT_FALSE(TLVEntitlementProcessor_DB::Processed(broker, 2023));
    EXPECT_TRUE(TLVEntitlementLoader::Execute(broker, 2024, { QStringLiteral("E02") }).empty());
    const std::vector<TLVEntitlementGap> gaps = TLVEntitlementGaps::Find(broker, 2024, { QStringLiteral("E02") });
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_EQ(gaps[0].Kind, TLVEntitlementGap::NotActive);

    TLVEntitlementProcessor_DB::Process(broker, TLVEntitlementProcessor(2024, {}, true));
    EXPECT_EQ(Rows(), QStringList({
                          "2023 E02 AL 8 0",
                          "2024 E01 AL 12 0",
                          "2024 E01 MC 18 0",
                          "2024 E02 AL 5 0",
                      }));
    EXPECT_EQ(QueueRows(), QStringList({ "2024 E02" }));
}

// Many employees: lists of codes longer than one block of marks, and a
// script that fails on the 500th employee.
class LeaveEntitlementDBMany : public LeaveEntitlementDB {
protected:
    static QString Code(int i) { return QStringLiteral("E%1").arg(i, 4, 10, QChar(u'0')); }
    void SetUp() override
    {
        auto t = S.Db->StartTransaction();
        for (int i = 1; i <= 1100; ++i)
            Employee(Code(i), i == 500 ? D(1990, 1, 1) : D(2020, 1, 1));
        t->Commit();
    }
};

TEST_F(LeaveEntitlementDBMany, ScriptFailingPartWayChangesNothing)
{
    ProcessYear(*S.Db, 2024);
    const QStringList before = Rows();
    ASSERT_EQ(before.size(), 2200);
    Queue(Code(1), 2024);
    Queue(Code(500), 2024);
    Line(QStringLiteral("----"), QStringLiteral("AL"), S.Script(QStringLiteral("Failing"), QString::fromLatin1(kFailingPolicy), "LV_ENTITLE_POLICY"),
        Processor, CalcBF);

    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (attempt == 0)
                ProcessYear(*S.Db, 2024);
            else
                TLVEntitlementProcessor_DB::Recalculate(*S.Db);
            ADD_FAILURE() << "the run should fail";
        } catch (const EScriptError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("EntitlePolicy, line 4, column 17: Division by zero"));
        }
        EXPECT_EQ(Rows(), before) << attempt;
        EXPECT_EQ(QueueRows(), QStringList({ "2024 " + Code(1), "2024 " + Code(500) })) << attempt;
    }

    // The queue holds two years and the second fails: the first stays done.
    Queue(Code(1), 2019); // 2019 has no rows: the whole year, the 500th in his 30th year
    EXPECT_THROW(TLVEntitlementProcessor_DB::Recalculate(*S.Db), EScriptError);
    EXPECT_EQ(YearRows(2019), QStringList({ "2019 E0500 AL 8 0", "2019 E0500 MC 22 0" }));
    EXPECT_EQ(QueueRows(), QStringList({ "2024 " + Code(1), "2024 " + Code(500) }));
}

TEST_F(LeaveEntitlementDBMany, LongListsOfEmployeesAreReadWhole)
{
    Stored(2023, Code(1050), "AL", "8", "1");
    QStringList codes;
    for (int i = 1100; i >= 1; --i)
        codes << Code(i);
    codes << Code(7); // named twice: one record
    const std::vector<TLVEntitlement> items = TLVEntitlementLoader::Execute(*S.Db, 2024, codes);
    ASSERT_EQ(items.size(), 3300u); // AL, MC and T/O: every type of the group that is not unpaid
    int found = 0;
    for (const TLVEntitlement& e : items)
        if (e.Employee == Code(1050) && e.LeaveType == QStringLiteral("AL")) {
            EXPECT_EQ(e.LYBalance(), TBcd(9));
            ++found;
        }
    EXPECT_EQ(found, 1);
}

// A second run of a year while another connection holds it waits, and is
// then refused with a message, or goes on when the other gives up; a grid
// edit held over the run makes the run give up in the same way. The year
// ends with one set of rows.
TEST_F(LeaveEntitlementDB, SecondRunOfAYearWaitsThenIsRefusedOrGoesOn)
{
    Employee("E01", D(2022, 1, 1));
    Employee("E02", D(2023, 1, 1));
    ProcessYear(*S.Db, 2024);
    const QStringList done = Rows();

    struct TCase {
        const char* name;
        bool byRun;    // the holder runs the year itself; else edits a row
        bool commit;   // the holder commits; else rolls back
        const char* error;
    } cases[] = {
        { "run, committed", true, true, "Leave entitlement of 2024 is being processed by another user. Please try again when it is done." },
        { "run, rolled back", true, false, "" },
        { "edit, committed", false, true, "Leave entitlement of 2024 was changed by another user while it was processed. Please process it again." },
        { "edit, rolled back", false, false, "" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        S.Db->Execute(QStringLiteral("UPDATE LV_ENTITLE SET Days = 1 WHERE Code = 'E01' AND LeaveType = 'MC'"));
        const IDBConnectionPtr holder = S.Connect();
        const IDBTransactionPtr held = holder->StartTransaction();
        if (c.byRun)
            ProcessYear(*holder, 2024);
        else
            holder->Execute(QStringLiteral("UPDATE LV_ENTITLE SET Days = 2 WHERE Code = 'E02' AND LeaveType = 'MC'"));

        const IDBConnectionPtr other = S.Connect();
        std::atomic<bool> finished { false };
        QString error;
        std::thread second([&] {
            try {
                ProcessYear(*other, 2024);
            } catch (const std::exception& e) {
                error = QString::fromUtf8(e.what());
            }
            finished = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_FALSE(finished) << "the second run waits for the first";
        if (c.commit)
            held->Commit();
        else
            held->Rollback();
        second.join();
        other->Close();
        holder->Close();
        EXPECT_EQ(error, QString::fromLatin1(c.error));
        QStringList expected = done;
        if (!c.byRun && c.commit) { // no run: the rows as edited
            expected.replaceInStrings(QStringLiteral("2024 E01 MC 18 0"), QStringLiteral("2024 E01 MC 1 0"));
            expected.replaceInStrings(QStringLiteral("2024 E02 MC 14 0"), QStringLiteral("2024 E02 MC 2 0"));
        }
        EXPECT_EQ(Rows(), expected);
    }
}

// An employee queued while a run of his year is under way (his dates changed
// after the run read them) stays queued: the run removes only the entries
// that were there when it started.
TEST_F(LeaveEntitlementDB, EntriesQueuedDuringARunStayQueued)
{
    Employee("E01", D(2022, 1, 1));
    Employee("E02", D(2023, 1, 1));
    ProcessYear(*S.Db, 2024);
    Queue("E01", 2024);
    // A grid edit held open makes the run wait after it has read the queue
    // and the employees.
    const IDBConnectionPtr holder = S.Connect();
    const IDBTransactionPtr held = holder->StartTransaction();
    holder->Execute(QStringLiteral("UPDATE LV_ENTITLE SET Days = 2 WHERE Code = 'E02' AND LeaveType = 'MC'"));
    const IDBConnectionPtr runner = S.Connect();
    QString error;
    std::thread run([&] {
        try {
            ProcessYear(*runner, 2024);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    Queue("E02", 2024);
    held->Rollback();
    run.join();
    runner->Close();
    holder->Close();
    EXPECT_EQ(error, QString());
    EXPECT_EQ(QueueRows(), QStringList({ "2024 E02" }));
}

// Two clients start the same year at the same moment: each run completes or
// is refused with the message, never with the unique index, and the year
// has one set of rows.
TEST_F(LeaveEntitlementDB, TwoRunsOfAYearAtOnceLeaveOneSetOfRows)
{
    auto t = S.Db->StartTransaction();
    for (int i = 1; i <= 300; ++i)
        Employee(QStringLiteral("E%1").arg(i, 3, 10, QChar(u'0')), D(2020 + i % 4, 1 + i % 12, 1));
    t->Commit();
    ProcessYear(*S.Db, 2024);
    const QStringList done = Rows();
    ASSERT_EQ(done.size(), 600);
    const QString refused = FormatResString(rc_LeaveEntitlementInProcessByAnotherUser, { 2024 });

    for (int round = 0; round < 3; ++round) {
        S.Db->Execute(QStringLiteral("DELETE FROM LV_ENTITLE"));
        const IDBConnectionPtr c[2] = { S.Connect(), S.Connect() };
        QString errors[2];
        std::atomic<int> ready { 0 };
        auto run = [&](int i) {
            ++ready;
            while (ready < 2)
                std::this_thread::yield();
            try {
                ProcessYear(*c[i], 2024);
            } catch (const std::exception& e) {
                errors[i] = QString::fromUtf8(e.what());
            }
        };
        std::thread a(run, 0), b(run, 1);
        a.join();
        b.join();
        for (const auto& connection : c)
            connection->Close();
        EXPECT_TRUE(errors[0].isEmpty() || errors[1].isEmpty()) << errors[0].toStdString();
        for (const QString& e : errors)
            EXPECT_TRUE(e.isEmpty() || e == refused) << e.toStdString();
        EXPECT_EQ(Rows(), done) << round;
    }
}

TEST(LeaveEntitlementBroker, ABrokerWithoutAConnectionIsAnError)
{
    const IDataSnapBrokerPtr broker = TDataSnapBroker::New(nullptr, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true));
    EXPECT_THROW(TLVEntitlementProcessor_DB::Process(broker, TLVEntitlementProcessor(2024, {}, true)), EAssertionFailed);
    EXPECT_THROW(TLVEntitlementProcessor_DB::Recalculate(broker), EAssertionFailed);
    EXPECT_THROW(TLVEntitlementLoader::Execute(broker, 2024, {}), EAssertionFailed);
}

} // namespace
