// Overtime and leave items on rows of a throwaway company: the pay rate of
// overtime from the employee's base or the run's items, the daily rate of
// leave from the leave group's script, the amounts, the defaults of a new
// item, and what each kind's rule set wires together.

#include <gtest/gtest.h>

#include "BO.Binding.h"
#include "BO.Catalog.h"
#include "BO.Question.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.Session.h"
#include "Host.Names.h"
#include "Options.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.BO.Leave.h"
#include "Payroll.Trans.BO.Overtime.h"
#include "Payroll.Item.BO.Payment.h"

namespace {

// Puts the process's options back as they were.
class TTimeItemOptions {
public:
    TTimeItemOptions()
        : FPrevious(TAppOptions::Current())
    {
        TAppOptions::SetCurrent(TAppOptions::New());
    }
    ~TTimeItemOptions() { TAppOptions::SetCurrent(FPrevious); }

private:
    IAppOptionsPtr FPrevious;
};

TDateTime Day(int y, int m, int d) { return TDateTime::EncodeDate(y, m, d); }
TBcd Dec(const char* text) { return TBcd::Parse(QString::fromLatin1(text)); }

class TimeItemsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Company = new TPayrollSeed();
        auto& db = Company->Db;
        // Contribution groups: 26 days of 8 hours, the base from the master
        // data; the same with the base from the run; no days; no hours.
        Company->Contribution("G", 0);
        Company->Contribution("G0", 0);
        Company->Contribution("NODAYS", 0);
        Company->Contribution("NOHOURS", 0);
        db->Execute("UPDATE PR_Contrib SET WagesAsOTContrib = 0 WHERE Code = 'G0'");
        db->Execute("UPDATE PR_Contrib SET WorkingDayPerMonth = 0 WHERE Code = 'NODAYS'");
        db->Execute("UPDATE PR_Contrib SET WorkingHourPerDay = 0 WHERE Code = 'NOHOURS'");
        // Paid leave counts for EPF and PCB, unpaid leave for nothing.
        db->Execute("UPDATE PR_Contrib SET PL_Contrib = 5, UL_Contrib = 0 WHERE Code = 'G'");
        for (const auto& [code, attr] : { std::pair { "OTW", 32 }, std::pair { "PLAIN", 0 } })
            db->Execute("INSERT INTO HR_WA (AutoKey, Code, Description, IsDefault, IsActive, ContribAttr, RowVer) VALUES (?, ?, ?, 0, 1, ?, 0)",
                { db->NextValue("HR_WA"), code, code, attr });

        const QString script = Company->Script("Base and days",
            "begin\n  if UnitType = 'H' then PayRate := OTAmount / 1000 + DaysBetweenStartAndEndDate + PayMonth / 100;\nend.", "PR_OT_PAYRATE");
        const struct {
            const char* Code;
            const char* Rate;
            const char* Unit;
            QString Script;
        } codes[] = { { "OTH", "1.5", "H", QString() }, { "OTD", "1.5", "D", QString() }, { "OTX", "2", "X", QString() }, { "OTS", "2", "H", script } };
        for (const auto& c : codes)
            db->Execute("INSERT INTO PR_OT (AutoKey, Code, Description, IsDefault, IsActive, ContribAttr, Rate, UnitType, PayRate, RowVer) "
                        "VALUES (?, ?, ?, 0, 1, 13, ?, ?, ?, 0)",
                { db->NextValue("PR_OT"), c.Code, QStringLiteral("Overtime ") + c.Code, Dec(c.Rate), c.Unit,
                    c.Script.isEmpty() ? TVariant() : TVariant(c.Script) });

        // Employees of 2,600.00 on an overtime-counting wages type.
        const struct {
            const char* Code;
            const char* Contrib;
            const char* WagesType;
        } employees[] = { { "E1", "G", "OTW" }, { "E2", "G", "OTW" }, { "E3", "G0", "OTW" }, { "E4", "NODAYS", "OTW" }, { "E5", "NOHOURS", "OTW" },
            { "E6", "G", "OTW" }, { "E7", "G", "PLAIN" }, { "E8", "G", "OTW" } };
        for (const auto& e : employees) {
            TPayrollSeed::TEmployee emp;
            emp.Code = QLatin1String(e.Code);
            emp.Contrib = QLatin1String(e.Contrib);
            emp.WagesType = QLatin1String(e.WagesType);
            emp.Wages = Currency::FromUnits(2600);
            Company->Employee(emp);
        }
        // An allowance of 260.00 that counts for overtime, one that does not.
        for (const char* e : { "E1", "E2", "E3", "E5", "E7", "E8" })
            Company->FixedAllowance(QLatin1String(e), "AL1", Currency::FromUnits(260), 32);
        Company->FixedAllowance("E1", "AL0", Currency::FromUnits(999), 0);
        // A deduction larger than the base; an allowance of the 10th to the
        // 20th of March, which holds neither end of the month.
        Company->FixedDeduction("E2", "DE1", Currency::FromUnits(3000), 32);
        Company->FixedAllowance("E6", "MID", Currency::FromUnits(500), 32, Day(2024, 3, 10), Day(2024, 3, 20));
        Company->FixedAllowance("E8", "MID", Currency::FromUnits(100), 0, Day(2024, 3, 10), Day(2024, 3, 20));

