// A whole year of leave entitlement over a company of 10,000 employees with
// two entitled leave types (annual leave with the shipped annual policy and
// carry-forward script, medical leave with the shipped medical policy, both
// through the shipped entitlement processor): the run against the database
// (load, delete the year, scripts read from the company, rows written with
// keys from one block, commit) beside the same job done plainly: the same
// records read by the loader's four selects, the in-memory processor over
// them with the same scripts held in memory, and in one transaction the
// year's rows deleted and its new rows inserted through one prepared
// statement with keys from one block. Alternately in one process, the order
// swapped every round; printed: each round's times, the median ratio of the
// database run to the plain job (the goal is 1.5 at most), and what the
// database run asked of the connection (the loader's queries, the key
// blocks).
//
// Tessaly.Leave.Entitlement.Bench [employees] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 3).

#include <QtCore/QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "App.Clock.h"
#include "Leave.Entitlement.DB.h"
#include "Payroll.Seed.h"
#include "Leave.Entitlement.Bench.Seed.h"
#include "Bench.Result.h"

namespace {

const TDateTime kEntitleBenchToday = TDateTime::EncodeDate(2024, 3, 15);

// Counts what a run asks of the connection and passes everything on.
class TCountingConnection : public TInterfacedObject, public virtual IDBConnection {
public:
    explicit TCountingConnection(IDBConnectionPtr c)
        : FC(std::move(c))
    {
    }
    int Opens = 0, Executes = 0, Reserves = 0, Prepares = 0;

