// Inserting 10,000 rows in one apply through a server module with the
// standard rules (a key from the series, the row version, two option bits
// over an integer, the required-text check) beside inserting the same rows
// through the connection directly: one prepared statement, the keys from one
// reserved block, one transaction. Alternately in one process, the order
// swapped every round; printed: each round's times and the median ratio.
//
// Tessaly.DataSnap.Apply.Bench [rows] (default 10000; TESSALY_BENCH_ROUNDS
// rounds, default 3).

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "DB.Firebird.h"
#include "DataSnap.Module.h"
#include "DataSnap.StdRules.h"
#include "Bench.Result.h"

namespace {

// Times two ways of putting the same generated rows into a Firebird table and compares them as a
// ratio. ApplyRows fills a delta and hands it to TBenchModule, whose rules supply the key, row
// version and packed options; InsertRows computes those values itself and binds them to a
// statement. Both return milliseconds and leave their rows in the table, so main empties it after
// each run. The column values of the two sides must stay in step, or the ratio compares different
// work.
class TBenchModule : public TDSPModule {
public:
    TDSPAccess Access() const override { return TDSPAccess::Rights({ QStringLiteral("{TEST-MODULE}") }, { QStringLiteral("{TEST-MODULE}") }).NoEmployeeRows("a test's rows"); }
    QString GetDataAccessName() const override { return QStringLiteral("Bench.Code.DI"); }
    IDataItemPtr NewDataItem() override { return std::make_shared<TDataTable>(QString(), QStringLiteral("BENCH_T")); }
    void DoCreateServices(IDSPRules& rules) override
    {
        rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
        rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>(QString(), QStringLiteral("BENCH_T")));
        rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), QStringLiteral("BENCH_T"), QStringLiteral("AutoKey")));
        // The last argument is the bit's value within Attr: EPF takes 1 and PCB takes 4, the same
        // values InsertRows combines by hand.
        rules.Add(std::make_shared<TDSPRule_IntegerOptions>(QString(), QStringLiteral("Attr"), QStringLiteral("EPF"), 1));
        rules.Add(std::make_shared<TDSPRule_IntegerOptions>(QString(), QStringLiteral("Attr"), QStringLiteral("PCB"), 4));
        rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), QStringLiteral("BENCH_T")));
    }
};

double ApplyRows(const IDBConnectionPtr& db, int rows)
{
    TFieldDefs defs { { "AutoKey", TFieldType::BigInt }, { "Code", TFieldType::String, 20 }, { "Description", TFieldType::String, 160 },
        { "Attr", TFieldType::Integer }, { "RowVer", TFieldType::Integer }, { "EPF", TFieldType::Boolean }, { "PCB", TFieldType::Boolean } };
    auto delta = TDSPDelta::New(QString(), defs);
    for (int i = 0; i < rows; ++i) {
        delta->Append(TUpdateKind::Insert);
        // Every row carries 0 here, which the primary key would refuse from the second row on, so
        // the real keys have to come from the rules during the apply.
        delta->SetNewValue("AutoKey", TVariant(int64_t(0)));
        delta->SetNewValue("Code", TVariant(QStringLiteral("C%1").arg(i)));
        delta->SetNewValue("Description", TVariant(QStringLiteral("Code %1").arg(i)));
        delta->SetNewValue("EPF", TVariant(i % 2 == 0));
        delta->SetNewValue("PCB", TVariant(i % 3 == 0));
    }
    TBenchModule module;
    auto broker = TDataSnapBroker::New(db, std::make_shared<TDataSnapSession>(QStringLiteral("BENCH"), QHash<QString, int>(), true));
    // The clock starts only once the delta, module and broker exist, so the figure covers the
    // apply alone.
    QElapsedTimer t;
    t.start();
    module.ApplyUpdates(*broker, *delta);
    return double(t.nsecsElapsed()) / 1e6;
}

double InsertRows(const IDBConnectionPtr& db, int rows)
{
    QElapsedTimer t;
    t.start();
    auto tx = db->StartTransaction();
    // One call claims the whole block; row i then takes first + i, up to first + rows - 1.
    const int64_t first = db->Reserve(QStringLiteral("BENCH_T"), rows);
    auto ins = db->Prepare(QStringLiteral("INSERT INTO BENCH_T (AutoKey, Code, Description, Attr, RowVer) VALUES (?, ?, ?, ?, ?)"));
    // Attr follows from i: row 0 gives 1 | 4 = 5, row 1 gives 0, row 2 gives 1 and row 3 gives 4.
    for (int i = 0; i < rows; ++i)
        ins->Execute({ TVariant(first + i), TVariant(QStringLiteral("C%1").arg(i)), TVariant(QStringLiteral("Code %1").arg(i)),
            TVariant((i % 2 == 0 ? 1 : 0) | (i % 3 == 0 ? 4 : 0)), TVariant(1) });
    // The commit falls inside the measured time.
    tx->Commit();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int rounds = qEnvironmentVariableIsSet("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 3;
    // Declared before db, so it is destroyed after main's hold on the connection is released.
    QTemporaryDir dir;
    auto db = TFBDatabase::Create(TDBConnectionParams::FromSettings(dir.filePath(QStringLiteral("bench.fdb"))));
    db->ExecuteDDL(QStringList { QStringLiteral("CREATE TABLE BENCH_T (AutoKey BIGINT NOT NULL PRIMARY KEY, Code VARCHAR(20) NOT NULL, "
                                                "Description VARCHAR(160), Attr INTEGER, RowVer INTEGER)"),
        QStringLiteral("CREATE UNIQUE INDEX BENCH_T_IDX ON BENCH_T (Code)"), QStringLiteral("CREATE SEQUENCE BENCH_T") });
    // Both sides write the codes C0, C1 and so on, so the unique index on Code would reject the
    // second side's rows if the first side's remained. The delete runs outside both timers.
    const auto empty = [&] { db->Execute(QStringLiteral("DELETE FROM BENCH_T")); };
    std::vector<double> ratios;
    for (int r = 0; r < rounds; ++r) {
        double module = 0, direct = 0;
        if (r % 2 == 0) {
            module = ApplyRows(db, rows);
            empty();
            direct = InsertRows(db, rows);
        } else {
            direct = InsertRows(db, rows);
            empty();
            module = ApplyRows(db, rows);
        }
        empty();
        // Dividing within a round pairs two runs made close together, so a slow spell of the
        // machine tends to weigh on both.
        ratios.push_back(module / direct);
        std::printf("round %d: %d rows, module %.1f ms, direct %.1f ms, ratio %.2f\n", r + 1, rows, module, direct, module / direct);
    }
    std::sort(ratios.begin(), ratios.end());
    // With three rounds this takes index 1, the middle ratio; with an even count it takes the
    // upper of the two middle ones.
    std::printf("median ratio %.2f (goal: at most 2)\n", ratios[ratios.size() / 2]);
    BenchResult("10,000 rows applied through a server module, against one prepared insert", rows, ratios, 2);
    return 0;
}