        // Runs: March 2024 to the month end, and February 2024 cut off on the
        // 20th (21 January to 20 February, 31 days).
        db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, DateFrom, DateTo, CutOffDay, PayMonth, PayYear) VALUES (1, '2024-03-31', "
                    "'2024-03-01', '2024-03-31', 31, 3, 2024)");
        db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, DateFrom, DateTo, CutOffDay, PayMonth, PayYear) VALUES (2, '2024-02-20', "
                    "'2024-01-21', '2024-02-20', 20, 2, 2024)");
        // E3's items of run 1: wages and a commission count for overtime, an
        // allowance does not, nor the run's own overtime. E8's wages of run 1
        // come in two rows.
        const struct {
            int Run;
            const char* Employee;
            const char* Type;
            const char* Code;
            int Amount;
            int Attr;
        } trans[] = { { 1, "E3", "WA", "OTW", 2600, 32 }, { 1, "E3", "CO", "C1", 260, 32 }, { 1, "E3", "AL", "A9", 700, 0 },
            { 1, "E3", "OT", "OTH", 500, 32 }, { 2, "E3", "WA", "OTW", 2600, 32 }, { 1, "E8", "WA", "OTW", 2000, 32 }, { 1, "E8", "WA", "OTW", 1120, 32 },
            { 1, "E8", "AL", "A9", 700, 0 } };
        int key = 0;
        for (const auto& t : trans) {
            ++key;
            db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
                        "VALUES (?, ?, ?, ?, ?, ?, '----', '----', '----', ?, ?)",
                { key, t.Run, key, t.Type, t.Code, t.Employee, Currency::FromUnits(t.Amount), t.Attr });
        }
        db->Execute("INSERT INTO TA_CALENDAR (AutoKey, Employee, CalDate, DayType) VALUES (1, 'E1', '2024-03-15', 2)");

        // Leave: an inactive paid type and an inactive unpaid type ahead of
        // the shipped ones; the default group's unpaid leave priced by the
        // run's wages, a second unpaid type by the employee's own wages and
        // fixed allowances.
        db->Execute("INSERT INTO LV_TYPE (AutoKey, Code, Description, IsDefault, IsActive, IsEntitle, IsUnpaid, RowVer) VALUES (?, 'AA', 'Old', 0, 0, 1, 0, 0)",
            { db->NextValue("LV_TYPE") });
        db->Execute("INSERT INTO LV_TYPE (AutoKey, Code, Description, IsDefault, IsActive, IsEntitle, IsUnpaid, RowVer) VALUES (?, 'NP', 'Old unpaid', 0, 0, 0, 1, 0)",
            { db->NextValue("LV_TYPE") });
        db->Execute("INSERT INTO LV_TYPE (AutoKey, Code, Description, IsDefault, IsActive, IsEntitle, IsUnpaid, RowVer) VALUES (?, 'UL2', 'Unpaid by wages', 0, 1, 0, 1, 0)",
            { db->NextValue("LV_TYPE") });
        const QString byRun = Company->Script("Run wages", "begin\n  Amount := Wages / WorkingDayPerMonth;\nend.", "LV_CALC_AMOUNT");
        const QString byWages = Company->Script("Own wages",
            "uses DB;\nvar a: currency;\nbegin\n  a := 0;\n  AllowanceDS.First;\n  while not AllowanceDS.Eof do begin\n"
            "    if AllowanceDS.FieldByName('IsDefault').AsBoolean then a := a + AllowanceDS.FieldByName('Amount').AsCurrency;\n"
            "    AllowanceDS.Next;\n  end;\n  Amount := (DefaultWages + a) / WorkingDayPerMonth;\nend.",
            "LV_CALC_AMOUNT");
        db->Execute("UPDATE LV_GROUP_DTL SET CalcAmount = ? WHERE Code = '----' AND LeaveType = 'UL'", { byRun });
        db->Execute("UPDATE LV_GROUP_DTL SET CalcAmount = ? WHERE Code = '----' AND LeaveType = 'MC'", { byWages });
        db->Execute("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, CalcAmount, RowVer) VALUES (?, '----', 'UL2', ?, 0)",
            { db->NextValue("LV_GROUP_DTL"), byWages });

        Session = TDataSnapSession::Open(db, "ADMIN");
        Broker = TDataSnapBroker::New(db, Session);
    }
    static void TearDownTestSuite()
    {
        Broker.reset();
        Session.reset();
        delete Company;
        Company = nullptr;
    }
    void SetUp() override { Session->SetWorkingDate(Day(2024, 3, 15)); }

    // The rows of a table as its client module gives them: the columns, the
    // eight switches, the update status and the extras named.
    static IMemDataSetPtr RowsOf(const char* table, std::vector<TFieldDef> extras = {})
    {
        TFieldDefs defs = TDBBroker::New(Company->Db)->GetFieldDefs(QLatin1String(table));
        for (auto& d : defs)
            d.Required = false;
        for (const char* s : { "EPF", "SOCSO", "PCB", "PA", "EA", "HRDF", "OT", "EIS" })
            defs.push_back({ QLatin1String(s), TFieldType::Boolean });
        defs.push_back({ QStringLiteral("UpdateStatus"), TFieldType::Integer });
        for (auto& d : extras)
            defs.push_back(d);
        auto rows = TMemDataSet::New("Main");
        rows->AddFields(defs);
        rows->SetLogChanges(true);
        return rows;
    }
    static IMemDataSetPtr OvertimeRows(bool dayType = false)
    {
        std::vector<TFieldDef> extras { { QStringLiteral("Calc_PayRate"), TFieldType::Decimal, 0, 18, 8 },
            { QStringLiteral("WorkUnitAsTime"), TFieldType::Time } };
        if (dayType)
            extras.push_back({ QStringLiteral("DayType"), TFieldType::Integer });
        return RowsOf("PT_OT", extras);
    }
    static IMemDataSetPtr LeaveRows(const char* table) { return RowsOf(table, { { QStringLiteral("LeaveDayAsTime"), TFieldType::Time } }); }

    // A new item of the class on rows of the company, read for the run.
    template <class T>
    static std::shared_ptr<T> NewItem(const IMemDataSetPtr& rows, int64_t run = 0, const IDataSnapBrokerPtr& broker = Broker)
    {
        if (run)
            rows->Params().Set("PRKey", TVariant(run));
        auto store = TDataStore::New(rows);
        store->SetBroker(broker);
        auto item = std::make_shared<T>(store);
        item->AfterOpen();
        item->Append();
        return item;
    }

    static QString Switches(IBO_PayrollItem_Contrib_MY& item)
    {
        QString out;
        for (bool on : { item.GetEPF(), item.GetSOCSO(), item.GetPCB(), item.GetPA(), item.GetEA(), item.GetHRDF(), item.GetOT(), item.GetEIS() })
            out += on ? u'1' : u'0';
        return out;
    }

    static inline TPayrollSeed* Company = nullptr;
    static inline TDataSnapSessionPtr Session;
    static inline IDataSnapBrokerPtr Broker;
};

