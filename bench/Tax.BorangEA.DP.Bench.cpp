// Borang EA of 2022 over a year of pay lines beside one hand-written grouped
// select of the same box sums, on an embedded company of seeded employees
// paid by twelve monthly runs written by direct inserts: twenty lines per
// employee and month (wages, leave, overtime, a deduction with its entry,
// an allowance with a tax code, commission, director's fee, bonus, benefits
// in kind, PCB, CP38, zakat claimed, EPF, SOCSO and EIS), and each run's
// employee information (tax category).
//
// Per round, alternately and in swapped order: "Tax.BorangEA.2022.DP" made
// by key and run for 2022 with every employee (its side datasets, the
// nested tax-category run, exempt allowances and reliefs of the year, the
// employee dataset), beside one grouped select of each employee's boxes
// copied into a memory dataset and sorted by name. Printed: the median and
// spread of the ratio of processor time to direct time, both medians, and
// the statements the processor ran (prepared or opened, and executions of
// prepared ones) at each size, which must not grow with the employees.
//
// Tessaly.Tax.BorangEA.DP.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5).

#include <QtCore/QElapsedTimer>
#include <cstdio>

#include "Bench.Measure.h"
#include "DP.Catalog.h"
#include "Payroll.Seed.h"

namespace {

constexpr int kEABenchYear = 2022;

// The connection the processor runs on, counting what it asks of the
// database; everything else is the company's own connection.
class TEABenchCountingStatement : public TInterfacedObject, public virtual IDBStatement {
public:
    TEABenchCountingStatement(IDBStatementPtr inner, int64_t& executions)
        : FInner(std::move(inner))
        , FExecutions(executions)
    {
    }
    QString SQL() const override { return FInner->SQL(); }
    int64_t Execute(const TDBParams& params) override
    {
        ++FExecutions;
        return FInner->Execute(params);
    }
    IDSPtr Open(const TDBParams& params) override
    {
        ++FExecutions;
        return FInner->Open(params);
    }

private:
    IDBStatementPtr FInner;
    int64_t& FExecutions;
};

class TEABenchCountingConnection : public TInterfacedObject, public virtual IDBConnection {
public:
    explicit TEABenchCountingConnection(IDBConnectionPtr inner) : FInner(std::move(inner)) {}
    int64_t Statements = 0;
    int64_t PreparedExecutions = 0;