    QString DatabaseName() const override { return FC->DatabaseName(); }
    bool Connected() const override { return FC->Connected(); }
    void Close() override { FC->Close(); }
    IDBTransactionPtr StartTransaction() override { return FC->StartTransaction(); }
    IDBTransactionPtr StartSnapshot() override { return FC->StartSnapshot(); }
    IDBTransactionPtr StartNoWait() override { return FC->StartNoWait(); }
    bool InTransaction() const override { return FC->InTransaction(); }
    IDBStatementPtr Prepare(const QString& sql) override
    {
        ++Prepares;
        return FC->Prepare(sql);
    }
    int64_t Execute(const QString& sql, const TDBParams& params) override
    {
        ++Executes;
        return FC->Execute(sql, params);
    }
    int64_t Execute(const ISQLClausePtr& clause, const TDBParams& params) override
    {
        ++Executes;
        return FC->Execute(clause, params);
    }
    IDSPtr Open(const QString& sql, const TDBParams& params) override
    {
        ++Opens;
        return FC->Open(sql, params);
    }
    IDSPtr Open(const ISQLClausePtr& clause, const TDBParams& params) override
    {
        ++Opens;
        return FC->Open(clause, params);
    }
    void ExecuteDDL(const QString& sql) override { FC->ExecuteDDL(sql); }
    void ExecuteDDL(const QStringList& statements) override { FC->ExecuteDDL(statements); }
    TFieldDefs GetFieldDefs(const QString& table) override { return FC->GetFieldDefs(table); }
    int64_t NextValue(const QString& series) override
    {
        ++Reserves;
        return FC->NextValue(series);
    }
    int64_t Reserve(const QString& series, int count) override
    {
        ++Reserves;
        return FC->Reserve(series, count);
    }

private:
    IDBConnectionPtr FC;
};

double Ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    const int employees = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int rounds = qEnvironmentVariableIsSet("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 3;
    TAppClockOverride clock(kEntitleBenchToday);
    TPayrollSeed seed;
    QHash<QString, TScriptSource> scripts;
    SeedEntitleCompany(seed, employees, scripts);
    // Last year's rows, which this year's carry-forward reads.
    TLVEntitlementProcessor_DB::Process(*seed.Db, TLVEntitlementProcessor(2023, {}, true));

    const TLVEntitlementProcessor processor(2024, {}, true);
    const std::vector<TLVEntitlement> records = TLVEntitlementLoader::Execute(*seed.Db, 2024, {});
    // The floor of the job: read, computed in memory, the year's rows
    // replaced by plain statements in one transaction.
    auto direct = [&] {
        QElapsedTimer t;
        t.start();
        std::vector<TLVEntitlement> items = TLVEntitlementLoader::Execute(*seed.Db, 2024, {});
        std::vector<TLVEntitlementTran> rows;
        auto source = [&](const QString& guid) { return scripts.value(guid.trimmed()); };
        processor.Process(items,
            { std::make_shared<TLVEntitlement_Calculator>(source, processor.Year(), processor.CalcBF()),
                std::make_shared<TLVEntitlement_CreateTran>(processor.Year(), [&rows](TLVEntitlementTran r) { rows.push_back(std::move(r)); }) });
        const IDBTransactionPtr tx = seed.Db->StartTransaction();
        seed.Db->Execute(QStringLiteral("DELETE FROM LV_ENTITLE WHERE EntitleYear = ?"), { 2024 });
        const int64_t first = rows.empty() ? 0 : seed.Db->Reserve(QStringLiteral("LV_ENTITLE"), int(rows.size()));
        const IDBStatementPtr insert = seed.Db->Prepare(
            QStringLiteral("INSERT INTO LV_ENTITLE (TransNo, EntitleYear, Code, LeaveType, Days, BFDays, RowVer) VALUES (?, ?, ?, ?, ?, ?, 0)"));
        for (size_t i = 0; i < rows.size(); ++i) {
            const TLVEntitlementTran& r = rows[i];
            insert->Execute({ first + int64_t(i), int(r.EntitleYear), r.Employee, r.LeaveType, r.Days, r.BFDays });
        }
        tx->Commit();
        const double ms = Ms(t);
        return std::make_pair(ms, rows.size());
    };
    auto database = [&](TCountingConnection& c) {
        QElapsedTimer t;
        t.start();
        TLVEntitlementProcessor_DB::Process(c, processor);
        return Ms(t);
    };

    std::vector<double> ratios;
    size_t directRows = 0;
    TCountingConnection counted(seed.Db);
    for (int r = 0; r < rounds; ++r) {
        double db = 0, plain = 0;
        counted.Opens = counted.Executes = counted.Reserves = counted.Prepares = 0;
        if (r % 2 == 0) {
            db = database(counted);
            std::tie(plain, directRows) = direct();
        } else {
            std::tie(plain, directRows) = direct();
            db = database(counted);
        }
        ratios.push_back(db / plain);
        std::printf("round %d: %zu records, database %.1f ms, written directly %.1f ms, ratio %.2f (%d queries, %d statements, %d key blocks)\n",
            r + 1, records.size(), db, plain, db / plain, counted.Opens, counted.Executes, counted.Reserves);
    }
    std::sort(ratios.begin(), ratios.end());
    BenchResult("yearly leave entitlement on the company, against its rows computed and written directly", employees, ratios, 1.5);

    TCountingConnection loader(seed.Db);
    QElapsedTimer loading;
    loading.start();
    const size_t loaded = TLVEntitlementLoader::Execute(loader, 2024, {}).size();
    const double loadMs = Ms(loading);
    const auto written = seed.Count(QStringLiteral("SELECT COUNT(*) FROM LV_ENTITLE WHERE EntitleYear = 2024"));
    const auto span = seed.Count(QStringLiteral("SELECT MAX(TransNo) - MIN(TransNo) + 1 FROM LV_ENTITLE WHERE EntitleYear = 2024"));
    std::printf("median ratio %.2f (goal 1.5 at most); %lld rows written (%zu directly) with keys from one block of %lld; the loader read %zu records "
                "in %d queries (%.1f ms)\n",
        ratios[ratios.size() / 2], static_cast<long long>(written), directRows, static_cast<long long>(span), loaded, loader.Opens, loadMs);
    return written == static_cast<long long>(directRows) && span == written && loader.Opens == 4 ? 0 : 1;
}