// ---- Overtime ----

// A new item: the company's default code with its multiplier, unit (the
// hour, as overtime is keyed) and switches, no quantity, no pay rate.
TEST_F(TimeItemsTest, ANewOvertimeItemTakesTheDefaultCodeAndNothingToPay)
{
    auto item = NewItem<TBO_Overtime_Pending>(OvertimeRows());
    EXPECT_EQ(item->GetPayrollCode(), "----");
    EXPECT_EQ(item->GetDescription(), "Default Overtime");
    EXPECT_EQ(item->GetRate(), TBcd(1));
    EXPECT_EQ(item->GetUnitType(), "H");
    EXPECT_EQ(Switches(*item), "01101001"); // 142: SOCSO, PCB, EA, EIS; overtime bears no EPF
    EXPECT_EQ(item->GetWorkUnit(), TBcd());
    EXPECT_EQ(item->GetPayRate(), TBcd());
    EXPECT_EQ(item->GetAmount(), Currency());
    item->SetPayrollCode("OTH");
    EXPECT_EQ(item->GetDescription(), "Overtime OTH");
    EXPECT_EQ(item->GetUnitType(), "H");
    EXPECT_EQ(Switches(*item), "10101000"); // 13: EPF, PCB, EA
}

// The pay rate of a pending item from the employee's base: wages and fixed
// items that count for overtime and hold the period's first or last day,
// over the group's days (and hours), worked out as the code is chosen and
// again when asked. No working time gives 0 and a notice, told once.
TEST_F(TimeItemsTest, AnOvertimePayRateIsTheBaseOverTheGroupsWorkingTime)
{
    const struct {
        const char* Employee;
        const char* Code;
        const char* PayRate;
        bool Notice;
    } cases[] = {
        { "E1", "OTH", "13.75", false },      // (2,600 + 260) / 26 / 8; the allowance that does not count is left out
        { "E1", "OTD", "110", false },        // 2,860 / 26
        { "E1", "OTX", "0", false },          // no default rate for another unit
        { "E1", "OTS", "33.89", false },      // the script: 2.86 + 31 days of March + 0.03
        { "E2", "OTH", "0", false },          // a deduction below zero: no base
        { "E3", "OTH", "0", false },          // the base of the run, and a pending item has none
        { "E6", "OTH", "12.5", false },       // 2,600: the allowance of the 10th to the 20th is left out
        { "E7", "OTH", "1.25", false },       // 260: the wages type does not count
        { "E4", "OTD", "0", true },           // no working days
        { "E5", "OTH", "0", true },           // no working hours
        { "E5", "OTD", "110", false },        // a daily rate needs no hours
        { "NOBODY", "OTH", "0", true },       // no group at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Employee) + " " + c.Code);
        auto questions = std::make_shared<TScriptedQuestions>();
        TQuestionsOverride answers(questions);
        auto item = NewItem<TBO_Overtime_Pending>(OvertimeRows());
        item->SetEmployee(QLatin1String(c.Employee));
        item->SetPayrollCode(QLatin1String(c.Code));
        EXPECT_EQ(item->GetPayRate(), Dec(c.PayRate)) << "priced as its code is chosen";
        item->SetPayRate(Dec("9"));
        item->CalculatePayRate();
        EXPECT_EQ(item->GetPayRate(), Dec(c.PayRate));
        EXPECT_EQ(questions->Texts().size(), c.Notice ? 1 : 0);
        if (c.Notice) {
            EXPECT_EQ(questions->Texts().value(0), QStringLiteral("The contribution group of employee \"%1\" has no working days or working hours "
                                                                  "per day: the overtime pay rate is 0.")
                                                      .arg(QLatin1String(c.Employee)));
        }
    }
    // Without an employee or a code there is nothing to price.
    auto item = NewItem<TBO_Overtime_Pending>(OvertimeRows());
    item->SetPayRate(Dec("9"));
    item->CalculatePayRate();
    EXPECT_EQ(item->GetPayRate(), Dec("9"));
}

// The system pay rate is the same working out, kept beside the row's own
// pay rate; a row without employee or code keeps its old one, and a code
// the company lacks gives 0.
TEST_F(TimeItemsTest, TheSystemPayRateIsWorkedOutBesideThePayRate)
{
    auto item = NewItem<TBO_Overtime_Pending>(OvertimeRows());
    item->SetCalc_PayRate(Dec("5"));
    item->CalculateSystemPayRate();
    EXPECT_EQ(item->GetCalc_PayRate(), Dec("5"));
    item->SetEmployee("E1");
    item->SetPayrollCode("OTH");
    item->SetPayRate(Dec("9"));
    item->CalculateSystemPayRate();
    EXPECT_EQ(item->GetCalc_PayRate(), Dec("13.75"));
    EXPECT_EQ(item->GetPayRate(), Dec("9"));
    item->SetPayrollCode("OTD");
    item->CalculateSystemPayRate();
    EXPECT_EQ(item->GetCalc_PayRate(), Dec("110"));
    item->SetPayrollCode("NOSUCH");
    item->CalculateSystemPayRate();
    EXPECT_EQ(item->GetCalc_PayRate(), TBcd());
}

