// The attendance summary ("TA.Summary.DP", made by key through the real
// plug-in) of a month for N employees (1,000 by default) over 31 days of
// clock data that the clock-log processor wrote: each work day a pair,
// late on Wednesdays, a lunch break taken on Mondays, early on Fridays,
// overtime posted on the first Saturday, one absent day. Beside it, a plain
// select of the same TA_SUMMARY and TA_LOG_PAIR rows copied into in-memory
// datasets. Alternately in one process on one connection, the order swapped
// every round; printed: each round's times and the median ratio of the
// summary to the plain copies (the goal is 3 at most).
//
// Tessaly.TA.Summary.DP.Bench [employees] (TESSALY_BENCH_ROUNDS rounds,
// default 3).

#include <QtCore/QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "App.Clock.h"
#include "DP.Catalog.h"
#include "HR.Report.Seed.h"
#include "TA.Report.Seed.h"
#include "Bench.Result.h"

namespace {

const TDateTime kFirst = TDateTime::EncodeDate(2025, 3, 1);
const TDateTime kLast = TDateTime::EncodeDate(2025, 3, 31);

double SummarySeconds(const IDBConnectionPtr& db, int64_t days)
{
    QElapsedTimer t;
    t.start();
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("TA.Summary.DP"));
    dp->GetParams().Set(QStringLiteral("DateFrom"), TValueDate::New(kFirst));
    dp->GetParams().Set(QStringLiteral("DateTo"), TValueDate::New(kLast));
    dp->Execute(TDataProcessorBroker::New(db));
    const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
    if (main->RecordCount() != days)
        throw EDBError(QStringLiteral("The summary has %1 days, the table %2").arg(main->RecordCount()).arg(days));
    return double(t.nsecsElapsed()) / 1e9;
}

double PlainSeconds(const IDBConnectionPtr& db)
{
    QElapsedTimer t;
    t.start();
    for (const char* table : { "TA_SUMMARY", "TA_LOG_PAIR" }) {
        const IMemDataSetPtr copy = TMemDataSet::New(QLatin1String(table));
        const IDSPtr rows = db->Open(QStringLiteral("SELECT * FROM %1 WHERE TransDate BETWEEN ? AND ?").arg(QLatin1String(table)), { kFirst, kLast });
        copy->CopyFrom(*rows);
    }
    return double(t.nsecsElapsed()) / 1e9;
}

void Seed(TPayrollSeed& seed, int employees)
{
    THRReportSeed(seed).Bulk(employees);
    TTAReportSeed ta(seed);
    const IDBTransactionPtr t = seed.Db->StartTransaction();
    ta.Session(QStringLiteral("B-DAY"), 9, 0, 540, { { 180, 60 } });
    for (int e = 1; e <= employees; ++e) {
        const QString code = QStringLiteral("B%1").arg(e, 5, 10, QChar(u'0'));
        ta.Weeks(code, kFirst, kLast, QStringLiteral("B-DAY"));
        for (TDateTime d = kFirst; d <= kLast; d = d.AddDays(1)) {
            const int weekday = d.ToDate().dayOfWeek();
            if (d.Day() == 12 + e % 7 && weekday <= 5)
                continue; // absent
            switch (weekday) {
            case 1:
                ta.Pair(code, d, "09:00", "12:00");
                ta.Pair(code, d, "13:00", "18:00");
                break;
            case 3: ta.Pair(code, d, "09:25", "18:00"); break;
            case 5: ta.Pair(code, d, "09:00", "17:15"); break;
            case 6:
                if (d.Day() <= 7)
                    ta.OvertimePair(code, d, "10:00", "13:00", 30);
                break;
            case 7: break;
            default: ta.Pair(code, d, "08:55", "18:05"); break;
            }
        }
    }
    t->Commit();
    ta.Process(kFirst, kLast);
    for (int e = 1; e <= employees; ++e)
        for (TDateTime d = kFirst; d <= kFirst.AddDays(6); d = d.AddDays(1))
            if (d.ToDate().dayOfWeek() == 6)
                ta.AssignOvertime(QStringLiteral("B%1").arg(e, 5, 10, QChar(u'0')), d);
}

} // namespace

int main(int argc, char** argv)
{
    const int employees = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int rounds = std::max(1, qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 3);
    qunsetenv("TESSALY_TEST_SERVER"); // an embedded company

    TPayrollSeed seed;
    QElapsedTimer seeding;
    seeding.start();
    Seed(seed, employees);
    const int64_t days = seed.Db->Open(QStringLiteral("SELECT COUNT(*) FROM TA_SUMMARY WHERE TransDate BETWEEN ? AND ?"), { kFirst, kLast })->Field(0)->AsInt64();
    const int64_t pairs = seed.Db->Open(QStringLiteral("SELECT COUNT(*) FROM TA_LOG_PAIR WHERE TransDate BETWEEN ? AND ?"), { kFirst, kLast })->Field(0)->AsInt64();
    std::printf("%d employees: %lld summary days, %lld pairs written by the clock-log processor in %.1f s\n", employees, (long long)days,
        (long long)pairs, double(seeding.elapsed()) / 1000);
    std::fflush(stdout);
    // One run of each first, not timed: the plug-in loads and the caches fill.
    SummarySeconds(seed.Db, days);
    PlainSeconds(seed.Db);

    std::vector<double> ratios;
    for (int r = 0; r < rounds; ++r) {
        double summary = 0, plain = 0;
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == (r % 2 == 0))
                summary = SummarySeconds(seed.Db, days);
            else
                plain = PlainSeconds(seed.Db);
        }
        ratios.push_back(summary / plain);
        std::printf("  %d employees, round %d: summary %.2f s, plain selects %.2f s, ratio %.2f\n", employees, r + 1, summary, plain, summary / plain);
        std::fflush(stdout);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("%d employees x 31 days: ratio median %.2f (%.2f .. %.2f)\n", employees, ratios[ratios.size() / 2], ratios.front(), ratios.back());
    BenchResult("TA summary of a month, against plain selects", employees, ratios, 3);
    return 0;
}
