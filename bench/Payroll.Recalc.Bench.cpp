// The work done on a finished pay month, each beside the same rows written
// directly, on embedded company databases of seeded employees.
//
// HRDF: the HRDF processor computes the levy of March 2024 after a pay run
// of every employee; the direct side inserts the WH and HR rows that
// processor writes (read back from a first computation) through one prepared
// statement in one transaction. Both start from copies of the same company
// with the month pending, alternately in one process, the order swapped
// every round. Printed per company size: the median and spread of processor
// time over direct time, and the processor's time per employee.
//
// Recalculation: one employee of a finished run computed again in a run of
// many employees beside a run of 10 (Payroll.Recalc.Bench.Recalculate.cpp).
//
// Tessaly.Payroll.Recalc.Bench [hrdf] [recalc] [employees ...] (default 1000
// 5000 10000; TESSALY_BENCH_ROUNDS rounds, default 5).

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cctype>
#include <set>
#include <string>

#include "Bench.PayRun.h"
#include "DB.TempTable.h"
#include "Payroll.DB.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.HRDF.UI.h"
#include "Payroll.Seed.h"
#include "Bench.Result.h"

namespace {

constexpr int kBenchYear = 2024;
constexpr int kBenchMonth = 3;

// The company after its March run: employees of varied wages, a third with
// a fixed allowance, a fifth with a fixed deduction, every seventh with
// employer-borne SOCSO, every tenth a foreign worker (no levy); an HRDF
// rate of 1 %. Answers the database's file name.
QString SeedPaidCompany(TPayrollSeed& s, int employees)
{
    s.StatutoryAllowanceTypes();
    s.Contribution(QStringLiteral("BORNE"), 4);
    s.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET HRDFRate = 1"));
    {
        const IDBTransactionPtr tx = s.Db->StartTransaction();
        BenchPayRunEmployees(s, employees);
        s.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Nationality = 'ID' WHERE MOD(AutoKey, 10) = 0"));
        tx->Commit();
    }
    BenchRunMonth(s.Db, kBenchYear, kBenchMonth);
    const QString name = s.DatabaseName();
    s.Db->Close();
    s.Db.reset();
    return name;
}

QString CopyOf(const QString& master, const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile::remove(path);
    if (!QFile::copy(master, path))
        throw EDBError(QStringLiteral("Cannot copy %1").arg(master));
    return path;
}

double Seconds(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

struct TRatios {
    std::vector<double> Ratios;
    std::vector<double> PerEmployee;

    void Add(double timed, double direct, int employees)
    {
        Ratios.push_back(timed / direct);
        PerEmployee.push_back(timed * 1000.0 / employees);
    }
    // "ratio median 1.23 (1.10 .. 1.40), ... 0.123 ms per employee (median)"
    void Print(const char* what, int employees, size_t rows, double goal)
    {
        BenchResult(std::string(what) + ", against prepared inserts", employees, Ratios, goal);
        std::sort(Ratios.begin(), Ratios.end());
        std::sort(PerEmployee.begin(), PerEmployee.end());
        std::printf("%s, %d employees, %zu rows: ratio median %.2f (%.2f .. %.2f), %.3f ms per employee (median)\n", what, employees, rows,
            Ratios[Ratios.size() / 2], Ratios.front(), Ratios.back(), PerEmployee[PerEmployee.size() / 2]);
        std::fflush(stdout);
    }
};

// ---- HRDF ----

const QString kHRDFColumns = QStringLiteral("AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr");

void ProcessHRDF(const IDBConnectionPtr& db)
{
    THRDFProcessorUI().ProcessMonth(db, kBenchYear, kBenchMonth);
}

// The WH and HR rows of the month as the processor wrote them.
std::vector<TDBParams> HRDFRows(const IDBConnectionPtr& db)
{
    std::vector<TDBParams> rows;
    for (const IDSPtr ds = db->Open(QStringLiteral("SELECT %1 FROM PT_TRANS WHERE PIType IN ('WH', 'HR') ORDER BY AutoKey").arg(kHRDFColumns));
         !ds->Eof(); ds->Next()) {
        TDBParams p;
        for (int i = 0; i < ds->FieldCount(); ++i)
            p.Add(ds->Field(i)->AsVariant());
        rows.push_back(std::move(p));
    }
    return rows;
}

void InsertHRDFDirectly(const IDBConnectionPtr& db, const std::vector<TDBParams>& rows)
{
    const IDBTransactionPtr tx = db->StartTransaction();
    const IDBStatementPtr insert = db->Prepare(QStringLiteral("INSERT INTO PT_TRANS (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(kHRDFColumns));
    for (const TDBParams& row : rows)
        insert->Execute(row);
    tx->Commit();
}

void BenchHRDF(const std::vector<int>& sizes, int rounds)
{
    for (const int employees : sizes) {
        TPayrollSeed seed;
        QElapsedTimer seeding;
        seeding.start();
        const QString master = SeedPaidCompany(seed, employees);
        std::printf("  %d employees seeded and paid in %.1f s\n", employees, Seconds(seeding));
        QTemporaryDir dir;

        // The rows to insert directly: those of a first computation, not timed.
        std::vector<TDBParams> rows;
        {
            const IDBConnectionPtr db = TPayrollDB::Open(CopyOf(master, dir, QStringLiteral("warm.fdb")));
            ProcessHRDF(db);
            rows = HRDFRows(db);
            db->Close();
        }

        TRatios result;
        for (int r = 0; r < rounds; ++r) {
            const IDBConnectionPtr processed = TPayrollDB::Open(CopyOf(master, dir, QStringLiteral("hrdf.fdb")));
            const IDBConnectionPtr direct = TPayrollDB::Open(CopyOf(master, dir, QStringLiteral("direct.fdb")));
            double processTime = 0, directTime = 0;
            for (int side = 0; side < 2; ++side) {
                QElapsedTimer t;
                t.start();
                if ((side == 0) == (r % 2 == 0)) {
                    ProcessHRDF(processed);
                    processTime = Seconds(t);
                } else {
                    InsertHRDFDirectly(direct, rows);
                    directTime = Seconds(t);
                }
            }
            processed->Close();
            direct->Close();
            result.Add(processTime, directTime, employees);
            std::printf("  HRDF, %d employees, round %d: processor %.3f s, direct %.3f s, ratio %.2f\n", employees, r + 1, processTime, directTime,
                processTime / directTime);
            std::fflush(stdout);
        }
        result.Print("HRDF levy of a paid month", employees, rows.size(), 2);
    }
}

} // namespace

void BenchRecalculate(int large, int rounds);

int main(int argc, char** argv)
{
    // Parts named on the command line; none named runs every part.
    std::set<std::string> parts;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::isdigit(static_cast<unsigned char>(argv[i][0])))
            sizes.push_back(std::atoi(argv[i]));
        else
            parts.insert(argv[i]);
    }
    const auto wanted = [&](const char* part) { return parts.empty() || parts.count(part) > 0; };
    if (sizes.empty())
        sizes = { 1000, 5000, 10000 };
    const int rounds = std::max(1, qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 5);
    qunsetenv("TESSALY_TEST_SERVER"); // embedded companies

    if (wanted("hrdf"))
        BenchHRDF(sizes, rounds);
    if (wanted("recalc"))
        BenchRecalculate(*std::max_element(sizes.begin(), sizes.end()), rounds);
    return 0;
}
