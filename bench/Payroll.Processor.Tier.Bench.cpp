// The month end of March 2024 requested through the pay-run binding
// ("Payroll.Processor.OPF": the request object, its client module and the
// server module that starts the run) beside the pay year's processor run
// directly, each on a copy of the same seeded embedded company, alternately
// in one process, the order swapped every round. Printed per company size:
// the median and spread of tier time over direct time (goal: at most 1.10)
// and the tier's time per employee.
//
// Tessaly.Payroll.Processor.Tier.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 3).

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "Bench.PayRun.h"
#include "BO.Binding.h"
#include "DB.TempTable.h"
#include "Host.Names.h"
#include "Payroll.DB.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Bench.Result.h"

namespace {

TDateTime TierBenchDay(int day)
{
    return TDateTime::EncodeDate(2024, 3, day);
}

void RequestedMarch(const IDBConnectionPtr& db)
{
    const auto broker = TDataSnapBroker::New(db, TDataSnapSession::Open(db, QStringLiteral("ADMIN")));
    const IBOBindingPtr b = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("Payroll.Processor.OPF"));
    const auto r = IntfCast<IBO_PayrollProcessor>(b->Append());
    r->SetPayrollYear(2024);
    r->SetPayrollMonth(3);
    r->SetFreqCode(QStringLiteral("MONTHLY"));
    r->SetFreqSeq(1);
    r->SetFreqCalcDateFrom(TierBenchDay(1));
    r->SetFreqCalcDateTo(TierBenchDay(31));
    r->SetFreqProcessDate(TierBenchDay(31));
    r->SetFreqDayFrom(1);
    r->SetFreqDayTo(31);
    r->SetDescription1(QStringLiteral("March"));
    b->Save();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = { 10000 };
    const int rounds = std::max(1, qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 3);
    qunsetenv("TESSALY_TEST_SERVER"); // an embedded company

    for (const int employees : sizes) {
        TPayrollSeed seed;
        const QString master = BenchPayRunCompany(seed, employees);
        QTemporaryDir dir;
        // Both sides once, untimed: the packages loaded, the plug-in read.
        {
            const IDBConnectionPtr warm = TPayrollDB::Open(BenchPayRunCopy(master, dir, QStringLiteral("warm.fdb")));
            RequestedMarch(warm);
            warm->Close();
            const IDBConnectionPtr warm2 = TPayrollDB::Open(BenchPayRunCopy(master, dir, QStringLiteral("warm.fdb")));
            BenchRunMonth(warm2, 2024, 3);
            warm2->Close();
        }
        std::vector<double> ratios, perEmployee;
        for (int r = 0; r < rounds; ++r) {
            const IDBConnectionPtr tier = TPayrollDB::Open(BenchPayRunCopy(master, dir, QStringLiteral("tier.fdb")));
            const IDBConnectionPtr direct = TPayrollDB::Open(BenchPayRunCopy(master, dir, QStringLiteral("direct.fdb")));
            double tierTime = 0, directTime = 0;
            for (int side = 0; side < 2; ++side) {
                QElapsedTimer t;
                t.start();
                if ((side == 0) == (r % 2 == 0)) {
                    RequestedMarch(tier);
                    tierTime = double(t.nsecsElapsed()) / 1e9;
                } else {
                    BenchRunMonth(direct, 2024, 3);
                    directTime = double(t.nsecsElapsed()) / 1e9;
                }
            }
            if (tier->Open(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS"))->Field(0)->AsInteger()
                != direct->Open(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS"))->Field(0)->AsInteger()) {
                std::fprintf(stderr, "the two runs wrote different rows\n");
                return 1;
            }
            tier->Close();
            direct->Close();
            ratios.push_back(tierTime / directTime);
            perEmployee.push_back(tierTime * 1000.0 / employees);
            std::printf("  %d employees, round %d: through the tier %.2f s, direct %.2f s, ratio %.3f\n", employees, r + 1, tierTime, directTime,
                tierTime / directTime);
            std::fflush(stdout);
        }
        std::sort(ratios.begin(), ratios.end());
        std::sort(perEmployee.begin(), perEmployee.end());
        BenchResult("month end through the tier, against the processor directly", employees, ratios, 1.10);
        std::printf("%d employees: ratio median %.3f (%.3f .. %.3f), through the tier %.3f ms per employee (median); goal 1.10\n", employees,
            ratios[ratios.size() / 2], ratios.front(), ratios.back(), perEmployee[perEmployee.size() / 2]);
        std::fflush(stdout);
    }
    return 0;
}
