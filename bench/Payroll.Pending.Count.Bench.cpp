// The seventeen pending counts of the payroll screens read through the
// payroll tier's list "Payroll.Pending.Count.OPF" (the binding, the client
// and server modules, a bound grouped select per kind), beside one
// hand-written select that groups the pending rows of every kind at once.
// The company holds the given number of pending rows (200,000 by default)
// spread over the seventeen kinds and the twelve months of 2024, and one
// row in ten more that a run has taken under its own type (not counted).
// Both sides must give the same counts. Alternately in one process, the
// side going first swapped every round; printed: the median ratio of the
// list to the grouped select (the goal is 2 at most).
//
// Tessaly.Payroll.Pending.Count.Bench [pending rows] (TESSALY_BENCH_ROUNDS
// rounds, default 5).

#include <map>

#include "Bench.Measure.h"
#include "Host.Names.h"
#include "Payroll.List.h"
#include "Payroll.PendingKinds.h"
#include "Payroll.Seed.h"

namespace {

constexpr int kPendingBenchEmployees = 100;

QString PendingBenchEmployee(int i) { return QStringLiteral("PC%1").arg(i, 4, 10, QLatin1Char('0')); }

QString PendingBenchTable(const TPendingKind& kind)
{
    return QLatin1String(kind.Source) == QLatin1String("V_PT_CL") ? QStringLiteral("PT_CL") : QString::fromLatin1(kind.Source);
}

// Rows of a kind's table, every required column filled, the kind's sign
// where the table is shared, posted on the days of 2024 in turn; every
// tenth row more is taken by a PT_TRANS row of the kind's type.
void PendingBenchSeed(const IDBConnectionPtr& db, const TPendingKind& kind, int rows, int64_t& key)
{
    const QString table = PendingBenchTable(kind);
    QStringList columns;
    std::vector<std::function<TVariant(int64_t, int, TDateTime)>> values;
    for (const TFieldDef& f : db->GetFieldDefs(table)) {
        const auto is = [&](const char* n) { return f.Name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
        if (is("TransKey"))
            values.push_back([](int64_t k, int, TDateTime) { return TVariant(k); });
        else if (is("Employee"))
            values.push_back([](int64_t, int n, TDateTime) { return TVariant(PendingBenchEmployee(n % kPendingBenchEmployees)); });
        else if (is("Sign"))
            values.push_back([sign = kind.Sign == 0 ? 1 : kind.Sign](int64_t, int, TDateTime) { return TVariant(sign); });
        else if (f.Name.endsWith(QLatin1String("Date"), Qt::CaseInsensitive) && f.Required)
            values.push_back([](int64_t, int, TDateTime d) { return TVariant(d); });
        else if (!f.Required)
            continue;
        else if (f.DataType == TFieldType::String || f.DataType == TFieldType::FixedChar)
            values.push_back([](int64_t, int, TDateTime) { return TVariant(QStringLiteral("----")); });
        else
            values.push_back([](int64_t, int, TDateTime) { return TVariant(0); });
        columns << f.Name;
    }
    QStringList marks;
    for (qsizetype n = 0; n < columns.size(); ++n)
        marks << QStringLiteral("?");
    const auto tx = db->StartTransaction();
    const auto insert = db->Prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), marks.join(u',')));
    const auto taken = db->Prepare(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, "
                                                  "ContribAttr) VALUES (?, 0, ?, ?, ?, '----', '----', '----', 0, 0)"));
    const int all = rows + rows / 10;
    for (int n = 0; n < all; ++n) {
        const TDateTime day = TDateTime::EncodeDate(2024, 1, 1).AddDays(n % 366);
        ++key;
        TDBParams params;
        for (const auto& v : values)
            params.Add(v(key, n, day));
        insert->Execute(params);
        if (n >= rows)
            taken->Execute({ TVariant(key + 50000000), TVariant(key), TVariant(QString::fromLatin1(kind.PIType)),
                TVariant(PendingBenchEmployee(n % kPendingBenchEmployees)) });
    }
    tx->Commit();
}

