// The attendance software's export of a month imported (TClickImport: the
// archive opened, its pages loaded, Execute writing every row through the
// pending wages' and allowances' bindings and their rules in one
// transaction), beside the same PT_WA and PT_AL rows inserted directly
// through one prepared statement a table in one transaction. Each employee
// has a wages row and an allowance row for each of 25 days, so rows =
// employees x 50. Alternately in one process, the side that goes first
// turning; each side's rows are removed after it. Printed per size: each
// round's times, the median ratio (its goal 10: each row's business object,
// its rules and the import's own passes over the file cost a few inserts'
// worth), the import's time a row against its time a row at the first
// size (its goal 1.25: the cost grows with the rows alone), and the
// resident memory the import took at its peak.
//
// Tessaly.Click.Import.Bench [rows ...] (default 2500 50000; TESSALY_BENCH_ROUNDS
// rounds, default 3).

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <cstdio>

#include "App.Clock.h"
#include "App.Zip.h"
#include "Bench.Measure.h"
#include "Bench.Memory.h"
#include "Click.Import.h"
#include "DataSnap.Session.h"
#include "Host.Names.h"
#include "Payroll.Seed.h"

namespace {

constexpr int kClickBenchDays = 25;

QString ClickBenchEmployee(int i) { return QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')); }
TDateTime ClickBenchDay(int d) { return TDateTime::EncodeDate(2024, 4, 1).AddDays(d); }

// The export: a wages file and an allowance file, each with its companion.
void ClickBenchExport(const QString& zip, int employees)
{
    QByteArray wages = "EMPLOYEE,CODE,POSTDATE,WORKUNIT,RATE\r\n", allowance = "EMPLOYEE,CODE,POSTDATE,RATE\r\n";
    for (int e = 0; e < employees; ++e)
        for (int d = 0; d < kClickBenchDays; ++d) {
            const QByteArray day = ClickBenchDay(d).ToDate().toString(Qt::ISODate).toLatin1();
            wages += ClickBenchEmployee(e).toLatin1() + ",----," + day + ",1,100.50\r\n";
            allowance += ClickBenchEmployee(e).toLatin1() + ",----," + day + ",12.00\r\n";
        }
    TZipWriter writer;
    writer.AddBytes(QStringLiteral("pending.wages.csv"), wages);
    writer.AddBytes(QStringLiteral("pending.wages.hash"), TClickImport::HashOf(wages));
    writer.AddBytes(QStringLiteral("pending.allowance.csv"), allowance);
    writer.AddBytes(QStringLiteral("pending.allowance.hash"), TClickImport::HashOf(allowance));
    QFile file(zip);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(writer.ToBytes());
}

// The seconds the archive took to open and load, of the last import.
double gClickBenchLoad = 0;

double ClickBenchImport(const QString& zip, const IDataSnapBrokerPtr& broker)
{
    QElapsedTimer t;
    t.start();
    TClickImport import;
    import.Open(zip);
    std::vector<TClickPage> pages = import.Load(u',', u'"');
    gClickBenchLoad = BenchSeconds(t);
    TClickImport::Execute(pages, u',', u'"', broker);
    return BenchSeconds(t);
}

double ClickBenchDirect(const IDBConnectionPtr& db, int employees)
{
    QElapsedTimer t;
    t.start();
    auto tx = db->StartTransaction();
    const auto wages = db->Prepare(QStringLiteral("INSERT INTO PT_WA (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, "
                                                  "Code, WorkUnit, Rate, Amount, RowVer) VALUES (?, ?, ?, ?, 0, ?, '----', '----', '----', '----', 1, ?, ?, 0)"));
    const auto allowance = db->Prepare(QStringLiteral("INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, "
                                                      "Code, AllowanceType, WorkUnit, Rate, Amount, RowVer) "
                                                      "VALUES (?, ?, ?, ?, 0, ?, '----', '----', '----', '----', 1, 1, ?, ?, 0)"));
    const int count = employees * kClickBenchDays;
    int64_t wa = db->Reserve(QStringLiteral("PT_WA"), count), al = db->Reserve(QStringLiteral("PT_AL"), count);
    const TVariant today(TAppClock::Today());
    for (int e = 0; e < employees; ++e)
        for (int d = 0; d < kClickBenchDays; ++d) {
            const TVariant day(ClickBenchDay(d)), who(ClickBenchEmployee(e));
            wages->Execute({ TVariant(wa++), today, day, day, who, TVariant(TBcd::Parse(u"100.5")), TVariant(Currency::Parse(u"100.50")) });
            allowance->Execute({ TVariant(al++), today, day, day, who, TVariant(TBcd::Parse(u"12")), TVariant(Currency::Parse(u"12.00")) });
        }
    tx->Commit();
    return BenchSeconds(t);
}

int64_t ClickBenchRows(const TPayrollSeed& seed)
{
    return seed.Count(QStringLiteral("SELECT (SELECT COUNT(*) FROM PT_WA) + (SELECT COUNT(*) FROM PT_AL) FROM RDB$DATABASE"));
}

void ClickBenchClear(const IDBConnectionPtr& db)
{
    auto tx = db->StartTransaction();
    db->Execute(QStringLiteral("DELETE FROM PT_WA"));
    db->Execute(QStringLiteral("DELETE FROM PT_AL"));
    tx->Commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<int> sizes = BenchSizes(argc, argv);
    if (argc < 2)
        sizes = { 2500, 50000 };
    const int rounds = BenchRounds(3);
    TAppClockOverride clock(TDateTime::EncodeDate(2024, 4, 30));
    bool complete = true;
    double firstPerRow = 0;
    for (const int rows : sizes) {
        const int employees = std::max(1, rows / (2 * kClickBenchDays));
        TPayrollSeed seed;
        {
            auto tx = seed.Db->StartTransaction();
            for (int e = 0; e < employees; ++e)
                seed.Employee({ .Code = ClickBenchEmployee(e) });
            tx->Commit();
        }
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("export.zip"));
        ClickBenchExport(zip, employees);
        const auto broker = TDataSnapBroker::New(seed.Connect(), TDataSnapSession::Open(seed.Db, QStringLiteral("ADMIN")));
        const int64_t expected = int64_t(employees) * kClickBenchDays * 2;

        std::vector<double> ratios, perRow;
        double peak = 0;
        for (int r = 0; r < rounds; ++r) {
            double imported = 0, direct = 0;
            for (int side = 0; side < 2; ++side) {
                if ((side == 0) == (r % 2 == 0)) {
                    const TBenchPeak p = BenchPeakOf([&] { imported = ClickBenchImport(zip, broker); });
                    peak = std::max(peak, p.GrowthMiB());
                } else {
                    direct = ClickBenchDirect(seed.Db, employees);
                }
                complete = complete && ClickBenchRows(seed) == expected;
                ClickBenchClear(seed.Db);
            }
            ratios.push_back(imported / direct);
            perRow.push_back(imported / double(expected));
            std::printf("round %d: %lld rows, imported %.2f s (%.3f ms a row; opened and loaded %.2f s), inserted directly %.2f s, ratio %.2f\n", r + 1,
                (long long)expected, imported, imported * 1000 / double(expected), gClickBenchLoad, direct, imported / direct);
        }
        std::printf("%lld rows: the import's resident memory grew by %.1f MiB at its peak\n", (long long)expected, peak);
        BenchResult("attendance export imported through the pending bindings, against direct inserts", expected, ratios, 10);
        if (firstPerRow == 0)
            firstPerRow = BenchMedian(perRow);
        else {
            std::vector<double> growth;
            for (const double t : perRow)
                growth.push_back(t / firstPerRow);
            BenchResult("attendance export import: its time a row, against its time a row at the first size", expected, growth, 1.25);
        }
        BenchResultLine("attendance export import: peak resident growth", expected, peak, peak, peak, 0, "MiB", 1);
    }
    if (!complete)
        std::printf("a side wrote another count of rows than the export holds\n");
    return complete ? 0 : 1;
}
