// One employee of a finished March 2024 run computed again, in a run of 10
// employees beside the same in a run of many (10,000 by default): the
// recalculation reads and writes only that employee's rows, so its cost
// should not grow with the run. Both companies are seeded alike and run
// once; then rounds alternate between them, the order swapped every round,
// each side recalculating its middle employee a few times. Printed: the
// median and spread of the large side's time over the small side's, and the
// time of one recalculation.
//
// The part "recalc" of Tessaly.Payroll.Recalc.Bench; the largest size named
// on its command line is the many side (default 10000).

#include <QtCore/QElapsedTimer>
#include <algorithm>
#include <map>
#include <cstdio>

#include "Bench.PayRun.h"
#include "DB.TempTable.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.Recalculate.h"
#include "Payroll.Seed.h"
#include "Bench.Result.h"

namespace {

// Employees of varied wages, a third with a fixed allowance, every other
// one with both automatic reliefs; the run done. The code of the middle one.
QString RecalcBenchSeed(TPayrollSeed& s, int employees, int64_t& run)
{
    s.StatutoryAllowanceTypes();
    s.Contribution(QStringLiteral("AUTO"), 2 | 16);
    {
        const IDBTransactionPtr tx = s.Db->StartTransaction();
        for (int i = 0; i < employees; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
            e.Wages = Currency::FromUnits(1800 + (i * 37) % 9000);
            if (i % 2)
                e.Contrib = QStringLiteral("AUTO");
            s.Employee(e);
            if (i % 3 == 0)
                s.FixedAllowance(e.Code, QStringLiteral("MEAL"), Currency::FromUnits(150), 1 | 2 | 4 | 8 | 16 | 128);
        }
        tx->Commit();
    }
    run = BenchRunMonth(s.Db, 2024, 3);
    return QStringLiteral("E%1").arg(employees / 2 | 1, 5, 10, QLatin1Char('0'));
}

// With TESSALY_BENCH_PROFILE set: the time of every statement, by text.
class TProfilingBroker : public TDBBroker {
public:
    using TDBBroker::TDBBroker;
    std::map<QString, double> Times;
    IDSPtr Open(const ISQLClausePtr& select, const TDBParams& params = {}) override
    {
        QElapsedTimer t;
        t.start();
        IDSPtr ds = TDBBroker::Open(select, params);
        Times[RenderSQL(select).Text] += double(t.nsecsElapsed()) / 1e6;
        return ds;
    }
    int64_t Execute(const ISQLClausePtr& clause) override
    {
        QElapsedTimer t;
        t.start();
        const int64_t n = TDBBroker::Execute(clause);
        Times[RenderSQL(clause).Text.left(120)] += double(t.nsecsElapsed()) / 1e6;
        return n;
    }
    void Execute(const ISQLClausesPtr& list) override
    {
        for (int i = 0; i < list->Count(); ++i)
            Execute(list->Get(i));
    }
};

double RecalcSeconds(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

void BenchRecalculate(int large, int rounds)
{
    constexpr int Repeats = 5;

    TPayrollSeed small(QStringLiteral("small.fdb")), big(QStringLiteral("big.fdb"));
    int64_t smallRun = 0, bigRun = 0;
    const QString smallEmployee = RecalcBenchSeed(small, 10, smallRun);
    QElapsedTimer seeded;
    seeded.start();
    const QString bigEmployee = RecalcBenchSeed(big, large, bigRun);
    std::printf("seeded and ran %d employees in %.1f s\n", large, RecalcSeconds(seeded));
    std::fflush(stdout);

    const auto recalculate = [](TPayrollSeed& s, int64_t run, const QString& employee) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Repeats; ++i)
            TMY_Payroll_Recalculate_Single_Emp(TDBBroker::New(s.Db), 2024, run, employee).Execute();
        return RecalcSeconds(t) / Repeats;
    };
    recalculate(small, smallRun, smallEmployee); // warm both
    recalculate(big, bigRun, bigEmployee);
    if (qEnvironmentVariableIsSet("TESSALY_BENCH_PROFILE")) {
        for (auto* side : { &small, &big }) {
            const auto broker = std::make_shared<TProfilingBroker>(side->Db);
            TMY_Payroll_Recalculate_Single_Emp(broker, 2024, side == &small ? smallRun : bigRun, side == &small ? smallEmployee : bigEmployee).Execute();
            std::vector<std::pair<double, QString>> slowest;
            for (const auto& [text, ms] : broker->Times)
                slowest.emplace_back(ms, text);
            std::sort(slowest.rbegin(), slowest.rend());
            double total = 0;
            for (const auto& [ms, text] : slowest)
                total += ms;
            std::printf("  %zu statements, %.1f ms in all\n", slowest.size(), total);
            for (size_t i = 0; i < std::min<size_t>(6, slowest.size()); ++i)
                std::printf("    %.1f ms  %s\n", slowest[i].first, slowest[i].second.left(300).toUtf8().constData());
        }
    }

    std::vector<double> ratios, bigTimes;
    for (int r = 0; r < rounds; ++r) {
        double smallTime = 0, bigTime = 0;
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == (r % 2 == 0))
                smallTime = recalculate(small, smallRun, smallEmployee);
            else
                bigTime = recalculate(big, bigRun, bigEmployee);
        }
        ratios.push_back(bigTime / smallTime);
        bigTimes.push_back(bigTime);
        std::printf("  round %d: 10 employees %.1f ms, %d employees %.1f ms, ratio %.2f\n", r + 1, smallTime * 1000, large, bigTime * 1000,
            bigTime / smallTime);
        std::fflush(stdout);
    }
    std::sort(ratios.begin(), ratios.end());
    std::sort(bigTimes.begin(), bigTimes.end());
    std::printf("one employee in a run of %d beside a run of 10: ratio median %.2f (%.2f .. %.2f), %.1f ms a recalculation (median)\n", large,
        ratios[ratios.size() / 2], ratios.front(), ratios.back(), bigTimes[bigTimes.size() / 2] * 1000);
    BenchResult("one employee recalculated in a large run, against in a run of 10", large, ratios, 1.5);
}