// The one grouped select: each kind's pending rows under its type, then
// counted by type and posting month.
QString PendingBenchGroupedSelect(TDBParams& params)
{
    QStringList parts;
    for (const auto& kind : TPendingKinds::All()) {
        QString part = QStringLiteral("SELECT CAST(? AS VARCHAR(2)) AS PIType, A.PostDate FROM %1 A WHERE NOT EXISTS "
                                      "(SELECT 1 FROM PT_TRANS B WHERE B.TransKey = A.TransKey AND B.PIType = ?)")
                           .arg(QLatin1String(kind.Source));
        params.Add(QString::fromLatin1(kind.PIType));
        params.Add(QString::fromLatin1(kind.PIType));
        if (kind.Sign != 0) {
            part += QStringLiteral(" AND A.Sign = ?");
            params.Add(kind.Sign);
        }
        parts << part;
    }
    return QStringLiteral("SELECT K.PIType, EXTRACT(YEAR FROM K.PostDate), EXTRACT(MONTH FROM K.PostDate), COUNT(*) FROM (")
        + parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") K GROUP BY 1, 2, 3");
}

using TPendingBenchCounts = std::map<QString, int64_t>; // "WA 2024-3" -> count

TPendingBenchCounts PendingBenchThroughList(const IDataSnapBrokerPtr& broker)
{
    TPendingBenchCounts out;
    const IMemDataSetPtr rows = TPayrollList::Read(broker, QStringLiteral("Payroll.Pending.Count.OPF"), TDBParams());
    for (rows->First(); !rows->Eof(); rows->Next())
        out[QStringLiteral("%1 %2-%3").arg(rows->Field(0)->AsString()).arg(rows->Field(1)->AsInteger()).arg(rows->Field(2)->AsInteger())] +=
            rows->Field(3)->AsInt64();
    return out;
}

TPendingBenchCounts PendingBenchGrouped(const IDBConnectionPtr& db)
{
    TPendingBenchCounts out;
    TDBParams params;
    const QString sql = PendingBenchGroupedSelect(params);
    for (IDSPtr rows = db->Open(sql, params); !rows->Eof(); rows->Next())
        out[QStringLiteral("%1 %2-%3").arg(rows->Field(0)->AsString().trimmed()).arg(rows->Field(1)->AsInteger()).arg(rows->Field(2)->AsInteger())] +=
            rows->Field(3)->AsInt64();
    return out;
}

int64_t PendingBenchTotal(const TPendingBenchCounts& counts)
{
    int64_t total = 0;
    for (const auto& [key, n] : counts)
        total += n;
    return total;
}

} // namespace

int main(int argc, char** argv)
{
    const int pending = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int rounds = BenchRounds(5);
    TPayrollSeed seed;
    for (int i = 0; i < kPendingBenchEmployees; ++i) {
        TPayrollSeed::TEmployee e;
        e.Code = PendingBenchEmployee(i);
        seed.Employee(e);
    }
    QElapsedTimer seeding;
    seeding.start();
    const auto& kinds = TPendingKinds::All();
    int64_t key = 1000000;
    for (size_t i = 0; i < kinds.size(); ++i)
        PendingBenchSeed(seed.Db, kinds[i], pending / int(kinds.size()) + (int(i) < pending % int(kinds.size()) ? 1 : 0), key);
    std::printf("  %d pending rows (and %d taken) seeded in %.1f s\n", pending, pending / 10, BenchSeconds(seeding));

    const auto broker = TDataSnapBroker::New(seed.Db, TDataSnapSession::Open(seed.Db, "ADMIN"));
    // Loads the packages and warms both paths; both must agree.
    const TPendingBenchCounts listed = PendingBenchThroughList(broker);
    const TPendingBenchCounts grouped = PendingBenchGrouped(seed.Db);
    const bool same = listed == grouped && PendingBenchTotal(listed) == pending;
    if (!same)
        std::printf("the counts differ: list %lld in %zu groups, grouped select %lld in %zu groups\n", static_cast<long long>(PendingBenchTotal(listed)),
            listed.size(), static_cast<long long>(PendingBenchTotal(grouped)), grouped.size());

    const TBenchRounds m = BenchInterleaved(rounds, [&] { PendingBenchThroughList(broker); }, [&] { PendingBenchGrouped(seed.Db); });
    BenchPrintRounds(QStringLiteral("17 pending counts over %1 rows").arg(pending), m, "Payroll.Pending.Count.OPF");
    BenchResult("17 pending counts through Payroll.Pending.Count.OPF, against one grouped select", pending, m.Ratios, 2);
    return same ? 0 : 1;
}