    int64_t NextValue(const QString& series) override { return FInner->NextValue(series); }
    int64_t Reserve(const QString& series, int count) override { return FInner->Reserve(series, count); }
    QString DatabaseName() const override { return FInner->DatabaseName(); }
    bool Connected() const override { return FInner->Connected(); }
    void Close() override { FInner->Close(); }
    IDBTransactionPtr StartTransaction() override { return FInner->StartTransaction(); }
    IDBTransactionPtr StartSnapshot() override { return FInner->StartSnapshot(); }
    bool InTransaction() const override { return FInner->InTransaction(); }
    IDBStatementPtr Prepare(const QString& sql) override
    {
        ++Statements;
        return std::make_shared<TEABenchCountingStatement>(FInner->Prepare(sql), PreparedExecutions);
    }
    int64_t Execute(const QString& sql, const TDBParams& params) override
    {
        ++Statements;
        return FInner->Execute(sql, params);
    }
    int64_t Execute(const ISQLClausePtr& clause, const TDBParams& params) override
    {
        ++Statements;
        return FInner->Execute(clause, params);
    }
    IDSPtr Open(const QString& sql, const TDBParams& params) override
    {
        ++Statements;
        return FInner->Open(sql, params);
    }
    IDSPtr Open(const ISQLClausePtr& clause, const TDBParams& params) override
    {
        ++Statements;
        return FInner->Open(clause, params);
    }
    void ExecuteDDL(const QString& sql) override
    {
        ++Statements;
        FInner->ExecuteDDL(sql);
    }
    void ExecuteDDL(const QStringList& statements) override
    {
        Statements += statements.size();
        FInner->ExecuteDDL(statements);
    }
    TFieldDefs GetFieldDefs(const QString& table) override { return FInner->GetFieldDefs(table); }

private:
    IDBConnectionPtr FInner;
};

QString EABenchCode(int i) { return QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')); }

void SeedEABenchCompany(TPayrollSeed& s, int employees)
{
    {
        const IDBTransactionPtr tx = s.Db->StartTransaction();
        for (int i = 0; i < employees; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = EABenchCode(i);
            s.Employee(e);
        }
        s.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Nationality = 'MY', Name = 'N' || Code"));
        tx->Commit();
    }
    struct TLine {
        const char* Type;
        const char* Code;
        int Units; // ringgit
        int Attr;
    };
    // Twenty lines per employee and month, signed as a run stores them.
    static const TLine lines[] = {
        { "WA", nullptr, 3000, 1 | 4 | 8 }, { "PL", nullptr, 100, 1 | 4 }, { "OT", nullptr, 250, 4 | 32 }, { "UL", nullptr, -80, 4 },
        { "DE", nullptr, -40, 4 }, { "CO", nullptr, 300, 1 | 4 }, { "DT", nullptr, 500, 64 }, { "BO", nullptr, 200, 1 | 64 },
        { "AL", nullptr, 150, 4 }, { "TB", "TB.1000", 400, 4 }, { "TB", "TB.5500", 600, 4 }, { "TB", "TB.6000", 50, 4 },
        { "PC", nullptr, -210, 0 }, { "PA", nullptr, -30, 0 }, { "TP", nullptr, -20, 0 }, { "TD", "ZAKAT", -25, 0 },
        { "EW", nullptr, -330, 0 }, { "SE", nullptr, -15, 0 }, { "IE", nullptr, -6, 0 }, { "EA", nullptr, -22, 0 },
    };
    const TDateTime day = TDateTime::EncodeDate(kEABenchYear, 1, 20);
    int64_t key = 50000000;
    for (int month = 1; month <= 12; ++month) {
        const IDBTransactionPtr tx = s.Db->StartTransaction();
        const int64_t run = ++key;
        s.Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayYear, PayMonth, IsMonthEnd, Attr) VALUES (?, ?, ?, ?, 1, 1)"),
            { run, TDateTime::EncodeDate(kEABenchYear, month, 28), kEABenchYear, month });
        const IDBStatementPtr trans = s.Db->Prepare(
            QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
                           "VALUES (?, ?, ?, ?, ?, ?, '----', '----', '----', ?, ?)"));
        const IDBStatementPtr deduction = s.Db->Prepare(
            QStringLiteral("INSERT INTO PT_DE (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, "
                           "DeductionType, DeductionAttr, Amount) VALUES (?, ?, ?, ?, 1, ?, '----', '----', '----', '----', ?, 0, 40)"));
        const IDBStatementPtr allowance = s.Db->Prepare(
            QStringLiteral("INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, TaxCode, Amount) "
                           "VALUES (?, ?, ?, ?, 1, ?, '----', '----', '----', '----', 'TA.7000', 150)"));
        const IDBStatementPtr info = s.Db->Prepare(QStringLiteral(
            "INSERT INTO PT_INFO (AutoKey, PRKey, Employee, TaxCategory, PaymentMethod, PayType) VALUES (?, ?, ?, 'C1', '----', 0)"));
        const int64_t firstRow = s.Db->Reserve(QStringLiteral("PT_TRANS"), employees * int(std::size(lines)));
        const int64_t firstInfo = s.Db->Reserve(QStringLiteral("PT_INFO"), employees);
        int64_t row = firstRow;
        for (int i = 0; i < employees; ++i) {
            const QString code = EABenchCode(i);
            for (const TLine& l : lines) {
                const int64_t transKey = ++key;
                trans->Execute({ row++, run, transKey, QString::fromLatin1(l.Type), l.Code ? TVariant(QString::fromLatin1(l.Code)) : TVariant(), code,
                    Currency::FromUnits(l.Units), l.Attr });
                if (QLatin1String(l.Type) == QLatin1String("DE"))
                    deduction->Execute({ transKey, day, day, day, code, i % 5 == 0 ? 2 : 1 });
                else if (QLatin1String(l.Type) == QLatin1String("AL"))
                    allowance->Execute({ transKey, day, day, day, code });
            }
            info->Execute({ firstInfo + i, run, code });
        }
        tx->Commit();
    }
}