// Amount = work units x multiplier x pay rate, rounded once, half up, at the
// sen; a pay rate typed keeps the company's rate precision.
TEST_F(TimeItemsTest, AnOvertimeAmountIsUnitsTimesMultiplierTimesPayRate)
{
    TTimeItemOptions options;
    auto item = NewItem<TBO_Overtime_Pending>(OvertimeRows());
    item->SetEmployee("E1");
    item->SetPayrollCode("OTH");
    item->CalculatePayRate();
    item->SetWorkUnit(TBcd(3));
    EXPECT_EQ(item->GetAmount(), Currency::Parse(u"61.88")); // 61.875
    item->SetWorkUnit(Dec("1.5"));
    EXPECT_EQ(item->GetTimeInMinute(), TBcd(90));
    EXPECT_EQ(item->GetAmount(), Currency::Parse(u"30.94")); // 30.9375
    TAppOptions::Current()->SetRoundingPrecision("Rate.RoundingPrecision", -2);
    item->SetPayRate(Dec("10.005"));
    EXPECT_EQ(item->GetPayRate(), Dec("10.01"));
    EXPECT_EQ(item->GetAmount(), Currency::Parse(u"22.52")); // 22.5225
    item->SetBcd("Calc_PayRate", Dec("7.777"));
    EXPECT_EQ(item->GetCalc_PayRate(), Dec("7.78"));
}

