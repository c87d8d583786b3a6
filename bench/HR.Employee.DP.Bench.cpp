// The employee listing ("HR.Employee.DP", made by key through the real
// plug-in) over a company of seeded employees with two children and three
// fixed allowances each and no stored tax category, so every run makes its
// temporary tables and derives every category; beside it, plain selects of
// the same HR_EMP, HR_EMP_CHILD and HR_EMP_AL rows copied into in-memory
// datasets. Alternately in one process on one connection, the order swapped
// every round; printed: each round's times and the median ratio of the
// listing to the plain copies (the goal is 2 at most).
//
// Tessaly.HR.Employee.DP.Bench [employees] (default 10000; TESSALY_BENCH_ROUNDS
// rounds, default 3).

#include <QtCore/QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "App.Clock.h"
#include "DP.Catalog.h"
#include "HR.Report.Seed.h"
#include "Bench.Result.h"

namespace {

double ListingSeconds(const IDBConnectionPtr& db, int employees)
{
    QElapsedTimer t;
    t.start();
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("HR.Employee.DP"));
    dp->Execute(TDataProcessorBroker::New(db));
    const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
    if (main->RecordCount() != employees)
        throw EDBError(QStringLiteral("The listing has %1 rows").arg(main->RecordCount()));
    return double(t.nsecsElapsed()) / 1e9;
}

double PlainSeconds(const IDBConnectionPtr& db)
{
    QElapsedTimer t;
    t.start();
    for (const char* table : { "HR_EMP", "HR_EMP_CHILD", "HR_EMP_AL" }) {
        const IMemDataSetPtr copy = TMemDataSet::New(QLatin1String(table));
        const IDSPtr rows = db->Open(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)));
        copy->CopyFrom(*rows);
    }
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    const int employees = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int rounds = std::max(1, qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 3);
    qunsetenv("TESSALY_TEST_SERVER"); // an embedded company
    const TAppClockOverride today(TDateTime::EncodeDate(2024, 8, 1));

    TPayrollSeed seed;
    THRReportSeed(seed).Bulk(employees);
    // One run of each first, not timed: the plug-ins load and the caches fill.
    ListingSeconds(seed.Db, employees);
    PlainSeconds(seed.Db);

    std::vector<double> ratios;
    for (int r = 0; r < rounds; ++r) {
        double listing = 0, plain = 0;
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == (r % 2 == 0))
                listing = ListingSeconds(seed.Db, employees);
            else
                plain = PlainSeconds(seed.Db);
        }
        ratios.push_back(listing / plain);
        std::printf("  %d employees, round %d: listing %.2f s, plain selects %.2f s, ratio %.2f\n", employees, r + 1, listing, plain, listing / plain);
        std::fflush(stdout);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("%d employees: ratio median %.2f (%.2f .. %.2f)\n", employees, ratios[ratios.size() / 2], ratios.front(), ratios.back());
    BenchResult("HR.Employee.DP listing, against plain selects", employees, ratios, 2);
    return 0;
}