int DirectEA(const IDBConnectionPtr& db)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->CopyFrom(*db->Open(QStringLiteral(
                                 "SELECT B.Employee, E.Name, "
                                 "SUM(CASE WHEN (B.PIType IN ('WA', 'PL', 'OT', 'UL') OR (B.PIType = 'DE' AND D.DeductionType <> 2)) "
                                 "AND BIN_AND(B.ContribAttr, 76) <> 0 THEN B.Amount ELSE 0 END) AS B_1_a, "
                                 "SUM(CASE WHEN B.PIType IN ('DT', 'CO', 'BO') AND BIN_AND(B.ContribAttr, 76) <> 0 THEN B.Amount ELSE 0 END) AS B_1_b, "
                                 "SUM(CASE WHEN B.PIType = 'AL' AND BIN_AND(B.ContribAttr, 76) <> 0 THEN B.Amount ELSE 0 END) AS B_1_c_2, "
                                 "SUM(CASE WHEN B.PIType = 'TB' AND B.PICode = 'TB.6000' AND BIN_AND(B.ContribAttr, 76) <> 0 THEN B.Amount ELSE 0 END) "
                                 "AS B_1_e, "
                                 "SUM(CASE WHEN B.PIType = 'TB' AND B.PICode IN ('TB.1000', 'TB.1500', 'TB.2000', 'TB.2500', 'TB.3000', 'TB.3500', "
                                 "'TB.4000', 'TB.4500', 'TB.5000') AND BIN_AND(B.ContribAttr, 76) <> 0 THEN B.Amount ELSE 0 END) AS B_3_2, "
                                 "SUM(CASE WHEN B.PIType = 'TB' AND B.PICode = 'TB.5500' AND BIN_AND(B.ContribAttr, 76) <> 0 THEN B.Amount ELSE 0 END) "
                                 "AS B_4_2, "
                                 "SUM(CASE WHEN B.PIType = 'RC' THEN B.Amount ELSE 0 END) AS B_6, "
                                 "SUM(CASE WHEN B.PIType IN ('PC', 'PA') THEN B.Amount ELSE 0 END) AS D_1, "
                                 "SUM(CASE WHEN B.PIType = 'TP' THEN B.Amount ELSE 0 END) AS D_2, "
                                 "SUM(CASE WHEN B.PIType = 'DE' AND D.DeductionType = 2 THEN B.Amount ELSE 0 END) AS D_3, "
                                 "SUM(CASE WHEN B.PIType = 'TD' AND B.PICode IN ('ZAKAT', 'DEPARTURE.LEVY') THEN B.Amount ELSE 0 END) AS D_5_b, "
                                 "SUM(CASE WHEN B.PIType IN ('EW', 'EA') THEN B.Amount ELSE 0 END) AS E_1_2, "
                                 "SUM(CASE WHEN B.PIType IN ('SE', 'IE') THEN B.Amount ELSE 0 END) AS E_2, "
                                 "SUM(CASE WHEN B.PIType = 'XC' THEN -B.Amount ELSE 0 END) AS F_1 "
                                 "FROM PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                 "LEFT OUTER JOIN PT_DE D ON (B.TransKey = D.TransKey AND B.PIType = 'DE') "
                                 "INNER JOIN HR_EMP E ON B.Employee = E.Code "
                                 "WHERE A.PayYear = ? GROUP BY B.Employee, E.Name"),
        { kEABenchYear }));
    main->Sort(QStringLiteral("Name"));
    return main->RecordCount();
}

int RunEA(const IDBConnectionPtr& db)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Tax.BorangEA.2022.DP"));
    dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(kEABenchYear));
    dp->Execute(TDataProcessorBroker::New(db));
    return dp->GetDataItems().Get(QStringLiteral("Main"))->RecordCount();
}

} // namespace

int main(int argc, char** argv)
{
    return BenchRun<TPayrollSeed>(
        argc, argv, [](TPayrollSeed& seed, int employees) { SeedEABenchCompany(seed, employees); return 0; },
        [](TPayrollSeed& seed, int employees, int rounds, int) {
            std::printf("  %lld PT_TRANS rows\n", static_cast<long long>(seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS"))));
            const auto counting = std::make_shared<TEABenchCountingConnection>(seed.Db);
            RunEA(counting);
            std::printf("  statements of one run: %lld prepared or opened, %lld executions of prepared ones\n",
                static_cast<long long>(counting->Statements), static_cast<long long>(counting->PreparedExecutions));

            int rows = 0, directRows = 0;
            const TBenchRounds measured = BenchInterleaved(
                rounds, [&] { rows = RunEA(seed.Db); }, [&] { directRows = DirectEA(seed.Db); });
            if (rows != directRows)
                std::printf("  the direct side found %d rows, the processor %d\n", directRows, rows);
            BenchPrintRounds(QStringLiteral("Tax.BorangEA.2022.DP, %1 employees, %2 rows of Main").arg(employees).arg(rows), measured);
        });
}