// A pending item's new code keeps what was typed, units or minutes, and
// prices the row at the new code's unit and rate, whatever rate it held (a
// deleted run's). 8 hours typed stay 8: at 1.5 of 13.75, 165.00; as days
// of 110.00 (8 days of 8 hours), 1,320.00. 480 minutes typed stay 480: 8
// hours, 165.00, or one day, 165.00.
TEST_F(TimeItemsTest, APendingOvertimeCodeKeepsWhatWasTypedAndTakesItsOwnRate)
{
    struct TChange {
        const char* Code;
        const char* Units;
        int Minutes;
        const char* PayRate;
        const char* Amount;
    };
    const struct {
        const char* Typed;
        bool Minutes;
        std::vector<TChange> Changes;
    } cases[] = {
        { "8 units", false, { { "OTD", "8", 3840, "110", "1320" }, { "OTH", "8", 480, "13.75", "165" } } },
        { "480 minutes", true, { { "OTD", "1", 480, "110", "165" }, { "OTH", "8", 480, "13.75", "165" } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        auto item = NewItem<TBO_Overtime_Pending>(OvertimeRows());
        item->SetEmployee("E1");
        item->SetPayrollCode("OTH");
        item->SetPayRate(Dec("10"));
        if (c.Minutes)
            item->SetTimeInMinute(TBcd(480));
        else
            item->SetWorkUnit(TBcd(8));
        EXPECT_EQ(item->GetWorkUnit(), TBcd(8));
        EXPECT_EQ(item->GetAmount(), Currency::FromUnits(120));
        for (const TChange& change : c.Changes) {
            SCOPED_TRACE(change.Code);
            item->SetPayrollCode(QLatin1String(change.Code));
            EXPECT_EQ(item->GetWorkUnit(), Dec(change.Units));
            EXPECT_EQ(item->GetTimeInMinute(), TBcd(change.Minutes));
            EXPECT_EQ(item->GetPayRate(), Dec(change.PayRate));
            EXPECT_EQ(item->GetAmount(), Currency::Parse(QString::fromLatin1(change.Amount)));
        }
    }
}

// An open item prices itself from its run on every change of employee or
// code: the run's items that count for overtime (not its own overtime), its
// pay month's days.
TEST_F(TimeItemsTest, AnOpenOvertimeItemIsPricedFromItsRun)
{
    auto item = NewItem<TBO_Overtime_Open>(OvertimeRows(), 1);
    item->SetPayrollCode("OTH");
    EXPECT_EQ(item->GetPayRate(), TBcd());
    item->SetEmployee("E3");
    EXPECT_EQ(item->GetPayRate(), Dec("13.75")); // (2,600 + 260) / 26 / 8
    item->SetPayrollCode("OTD");
    EXPECT_EQ(item->GetPayRate(), Dec("110"));
    item->SetWorkUnit(TBcd(2));
    EXPECT_EQ(item->GetAmount(), Currency::FromUnits(330));
    // E1 counts his master data, whatever the run holds.
    item->SetEmployee("E1");
    EXPECT_EQ(item->GetPayRate(), Dec("110"));

    // The script sees the days of the run's pay month (31 from 21 January to
    // 20 February), not of the post date's month.
    auto february = NewItem<TBO_Overtime_Open>(OvertimeRows(), 2);
    february->SetPostDate(Day(2024, 2, 10));
    february->SetEmployee("E3");
    february->SetPayrollCode("OTS");
    EXPECT_EQ(february->GetPayRate(), Dec("33.62")); // 2.6 + 31 + 0.02
}

// A clerk restricted to every employee but E3 and E8 prices their items
// from nothing of theirs: not their master data, fixed items, leave group or
// run rows, as though the company lacked them; the items of an employee of
// his are priced as for anybody.
TEST_F(TimeItemsTest, ARestrictedUsersItemsReadNothingOfAnEmployeeOutsideHisView)
{
    const auto& db = Company->Db;
    TSQLRelationMap views;
    for (const auto& [table, column] : { std::pair { "HR_EMP", "Code" }, std::pair { "HR_EMP_AL", "Code" }, std::pair { "HR_EMP_DE", "Code" },
             std::pair { "PT_TRANS", "Employee" }, std::pair { "TA_CALENDAR", "Employee" } }) {
        const QString view = QStringLiteral("V_TIME_ITEMS_%1").arg(QLatin1String(table));
        db->ExecuteDDL(QStringLiteral("CREATE OR ALTER VIEW %1 AS SELECT * FROM %2 WHERE %3 NOT IN ('E3', 'E8')")
                           .arg(view, QLatin1String(table), QLatin1String(column)));
        views.Add(QLatin1String(table), view);
    }
    auto session = std::make_shared<TDataSnapSession>("CLERK", QHash<QString, int>(), true);
    session->SetViews(views);
    session->SetWorkingDate(Day(2024, 3, 15));
    const IDataSnapBrokerPtr clerk = TDataSnapBroker::New(db, session);
    TQuestionsOverride answers(std::make_shared<TScriptedQuestions>());

    const struct {
        const char* Item;
        const char* Employee;
        TBcd (*Rate)(const IDataSnapBrokerPtr& broker, const char* employee);
        const char* ForAnybody;
    } cases[] = {
        { "pending overtime", "E8",
            [](const IDataSnapBrokerPtr& b, const char* e) {
                auto item = NewItem<TBO_Overtime_Pending>(OvertimeRows(), 0, b);
                item->SetEmployee(QLatin1String(e));
                item->SetPayrollCode("OTH");
                item->CalculatePayRate();
                return item->GetPayRate();
            },
            "13.75" }, // (2,600 + 260) / 26 / 8
        { "overtime of run 1", "E3",
            [](const IDataSnapBrokerPtr& b, const char* e) {
                auto item = NewItem<TBO_Overtime_Open>(OvertimeRows(), 1, b);
                item->SetPayrollCode("OTD");
                item->SetEmployee(QLatin1String(e));
                return item->GetPayRate();
            },
            "110" }, // (2,600 + 260) / 26 of the run's rows
        { "unpaid leave of run 1", "E8",
            [](const IDataSnapBrokerPtr& b, const char* e) {
                auto item = NewItem<TBO_UnpaidLeave_Open>(LeaveRows("PT_UL"), 1, b);
                item->SetEmployee(QLatin1String(e));
                return item->GetRate();
            },
            "120" }, // the run's wages 2,000 + 1,120 over 26 days
        { "pending paid leave", "E8",
            [](const IDataSnapBrokerPtr& b, const char* e) {
                auto item = NewItem<TBO_PaidLeave_Pending>(LeaveRows("PT_PL"), 0, b);
                item->SetEmployee(QLatin1String(e));
                item->SetPayrollCode("MC");
                item->CalculateRate();
                return item->GetRate();
            },
            "110" }, // (2,600 + 260) / 26
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Item);
        EXPECT_EQ(c.Rate(Broker, c.Employee), Dec(c.ForAnybody));
        EXPECT_EQ(c.Rate(clerk, c.Employee), TBcd());
    }
    // E1 and E2 are his: priced from their own figures.
    EXPECT_EQ(cases[0].Rate(clerk, "E1"), Dec("13.75")); // (2,600 + 260) / 26 / 8
    EXPECT_EQ(cases[3].Rate(clerk, "E2"), Dec("110"));   // (2,600 + 260) / 26
}

// The day type of the employee's calendar on the post date, looked up only
// for an item with a transaction date and only where the rows carry it.
TEST_F(TimeItemsTest, AnOvertimeItemTakesTheDayTypeOfItsPostDate)
{
    auto item = NewItem<TBO_Overtime_Pending>(OvertimeRows(true));
    item->SetEmployee("E1");
    EXPECT_EQ(item->GetInteger("DayType"), 2);
    item->SetPostDate(Day(2024, 3, 16));
    EXPECT_EQ(item->GetInteger("DayType"), 0);
    item->SetInteger("DayType", 5);
    item->SetTransDate(TDateTime());
    item->SetPostDate(Day(2024, 3, 15));
    item->SetEmployee("E2");
    EXPECT_EQ(item->GetInteger("DayType"), 5);

    auto pending = NewItem<TBO_Overtime_Pending>(OvertimeRows(false));
    EXPECT_NO_THROW(pending->SetEmployee("E1"));
}

// Through the bindings a screen uses: a pending item priced, quantified and
// saved; an item of an opened run priced from the run its rows were read for.
TEST_F(TimeItemsTest, OvertimeItemsThroughTheirBindings)
{
    auto pending = TBOBinding::New(TPersistenceClass::Multi, Broker, "Payroll.Trans.Overtime.Pending.OPF");
    ASSERT_TRUE(pending);
    pending->Params().Set("DateFrom", TVariant(Day(2024, 1, 1))).Set("DateTo", TVariant(Day(2024, 12, 31)));
    auto item = IntfCast<IBO_Overtime>(pending->Append());
    item->SetEmployee("E1");
    item->SetPayrollCode("OTH");
    item->CalculatePayRate();
    item->SetWorkUnit(TBcd(3));
    pending->Save();
    EXPECT_EQ(Company->Value("SELECT Employee || ',' || Code || ',' || UnitType || ',' || Rate || ',' || PayRate || ',' || WorkUnit || ',' || "
                             "TimeInMinute || ',' || Amount || ',' || ContribAttr || ',' || Description FROM PT_OT WHERE TransKey = ?",
                  { item->GetTransKey() })
                  .AsString(),
        "E1,OTH,H,1.50000000,13.75000000,3.00000000,180.00000000,61.88,13,Overtime OTH");

    auto open = TBOBinding::New(TPersistenceClass::Multi, Broker, "Payroll.Trans.Overtime.OPF");
    ASSERT_TRUE(open);
    open->Params().Set("PRKey", TVariant(int64_t(1)));
    auto run = IntfCast<IBO_Overtime>(open->Append());
    EXPECT_TRUE(Supports<IBO_Overtime_Open>(run));
    run->SetPayrollCode("OTH");
    run->SetEmployee("E3");
    EXPECT_EQ(run->GetPayRate(), Dec("13.75"));
}

// ---- Leave ----

TEST_F(TimeItemsTest, ANewLeaveItemIsOneDayOfTheFirstActiveLeaveType)
{
    auto paid = NewItem<TBO_PaidLeave_Pending>(LeaveRows("PT_PL"));
    EXPECT_EQ(paid->GetPayrollCode(), "AL"); // "AA" is inactive
    EXPECT_EQ(paid->GetLeaveDay(), TBcd(1));
    EXPECT_EQ(paid->GetRate(), TBcd());
    EXPECT_EQ(paid->GetAmount(), Currency());
    EXPECT_TRUE(paid->IsNull("Description")) << "paid leave has no code rule";

    auto unpaid = NewItem<TBO_UnpaidLeave_Pending>(LeaveRows("PT_UL"));
    EXPECT_EQ(unpaid->GetPayrollCode(), "UL"); // "NP" is inactive
    EXPECT_EQ(unpaid->GetDescription(), "Unpaid Leave");
    EXPECT_EQ(unpaid->GetLeaveDay(), TBcd(1));

    // A new code: paid leave keeps its description, unpaid takes the type's.
    paid->SetPayrollCode("MC");
    EXPECT_TRUE(paid->IsNull("Description"));
    unpaid->SetPayrollCode("UL2");
    EXPECT_EQ(unpaid->GetDescription(), "Unpaid by wages");
}

// A new unpaid item names the company's first unpaid type; once its
// employee is known, a type outside the employee's leave group (which the
// binding refuses) gives way to the group's first, and a type inside stays.
TEST_F(TimeItemsTest, AnUnpaidLeaveItemTakesATypeOfTheEmployeesGroup)
{
    Company->Db->Execute("INSERT INTO LV_TYPE (AutoKey, Code, Description, IsDefault, IsActive, IsEntitle, IsUnpaid, RowVer) "
                         "VALUES (?, 'U0', 'In no group', 0, 1, 0, 1, 0)",
        { Company->Db->NextValue("LV_TYPE") });
    auto unpaid = NewItem<TBO_UnpaidLeave_Pending>(LeaveRows("PT_UL"));
    EXPECT_EQ(unpaid->GetPayrollCode(), "U0");
    unpaid->SetEmployee("E8");
    EXPECT_EQ(unpaid->GetPayrollCode(), "UL");
    EXPECT_EQ(unpaid->GetDescription(), "Unpaid Leave");
    unpaid->SetPayrollCode("UL2");
    unpaid->SetEmployee("E3");
    EXPECT_EQ(unpaid->GetPayrollCode(), "UL2");
    Company->Db->Execute("DELETE FROM LV_TYPE WHERE Code = 'U0'");
}

// An unpaid-leave item takes a type of its employee's leave group when the
// company's first unpaid type is not in it; a type the group has, picked or
// first, stays.
TEST_F(TimeItemsTest, AnUnpaidLeaveTakesATypeOfTheEmployeesLeaveGroup)
{
    auto& db = Company->Db;
    TPayrollSeed::TEmployee emp;
    emp.Code = QStringLiteral("E9");
    emp.Contrib = QStringLiteral("G");
    emp.WagesType = QStringLiteral("OTW");
    emp.Wages = Currency::FromUnits(2600);
    Company->Employee(emp);
    db->Execute("INSERT INTO LV_GROUP (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, 'G2', 'Second', 0, 1, 0)",
        { db->NextValue("LV_GROUP") });
    db->Execute("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, RowVer) VALUES (?, 'G2', 'UL2', 0)", { db->NextValue("LV_GROUP_DTL") });
    db->Execute("UPDATE HR_EMP SET LeaveGroup = 'G2' WHERE Code = 'E9'");

    const struct {
        const char* Employee;
        const char* Picked; // nullptr: the new item's own type
        const char* Code;
    } cases[] = {
        { "E9", nullptr, "UL2" }, // "UL" is not in the group
        { "E1", nullptr, "UL" },  // the default group has it
        { "E1", "UL2", "UL2" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Employee);
        auto item = NewItem<TBO_UnpaidLeave_Pending>(LeaveRows("PT_UL"));
        if (c.Picked)
            item->SetPayrollCode(QLatin1String(c.Picked));
        item->SetEmployee(QLatin1String(c.Employee));
        EXPECT_EQ(item->GetPayrollCode(), QLatin1String(c.Code));
    }
}

// Amount = leave days x rate to the sen; an unpaid rate is rounded to the
// company's rate precision, a paid rate keeps its decimals.
TEST_F(TimeItemsTest, ALeaveAmountIsDaysTimesRate)
{
    TTimeItemOptions options;
    TAppOptions::Current()->SetRoundingPrecision("Rate.RoundingPrecision", -2);
    TAppOptions::Current()->SetDisplayFormat("DayDisplayFormat", "0.0");
    auto paid = NewItem<TBO_PaidLeave_Pending>(LeaveRows("PT_PL"));
    auto unpaid = NewItem<TBO_UnpaidLeave_Pending>(LeaveRows("PT_UL"));
    for (IBO_PayrollItem* item : { static_cast<IBO_PayrollItem*>(paid.get()), static_cast<IBO_PayrollItem*>(unpaid.get()) })
        item->SetEmployee("E8");
    paid->SetLeaveDay(Dec("1.5"));
    paid->SetRate(Dec("115.38"));
    unpaid->SetLeaveDay(Dec("1.5"));
    unpaid->SetRate(Dec("115.38"));
    EXPECT_EQ(paid->GetAmount(), Currency::Parse(u"173.07"));
    EXPECT_EQ(unpaid->GetAmount(), Currency::Parse(u"173.07"));
    paid->SetRate(Dec("115.385"));
    unpaid->SetRate(Dec("115.385"));
    EXPECT_EQ(paid->GetRate(), Dec("115.385"));
    EXPECT_EQ(unpaid->GetRate(), Dec("115.39"));
    EXPECT_EQ(paid->GetAmount(), Currency::Parse(u"173.08")); // 173.0775
    EXPECT_EQ(unpaid->GetAmount(), Currency::Parse(u"173.09")); // 173.085

    // Half a day of 8 hours is 240 minutes, and back; shown as the option says.
    paid->SetLeaveDay(Dec("0.5"));
    EXPECT_EQ(paid->GetTimeInMinute(), TBcd(240));
    EXPECT_EQ(paid->GetDisplayText("LeaveDay"), "0.5");
    unpaid->SetTimeInMinute(TBcd(960));
    EXPECT_EQ(unpaid->GetLeaveDay(), TBcd(2));
    EXPECT_EQ(unpaid->GetAmount(), Currency::Parse(u"230.78"));
    unpaid->SetDateTime("LeaveDayAsTime", TDateTime::FromMs(4 * 3600 * 1000));
    EXPECT_EQ(unpaid->GetTimeInMinute(), TBcd(240));
    EXPECT_EQ(unpaid->GetLeaveDay(), Dec("0.5"));
}

// The employee's contribution group sets the switches of each leave kind.
TEST_F(TimeItemsTest, ALeaveItemCountsForWhatTheGroupSetsForItsKind)
{
    auto paid = NewItem<TBO_PaidLeave_Pending>(LeaveRows("PT_PL"));
    auto unpaid = NewItem<TBO_UnpaidLeave_Pending>(LeaveRows("PT_UL"));
    EXPECT_EQ(Switches(*paid), "11101111");
    paid->SetEmployee("E8");
    unpaid->SetEmployee("E8");
    EXPECT_EQ(Switches(*paid), "10100000"); // 5: EPF, PCB
    EXPECT_EQ(Switches(*unpaid), "00000000");
    paid->SetEmployee("NOBODY");
    EXPECT_EQ(Switches(*paid), "00000000");
}

// The leave group's amount script prices a day: a pending item when asked,
// an open unpaid item when made and on each change of employee or code,
// with the run's wages; a type without a script leaves the rate alone.
TEST_F(TimeItemsTest, ALeaveRateComesFromTheLeaveGroupsScript)
{
    // (2,600 + 260) / 26: the allowance of the 10th to the 20th is left out.
    auto pending = NewItem<TBO_UnpaidLeave_Pending>(LeaveRows("PT_UL"));
    pending->SetEmployee("E8");
    pending->SetPayrollCode("UL2");
    EXPECT_EQ(pending->GetRate(), TBcd());
    pending->CalculateRate();
    EXPECT_EQ(pending->GetRate(), Dec("110"));
    EXPECT_EQ(pending->GetAmount(), Currency::FromUnits(110));
    pending->SetPayrollCode("UL");
    pending->CalculateRate();
    EXPECT_EQ(pending->GetRate(), TBcd()) << "a pending item has no run wages";

    auto paid = NewItem<TBO_PaidLeave_Pending>(LeaveRows("PT_PL"));
    paid->SetEmployee("E8");
    paid->SetRate(Dec("7"));
    paid->CalculateRate();
    EXPECT_EQ(paid->GetRate(), Dec("7")) << "annual leave has no script";
    paid->SetPayrollCode("MC");
    paid->CalculateRate();
    EXPECT_EQ(paid->GetRate(), Dec("110"));

    // The run's wages, 2,000 + 1,120, over 26 days; the code's script again.
    auto open = NewItem<TBO_UnpaidLeave_Open>(LeaveRows("PT_UL"), 1);
    EXPECT_EQ(open->GetRate(), TBcd());
    open->SetEmployee("E8");
    EXPECT_EQ(open->GetRate(), Dec("120"));
    EXPECT_EQ(open->GetAmount(), Currency::FromUnits(120));
    open->SetPayrollCode("UL2");
    EXPECT_EQ(open->GetRate(), Dec("110"));

    // Open paid leave keeps the rate it was given.
    auto openPaid = NewItem<TBO_PaidLeave_Open>(LeaveRows("PT_PL"), 1);
    openPaid->SetPayrollCode("MC");
    openPaid->SetEmployee("E8");
    EXPECT_EQ(openPaid->GetRate(), TBcd());
    openPaid->CalculateRate();
    EXPECT_EQ(openPaid->GetRate(), Dec("110"));
}

// The leave module's own unpaid leave: no default code, no amount, no
// minutes; only the employee's codes and switches.
TEST_F(TimeItemsTest, TheLeaveModulesUnpaidLeaveSetsItsOwnFigures)
{
    auto item = NewItem<TBO_UnpaidLeave_SingleRecord_Internal>(LeaveRows("PT_UL"));
    EXPECT_TRUE(item->IsNull("Code"));
    EXPECT_TRUE(item->IsNull("LeaveDay"));
    item->SetEmployee("E8");
    EXPECT_EQ(item->GetProject(), "----");
    EXPECT_EQ(Switches(*item), "00000000");
    item->SetLeaveDay(TBcd(2));
    item->SetRate(Dec("50"));
    EXPECT_EQ(item->GetAmount(), Currency());
    EXPECT_TRUE(item->IsNull("TimeInMinute"));
}

// A paid-leave item priced by its group's script and saved through the
// binding a screen uses: the switches become the row's contribution bits.
TEST_F(TimeItemsTest, APaidLeaveItemThroughItsBinding)
{
    auto binding = TBOBinding::New(TPersistenceClass::Multi, Broker, "Payroll.Trans.PaidLeave.Pending.OPF");
    ASSERT_TRUE(binding);
    binding->Params().Set("DateFrom", TVariant(Day(2024, 1, 1))).Set("DateTo", TVariant(Day(2024, 12, 31)));
    auto item = IntfCast<IBO_PaidLeave>(binding->Append());
    item->SetEmployee("E8");
    item->SetPayrollCode("MC");
    item->CalculateRate();
    item->SetLeaveDay(Dec("1.5"));
    binding->Save();
    EXPECT_EQ(Company->Value("SELECT Employee || ',' || Code || ',' || LeaveDay || ',' || TimeInMinute || ',' || Rate || ',' || Amount || ',' || "
                             "ContribAttr FROM PT_PL WHERE TransKey = ?",
                  { item->GetTransKey() })
                  .AsString(),
        "E8,MC,1.50000000,720.00000000,110.00000000,165.00,5");
}

// ---- What every set of these kinds carries ----

// The contribution bits are changed only through the switches, and normal
// and additional PCB exclude each other, on every kind.
TEST_F(TimeItemsTest, EveryKindGuardsItsContributionBitsAndExclusivePCB)
{
    std::vector<std::pair<const char*, IBOPtr>> items {
        { "overtime pending", NewItem<TBO_Overtime_Pending>(OvertimeRows()) },
        { "overtime open", NewItem<TBO_Overtime_Open>(OvertimeRows(), 1) },
        { "paid pending", NewItem<TBO_PaidLeave_Pending>(LeaveRows("PT_PL")) },
        { "paid open", NewItem<TBO_PaidLeave_Open>(LeaveRows("PT_PL"), 1) },
        { "unpaid pending", NewItem<TBO_UnpaidLeave_Pending>(LeaveRows("PT_UL")) },
        { "unpaid open", NewItem<TBO_UnpaidLeave_Open>(LeaveRows("PT_UL"), 1) },
    };
    for (const auto& [name, item] : items) {
        SCOPED_TRACE(name);
        item->SetFieldValue("PCB", TVariant(true));
        item->SetFieldValue("PA", TVariant(true));
        EXPECT_FALSE(item->GetFieldValue("PCB").AsBoolean());
        item->SetFieldValue("PCB", TVariant(true));
        EXPECT_FALSE(item->GetFieldValue("PA").AsBoolean());
        EXPECT_TRUE(item->GetFieldValue("PCB").AsBoolean());
        try {
            item->SetFieldValue("ContribAttr", TVariant(255));
            ADD_FAILURE() << "ContribAttr taken";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), "You are not allowed to change ContribAttr");
        }
        EXPECT_TRUE(item->IsNull("ContribAttr"));
    }
}

