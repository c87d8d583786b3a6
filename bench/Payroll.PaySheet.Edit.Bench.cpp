// Editing pay sheets of a finished March 2024 run of many employees (1,000
// by default): for each employee in turn, the sheet of the 2009 layout
// opened through its binding, one wages amount changed and the sheet saved,
// beside the single-employee recalculation of the same employees. Rounds
// alternate the sides, the order swapped every round. Printed: per round the
// time of one sheet and of one recalculation and their ratio (the goal is
// at most 2), then the median and spread of the ratio.
//
// Tessaly.Payroll.PaySheet.Edit.Bench [employees] (TESSALY_BENCH_ROUNDS,
// default 3)

#include <QtCore/QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "BO.Binding.h"
#include "Bench.PayRun.h"
#include "DataSnap.Catalog.h"
#include "Payroll.DBBroker.h"
#include "Payroll.MY.Recalculate.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"
#include "Bench.Result.h"

namespace {

QString EditBenchCode(int i) { return QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')); }

// Employees of varied wages on automatic reliefs, a third with a fixed
// allowance.
void EditBenchSeed(TPayrollSeed& s, int employees)
{
    s.StatutoryAllowanceTypes();
    s.Contribution(QStringLiteral("AUTO"), 2 | 16);
    const IDBTransactionPtr tx = s.Db->StartTransaction();
    for (int i = 0; i < employees; ++i) {
        TPayrollSeed::TEmployee e;
        e.Code = EditBenchCode(i);
        e.Wages = Currency::FromUnits(1800 + (i * 37) % 9000);
        e.Contrib = QStringLiteral("AUTO");
        s.Employee(e);
        if (i % 3 == 0)
            s.FixedAllowance(e.Code, QStringLiteral("MEAL"), Currency::FromUnits(150), 1 | 2 | 4 | 8 | 16 | 128);
    }
    tx->Commit();
}

double EditSeconds(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

// Each employee's sheet opened, its first wages row raised by one sen, saved.
double EditSheets(const IDataSnapBrokerPtr& broker, int64_t run, const QStringList& employees)
{
    QElapsedTimer t;
    t.start();
    for (const auto& e : employees) {
        const auto binding = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("Payroll.PaySheet.2009.OPF"));
        binding->Params().Set(QStringLiteral("PRKey"), TVariant(run));
        binding->Params().Set(QStringLiteral("Code"), TVariant(e));
        const auto sheet = IntfCast<IBO_PS>(binding->Load());
        IntfCast<IDataStoreController>(sheet)->Edit();
        const auto wages = IntfCast<IBO_PayrollItem>(sheet->Find(QStringLiteral("D_Wages")));
        wages->SetAmount(wages->GetAmount() + Currency::FromSen(1));
        binding->Save();
    }
    return EditSeconds(t);
}

double RecalculateEmployees(const IDBConnectionPtr& db, int64_t run, const QStringList& employees)
{
    QElapsedTimer t;
    t.start();
    for (const auto& e : employees)
        TMY_Payroll_Recalculate_Single_Emp(TDBBroker::New(db), 2024, run, e).Execute();
    return EditSeconds(t);
}

} // namespace

int main(int argc, char** argv)
{
    const int employees = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int rounds = std::max(1, qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 3);
    qunsetenv("TESSALY_TEST_SERVER"); // an embedded company

    TPayrollSeed seed(QStringLiteral("paysheet-edit.fdb"));
    QElapsedTimer seeded;
    seeded.start();
    EditBenchSeed(seed, employees);
    const int64_t run = BenchRunMonth(seed.Db, 2024, 3);
    std::printf("seeded and ran %d employees in %.1f s\n", employees, EditSeconds(seeded));
    std::fflush(stdout);

    QStringList codes;
    for (int i = 0; i < employees; ++i)
        codes << EditBenchCode(i);
    const IDataSnapBrokerPtr broker = TDataSnapBroker::New(seed.Db, TDataSnapSession::Open(seed.Db, "ADMIN"));
    EditSheets(broker, run, codes.mid(0, 10)); // warm: packages loaded
    RecalculateEmployees(seed.Db, run, codes.mid(0, 10));

    std::vector<double> ratios;
    for (int r = 0; r < rounds; ++r) {
        double sheets = 0, recalcs = 0;
        for (int side = 0; side < 2; ++side)
            if ((side == 0) == (r % 2 == 0))
                sheets = EditSheets(broker, run, codes);
            else
                recalcs = RecalculateEmployees(seed.Db, run, codes);
        ratios.push_back(sheets / recalcs);
        std::printf("  round %d: sheet %.2f ms, recalculation %.2f ms per employee, ratio %.2f\n", r + 1, sheets * 1000 / employees, recalcs * 1000 / employees,
            sheets / recalcs);
        std::fflush(stdout);
    }
    std::sort(ratios.begin(), ratios.end());
    BenchResult("pay sheet opened, changed and saved, against the recalculation", employees, ratios, 2);
    std::printf("open, change one wages amount and save over the single-employee recalculation, %d employees: median %.2f (%.2f .. %.2f), goal at most 2\n",
        employees, ratios[ratios.size() / 2], ratios.front(), ratios.back());
    return 0;
}
