// Attendance rewards over one month of 1,000 employees' summaries with the
// meal-allowance template (overtime of two hours or more on every other
// day), the items posted as pending allowances through
// "Payroll.Trans.Allowance.Pending.OPF", beside the same PT_AL rows inserted
// directly, in rounds (TESSALY_BENCH_ROUNDS, 3 by default). Printed: the run's
// time, both postings' times and the ratio of the binding to the direct
// insert (the goal is 3 at most).
//
// Tessaly.TA.Reward.Bench [employees] (default 1000).

#include <QtCore/QElapsedTimer>
#include <cstdio>

#include "DataSnap.Session.h"
#include "Payroll.Seed.h"
#include "Script.Resource.h"
#include "TA.Reward.h"
#include "Bench.Measure.h"

namespace {

// Precision and Scale keep their defaults, which suits the strings, dates and integers declared
// below. Size is passed for the string fields alone.
TFieldDef RbField(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    return d;
}

// Taken from nanoseconds so that the fraction of a millisecond survives; the timer's own elapsed()
// gives whole milliseconds.
double RbMs(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    const int employees = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    TPayrollSeed seed;
    // The reward processor below is given the same code, MEAL, so the two must change together.
    seed.Allowance(QStringLiteral("MEAL"), 1, 0);
    TPayrollSeed::TEmployee e;
    QStringList codes;
    {
        // One transaction covers all employees, and the block ends its scope before the script is
        // seeded.
        auto tx = seed.Db->StartTransaction();
        for (int i = 0; i < employees; ++i) {
            e.Code = QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
            // The position in this list is the employee's number, and the staff and summary rows
            // below look codes up by it.
            codes << e.Code;
            seed.Employee(e);
        }
        tx->Commit();
    }
    // The returned value goes into AttendanceReward of every staff row, which is how each employee
    // is tied to this script.
    const QString meal = seed.Script(QStringLiteral("Meal"), TScriptResource::Text(QStringLiteral("Attendance.Reward.OT2H.Meal.pas")), "TA_REWARD");
    // The broker is built on the same connection the direct inserts use, so both sides write to
    // one database.
    const auto broker = TDataSnapBroker::New(seed.Db, TDataSnapSession::Open(seed.Db, QStringLiteral("ADMIN")));

    // The summary data processor's three datasets, linked as it links them.
    const IMemDataSetPtr summary = TMemDataSet::New(QStringLiteral("Main"));
    summary->AddFields({ RbField("Employee", TFieldType::String, 20), RbField("TransDate", TFieldType::Date), RbField("TotalWork", TFieldType::Integer),
        RbField("TotalOT", TFieldType::Integer), RbField("TotalBreakTime", TFieldType::Integer), RbField("TotalLateIn", TFieldType::Integer),
        RbField("TotalEarlyOut", TFieldType::Integer), RbField("ActualClockStatus", TFieldType::SmallInt), RbField("DayType", TFieldType::SmallInt) });
    const IMemDataSetPtr detail = TMemDataSet::New(QStringLiteral("Detail"));
    TFieldDefs d { RbField("Employee", TFieldType::String, 20), RbField("TransDate", TFieldType::Date) };
    // Gives sixteen fields, four for each i: for i = 1, InTime1 and OutTime1 as date-times,
    // DiffIn1 and DiffOut1 as integers. The type follows from the "Diff" prefix, so a new name in
    // the list must fit that test.
    for (int i = 1; i <= 4; ++i)
        for (const char* f : { "InTime%1", "OutTime%1", "DiffIn%1", "DiffOut%1" })
            d.push_back(RbField(qPrintable(QString::fromLatin1(f).arg(i)), QByteArray(f).startsWith("Diff") ? TFieldType::Integer : TFieldType::DateTime));
    for (const char* f : { "InOT", "OutOT", "ClaimableOT", "Index" })
        d.push_back(RbField(f, TFieldType::Integer));
    // The detail gets its fields but no rows: the run sees overtime through the summary's TotalOT
    // alone.
    detail->AddFields(d);
    const IMemDataSetPtr staff = TMemDataSet::New(QStringLiteral("Employee"));
    staff->AddFields({ RbField("Code", TFieldType::String, 20), RbField("Name", TFieldType::String, 60), RbField("AttendanceReward", TFieldType::String, 40),
        RbField("Branch", TFieldType::String, 20), RbField("Department", TFieldType::String, 20), RbField("HRGroup", TFieldType::String, 20),
        RbField("Category", TFieldType::String, 20), RbField("Project", TFieldType::String, 20), RbField("Job", TFieldType::String, 20),
        RbField("Task", TFieldType::String, 20) });
    for (int i = 0; i < employees; ++i) {
        staff->Append();
        staff->SetValue(QStringLiteral("Code"), codes[i]);
        staff->SetValue(QStringLiteral("Name"), QStringLiteral("Employee %1").arg(i));
        staff->SetValue(QStringLiteral("AttendanceReward"), meal);
        staff->Post();
        // The 31 days fill May 2024, the same period the reward processor is given below.
        for (int day = 1; day <= 31; ++day) {
            summary->Append();
            summary->SetValue(QStringLiteral("Employee"), codes[i]);
            summary->SetValue(QStringLiteral("TransDate"), TDateTime::EncodeDate(2024, 5, day));
            summary->SetValue(QStringLiteral("TotalWork"), 480);
            // Minutes: 150 reaches the two hours, 60 does not. Employee 0 qualifies on the 15 even
            // days and employee 1 on the 16 odd ones, so 1,000 employees have 15,500 qualifying
            // days, spread evenly over the month.
            summary->SetValue(QStringLiteral("TotalOT"), (day + i) % 2 == 0 ? 150 : 60);
            for (const char* f : { "TotalBreakTime", "TotalLateIn", "TotalEarlyOut", "ActualClockStatus" })
                summary->SetValue(QLatin1String(f), 0);
            summary->SetValue(QStringLiteral("DayType"), 1);
            summary->Post();
        }
    }
    detail->SetMasterLink(summary, QStringLiteral("Employee;TransDate"), QStringLiteral("Employee;TransDate;Index"));
    staff->SetMasterLink(summary, QStringLiteral("Employee"), QStringLiteral("Code"));

    QElapsedTimer t;
    t.start();
    // Evaluated once, before the rounds. Both sides then write this one list, so the cost of the
    // rule is in neither posting time.
    const auto items = TAttendanceRewardProcessorDB::Process(seed.Db,
        TAttendanceRewardProcessor(TDateTime::EncodeDate(2024, 5, 1), TDateTime::EncodeDate(2024, 5, 31), QStringLiteral("MEAL")), summary, detail, staff);
    const double run = RbMs(t);

    // Rounds, the side that goes first alternating; each side's rows are
    // deleted after it, outside its time, so every round starts empty.
    const auto direct = [&] {
        auto tx = seed.Db->StartTransaction();
        auto ins = seed.Db->Prepare(QStringLiteral("INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, "
                                                   "Code, Description, AllowanceType, WorkUnit, Rate, Amount, ContribAttr) VALUES (?, ?, ?, ?, 0, ?, '----', "
                                                   "'----', '----', ?, ?, 1, ?, ?, ?, 0)"));
        // The keys are reserved as one block of exactly one per item, and key++ below hands them
        // out in order, so no row asks the database for its own key.
        const int64_t first = seed.Db->Reserve(QStringLiteral("PT_AL"), int(items.size()));
        int64_t key = first;
        // The ten values follow the order of the ten placeholders; the other columns are literals
        // in the statement. EntryDate and TransDate both take the item's TransDate, and Amount is
        // a constant instead of being worked out from the item.
        for (const auto& item : items)
            ins->Execute({ TVariant(key++), TVariant(item->TransDate), TVariant(item->TransDate), TVariant(item->PostDate), TVariant(item->Employee),
                TVariant(item->PICode), TVariant(item->Description), TVariant(item->WorkUnit), TVariant(item->Rate),
                TVariant(Currency::FromUnits(20)) });
        // The commit falls inside the measured time, because the caller reads the timer after this
        // returns.
        tx->Commit();
    };
    bool complete = true;
    const auto emptied = [&] {
        // Counts the whole table, so it has to come before the delete and relies on the table
        // being empty when the side began. Once a count differs, complete stays false for the
        // remaining rounds, while the deletes go on.
        complete = complete && seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_AL")) == qint64(items.size());
        auto tx = seed.Db->StartTransaction();
        seed.Db->Execute(QStringLiteral("DELETE FROM PT_AL"));
        tx->Commit();
    };
    const int rounds = BenchRounds(3);
    std::vector<double> ratios, posted, inserted;
    for (int r = 0; r < rounds; ++r) {
        double post = 0, insert = 0;
        for (int side = 0; side < 2; ++side) {
            t.restart();
            // In round 0 side 0 is the binding and side 1 the direct insert; in round 1 side 0 is
            // the direct insert. Each round runs both once, so post and insert are both set before
            // the division.
            if ((side == 0) == (r % 2 == 0)) {
                TAttendanceRewardPostDB::Execute(broker, items);
                post = RbMs(t);
            } else {
                direct();
                insert = RbMs(t);
            }
            emptied();
        }
        // Each ratio pairs two times of the same round, so a slowdown that lasts over a whole
        // round weighs on both.
        ratios.push_back(post / insert);
        posted.push_back(post);
        inserted.push_back(insert);
        std::printf("round %d: posted through the binding %.1f ms, inserted directly %.1f ms, ratio %.2f\n", r + 1, post, insert, post / insert);
    }
    std::printf("%d employees, %zu items: reward run %.1f ms; posted %.1f ms, inserted %.1f ms (medians)%s\n", employees, items.size(), run,
        BenchMedian(posted), BenchMedian(inserted), complete ? "" : "; a side wrote another count of rows than the items");
    BenchResult("attendance rewards posted through the binding, against direct inserts", employees, ratios, 3);
    // The exit code tells only whether the row counts matched; a ratio above the goal does not
    // change it.
    return complete ? 0 : 1;
}