// A loan repayment or CP38 deduction: the shared defaults and the
// employee's codes, the amount as keyed, the row's update status kept.
TEST_F(TimeItemsTest, LoanAndCP38ItemsCarryOnlyTheSharedRules)
{
    auto check = [](const std::shared_ptr<TBO_PayrollItem>& item) {
        EXPECT_LT(item->GetTransKey(), 0);
        EXPECT_EQ(item->GetPostDate(), Day(2024, 3, 15));
        for (const char* f : { "Project", "Job", "Task" })
            item->SetFieldValue(f, TVariant("X"));
        item->SetEmployee("E1");
        EXPECT_EQ(item->GetProject(), "----");
        item->SetAmount(Currency::Parse(u"123.45"));
        item->Post();
        EXPECT_EQ(item->GetAmount(), Currency::Parse(u"123.45"));
        EXPECT_EQ(item->GetInteger("UpdateStatus"), int(TUpdateStatus::Inserted));
    };
    check(NewItem<TBO_Loan>(RowsOf("PT_LO")));
    check(NewItem<TBO_CP38>(RowsOf("PT_TP")));
}

// Each key gives its class from the package.
TEST_F(TimeItemsTest, TheKeysOfTheOvertimeAndLeaveItems)
{
    EXPECT_EQ(PayrollTimeItemBONames().size(), 7u);
    const std::pair<const char*, bool (*)(const IBOPtr&)> kinds[] = {
        { "Payroll.Trans.Overtime.Pending.BO", [](const IBOPtr& b) { return Supports<IBO_Overtime>(b) && !Supports<IBO_Overtime_Open>(b); } },
        { "Payroll.Trans.Overtime.Open.BO", [](const IBOPtr& b) { return Supports<IBO_Overtime_Open>(b) != nullptr; } },
        { "Payroll.Trans.PaidLeave.Pending.BO", [](const IBOPtr& b) { return Supports<IBO_PaidLeave>(b) != nullptr; } },
        { "Payroll.Trans.PaidLeave.Open.BO", [](const IBOPtr& b) { return Supports<IBO_PaidLeave>(b) != nullptr; } },
        { "Payroll.Trans.UnpaidLeave.Pending.BO", [](const IBOPtr& b) { return Supports<IBO_UnpaidLeave>(b) && !Supports<IBO_UnpaidLeave_Open>(b); } },
        { "Payroll.Trans.UnpaidLeave.Open.BO", [](const IBOPtr& b) { return Supports<IBO_UnpaidLeave_Open>(b) != nullptr; } },
        { "Payroll.Trans.UnpaidLeave.SingleRecord.Internal.BO", [](const IBOPtr& b) { return Supports<IBO_UnpaidLeave>(b) != nullptr; } },
    };
    for (const auto& [key, is] : kinds) {
        SCOPED_TRACE(key);
        const IBOPtr bo = TBOFactory::New(QLatin1String(key), TDataStore::New(LeaveRows("PT_UL")));
        ASSERT_TRUE(bo);
        EXPECT_TRUE(is(bo));
    }
}

} // namespace
