// A whole pay run of March 2024 on an embedded company database beside
// writing the same rows directly: the run loads, computes and writes its
// employees in one transaction; the direct side inserts the rows that run
// wrote (read back beforehand, every PT_ table) through one prepared
// statement per table in one transaction of the same mode. Both start from
// copies of the same seeded company, alternately in one process, the order
// swapped every round. Printed per company size: the median and spread of
// run time over direct time, and the run's time per employee.
//
// Tessaly.Payroll.PayRun.DB.Bench [employees ...] (default 1000 5000 10000;
// TESSALY_BENCH_ROUNDS rounds, default 3).

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "Bench.PayRun.h"
#include "DB.TempTable.h"
#include "Payroll.DB.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.Seed.h"
#include "Bench.Result.h"

namespace {

struct TTableRows {
    QString Insert;
    std::vector<TDBParams> Rows;
};

// Every row of every PT_ table of the database.
std::vector<TTableRows> PayRunRows(const IDBConnectionPtr& db)
{
    std::vector<TTableRows> out;
    const IDSPtr tables = db->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 "
                                                  "AND RDB$VIEW_BLR IS NULL AND RDB$RELATION_NAME STARTING WITH 'PT_' ORDER BY 1"));
    QStringList names;
    for (; !tables->Eof(); tables->Next())
        names << tables->Field(0)->AsString();
    for (const QString& table : names) {
        const IDSPtr rows = db->Open(QStringLiteral("SELECT * FROM %1").arg(table));
        if (rows->IsEmpty())
            continue;
        TTableRows t;
        const QStringList columns = rows->FieldNames();
        t.Insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), QStringList(columns.size(), QStringLiteral("?")).join(u','));
        for (; !rows->Eof(); rows->Next()) {
            TDBParams p;
            for (int i = 0; i < rows->FieldCount(); ++i)
                p.Add(rows->Field(i)->AsVariant());
            t.Rows.push_back(std::move(p));
        }
        out.push_back(std::move(t));
    }
    return out;
}

void InsertDirectly(const IDBConnectionPtr& db, const std::vector<TTableRows>& tables)
{
    const IDBTransactionPtr tx = db->StartTransaction();
    for (const TTableRows& t : tables) {
        const IDBStatementPtr s = db->Prepare(t.Insert);
        for (const TDBParams& row : t.Rows)
            s->Execute(row);
    }
    tx->Commit();
}


double Seconds(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = { 1000, 5000, 10000 };
    const int rounds = std::max(1, qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 3);
    qunsetenv("TESSALY_TEST_SERVER"); // an embedded company

    for (const int employees : sizes) {
        TPayrollSeed seed;
        const QString master = BenchPayRunCompany(seed, employees);
        QTemporaryDir dir;

        // The rows to insert directly: those of a first run, not timed.
        std::vector<TTableRows> rows;
        {
            const IDBConnectionPtr db = TPayrollDB::Open(BenchPayRunCopy(master, dir, QStringLiteral("warm.fdb")));
            BenchRunMonth(db, 2024, 3);
            rows = PayRunRows(db);
            db->Close();
        }
        size_t count = 0;
        for (const auto& t : rows)
            count += t.Rows.size();

        std::vector<double> ratios, perEmployee;
        for (int r = 0; r < rounds; ++r) {
            const IDBConnectionPtr run = TPayrollDB::Open(BenchPayRunCopy(master, dir, QStringLiteral("run.fdb")));
            const IDBConnectionPtr direct = TPayrollDB::Open(BenchPayRunCopy(master, dir, QStringLiteral("direct.fdb")));
            double runTime = 0, directTime = 0;
            for (int side = 0; side < 2; ++side) {
                QElapsedTimer t;
                t.start();
                if ((side == 0) == (r % 2 == 0)) {
                    BenchRunMonth(run, 2024, 3);
                    runTime = Seconds(t);
                } else {
                    InsertDirectly(direct, rows);
                    directTime = Seconds(t);
                }
            }
            run->Close();
            direct->Close();
            ratios.push_back(runTime / directTime);
            perEmployee.push_back(runTime * 1000.0 / employees);
            std::printf("  %d employees, round %d: run %.2f s, direct %.2f s, ratio %.2f\n", employees, r + 1, runTime, directTime, runTime / directTime);
            std::fflush(stdout);
        }
        std::sort(ratios.begin(), ratios.end());
        std::sort(perEmployee.begin(), perEmployee.end());
        BenchResult("pay run on an embedded company, against prepared inserts", employees, ratios, 2);
        std::printf("%d employees, %zu rows: ratio median %.2f (%.2f .. %.2f), run %.3f ms per employee (median)\n", employees, count,
            ratios[ratios.size() / 2], ratios.front(), ratios.back(), perEmployee[perEmployee.size() / 2]);
        std::fflush(stdout);
    }
    return 0;
}
