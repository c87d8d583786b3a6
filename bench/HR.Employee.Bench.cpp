// New employees saved one by one through the employee binding
// ("HR.Employee.OPF": business object, client module, server module and its
// rules), each with three fixed allowances and two children, beside the same
// rows inserted directly with prepared statements, one transaction per
// employee in both. The binding's saves run every rule of a new employee:
// the code taken from the employee number set, the code checks, the
// attendance calendar filled from the holiday calendar (twelve holidays) and
// the leave-entitlement queue; the direct path writes what those rules
// write (the number taken, the holiday rows, the queue row). Alternately in
// one process, the order swapped every round; printed: each round's times
// and the median ratio of the binding to the direct inserts (the goal is 4
// at most).
//
// Tessaly.HR.Employee.Bench [employees] (default 1000; TESSALY_BENCH_ROUNDS
// rounds, default 3).

#include <QtCore/QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "App.Clock.h"
#include "App.DocNo.h"
#include "BO.Binding.h"
#include "DataSnap.Catalog.h"
#include "Host.Names.h"
#include "Payroll.Seed.h"
#include "Bench.Result.h"

namespace {

// Both sides date their work by this day: main sets the program's clock to it and Direct passes it
// when taking a number. The seeded holidays and Direct's queue rows are written for the same year,
// 2024, so a new year has to be changed in all of them.
const TDateTime kBenchToday = TDateTime::EncodeDate(2024, 3, 15);

// Puts one holiday on the 10th of each month of 2024 into calendar '----', the one SetEmployee
// chooses when the employee has none. It has to run before the first save through the binding,
// since main expects twelve holiday rows for every employee saved there.
void SeedHolidays(TPayrollSeed& seed)
{
    auto tx = seed.Db->StartTransaction();
    for (int month = 1; month <= 12; ++month)
        seed.Db->Execute(QStringLiteral("INSERT INTO LV_CALENDAR_DAYS (AutoKey, Code, DayType, CalDay, Description, RowVer) VALUES (?, '----', 2, ?, ?, 0)"),
            { seed.Db->NextValue(QStringLiteral("LV_CALENDAR_DAYS")), TDateTime::EncodeDate(2024, month, 10), QStringLiteral("Holiday %1").arg(month) });
    tx->Commit();
}

// Fills the header fields only; no code is set here, just the number set to take it from. The
// fixed values are repeated as literals in Direct's insert, so a change here needs the same change
// there.
void SetEmployee(const IBOPtr& bo, const QString& name, int64_t set)
{
    bo->SetFieldValue(QStringLiteral("AutoKey"), TVariant(int64_t(0)));
    bo->SetFieldValue(QStringLiteral("DocNoSetKey"), TVariant(set));
    bo->SetFieldValue(QStringLiteral("Name"), TVariant(name));
    bo->SetFieldValue(QStringLiteral("Gender"), TVariant(QStringLiteral("F")));
    // Only null fields get the '----' code, so a default that the business object has already
    // filled in stays as it is.
    for (const char* f : { "Branch", "HRGroup", "Department", "Category", "Project", "Job", "Task", "Race", "Calendar", "WagesType", "Contrib",
             "Frequency", "PaymentMethod", "LeaveGroup", "WorkOT" })
        if (bo->GetFieldValue(QLatin1String(f)).IsNull())
            bo->SetFieldValue(QLatin1String(f), TVariant(QStringLiteral("----")));
    if (bo->GetFieldValue(QStringLiteral("Nationality")).IsNull())
        bo->SetFieldValue(QStringLiteral("Nationality"), TVariant(QStringLiteral("MY")));
    if (bo->GetFieldValue(QStringLiteral("Religion")).IsNull())
        bo->SetFieldValue(QStringLiteral("Religion"), TVariant(QStringLiteral("I")));
    bo->SetFieldValue(QStringLiteral("JoinDate"), TVariant(TDateTime::EncodeDate(2023, 1, 3)));
    bo->SetFieldValue(QStringLiteral("Wages"), TVariant(Currency::FromUnits(4200)));
}

// Adds one detail row through two interfaces of the same object: the controller opens and posts
// the row, the business object takes the values. Append must come before the first SetFieldValue
// so that the values land in the new row.
void AddLine(const IBOPtr& employee, const QString& detail, std::initializer_list<std::pair<const char*, TVariant>> values)
{
    auto bo = employee->Find(detail);
    auto rows = IntfCast<IDataStoreController>(bo);
    rows->Append();
    bo->SetFieldValue(QStringLiteral("AutoKey"), TVariant(int64_t(0)));
    for (const auto& [field, value] : values)
        bo->SetFieldValue(QLatin1String(field), value);
    rows->Post();
}

// Returns the milliseconds for the whole batch. A new binding is made for each employee inside the
// timed loop, so its creation and the field rules count as well as the save.
double ThroughBinding(const IDataSnapBrokerPtr& broker, int employees, int round, int64_t set)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < employees; ++i) {
        auto binding = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("HR.Employee.OPF"));
        binding->Params().Set(QStringLiteral("Code"), TVariant(QString()));
        auto bo = binding->Append();
        // The "Binding " prefix is what main's counts look for. Employee 5 of round 0 becomes
        // "Binding 0.5", and the warm-up's first is "Binding -1.0".
        SetEmployee(bo, QStringLiteral("Binding %1.%2").arg(round).arg(i), set);
        // The rates are 100, 200 and 300, as in Direct. These lines and the children are posted
        // before Save, so one save carries the employee with all five detail rows.
        for (int a = 1; a <= 3; ++a)
            AddLine(bo, QStringLiteral("Allowance"), { { "PICode", TVariant(QStringLiteral("----")) }, { "Rate", TVariant(TBcd::Parse(QString::number(100 * a))) } });
        for (int c = 1; c <= 2; ++c)
            AddLine(bo, QStringLiteral("Child"), { { "Name", TVariant(QStringLiteral("Child %1").arg(c)) }, { "DOB", TVariant(TDateTime::EncodeDate(2015 + c, 4, 1)) },
                { "Rate", TVariant(Currency::FromUnits(1)) }, { "TaxCode", TVariant(QStringLiteral("TC.1000")) } });
        binding->Save();
    }
    return double(t.nsecsElapsed()) / 1e6;
}

