// The pay run's take-over of pending rows, on a seeded company paid by real
// runs of March 2024: E001 and E002 active, E003 inactive. Each case keys in
// pending allowances, deductions and advances, runs the month and reads,
// for every pending row, the PT_TRANS row each run wrote under its key:
// advances paid and deducted told apart by their sign and deducted with it,
// the allowance and deduction code lists, rows dated on the first and last
// day of the run's range (and the day before and after), a row never taken
// twice, the employees named or every active one.

#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"

namespace {

// A pending row as a user keys it in: PT_AL and PT_DE amounts are positive,
// an advance paid is Sign 1 and its deduction Sign -1 with the amount
// negative (as the advance's posting writes its partner row).
struct TPendingRow {
    const char* Name;
    const char* Table; // PT_AL, PT_DE, PT_AD
    const char* Employee;
    const char* Code;  // PT_AL, PT_DE
    int Month, Day;    // of 2024
    const char* Amount;
    int Sign = 0;      // PT_AD
};

struct TPendingRun {
    bool MonthEnd;
    int DayFrom, DayTo;
    QStringList Employees, Allowances, Deductions;
};

const QStringList kPendingBoth { QStringLiteral("E001"), QStringLiteral("E002") };

// A run of March 2024 over the days given, of E001 and E002 unless named.
TPendingRun PendingRun(bool monthEnd = true, int dayFrom = 1, int dayTo = 31, const QStringList& employees = kPendingBoth,
    const QStringList& allowances = {}, const QStringList& deductions = {})
{
    return { monthEnd, dayFrom, dayTo, employees, allowances, deductions };
}

// What a pending row became: "<run> <type> [<code>] <amount>" for the run
// (1 the first) that took it, nothing when no run did.
struct TPendingCheck {
    const char* Row;
    const char* Taken;
};

struct TPendingCase {
    const char* Name;
    std::vector<TPendingRow> Rows;
    std::vector<TPendingRun> Runs;
    std::vector<TPendingCheck> Checks;
};

void PrintTo(const TPendingCase& c, std::ostream* os)
{
    *os << c.Name;
}

const TPendingCase kPendingCases[] = {
    { "advances paid and deducted with their sign",
        { { "paid", "PT_AD", "E001", "", 3, 10, "250.00", 1 }, { "deducted", "PT_AD", "E001", "", 3, 31, "-80.00", -1 },
            { "neither", "PT_AD", "E002", "", 3, 10, "40.00", 0 } },
        { PendingRun() },
        { { "paid", "1 AA 250.00" }, { "deducted", "1 AD -80.00" }, { "neither", "" } } },
    { "the allowance list takes only its codes, the deductions all",
        { { "meal", "PT_AL", "E001", "MEAL", 3, 5, "100.00" }, { "phone", "PT_AL", "E001", "PHONE", 3, 5, "60.00" },
            { "union", "PT_DE", "E002", "UNION", 3, 5, "30.00" } },
        { PendingRun(true, 1, 31, kPendingBoth, { "MEAL" }) },
        { { "meal", "1 AL MEAL 100.00" }, { "phone", "" }, { "union", "1 DE UNION -30.00" } } },
    { "the deduction list takes only its codes, the allowances all",
        { { "union", "PT_DE", "E001", "UNION", 3, 5, "30.00" }, { "canteen", "PT_DE", "E001", "CANTEEN", 3, 5, "12.50" },
            { "phone", "PT_AL", "E002", "PHONE", 3, 5, "60.00" } },
        { PendingRun(true, 1, 31, kPendingBoth, {}, { "UNION" }) },
        { { "union", "1 DE UNION -30.00" }, { "canteen", "" }, { "phone", "1 AL PHONE 60.00" } } },
    { "rows on the first and last day of the month are taken, the day before and after not",
        { { "first", "PT_AL", "E001", "MEAL", 3, 1, "11.00" }, { "last", "PT_DE", "E001", "UNION", 3, 31, "22.00" },
            { "before", "PT_AL", "E001", "MEAL", 2, 29, "33.00" }, { "after", "PT_DE", "E001", "UNION", 4, 1, "44.00" },
            { "advance on the last day", "PT_AD", "E002", "", 3, 31, "-55.00", -1 },
            { "advance after", "PT_AD", "E002", "", 4, 1, "-66.00", -1 } },
        { PendingRun() },
        { { "first", "1 AL MEAL 11.00" }, { "last", "1 DE UNION -22.00" }, { "before", "" }, { "after", "" },
            { "advance on the last day", "1 AD -55.00" }, { "advance after", "" } } },
    { "a mid-month run ends on the 15th and the month-end run starts on the 16th",
        { { "15th", "PT_AL", "E001", "MEAL", 3, 15, "15.00" }, { "16th", "PT_AL", "E001", "MEAL", 3, 16, "16.00" },
            { "advance on the 15th", "PT_AD", "E002", "", 3, 15, "150.00", 1 } },
        { PendingRun(false, 1, 15), PendingRun(true, 16, 31) },
        { { "15th", "1 AL MEAL 15.00" }, { "16th", "2 AL MEAL 16.00" }, { "advance on the 15th", "1 AA 150.00" } } },
    { "a row the first run took is never taken by the second",
        { { "allowance", "PT_AL", "E001", "MEAL", 3, 10, "100.00" }, { "deduction", "PT_DE", "E002", "UNION", 3, 10, "30.00" },
            { "advance", "PT_AD", "E001", "", 3, 10, "250.00", 1 } },
        { PendingRun(false, 1, 31), PendingRun(true, 1, 31) },
        { { "allowance", "1 AL MEAL 100.00" }, { "deduction", "1 DE UNION -30.00" }, { "advance", "1 AA 250.00" } } },
    { "a row left out by the first run's list is taken by the second",
        { { "phone", "PT_AL", "E001", "PHONE", 3, 10, "60.00" }, { "meal", "PT_AL", "E001", "MEAL", 3, 10, "100.00" } },
        { PendingRun(false, 1, 31, kPendingBoth, { "MEAL" }), PendingRun(true, 1, 31) },
        { { "phone", "2 AL PHONE 60.00" }, { "meal", "1 AL MEAL 100.00" } } },
    { "only the employees named",
        { { "E001's", "PT_AL", "E001", "MEAL", 3, 10, "100.00" }, { "E002's", "PT_AL", "E002", "MEAL", 3, 10, "100.00" } },
        { PendingRun(true, 1, 31, { "E002" }) },
        { { "E001's", "" }, { "E002's", "1 AL MEAL 100.00" } } },
    { "no employee named: every active employee, the inactive one not",
        { { "E001's", "PT_AL", "E001", "MEAL", 3, 10, "100.00" }, { "E002's", "PT_DE", "E002", "UNION", 3, 10, "30.00" },
            { "E003's", "PT_AL", "E003", "MEAL", 3, 10, "70.00" }, { "E003's advance", "PT_AD", "E003", "", 3, 10, "90.00", 1 } },
        { PendingRun(true, 1, 31, {}) },
        { { "E001's", "1 AL MEAL 100.00" }, { "E002's", "1 DE UNION -30.00" }, { "E003's", "" }, { "E003's advance", "" } } },
};

class PayRunPending : public ::testing::TestWithParam<TPendingCase> {};

TEST_P(PayRunPending, RowsTakenByTheRuns)
{
    const TPendingCase& c = GetParam();
    TPayrollSeed s;
    s.StatutoryAllowanceTypes();
    for (const char* code : { "MEAL", "PHONE" })
        s.Allowance(QLatin1String(code), 1, 1 | 2 | 4 | 8 | 16 | 128);
    for (const auto& [code, active] : { std::pair { "E001", true }, std::pair { "E002", true }, std::pair { "E003", false } }) {
        TPayrollSeed::TEmployee e;
        e.Code = QLatin1String(code);
        e.Active = active;
        s.Employee(e);
    }
    // Keys apart from any a run gives its own rows.
    std::map<QString, int64_t> keys;
    int64_t next = 9100000;
    for (const TPendingRow& r : c.Rows) {
        const int64_t key = ++next;
        keys[QLatin1String(r.Name)] = key;
        const TDateTime date = TDateTime::EncodeDate(2024, r.Month, r.Day);
        const QString employee = QString::fromLatin1(r.Employee), code = QString::fromLatin1(r.Code);
        const Currency amount = Currency::Parse(QString::fromLatin1(r.Amount));
        const QString table = QLatin1String(r.Table);
        if (table == u"PT_AD")
            s.Db->Execute(QStringLiteral("INSERT INTO PT_AD (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount, Sign) "
                                         "VALUES (?, ?, ?, ?, ?, '----', '----', '----', ?, ?)"),
                { key, date, date, date, employee, amount, r.Sign });
        else if (table == u"PT_AL")
            s.Db->Execute(QStringLiteral("INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, "
                                         "AllowanceType, WorkUnit, Rate, Amount, ContribAttr) "
                                         "VALUES (?, ?, ?, ?, 0, ?, '----', '----', '----', ?, 1, 1, ?, ?, 159)"),
                { key, date, date, date, employee, code, amount, amount });
        else
            s.Db->Execute(QStringLiteral("INSERT INTO PT_DE (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, "
                                         "DeductionType, DeductionAttr, WorkUnit, Rate, Amount, ContribAttr) "
                                         "VALUES (?, ?, ?, ?, 0, ?, '----', '----', '----', ?, 1, 0, 1, ?, ?, 0)"),
                { key, date, date, date, employee, code, amount, amount });
    }

    std::map<int64_t, int> runs;
    for (const TPendingRun& p : c.Runs) {
        TDirectRun r;
        r.MonthEnd = p.MonthEnd;
        r.DayFrom = p.DayFrom;
        r.DayTo = p.DayTo;
        r.Employees = p.Employees;
        r.Allowances = p.Allowances;
        r.Deductions = p.Deductions;
        const int64_t prKey = DirectRunPay(s.Db, r);
        runs[prKey] = int(runs.size()) + 1;
    }

    for (const TPendingCheck& check : c.Checks) {
        SCOPED_TRACE(check.Row);
        ASSERT_TRUE(keys.count(QLatin1String(check.Row)));
        QStringList taken;
        for (const IDSPtr ds = s.Db->Open(QStringLiteral("SELECT PRKey, PIType, PICode, Amount FROM PT_TRANS WHERE TransKey = ? "
                                                         "AND PIType IN ('AL', 'DE', 'AA', 'AD') ORDER BY AutoKey"),
                 { keys[QLatin1String(check.Row)] });
             !ds->Eof(); ds->Next()) {
            QStringList parts { QString::number(runs[ds->Field(0)->AsInt64()]), ds->Field(1)->AsString().trimmed() };
            if (!ds->Field(2)->IsNull() && !ds->Field(2)->AsString().trimmed().isEmpty())
                parts << ds->Field(2)->AsString().trimmed();
            parts << ds->Field(3)->AsCurrency().ToString(2);
            taken << parts.join(u' ');
        }
        EXPECT_EQ(taken.join(QStringLiteral(" | ")).toStdString(), std::string(check.Taken));
    }
}

INSTANTIATE_TEST_SUITE_P(TakeOver, PayRunPending, ::testing::ValuesIn(kPendingCases));

} // namespace
