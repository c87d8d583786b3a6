// 5,000 one-day leave applications saved through the batch binding
// ("LV.LeaveApp.Batch.OPF": each row's business object with its defaults,
// the employee's working hours and the type's description; the client
// module; the batch server module with its checks and its own writes) in one
// apply, beside the same LV_APP rows inserted directly through one prepared
// statement in one transaction. 50 employees take 100 working days each;
// the rows of each side are removed before the other side runs, so both
// write into the same table. Alternately in one process, the order swapped
// every round; printed: each round's times and the median ratio of the
// binding to the direct inserts (the goal is 5 at most).
//
// Tessaly.Leave.App.Batch.Bench [applications] (default 5000, a multiple of
// 50; TESSALY_BENCH_ROUNDS rounds, default 3).

#include <QtCore/QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "App.Clock.h"
#include "BO.Binding.h"
#include "Host.Names.h"
#include "Leave.BO.Intf.h"
#include "Payroll.Seed.h"
#include "Bench.Result.h"

namespace {

const TDateTime kBenchToday = TDateTime::EncodeDate(2024, 3, 15);
constexpr int kBenchEmployees = 50;

QString BenchEmployee(int i) { return QStringLiteral("LV%1").arg(i, 4, 10, QLatin1Char('0')); }

// The working days (Monday to Friday) from 1 January 2024 on.
std::vector<TDateTime> BenchDays(int count)
{
    std::vector<TDateTime> days;
    for (TDateTime d = TDateTime::EncodeDate(2024, 1, 1); int(days.size()) < count; d = d.AddDays(1))
        if (d.ToDate().dayOfWeek() <= 5)
            days.push_back(d);
    return days;
}

// The time the rows took to enter (their business objects' rules) of the
// last run through the binding; the rest is the apply.
double gBenchEntryMs = 0;

double ThroughBinding(const IDataSnapBrokerPtr& broker, const std::vector<TDateTime>& days)
{
    QElapsedTimer t;
    t.start();
    auto binding = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("LV.LeaveApp.Batch.OPF"));
    binding->Params().Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(2024, 1, 1)));
    binding->Params().Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDate(2024, 12, 31)));
    binding->Load();
    for (int e = 0; e < kBenchEmployees; ++e)
        for (const TDateTime day : days) {
            auto row = IntfCast<IBO_LV_App_Batch>(binding->Append());
            row->SetCode(BenchEmployee(e));
            row->SetLeaveDate(day);
            row->SetLeaveType(QStringLiteral("AL"));
        }
    gBenchEntryMs = double(t.nsecsElapsed()) / 1e6;
    binding->Save();
    return double(t.nsecsElapsed()) / 1e6;
}

double Direct(const IDBConnectionPtr& db, const std::vector<TDateTime>& days)
{
    QElapsedTimer t;
    t.start();
    auto tx = db->StartTransaction();
    auto insert = db->Prepare(QStringLiteral("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, Description, LeaveType, LeaveDay, TimeInMinute) "
                                             "VALUES (?, ?, ?, ?, 'Annual Leave', 'AL', 1, 480)"));
    for (int e = 0; e < kBenchEmployees; ++e)
        for (const TDateTime day : days)
            insert->Execute({ TVariant(db->NextValue(QStringLiteral("LV_APP"))), TVariant(BenchEmployee(e)), TVariant(day), TVariant(day) });
    tx->Commit();
    return double(t.nsecsElapsed()) / 1e6;
}

void Clear(const IDBConnectionPtr& db) { db->Execute(QStringLiteral("DELETE FROM LV_APP")); }

} // namespace

int main(int argc, char** argv)
{
    const int applications = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    const int rounds = qEnvironmentVariableIsSet("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 3;
    TAppClockOverride clock(kBenchToday);
    TPayrollSeed seed;
    for (int e = 0; e < kBenchEmployees; ++e)
        seed.Employee({ .Code = BenchEmployee(e), .JoinDate = TDateTime::EncodeDate(2020, 1, 1) });
    auto broker = TDataSnapBroker::New(seed.Db, TDataSnapSession::Open(seed.Db, "ADMIN"));
    const auto days = BenchDays(applications / kBenchEmployees);
    // Loads the packages and warms both paths.
    ThroughBinding(broker, { days.front() });
    Clear(seed.Db);
    Direct(seed.Db, { days.front() });
    Clear(seed.Db);

    std::vector<double> ratios;
    bool complete = true;
    for (int r = 0; r < rounds; ++r) {
        double binding = 0, direct = 0;
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == (r % 2 == 0)) {
                binding = ThroughBinding(broker, days);
                const auto saved = seed.Count(QStringLiteral("SELECT COUNT(*) FROM LV_APP WHERE LeaveDay = 1 AND TimeInMinute = 480 AND Description = 'Annual Leave'"));
                complete = complete && saved == int64_t(days.size()) * kBenchEmployees;
            } else {
                direct = Direct(seed.Db, days);
            }
            Clear(seed.Db);
        }
        ratios.push_back(binding / direct);
        std::printf("round %d: %d applications, binding %.1f ms (%.3f ms each; entry %.1f ms, apply %.1f ms), direct %.1f ms, ratio %.2f\n", r + 1,
            int(days.size()) * kBenchEmployees, binding, binding / (days.size() * kBenchEmployees), gBenchEntryMs, binding - gBenchEntryMs, direct,
            binding / direct);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("median ratio %.2f (goal 5 at most)%s\n", ratios[ratios.size() / 2], complete ? "" : "; the binding saved fewer rows than asked");
    BenchResult("leave applications through LV.LeaveApp.Batch.OPF, against one prepared insert", applications, ratios, 5);
    return complete ? 0 : 1;
}