// The five statements are prepared once for the batch, but after the timer starts, so their
// preparation is part of the direct time.
double Direct(const IDBConnectionPtr& db, int employees, int round, int64_t set)
{
    QElapsedTimer t;
    t.start();
    // Five values are bound, in this order: key, code, name, join date and wages. The rest are
    // literals.
    auto emp = db->Prepare(QStringLiteral(
        "INSERT INTO HR_EMP (AutoKey, Code, Name, Gender, Branch, HRGroup, Department, Category, Project, Job, Task, Nationality, Race, Religion, "
        "Calendar, JoinDate, WagesType, Wages, Contrib, Frequency, PaymentMethod, LeaveGroup, WorkOT, RowVer) "
        "VALUES (?, ?, ?, 'F', '----', '----', '----', '----', '----', '----', '----', 'MY', '----', 'I', '----', ?, '----', ?, '----', '----', "
        "'----', '----', '----', 1)"));
    auto al = db->Prepare(QStringLiteral("INSERT INTO HR_EMP_AL (AutoKey, Code, PICode, Rate, WorkUnit, ContribAttr, RowVer) VALUES (?, ?, '----', ?, 0, 0, 1)"));
    auto child = db->Prepare(QStringLiteral("INSERT INTO HR_EMP_CHILD (AutoKey, Code, Name, DOB, Rate, TaxCode, RowVer) VALUES (?, ?, ?, ?, 1, 'TC.1000', 1)"));
    // A holiday row spans a whole day: for 10 March WorkStart is 10 March and WorkEnd 11 March.
    // DayType 2 matches the seeded holidays.
    auto cal = db->Prepare(QStringLiteral("INSERT INTO TA_CALENDAR (AutoKey, CalDate, WorkStart, WorkEnd, Employee, DayType, WorkDuration, Description, "
                                          "LateInBuffer, EarlyOutBuffer, LogClock, LogPhoto, LogGPS, RowVer) VALUES (?, ?, ?, ?, ?, 2, 0, ?, -1, -1, 1, 0, 0, 0)"));
    auto queue = db->Prepare(QStringLiteral("INSERT INTO LV_ENTITLE_CALC (AutoKey, Employee, EntitleYear) VALUES (?, ?, 2024)"));
    for (int i = 0; i < employees; ++i) {
        auto tx = db->StartTransaction();
        // The number is taken first because the allowance, child, holiday and queue rows below all
        // carry this code. Set, date and commit flag are given before Execute.
        TDocNo_NextNo next;
        next.SetDocKey(set);
        next.SetDate(kBenchToday);
        next.SetCommit(true);
        const QString code = next.Execute(db);
        emp->Execute({ TVariant(db->NextValue(QStringLiteral("HR_EMP"))), TVariant(code), TVariant(QStringLiteral("Direct %1.%2").arg(round).arg(i)),
            TVariant(TDateTime::EncodeDate(2023, 1, 3)), TVariant(Currency::FromUnits(4200)) });
        for (int a = 1; a <= 3; ++a)
            al->Execute({ TVariant(db->NextValue(QStringLiteral("HR_EMP_AL"))), TVariant(code), TVariant(TBcd::Parse(QString::number(100 * a))) });
        for (int c = 1; c <= 2; ++c)
            child->Execute({ TVariant(db->NextValue(QStringLiteral("HR_EMP_CHILD"))), TVariant(code), TVariant(QStringLiteral("Child %1").arg(c)),
                TVariant(TDateTime::EncodeDate(2015 + c, 4, 1)) });
        // These days and descriptions repeat SeedHolidays instead of reading its rows, so the two
        // loops must be changed together.
        for (int month = 1; month <= 12; ++month) {
            const TDateTime day = TDateTime::EncodeDate(2024, month, 10);
            cal->Execute({ TVariant(db->NextValue(QStringLiteral("TA_CALENDAR"))), TVariant(day), TVariant(day), TVariant(day.AddDays(1)), TVariant(code),
                TVariant(QStringLiteral("Holiday %1").arg(month)) });
        }
        queue->Execute({ TVariant(db->NextValue(QStringLiteral("LV_ENTITLE_CALC"))), TVariant(code) });
        tx->Commit();
    }
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    const int employees = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const int rounds = qEnvironmentVariableIsSet("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 3;
    // Set before the seed and the broker are made, so that what they do already sees the fixed
    // day.
    TAppClockOverride clock(kBenchToday);
    TPayrollSeed seed;
    SeedHolidays(seed);
    // Both sides draw from this one set, as their employees share the HR_EMP table.
    const int64_t set = TDocNo_NextNo::DefaultSetKey(seed.Db, QStringLiteral("EE"));
    auto broker = TDataSnapBroker::New(seed.Db, TDataSnapSession::Open(seed.Db, "ADMIN"));
    // Loads the packages and warms both paths.
    ThroughBinding(broker, 2, -1, set);
    // The warm-up times are dropped but its rows stay in the tables: two employees from each side.
    Direct(seed.Db, 2, -1, set);

    std::vector<double> ratios;
    for (int r = 0; r < rounds; ++r) {
        double binding = 0, direct = 0;
        // Nothing is deleted between rounds, so the tables keep growing; swapping the order keeps
        // one side from always meeting the fuller ones. With three rounds the binding goes first
        // in rounds 0 and 2.
        if (r % 2 == 0) {
            binding = ThroughBinding(broker, employees, r, set);
            direct = Direct(seed.Db, employees, r, set);
        } else {
            direct = Direct(seed.Db, employees, r, set);
            binding = ThroughBinding(broker, employees, r, set);
        }
        // Above 1 the binding is the slower side: 400 ms against 100 ms gives 4.
        ratios.push_back(binding / direct);
        std::printf("round %d: %d employees, binding %.1f ms (%.2f ms each), direct %.1f ms, ratio %.2f\n", r + 1, employees, binding, binding / employees,
            direct, binding / direct);
    }
    std::sort(ratios.begin(), ratios.end());
    // With three rounds this is index 1, the middle one; with an even number it is the higher of
    // the two middle ratios.
    const double median = ratios[ratios.size() / 2];
    const auto saved = seed.Count(QStringLiteral("SELECT COUNT(*) FROM HR_EMP WHERE Name LIKE 'Binding %'"));
    // The join through the employee's code keeps the rows written by Direct out of the count.
    const auto holidays = seed.Count(QStringLiteral("SELECT COUNT(*) FROM TA_CALENDAR A INNER JOIN HR_EMP B ON A.Employee = B.Code WHERE B.Name LIKE 'Binding %'"));
    const auto lines = seed.Count(QStringLiteral("SELECT COUNT(*) FROM HR_EMP_AL A INNER JOIN HR_EMP B ON A.Code = B.Code WHERE B.Name LIKE 'Binding %'"));
    std::printf("median ratio %.2f (goal 4 at most); through the binding: %lld employees, %lld allowance lines, %lld holiday rows\n", median,
        static_cast<long long>(saved), static_cast<long long>(lines), static_cast<long long>(holidays));
    BenchResult("new employees saved through HR.Employee.OPF, against direct inserts", employees, ratios, 4);
    // The 2 stands for the warm-up's employees. By default 1000 * 3 + 2 = 3002 employees are
    // expected, with 9006 allowance lines and 36024 holiday rows. The cast comes first so that the
    // product is computed in the wider type.
    const long long expected = static_cast<long long>(employees) * rounds + 2;
    // The value returned here depends on the row counts alone, not on the ratio. Child and queue
    // rows are not counted.
    return saved == expected && lines == 3 * expected && holidays == 12 * expected ? 0 : 1;
}
