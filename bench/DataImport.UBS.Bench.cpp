// 10,000 employees migrated from a UBS-style data folder (FoxPro tables the
// fixture generator writes) through the migration: every code looked up
// first, each employee appended through "HR.Employee.OPF" with its rules,
// all in one transaction; beside the same HR_EMP rows inserted directly
// through one prepared statement in one transaction. Each side writes into
// a company of its own, made fresh for the round; rounds interleaved, the
// side going first alternating. The direct side takes the least of five
// such inserts a round: one takes some 30 to 80 ms at 1,000 employees as a
// loaded machine lets it, and even the median of five moved by half from
// round to round, while the least moved by a quarter at most (it errs against
// the migration, which is timed once). One migration of
// the fixture's small folder goes first, untimed, so that no round carries
// the loading of the bindings' packages. Printed: each round's times and
// the median ratio of the migration to the direct inserts (the goal is 5 at
// most); beside it, without a goal, the ratio to a single direct insert a
// round, as this program measured before.
//
// Tessaly.DataImport.UBS.Bench [employees] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 3).

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Bench.Result.h"
#include "DataSnap.Session.h"
#include "Migration.Fixture.h"
#include "Payroll.Migration.UBS.h"
#include "Payroll.Seed.h"

namespace {

double ThroughMigration(const QString& folder)
{
    TPayrollSeed seed;
    const auto broker = TDataSnapBroker::New(seed.Db, TDataSnapSession::Open(seed.Db, "ADMIN"));
    QElapsedTimer t;
    t.start();
    TDataImport_UBS ubs;
    ubs.Import(folder, broker, {});
    return double(t.nsecsElapsed()) / 1e6;
}

double Direct(int employees)
{
    TPayrollSeed seed;
    const auto& db = seed.Db;
    QElapsedTimer t;
    t.start();
    auto tx = db->StartTransaction();
    auto emp = db->Prepare(QStringLiteral(
        "INSERT INTO HR_EMP (AutoKey, Code, Name, Gender, MaritalStatus, Branch, HRGroup, Department, Category, Project, Job, Task, Nationality, Race, "
        "Religion, Calendar, DOB, JoinDate, WagesType, Wages, Contrib, Frequency, PaymentMethod, LeaveGroup, WorkOT, RowVer) "
        "VALUES (?, ?, 'Bench Employee', 'M', 'S', '----', '----', '----', '----', '----', '----', '----', 'MY', '----', 'I', '----', ?, ?, '----', ?, "
        "'----', '----', '----', '----', '----', 1)"));
    for (int i = 0; i < employees; ++i)
        emp->Execute({ TVariant(db->NextValue(QStringLiteral("HR_EMP"))), TVariant(QStringLiteral("B%1").arg(i, 5, 10, QLatin1Char('0'))),
            TVariant(TDateTime::EncodeDate(1990, 1, 1)), TVariant(TDateTime::EncodeDate(2020, 1, 1)), TVariant(Currency::FromUnits(3000)) });
    tx->Commit();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    const int employees = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int rounds = qEnvironmentVariableIsSet("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 3;
    constexpr int kDirectRuns = 5;
    {
        QTemporaryDir warm;
        WriteUBSFolder(warm.path());
        ThroughMigration(warm.path());
    }
    QTemporaryDir dir;
    WriteUBSFolder(dir.path(), { .MoreEmployees = employees - 2 });
    std::vector<double> ratios, singleRatios;
    for (int r = 0; r < rounds; ++r) {
        double migration = 0;
        std::vector<double> direct;
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == (r % 2 == 0))
                migration = ThroughMigration(dir.path());
            else
                for (int i = 0; i < kDirectRuns; ++i)
                    direct.push_back(Direct(employees));
        }
        const double single = direct.front();
        std::sort(direct.begin(), direct.end());
        const double least = direct.front();
        ratios.push_back(migration / least);
        singleRatios.push_back(migration / single);
        std::printf("round %d: %d employees, migration %.1f ms, direct %.1f ms (least of %d, the most %.1f, the first %.1f), ratio %.2f (to the first %.2f)\n",
            r + 1, employees, migration, least, kDirectRuns, direct.back(), single, migration / least, migration / single);
    }
    BenchResult("UBS migration of employees through the bindings, against the least of five prepared inserts", employees, ratios, 5);
    BenchResult("UBS migration of employees through the bindings, against one prepared insert", employees, singleRatios, 0);
    return 0;
}
